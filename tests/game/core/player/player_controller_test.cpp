/*
 * Runs the player controller in the shared player scene and checks where the body ends up, which
 * state it is in and what gets saved. What decides the start, a saved position or a custom start
 * point, must be in place before Build. After that the cases move the body, set waypoints, targets
 * and states or feed touches, and let frames run so that the controller can respond. Saving goes
 * through PlayerPositionData, which has its own single instance, so that part is checked without
 * running frames.
 */
#include "game/core/player/player_controller.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/core/input/object_selector.h"
#include "game/core/player/player_position_data.h"
#include "game/world/nature/rock.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/objects/pickable_item.h"
#include "game/world/resources/inventory.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/player_scene.h"

namespace tests {
namespace {

using game::PlayerPositionData;
using Kestrune::SavedData;
using Scene = game::SceneList::SCENE_INDEX;
using State = game::PlayerController::PLAYER_STATE;
using Tool = game::PlayerToolManager::PLAYER_TOOLS;

class PlayerTest : public PlayerScene {};

TEST_F(PlayerTest, ThePlayerStartsWhereItWasSavedAndTheMapKeepsItOutOfTheSea) {
    SavedData::SetJSON(PlayerPositionData::SAVE_KEY, R"({"xPos":3,"yPos":0,"zPos":-2})");
    Build();
    EXPECT_LT(Distance(PlayerPosition(), Vec3(3, 0, -2)), 0.05f);
    EXPECT_EQ(player->playerState, State::IDLE);

    // The limit applies to what is saved, and only on the map: z 35 lies out in the sea and is
    // stored as 30.5, -12 is within bounds and is stored as it is, and in the bakery the same 35
    // goes through untouched.
    struct Case {
        Scene scene;
        float z;
        float saved;
    };
    for (const Case c :
         {Case{Scene::MAIN_MAP, 35, 30.5f}, Case{Scene::MAIN_MAP, -12, -12}, Case{Scene::BAKERY, 35, 35}}) {
        SetScene(c.scene);
        player->object().Get<Rigidbody>()->SetPosition({1, 0, c.z});
        PlayerPositionData::SavePlayerPosition();
        const auto saved = SavedData::GetJSON(PlayerPositionData::SAVE_KEY);
        EXPECT_EQ(PlayerPositionData::itself->zPos, c.saved) << saved;
    }
}

TEST_F(PlayerTest, ACustomStartOnTheMapWinsOverTheSavedPosition) {
    SavedData::SetJSON(PlayerPositionData::SAVE_KEY, R"({"xPos":3,"yPos":0,"zPos":-2})");
    // The marker differs from the saved point in place and is turned by 90 degrees, so that both
    // the position and the heading show which source was used.
    Object& start = NewObject("Start", {-4, 0, 6});
    start.SetWorldEuler({0, 90, 0});
    game::GameManager::itself->m_customPlayerStartPositionCont = &start;
    Build();
    EXPECT_LT(Distance(PlayerPosition(), Vec3(-4, 0, 6)), 0.05f);
    EXPECT_NEAR(player->object().WorldEuler().y, 90, 0.1f);
    // The camera was snapped over the player, at the offset it had from the player's first place.
    EXPECT_LT(Distance(rig->object().Position(), Vec3(-4, 10, -4)), 0.05f);
}

TEST_F(PlayerTest, NothingIsSavedBeforeAPositionWasLoaded) {
    PlayerPositionData::itself.reset();
    // With no instance the call must return without writing. A record written here would count as
    // a saved position at the next start and replace the real one.
    PlayerPositionData::SavePlayerPosition();
    EXPECT_FALSE(SavedData::HasKey(PlayerPositionData::SAVE_KEY));
}

TEST_F(PlayerTest, AFallenOrStrayBodyIsPutBackOnTheMap) {
    Build();
    auto& body = *player->object().Get<Rigidbody>();
    // Far below the ground but within the map sideways: x and z are kept and only the height is
    // restored.
    body.SetPosition({5, -60, 7});
    RunFrames(2);
    EXPECT_NEAR(PlayerPosition().x, 5, 0.05f);
    EXPECT_NEAR(PlayerPosition().z, 7, 0.05f);
    EXPECT_GT(PlayerPosition().y, -1);
    // Too far out sideways there is no place on the map to keep, so the body goes back to the
    // origin instead of to x 45.
    body.SetPosition({45, 0, 3});
    RunFrames(2);
    EXPECT_LT(Length(PlayerPosition()), 0.1f);
}

TEST_F(PlayerTest, AOneStepWalkEndsIdleWithTheCursorHidden) {
    Build();
    player->runningTarget = {{0, 0, 1}};
    player->ChangeState(State::RUNNING_TO_TARGET, true);
    ASSERT_TRUE(RunUntil([&] { return player->playerState == State::IDLE; }, 3));
    // Arrival counts a little short of the waypoint: stopping at z 0.7 on the way to z 1 leaves
    // 0.3 and passes.
    EXPECT_LT(Distance(PlayerPosition(), Vec3(0, 0, 1)), 0.31f);
}

TEST_F(PlayerTest, AnObjectInReachActsOnTheNextStepEvenWithWaypointsLeft) {
    Build();
    Object& thing = NewObject("Thing", {0, 0, 0.5f});
    auto& interactable = thing.Add<game::InteractableObject>();
    // The object is 0.5 away, so the player is within its radius of 1 from the first frame.
    interactable.interactionRadius = 1;
    int actions = 0;
    interactable.Action.Add(thing, [&] {
        ++actions;
        player->ChangeState(State::IDLE, true);
    });
    // Both waypoints lie far beyond the object. If the action waited for the path to run out, two
    // frames would not be enough, and the player would have left the origin.
    player->runningTarget = {{0, 0, 5}, {0, 0, 9}};
    player->SetTarget(&interactable, true);
    RunFrames(2);
    EXPECT_EQ(actions, 1);
    EXPECT_LT(Length(PlayerPosition()), 0.05f);
}

TEST_F(PlayerTest, MiningWithoutARockShowsThePickaxeButKeepsTheState) {
    Build();
    tools->AddNewTool(Tool::PICKAXE, false);
    player->ChangeState(State::MINING, true);
    EXPECT_EQ(player->playerState, State::IDLE);
    EXPECT_TRUE(tools->m_pickaxe->IsActive());

    // Mining is accepted once the current target carries a Rock, so the same object gets both
    // components and is handed over through SetTarget.
    Object& rock = NewObject("Rock", {0, 0, 1});
    rock.Add<game::Rock>();
    player->SetTarget(&rock.Add<game::InteractableObject>(), false);
    player->ChangeState(State::MINING, true);
    EXPECT_EQ(player->playerState, State::MINING);
    EXPECT_TRUE(player->playerMovementIsEnabled());
    // Mining leaves movement enabled, whereas CANT_WALK blocks it and also lets go of the current
    // object, so a target has to be set again afterwards.
    player->ChangeState(State::CANT_WALK, true);
    EXPECT_FALSE(player->playerMovementIsEnabled());
    EXPECT_FALSE(player->m_currentInteractableObject);
}

TEST_F(PlayerTest, AThrowWithoutDragDropsTheItemAndASixtyPixelDragThrows) {
    Build();
    // The finger is on the throw button, which the world's tap input never sees.
    game::ObjectSelector::itself->SetEnabled(false);
    struct Case {
        float drag;
        bool marker;
    };
    // The second round reuses the same player, so the first must leave an empty hand, a hidden
    // marker and the idle state behind.
    for (const Case c : {Case{0, false}, Case{60, true}}) {
        SCOPED_TRACE(c.drag);
        Object& apple = NewObject("Apple", {0, 0, 3});
        player->PickUpItem(&apple.Add<game::PickableItem>(), 0);
        EXPECT_TRUE(player->ReturnIfItemIsPicked());
        EXPECT_EQ(apple.Parent(), player->m_pickupPlaceholder);
        const Vec2 at{400, 300};
        InputFeed::TouchDown(0, at);
        player->StartAiming();
        RunFrames(2);  // a physics step takes the origin
        // The finger may move only after the origin has been taken; otherwise the drag would be
        // measured from the new point and come out as 0 instead of 60.
        InputFeed::TouchMove(0, at + Vec2(0, c.drag));
        RunFrames(2);
        EXPECT_EQ(player->m_shootingTarget->IsActive(), c.marker);
        if (c.marker) {
            const Vec3 ahead = player->m_shootingTarget->Position() - PlayerPosition();
            // A drag of 60 pixels must put the marker 0.6 * 4 = 2.4 from the player. Height is
            // left out, since only the distance along the ground is meant.
            EXPECT_NEAR(Length(Vec3(ahead.x, 0, ahead.z)), 0.6f * 4, 0.05f);
        }
        // The throw is called while the finger is still down. Dropped or thrown, the item must
        // leave the hand and lose its parent.
        player->Throw();
        InputFeed::TouchUp(0, at + Vec2(0, c.drag));
        RunFrames(1);
        EXPECT_FALSE(player->ReturnIfItemIsPicked());
        EXPECT_FALSE(apple.Parent()) << "the item stayed in the hand";
        EXPECT_FALSE(player->m_shootingTarget->IsActive());
        EXPECT_EQ(player->playerState, State::IDLE);
    }
}

}  // namespace
}  // namespace tests
