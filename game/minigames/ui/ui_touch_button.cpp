/*
 * Checks each frame's touches against a stored screen rectangle and raises the hold, down and up
 * events. touch_index keeps the finger that pressed, so its release counts even outside the
 * button.
 */
#include "game/minigames/ui/ui_touch_button.h"

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace game {

void UITouchButton::OnCreate() {
    rect_transform = &engine::RectOf(object());
    state = BUTTON_STATE::NONE;
    CalBounds();
}

// The edges are a snapshot; until this runs again, a moved button is still hit at its old place.
void UITouchButton::CalBounds() {
    if (!rect_transform) return;
    const engine::Rect rect = rect_transform->ScreenRect();
    bottom = rect.y;
    top = rect.y + rect.height;
    left = rect.x;
    right = rect.x + rect.width;
}

bool UITouchButton::InBounds(float x, float y) const { return bottom < y && y < top && left < x && x < right; }

void UITouchButton::OnTouchStay() { OnTouch.Invoke(); }
void UITouchButton::OnTouchIsDown() { OnTouchDown.Invoke(); }
void UITouchButton::OnTouchIsUp() { OnTouchUp.Invoke(); }

void UITouchButton::OnUpdate() {
    const auto touches = engine::Input::Touches();
    // An empty list forgets the finger without raising OnTouchUp; that event needs a touch
    // reported as lifted.
    if (touches.empty()) {
        touch_index = -1;
        state = BUTTON_STATE::NONE;
        return;
    }
    bool inside = false;
    // Over a copy: a listener may move or destroy the button.
    for (const engine::Touch& touch : std::vector<engine::Touch>(touches.begin(), touches.end())) {
        if (InBounds(touch.position.x, touch.position.y)) {
            // On the first frame the hold event comes before the down event.
            OnTouchStay();
            if (touch.phase == engine::TouchPhase::Began) {
                OnTouchIsDown();
                // A second finger pressing the button takes over, and the first one's lift then
                // raises nothing.
                touch_index = touch.finger;
            }
            inside = true;
        }
        // Wherever it lifts.
        if (touch.IsLifted() && touch.finger == touch_index) {
            touch_index = -1;
            OnTouchIsUp();
        }
    }
    state = inside ? BUTTON_STATE::TOUCH : BUTTON_STATE::NONE;
}

void UITouchButton::OnDisable() { state = BUTTON_STATE::NONE; }

}  // namespace game
