/*
 * Keeps the clocks of the frame loop. Advance turns a frame's elapsed time into deltas and running
 * totals, and NextStep then pays the scaled time out in fixed steps; its caller repeats it until
 * it returns false, which also ends the state in which Delta gives the step length. The main
 * clocks are unguarded and belong to the thread that runs the frames, while real time is atomic
 * and the wall-clock start has a mutex.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "engine/core/static_reset.h"

namespace engine {
namespace {

// A step this short would stall a frame with thousands of steps.
constexpr float kMinStep = 0.001f;

struct Clocks {
    float scale = 1;
    float step = Time::kDefaultStep;
    float delta = 0;
    float unscaled_delta = 0;
    float real_delta = 0;
    double now = 0;
    double unscaled_now = 0;
    double scene_load_now = 0;
    std::int64_t scene_load_frame = 0;
    double accumulated = 0;  // scaled time not yet stepped
    std::int64_t frames = 0;
    bool in_step = false;
};

Clocks g_clocks;
std::atomic<double> g_real_now{0};

std::mutex g_wall_mutex;
std::optional<WallTime> g_wall_start;

const StaticReset kReset{[] {
    g_clocks = {};
    g_real_now = 0;
    const std::lock_guard lock(g_wall_mutex);
    g_wall_start.reset();
}};

}  // namespace

float Time::Delta() { return g_clocks.in_step ? g_clocks.step : g_clocks.delta; }
float Time::UnscaledDelta() { return g_clocks.unscaled_delta; }
float Time::RealDelta() { return g_clocks.real_delta; }
float Time::Now() { return static_cast<float>(g_clocks.now); }
float Time::UnscaledNow() { return static_cast<float>(g_clocks.unscaled_now); }
float Time::SinceSceneLoad() { return static_cast<float>(g_clocks.now - g_clocks.scene_load_now); }
std::int64_t Time::FramesSinceSceneLoad() { return g_clocks.frames - g_clocks.scene_load_frame; }
double Time::RealNow() { return g_real_now.load(); }

WallTime Time::WallClock() {
    const std::lock_guard lock(g_wall_mutex);
    if (!g_wall_start) return std::chrono::system_clock::now();
    // With a start given, the wall clock is that start plus real time, so it stands still between
    // calls to Advance.
    return *g_wall_start + std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(RealNow()));
}

std::int64_t Time::FrameCount() { return g_clocks.frames; }
float Time::Scale() { return g_clocks.scale; }

void Time::SetScale(float scale) {
    // Infinity is ignored as well; it would leave the running totals infinite or NaN for good.
    if (scale >= 0 && std::isfinite(scale)) g_clocks.scale = scale;
}

float Time::Step() { return g_clocks.step; }

void Time::SetStep(float seconds) {
    // std::max would hand the NaN back, since comparisons with it are false.
    if (std::isnan(seconds)) return;
    g_clocks.step = std::max(seconds, kMinStep);
}

bool Time::InStep() { return g_clocks.in_step; }

// More than a whole step can be waiting before the frame's steps have run, hence the clamp.
float Time::StepFraction() { return static_cast<float>(std::clamp(g_clocks.accumulated / g_clocks.step, 0.0, 1.0)); }

void Time::Start(std::optional<WallTime> wall_start) {
    g_clocks = {};
    g_real_now = 0;
    const std::lock_guard lock(g_wall_mutex);
    g_wall_start = wall_start;
}

void Time::Advance(double elapsed) {
    // The negated test catches NaN along with zero and negative values. Such a frame still counts,
    // but moves no clock.
    if (!(elapsed > 0) || !std::isfinite(elapsed)) elapsed = 0;
    Clocks& c = g_clocks;
    c.real_delta = static_cast<float>(elapsed);
    // A 2 s stall at scale 0.5 gives a real delta of 2, an unscaled one of about 0.333 and a
    // scaled one of about 0.167, which is 8 steps of 0.02 s when nothing was left over.
    c.unscaled_delta = std::min(static_cast<float>(elapsed), kMaxDelta);
    c.delta = c.unscaled_delta * c.scale;
    c.now += c.delta;
    c.unscaled_now += c.unscaled_delta;
    c.accumulated += c.delta;
    ++c.frames;
    // A separate load and store, so only one thread may call Advance.
    g_real_now = g_real_now.load() + elapsed;
}

bool Time::NextStep() {
    Clocks& c = g_clocks;
    // Compared in float, the precision of the step itself, so that 1/60 s frames give steps at the expected frames.
    if (static_cast<float>(c.accumulated) >= c.step) {
        // Rounding to float can let a step through when the double is a hair short of it; the max
        // keeps the remainder from going below zero.
        c.accumulated = std::max(0.0, c.accumulated - c.step);
        c.in_step = true;
        return true;
    }
    c.in_step = false;
    return false;
}

void Time::MarkSceneLoad() {
    // Marks are stored and nothing is reset, so Now and FrameCount run on across scenes.
    g_clocks.scene_load_now = g_clocks.now;
    g_clocks.scene_load_frame = g_clocks.frames;
}

}  // namespace engine
