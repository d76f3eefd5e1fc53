/*
 * Turns touches and scrolling into calls on the handlers of UI objects, once per UiInput phase.
 * Process keeps one PointerState per finger between frames; for each touch it finds the hit
 * object, updates hover, then presses or moves, and finally releases if the touch was lifted.
 * Handlers are looked up from the hit object through its parents, so a child without one passes
 * the event to its container. Selection is shared by all fingers and changes through SetSelected,
 * which a press calls too.
 */
#include "engine/ui/ui_events.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/static_reset.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/pointer_events.h"

namespace engine {

namespace {

// What has to outlast a frame for one finger. pressed and drag_target are found once at the press
// and kept even when the finger moves off them, so the matching up and end calls reach the object
// that got the first ones.
struct PointerState {
    int finger = 0;
    Vec2 press_position;
    Ref<Object> pressed;
    Ref<Object> drag_target;
    bool dragging = false;
    bool eligible_for_click = false;
    std::vector<Ref<Object>> entered;  // the hit object and its parents
};

UiEventOptions options;
std::vector<PointerState> pointers;
std::map<int, bool> finger_over;
bool pointer_over = false;
Ref<Object> selected;

const StaticReset kReset{[] {
    options = {};
    pointers.clear();
    finger_over.clear();
    pointer_over = false;
    selected = nullptr;
}};

template <class Handler>
bool Answers(Object& object) {
    bool found = false;
    object.ForEach<Handler>([&](Component& component, Handler&) { found = found || component.IsRunning(); });
    return found;
}

// The first object from here up through the parents that has a running component answering the handler.
template <class Handler>
Ref<Object> FindHandler(Ref<Object> start) {
    for (Ref<Object> at = start; at; at = at->Parent()) {
        if (Answers<Handler>(*at)) return at;
    }
    return nullptr;
}

// Whether a component runs is checked just before its own call, so one stopped by an earlier
// handler on the same object is passed over.
template <class Handler, class F>
void Send(Ref<Object> target, F call) {
    if (!target) return;
    target->ForEach<Handler>([&](Component& component, Handler& handler) {
        if (component.IsRunning()) Guarded("a UI event", [&] { call(handler); });
    });
}

std::vector<Ref<Object>> Chain(Ref<Object> hit) {
    std::vector<Ref<Object>> chain;
    for (Ref<Object> at = hit; at; at = at->Parent()) chain.push_back(at);
    return chain;
}

// Compares the old and new parent chains and tells only the objects that differ. Exits go from the
// innermost outwards, enters from the outermost inwards. Moving from an icon to a label in the
// same button sends an exit to the icon and an enter to the label, and nothing to the button.
void Hover(PointerState& state, std::vector<Ref<Object>> now, const PointerEvent& event) {
    const auto has = [](const std::vector<Ref<Object>>& list, const Ref<Object>& object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    const std::vector<Ref<Object>> before = std::move(state.entered);
    // Stored before any handler is called, so the state already describes the new chain.
    state.entered = now;
    for (const Ref<Object>& object : before) {
        if (object && !has(now, object)) {
            Send<PointerExitHandler>(object, [&](PointerExitHandler& handler) { handler.OnPointerExit(event); });
        }
    }
    for (auto object = now.rbegin(); object != now.rend(); ++object) {
        if (*object && !has(before, *object)) {
            Send<PointerEnterHandler>(*object, [&](PointerEnterHandler& handler) { handler.OnPointerEnter(event); });
        }
    }
}

void Press(PointerState& state, PointerEvent& event) {
    state.press_position = event.position;
    event.press_position = event.position;
    const Ref<Object> selectable = FindHandler<SelectHandler>(event.hit);
    // A press where nothing selectable is found gives null here, which clears the selection. This
    // happens before the down event, so the old selection has been told by then.
    if (selectable != UiEvents::Selected()) UiEvents::SetSelected(selectable);

    const Ref<Object> down = FindHandler<PointerDownHandler>(event.hit);
    // An object that takes down events is preferred; failing that, one that only takes clicks is
    // remembered, so that Release can still match it.
    state.pressed = down ? down : FindHandler<PointerClickHandler>(event.hit);
    state.eligible_for_click = static_cast<bool>(state.pressed);
    state.drag_target = FindHandler<DragHandler>(event.hit);
    event.pressed = state.pressed;
    Send<PointerDownHandler>(down, [&](PointerDownHandler& handler) { handler.OnPointerDown(event); });
}

void Move(PointerState& state, PointerEvent& event) {
    // Small movements stay part of the press; the drag starts once the finger is drag_threshold
    // away from where it went down. OnDrag can follow OnBeginDrag in the same frame.
    if (state.drag_target && !state.dragging &&
        Distance(event.position, state.press_position) >= options.drag_threshold) {
        state.dragging = true;
        event.dragging = true;
        Send<DragHandler>(state.drag_target, [&](DragHandler& handler) { handler.OnBeginDrag(event); });
        // A drag that another object takes ends the press.
        if (state.pressed && state.pressed != state.drag_target) {
            // Copied because the state is cleared before the call. Clearing it keeps Release from
            // sending a second up or a click, as when a button inside a scrolling list is dragged.
            const Ref<Object> pressed = state.pressed;
            state.pressed = nullptr;
            state.eligible_for_click = false;
            event.pressed = nullptr;
            Send<PointerUpHandler>(pressed, [&](PointerUpHandler& handler) { handler.OnPointerUp(event); });
        }
    }
    if (state.dragging && state.drag_target && event.delta != Vec2()) {
        Send<DragHandler>(state.drag_target, [&](DragHandler& handler) { handler.OnDrag(event); });
    }
}

// Sends up, then click, then end of drag, then the exits. When ended is false the touch was
// cancelled: everything but the click is still sent, so handlers can undo their pressed look.
void Release(PointerState& state, PointerEvent& event, bool ended) {
    if (state.pressed) {
        Send<PointerUpHandler>(state.pressed, [&](PointerUpHandler& handler) { handler.OnPointerUp(event); });
        // A click needs the finger to lift over the object it pressed; sliding off to another one
        // gives only the up event.
        if (ended && state.eligible_for_click && state.pressed == FindHandler<PointerClickHandler>(event.hit)) {
            Send<PointerClickHandler>(state.pressed,
                                      [&](PointerClickHandler& handler) { handler.OnPointerClick(event); });
        }
    }
    if (state.dragging) {
        Send<DragHandler>(state.drag_target, [&](DragHandler& handler) { handler.OnEndDrag(event); });
    }
    Hover(state, {}, event);
}

void Process() {
    Canvas::UpdateAll();
    finger_over.clear();
    pointer_over = false;

    // A finger that went without being lifted is let go as if cancelled, so that nothing stays pressed.
    const std::span<const Touch> touches = Input::Touches();
    // Gathered first and released after the erase, because the handlers may change the list of
    // pointers.
    std::vector<PointerState> vanished;
    std::erase_if(pointers, [&](const PointerState& state) {
        const bool gone = std::none_of(touches.begin(), touches.end(),
                                       [&](const Touch& touch) { return touch.finger == state.finger; });
        if (gone) vanished.push_back(state);
        return gone;
    });
    for (PointerState& state : vanished) {
        PointerEvent event;
        event.finger = state.finger;
        event.press_position = state.press_position;
        event.pressed = state.pressed;
        Release(state, event, false);
    }
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const Touch touch = touches[i];
        auto state = std::find_if(pointers.begin(), pointers.end(),
                                  [&](const PointerState& known) { return known.finger == touch.finger; });
        // A finger not seen before counts as pressed whatever its phase, so one whose beginning
        // was missed still gets a press.
        const bool began = touch.phase == TouchPhase::Began || state == pointers.end();
        if (state == pointers.end()) state = pointers.insert(pointers.end(), PointerState{touch.finger});
        if (touch.phase == TouchPhase::Began) *state = PointerState{touch.finger};

        PointerEvent event;
        event.finger = touch.finger;
        event.position = touch.position;
        event.delta = touch.delta;
        event.press_position = state->press_position;
        event.dragging = state->dragging;
        event.hit = UiEvents::HitTest(touch.position);
        event.pressed = state->pressed;
        finger_over[touch.finger] = static_cast<bool>(event.hit);
        // The first touch alone decides the general pointer answer; the others are kept per finger
        // in finger_over.
        if (i == 0) pointer_over = static_cast<bool>(event.hit);

        // Handlers may add or end pointers; work on a copy and put it back.
        PointerState working = *state;
        // Hover goes first, so an object has been entered before it gets its down event.
        Hover(working, Chain(event.hit), event);
        if (began) {
            Press(working, event);
        } else {
            Move(working, event);
        }
        if (touch.IsLifted()) Release(working, event, touch.phase == TouchPhase::Ended);

        // Looked up again because a handler may have changed the vector and left the earlier
        // iterator invalid. If the entry is gone, the working copy is dropped and not put back.
        auto again = std::find_if(pointers.begin(), pointers.end(),
                                  [&](const PointerState& known) { return known.finger == touch.finger; });
        if (touch.IsLifted()) {
            if (again != pointers.end()) pointers.erase(again);
        } else if (again != pointers.end()) {
            *again = std::move(working);
        }
    }

    // Scrolling belongs to no finger: it goes to whatever is under the pointer, with no press
    // needed.
    if (const float notches = Input::Scroll(); notches != 0) {
        PointerEvent event;
        event.position = Input::PointerPosition();
        event.scroll = notches;
        event.hit = UiEvents::HitTest(event.position);
        Send<ScrollHandler>(FindHandler<ScrollHandler>(event.hit),
                            [&](ScrollHandler& handler) { handler.OnScroll(event); });
    }
}

const PhaseHook kUiInput{Phase::UiInput, &Process};

}  // namespace

const UiEventOptions& UiEvents::Options() { return options; }
void UiEvents::SetOptions(const UiEventOptions& new_options) { options = new_options; }

bool UiEvents::PointerOverUi() { return pointer_over; }

// A finger with no touch this frame has no entry and counts as not over the UI.
bool UiEvents::FingerOverUi(int finger) {
    const auto found = finger_over.find(finger);
    return found != finger_over.end() && found->second;
}

// Goes from the last canvas to the first and stops at the first hit, so later canvases cover
// earlier ones. Stopping at the first non-screen canvas is right only while Canvas::All lists
// those before the screen ones.
Ref<Object> UiEvents::HitTest(Vec2 pixel, bool screens_only) {
    Canvas::UpdateAll();
    const std::vector<Ref<Canvas>> canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (screens_only && (*canvas)->Mode() != CanvasMode::Screen) break;  // the world canvases come first
        if (Ref<Object> hit = CanvasLayout::HitTest(**canvas, pixel)) return hit;
    }
    return nullptr;
}

Ref<Object> UiEvents::Selected() { return selected; }

void UiEvents::SetSelected(Ref<Object> object) {
    if (object == selected) return;
    const Ref<Object> previous = selected;
    // Set before OnDeselect, so a handler that asks for the selection gets the new one, and
    // selecting the same object again from there returns at once.
    selected = object;
    Send<SelectHandler>(previous, [](SelectHandler& handler) { handler.OnDeselect(); });
    // OnDeselect may have selected something else. That nested call has sent its own OnSelect, so
    // the outdated one is skipped here.
    if (selected == object) Send<SelectHandler>(object, [](SelectHandler& handler) { handler.OnSelect(); });
}

}  // namespace engine
