#pragma once

// The game's scenes and the resume scene. Static; the lists are built on first use and kept for the process.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"

namespace game {

class SceneList {
public:
    // Each value is the scene's build index and goes straight to the scene loader; 0 is the SDK's loader, 17 is none.
    enum class SCENE_INDEX {
        START_SCREEN = 1,
        CHARACTER_SELECTION = 2,
        CAR_SELECTION = 3,
        RACE_MINIGAME = 4,
        PODIUM = 5,
        BAKERY = 6,
        MAIN_HOUSE = 7,
        GARAGE = 8,
        FUEL_STATION = 9,
        GUEST_HOUSE = 10,
        FISHING_HUT = 11,
        TENNIS_MINIGAME = 12,
        MAIN_MAP = 13,
        BATH_HOUSE = 14,
        MALL = 15,
        ZUM_ZUM_MINIGAME = 16,
        PET_SELECTION = 18,
        SHIP_RACE_MINIGAME = 19,
        GREEN_RED_MINIGAME = 20,
        TUTORIAL = 21,
        RUNNER_MINIGAME = 22,
    };
    BOOST_DESCRIBE_NESTED_ENUM(SCENE_INDEX, START_SCREEN, CHARACTER_SELECTION, CAR_SELECTION, RACE_MINIGAME, PODIUM,
                               BAKERY, MAIN_HOUSE, GARAGE, FUEL_STATION, GUEST_HOUSE, FISHING_HUT, TENNIS_MINIGAME,
                               MAIN_MAP, BATH_HOUSE, MALL, ZUM_ZUM_MINIGAME, PET_SELECTION, SHIP_RACE_MINIGAME,
                               GREEN_RED_MINIGAME, TUTORIAL, RUNNER_MINIGAME)

    // As an argument, isSet picks lastSceneIndex; unset picks the current scene.
    struct SceneData {
        bool isSet = false;
        SCENE_INDEX lastSceneIndex = SCENE_INDEX::CAR_SELECTION;
    };

    static constexpr const char* LAST_SCENE_LOADED_KEY = "LastSceneLoaded";
    static constexpr const char* LAST_SCENE_KEY = "last_scene";

    // The saved resume scene ("LastSceneLoaded", CAR_SELECTION by default, also for a stored value that names no game
    // scene), isSet false.
    static SceneData ReturnSceneData();
    // Records the resume scene unless it is one of the not-to-interrupt scenes.
    static void SetSceneData(SceneData data);
    // The scene that a scene loads instead when its manager is created: the saved resume scene, unless the scene is
    // one of the not-to-interrupt scenes or is the resume scene itself.
    static std::optional<SCENE_INDEX> ResumeRedirect(SCENE_INDEX scene);
    // The saved resume scene is TUTORIAL.
    static bool IsTutorial();
    // Scenes never stored as the resume scene and never redirected.
    static const std::vector<SCENE_INDEX>& ReturnScenesWhereNotToInterrupt();
    // Scenes where a doorway back to the map does not walk the player into the room.
    static const std::vector<SCENE_INDEX>& ReturnScenesWhereNotWalkForward();
};

}  // namespace game
