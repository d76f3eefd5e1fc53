#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {

class Object;

struct UiEventOptions {
    float drag_threshold = 10;  // screen pixels the pointer moves before a drag begins
};

// Delivers the pointer and touches to UI handlers in Phase::UiInput, on unscaled time, and keeps the selected
// object. Everything here is about this frame, and ready for the updates that follow.
class UiEvents {
public:
    static const UiEventOptions& Options();
    static void SetOptions(const UiEventOptions& options);

    // Whether the pointer (the first touch) or a finger is over a raycast target that blocks, including on the frame
    // it is lifted.
    static bool PointerOverUi();
    static bool FingerOverUi(int finger);

    // The topmost raycast target at a screen point: screen canvases from the highest sort order down, then world
    // canvases the same way, through the main camera. With `screens_only`, the screen canvases alone: what a point
    // of the world is hidden under.
    static Ref<Object> HitTest(Vec2 pixel, bool screens_only = false);

    static Ref<Object> Selected();
    // Sends deselect to the old one and select to the new; none clears.
    static void SetSelected(Ref<Object> object);
};

}  // namespace engine
