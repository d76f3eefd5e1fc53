#include "game/world/props/speakers.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"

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

}  // namespace game
