/*
 * Runs a bath as a cycle of states: Interact freezes the player's physics and starts the hop in,
 * OnUpdate plays the hop, lets the player scrub until the exit button is touched, then plays the
 * hop back and restores what Interact changed. Both hops use the same stored end points and
 * ani_timer, with the ends swapped on the way out. Scrubbing reads the drag state and hit that
 * ClickFinder keeps. The shower is a separate switch, and its effect on the foam is applied in
 * OnLateUpdate.
 */
#include "game/world/home/bath.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/ui/ui_touch_button.h"
#include "game/world/home/click_finder.h"
#include "game/world/home/furniture_hop.h"
#include "game/world/missions/event_tracker.h"

namespace game {

namespace {

using State = PlayerController::PLAYER_STATE;

// The clip is named by a pointer to member, so it is looked up only after the sound set is known
// to exist.
void Play(const Ref<SoundEffects>& sounds, Clip BathSounds::*clip) {
    if (sounds && sounds->bath_sounds) sounds->PlayOneShot(sounds->bath_sounds.get()->*clip);
}
void Loop(const Ref<SoundEffects>& sounds, Clip BathSounds::*clip, bool on) {
    if (!sounds || !sounds->bath_sounds) return;
    const Clip& sound = sounds->bath_sounds.get()->*clip;
    if (on) {
        sounds->StartLoopSound(sound);
    } else {
        sounds->StopLoopSound(sound);
    }
}

void SetRate(const Ref<engine::ParticleSystem>& system, float rate) {
    if (system) system->emission_rate = rate;
}

}  // namespace

void Bath::OnStart() {
    if (UISystem::itself) exit_button = UISystem::itself->m_fishing_button;
    // The configured rates have to be read before the emitters are set to zero below; they are the
    // values restored when water or foam is turned on.
    if (water_particles) p_rate_on = water_particles->emission_rate;
    if (bubbles_particles) bubbles_rate_on = bubbles_particles->emission_rate;
    p_rate_off = 0;
    SetRate(water_particles, p_rate_off);
    SetRate(bubbles_particles, p_rate_off);
    player_controller = GameManager::ReturnPlayerRefrence();
    if (player_controller) player_rigidbody = player_controller->m_rigidbody;
    state = BATH_STATE::DISABLED;
    if (soap_tool) {
        // The resting place to which PutSoapBack returns the soap after each drag.
        default_soap_pos = soap_tool->Position();
        default_soap_rot = soap_tool->Rotation();
    }
    if (GameManager::itself) sound_effects = GameManager::itself->sound_effects;
}

void Bath::Trigger(std::string_view name) {
    if (player_controller && player_controller->m_animator) player_controller->m_animator->SetTrigger(name);
}

void Bath::Interact() {
    // Both are needed from here on; without them nothing has been changed yet and the state stays
    // DISABLED.
    if (!player_controller || !player_rigidbody) return;
    player_controller->ChangeState(State::CANT_WALK, true);
    // The hop moves the body itself, so forces and gravity must not act on it until CHAR_OUT ends.
    player_rigidbody->is_kinematic = true;
    player_rigidbody->use_gravity = false;
    Trigger("JumpStart");
    EventTracker::CallEvent({EventTracker::EVENT_TYPE::INTERACT, arrowPlaceholder});
    if (PlayerCameraController::itself) {
        PlayerCameraController::itself->SetToCinematicCamera(object().Position() + engine::kForward + engine::kUp * 3.f,
                                                             object().Rotation(), {}, false, 1);
    }
    // Off for the whole bath, so the tub does not block the player's way in; it comes back on
    // after the hop out.
    if (collider) collider->SetEnabled(false);
    // Must run before the state becomes CHAR_IN, as OnUpdate then ticks the hop with these points
    // and rotations.
    FurnitureHop::Start(*player_rigidbody, bath_target, animation_start_point, animation_start_rotation,
                        animation_end_point, animation_end_rotation);
    Play(sound_effects, &BathSounds::bath_water_in);
    state = BATH_STATE::CHAR_IN;
}

void Bath::TurnOnOffShower() {
    // The flag also switches the rinsing in OnLateUpdate on and off, so it has to agree with the
    // emission rate and the sound.
    shower_on = !shower_on;
    SetRate(water_particles, shower_on ? p_rate_on : p_rate_off);
    Loop(sound_effects, &BathSounds::bath_shower, shower_on);
}

void Bath::BubbleCharacter() {}

void Bath::PutSoapBack() {
    if (!soap_tool) return;
    soap_tool->SetPosition(default_soap_pos);
    soap_tool->SetRotation(default_soap_rot);
}

// Scrub calls this in each frame of a drag, so the same value can arrive many times in a row.
void Bath::SetFoam(bool on) {
    SetRate(bubbles_particles, on ? bubbles_rate_on : 0);
    Loop(sound_effects, &BathSounds::bath_bubbles, on);
    Loop(sound_effects, &BathSounds::bath_sponge, on);
}

// The soap animator's enabled flag doubles as a memory of the drag: it goes off when the soap
// first touches the foam area, and the first frame without a drag finds it off, tidies up once and
// turns it on again.
void Bath::Scrub() {
    const bool dragging = click_finder && click_finder->clickState == ClickFinder::CLICK_STATE::DRAG;
    if (dragging) {
        const engine::RaycastHit& hit = click_finder->currentHit;
        if (hit && hit.collider->object().tag == "bubble_area") {
            // A running animator would go on moving the soap and fight the position set below.
            if (soap_animator) soap_animator->SetEnabled(false);
            SetFoam(true);
            if (soap_tool) {
                soap_tool->SetPosition(hit.point);
                // The soap's up axis points into the surface, against the normal.
                soap_tool->SetUp(-hit.normal);
            }
        } else {
            // Dragging off the foam area drops the soap back at once, while the drag itself goes
            // on and can pick it up again.
            PutSoapBack();
            SetFoam(false);
        }
        return;
    }
    if (soap_animator && !soap_animator->IsEnabled()) {
        soap_animator->SetEnabled(true);
        PutSoapBack();
        SetFoam(false);
    }
}

void Bath::OnUpdate() {
    if (bubbles_particles && player_controller && player_controller->m_head) {
        const Object& head = *player_controller->m_head;
        // The foam emitter is kept just above the head and turned with it, in every state.
        bubbles_particles->object().SetPosition(head.Position() + engine::kUp * 0.2f);
        bubbles_particles->object().SetForward(head.Forward());
    }
    if (!player_rigidbody) return;
    switch (state) {
        case BATH_STATE::DISABLED: break;
        case BATH_STATE::CHAR_IN:
            // A true result means the hop is finished; until then this case repeats each frame
            // with ani_timer carrying the progress.
            if (FurnitureHop::Tick(*player_rigidbody, animation_start_point, animation_end_point,
                                   animation_start_rotation, animation_end_rotation, animation_curve, ANI_SPEED,
                                   ani_timer)) {
                if (exit_button) exit_button->object().SetActive(true);
                if (soap_animator) soap_animator->SetTrigger("play");
                Trigger("Interrupt");
                state = BATH_STATE::IN_BATH;
                Loop(sound_effects, &BathSounds::bath_water_loop, true);
                // Back to zero so that the hop out starts at its beginning.
                ani_timer = 0;
            }
            break;
        case BATH_STATE::IN_BATH: {
            Scrub();
            const bool exit = exit_button && exit_button->state == UITouchButton::BUTTON_STATE::TOUCH;
            if (!exit) break;
            Play(sound_effects, &BathSounds::bath_water_out);
            Loop(sound_effects, &BathSounds::bath_water_loop, false);
            EventTracker::CallEvent({EventTracker::EVENT_TYPE::CLICK, &exit_button->object()});
            // Leaving IN_BATH also stops the calls to Scrub, so the soap, its animator and the
            // foam have to be put right here, even in the middle of a drag.
            state = BATH_STATE::CHAR_OUT;
            exit_button->object().SetActive(false);
            if (PlayerCameraController::itself)
                PlayerCameraController::itself->ChangeCameraState(PlayerCameraController::CAMERA_STATE::RETURN_TO_IDLE);
            if (soap_animator) {
                soap_animator->SetTrigger("idle");
                soap_animator->SetEnabled(true);
            }
            PutSoapBack();
            SetFoam(false);
            Trigger("JumpStart");
            break;
        }
        case BATH_STATE::CHAR_OUT:
            // The same hop backwards: start and end are swapped, for points and rotations alike.
            if (FurnitureHop::Tick(*player_rigidbody, animation_end_point, animation_start_point,
                                   animation_end_rotation, animation_start_rotation, animation_curve, ANI_SPEED,
                                   ani_timer)) {
                Play(sound_effects, &BathSounds::bath_jump_out);
                Trigger("Interrupt");
                // Undoes Interact only now that the player is outside; earlier, the collider and
                // gravity would act on a body still on its way.
                if (collider) collider->SetEnabled(true);
                player_rigidbody->is_kinematic = false;
                player_rigidbody->use_gravity = true;
                if (player_controller) player_controller->ChangeState(State::IDLE, true);
                state = BATH_STATE::DISABLED;
                ani_timer = 0;
            }
            break;
    }
}

void Bath::OnLateUpdate() {
    if (!shower_on || !bubbles_particles) return;
    // The shower rinses the foam: what is left of each bubble's life is cut to a tenth of it.
    if (static_cast<int>(particles.size()) < bubbles_particles->max_particles)
        particles.resize(static_cast<std::size_t>(bubbles_particles->max_particles));
    const int alive = bubbles_particles->GetParticles(particles);
    for (int i = 0; i < alive; ++i) {
        auto& particle = particles[static_cast<std::size_t>(i)];
        const float tenth = particle.lifetime * 0.1f;
        // With a lifetime of 2 seconds and an age of 0.5, 1.5 seconds are left against a tenth of
        // 0.2, so the age becomes 1.8. Bubbles already below the tenth are left alone; setting
        // them back each frame would keep them from ever dying.
        if (particle.lifetime - particle.age > tenth) particle.age = particle.lifetime - tenth;
    }
    bubbles_particles->SetParticles(particles, alive);
}

}  // namespace game
