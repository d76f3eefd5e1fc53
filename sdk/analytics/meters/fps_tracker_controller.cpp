/*
 * Gathers unscaled frame time and frame counts in two pairs, one for the whole run and one for the
 * current minute, and turns them into rates when the total reaches the next minute mark. The
 * results are stored before the event and the listener get them, so handlers that use the getters
 * see the new values.
 */
#include "sdk/analytics/meters/fps_tracker_controller.h"

#include "engine/core/maths.h"
#include "engine/core/static_reset.h"
#include "sdk/core/utils/time_utils.h"

namespace Kestrune {
namespace {

struct State {
    int LastMinuteFps = 0;
    int LastTotalFps = 0;
    std::int64_t MinutesPassed = 0;
    double totalTime = 0;  // seconds
    double lastMinuteTime = 0;
    std::int64_t totalFrames = 0;
    std::int64_t lastMinuteFrames = 0;
    std::shared_ptr<IFPSTrackerListener> fpsTracker;
};
State g_state;
Utils::ConcurrentEvent<std::int64_t, int, int> g_fps_tracked;
const engine::StaticReset kReset{[] {
    g_state = State{};
    g_fps_tracked.RemoveAll();
}};

// 3599 frames in 60 seconds are 59.98 and give 60.
int RoundedRate(std::int64_t frames, double seconds) {
    return static_cast<int>(std::nearbyint(static_cast<double>(frames) / seconds));  // halves to even
}

}  // namespace

Utils::ConcurrentEvent<std::int64_t, int, int>& FPSTrackerController::FpsTracked() { return g_fps_tracked; }

// Clears only the sums; the minute count, the last rates and the listener are kept.
void FPSTrackerController::Init() {
    g_state.totalTime = 0;
    g_state.lastMinuteTime = 0;
    g_state.totalFrames = 0;
    g_state.lastMinuteFrames = 0;
}

void FPSTrackerController::Update() {
    const double dt = Utils::TimeUtils::unscaled_delta_time();
    g_state.totalTime += dt;
    g_state.lastMinuteTime += dt;
    ++g_state.totalFrames;
    ++g_state.lastMinuteFrames;
    // The mark comes from the minute count, so overshoot does not add up: if the first minute ends
    // at 60.02 seconds, the next mark is still 120.
    if (g_state.totalTime < static_cast<double>(g_state.MinutesPassed + 1) * SECONDS_IN_MINUTE) return;
    ++g_state.MinutesPassed;
    g_state.LastTotalFps = RoundedRate(g_state.totalFrames, g_state.totalTime);
    g_state.LastMinuteFps = RoundedRate(g_state.lastMinuteFrames, g_state.lastMinuteTime);
    g_state.lastMinuteTime = 0;
    g_state.lastMinuteFrames = 0;
    g_fps_tracked.Invoke(g_state.MinutesPassed, g_state.LastTotalFps, g_state.LastMinuteFps);
    if (g_state.fpsTracker && g_state.fpsTracker->CanSendEvent()) {
        // The second passed on is the nominal mark, such as 120 for minute 2, not the measured
        // time.
        g_state.fpsTracker->Track(static_cast<int>(g_state.MinutesPassed * 60), g_state.LastTotalFps,
                                  g_state.LastMinuteFps);
    }
}

void FPSTrackerController::SetFpsTracker(std::shared_ptr<IFPSTrackerListener> listener) {
    if (!g_state.fpsTracker) g_state.fpsTracker = std::move(listener);
}

int FPSTrackerController::LastMinuteFps() { return g_state.LastMinuteFps; }
int FPSTrackerController::LastTotalFps() { return g_state.LastTotalFps; }
std::int64_t FPSTrackerController::MinutesPassed() { return g_state.MinutesPassed; }

}  // namespace Kestrune
