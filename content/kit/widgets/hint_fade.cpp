/*
 * Restarts its clock on each enable and deactivates its object on a held pointer or a timeout.
 */
#include "content/kit/widgets/hint_fade.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace kit {

void HintFade::OnEnable() { shown_for_ = 0; }

void HintFade::OnUpdate() {
    shown_for_ += engine::Time::Delta();
    if (engine::Input::PointerHeld() || shown_for_ > seconds) object().SetActive(false);
}

}  // namespace kit
