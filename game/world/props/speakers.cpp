#include "game/world/props/speakers.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"

namespace game {

void Speakers::OnStart() { Play(false); }

void Speakers::Play(bool state) {
    if (state == playState) return;
    playState = state;
    if (m_speakerAnimator) m_speakerAnimator->SetBool("Play", state);
    for (const Ref<engine::ParticleSystem>& system : m_particles) {
        if (system) system->object().SetActive(state);
    }
}

void Speakers::Switch() {
    // The walk's arrival runs the switch again on every step while the player still runs to it.
    if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence())
        player->ChangeState(PlayerController::PLAYER_STATE::IDLE, true);
    Play(!playState);
}

}  // namespace game
