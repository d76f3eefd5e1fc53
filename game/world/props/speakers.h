#pragma once

// A pair of beach speakers that scene events switch on and off: they bounce and send notes up while they play.

#include "game/core/engine_names.h"

namespace game {

class Speakers : public Component {
public:
    std::vector<Ref<engine::ParticleSystem>> m_particles;
    // Bool "Play".
    Ref<engine::Animator> m_speakerAnimator;
    bool playState = true;

    void Play(bool state);
    // A tap on their switch, once the player has walked up to it: they change over and the player stops there.
    void Switch();

private:
    void OnStart() override;
};

}  // namespace game
