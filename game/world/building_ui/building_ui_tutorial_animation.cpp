/*
 * Chooses between two placement hints by how long the player has left the screen alone, whether
 * the house has moved and whether its ground is free. Begin resets that memory, Step runs each
 * frame and shows at most one hint, and HouseMoved tips the choice towards the button.
 */
#include "game/world/building_ui/building_ui_tutorial_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

void Show(const Ref<engine::Animator>& animator, bool state) {
    if (animator) animator->SetBool("Enabled", state);
}

// Puts a hint's middle on a screen point, within its parent's rectangle.
void PlaceAt(const Ref<engine::Animator>& animator, Vec2 pixel) {
    if (!animator) return;
    const Ref<engine::RectTransform> rect = animator->object().Get<engine::RectTransform>();
    const Ref<Object> parent = animator->object().Parent();
    const Ref<engine::RectTransform> frame = parent ? parent->Get<engine::RectTransform>() : nullptr;
    if (!rect || !frame) return;
    // Where the point cannot be converted into the parent's space, the hint keeps its last
    // position.
    if (const std::optional<Vec2> local = frame->ScreenToLocal(pixel)) rect->SetAnchoredPosition(*local);
}

}  // namespace

void BuildingUITutorialAnimation::Begin() {
    idle_ = 0;
    moved_ = false;
    End();
}

void BuildingUITutorialAnimation::End() {
    Show(m_buildTutorialAnimation, false);
    Show(m_fingerPointerAnimation, false);
}

void BuildingUITutorialAnimation::Step(bool held, Vec2 house, bool free) {
    // Unscaled time keeps the count going even if game time is slowed or stopped.
    idle_ = held ? 0 : idle_ + engine::Time::UnscaledDelta();
    const bool due = idle_ >= IDLE_DELAY;
    // A moved house on blocked ground fails this test, so the drag hint returns.
    const bool point_at_button = due && moved_ && free && m_buildButton;
    Show(m_buildTutorialAnimation, due && !point_at_button);
    Show(m_fingerPointerAnimation, point_at_button);
    if (due && !point_at_button) PlaceAt(m_buildTutorialAnimation, house);
    if (point_at_button) {
        const engine::Rect button = m_buildButton->ScreenRect();
        // Offset from the button's middle by an eighth of the screen height: 135 pixels at a
        // height of 1080.
        PlaceAt(m_fingerPointerAnimation,
                {button.Center().x, button.Center().y + static_cast<float>(engine::Screen::Height()) / 8});
        if (const Ref<engine::RectTransform> finger = m_fingerPointerAnimation->object().Get<engine::RectTransform>())
            finger->SetLocalRotation(180);
    }
}

}  // namespace game
