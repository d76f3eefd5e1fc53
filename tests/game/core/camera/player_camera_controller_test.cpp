/*
 * Checks the rig that carries the player's camera: following, stepped zoom, close-ups and the
 * building mode view. The tests change its state directly or through simulated touches, advance
 * time, and compare the rig's position and the camera's size. The stored zoom and the hiding of
 * scenery in close-ups depend on the scene, so some tests relaunch into the tutorial before
 * building. Movement and zoom are eased, so the waits are chosen to land either midway or after
 * the end.
 */
#include "game/core/camera/player_camera_controller.h"

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "game/core/camera/transparent_fx_camera.h"
#include "game/world/building/building.h"
#include "game/world/building/building_data.h"
#include "game/world/nature/tree.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/player_scene.h"

namespace tests {
namespace {

using game::PlayerCameraController;
using Kestrune::SavedData;
using Scene = game::SceneList::SCENE_INDEX;
using CameraState = PlayerCameraController::CAMERA_STATE;

// It does not build the scene in a constructor, so a test can choose the scene and the stored zoom
// before calling `Build`.
class CameraTest : public PlayerScene {};

TEST_F(CameraTest, TheRigFollowsThePlayerAtItsStartingOffset) {
    Build();
    const Vec3 offset = PlayerPosition() - rig->object().Position();
    // The finger goes down a little away from the player's own point on the screen, and the drag
    // from there makes the player walk.
    const Vec2 from = ScreenPointOf(PlayerPosition() + Vec3(0, 0, 2));
    InputFeed::TouchDown(0, from);
    RunFrames(1);
    InputFeed::TouchMove(0, from + Vec2(80, 60));
    RunSeconds(1.5);
    InputFeed::TouchUp(0, from + Vec2(80, 60));
    // After the finger lifts, the rig gets half a second to catch up before the offset is
    // compared.
    RunSeconds(0.5);
    // Without real movement the comparison below would hold even for a rig that never follows.
    ASSERT_GT(Length(PlayerPosition()), 3.0f);
    EXPECT_LT(Distance(rig->object().Position(), PlayerPosition() - offset), 0.05f);
}

TEST_F(CameraTest, ZoomStepsStayWithinTheFourSizesAndAreStored) {
    Build();
    RunSeconds(1);
    EXPECT_EQ(rig->currentZoomIndex, 1);
    EXPECT_FLOAT_EQ(rig->m_camera->orthographic_size, 3);
    rig->ZoomIn();
    // The first step goes from 1 to 0 and this one is stopped at the end of the range. The six
    // steps out below are likewise stopped at 3.
    rig->ZoomIn();
    EXPECT_EQ(rig->currentZoomIndex, 0);
    EXPECT_EQ(SavedData::GetInt(PlayerCameraController::ZOOM_KEY), 0);
    for (int i = 0; i < 6; ++i) rig->ZoomOut();
    EXPECT_EQ(rig->currentZoomIndex, 3);
    EXPECT_EQ(SavedData::GetInt(PlayerCameraController::ZOOM_KEY), 3);
    // The zoom eases in with the follow, over half a second.
    RunSeconds(0.25);
    // No frame ran between zooming in and zooming out, so the ease starts from 3 and heads
    // straight for 5.
    EXPECT_GT(rig->m_camera->orthographic_size, 3.0f);
    EXPECT_LT(rig->m_camera->orthographic_size, 5.0f);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(rig->m_camera->orthographic_size, 5);
    // The overlay camera has to keep the same size, or the see-through buildings would not line up
    // with the main view.
    EXPECT_FLOAT_EQ(rig->m_transparentFXCamera->orthographic_size, 5);
}

TEST_F(CameraTest, AStoredZoomIsReadOnTheMapOnlyAndClampedToTheSizes) {
    struct Case {
        Scene scene;
        int stored;
        int index;
    };
    // On the map a stored 2 is kept, 9 is brought down to 3 and -4 up to 0. In the tutorial the
    // stored 3 is ignored and the index stays at 1.
    for (const Case c : {Case{Scene::MAIN_MAP, 2, 2}, Case{Scene::MAIN_MAP, 9, 3}, Case{Scene::MAIN_MAP, -4, 0},
                         Case{Scene::TUTORIAL, 3, 1}}) {
        SCOPED_TRACE(c.stored);
        RelaunchGame(c.scene);
        // The value has to be stored before `Build`, since the index is checked right after it.
        SavedData::SetInt(PlayerCameraController::ZOOM_KEY, c.stored);
        Build();
        EXPECT_EQ(rig->currentZoomIndex, c.index);
        RunSeconds(1);
        const float expected = c.scene == Scene::MAIN_MAP ? rig->cameraZoomSizes[c.index] : 3.0f;
        EXPECT_FLOAT_EQ(rig->m_camera->orthographic_size, expected);
    }
}

TEST_F(CameraTest, ACloseUpZoomsOnTheMapAndReturnsToTheStartingPose) {
    Build();
    RunSeconds(0.5);
    const Vec3 start = rig->object().Position();
    const Vec3 close = PlayerPosition() + Vec3(0, 1.4f, 2);
    rig->SetToCinematicCamera(close, LookRotation({0, -0.3f, -1}), {}, false);
    RunSeconds(0.6);
    // The move stops on the last eased step short of the end, a few centimetres away.
    EXPECT_LT(Distance(rig->object().Position(), close), 0.2f);
    EXPECT_FLOAT_EQ(rig->m_camera->orthographic_size, PlayerCameraController::CINEMATIC_ZOOM);
    EXPECT_FLOAT_EQ(rig->m_camera->near_plane, PlayerCameraController::NEAR_CAMERA_ZOOMED_IN);
    EXPECT_EQ(rig->cameraState, CameraState::CINEMATIC) << "a close-up lasts until its caller ends it";

    rig->ChangeCameraState(CameraState::RETURN_TO_IDLE);
    RunSeconds(0.6);
    EXPECT_EQ(rig->cameraState, CameraState::IDLE);
    // The way back is held to a centimetre, much tighter than the way in, so the rig has to end on
    // its starting pose itself.
    EXPECT_LT(Distance(rig->object().Position(), start), 0.01f);
}

TEST_F(CameraTest, ACloseUpHidesTheBuildingsAndTreesInFrontAndShowsThemAfter) {
    Build();
    RunSeconds(0.5);
    game::BuildingData::itself = std::make_unique<game::BuildingData>();
    const Vec3 rig_at = rig->object().Position();
    // Places a building relative to the rig and registers it in the list of buildings on the map.
    auto building = [&](const char* name, Vec3 offset) -> Object& {
        Object& house = NewObject(name, rig_at + offset);
        game::BuildingData::itself->m_allBuildingsOnMap().push_back(house.Add<game::Building>());
        return house;
    };
    auto tree = [&](const char* name, float z) -> Object& {
        Object& trunk = NewObject(name, {3, 0, z});
        trunk.Add<game::Tree>().isBuiltWithHouse = true;
        return trunk;
    };
    // This one is about 8.8 units from the rig and 3 deeper in z, and is hidden. "Deep" stays
    // because of its depth, and "Far", at no depth but about 10.8 units away, stays because of its
    // distance. A building has to pass both tests to be hidden.
    Object& near = building("Near", {2, -8, 3});
    Object& deep = building("Deep", {0, -6, 7});  // 9 units away but 7 deeper in z
    Object& far = building("Far", {9, -6, 0});
    // Trees are judged by their z against the player's: one unit less is hidden, one unit more
    // stays.
    Object& in_front = tree("InFront", PlayerPosition().z - 1);
    Object& behind = tree("Behind", PlayerPosition().z + 1);
    RunFrames(1);

    rig->SetToCinematicCamera(PlayerPosition() + Vec3(0, 1.4f, 2), LookRotation({0, -0.3f, -1}), {}, false);
    RunFrames(1);
    EXPECT_FALSE(near.IsActiveSelf());
    EXPECT_TRUE(deep.IsActiveSelf());
    EXPECT_TRUE(far.IsActiveSelf());
    EXPECT_FALSE(in_front.IsActiveSelf());
    EXPECT_TRUE(behind.IsActiveSelf());

    rig->ChangeCameraState(CameraState::RETURN_TO_IDLE);
    // No frame runs after the state change, so the scenery must come back within the call.
    EXPECT_TRUE(near.IsActiveSelf());
    EXPECT_TRUE(in_front.IsActiveSelf());
}

TEST_F(CameraTest, ACloseUpOffTheMapHidesNothing) {
    RelaunchGame(Scene::TUTORIAL);
    Build();
    game::BuildingData::itself = std::make_unique<game::BuildingData>();
    // About 8.2 units away and 2 deep, this house is closer than the one hidden on the map, so
    // only the scene can explain why it stays.
    Object& house = NewObject("Near", rig->object().Position() + Vec3{0, -8, 2});
    game::BuildingData::itself->m_allBuildingsOnMap().push_back(house.Add<game::Building>());
    rig->SetToCinematicCamera(PlayerPosition() + Vec3(0, 1.4f, 2), LookRotation({0, -0.3f, -1}), {}, false);
    RunFrames(2);
    EXPECT_TRUE(house.IsActiveSelf());
}

TEST_F(CameraTest, BuildingModeKeepsTheRigOverTheTown) {
    Build();
    rig->ChangeCameraState(CameraState::ZOOM_OUT);
    rig->object().SetPosition({40, 10, -40});
    RunFrames(1);
    // Each axis is limited on its own: x comes down from 40 to 22 and z up from -40 to -25, within
    // one frame.
    EXPECT_FLOAT_EQ(rig->object().Position().x, 22);
    EXPECT_FLOAT_EQ(rig->object().Position().z, -25);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(rig->m_camera->orthographic_size, PlayerCameraController::ZOOOMED_OUT_SIZE);
}

// A finger held near the screen's right edge in building mode pans the view as far in a quarter second at 30, 60 and
// 120 frames a second.
TEST_F(CameraTest, BuildingModeEdgePanGoesAsFarAtAnyFrameRate) {
    Build();
    // Half the height keeps the finger away from the top and bottom edges, so the pan is measured
    // along x alone.
    const Vec2 edge{Screen::Width() * 0.9f, Screen::Height() * 0.5f};
    std::vector<float> panned;
    for (const double frame : {1.0 / 30, 1.0 / 60, 1.0 / 120}) {
        rig->ChangeCameraState(CameraState::ZOOM_OUT);
        // Every pass starts from the same place, with x far from the limit of 22 that would cut
        // the pan short.
        rig->object().SetPosition({0, 10, -10});
        // One frame passes before the start is read, so what the state change itself does to the
        // position is not counted as panning.
        Application::Frame(frame);
        const float from = rig->object().Position().x;
        InputFeed::TouchDown(0, edge);
        // The small margin keeps rounding in the sum from adding a frame. At 60 and 120 frames a
        // second this gives 15 and 30 frames, exactly a quarter second. At 30 it gives 8 frames,
        // about 0.267 seconds, roughly 7% longer and within the 10% allowed below.
        for (double spent = 0; spent < 0.25 - 1e-6; spent += frame) Application::Frame(frame);
        panned.push_back(rig->object().Position().x - from);
        InputFeed::TouchUp(0, edge);
        // This frame lets the release take effect before the next pass begins.
        Application::Frame(frame);
    }
    // Checked first because the tolerances are a share of this distance and mean little if nothing
    // moved.
    EXPECT_GT(panned[1], 1) << "the view did not pan";
    EXPECT_NEAR(panned[0], panned[1], 0.1f * panned[1]) << "at 30 frames a second";
    EXPECT_NEAR(panned[2], panned[1], 0.1f * panned[1]) << "at 120 frames a second";
}

}  // namespace
}  // namespace tests
