/*
 * Moves the player onto a seat and back in a small state machine: DISABLED, CHAR_ON, SITTING,
 * CHAR_OFF and DISABLED again. Interact starts it, and OnStep does the rest, using FurnitureHop
 * for both hops. The pose saved by Sit serves twice, as the start of the first hop and the end of
 * the second, and ani_timer is shared by both.
 */
#include "game/world/home/sit_furniture.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/world/home/furniture_hop.h"

namespace game {

namespace {
using State = PlayerController::PLAYER_STATE;
}

void SitFurniture::OnStart() {
    if (UISystem::itself) exit_button = UISystem::itself->m_fishing_button;
    player_controller = GameManager::ReturnPlayerRefrence();
    if (player_controller) player_rigidbody = player_controller->m_rigidbody;
    state = SIT_STATE::DISABLED;
    if (GameManager::itself) sound_effects = GameManager::itself->sound_effects;
}

void SitFurniture::Trigger(std::string_view name) {
    if (player_controller && player_controller->m_animator) player_controller->m_animator->SetTrigger(name);
}

void SitFurniture::Interact() {
    if (state == SIT_STATE::DISABLED) Sit();
}

void SitFurniture::Sit() {
    // Checked before anything changes, so that a missing player does not leave the seat half
    // started.
    if (!player_controller || !player_rigidbody) return;
    player_controller->ChangeState(State::CANT_WALK, true);
    state = SIT_STATE::CHAR_ON;
    // Read from the body before it moves; this pose is where the player lands again on leaving.
    FurnitureHop::Start(*player_rigidbody, seat_target, animation_start_point, animation_start_rotation,
                        animation_end_point, animation_end_rotation);
    ani_timer = 0;
    Trigger("Jump");
    // During the hops and the sitting the pose is set by hand, so gravity must not pull on the
    // body. CHAR_OFF gives both settings back.
    player_rigidbody->is_kinematic = true;
    player_rigidbody->use_gravity = false;
}

void SitFurniture::JumpOff() {
    state = SIT_STATE::CHAR_OFF;
    Trigger("Jump");
    // Without a reset a used-up timer would end the hop in its first tick.
    ani_timer = 0;
}

void SitFurniture::OnStep() {
    if (!player_rigidbody) return;
    switch (state) {
        case SIT_STATE::DISABLED: break;
        case SIT_STATE::CHAR_ON:
            // At ANI_SPEED 2 the timer goes from 0 to 1 in half a second, whatever the distance.
            if (FurnitureHop::Tick(*player_rigidbody, animation_start_point, animation_end_point,
                                   animation_start_rotation, animation_end_rotation, animation_curve, ANI_SPEED,
                                   ani_timer)) {
                Trigger("Sit");
                state = SIT_STATE::SITTING;
                ani_timer = 0;
            }
            break;
        case SIT_STATE::SITTING: {
            const bool over_ui = UISystem::itself && UISystem::itself->IsOverUI();
            // A press on the interface or with a menu open does not count, so the player can use
            // buttons while seated.
            if (engine::Input::PointerHeld() && !over_ui && UISystem::currentMenuState == UISystem::MENU_STATE::NONE) {
                JumpOff();
            }
            break;
        }
        case SIT_STATE::CHAR_OFF:
            // The same hop with its ends swapped, which leads back to the saved pose.
            if (FurnitureHop::Tick(*player_rigidbody, animation_end_point, animation_start_point,
                                   animation_end_rotation, animation_start_rotation, animation_curve, ANI_SPEED,
                                   ani_timer)) {
                state = SIT_STATE::DISABLED;
                if (collider) collider->SetEnabled(true);
                // Physics takes over again before the player is set to IDLE and may walk.
                player_rigidbody->is_kinematic = false;
                player_rigidbody->use_gravity = true;
                Trigger("Interrupt");
                ani_timer = 0;
                if (player_controller) player_controller->ChangeState(State::IDLE, true);
            }
            break;
    }
}

}  // namespace game
