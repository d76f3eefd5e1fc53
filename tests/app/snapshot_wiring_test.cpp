/*
 * Checks that loading a snapshot also makes the game drop the world changes it holds in memory, so
 * that a later save cannot write them over the restored ones.
 */
#include <gtest/gtest.h>

#include "app/startup.h"
#include "game/core/world_changes/map_data.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/devtools/snapshots/game_snapshot_controller.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::MapData;
using Kestrune::SavedData;
using Kestrune::SavedDataManager::GameSnapshotController;

class SnapshotWiringTest : public GameTest {};

TEST_F(SnapshotWiringTest, ALoadedSnapshotKeepsItsWorldChangesWhenTheSceneIsLeft) {
    // Has to come before the load, which is when the game must hear of the replaced store.
    app::ConnectSnapshotsToGame();
    SavedData::SetJSON(MapData::SAVE_KEY, R"({"affectedInstances":[{"instanceType":13,"affectedObjects":[]}]})");
    // Read back from the store, so the final comparison does not depend on how it formats JSON.
    const std::string restored = SavedData::GetJSON(MapData::SAVE_KEY);
    GameSnapshotController::CreateSnapshotLocal("before");
    SavedData::SetJSON(MapData::SAVE_KEY, R"({"affectedInstances":[]})");
    MapData::Init();  // the scene loaded the log meanwhile
    ASSERT_TRUE(MapData::Loaded());

    GameSnapshotController::LoadLocal(*GameSnapshotController::GetLocalSnapshot("before"));
    EXPECT_FALSE(MapData::Loaded());
    // If the empty log were still loaded, this save would replace the restored entry.
    MapData::SaveData();  // leaving the scene
    EXPECT_EQ(SavedData::GetJSON(MapData::SAVE_KEY), restored);
}

}  // namespace
}  // namespace tests
