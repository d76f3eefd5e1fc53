#pragma once

// Shows the start-panel ad when its scene starts, asking every frame until the scheduler has one, and hides it when
// its object goes away. A scene component.

#include "engine/core/component.h"

class PanelAdController : public engine::Component {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_WAITING = 1;
    static constexpr int STATE_SHOWING = 2;

    bool animationOnClose = false;
    bool autoShow = true;
    bool autoClose = true;
    int state = STATE_DISABLED;
    bool printLogs = false;

    void Show();
    void Hide();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};
