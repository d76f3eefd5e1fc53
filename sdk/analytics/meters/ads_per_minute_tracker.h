#pragma once

// How many ads a user has watched by 30, 60, 120 and 300 minutes of total play time, reported once each to the
// outside analytics service and kept across runs as a '|'-separated line. Only installations that first ran with
// this tracker are tracked. Static; main thread; the entry component drives it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrune {

struct AdsPerMinuteTrackerData {
    bool enabled = false;
    int lastMinuteTracked = 0;   // the last milestone reported
    int totalInterstitials = 0;  // of earlier runs
    int totalRewarded = 0;
    int totalPlayable = 0;

    // Earlier runs' counts plus the scheduler's of this run.
    int CurrentInterstitials() const;
    int CurrentRewarded() const;
    int CurrentPlayable() const;
    // "1|60|14|3|0".
    std::string ToLine() const;
    // Nothing unless five decimal integers separated by "|".
    static std::optional<AdsPerMinuteTrackerData> FromLine(std::string_view line);
};

class AdsPerMinuteTracker {
public:
    static constexpr std::string_view ADS_OVER_TIME_SAVEDATA_KEY = "AdsPerMinute";

    static void Init();
    static void Update();
    // Saves the record; on quit, pause and resume.
    static void OnApplicationQuit();
    static bool IsEnabled();
    static const std::optional<AdsPerMinuteTrackerData>& data();
    static const std::vector<int>& minutesToTrack();

private:
    static void Report(int minutes);
};

}  // namespace Kestrune
