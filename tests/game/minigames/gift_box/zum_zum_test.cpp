#include "game/minigames/gift_box/zum_zum.h"

#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "game/core/grid/world_grid.h"
#include "game/minigames/gift_box/zum_gift_box.h"
#include "game/world/characters/character.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using game::ZumZum;

class GiftBoxWalkTest : public EngineTest {
protected:
    ZumZum& MakeGame(Vec3 friend_at, Vec3 box_at, bool with_grid) {
        Kestrune::SavedData::Init();
        if (with_grid) {
            NewObject("WorldGrid").Add<game::WorldGrid>();
            game::WorldGrid::Init();
        }
        auto& game = NewObject("Game").Add<ZumZum>();
        game.characters.push_back(&NewObject("Friend", friend_at).Add<game::Character>());
        game.gift_boxes.push_back(&NewObject("Box", box_at).Add<game::ZumGiftBox>());
        RunFrames(2);
        game.StartGame();
        return game;
    }
};

// At a few frames a second a step is longer than the distance to a waypoint: the friend must land on it rather
// than pass it and turn back for ever.
TEST_F(GiftBoxWalkTest, SlowFramesStillReachTheBox) {
    ZumZum& game = MakeGame({-3, 0, 0}, {3, 0, 1}, true);
    for (int frame = 0; frame < 200 && game.state != ZumZum::GAME_STATE::READY; ++frame) Application::Frame(0.15);
    EXPECT_EQ(game.state, ZumZum::GAME_STATE::READY) << "stuck in " << EnumName(game.state);
    EXPECT_TRUE(game.gift_boxes[0]->character);
}

// Without a grid to walk on there is no path: the friend jumps in from where it stands.
TEST_F(GiftBoxWalkTest, NoPathMeansAJumpFromWhereItStands) {
    ZumZum& game = MakeGame({-1, 0, 0}, {1, 0, 0}, false);
    EXPECT_TRUE(RunUntil([&] { return game.state == ZumZum::GAME_STATE::READY; }, 5));
    EXPECT_EQ(game.ReturnSeekCount(), 3);
}

}  // namespace
}  // namespace tests
