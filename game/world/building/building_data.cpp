/*
 * Keeps the saved list of placed buildings and unlocked build buttons, and rebuilds the map from
 * it. LoadBuildingsData replaces the single shared record, then creates a copy of the template for
 * each entry of the current scene and hands it the time that is left. AddNewBuilding and
 * UnlockNewBuilding extend the record and store it at once, loading it first if there is none. The
 * lists of live buildings and buttons belong to the same object but are not part of the saved
 * form.
 */
#include "game/world/building/building_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/core/templates.h"
#include "engine/platform/json_record.h"
#include "engine/platform/stored_settings.h"
#include "game/core/grid/world_grid.h"
#include "game/core/manager/game_manager.h"
#include "game/world/building/building.h"
#include "game/world/building_ui/building_ui.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using S = SceneList::SCENE_INDEX;

const engine::StaticReset kReset([] { BuildingData::itself.reset(); });

S CurrentScene() { return GameManager::itself ? GameManager::itself->scene_type : S::MAIN_MAP; }

// Valid indices run from 0 to one below the grid size on each axis.
bool IsGridIndex(const SavedVector2Int& index) {
    return index.x >= 0 && index.x < WorldGrid::GRID_SIZE_X && index.y >= 0 && index.y < WorldGrid::GRID_SIZE_Z;
}

}  // namespace

std::vector<Ref<Building>>& BuildingData::m_allBuildingsOnMap() { return m_allBuildingsOnMap_; }

// Records are loaded in both scenes, but AddNewBuilding accepts the main map only, so buildings
// made in the tutorial are not saved.
bool BuildingData::SceneCheck() {
    const S scene = CurrentScene();
    return scene == S::MAIN_MAP || scene == S::TUTORIAL;
}

Ref<Building> BuildingData::ReturnTemplate(const std::string& prefabName) {
    // A '/' is refused so that a saved name can only mean an entry directly under TEMPLATE_FOLDER,
    // not one in a folder below it.
    if (prefabName.empty() || prefabName.find('/') != std::string::npos) return {};
    const Ref<Object> prototype = engine::Templates::Load(std::string(TEMPLATE_FOLDER) + prefabName);
    return prototype ? prototype->Get<Building>() : Ref<Building>();
}

void BuildingData::LoadBuildingsData() {
    if (!SceneCheck()) return;
    itself = std::make_unique<BuildingData>();
    // Missing or unreadable data leaves the fresh, empty record in place, and the load carries on
    // with no buildings.
    if (auto stored = Kestrune::SavedData::FindJSON(SAVE_KEY)) {
        if (auto record = engine::FromJsonText<BuildingData>(*stored)) {
            itself->m_allBuildings = std::move(record->m_allBuildings);
            itself->unlockedBuildings = std::move(record->unlockedBuildings);
        }
    }
    const S scene = CurrentScene();
    // Fractions of a second are dropped: 59.9 seconds away count as 59.
    const int away = static_cast<int>(std::trunc(GameManager::timeSpentOffMap));
    // The loop holds a reference into m_allBuildings, so nothing called from it may add a record;
    // growing the vector would leave that reference dangling.
    for (SingleBuilding& record : itself->m_allBuildings) {
        if (record.sceneIndex == S::TUTORIAL || record.sceneIndex != scene) continue;
        // A record that names no building template or a cell off the grid is skipped, and kept as it was.
        const Ref<Building> prototype = ReturnTemplate(record.buildingPrefabName);
        const bool nodes_ok = std::all_of(record.nodesOccupied.begin(), record.nodesOccupied.end(), IsGridIndex);
        if (!prototype || !nodes_ok) {
            engine::Log::Warning("Buildings: skipped a saved building \"{}\"", record.buildingPrefabName);
            continue;
        }
        Object& copy = engine::Instantiate(&prototype->object());
        const Ref<Building> building = copy.Get<Building>();
        itself->m_allBuildingsOnMap_.push_back(building);
        building->m_itselfBuildable = prototype;
        // Position and list entry are set before LoadFromData, which places the timer and side
        // object from the position and checks the car against the list.
        copy.SetPosition({record.buildingPosition.x, record.buildingPosition.y, record.buildingPosition.z});
        std::vector<Vec2Int> nodes;
        for (const SavedVector2Int& index : record.nodesOccupied) nodes.emplace_back(index.x, index.y);
        // With 300 seconds saved and 120 away, 180 remain. With 90 saved the result is −30: the
        // building loads as finished and the record keeps 0.
        const int left = record.timeLeft - away;
        // Kept as finished, so that a later load does not count the time away again from the old figure.
        record.timeLeft = std::max(left, 0);
        building->LoadFromData(std::move(nodes), left, record.buildingId);
    }
    if (GameManager::timeSpentOffMap != 0) {
        SaveBuildingData();
        Kestrune::SavedData::Save();
    }
    // Cleared once it has been subtracted, or the next load would take the same absence off again.
    GameManager::timeSpentOffMap = 0;
    SetBuildingButtonsUnlocked(false);
}

void BuildingData::SaveBuildingData() {
    if (!itself) return;
    Kestrune::SavedData::SetJSON(SAVE_KEY, engine::ToJsonText(*itself));
}

// Takes the larger of the stored counter and the saved ids, so a lost counter can't hand out an id
// twice: counter 4 and highest saved id 7 give 8. Each call uses up an id.
int BuildingData::NextBuildingId() {
    int last = engine::StoredSettings::GetInt(ID_SETTING, 0);
    if (itself) {
        for (const SingleBuilding& record : itself->m_allBuildings) last = std::max(last, record.buildingId);
    }
    const int id = last + 1;
    engine::StoredSettings::SetInt(ID_SETTING, id);
    return id;
}

void BuildingData::AddNewBuilding(SingleBuilding record, Ref<Building> building) {
    if (CurrentScene() != S::MAIN_MAP) return;
    if (!itself) LoadBuildingsData();
    if (!itself) return;
    itself->m_allBuildingsOnMap_.push_back(building);
    itself->m_allBuildings.push_back(std::move(record));
    SaveBuildingData();
}

// Only ever unlocks. With false, it opens the buttons whose object names are in unlockedBuildings,
// so renaming a button's object loses its unlock; with true it opens all without adding them to
// the saved list.
void BuildingData::SetBuildingButtonsUnlocked(bool unlockAll) {
    if (!SceneCheck() || !itself) return;
    // The search result is kept as long as this record lives; a new load starts with an empty list
    // and searches the new scene.
    if (itself->m_buildButtons.empty()) {
        itself->m_buildButtons = engine::Scenes::FindAll<BuildButton>(engine::Search::IncludeInactive);
    }
    for (const Ref<BuildButton>& button : itself->m_buildButtons) {
        if (!button) continue;
        const std::string& name = button->object().name;
        const auto& unlocked = itself->unlockedBuildings;
        if (unlockAll || std::find(unlocked.begin(), unlocked.end(), name) != unlocked.end()) {
            button->SetBuildingButtonUnlocked();
        }
    }
}

void BuildingData::UnlockNewBuilding(Ref<BuildButton> buildButton) {
    if (!buildButton) return;
    if (!itself) LoadBuildingsData();
    // Still null outside the main map and tutorial, where loading does nothing.
    if (!itself) return;
    itself->unlockedBuildings.push_back(buildButton->object().name);
    SetBuildingButtonsUnlocked(false);
    SaveBuildingData();
}

}  // namespace game
