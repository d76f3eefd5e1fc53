#include "engine/platform/analytics.h"

#include "engine/core/static_reset.h"

namespace engine {

namespace {

std::deque<AnalyticsEvent> recent;

const StaticReset kReset{[] { recent.clear(); }};

}  // namespace

void Analytics::CustomEvent(std::string name, std::vector<std::pair<std::string, std::string>> parameters) {
    recent.push_back({std::move(name), std::move(parameters)});
    if (recent.size() > kKept) recent.pop_front();
}

const std::deque<AnalyticsEvent>& Analytics::Recent() { return recent; }

}  // namespace engine
