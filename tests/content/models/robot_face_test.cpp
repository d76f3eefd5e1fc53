#include "content/models/robot_face.h"

#include <gtest/gtest.h>

#include "content/models/characters.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace models {
namespace {

using namespace engine;

class RobotFaceTest : public tests::EngineTest {
protected:
    static constexpr int kRobot = 8;

    static float Face(Object& robot) {
        const Ref<MeshRenderer> screen = robot.Find("Body/Head/Face")->Get<MeshRenderer>();
        return screen->MaterialFor(1)->GetFloat("texture_offset_x", -1);
    }
};

// Its own blink, every few seconds, shuts the screen's eyes and opens them again; the celebration smiles until it
// ends. A second robot beside it keeps its own face.
TEST_F(RobotFaceTest, TheScreenBlinksOnItsOwnAndSmilesThroughTheCelebration) {
    Object& robot = NewObject("Robot");
    AddPlayerCharacter(robot, kRobot);
    Object& other = NewObject("Other");
    AddPlayerCharacter(other, kRobot);
    RunFrames(1);
    ASSERT_EQ(robot.Find("Body/Head/Face")->Get<MeshRenderer>()->mesh->SubMeshCount(), 2);
    ASSERT_TRUE(RunUntil([&] { return Face(robot) == kRobotFaceShut; }, 5)) << "never blinked";
    ASSERT_TRUE(RunUntil([&] { return Face(robot) == kRobotFaceOpen; }, 0.5f)) << "the eyes stayed shut";

    // Just after a blink, so that the next one is seconds away.
    Animator& animator = *robot.Get<Animator>();
    animator.SetTrigger("Happy");
    ASSERT_TRUE(RunUntil([&] { return Face(robot) == kRobotFaceHappy; }, 0.5f)) << "no smile";
    EXPECT_NE(Face(other), kRobotFaceHappy) << "the other robot smiled too";
    ASSERT_TRUE(RunUntil([&] { return Face(robot) == kRobotFaceOpen; }, 2)) << "the smile stayed";
}

}  // namespace
}  // namespace models
