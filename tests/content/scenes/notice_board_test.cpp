// The square's notice board is the town's in-game ad surface: it joins the scheduler's units with the map, keeps its
// poster drawn since nothing here draws in-game ads, and stands in the way like any other solid.

#include "engine/core/scenes.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/grid/world_grid.h"
#include "sdk/ads/in_game/in_game_ad_unit.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "tests/game/support/resumed_game.h"

namespace tests {
namespace {

using Kestrune::AdServices;
using Kestrune::InGameAdUnit;

class NoticeBoardTest : public ResumedGameTest {};

TEST_F(NoticeBoardTest, ThePosterIsAnAdSurfaceThatStaysDrawnAndTheBoardBlocksTheWay) {
    ResumeOn("MainMap");

    const std::vector<Ref<InGameAdUnit>> units = Scenes::FindAll<InGameAdUnit>();
    ASSERT_EQ(units.size(), 1u);
    const Ref<InGameAdUnit> unit = units.front();
    EXPECT_EQ(unit->CurrentState(), InGameAdUnit::State::Enabled);
    EXPECT_EQ(AdServices::GetInGameAdUnits().count(unit.handle()), 1u);
    ASSERT_TRUE(unit->Placeholder());
    const std::vector<Ref<MeshRenderer>> poster = unit->Placeholder()->GetAllInChildren<MeshRenderer>();
    ASSERT_FALSE(poster.empty());
    for (const Ref<MeshRenderer>& renderer : poster) EXPECT_TRUE(renderer->IsEnabled());

    const Ref<Object> board = Scenes::FindByName("NoticeBoard");
    ASSERT_TRUE(board);
    const Ref<game::WorldGrid::Node> cell = game::WorldGrid::itself->ReturnNodeAtWorldPosition(board->Position());
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->IsWalkable());
}

}  // namespace
}  // namespace tests
