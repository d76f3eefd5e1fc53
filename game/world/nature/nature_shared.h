#pragma once

// What rocks, trees and the gift box share: the tool check, random clips and tossing loot.

#include "game/core/engine_names.h"
#include "game/core/player/player_tool_manager.h"
#include "game/core/sound/sound_effects.h"

namespace game {

class LootableObject;

namespace nature {

// Whether the saved inventory holds the tool.
bool HasTool(PlayerToolManager::PLAYER_TOOLS tool);
// One random clip of the list, on the scene's sound player.
void PlayRandom(std::vector<Clip> SoundEffects::*clips);
// A new piece of `loot` at `from`, tossed towards `target`.
void TossLoot(const Ref<LootableObject>& loot, Vec3 from, Vec3 target);

}  // namespace nature
}  // namespace game
