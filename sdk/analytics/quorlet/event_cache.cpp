/*
 * Picks between stored and fresh JSON under a key made from the event name, so one record is held
 * per name.
 */
#include "sdk/analytics/quorlet/event_cache.h"

#include "sdk/analytics/quorlet/quorlet_event.h"
#include "sdk/core/saved_data/saved_data.h"

namespace Kestrune::QuorletPackage {

std::string EventCache::TryGetCachedEvent(QuorletEvent& event) {
    const std::string key = std::string(KEY_PREFIX) + event.eventName.value_or("");
    // The key is captured by value because the callback can run after this function has returned.
    event.AddResultAction([key](SendResult result) {
        if (result == SendResult::Success) SavedData::DeleteKey(key);
    });
    if (auto stored = SavedData::FindJSON(key); stored && !stored->empty()) return *stored;
    std::string json = event.ToJson();
    SavedData::SetJSON(key, json);
    return json;
}

}  // namespace Kestrune::QuorletPackage
