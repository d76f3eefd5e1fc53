#pragma once

// The tutorial spotlight: darkens the HUD but for a hole that glides over a sequence of HUD elements, with a
// pointing finger. One per scene, found by Init.

#include "engine/core/routine.h"
#include "game/core/engine_names.h"

namespace engine {
class Graphic;
}

namespace game {

class TutorialUI : public Component {
public:
    static constexpr float TRANSITION_SPEED = 3.0f;  // the glide lasts 1/3 s

    static inline Ref<TutorialUI> itself;
    // True while the spotlight runs.
    static inline bool tutorialIsEnabled = false;

    // Bool "Enabled".
    Ref<engine::Animator> m_fingerPointer;
    Ref<Object> m_fill;
    // The darkened overlay; it draws its hole from the material below.
    Ref<engine::Graphic> m_tutorialImage;
    // "_Offset": the hole's centre as fractions of the screen; "_Radius": its radius as a fraction of the width.
    SharedMaterial m_tutorialFillMaterial;
    std::vector<Ref<Object>> m_tutorialSequence;
    Ref<engine::Animator> m_animator;
    // The hand comes up from below to a target in the screen's upper half and down from above to one in its lower
    // half, so that it stays on screen; its fingertip rests between the target's middle and its edge on that side,
    // leaving the target's picture in sight.
    bool pointsFromBelow = true;

    // Finds the scene's overlay.
    static void Init();
    // On over a non-empty sequence, or off.
    void SetTutorialFillActive(std::vector<Ref<Object>> _targetsObject, bool _state);

private:
    void OnUpdate() override;
    void SizeForCurrentTarget();
    engine::Routine Advance();

    int currentSequenceIndex = 0;
    Vec2 materialOffsetLerpStart, materialOffsetLerpFinish;
    float yPositionForPointer = 0;
    float scaleForRaycaster = 0;
    float materialLerpScaleStart = 0, materialLerpScaleFinish = 0;
    float transitionDeltaTime = 0;
    bool clickOnCooldown = false;
};

}  // namespace game
