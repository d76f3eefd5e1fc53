/*
 * Counts pointer presses that land inside a rectangle, in one static counter shared by all
 * instances and set to zero whenever one starts.
 */
#include "sdk/devtools/console/action_button.h"

#include "engine/core/static_reset.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace Kestrune::Utils::Debug::Console {

int ActionButton::ActionCounted = 0;

namespace {
const engine::StaticReset kReset{ActionButton::ActionCounted};
}

void ActionButton::OnStart() { ActionCounted = 0; }

void ActionButton::OnUpdate() {
    // Without a rectangle, a press neither counts nor resets.
    if (!engine::Input::PointerDown() || !rect_transform) return;
    if (rect_transform->ScreenRect().Contains(engine::Input::PointerPosition())) {
        ++ActionCounted;
    } else {
        ActionCounted = 0;
    }
}

}  // namespace Kestrune::Utils::Debug::Console
