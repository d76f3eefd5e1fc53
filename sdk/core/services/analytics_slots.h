#pragma once

// What the SDK core hands to the analytics services, as slots that the start-up list fills when those services are
// built in. An empty slot sends nothing.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Kestrune {

class InstallTrackerData;

using EventParameters = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsSlots {
    // QuorletListener.TrackInstall: a cross-promotion install found on the first launch.
    static inline std::function<void(const InstallTrackerData&)> track_install;
    // QuorletListener.TrackConfigLoaded: source and whole milliseconds since the configuration's start-up.
    static inline std::function<void(const std::string&, int)> track_config_loaded;
    // An event for the mobile analytics service, such as "saved_data_recovered".
    static inline std::function<void(const std::string&, const EventParameters&)> mobile_event;
};

}  // namespace Kestrune
