#pragma once

// What the ads hand to the analytics and the developer console, which are built above them. The start-up list fills
// the slots when those are built in; an empty slot reports nothing and reads as an absent console.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/config/app_config_records.h"
#include "sdk/core/services/impression_data.h"

namespace Kestrune {

class AdLocation;

struct AdAnalyticsSlots {
    // AnalyticsHelper.IncreaseAdImpressionCounter: the saved lifetime count of shown ads.
    static inline std::function<void()> increase_ad_impression_counter;
    // AnalyticsHelper.TrackAdImpressions and TrackAdRevenueEvents: title, event, location (may be null), ad type,
    // record (may be null) and the tracker mask.
    using AdEvent = std::function<void(const std::string&, const std::string&, const std::shared_ptr<AdLocation>&,
                                       const std::string&, const ImpressionData*, int)>;
    static inline AdEvent track_ad_impressions;
    static inline AdEvent track_ad_revenue;
    // QuorletListener.TrackAdClick and TrackAdFinished: network, source, format, location keyword.
    using AdAction =
        std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)>;
    static inline AdAction track_ad_click;
    static inline AdAction track_ad_finished;
    // QuorletListener.TrackAdLoaded: load time (ms), success, failure reason, attempt, network, format.
    static inline std::function<void(int, bool, const std::string&, int, const std::string&, const std::string&)>
        track_ad_loaded;
    // QuorletListener.TrackAdMisconfiguration: the keyword and its configured ads.
    static inline std::function<void(const std::string&, const std::vector<AppConfigAd>&)> track_ad_misconfiguration;
};

struct AdConsoleSlots {
    // The debug console exists.
    static inline std::function<bool()> console_exists;
    // DebugConsole.console_open.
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

}  // namespace Kestrune
