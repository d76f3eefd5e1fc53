/*
 * Decides which scene the game resumes in. SetSceneData stores a scene's number, ReturnSceneData
 * reads it back as a valid scene, and ResumeRedirect compares it with the scene being opened.
 * Storing and redirecting consult the same exclusion list, so an excluded scene is neither saved
 * nor left for another.
 */
#include "game/core/manager/scene_list.h"

#include <algorithm>
#include <optional>

#include "game/core/manager/game_manager.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using S = SceneList::SCENE_INDEX;

bool Contains(const std::vector<S>& scenes, S scene) { return std::ranges::find(scenes, scene) != scenes.end(); }

}  // namespace

SceneList::SceneData SceneList::ReturnSceneData() {
    constexpr int kDefault = static_cast<int>(S::CAR_SELECTION);
    // A stored number that names no game scene (the loader, a gap, garbage) would be loaded blindly: take the default.
    const std::optional<S> stored =
        engine::EnumFromInt<S>(Kestrune::SavedData::GetIntOrDefault(LAST_SCENE_LOADED_KEY, kDefault));
    // A stored 15 gives MALL; a stored 17 names no scene and gives CAR_SELECTION.
    return {.isSet = false, .lastSceneIndex = stored.value_or(S::CAR_SELECTION)};
}

void SceneList::SetSceneData(SceneData data) {
    S scene = data.lastSceneIndex;
    if (!data.isSet) {
        // Without a manager there is no current scene to record, so the stored one stays.
        if (!GameManager::itself) return;
        scene = GameManager::itself->scene_type;
    }
    // The earlier value is kept: going from MALL to PODIUM still resumes in MALL.
    if (Contains(ReturnScenesWhereNotToInterrupt(), scene)) return;
    Kestrune::SavedData::SetInt(LAST_SCENE_LOADED_KEY, static_cast<int>(scene));
}

std::optional<S> SceneList::ResumeRedirect(S scene) {
    if (Contains(ReturnScenesWhereNotToInterrupt(), scene)) return std::nullopt;
    const S resume = ReturnSceneData().lastSceneIndex;
    // Without this check the resume scene would keep loading itself.
    if (resume == scene) return std::nullopt;
    return resume;
}

bool SceneList::IsTutorial() { return ReturnSceneData().lastSceneIndex == S::TUTORIAL; }

const std::vector<S>& SceneList::ReturnScenesWhereNotToInterrupt() {
    static const std::vector<S> scenesWhereNotToInterrupt{
        S::CHARACTER_SELECTION, S::START_SCREEN,       S::PODIUM,
        S::RACE_MINIGAME,       S::TENNIS_MINIGAME,    S::ZUM_ZUM_MINIGAME,
        S::SHIP_RACE_MINIGAME,  S::GREEN_RED_MINIGAME, S::PET_SELECTION,
        S::RUNNER_MINIGAME};
    return scenesWhereNotToInterrupt;
}

const std::vector<S>& SceneList::ReturnScenesWhereNotWalkForward() {
    static const std::vector<S> scenesWhereNotMoveForward{
        S::ZUM_ZUM_MINIGAME,   S::MAIN_MAP, S::TENNIS_MINIGAME, S::PODIUM,
        S::SHIP_RACE_MINIGAME, S::TUTORIAL, S::PET_SELECTION};
    return scenesWhereNotMoveForward;
}

}  // namespace game
