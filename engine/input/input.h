#pragma once

#include <span>
#include <string>

#include "engine/core/maths.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are screen pixels from the bottom left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  // since the last frame

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// Letters and digits are their lower-case characters: Key{'w'}.
enum class Key { Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Left = 256, Right, Up, Down, Shift };

enum class Axis { Horizontal, Vertical };

// What the player did, fixed for the whole frame including its physics steps.
class Input {
public:
    // In the order they began. A lifted touch is still listed on its release frame.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    // The first touch is also the pointer. It keeps its last position when nothing touches.
    static Vec2 PointerPosition();
    static bool PointerDown();  // this frame
    static bool PointerHeld();  // from the down frame until before the release frame
    static bool PointerUp();
    static float Scroll();  // wheel notches this frame, positive away from the player

    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    static bool KeyUp(Key key);
    static float AxisValue(Axis axis);  // arrows or WASD: -1, 0 or 1
    static const std::string& TypedText();
};

// Where a window or a test puts events. They show from the next frame on; a press and its release never share a frame.
class InputFeed {
public:
    static void TouchDown(int finger, Vec2 position);
    static void TouchMove(int finger, Vec2 position);
    static void TouchUp(int finger, Vec2 position);
    static void CancelAll();  // every finger and key, as when the window is lost
    static void Scroll(float notches, Vec2 position);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Type(std::string text);
};

}  // namespace engine
