#pragma once

// A particle effect that runs only while the player carries its item, such as the spray of the hose's nozzle.

#include "game/core/engine_names.h"

namespace game {

class PickableItem;

class ParticleTool : public Component {
public:
    Ref<engine::ParticleSystem> particles;
    // The rate set in the scene, restored while carried.
    float emission_count = 0;
    bool particles_on = false;
    Ref<PickableItem> pickable_item;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
