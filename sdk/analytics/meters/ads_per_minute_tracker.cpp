/*
 * Compares total play time with a sorted list of milestones and sends the ad counts when one is
 * reached. Update initialises first, then reports at most one milestone per call, and each report
 * is followed by a save. The totals held in memory are those read at start; this run's counts are
 * added whenever a figure is needed.
 */
#include "sdk/analytics/meters/ads_per_minute_tracker.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/static_reset.h"
#include "sdk/analytics/firebase/firebase_sdk.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/ad_stats_slots.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune {
namespace {

struct State {
    std::vector<int> minutesToTrack{30, 60, 120, 300};
    bool initialized = false;
    std::optional<AdsPerMinuteTrackerData> data;
};
State g_state;
const engine::StaticReset kReset{[] { g_state = State{}; }};

}  // namespace

// Both interstitial kinds count: 10 saved, 3 interstitials and 1 interstitial video in this run
// give 14.
int AdsPerMinuteTrackerData::CurrentInterstitials() const {
    const AdShowCounts counts = AdStatsSlots::Counts();
    return totalInterstitials + counts.interstitials_shown + counts.interstitial_videos_shown;
}

int AdsPerMinuteTrackerData::CurrentRewarded() const {
    return totalRewarded + AdStatsSlots::Counts().rewarded_videos_shown;
}

int AdsPerMinuteTrackerData::CurrentPlayable() const { return totalPlayable + AdStatsSlots::Counts().playables_shown; }

// Writes the combined counts, not the stored totals, so the next run starts with this one
// included. As the members stay unchanged, saving several times in a run counts no ad twice.
std::string AdsPerMinuteTrackerData::ToLine() const {
    return fmt::format("{0}|{1}|{2}|{3}|{4}", enabled ? 1 : 0, lastMinuteTracked, CurrentInterstitials(),
                       CurrentRewarded(), CurrentPlayable());
}

std::optional<AdsPerMinuteTrackerData> AdsPerMinuteTrackerData::FromLine(std::string_view line) {
    int fields[5] = {};
    std::size_t start = 0;
    for (int i = 0; i < 5; ++i) {
        // The fifth field takes the rest of the line, so a sixth field would bring a '|' into it
        // and fail the check below.
        const std::size_t end = i < 4 ? line.find('|', start) : line.size();
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view piece = line.substr(start, end - start);
        const auto [stop, error] = std::from_chars(piece.data(), piece.data() + piece.size(), fields[i]);
        // from_chars stops at the first character that does not fit, so "12x" parses as 12;
        // comparing the stop position rejects it.
        if (piece.empty() || error != std::errc() || stop != piece.data() + piece.size()) return std::nullopt;
        start = end + 1;
    }
    return AdsPerMinuteTrackerData{.enabled = fields[0] == 1,
                                   .lastMinuteTracked = fields[1],
                                   .totalInterstitials = fields[2],
                                   .totalRewarded = fields[3],
                                   .totalPlayable = fields[4]};
}

void AdsPerMinuteTracker::Init() {
    // Leaves the tracker uninitialised while the store is not ready; Update then tries again on
    // its next call.
    if (!SavedData::initialized() || g_state.initialized) return;
    if (SavedData::first_run()) {
        OrvaLogger::Log("User first run, AdsPerMinuteTracker will be enabled.");
        g_state.data = AdsPerMinuteTrackerData{.enabled = true};
    } else if (const std::string line = SavedData::GetJSON(ADS_OVER_TIME_SAVEDATA_KEY, ""); !line.empty()) {
        // Only this tracker writes the line; one that does not read leaves the installation untracked.
        g_state.data = AdsPerMinuteTrackerData::FromLine(line);
    }
    // Update takes the first milestone that qualifies, so it relies on ascending order.
    std::sort(g_state.minutesToTrack.begin(), g_state.minutesToTrack.end());
    g_state.initialized = true;
}

void AdsPerMinuteTracker::Update() {
    if (!g_state.initialized) {
        Init();
        return;
    }
    if (!IsEnabled()) return;
    const double minutes = SavedData::total_play_time() / 60.0;
    for (const int milestone : g_state.minutesToTrack) {
        // At 125 minutes with 30 last reported, this call sends 60 and the next one 120.
        if (g_state.data->lastMinuteTracked < milestone && minutes >= milestone) {
            Report(milestone);
            return;
        }
    }
}

void AdsPerMinuteTracker::Report(int minutes) {
    if (!SavedData::initialized()) return;
    try {
        // Needs a record; Update makes sure of it through IsEnabled before calling.
        const AdsPerMinuteTrackerData& data = *g_state.data;
        FirebaseSdk::Log(fmt::format("ads_in_{0}_mins", minutes),
                         {{"rewardedWatched", static_cast<std::int64_t>(data.CurrentRewarded())},
                          {"interstitialWatched", static_cast<std::int64_t>(data.CurrentInterstitials())},
                          {"playableWatched", static_cast<std::int64_t>(data.CurrentPlayable())}});
    } catch (const std::exception& error) {
        OrvaLogger::Log(std::string("Could not send event:\n") + error.what());
    }
    // Also reached after a caught exception, so a milestone is attempted once.
    g_state.data->lastMinuteTracked = minutes;
    OnApplicationQuit();
}

void AdsPerMinuteTracker::OnApplicationQuit() {
    // An installation without a record writes nothing and so stays untracked in later runs.
    if (g_state.data) SavedData::SetJSON(ADS_OVER_TIME_SAVEDATA_KEY, g_state.data->ToLine());
}

bool AdsPerMinuteTracker::IsEnabled() { return g_state.data && g_state.data->enabled; }
const std::optional<AdsPerMinuteTrackerData>& AdsPerMinuteTracker::data() { return g_state.data; }
const std::vector<int>& AdsPerMinuteTracker::minutesToTrack() { return g_state.minutesToTrack; }

}  // namespace Kestrune
