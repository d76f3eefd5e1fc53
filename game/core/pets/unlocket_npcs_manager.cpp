/*
 * Fills the buildings' character spots with unlocked characters when the scene starts. OnStart
 * walks the points in building order and AddCharToMap gives each one the first character, in enum
 * order, that is unlocked, is not the player's own and is not yet placed. With three unlocked, the
 * player's among them, the first two points get a friend and the others stay empty.
 */
#include "game/core/pets/unlocket_npcs_manager.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "game/core/camera/character_mask.h"
#include "game/core/player/skin.h"
#include "game/core/selection/char_lock_ui.h"
#include "game/world/building/building.h"
#include "game/world/building/building_data.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

void UnlocketNPCsManager::OnStart() {
    // Read before the loop, since AddCharToMap compares against it to keep the player from meeting
    // their own double.
    current_skin_name = Kestrune::SavedData::GetString("CharcaterName", engine::EnumName(Skin::CHARACTER_SKIN::DARK));
    for (const Vec3& point : GetDestinationPoints()) AddCharToMap(point);
}

std::vector<Vec3> UnlocketNPCsManager::GetDestinationPoints() {
    std::vector<Vec3> points;
    if (!BuildingData::itself) return points;
    const auto& buildings = BuildingData::itself->m_allBuildingsOnMap();
    if (buildings.size() < 2) return points;
    for (const Ref<Building>& building : buildings) {
        if (building && building->m_characterPlaceholder)
            points.push_back(building->m_characterPlaceholder->Position());
    }
    return points;
}

void UnlocketNPCsManager::AddCharToMap(Vec3 _point) {
    for (const auto& entry : engine::EnumEntries<Skin::CHARACTER_SKIN>()) {
        const std::string name = entry.name;
        // A missing entry counts as 0, which means still locked.
        if (Kestrune::SavedData::GetIntOrDefault(name + CharLockUI::CHAR_LOCK_KEY, 0) == 0) continue;
        if (name == current_skin_name || std::ranges::find(added_skin_names, name) != added_skin_names.end()) continue;
        const Ref<Object> friend_npc = Skin::LoadNPCFromPlayerSkins(entry.value);
        if (!friend_npc) return;
        friend_npc->SetPosition(_point + Vec3{-1, 0, -1});
        friend_npc->SetForward(-engine::kForward);  // out of the doors, to the camera
        if (const Ref<CharacterMask> mask = friend_npc->Get<CharacterMask>()) engine::DestroyNow(mask);
        // Remembered so that the next point moves on to another character.
        added_skin_names.push_back(name);
        return;
    }
}

}  // namespace game
