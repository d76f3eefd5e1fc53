#pragma once

// Sinks a button's face towards its shadow while the button is held, and lets it spring back with a little bounce
// when it is let go. Owned by the button's object; the screen builder sets the fields.

#include "engine/core/component.h"

namespace engine {
class RectTransform;
class Selectable;
}  // namespace engine

namespace kit {

class PressDip final : public engine::Component {
public:
    engine::Ref<engine::Selectable> button;
    engine::Ref<engine::RectTransform> face;  // moved down and squashed; its shadow stays put
    float depth = 6;                          // canvas units the face sinks
    float stiffness = 900;                    // of the spring, per second squared; 900 settles in about 0.25 s
    float damping = 26;                       // per second; below 60 it bounces

private:
    void OnUpdate() override;

    float offset_ = 0;  // canvas units, negative when down
    float velocity_ = 0;
    bool was_pressed_ = false;
};

}  // namespace kit
