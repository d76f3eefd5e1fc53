/*
 * Each helper does nothing, or answers false, when the inventory, the sound player or the loot
 * piece is missing, so rocks and trees can call them unguarded.
 */
#include "game/world/nature/nature_shared.h"

#include <algorithm>

#include "game/core/manager/game_manager.h"
#include "game/world/resources/inventory.h"
#include "game/world/resources/lootable_object.h"

namespace game::nature {

bool HasTool(PlayerToolManager::PLAYER_TOOLS tool) {
    if (!Inventory::itself) return false;
    const auto& tools = Inventory::itself->playerTools;
    return std::find(tools.begin(), tools.end(), tool) != tools.end();
}

void PlayRandom(std::vector<Clip> SoundEffects::*clips) {
    if (!GameManager::itself || !GameManager::itself->sound_effects) return;
    SoundEffects& sounds = *GameManager::itself->sound_effects;
    sounds.PlayRandomOneShot(sounds.*clips);
}

void TossLoot(const Ref<LootableObject>& loot, Vec3 from, Vec3 target) {
    if (!loot) return;
    // `loot` stays untouched as the pattern; only the new copy is tossed, starting with no
    // rotation.
    Object& piece = engine::Instantiate(&loot->object(), from, Quat(1, 0, 0, 0));
    if (const Ref<LootableObject> tossed = piece.Get<LootableObject>()) tossed->DropLoot(target, true);
}

}  // namespace game::nature
