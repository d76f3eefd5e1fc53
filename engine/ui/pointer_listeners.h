#pragma once

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// Pointer events as event lists, for content that wires a UI object up without a component of its own. Owned by its
// object; it answers only these, so a scroll view above still takes drags.
class PressListener final : public BuiltInComponent,
                            public PointerDownHandler,
                            public PointerUpHandler,
                            public PointerClickHandler,
                            public PointerEnterHandler,
                            public PointerExitHandler {
public:
    EventList<const PointerEvent&> on_down;
    EventList<const PointerEvent&> on_up;
    EventList<const PointerEvent&> on_click;
    EventList<const PointerEvent&> on_enter;
    EventList<const PointerEvent&> on_exit;

    void OnPointerDown(const PointerEvent& event) override { on_down.Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { on_up.Invoke(event); }
    void OnPointerClick(const PointerEvent& event) override { on_click.Invoke(event); }
    void OnPointerEnter(const PointerEvent& event) override { on_enter.Invoke(event); }
    void OnPointerExit(const PointerEvent& event) override { on_exit.Invoke(event); }
};

// Drags as event lists: a stick, a slider of the content's own, something to drop. It takes the drags that begin on
// its object, from any scroll view above.
class DragListener final : public BuiltInComponent, public DragHandler {
public:
    EventList<const PointerEvent&> on_begin;
    EventList<const PointerEvent&> on_drag;
    EventList<const PointerEvent&> on_end;

    void OnBeginDrag(const PointerEvent& event) override { on_begin.Invoke(event); }
    void OnDrag(const PointerEvent& event) override { on_drag.Invoke(event); }
    void OnEndDrag(const PointerEvent& event) override { on_end.Invoke(event); }
};

}  // namespace engine
