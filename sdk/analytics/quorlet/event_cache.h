#pragma once

// Keeps the JSON of a mandatory event in the saved-data store from its first send attempt until a send succeeds, so
// that it leaves with its first time, install time and session number, in this run or a later one.

#include <string>
#include <string_view>

namespace Kestrune::QuorletPackage {

class QuorletEvent;

class EventCache {
public:
    static constexpr std::string_view KEY_PREFIX = "quorlet_cached_event_";

    // The stored JSON, or the record's own, stored now. Adds a callback that forgets it on success.
    static std::string TryGetCachedEvent(QuorletEvent& event);
};

}  // namespace Kestrune::QuorletPackage
