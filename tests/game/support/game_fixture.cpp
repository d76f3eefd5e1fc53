/*
 * Puts every test on the same footing, both at construction and again after a relaunch: app
 * identity set, store loaded, game manager registered.
 */
#include "tests/game/support/game_fixture.h"

#include "engine/platform/device.h"
#include "sdk/core/saved_data/saved_data.h"

namespace tests {

GameTest::GameTest() { Prepare(game::SceneList::SCENE_INDEX::MAIN_MAP); }

void GameTest::RelaunchGame(game::SceneList::SCENE_INDEX scene) {
    // The relaunch empties the scene, manager included, so Prepare must follow to register a new
    // one.
    Relaunch();
    Prepare(scene);
}

void GameTest::SaveToDisk() {
    Kestrune::SavedData::Save();
    Kestrune::SavedData::WaitForWrites();
}

void GameTest::SetScene(game::SceneList::SCENE_INDEX scene) { game::GameManager::itself->scene_type = scene; }

void GameTest::Prepare(game::SceneList::SCENE_INDEX scene) {
    engine::Device::SetApp({.bundle_id = "com.pebblebrook.test", .version = "1.2.3", .build_number = "7"});
    Kestrune::SavedData::Init();
    // Dormant, so that its scene set-up stays out of the tests of single rules.
    Object& manager = NewObject("GameManager");
    // Comes before Add, so the manager component never sits on an active object.
    manager.SetActive(false);
    game::GameManager::itself = &manager.Add<game::GameManager>();
    SetScene(scene);
}

}  // namespace tests
