#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/time.h"

namespace engine {

struct LaunchOptions {
    int first_scene = 0;  // -1 starts with an empty world
    std::uint64_t seed = 1;
    std::optional<WallTime> wall_start;  // when set, the wall clock runs from here with the frames
    std::function<void()> before_first_scene;
    std::function<void()> after_first_scene;  // after its creation hooks
};

// The frame loop. Whoever calls Frame owns the clock: a window passes real time, a test passes what it likes.
//
// A frame: input; posted work; start hooks; physics steps (step hooks, solve and contacts); updates; routines;
// animation; late updates; drawing; end-of-frame routines; deferred destruction; a pending scene load.
class Application {
public:
    static void Launch(const LaunchOptions& options);
    static void Frame(double elapsed_seconds);
    // Runs the quit hooks, destroys everything and resets all statics. Launch may follow again.
    static void Shutdown();
    static bool IsRunning();

    // Asks whoever drives the frames to shut down.
    static void Quit();
    static bool QuitRequested();

    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static bool IsPaused();
    static bool IsFocused();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int frames_per_second);
};

// Where the engine's other subsystems join the frame.
enum class Phase {
    Input,        // devices are read
    UiInput,      // widgets answer the pointer, after the start hooks
    Solve,        // each physics step, after the step hooks; contacts are delivered at its end
    Interpolate,  // once, after the frame's steps
    Animate,      // after the routines
    Present,      // after the late updates, with or without drawing: cameras, layout, particles, sound
    Draw,
    FrameEnd,
    Shutdown,  // every object is gone; statics are about to be reset
};

// Defining one at namespace scope registers it. Within a phase, lower orders run first.
struct PhaseHook {
    PhaseHook(Phase phase, void (*run)(), int order = 0);
};

}  // namespace engine
