#pragma once

// What the SDK core needs of the developer tools, as slots that the start-up list fills when the tools are built in.
// An empty slot does what an absent console does.

#include <boost/describe.hpp>
#include <functional>
#include <string>
#include <vector>

#include "sdk/core/utils/package_version.h"

namespace Kestrune::SDKDebug {

// Service identifiers of debug log lines and per-service test modes. The developer tools may add members.
enum class ServiceName {
    OrvaAds = 0,
    StatsTracker = 6,
    OrvaTools = 9,
    DeepLinking = 13,
    Quorlet = 19,
};
BOOST_DESCRIBE_ENUM(ServiceName, OrvaAds, StatsTracker, OrvaTools, DeepLinking, Quorlet)

struct Slots {
    // Registers a service with the console's SDK-debugging tab.
    static inline std::function<void(ServiceName)> init_debug_service;
    // Inserts a line at the front of the console's SDK log.
    static inline std::function<void(ServiceName, const std::string&)> log;
    // Appends the packages' text forms to the console's versions tab.
    static inline std::function<void(const std::vector<PackageVersion>&)> add_sdk_version;
    // Rewrites the privacy text of the console's Ads tab (ContentAds.UpdateInfo), when the console and the tab exist.
    static inline std::function<void()> update_ads_info;
};

void InitDebugService(ServiceName service);
// The saved integer "SDKDebugging_<name>_enabled" equals 1.
bool IsServiceInTestMode(ServiceName service);
void Log(ServiceName service, const std::string& message);
// A line already formatted by its writer; kept like any other.
void LogFormattedString(ServiceName service, const std::string& message);

}  // namespace Kestrune::SDKDebug
