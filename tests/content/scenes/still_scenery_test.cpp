// The podium's stage, lawn and garden and the tennis court's ground and dressing are merged into still batches, so
// that tiles out of view are left out and the sun's kept map holds their shadows rather than drawing them again every
// frame; the figures, the steps, which come and go, and the ball stay apart. Anything marked still that moved would
// leave its batch, and be merged again each time.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scenes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using StillSceneryTest = EngineTest;

TEST_F(StillSceneryTest, ThePodiumsSceneryIsBatchedAndItsFiguresAndStepsAreNot) {
    Relaunch(Scenes::IndexOf("Podium"));
    RunFrames(120);
    ASSERT_EQ(Scenes::ActiveIndex(), Scenes::IndexOf("Podium"));
    int still = 0, apart = 0;
    for (const Ref<Object>& root : Scenes::Roots()) {
        if (!root) continue;
        const bool scenery = root->name == "Stage" || root->name == "Tree" || root->name == "Tuft" ||
                             root->name == "Flowers" || root->name == "Pebbles" || root->name == "Balloon";
        for (const Ref<MeshRenderer>& renderer : root->GetAllInChildren<MeshRenderer>()) {
            const bool step = renderer->object().Path().find("/Step") != std::string::npos;
            if (scenery && !step) {
                ++still;
                EXPECT_TRUE(Renderer::IsBatched(*renderer)) << renderer->object().Path();
            } else {
                ++apart;
                EXPECT_FALSE(Renderer::IsBatched(*renderer)) << renderer->object().Path();
            }
        }
    }
    EXPECT_GT(still, 40);
    EXPECT_GT(apart, 10);
}

TEST_F(StillSceneryTest, TheTennisCourtsSceneryStaysBatchedThroughPlayAndItsPlayersAndBallAreNot) {
    Relaunch(Scenes::IndexOf("TennisMinigame"));
    // Past the countdown, into the first rally.
    RunFrames(420);
    ASSERT_EQ(Scenes::ActiveIndex(), Scenes::IndexOf("TennisMinigame"));
    const std::vector<std::string> scenery{"Ground", "Court", "Fence", "Bench", "Tree", "Flowers", "Tuft", "Pebbles"};
    int still = 0, apart = 0;
    for (const Ref<Object>& root : Scenes::Roots()) {
        if (!root) continue;
        const bool is_scenery = std::find(scenery.begin(), scenery.end(), root->name) != scenery.end();
        for (const Ref<MeshRenderer>& renderer : root->GetAllInChildren<MeshRenderer>()) {
            ++(is_scenery ? still : apart);
            EXPECT_EQ(Renderer::IsBatched(*renderer), is_scenery) << renderer->object().Path();
        }
    }
    EXPECT_GT(still, 150);
    EXPECT_GT(apart, 20);
}

}  // namespace
}  // namespace tests
