/*
 * Sends taps and drags at points of the world and checks whether the player walks, runs, stands or
 * acts on an object. The player scene supplies the player, the tools and the conversion from world
 * to screen points. A tap on the ground sets a walking target, a drag steers for as long as the
 * finger is down, and a tap on an interactable acts at once or after a walk, depending on its
 * radius. Colliders added by a test get a frame before the first tap.
 */
#include "game/core/input/object_selector.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/core/hud/ui_system.h"
#include "game/core/player/walk_cursor.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/nature/tree.h"
#include "game/world/objects/interactable_object.h"
#include "tests/game/support/player_scene.h"

namespace tests {
namespace {

using game::ObjectSelector;
using game::WalkCursor;
using State = game::PlayerController::PLAYER_STATE;

class ObjectSelectorTest : public PlayerScene {
protected:
    ObjectSelectorTest() { Build(); }

    // Reads the cursor's own flag rather than whether its object is visible.
    bool CursorShown() const { return WalkCursor::itself->walkCursorState; }

    // An interactable on its own layer, counting how often its action ran.
    game::InteractableObject& AddInteractable(Vec3 position, float radius, int& actions) {
        Object& thing = NewObject("Thing", position);
        // The layer is what marks the object as interactable to a tap, and the raised collider
        // puts its middle at half a unit above the ground, where the tests aim.
        thing.layer = engine::Layer("Interactable");
        thing.Add<BoxCollider>().center = {0, 0.5f, 0};
        auto& interactable = thing.Add<game::InteractableObject>();
        interactable.interactionRadius = radius;
        // The counter is captured by reference, so the caller's variable has to live as long as
        // the action can run.
        interactable.Action.Add(thing, [&actions] { ++actions; });
        return interactable;
    }
};

TEST_F(ObjectSelectorTest, ATapBeyondAWallShowsTheCursorAndWalksRoundIt) {
    // The wall spans x from 1.5 to 2.5 and z from -3.5 to 3.5, and so blocks the straight line
    // from the origin to x = 4.
    AddWall({2, 0.5f, 0}, {1, 1, 7});
    RunFrames(1);
    const Vec3 goal{4, 0, 0};
    Tap(ScreenPointOf(goal));

    EXPECT_TRUE(CursorShown());
    EXPECT_TRUE(WalkCursor::itself->m_animatorPoint->object().IsActive());
    EXPECT_EQ(player->playerState, State::RUNNING_TO_TARGET);
    float widest = 0;
    // The condition runs again and again during the walk, so it also serves to record the widest
    // detour and to check that the player is never inside the wall's outline.
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vec3 at = PlayerPosition();
            widest = std::max(widest, std::abs(at.z));
            EXPECT_FALSE(std::abs(at.x - 2) < 0.5f && std::abs(at.z) < 3.5f) << "walked through the wall at z " << at.z;
            return player->playerState == State::IDLE;
        },
        20));
    // Passing the wall means going round one of its ends, which lie 3.5 from the middle.
    EXPECT_GT(widest, 3.5f);
    EXPECT_LT(Distance(PlayerPosition(), goal), 0.35f);
    EXPECT_FALSE(CursorShown());
}

TEST_F(ObjectSelectorTest, APressThatMovesTenPixelsIsADragAndNineIsATap) {
    struct Case {
        float moved;
        bool walks;
    };
    // The limit itself belongs to the drag: 9 pixels still walk to the target, 10 do not.
    for (const Case c : {Case{9, true}, Case{10, false}}) {
        SCOPED_TRACE(c.moved);
        const Vec2 from = ScreenPointOf(PlayerPosition() + Vec3(0, 0, 3));
        InputFeed::TouchDown(0, from);
        RunFrames(1);
        InputFeed::TouchMove(0, from + Vec2(c.moved, 0));
        RunFrames(1);
        InputFeed::TouchUp(0, from + Vec2(c.moved, 0));
        RunFrames(1);
        EXPECT_EQ(player->playerState == State::RUNNING_TO_TARGET, c.walks);
        EXPECT_EQ(CursorShown(), c.walks);
        // The first case leaves the player walking with the cursor shown. Both are reset so that
        // the second case does not inherit them.
        player->ChangeState(State::IDLE, true);
        WalkCursor::itself->SetWalkingCursorActive(false, nullptr, false);
    }
}

TEST_F(ObjectSelectorTest, DraggingRunsAtFourUnitsASecondAndReleasingStops) {
    const Vec2 from = ScreenPointOf(PlayerPosition() + Vec3(0, 0, 2));
    InputFeed::TouchDown(0, from);
    RunFrames(1);
    const Vec2 ahead = from + Vec2(0, 60);
    InputFeed::TouchMove(0, ahead);
    RunSeconds(1);  // past the run-up
    EXPECT_EQ(player->playerState, State::RUNNING);
    EXPECT_TRUE(CursorShown());
    // The distance is measured over the second second, when the run-up is over: about 4 units
    // along z and almost none along x, since the finger moved straight up the screen.
    const Vec3 before = PlayerPosition();
    RunSeconds(1);
    const Vec3 run = PlayerPosition() - before;
    EXPECT_NEAR(run.z, 4.0f, 0.1f);
    EXPECT_NEAR(run.x, 0.0f, 0.05f);

    InputFeed::TouchUp(0, ahead);
    RunFrames(1);
    EXPECT_EQ(player->playerState, State::IDLE);
    EXPECT_FALSE(CursorShown());
    // The position is taken after the release and compared a second later, which would reveal
    // speed left over even though the state is already IDLE.
    const Vec3 stopped = PlayerPosition();
    RunSeconds(1);
    EXPECT_LT(Distance(PlayerPosition(), stopped), 0.01f) << "the run keeps going after the finger lifts";
}

