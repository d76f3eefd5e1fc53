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

private:
    Ref<Building> m_targetBuilding;
    int allBuildingTime = 0;
    int timeLeft = 0;
    float TimerDeltaTime = 0;
    bool isVisualEnabled = true;
};

}  // namespace game
