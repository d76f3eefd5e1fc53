#pragma once

// A piece that puffs particles when switched on, a fireplace or a kettle, and only a wisp when off.

#include "game/core/engine_names.h"

namespace game {

class PlayerController;
class SoundEffects;

class ParticlesFurniture : public Component {
public:
    enum class PARTICLES_STATE { OFF = 0, ON = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(PARTICLES_STATE, OFF, ON)

    Clip sound_on, sound_off, sound_idle;
    PARTICLES_STATE state = PARTICLES_STATE::OFF;
    Ref<engine::ParticleSystem> particles;
    Ref<PlayerController> player_controller;
    float p_rate_on = 0;
    float p_rate_off = 0.5f;  // particles a second: never quite out
    Ref<SoundEffects> sound_effects;

    void Interact();
    // Does nothing.
    void Interupt();

private:
    void OnStart() override;
};

}  // namespace game
