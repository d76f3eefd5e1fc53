#pragma once

// What the ads hand to the analytics, which are built above them. The start-up list fills the slots when those are
// built in; an empty slot reports nothing. What they hand to the console goes through SDKDebug::Slots.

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

}  // namespace Kestrune
