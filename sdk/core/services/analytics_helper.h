#pragma once

// The ad-analytics hub. Ad code reports shown ads, revenue and impressions by days since install here, and the hub
// hands each report to the hooks that analytics packages registered at start-up whose tracker bit lies within the
// caller's mask. It also keeps the saved lifetime count of shown ads. Static; main thread. Hooks are kept for the
// run, in the order they were added.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/services/impression_data.h"
#include "sdk/core/services/quorlet_listener.h"

namespace Kestrune {

class AnalyticsHelper {
public:
    enum Trackers : int { firebase = 1, singular = 2, quorlet = 4 };
    static constexpr int ALL_TRACKERS = 7;
    static constexpr std::string_view TOTAL_ADS_SHOWED_SAVE_KEY = "total_ads_finished";

    class IOnTrackAdImpressionEvent {
    public:
        virtual ~IOnTrackAdImpressionEvent() = default;
        virtual Trackers GetTracker() const = 0;
        virtual void TrackAdImpressionEvent(const std::string& network, const std::string& adType,
                                            const std::string& count, const OptionalText& keyword,
                                            const ImpressionData* data) = 0;
    };
    class IOnTrackAdRevenueEvent {
    public:
        virtual ~IOnTrackAdRevenueEvent() = default;
        virtual Trackers GetTracker() const = 0;
        virtual void TrackAdRevenueEvent(const std::string& network, const std::string& adType,
                                         const OptionalText& count, const OptionalText& keyword,
                                         const ImpressionData& data) = 0;
    };
    class IOnTrackAdDayImpressionEvents {
    public:
        virtual ~IOnTrackAdDayImpressionEvents() = default;
        virtual Trackers GetTracker() const = 0;
        virtual void TrackAdDayImpressionEvents(int days, const std::string& network, const std::string& adType,
                                                const std::string& count) = 0;
    };

    static std::vector<std::shared_ptr<IOnTrackAdImpressionEvent>>& onTrackAdImpressionEvents();
    static std::vector<std::shared_ptr<IOnTrackAdRevenueEvent>>& onTrackAdRevenueEvents();
    static std::vector<std::shared_ptr<IOnTrackAdDayImpressionEvents>>& onTrackAdDayImpressionEvents();

    static void IncreaseAdImpressionCounter();
    // The location is given by its keyword; an ad shown without a location (from the console, before any scheduled
    // show) passes none, and the hooks get none.
    static void TrackAdImpressions(const std::string& network, const std::string& eventType,
                                   const OptionalText& locationKeyword, const std::string& adType,
                                   const ImpressionData* data, int mask);
    static void TrackAdRevenueEvents(const std::string& network, const std::string& eventType,
                                     const OptionalText& locationKeyword, const std::string& adType,
                                     const ImpressionData* data, int mask);
    // Full-screen types: "interstitial", "interstitial_video", "video" and "playable".
    static bool CheckAdType(std::string_view adType);

private:
    static void TrackDaysSinceInstall(const std::string& network, const std::string& adType, const std::string& count,
                                      int mask);
};

}  // namespace Kestrune
