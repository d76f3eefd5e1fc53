#pragma once

// Building mode's placement hint. A second without a touch shows a finger over the house that drags it, until the
// house has been moved; once it stands moved on free ground, a finger points down at the build button instead. The
// building UI drives it while its tutorialAnimationEnabled is on; the hint and the finger are scene content.

#include "game/core/engine_names.h"

namespace game {

class BuildingUITutorialAnimation : public Component {
public:
    static constexpr float IDLE_DELAY = 1.0f;  // seconds without a touch before either shows

    Ref<engine::Animator> m_buildTutorialAnimation;  // the drag over the house; bool "Enabled"
    Ref<engine::Animator> m_fingerPointerAnimation;  // the finger over the build button; bool "Enabled"
    Ref<engine::RectTransform> m_buildButton;

    // Placement begins with a house not yet moved; both hide when it ends.
    void Begin();
    void End();
    void HouseMoved() { moved_ = true; }
    // Every frame of placement: whether a finger is down, where the house stands on the screen and whether its
    // ground is free.
    void Step(bool held, Vec2 house, bool free);

private:
    float idle_ = 0;
    bool moved_ = false;
};

}  // namespace game
