#pragma once

// The 3D gift picker's camera: zooms in on the chosen character and moves on to the resume scene.

#include "game/core/engine_names.h"

namespace game {

class CharacterSelection : public Component {
public:
    static constexpr float ZOOM_TARGET = 10.0f;  // field of view at the end of the zoom

    static inline Ref<CharacterSelection> itself;

    Ref<Object> m_selectionParticle;
    // The prompt, hidden once a character is chosen.
    Ref<Object> m_text;

    // Chooses that character and zooms in.
    void SelectChar(Ref<Object> _charToSelect);

    bool characterSelected() const { return characterSelected_; }
    bool finishedAnimation() const { return finishedAnimation_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Zoom();

    Ref<engine::Camera> m_camera;
    float currentFOV = 60;
    Quat startRotation;
    Quat lookRotation;
    float deltaDuration = 0;       // zoom progress 0..1
    float transitionDuration = 0;  // seconds since the choice
    bool finishedAnimation_ = false;
    bool characterSelected_ = false;
};

}  // namespace game
