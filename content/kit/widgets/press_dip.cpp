#include "content/kit/widgets/press_dip.h"

#include "content/kit/widgets/ui_sound.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace kit {

void PressDip::OnUpdate() {
    if (!button || !face) return;
    const bool pressed = button->IsPressed();
    if (pressed && !was_pressed_) PlayUiSound(object(), "ui_tap");
    was_pressed_ = pressed;

    const float target = pressed ? -depth : 0;
    // A spring in small steps, so that a long frame cannot make it blow up.
    float left = engine::Time::UnscaledDelta();
    while (left > 0) {
        const float dt = std::min(left, 1.f / 120);
        velocity_ += (stiffness * (target - offset_) - damping * velocity_) * dt;
        offset_ += velocity_ * dt;
        left -= dt;
    }
    if (std::abs(offset_ - target) < 0.01f && std::abs(velocity_) < 0.1f) {
        offset_ = target;
        velocity_ = 0;
    }
    face->SetAnchoredPosition({face->AnchoredPosition().x, offset_});
    const float squash = depth > 0 ? 0.03f * offset_ / depth : 0;  // wider and flatter when down
    face->SetLocalScale({1 - squash, 1 + squash, 1});
}

}  // namespace kit
