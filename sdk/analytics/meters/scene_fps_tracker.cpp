/*
 * A measurement starts in a routine that waits, fixes the location and sets the measuring flag.
 * The frame update then gathers frames and time until the duration is reached, and stopping
 * reports the average and clears the counters. A saved key for each location is checked before
 * measuring and again before sending, and is written only once the result has been handed to the
 * listener.
 */
#include "sdk/analytics/meters/scene_fps_tracker.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/quorlet_listener.h"
#include "sdk/core/services/sdk_debug.h"
#include "sdk/core/utils/orva_logger.h"
#include "sdk/core/utils/time_utils.h"

namespace Kestrune {
namespace {

// A Ref dies with its target, so this needs no reset.
engine::Ref<SceneFPSTracker> g_instance;

// Lower-cases as well as trims, so " Default " becomes "default"; text of blanks alone gives an
// empty string.
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    text = text.substr(first, last - first + 1);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

engine::Ref<SceneFPSTracker> SceneFPSTracker::instance() { return g_instance; }

void SceneFPSTracker::OnCreate() {
    if (g_instance && g_instance.get() != this) {
        OrvaLogger::LogWarning("Found another SceneFPSTracker instance, destroying this script...");
        engine::Destroy(engine::Ref<engine::Component>(this));
        return;
    }
    g_instance = this;
}

void SceneFPSTracker::OnDestroy() {
    // Only the registered instance clears the reference, so a duplicate's destruction leaves the
    // first one in place.
    if (g_instance.get() == this) g_instance = {};
}

void SceneFPSTracker::OnStart() {
    // The identity check keeps a duplicate from measuring should it still be started.
    if (g_instance.get() == this && autoStart) StartMeasuring();
}

void SceneFPSTracker::StartMeasuring(float delay) { StartRoutine(BeginAfter(delay)); }

void SceneFPSTracker::StartMeasuring(float delay, std::string location) {
    // Must be set before the routine resolves the location.
    locationName = std::move(location);
    StartMeasuring(delay);
}

std::string SceneFPSTracker::Location() const {
    // Only the comparison is normalised. Other names are returned as typed, so "Menu" and "menu"
    // have separate saved keys.
    return Trimmed(locationName) == "default" ? engine::Scenes::ActiveName() : locationName;
}

engine::Routine SceneFPSTracker::BeginAfter(float delay) {
    co_await engine::Seconds(delay);
    // Resolved after the wait, so "default" means the scene active at that moment.
    const std::string location = Location();
    if (SavedData::HasKey(std::string(SAVED_KEY_PREFIX) + location)) {
        OrvaLogger::Log("FPS already tracked in '" + location + "'");
        co_return;
    }
    OrvaLogger::Log("Started measuring FPS for '" + location + "'");
    // Kept as a copy, so a change of scene or locationName during the measurement does not move
    // the result to another location.
    measuredLocation = location;
    measuring = true;
}

void SceneFPSTracker::OnUpdate() {
    if (!measuring) return;
    if (measureTime >= DEFAULT_MEASURE_DURATION) StopMeasuring(true);
    ++frames;
    measureTime += Utils::TimeUtils::capped_unscaled_delta_time();
}

void SceneFPSTracker::StopMeasuring(bool report) {
    if (!measuring) return;
    // Report divides the counters, so it has to run before they are cleared. Without a report no
    // key is written, and the location can be measured again.
    if (report) Report();
    measuring = false;
    frames = 0;
    measureTime = 0;
}

void SceneFPSTracker::Report() {
    // 590 frames in 10 seconds give 59.
    const int fps = engine::RoundToInt(static_cast<float>(frames) / measureTime);
    FpsTracked.Invoke(fps);
    const std::string& location = measuredLocation;
    // Returns before the key is written, so a result shown on screen does not use up the
    // location's one report. FpsTracked has been raised by then in either case.
    if (SDKDebug::Slots::ConsoleExists() && SDKDebug::Slots::ConsoleOpen()) {
        ShowOnScreen(
            fmt::format("'{0}' average FPS: {1}. Measure duration: {2}s.", location, fps, DEFAULT_MEASURE_DURATION));
        return;
    }
    const std::string key = std::string(SAVED_KEY_PREFIX) + location;
    if (SavedData::HasKey(key)) {
        OrvaLogger::Log("FPS already tracked in '" + location + "'. This should never happen.");
        return;
    }
    QuorletListener::TrackLocationFPS(location, fps);
    SavedData::SetInt(key, 1);
    OrvaLogger::Log("FPS tracked successfully for '" + location + "'");
}

void SceneFPSTracker::ShowOnScreen(const std::string& message) {
    // The text is built once and then reused; if it has been destroyed meanwhile, the reference is
    // empty and it is built anew.
    if (debugText) {
        debugText->object().SetActive(true);
    } else {
        engine::Object& container = engine::NewObject("FPS measure container");
        container.Add<engine::Canvas>().SetScreen();
        engine::Object& child = container.AddChild("Text");
        child.Add<engine::RectTransform>().Place({1, 1}, {-230, -200}, {400, 60});
        auto& text = child.Add<engine::Text>();
        engine::TextStyle style = text.Style();
        style.size = 30;
        style.alignment = engine::Alignment::MiddleCenter;
        style.horizontal = engine::HorizontalOverflow::Overflow;
        style.vertical = engine::VerticalOverflow::Overflow;
        text.SetStyle(style);
        text.SetRaycastTarget(false);
        debugText = &text;
    }
    debugText->SetText("<b>" + message + "</b>");
    OrvaLogger::Log(message);
    StartRoutine(HideAfter(DEFAULT_TEXT_SHOW_DURATION));
}

engine::Routine SceneFPSTracker::HideAfter(float seconds) {
    co_await engine::Seconds(seconds);
    // The text may have been destroyed during the wait.
    if (debugText) debugText->object().SetActive(false);
}

}  // namespace Kestrune
