#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {

class Object;

// One pointer's state as a UI handler sees it. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 delta;           // since the last frame
    Vec2 press_position;  // where it went down
    float scroll = 0;     // wheel notches, positive away from the player
    bool dragging = false;
    Ref<Object> hit;      // the topmost raycast target under it
    Ref<Object> pressed;  // what took the press
};

// A component of a UI object implements those it answers. The event goes to the first object, from the hit one up
// through its parents, that has a component implementing the interface.
class PointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;

protected:
    ~PointerEnterHandler() = default;
};

class PointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~PointerExitHandler() = default;
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

// Goes to what took the press, wherever the pointer is released.
class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

// A press and release on the same object with no drag taken by another in between.
class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

// Once the pointer has moved past the drag threshold. A drag taken by another object than the pressed one ends that
// press: it gets pointer-up and no click.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

// The selected object is the one that took the last press and can be selected.
class SelectHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~SelectHandler() = default;
};

}  // namespace engine
