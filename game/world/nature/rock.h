#pragma once

// A rock mined with the pickaxe through its stages until it breaks into stone loot.

#include "game/core/engine_names.h"

namespace game {

class Rock : public Component {
public:
    static constexpr int MAX_HEALTH = 6;
    static constexpr int STONES_TO_DROP = 4;  // exclusive upper bound

    // Its children, in order, are the stages from whole to broken.
    Ref<Object> rockStatesPlaceholder;
    Ref<engine::ParticleSystem> m_particleSystem;
    Ref<engine::ParticleSystem> m_sparksParticle;
    // 0 drops a random count.
    int customLootDropCount = 0;

    // Bound to its Action.
    void MineRock();
    // Once per pickaxe swing.
    void Hit();
    void DropLoot();
};

}  // namespace game
