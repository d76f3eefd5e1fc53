/*
 * Plays the whole toilet visit as a chain of states stepped in OnStep: lid up, hop on, doors
 * close, wait, doors open, hop off, lid down. Interact starts it by locking the player's movement,
 * moving the camera and raising the lid. Some steps wait for an animator to reach a named state,
 * others for ani_timer, which the hops and the waits share and which therefore has to be reset
 * between them. The player can walk again only when the last step is done.
 */
#include "game/world/home/toilet.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/sound/sound_effects.h"
#include "game/world/home/furniture_hop.h"

namespace game {

namespace {

using State = PlayerController::PLAYER_STATE;

// False without an animator, so a step that waits on this does not move on.
bool InState(const Ref<engine::Animator>& animator, std::string_view name) {
    return animator && animator->IsName(name);
}

void SetTrigger(const Ref<engine::Animator>& animator, std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

}  // namespace

void Toilet::OnStart() {
    player_controller = GameManager::ReturnPlayerRefrence();
    if (player_controller) player_rigidbody = player_controller->m_rigidbody;
    state = TOILET_STATE::DISABLED;
    if (GameManager::itself) sound_effects = GameManager::itself->sound_effects;
}

void Toilet::Trigger(std::string_view name) {
    if (player_controller) SetTrigger(player_controller->m_animator, name);
}

// Takes a pointer to a member of BathSounds, so that callers name a clip and the null checks stay
// in one place.
void Toilet::Play(Clip BathSounds::*clip) {
    if (sound_effects && sound_effects->bath_sounds)
        sound_effects->PlayOneShot(sound_effects->bath_sounds.get()->*clip);
}

// One tick of the hop onto the seat, or with `back` the same path with its ends swapped. Without a
// body it reports the hop as done, so the sequence is not held up.
bool Toilet::Hop(bool back) {
    if (!player_rigidbody) return true;
    return back ? FurnitureHop::Tick(*player_rigidbody, animation_end_point, animation_start_point,
                                     animation_end_rotation, animation_start_rotation, animation_curve, ANI_SPEED,
                                     ani_timer)
                : FurnitureHop::Tick(*player_rigidbody, animation_start_point, animation_end_point,
                                     animation_start_rotation, animation_end_rotation, animation_curve, ANI_SPEED,
                                     ani_timer);
}

void Toilet::Interact() {
    if (!player_controller || !player_rigidbody) return;
    player_controller->ChangeState(State::CANT_WALK, true);
    if (PlayerCameraController::itself) {
        PlayerCameraController::itself->SetToCinematicCamera(object().Position() + engine::kForward + engine::kUp * 2.f,
                                                             object().Rotation(), {}, false, 1);
    }
    state = TOILET_STATE::SEAT_UP;
    // ANI_ON and ANI_OFF serve both as trigger names and as the state names that OnStep waits for,
    // so the animators need both under the same name.
    SetTrigger(seat_animator, ANI_ON);
    Play(&BathSounds::wc_lid);
    // The pose is taken now, though the hop begins only once the lid is up; it is also where the
    // player lands afterwards.
    FurnitureHop::Start(*player_rigidbody, seat_target, animation_start_point, animation_start_rotation,
                        animation_end_point, animation_end_rotation);
    ani_timer = 0;
}

void Toilet::OnStep() {
    const float step = engine::Time::Step();
    switch (state) {
        case TOILET_STATE::DISABLED: break;
        case TOILET_STATE::SEAT_UP:
            if (InState(seat_animator, ANI_ON)) {
                state = TOILET_STATE::CHAR_SIT;
                Trigger("Jump");
                if (player_rigidbody) {
                    // The hop sets the pose itself, so gravity is off until the player is back on
                    // the floor.
                    player_rigidbody->is_kinematic = true;
                    player_rigidbody->use_gravity = false;
                }
                // Off while the player is on the seat, so that this collider is not in the way of
                // the hop; on again after the hop back.
                if (collider) collider->SetEnabled(false);
            }
            break;
        case TOILET_STATE::CHAR_SIT:
            if (Hop(false)) {
                Play(&BathSounds::wc_action);
                Trigger("Sit");
                state = TOILET_STATE::DOOR_CLOSE;
                // The finished hop leaves the timer at 1 or more, which would skip the half-second
                // wait before the doors.
                ani_timer = 0;
            }
            break;
        case TOILET_STATE::DOOR_CLOSE:
            ani_timer += step;
            // The trigger is sent only while the doors are still in the ANI_OFF state, so it stops
            // once they have begun to change.
            if (ani_timer > 0.5f && InState(doors_animator, ANI_OFF)) SetTrigger(doors_animator, ANI_ON);
            if (InState(doors_animator, ANI_ON)) {
                state = TOILET_STATE::USING;
                // Restarted so that USING_TIME counts from the closed doors and not from sitting
                // down.
                ani_timer = 0;
            }
            break;
        case TOILET_STATE::USING:
            ani_timer += step;
            if (ani_timer > USING_TIME) {
                state = TOILET_STATE::DOOR_OPEN;
                SetTrigger(doors_animator, ANI_OFF);
            }
            break;
        case TOILET_STATE::DOOR_OPEN:
            // The flush and the jump wait until the doors are open again.
            if (InState(doors_animator, ANI_OFF)) {
                Play(&BathSounds::wc_flush);
                state = TOILET_STATE::CHAR_OFF;
                Trigger("Jump");
                if (PlayerCameraController::itself)
                    PlayerCameraController::itself->ChangeCameraState(
                        PlayerCameraController::CAMERA_STATE::RETURN_TO_IDLE);
                // The timer still holds more than USING_TIME; it has to start from 0 for the hop
                // back to run its full length.
                ani_timer = 0;
            }
            break;
        case TOILET_STATE::CHAR_OFF:
            if (Hop(true)) {
                // The lid starts down only after the player has landed.
                state = TOILET_STATE::SEAT_DOWN;
                SetTrigger(seat_animator, ANI_OFF);
                if (collider) collider->SetEnabled(true);
                if (player_rigidbody) {
                    player_rigidbody->is_kinematic = false;
                    player_rigidbody->use_gravity = true;
                }
                Trigger("Interrupt");
            }
            break;
        case TOILET_STATE::SEAT_DOWN:
            // Control returns to the player here and not at the landing, so the lid is down before
            // the player can walk off.
            if (InState(seat_animator, ANI_OFF)) {
                state = TOILET_STATE::DISABLED;
                ani_timer = 0;
                if (player_controller) player_controller->ChangeState(State::IDLE, true);
            }
            break;
    }
}

}  // namespace game
