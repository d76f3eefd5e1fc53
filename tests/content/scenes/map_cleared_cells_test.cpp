// A felled tree or mined rock is removed again by the world-change log at every load of the map; the cell it stood on
// must then be free for a building and a path, not held by an object that is gone.

#include "engine/core/scenes.h"
#include "game/core/grid/world_grid.h"
#include "game/core/world_changes/map_data.h"
#include "game/world/nature/rock.h"
#include "game/world/nature/tree.h"
#include "game/world/objects/interactable_object.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/resumed_game.h"

namespace tests {
namespace {

using Kestrune::SavedData;
using State = game::MapData::MapObject::MAP_OBJECT_STATE;
using Type = game::MapData::MapObject::MAP_OBJECT_TYPE;

class MapClearedCellsTest : public ResumedGameTest {
protected:
    void LoadTheMap() {
        ResumeOn("MainMap");
        ASSERT_TRUE(game::WorldGrid::itself);
    }
    static Ref<game::WorldGrid::Node> CellAt(Vec3 at) { return game::WorldGrid::itself->ReturnNodeAtWorldPosition(at); }
};

TEST_F(MapClearedCellsTest, ATreeAndARockRemovedByTheLogLeaveTheirCellsFreeForBuildingAndPaths) {
    LoadTheMap();
    const Ref<game::Tree> tree = Scenes::FindAll<game::Tree>().front();
    const Ref<game::Rock> rock = Scenes::FindAll<game::Rock>().front();
    ASSERT_TRUE(tree && rock);
    const Vec3 tree_at = tree->object().Position();
    const Vec3 rock_at = rock->object().Position();
    // Standing, each holds its cell; a tree also blocks the way.
    ASSERT_TRUE(CellAt(tree_at)->IsOccupied());
    EXPECT_FALSE(CellAt(tree_at)->IsWalkable());
    ASSERT_TRUE(CellAt(rock_at)->IsOccupied());

    // Logged as removed, as felling and mining do, and the map loaded afresh.
    game::MapData::AddEntry(*tree->object().Get<game::InteractableObject>(), State::REMOVED, Type::RESOURCE);
    game::MapData::AddEntry(*rock->object().Get<game::InteractableObject>(), State::REMOVED, Type::RESOURCE);
    game::MapData::SaveData();
    SavedData::Save();
    LoadTheMap();

    for (const Vec3& at : {tree_at, rock_at}) {
        SCOPED_TRACE(testing::Message() << "cell at " << at.x << ", " << at.z);
        const Ref<game::WorldGrid::Node> cell = CellAt(at);
        ASSERT_TRUE(cell);
        EXPECT_FALSE(cell->IsOccupied()) << "a building could not stand here";
        EXPECT_TRUE(cell->canBuildPath) << "a path could not cross here";
        EXPECT_TRUE(cell->IsWalkable());
        EXPECT_FALSE(cell->ReturnBindedObject());
    }
    for (const Ref<game::Tree>& other : Scenes::FindAll<game::Tree>())
        EXPECT_GT(Length(other->object().Position() - tree_at), 0.1f) << "the tree came back";
    for (const Ref<game::Rock>& other : Scenes::FindAll<game::Rock>())
        EXPECT_GT(Length(other->object().Position() - rock_at), 0.1f) << "the rock came back";
}

}  // namespace
}  // namespace tests
