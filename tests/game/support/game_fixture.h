#pragma once

#include "game/core/manager/game_manager.h"
#include "tests/support/engine_fixture.h"

namespace tests {

// The engine headless with the saved-data store loaded from the test's own folder, and a game manager that names
// the scene being played, as the game's rules expect of every scene. The manager's object is inactive, so it sets
// nothing up and never changes scene.
class GameTest : public EngineTest {
protected:
    GameTest();

    // Quits and starts again on the same data folder, as a player reopening the app; the scene is empty again.
    void RelaunchGame(game::SceneList::SCENE_INDEX scene = game::SceneList::SCENE_INDEX::MAIN_MAP);
    // Writes the store's files and waits for them, as quitting does.
    static void SaveToDisk();
    void SetScene(game::SceneList::SCENE_INDEX scene);

private:
    void Prepare(game::SceneList::SCENE_INDEX scene);
};

}  // namespace tests
