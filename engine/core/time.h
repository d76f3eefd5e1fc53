#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

// All time advances only through Application::Frame, so whoever drives the frames owns the clocks. In seconds.
class Time {
public:
    static constexpr float kMaxDelta = 1.f / 3;
    static constexpr float kDefaultStep = 0.02f;

    static float Delta();          // scaled and capped; the step's length inside a physics step
    static float UnscaledDelta();  // capped
    static float RealDelta();      // neither scaled nor capped
    static float Now();            // scaled, since launch
    static float UnscaledNow();
    static float SinceSceneLoad();
    static double RealNow();      // since launch; any thread
    static WallTime WallClock();  // any thread
    static std::int64_t FrameCount();
    static std::int64_t FramesSinceSceneLoad();  // 1 in the first frame of the scene

    static float Scale();
    static void SetScale(float scale);  // negative and NaN values are ignored
    static float Step();
    static void SetStep(float seconds);  // kept above a small minimum
    static bool InStep();
    // How far the frame's time is past the last physics step, 0..1 of a step.
    static float StepFraction();

private:
    friend class Application;
    friend class Scenes;

    static void Start(std::optional<WallTime> wall_start);
    static void Advance(double elapsed);
    static bool NextStep();
    static void MarkSceneLoad();
};

}  // namespace engine
