// The balloons of the podium and of the selection stages are tied down: each hangs on one unbroken string from a
// weight on the ground up to the balloon, rather than ending in mid-air; and where the camera sees one, it sees the
// whole of it under the top of the screen, from 4:3 to 21:9.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "game/core/manager/scene_list.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/world_triangles.h"

namespace tests {
namespace {

using Kestrune::SavedData;
using Scene = game::SceneList::SCENE_INDEX;

constexpr const char* kScenes[] = {"Podium", "CharacterSelection", "CarSelection"};

class BalloonsTest : public EngineTest {
protected:
    // The balloons of `scene`, as a new player first sees it.
    std::vector<Ref<Object>> Open(const char* scene) {
        Relaunch(-1);
        SavedData::Init();
        SavedData::SetInt("LastSceneLoaded", Scenes::IndexOf(scene));  // or the game would open where it left off
        // From the start screen the friends' scene is the gift picker.
        SavedData::SetInt(game::SceneList::LAST_SCENE_KEY, static_cast<int>(Scene::START_SCREEN));
        Scenes::Load(Scenes::IndexOf(scene));
        RunFrames(2);
        EXPECT_EQ(Scenes::ActiveIndex(), Scenes::IndexOf(scene));
        std::vector<Ref<Object>> balloons;
        for (const Ref<Object>& root : Scenes::Roots())
            if (root && (root->name == "Balloon" || root->name == "Balloons")) balloons.push_back(root);
        return balloons;
    }
};

TEST_F(BalloonsTest, EveryBalloonHangsOnAStringFromAWeightOnTheGround) {
    for (const char* scene : kScenes) {
        SCOPED_TRACE(scene);
        const std::vector<Ref<Object>> balloons = Open(scene);
        for (const Ref<Object>& root : balloons) {
            const HeightRun run = RunFromTheBottom(*root);
            EXPECT_LT(run.low, 0.03f) << root->Path() << " does not reach the ground";
            EXPECT_FLOAT_EQ(run.reached, run.top) << root->Path() << " is broken above " << run.reached;
            EXPECT_GT(run.top, 1.5f) << root->Path() << " floats too low to be seen";
        }
        EXPECT_GE(balloons.size(), 4u);
    }
}

// A balloon may go off at the side, as the stage does; but one whose top is cut off reads as a stick.
TEST_F(BalloonsTest, NoBalloonInSightIsCutByTheTopOfTheScreen) {
    for (const char* scene : kScenes) {
        SCOPED_TRACE(scene);
        const std::vector<Ref<Object>> balloons = Open(scene);
        for (const Vec2& size : {Vec2{960, 720}, Vec2{1280, 720}, Vec2{1680, 720}}) {
            Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
            RunFrames(1);
            const Ref<Camera> camera = Camera::Main();
            ASSERT_TRUE(camera);
            for (const Ref<Object>& root : balloons) {
                float highest = 0;
                for (const auto& triangle : WorldTriangles(*root)) {
                    for (const Vec3& corner : triangle) {
                        const Vec3 seen = camera->WorldToScreenPoint(corner);
                        if (seen.z > 0 && seen.x >= 0 && seen.x <= size.x) highest = std::max(highest, seen.y);
                    }
                }
                EXPECT_LE(highest, size.y)
                    << root->Path() << " reaches " << highest << " at " << size.x << "x" << size.y;
            }
        }
    }
}

}  // namespace
}  // namespace tests
