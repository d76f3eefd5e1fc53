#include "game/core/manager/transition_radius.h"

#include "engine/animation/animator.h"
#include "game/core/hud/ui_system.h"
#include "game/core/player/player_controller.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::SceneList;
using game::TransitionRadius;
using Kestrune::SavedData;
using S = SceneList::SCENE_INDEX;

class TransitionRadiusTest : public GameTest {
protected:
    TransitionRadiusTest() {
        // A HUD whose transition only animates, so that a doorway that acts changes nothing but the saved data.
        Object& hud = BuildObject("HUD", [](Object& root) {
            root.Add<game::UISystem>().m_transition_animator = &root.Add<engine::Animator>();
        });
        game::UISystem::itself = hud.Get<game::UISystem>();
        player = &NewObject("Player", {0, 0, 0.5f});
        player->Add<game::PlayerController>();
    }
    TransitionRadius& Door(S to, Vec3 at = {}) {
        Object& door = BuildObject("Door", [to](Object& root) {
            auto& radius = root.Add<TransitionRadius>();
            radius.to_scene = to;
            radius.cont = &root.AddChild("Arrow");
        });
        door.SetPosition(at);
        RunFrames(1);
        return *door.Get<TransitionRadius>();
    }
    static int Resume() { return SavedData::GetInt(SceneList::LAST_SCENE_LOADED_KEY, -1); }

    Object* player = nullptr;
};

// In a room, whose player comes in standing on a doorway.
TEST_F(TransitionRadiusTest, APlayerWhoArrivesInTheDoorwayMustLeaveItBeforeItActs) {
    SetScene(S::MALL);
    TransitionRadius& door = Door(S::BAKERY);
    EXPECT_FALSE(door.cont->IsActiveSelf());
    RunFrames(5);
    EXPECT_EQ(Resume(), -1);

    player->SetPosition({0, 0, 1.2f});  // between 0.8 and the doorway's reach of 1.6
    RunFrames(5);
    EXPECT_EQ(Resume(), -1);
    player->SetPosition({0, 0, 3});
    RunFrames(2);
    EXPECT_TRUE(door.cont->IsActiveSelf());
    player->SetPosition({0, 0, 1.2f});
    RunFrames(2);
    EXPECT_EQ(Resume(), static_cast<int>(S::BAKERY));

    // Once under way it never acts again in this scene.
    SavedData::DeleteKey(SceneList::LAST_SCENE_LOADED_KEY);
    player->SetPosition({0, 0, 3});
    RunFrames(2);
    player->SetPosition({0, 0, 0});
    RunFrames(2);
    EXPECT_EQ(Resume(), -1);
}

// Standing in the doorway, a child who taps the door or the mat sets off on a walk that ends within reach: that leads
// in at once. A walk that ends further off does not, nor the walk the player was already on.
TEST_F(TransitionRadiusTest, APlayerInTheDoorwayGoesInByAWalkThatEndsWithinReach) {
    using State = game::PlayerController::PLAYER_STATE;
    SetScene(S::MALL);
    auto& walker = *player->Get<game::PlayerController>();
    // As a tap sets one off.
    const auto walk = [&](Vec3 to) {
        walker.runningTarget = {player->Position(), to};
        walker.playerState = State::RUNNING_TO_TARGET;
    };
    walk({0, 0, 0.2f});
    Door(S::BAKERY);
    RunFrames(3);
    EXPECT_EQ(Resume(), -1) << "the walk it was already on led in";

    walk({0, 0, 2.5f});
    RunFrames(3);
    EXPECT_EQ(Resume(), -1) << "a walk away led in";
    walk({0.3f, 0, -0.2f});
    RunFrames(1);
    EXPECT_EQ(Resume(), static_cast<int>(S::BAKERY));
}

TEST_F(TransitionRadiusTest, ADoorwayToTheMapPlacesThePlayerOnItselfAndADrivingPlayerPassesBy) {
    SetScene(S::BAKERY);
    Door(S::MAIN_MAP, {4, 0, 6});
    EXPECT_FLOAT_EQ(player->Position().x, 4);
    EXPECT_FLOAT_EQ(player->Position().z, 6);

    TransitionRadius& shop = Door(S::MALL, {-5, 0, 0});
    player->Get<game::PlayerController>()->playerState = game::PlayerController::PLAYER_STATE::DRIVING;
    player->SetPosition({-5, 0, 0.3f});
    RunFrames(2);
    EXPECT_EQ(Resume(), -1);
    shop.SetTransitionResponsive(false);
    player->Get<game::PlayerController>()->playerState = game::PlayerController::PLAYER_STATE::IDLE;
    RunFrames(2);
    EXPECT_EQ(Resume(), -1);
}

// One put down on the map within a doorway's reach of 1.6, as one who comes out of it is, stands a cell past the reach
// on the side it went in from, facing away from the doorway; one put down on the doorway itself faces the camera.
TEST_F(TransitionRadiusTest, APlayerPutDownInADoorwayOnTheMapStandsAStepOutFacingAway) {
    struct Case {
        Vec3 at;
        Vec3 expected;
    };
    for (const Case& c : {Case{{0, 0, 1.5f}, {0, 0, 2.6f}}, Case{{1.2f, 0, 0}, {2.6f, 0, 0}},
                          Case{{0, 0, 0}, {0, 0, -2.6f}}, Case{{0, 0, 3}, {0, 0, 3}}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.z);
        player->SetPosition(c.at);
        player->SetForward({1, 0, 0});
        Object& door = BuildObject("Door", [](Object& root) { root.Add<TransitionRadius>().to_scene = S::BAKERY; });
        RunFrames(3);
        EXPECT_NEAR(player->Position().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(player->Position().z, c.expected.z, 1e-4f);
        if (c.at != c.expected) {
            EXPECT_GT(Dot(player->Forward(), Normalized(c.expected)), 0.99f) << "not facing away";
        }
        EXPECT_EQ(Resume(), -1);
        engine::DestroyNow(&door);
    }
}

// A room is come into by its doorway back to the scene just left, or by the one to the map when it has none; the map
// leaves the player where they were.
TEST_F(TransitionRadiusTest, ARoomIsEnteredByTheDoorwayBackToTheSceneJustLeft) {
    struct Case {
        S scene;
        S left;
        Vec3 expected;
    };
    const Vec3 start = player->Position();
    for (const Case& c :
         {Case{S::MALL, S::CHARACTER_SELECTION, {-4, 0, 3}}, Case{S::MALL, S::MAIN_MAP, {4, 0, 6}},
          Case{S::MALL, S::START_SCREEN, {4, 0, 6}}, Case{S::MAIN_MAP, S::CHARACTER_SELECTION, start}}) {
        SCOPED_TRACE(static_cast<int>(c.left));
        SetScene(c.scene);
        SavedData::SetInt(SceneList::LAST_SCENE_KEY, static_cast<int>(c.left));
        player->SetPosition(start);
        player->Get<game::PlayerController>()->playerState = game::PlayerController::PLAYER_STATE::IDLE;
        Object& doors = BuildObject("Doors", [](Object& root) {
            root.AddChild("ToMap", {4, 0, 6}).Add<TransitionRadius>().to_scene = S::MAIN_MAP;
            root.AddChild("ToWardrobe", {-4, 0, 3}).Add<TransitionRadius>().to_scene = S::CHARACTER_SELECTION;
        });
        RunFrames(1);
        EXPECT_FLOAT_EQ(player->Position().x, c.expected.x);
        EXPECT_FLOAT_EQ(player->Position().z, c.expected.z);
        engine::DestroyNow(&doors);
    }
}

}  // namespace
}  // namespace tests
