#pragma once

// The engine's analytics service for custom events: a name and a few text parameters. No outside service is bound
// on the desktop, so events are only kept in a short record of the latest, which tests and tools read. Main thread.

#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

class Analytics {
public:
    static constexpr std::size_t kKept = 256;

    static void CustomEvent(std::string name, std::vector<std::pair<std::string, std::string>> parameters = {});
    // Oldest first; emptied at shutdown.
    static const std::deque<AnalyticsEvent>& Recent();
};

}  // namespace engine
