/*
 * Shows a panel at once and hides it either at once or, with an animator, after the closing
 * animation, which OnUpdate waits for.
 */
#include "game/core/hud/pop_up_window.h"

#include "engine/animation/animator.h"

namespace game {

void PopUpWindow::OnCreate() {
    if (state != POPUP_STATE::ENABLED) object().SetActive(false);
}

void PopUpWindow::Show() {
    state = POPUP_STATE::ENABLED;
    object().SetActive(true);
}

void PopUpWindow::Hide() {
    if (!animator) {
        object().SetActive(false);
        state = POPUP_STATE::DISABLED;
        return;
    }
    // A second Hide during the animation must not fire "out" again.
    if (wait_for_animation) return;
    animator->SetTrigger("out");
    wait_for_animation = true;
}

void PopUpWindow::OnUpdate() {
    if (!wait_for_animation || !animator || !animator->IsName("popup_disabled")) return;
    state = POPUP_STATE::DISABLED;
    wait_for_animation = false;
    object().SetActive(false);
}

}  // namespace game
