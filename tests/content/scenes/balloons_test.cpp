// The balloons of the podium and of the selection stages are tied down: each hangs on one unbroken string from a
// weight on the ground up to the balloon, rather than ending in mid-air.

#include <string>

#include "engine/core/scenes.h"
#include "game/core/manager/scene_list.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/world_triangles.h"

namespace tests {
namespace {

using BalloonsTest = EngineTest;
using Kestrune::SavedData;
using Scene = game::SceneList::SCENE_INDEX;

TEST_F(BalloonsTest, EveryBalloonHangsOnAStringFromAWeightOnTheGround) {
    for (const char* scene : {"Podium", "CharacterSelection", "CarSelection"}) {
        SCOPED_TRACE(scene);
        Relaunch(-1);
        SavedData::Init();
        SavedData::SetInt("LastSceneLoaded", Scenes::IndexOf(scene));  // or the game would open where it left off
        // From the start screen the friends' scene is the gift picker.
        SavedData::SetInt(game::SceneList::LAST_SCENE_KEY, static_cast<int>(Scene::START_SCREEN));
        Scenes::Load(Scenes::IndexOf(scene));
        RunFrames(2);
        ASSERT_EQ(Scenes::ActiveIndex(), Scenes::IndexOf(scene));
        int balloons = 0;
        for (const Ref<Object>& root : Scenes::Roots()) {
            if (!root || (root->name != "Balloon" && root->name != "Balloons")) continue;
            ++balloons;
            const HeightRun run = RunFromTheBottom(*root);
            EXPECT_LT(run.low, 0.03f) << root->Path() << " does not reach the ground";
            EXPECT_FLOAT_EQ(run.reached, run.top) << root->Path() << " is broken above " << run.reached;
            EXPECT_GT(run.top, 1.5f) << root->Path() << " floats too low to be seen";
        }
        EXPECT_GE(balloons, 4);
    }
}

}  // namespace
}  // namespace tests
