#pragma once

// An on-screen button with its own screen-rectangle hit test, apart from the UI events, so that it can be held
// while the player steers. Every touch counts: the desktop's mouse is the first touch. Owned by its object.

#include "game/core/engine_names.h"

namespace game {

class UITouchButton : public Component {
public:
    enum class BUTTON_STATE { NONE = 0, TOUCH = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(BUTTON_STATE, NONE, TOUCH)

    // TOUCH while a pointer holds the button.
    BUTTON_STATE state = BUTTON_STATE::NONE;
    // Every frame a pointer is over the button.
    EventList<> OnTouch;
    EventList<> OnTouchDown;
    // The pointer that went down is released.
    EventList<> OnTouchUp;
    Ref<engine::RectTransform> rect_transform;

    // Recomputes the screen rectangle, after the button moved.
    void CalBounds();
    // Strictly inside, in pixels.
    bool InBounds(float x, float y) const;
    void OnTouchStay();
    void OnTouchIsDown();
    void OnTouchIsUp();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    float top = 0, bottom = 0, left = 0, right = 0;
    // The finger that went down over the button; -1 while nothing touches the screen.
    int touch_index = -1;
};

}  // namespace game
