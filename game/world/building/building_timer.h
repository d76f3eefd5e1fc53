#pragma once

// The countdown over a building under construction, listed on the HUD.

#include "game/core/engine_names.h"

namespace game {

class Building;

class BuildingTimer : public Component {
public:
    static constexpr float OFFSET_Y = 2.0f;

    Ref<engine::Slider> m_timeFiller;
    Ref<engine::Text> m_textTimer;
    Ref<Object> m_timerVisual;

    void Init(Ref<Building> building, int allBuildingTime, int timeLeft);
    void RefreshTimer();
    void RefreshFiller();
    // Hides the label while zoomed.
    void SetActive(bool state);

    // The label for that many seconds: "1h 0min", "59min 59s", "59s".
    static std::string FormatTime(int seconds);

private:
    void OnUpdate() override;

    Ref<Building> m_targetBuilding;
    int allBuildingTime = 0;
    int timeLeft = 0;
    float TimerDeltaTime = 0;
    bool isVisualEnabled = true;
};

}  // namespace game
