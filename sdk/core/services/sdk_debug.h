#pragma once

// What the SDK core needs of the developer tools, as slots that the start-up list fills when the tools are built in.
// An empty slot does what an absent console does.

#include <boost/describe.hpp>
#include <functional>
#include <string>
#include <vector>

#include "sdk/core/utils/package_version.h"

namespace Kestrune::SDKDebug {

// Service identifiers of debug log lines and per-service test modes. A member's name is part of its saved key and is
// its row title, so names and values never change; 8 and 10 stay unassigned.
enum class ServiceName {
    OrvaAds = 0,
    Chartboost = 1,
    SuperAwesome = 2,
    Kidoz = 3,
    IronSourceMediation = 4,
    AdMobMediation = 5,
    StatsTracker = 6,
    HuaweiAds = 7,
    OrvaTools = 9,
    EngineMediation = 11,
    IronSourceAnalytics = 12,
    DeepLinking = 13,
    GraviteMediation = 14,
    EngineAnalytics = 15,
    Mintegral = 16,
    OdeeoPlayOn = 17,
    Playwire = 18,
    Quorlet = 19,
    Adverty = 20,
    Gadsme = 21,
    MetaMediation = 22,
};
BOOST_DESCRIBE_ENUM(ServiceName, OrvaAds, Chartboost, SuperAwesome, Kidoz, IronSourceMediation, AdMobMediation,
                    StatsTracker, HuaweiAds, OrvaTools, EngineMediation, IronSourceAnalytics, DeepLinking,
                    GraviteMediation, EngineAnalytics, Mintegral, OdeeoPlayOn, Playwire, Quorlet, Adverty, Gadsme,
                    MetaMediation)

struct Slots {
    // Registers a service with the console's SDK-debugging tab.
    static inline std::function<void(ServiceName)> init_debug_service;
    // Inserts a line at the front of the console's SDK log.
    static inline std::function<void(ServiceName, const std::string&)> log;
    // The same with a text rendered only when the line is read.
    static inline std::function<void(ServiceName, std::function<std::string()>)> log_formatted;
    // Appends the packages' text forms to the console's versions tab.
    static inline std::function<void(const std::vector<PackageVersion>&)> add_sdk_version;
    // Rewrites the privacy text of the console's Ads tab (ContentAds.UpdateInfo), when the console and the tab exist.
    static inline std::function<void()> update_ads_info;
    // The console exists; DebugConsole.console_open.
    static inline std::function<bool()> console_exists;
    static inline std::function<bool()> console_open;
    // DebugConsole.UpdateLastAdInfo: network title, ad type, completed.
    static inline std::function<void(const std::string&, const std::string&, bool)> update_last_ad_info;
    // DebugErrorText: the developer error overlay's line.
    static inline std::function<void(const std::string&)> show_error_text;
    // Replaces the console tab of that name with one built from the named template.
    static inline std::function<void(const std::string&, const std::string&)> replace_tab;

    static bool ConsoleExists() { return console_exists && console_exists(); }
    static bool ConsoleOpen() { return console_open && console_open(); }
};

void InitDebugService(ServiceName service);
// The saved integer "SDKDebugging_<name>_enabled" equals 1.
bool IsServiceInTestMode(ServiceName service);
void Log(ServiceName service, const std::string& message);
void LogFormattedString(ServiceName service, std::function<std::string()> message);

}  // namespace Kestrune::SDKDebug
