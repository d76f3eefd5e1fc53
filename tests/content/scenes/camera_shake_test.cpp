// Every scene whose camera rig the game shakes (loot drops, shots, coins, the runner's boss) jolts its world camera
// and lets it settle back where it was.

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/manager/scene_list.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

class CameraShakeTest : public EngineTest {};

TEST_F(CameraShakeTest, EveryRigJoltsItsCameraAndSettles) {
    int rigs = 0;
    // The game's own scenes, after the SDK's loader.
    for (int index = 1; index <= static_cast<int>(game::SceneList::SCENE_INDEX::RUNNER_MINIGAME); ++index) {
        const std::string name = Scenes::NameOf(index);
        if (name.empty()) continue;
        // As a player who left the game there: the scene is the one the game resumes.
        Relaunch(-1);
        Kestrune::SavedData::Init();
        Kestrune::SavedData::SetInt("LastSceneLoaded", index);
        Scenes::Load(index);
        RunFrames(3);
        const Ref<game::PlayerCameraController> rig = game::PlayerCameraController::itself;
        if (!rig || Scenes::ActiveIndex() != index) continue;
        SCOPED_TRACE(name);
        ++rigs;
        const Ref<Camera> camera = rig->ReturnCameraObject();
        ASSERT_TRUE(camera);
        const Vec3 rest = camera->object().LocalPosition();
        rig->ShakeCamera();
        float furthest = 0;
        for (int frame = 0; frame < 12; ++frame) {
            RunFrames();
            furthest = std::max(furthest, Length(camera->object().LocalPosition() - rest));
        }
        EXPECT_GT(furthest, 0.01f) << "the camera did not shake";
        RunSeconds(0.5);
        EXPECT_LT(Length(camera->object().LocalPosition() - rest), 1e-3f) << "the camera did not settle";
    }
    EXPECT_GE(rigs, 13) << "fewer scenes with a camera rig than expected";
}

}  // namespace
}  // namespace tests
