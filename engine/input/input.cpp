/*
 * Turns queued device events into a snapshot that holds for a whole frame. InputFeed only appends
 * to the queue, under a mutex. Once a frame, the hook in the Input phase clears the one-frame
 * state, applies events in order until one has to wait, and copies the touches out for Input to
 * read. A waiting event stays at the front of the queue and is tried again next frame, so a quick
 * tap is spread over two frames.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <mutex>
#include <variant>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/static_reset.h"

namespace engine {
namespace {

struct TouchEvent {
    enum class Kind { Down, Move, Up } kind;
    int finger;
    Vec2 position;
};
struct CancelEvent {};
struct ScrollEvent {
    float notches;
    Vec2 position;
};
struct KeyEvent {
    Key key;
    bool down;
};
struct TypeEvent {
    std::string text;
};
using Event = std::variant<TouchEvent, CancelEvent, ScrollEvent, KeyEvent, TypeEvent>;

struct TouchState {
    Touch touch;
    Vec2 frame_start;  // where it was when the frame began
};

struct State {
    std::vector<TouchState> touch_states;
    std::vector<Touch> touches;  // what Touches() shows: a copy of the above, fixed for the frame
    Vec2 pointer;
    float scroll = 0;
    std::vector<Key> held;
    std::vector<Key> pressed;   // this frame
    std::vector<Key> released;  // this frame
    std::string typed;
};

// Guards g_queue. Input's queries read g_state without it, so they belong on the thread that runs
// the frames.
std::mutex g_mutex;
std::deque<Event> g_queue;
State g_state;

const StaticReset kReset{[] {
    const std::lock_guard lock(g_mutex);
    g_queue.clear();
    g_state = {};
}};

// Keys are stored under their lower-case codes, so Key{'W'} and Key{'w'} are the same key. The
// named keys lie outside 'A' to 'Z' and pass unchanged.
Key Normalize(Key key) {
    const int code = static_cast<int>(key);
    return code >= 'A' && code <= 'Z' ? static_cast<Key>(code - 'A' + 'a') : key;
}

bool Has(const std::vector<Key>& keys, Key key) {
    return std::find(keys.begin(), keys.end(), Normalize(key)) != keys.end();
}

TouchState* FindTouch(int finger) {
    for (TouchState& state : g_state.touch_states) {
        // A touch lifted this frame is still listed, but must not take further moves or a second
        // release.
        if (state.touch.finger == finger && !state.touch.IsLifted()) return &state;
    }
    return nullptr;
}

bool LiftedThisFrame(int finger) {
    return std::any_of(g_state.touch_states.begin(), g_state.touch_states.end(),
                       [&](const TouchState& state) { return state.touch.finger == finger && state.touch.IsLifted(); });
}

// Last frame's lifts go, and what stays becomes stationary.
void BeginFrame() {
    State& s = g_state;
    // Done before new events are applied, so a finger that lifted last frame can press again in
    // this one.
    std::erase_if(s.touch_states, [](const TouchState& state) { return state.touch.IsLifted(); });
    for (TouchState& state : s.touch_states) {
        state.touch.phase = TouchPhase::Stationary;
        state.touch.delta = {};
        state.frame_start = state.touch.position;
    }
    s.scroll = 0;
    s.pressed.clear();
    s.released.clear();
    s.typed.clear();
}

void Move(TouchState& state, Vec2 position) {
    state.touch.position = position;
    // Measured from the start of the frame, so moves add up: going from x = 10 to 12 and then 15
    // gives 5, not 3.
    state.touch.delta = position - state.frame_start;
    // A touch that moves in its first frame stays Began, or PointerDown would miss it.
    if (state.touch.phase == TouchPhase::Stationary && position != state.frame_start) {
        state.touch.phase = TouchPhase::Moved;
    }
}

// False when the event must wait for the next frame: a press and its release never share one.
bool Apply(const Event& event) {
    State& s = g_state;
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        TouchState* state = FindTouch(touch->finger);
        switch (touch->kind) {
            case TouchEvent::Kind::Down:
                // The finger's lift is still on show this frame, so its next press waits until
                // BeginFrame has removed the old entry.
                if (LiftedThisFrame(touch->finger)) return false;
                // A second press of a finger that is already down counts as a move.
                if (state) {
                    Move(*state, touch->position);
                } else {
                    s.touch_states.push_back(
                        {{touch->finger, TouchPhase::Began, touch->position, {}}, touch->position});
                }
                break;
            case TouchEvent::Kind::Move:
                if (state) Move(*state, touch->position);
                break;
            case TouchEvent::Kind::Up:
                if (!state) break;
                // The press has not been shown yet. The release stays queued, and next frame
                // BeginFrame has made the touch Stationary, so it can end: Down and Up queued
                // together show as Began, then Ended.
                if (state->touch.phase == TouchPhase::Began) return false;
                Move(*state, touch->position);
                // Set after Move, which may have changed the phase to Moved.
                state->touch.phase = TouchPhase::Ended;
                break;
        }
    } else if (std::holds_alternative<CancelEvent>(event)) {
        // As with a release, a cancel waits while any touch or key is newly pressed, so that the
        // press is seen for a frame first.
        const bool fresh = !s.pressed.empty() ||
                           std::any_of(s.touch_states.begin(), s.touch_states.end(),
                                       [](const TouchState& state) { return state.touch.phase == TouchPhase::Began; });
        if (fresh) return false;
        for (TouchState& state : s.touch_states) {
            if (!state.touch.IsLifted()) state.touch.phase = TouchPhase::Canceled;
        }
        // Held keys count as released, so code waiting for KeyUp still gets it.
        for (Key key : s.held) s.released.push_back(key);
        s.held.clear();
    } else if (const auto* scroll = std::get_if<ScrollEvent>(&event)) {
        s.scroll += scroll->notches;
        // While a touch is listed, the pointer follows the first one and not the wheel.
        if (s.touch_states.empty()) s.pointer = scroll->position;
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
        const Key code = Normalize(key->key);
        if (key->down) {
            // A repeated press of a held key, as from auto-repeat, is used up without a new
            // KeyDown.
            if (Has(s.held, code)) return true;
            // Pressing again in the frame of the release waits, so KeyDown and KeyUp are not both
            // true for one key.
            if (Has(s.released, code)) return false;
            s.held.push_back(code);
            s.pressed.push_back(code);
        } else {
            // Nothing to release, for example when the real key comes up after CancelAll has
            // already let go of it.
            if (!Has(s.held, code)) return true;
            if (Has(s.pressed, code)) return false;
            std::erase(s.held, code);
            s.released.push_back(code);
        }
    } else if (const auto* type = std::get_if<TypeEvent>(&event)) {
        s.typed += type->text;
    }
    return true;
}

void ReadQueue() {
    BeginFrame();
    {
        // Held for the whole loop, so Apply must not call InputFeed: Queue would lock the same
        // non-recursive mutex again.
        const std::lock_guard lock(g_mutex);
        // In order; the first event that must wait holds back all that came after it.
        while (!g_queue.empty() && Apply(g_queue.front())) g_queue.pop_front();
    }
    State& s = g_state;
    // Refilled once per frame, after the events, which is why a span from Touches() holds only
    // until the next ReadQueue.
    s.touches.clear();
    for (const TouchState& state : s.touch_states) s.touches.push_back(state.touch);
    // Touches keep the order they began in. When the first one's lift has been removed, the next
    // in line becomes the pointer, and PointerPosition jumps to it.
    if (!s.touches.empty()) s.pointer = s.touches.front().position;
}

void Queue(Event event) {
    const std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(event));
}

// Before everything else that reads devices.
const PhaseHook kReadQueue{Phase::Input, ReadQueue, INT_MIN};

float KeyAxis(Key negative, Key negative_letter, Key positive, Key positive_letter) {
    const bool minus = Input::KeyHeld(negative) || Input::KeyHeld(negative_letter);
    const bool plus = Input::KeyHeld(positive) || Input::KeyHeld(positive_letter);
    // Opposite keys held together cancel out to 0.
    return static_cast<float>(plus) - static_cast<float>(minus);
}

}  // namespace

std::span<const Touch> Input::Touches() { return g_state.touches; }
Vec2 Input::PointerPosition() { return g_state.pointer; }

bool Input::PointerDown() { return !g_state.touches.empty() && g_state.touches.front().phase == TouchPhase::Began; }
bool Input::PointerHeld() { return !g_state.touches.empty() && !g_state.touches.front().IsLifted(); }
bool Input::PointerUp() { return !g_state.touches.empty() && g_state.touches.front().IsLifted(); }
float Input::Scroll() { return g_state.scroll; }

bool Input::KeyDown(Key key) { return Has(g_state.pressed, key); }
bool Input::KeyHeld(Key key) { return Has(g_state.held, key); }
bool Input::KeyUp(Key key) { return Has(g_state.released, key); }

float Input::AxisValue(Axis axis) {
    if (axis == Axis::Horizontal) return KeyAxis(Key::Left, Key{'a'}, Key::Right, Key{'d'});
    return KeyAxis(Key::Down, Key{'s'}, Key::Up, Key{'w'});
}

const std::string& Input::TypedText() { return g_state.typed; }

void InputFeed::TouchDown(int finger, Vec2 position) { Queue(TouchEvent{TouchEvent::Kind::Down, finger, position}); }
void InputFeed::TouchMove(int finger, Vec2 position) { Queue(TouchEvent{TouchEvent::Kind::Move, finger, position}); }
void InputFeed::TouchUp(int finger, Vec2 position) { Queue(TouchEvent{TouchEvent::Kind::Up, finger, position}); }
void InputFeed::CancelAll() { Queue(CancelEvent{}); }
void InputFeed::Scroll(float notches, Vec2 position) { Queue(ScrollEvent{notches, position}); }
void InputFeed::KeyDown(Key key) { Queue(KeyEvent{key, true}); }
void InputFeed::KeyUp(Key key) { Queue(KeyEvent{key, false}); }
void InputFeed::Type(std::string text) { Queue(TypeEvent{std::move(text)}); }

}  // namespace engine
