/*
 * Stores the effect's emission rate at start and sets it to zero, then compares the player's
 * picked item with this object's each frame and writes the rate only when the answer changes.
 */
#include "game/world/props/particle_tool.h"

#include "engine/render/particle_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/world/objects/pickable_item.h"

namespace game {

void ParticleTool::OnStart() {
    pickable_item = object().Get<PickableItem>();
    if (!particles) return;
    // Must be read before the zeroing below, or the rate restored on pick-up would be 0.
    emission_count = particles->emission_rate;
    particles->emission_rate = 0;
}

void ParticleTool::OnUpdate() {
    if (!particles) return;
    const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    const bool carried = player && pickable_item && player->ReturnPickedItem() == pickable_item;
    if (!particles_on && carried) {
        particles->emission_rate = emission_count;
        particles_on = true;
    } else if (particles_on && !carried) {
        particles->emission_rate = 0;
        particles_on = false;
    }
}

}  // namespace game
