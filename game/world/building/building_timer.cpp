/*
 * Counts a building's remaining time down one second at a time, showing it as text and a bar, and
 * finishes the building at zero. OnUpdate gathers frame time, and each full second goes through
 * RefreshTimer, which passes the new value to the building or calls Build and destroys the timer.
 */
#include "game/world/building/building_timer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/hud/ui_system.h"
#include "game/world/building/building.h"

namespace game {

std::string BuildingTimer::FormatTime(int seconds) {
    const int h = seconds / 3600;
    const int m = (seconds - 3600 * h) / 60;
    const int s = seconds - 3600 * h - 60 * m;
    // Seconds are dropped once there are hours: 3725 gives h = 1, m = 2, s = 5 and reads "1h
    // 2min".
    if (h > 0) return std::to_string(h) + "h " + std::to_string(m) + "min";
    if (m > 0) return std::to_string(m) + "min " + std::to_string(s) + "s";
    return std::to_string(s) + "s";
}

void BuildingTimer::Init(Ref<Building> building, int allBuildingTime_, int timeLeft_) {
    if (!building) return;
    m_targetBuilding = building;
    object().SetPosition(building->object().Position() + Vec3(0, OFFSET_Y, 0));
    if (UISystem::itself) UISystem::itself->AddBuildTimer(this);
    allBuildingTime = allBuildingTime_;
    timeLeft = timeLeft_;
    isVisualEnabled = true;
    if (m_timerVisual) m_timerVisual->SetActive(true);
    if (const Ref<PlayerCameraController> rig = PlayerCameraController::itself; rig && rig->m_camera) {
        object().SetRotation(rig->m_camera->object().Rotation());
        // Needs both times set and the HUD entry added, because with no time left it finishes the
        // building and removes that entry at once.
        RefreshTimer();
    }
}

void BuildingTimer::OnUpdate() {
    TimerDeltaTime = std::clamp(TimerDeltaTime + engine::Time::Delta(), 0.f, 1.f);
    if (isVisualEnabled) RefreshFiller();
    // The exact comparison works because the clamp returns exactly 1 once the sum reaches it.
    if (TimerDeltaTime == 1) {
        --timeLeft;
        TimerDeltaTime = 0;
        RefreshTimer();
    }
}

void BuildingTimer::RefreshFiller() {
    // A zero build time would divide by zero below.
    if (!m_timeFiller || allBuildingTime == 0) return;
    const float all = static_cast<float>(allBuildingTime);
    const float a = 1 - timeLeft / all;
    const float b = 1 - (timeLeft - 1) / all;
    // Glides between the fill at this second and the next: with 7 of 10 seconds left and half a
    // second gone, 0.3 and 0.4 give 0.35.
    m_timeFiller->SetValue(a + (b - a) * std::clamp(TimerDeltaTime, 0.f, 1.f), false);
}

void BuildingTimer::RefreshTimer() {
    if (timeLeft <= 0) {
        if (m_targetBuilding) {
            m_targetBuilding->Build();
            m_targetBuilding->SetBuildTimeLeft(0);
        }
        if (UISystem::itself) UISystem::itself->RemoveBuildTimer(this);
        engine::Destroy(&object());
        return;
    }
    if (m_targetBuilding) m_targetBuilding->SetBuildTimeLeft(timeLeft);
    if (isVisualEnabled && m_textTimer) m_textTimer->SetText(FormatTime(timeLeft));
}

void BuildingTimer::SetActive(bool state) {
    if (m_timerVisual) m_timerVisual->SetActive(state);
    // Only the display stops; the countdown goes on, and the text catches up at the next full
    // second after showing again.
    isVisualEnabled = state;
}

}  // namespace game