TEST_F(ObjectSelectorTest, DraggingWithTheFingerOnThePlayerHoldsItStillWithoutACursor) {
    const Vec2 on_player = ScreenPointOf(PlayerPosition());
    // The press begins 20 pixels to the side, so that moving onto the player exceeds the ten-pixel
    // limit and counts as a drag. With no direction left between finger and player, it must stay
    // in place.
    InputFeed::TouchDown(0, on_player + Vec2(-20, 0));
    RunFrames(1);
    InputFeed::TouchMove(0, on_player);
    RunSeconds(0.5);
    EXPECT_LT(Distance(PlayerPosition(), Vec3()), 0.05f);
    EXPECT_FALSE(CursorShown());
    InputFeed::TouchUp(0, on_player);
    RunFrames(1);
}

TEST_F(ObjectSelectorTest, NoTapCountsWhileAPanelIsOpen) {
    game::UISystem::currentMenuState = game::UISystem::MENU_STATE::PAUSE;
    Tap(ScreenPointOf({0, 0, 3}));
    EXPECT_EQ(player->playerState, State::IDLE);
    EXPECT_FALSE(CursorShown());
    // The menu state is static, so it is put back for whichever test runs next.
    game::UISystem::currentMenuState = game::UISystem::MENU_STATE::NONE;
}

TEST_F(ObjectSelectorTest, AFarObjectIsWalkedToAndActedOnOnArrival) {
    int actions = 0;
    // The bench stands 5 units away with a radius of 1.2, so the tap selects it at once but the
    // action has to wait for the walk.
    game::InteractableObject& bench = AddInteractable({0, 0, 5}, 1.2f, actions);
    RunFrames(1);
    Tap(ScreenPointOf({0, 0.5f, 5}));
    EXPECT_EQ(player->m_currentInteractableObject.get(), &bench);
    EXPECT_EQ(actions, 0);
    // The bench's action leaves the player standing, as a real handler would.
    bench.Action.Add(bench, [this] { player->ChangeState(State::IDLE, true); });
    ASSERT_TRUE(RunUntil([&] { return actions > 0; }, 5));
    EXPECT_EQ(actions, 1);
    // The player stops within the interaction radius and need not reach the bench's centre.
    EXPECT_LT(Distance(PlayerPosition(), Vec3(0, 0, 5)), 1.2f);
    EXPECT_FALSE(CursorShown());
}

TEST_F(ObjectSelectorTest, ATreeNeedsTheAxeAndWithItActsAtOnceWithinReach) {
    int actions = 0;
    // At 1 unit away with a radius of 2 the tree is already in reach, so the missing axe is the
    // one thing that holds the action back.
    game::InteractableObject& tree = AddInteractable({0, 0, 1}, 2, actions);
    tree.object().Add<game::Tree>();
    RunFrames(1);
    const Vec2 at = ScreenPointOf({0, 0.5f, 1});
    Tap(at);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(player->playerState, State::IDLE) << "walked to a tree without an axe";

    // The selection is dropped first, because a tap on an object that is still selected does not
    // act again, as the last check shows.
    game::ObjectSelector::itself->RefreshInteractableObject();
    tools->AddNewTool(game::PlayerToolManager::PLAYER_TOOLS::AXE, false);
    Tap(at);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(axe->IsActive());
    Tap(at);
    EXPECT_EQ(actions, 1) << "a tap on the object already selected acts again";
}

// Both objects are in reach, at 1 and 1.5 units with a radius of 2, so each action runs during the
// tap itself, before the mission can count it.
TEST_F(ObjectSelectorTest, ATapWithinReachCountsForTheMissionAlsoWhenItsActionEndsTheSelection) {
    int actions = 0;
    game::InteractableObject& neighbour = AddInteractable({0, 0, 1}, 2, actions);
    game::InteractableObject& crate = AddInteractable({1.5f, 0, 0}, 2, actions);
    // A talk puts down what the hand held, which ends the selection; breaking the crate takes it away.
    neighbour.Action.Add(neighbour, [] { game::ObjectSelector::itself->RefreshInteractableObject(); });
    // The crate is destroyed inside its own action, so nothing may use the reference after the
    // second tap.
    crate.Action.Add(crate, [&crate] { engine::DestroyNow(crate.object()); });
    game::Mission mission;
    mission.showCompletionAnimation = false;
    // The objectives are added in the order of the taps: the neighbour first, then the crate.
    for (const Ref<Object>& target : {Ref<Object>(&neighbour.object()), Ref<Object>(&crate.object())}) {
        game::Objective objective({game::EventTracker::EVENT_TYPE::INTERACT, target});
        objective.objectiveName = "Bring it over";
        mission.m_objectives.push_back(std::move(objective));
    }
    Object& missions = NewObject("Missions");
    auto& manager = missions.Add<game::MissionManager>();
    manager.m_missionObjective = &missions.AddChild("Objective").Add<engine::Text>();
    manager.m_missions = {mission};
    // The manager gets its text and its mission before Init, and a frame passes before the first
    // step is read.
    game::MissionManager::Init();
    RunFrames(1);
    // Progress is read through the manager each time, so the value is the current one after every
    // tap.
    const auto step = [&] { return manager.ReturnCurrentMission().m_mission->ReturnCurrentObjectiveIndex(); };
    ASSERT_EQ(step(), 0);

    Tap(ScreenPointOf({0, 0.5f, 1}));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(step(), 1) << "the tap on the neighbour did not count";
    Tap(ScreenPointOf({1.5f, 0.5f, 0}));
    EXPECT_EQ(actions, 2);
    // The action did run, as the count of 2 shows, but its target no longer exists, so the second
    // objective stays open.
    EXPECT_EQ(step(), 1) << "the destroyed crate counted";
}

}  // namespace
}  // namespace tests
