#pragma once

// Every building placed on the main map and the unlocked build buttons, under "Buildings". One record in
// BuildingData::itself, replaced on every load. The building-id counter lives in the stored setting "BuildingId".

#include <boost/describe.hpp>
#include <memory>

#include "game/core/engine_names.h"
#include "game/core/manager/scene_list.h"

namespace game {

class BuildButton;
class Building;

// Vectors as the saved form writes them.
struct SavedVector2Int {
    int x = 0;
    int y = 0;
};
BOOST_DESCRIBE_STRUCT(SavedVector2Int, (), (x, y))

struct SavedVector3 {
    float x = 0;
    float y = 0;
    float z = 0;
};
BOOST_DESCRIBE_STRUCT(SavedVector3, (), (x, y, z))

class BuildingData {
public:
    static constexpr const char* SAVE_KEY = "Buildings";
    static constexpr const char* ID_SETTING = "BuildingId";

    struct SingleBuilding {
        SingleBuilding() = default;
        SingleBuilding(std::vector<SavedVector2Int> nodes, std::string name, SavedVector3 position, int time,
                       SceneList::SCENE_INDEX scene)
            : sceneIndex(scene),
              nodesOccupied(std::move(nodes)),
              buildingPrefabName(std::move(name)),
              buildingPosition(position),
              timeLeft(time) {}

        SceneList::SCENE_INDEX sceneIndex = SceneList::SCENE_INDEX::MAIN_MAP;
        // Grid indices of the footprint, in footprint order.
        std::vector<SavedVector2Int> nodesOccupied;
        std::string buildingPrefabName;
        SavedVector3 buildingPosition;
        int buildingId = 0;
        int timeLeft = 0;  // seconds
    };

    static inline std::unique_ptr<BuildingData> itself;

    std::vector<SingleBuilding> m_allBuildings;
    // Object names of unlocked build buttons, in unlock order.
    std::vector<std::string> unlockedBuildings;

    // Loads the record and places the saved buildings (scene set-up).
    static void LoadBuildingsData();
    static bool SceneCheck();
    static void SaveBuildingData();
    static void AddNewBuilding(SingleBuilding record, Ref<Building> building);
    static void SetBuildingButtonsUnlocked(bool unlockAll);
    static void UnlockNewBuilding(Ref<BuildButton> buildButton);
    // Copies created or placed in the current scene.
    std::vector<Ref<Building>>& m_allBuildingsOnMap();
    // The next building id: past the stored counter and every saved id, and stored as the new counter.
    static int NextBuildingId();
    // The template a record names, only when it is a registered building template.
    static Ref<Building> ReturnTemplate(const std::string& prefabName);
    // Where templates are registered.
    static constexpr const char* TEMPLATE_FOLDER = "Buildings/";

private:
    std::vector<Ref<Building>> m_allBuildingsOnMap_;
    std::vector<Ref<BuildButton>> m_buildButtons;
};
BOOST_DESCRIBE_STRUCT(BuildingData::SingleBuilding, (),
                      (sceneIndex, nodesOccupied, buildingPrefabName, buildingPosition, buildingId, timeLeft))
BOOST_DESCRIBE_STRUCT(BuildingData, (), (m_allBuildings, unlockedBuildings))

}  // namespace game
