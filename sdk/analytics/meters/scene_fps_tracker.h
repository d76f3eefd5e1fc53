#pragma once

// Measures a location's frame rate for ten seconds, once per location for the life of the installation, and reports
// it to the event-analytics listener. While the debug console is open the result is only shown on screen. Placed in
// a scene's content; one per scene (a second one removes itself).

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "sdk/core/utils/concurrent_event.h"

namespace engine {
class Text;
}

namespace Kestrune {

class SceneFPSTracker : public engine::Component {
public:
    static constexpr float DEFAULT_DELAY = 5.0f;  // seconds
    static constexpr float DEFAULT_MEASURE_DURATION = 10.0f;
    static constexpr float DEFAULT_TEXT_SHOW_DURATION = 10.0f;
    static constexpr std::string_view DEFAULT_CATEGORY = "FPS";
    static constexpr std::string_view SAVED_KEY_PREFIX = "tracked FPS_";

    bool autoStart = true;
    std::string locationName = "default";  // "default": the active scene's name

    Utils::ConcurrentEvent<int> FpsTracked;

    static engine::Ref<SceneFPSTracker> instance();

    // The delay is in scaled game time.
    void StartMeasuring(float delay = DEFAULT_DELAY);
    void StartMeasuring(float delay, std::string location);
    void StopMeasuring(bool report);

    bool measuringInProgress() const { return measuring; }
    int framesElapsed() const { return frames; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    engine::Routine BeginAfter(float delay);
    engine::Routine HideAfter(float seconds);
    std::string Location() const;
    void Report();
    void ShowOnScreen(const std::string& message);

    int frames = 0;
    float measureTime = 0;  // seconds
    bool measuring = false;
    std::string measuredLocation;
    engine::Ref<engine::Text> debugText;
};

}  // namespace Kestrune
