/*
 * Passes a click on to listeners while running and interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsRunning() && IsInteractable()) on_click.Invoke();
}

}  // namespace engine
