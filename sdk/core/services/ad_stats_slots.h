#pragma once

// What the analytics read of the ad scheduler, which is built above the core. The start-up list fills the slots when
// the scheduler is built in; an empty slot reads as a scheduler that has shown nothing.

#include <functional>

namespace Kestrune {

// The scheduler's show counters of this process.
struct AdShowCounts {
    int total_shown = 0;  // interstitials, interstitial videos and rewarded videos
    int interstitials_shown = 0;
    int interstitial_videos_shown = 0;
    int rewarded_videos_shown = 0;
    int playables_shown = 0;
};

struct AdStatsSlots {
    // AdServices.InvokeImpressionEvent.
    static inline std::function<void()> invoke_impression_event;
    static inline std::function<AdShowCounts()> show_counts;

    static AdShowCounts Counts() { return show_counts ? show_counts() : AdShowCounts{}; }
};

}  // namespace Kestrune
