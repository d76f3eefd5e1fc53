/*
 * Toggles a particle piece between its full rate and a faint one, with a sound for each switch and
 * a loop while it is on.
 */
#include "game/world/home/particles_furniture.h"

#include "engine/render/particle_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/sound/sound_effects.h"

namespace game {

void ParticlesFurniture::OnStart() {
    state = PARTICLES_STATE::OFF;
    p_rate_off = 0.5f;
    player_controller = GameManager::ReturnPlayerRefrence();
    if (particles) {
        // The rate set in the scene becomes the "on" rate; it must be read before the next line
        // overwrites it.
        p_rate_on = particles->emission_rate;
        particles->emission_rate = p_rate_off;
    }
    if (GameManager::itself) sound_effects = GameManager::itself->sound_effects;
}

void ParticlesFurniture::Interact() {
    if (player_controller) player_controller->ChangeState(PlayerController::PLAYER_STATE::IDLE, true);
    // The new state is the opposite of the current one, and rate, state and sounds all follow from
    // it.
    const bool on = state == PARTICLES_STATE::OFF;
    if (particles) particles->emission_rate = on ? p_rate_on : p_rate_off;
    state = on ? PARTICLES_STATE::ON : PARTICLES_STATE::OFF;
    if (!sound_effects) return;
    sound_effects->PlayOneShot(on ? sound_on : sound_off);
    if (on) {
        sound_effects->StartLoopSound(sound_idle);
    } else {
        // Must name the same clip that was started, so sound_idle should not change while the
        // piece is on.
        sound_effects->StopLoopSound(sound_idle);
    }
}

void ParticlesFurniture::Interupt() {}

}  // namespace game
