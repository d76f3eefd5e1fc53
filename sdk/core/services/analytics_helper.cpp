/*
 * Passes ad reports to the registered hooks and keeps the saved count of shown ads. The report
 * methods read that count but never raise it, so IncreaseAdImpressionCounter has to run first if a
 * report is to include the current ad. TrackAdImpressions serves the impression hooks and then
 * hands the same count and mask to TrackDaysSinceInstall for the day hooks. Revenue takes its own
 * path with its own hook list.
 */
#include "sdk/core/services/analytics_helper.h"

#include <chrono>

#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/ad_stats_slots.h"

namespace Kestrune {
namespace {

struct Hooks {
    std::vector<std::shared_ptr<AnalyticsHelper::IOnTrackAdImpressionEvent>> impression;
    std::vector<std::shared_ptr<AnalyticsHelper::IOnTrackAdRevenueEvent>> revenue;
    std::vector<std::shared_ptr<AnalyticsHelper::IOnTrackAdDayImpressionEvents>> day;
};
// Packages register by adding to these lists through the references that the accessors return; the
// lists share ownership of the hooks.
Hooks g_hooks;
const engine::StaticReset kReset{[] { g_hooks = {}; }};

// True when the tracker has no bit outside the mask. Tracker 4 passes mask 7, but with mask 3 the
// bit 4 is left over and the hook is skipped.
bool WithinMask(int tracker, int mask) { return (tracker & ~mask) == 0; }

}  // namespace

std::vector<std::shared_ptr<AnalyticsHelper::IOnTrackAdImpressionEvent>>& AnalyticsHelper::onTrackAdImpressionEvents() {
    return g_hooks.impression;
}

std::vector<std::shared_ptr<AnalyticsHelper::IOnTrackAdRevenueEvent>>& AnalyticsHelper::onTrackAdRevenueEvents() {
    return g_hooks.revenue;
}

std::vector<std::shared_ptr<AnalyticsHelper::IOnTrackAdDayImpressionEvents>>&
AnalyticsHelper::onTrackAdDayImpressionEvents() {
    return g_hooks.day;
}

void AnalyticsHelper::IncreaseAdImpressionCounter() {
    SavedData::SetInt(TOTAL_ADS_SHOWED_SAVE_KEY, SavedData::GetIntOrDefault(TOTAL_ADS_SHOWED_SAVE_KEY, 0) + 1);
}

bool AnalyticsHelper::CheckAdType(std::string_view adType) {
    return adType == "interstitial" || adType == "interstitial_video" || adType == "video" || adType == "playable";
}

void AnalyticsHelper::TrackAdImpressions(const std::string& network, const std::string& eventType,
                                         const OptionalText& locationKeyword, const std::string& adType,
                                         const ImpressionData* data, int mask) {
    if (adType == "panel" || eventType != "show") return;
    const std::string count = std::to_string(SavedData::GetIntOrDefault(TOTAL_ADS_SHOWED_SAVE_KEY, 0));
    // Iterates over a copy, so a hook that registers another during the call cannot invalidate the
    // loop; the new one is first called on the next report.
    const auto hooks = g_hooks.impression;
    for (const auto& hook : hooks) {
        if (WithinMask(hook->GetTracker(), mask))
            hook->TrackAdImpressionEvent(network, adType, count, locationKeyword, data);
        // Counted once per full-screen impression, whatever the mask.
        if (hook->GetTracker() == quorlet && CheckAdType(adType) && AdStatsSlots::invoke_impression_event) {
            AdStatsSlots::invoke_impression_event();
        }
    }
    TrackDaysSinceInstall(network, adType, count, mask);
}

void AnalyticsHelper::TrackDaysSinceInstall(const std::string& network, const std::string& adType,
                                            const std::string& count, int mask) {
    const double first_launch = SavedData::first_launch_timestamp();
    if (first_launch <= 0) return;
    const double now = std::chrono::duration<double>(engine::Time::WallClock().time_since_epoch()).count();
    // Whole 24-hour periods, not calendar days: 200000 seconds gives 2. The cast truncates toward
    // zero, so a clock set back by less than a day still reports day 0, while a full day or more
    // gives a negative number and no report.
    const int days = static_cast<int>((now - first_launch) / 86400.0);
    if (days < 0) return;
    const auto hooks = g_hooks.day;
    for (const auto& hook : hooks) {
        if (WithinMask(hook->GetTracker(), mask)) hook->TrackAdDayImpressionEvents(days, network, adType, count);
    }
}

void AnalyticsHelper::TrackAdRevenueEvents(const std::string& network, const std::string& eventType,
                                           const OptionalText& locationKeyword, const std::string& adType,
                                           const ImpressionData* data, int mask) {
    // Hooks take the data by reference, so a revenue report without data stops here.
    if (eventType != "revenue" || !data) return;
    // Passed on as found, possibly without a value, whereas TrackAdImpressions falls back to "0".
    const OptionalText count = SavedData::FindString(TOTAL_ADS_SHOWED_SAVE_KEY);
    const auto hooks = g_hooks.revenue;
    for (const auto& hook : hooks) {
        if (WithinMask(hook->GetTracker(), mask))
            hook->TrackAdRevenueEvent(network, adType, count, locationKeyword, *data);
    }
}

}  // namespace Kestrune
