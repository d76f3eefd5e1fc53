/*
 * Opens a piece of furniture for a close-up and a line of dialog, then closes it again. Interact
 * starts the camera, dialog, animation and sound and marks the piece ON; the dialog's end calls
 * EndActivity, which undoes them and marks it OFF.
 */
#include "game/world/home/interactive_furniture.h"

#include "engine/animation/animator.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/sound/sound_effects.h"

namespace game {

void InteractiveFurniture::OnStart() {
    animator = object().Get<engine::Animator>();
    if (GameManager::itself) sound_effects = GameManager::itself->sound_effects;
}

void InteractiveFurniture::Interact() {
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (!player) return;
    player->ChangeState(PlayerController::PLAYER_STATE::IDLE, true);
    // A second call while the piece is open only puts the player in IDLE, so the dialog and the
    // "open" trigger do not start twice.
    if (state == FURNITURE_STATE::ON) return;
    if (PlayerCameraController::itself) {
        // The offset uses fixed axes and not the piece's own facing: a piece at the origin gives a
        // point 4 forward and 1.5 down.
        PlayerCameraController::itself->SetToCinematicCamera(
            object().Position() + engine::kForward * 4.f - engine::kUp * 1.5f, object().Rotation(), {}, false, 1);
    }
    if (DialogUI::itself) {
        DialogUI::itself->SetDialogTexts("", {dialog_text});
        DialogUI::itself->SetDialogUIActive(true, {}, {*this, &InteractiveFurniture::EndActivity}, {}, {}, true);
    }
    if (animator) animator->SetTrigger("open");
    state = FURNITURE_STATE::ON;
    if (sound_on && sound_effects) sound_effects->PlayOneShot(sound_on);
}

void InteractiveFurniture::EndActivity() {
    state = FURNITURE_STATE::OFF;
    if (sound_off && sound_effects) sound_effects->PlayOneShot(sound_off);
    if (animator) animator->SetTrigger("close");
    if (PlayerCameraController::itself)
        PlayerCameraController::itself->ChangeCameraState(PlayerCameraController::CAMERA_STATE::RETURN_TO_IDLE);
}

}  // namespace game
