// The map as the player meets it: where one can stand and where water stops a walk.

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/camera/transparent_fx_camera.h"
#include "game/core/grid/pathfinder.h"
#include "game/core/grid/world_grid.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/player/skin.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

class MainMapGroundTest : public GameTest {
protected:
    MainMapGroundTest() {
        // A save that left the player on the map, so that the resume redirect keeps them there.
        Kestrune::SavedData::Init();
        Kestrune::SavedData::SetInt("LastSceneLoaded", 13);
        Scenes::Load(13);
        RunFrames(2);
    }

    // The layer of the first solid met from above at this point of the map, or nothing.
    static std::string SolidAt(float x, float z) {
        const RaycastHit hit = Physics::Raycast(
            {{x, 5, z}, {0, -1, 0}}, 10, {.mask = LayerMask::All().Without(Layer("Player")), .hit_triggers = false});
        return hit ? hit.collider->object().layer.Name() : "";
    }
};

TEST_F(MainMapGroundTest, TheChosenCharacterStandsOnTheBridgeAtTheOrigin) {
    const Ref<game::PlayerController> player = Scenes::Find<game::PlayerController>();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->object().Get<game::Skin>()->ReturnSkin(), game::Skin::CHARACTER_SKIN::DARK);
    EXPECT_LT(Length(player->object().Position()), 0.05f);
    RunSeconds(1);
    EXPECT_NEAR(player->object().Position().y, 0, 0.05f) << "the player fell or was pushed at the start";
}

TEST_F(MainMapGroundTest, TheRiverBlocksButItsBridgesAndTheLawnDoNot) {
    struct Case {
        float x, z;
        const char* layer;
    };
    for (const Case c :
         {Case{0, 0, "Walkable"}, Case{0, 14, "Walkable"}, Case{0, -16, "Walkable"}, Case{0, 6, "Water"},
          Case{0, -30, "Water"}, Case{10, 10, "Walkable"}, Case{-30, 25, "Walkable"}, Case{5, 34, "Water"}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        EXPECT_EQ(SolidAt(c.x, c.z), c.layer);
    }
}

TEST_F(MainMapGroundTest, AWalkAcrossTheRiverTakesABridge) {
    const game::WorldGrid& grid = *game::WorldGrid::itself;
    const auto path =
        game::Pathfinder::itself->CalculatePath(grid.ReturnAtPosition({-6, 4}), grid.ReturnAtPosition({6, 4}), true);
    ASSERT_TRUE(path);
    bool crossed = false;
    for (const Vec3& point : *path) {
        if (std::abs(point.x) > 1) continue;
        crossed = true;
        EXPECT_LE(std::abs(point.z), 1) << "waded through the river at z " << point.z;
    }
    EXPECT_TRUE(crossed);
    EXPECT_FALSE(grid.ReturnAtPosition({0, 6})->IsWalkable());
    EXPECT_FALSE(grid.ReturnAtPosition({3, 33})->IsWalkable()) << "the sea";
}

TEST_F(MainMapGroundTest, ADragOffTheBridgeStopsAtTheWater) {
    const Ref<game::PlayerController> player = Scenes::Find<game::PlayerController>();
    RunFrames(1);
    const Ref<Camera> camera = game::PlayerCameraController::itself->m_camera;
    const Vec3 ahead = camera->WorldToScreenPoint({0, 0, 2});
    InputFeed::TouchDown(0, {ahead.x, ahead.y - 20});
    RunFrames(1);
    InputFeed::TouchMove(0, {ahead.x, ahead.y});
    RunSeconds(3);
    InputFeed::TouchUp(0, {ahead.x, ahead.y});
    RunFrames(1);
    const Vec3 at = player->object().Position();
    EXPECT_GT(at.z, 0.8f) << "the drag did not run";
    EXPECT_LT(at.z, 1.5f) << "ran into the river";
}

TEST_F(MainMapGroundTest, AHouseOrTheBigTreeBetweenCameraAndPlayerTurnsSeeThrough) {
    const Ref<game::PlayerController> player = Scenes::Find<game::PlayerController>();
    struct Case {
        const char* hider;
        Vec3 behind;
    };
    // Behind the bakery, which stands at (-10, 12) with its back to the north; close behind the garden hut at (-8,
    // -9.5); under the big tree's crown at (-3.2, -3.4), just behind its trunk and further back; beside it on the start
    // bridge; then in the open. Where nothing hides the player, nothing is see-through.
    for (const Case& c :
         {Case{"Bakery", {-10, 0, 14.8f}}, Case{"GardenHut", {-8, 0, -7.4f}}, Case{"BigTree", {-3.2f, 0, -2.2f}},
          Case{"BigTree", {-2.8f, 0, -0.7f}}, Case{nullptr, {-0.6f, 0, -0.5f}}, Case{nullptr, {6, 0, 4}}}) {
        SCOPED_TRACE(testing::Message() << (c.hider ? c.hider : "nothing") << " at z " << c.behind.z);
        player->object().Get<Rigidbody>()->SetPosition(c.behind);
        RunSeconds(0.5);
        if (!c.hider) {
            EXPECT_FALSE(game::TransparentFXCamera::itself->m_maskedBuildingsImage->IsEnabled());
            continue;
        }
        const Ref<Object> hider = Scenes::FindByName(c.hider);
        ASSERT_TRUE(hider);
        const Ref<MeshRenderer> wall = hider->GetInChildren<MeshRenderer>();
        ASSERT_TRUE(wall);
        EXPECT_EQ(wall->object().layer.Name(), "TransparentFX");
        EXPECT_TRUE(game::TransparentFXCamera::itself->m_maskedBuildingsImage->IsEnabled());
        EXPECT_FALSE(game::PlayerCameraController::itself->m_camera->culling_mask.Contains(wall->object().layer))
            << "the world camera still draws it solid";
    }
}

}  // namespace
}  // namespace tests
