/*
 * Checks how virtual cameras compete for the main camera, blend to a new winner, and follow and
 * aim at a target. Tests place shots in the scene, run frames so that the winner's pose reaches
 * the main camera, then read positions back. Where the choice of winner alone matters, Live() is
 * asked straight after a change, with no frame between.
 */
#include "engine/render/virtual_camera.h"

#include "tests/engine/render/render_fixture.h"

namespace tests {
namespace {

class VirtualCameraTest : public EngineTest {
protected:
    VirtualCamera& AddVirtual(int priority, Vec3 position) {
        VirtualCamera& shot = NewObject("Shot", position).Add<VirtualCamera>();
        shot.priority = priority;
        return shot;
    }
};

TEST_F(VirtualCameraTest, TheHighestEnabledPriorityDrivesTheMainCamera) {
    Camera& main = AddCamera({0, 0, 0}, {0, 0, 1});
    VirtualCamera& low = AddVirtual(5, {1, 0, 0});
    VirtualCamera& high = AddVirtual(20, {0, 9, 0});
    high.field_of_view = 35;
    RunFrames(1);
    EXPECT_EQ(VirtualCamera::Live().get(), &high);
    // The first live one is taken at once.
    EXPECT_EQ(main.object().Position(), (Vec3{0, 9, 0}));
    EXPECT_FLOAT_EQ(main.field_of_view, 35);

    high.SetEnabled(false);
    EXPECT_EQ(VirtualCamera::Live().get(), &low);
}

TEST_F(VirtualCameraTest, AmongEqualPrioritiesTheFirstInTheSceneIsLive) {
    VirtualCamera& a = AddVirtual(10, {1, 0, 0});
    VirtualCamera& b = AddVirtual(10, {2, 0, 0});
    EXPECT_EQ(VirtualCamera::Live().get(), &a);
    b.object().SetSiblingIndex(0);
    EXPECT_EQ(VirtualCamera::Live().get(), &b);
    DestroyNow(Ref<Component>(b));
    EXPECT_EQ(VirtualCamera::Live().get(), &a);
}

TEST_F(VirtualCameraTest, ANewWinnerIsBlendedToOverItsBlendTime) {
    Camera& main = AddCamera({0, 0, 0}, {0, 0, 1});
    // With 5 against 1 this shot wins first, so the main camera rests at x = 0 before the blend
    // starts.
    AddVirtual(5, {0, 0, 0});
    VirtualCamera& close_up = AddVirtual(1, {10, 0, 0});
    close_up.blend_in_seconds = 1;
    RunFrames(1);
    close_up.priority = 50;
    RunSeconds(0.5);
    const float halfway = main.object().Position().x;
    // The blend runs from x = 0 to 10, and the loose bounds accept an eased curve as well as a
    // linear one.
    EXPECT_GT(halfway, 2);
    EXPECT_LT(halfway, 8);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(main.object().Position().x, 10);
}

TEST_F(VirtualCameraTest, FollowsAndAimsAtItsTargets) {
    AddCamera({0, 0, 0}, {0, 0, 1});
    Object& hero = NewObject("Hero", {0, 0, 0});
    hero.SetForward(kRight);
    VirtualCamera& shot = AddVirtual(10, {});
    shot.follow = hero;
    shot.look_at = hero;
    shot.follow_offset = {0, 2, -4};
    shot.offset_in_target_space = true;
    shot.position_damping = 0.2f;
    // The first frame must land on the offset at once; damping shows only in later moves.
    RunFrames(1);
    // Behind a hero who faces +x is at -x.
    EXPECT_NEAR(Distance(shot.object().Position(), {-4, 2, 0}), 0, 1e-4f);
    EXPECT_GT(Dot(shot.object().Forward(), kRight), 0.8f);

    hero.Move({10, 0, 0});
    RunFrames(1);
    const float lagging = shot.object().Position().x;
    // The goal is now 10 - 4 = 6, approached from -4.
    EXPECT_LT(lagging, 5);  // damped
    RunSeconds(3);
    EXPECT_NEAR(shot.object().Position().x, 6, 0.01f);
    EXPECT_NEAR(Camera::Main()->object().Position().x, 6, 0.01f);
}

TEST_F(VirtualCameraTest, ALookOffsetInTargetSpaceTurnsWithTheTarget) {
    AddCamera({0, 0, 0}, {0, 0, 1});
    Object& hero = NewObject("Hero", {0, 0, 0});
    hero.SetForward(kRight);
    VirtualCamera& shot = AddVirtual(10, {});
    shot.follow = hero;
    shot.look_at = hero;
    shot.follow_offset = {0, 0, -4};
    // Left in world axes, this offset would aim from (-4, 0, 0) at (0, 0, 3), a dot of 0.8, which
    // the bound below rules out.
    shot.look_offset = {0, 0, 3};
    shot.offset_in_target_space = true;
    RunFrames(1);
    // Behind a hero who faces +x, aimed 3 ahead of it: straight along +x.
    EXPECT_GT(Dot(shot.object().Forward(), kRight), 0.999f);
}

}  // namespace
}  // namespace tests
