/*
 * Steers the quest arrow and reads where it points, how high it floats and whether it shows. The
 * fixture gives the arrow a player and an animator; tests then either call the arrow directly,
 * with RefreshTarget for the target, SetQuestArrowYOffset for the height and RefreshAngle for the
 * pose, or start a mission through Missions and let frames run until the steering has set these
 * itself. A target switch blocks the next one for half a second, so tests that expect a second
 * switch wait a little longer than that.
 */
#include "game/world/quest_arrow/quest_arrow.h"

#include "content/kit/clips/graph_builder.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "game/core/grid/world_generator.h"
#include "game/core/player/player_controller.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/pickable_item.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::EventTracker;
using game::QuestArrow;
using Kind = EventTracker::EVENT_TYPE;
using Arrow = QuestArrow::ARROW_STATE;
using Type = game::ResourceSystem::RESOURCE_TYPE;

// Declares the two switches the arrow sets, Enabled and Vertical; the tests read them back from
// the animator, so a single idle state is enough.
engine::GraphRef ArrowGraph() {
    kit::GraphBuilder graph;
    graph.Bool("Enabled").Bool("Vertical");
    graph.Layer("Base").State("Idle", nullptr);
    return graph.Build();
}

class QuestArrowTest : public GameTest {
protected:
    QuestArrowTest() {
        player = &NewObject("Player").Add<game::PlayerController>();
        Object& root = NewObject("QuestArrow");
        arrow = &root.Add<QuestArrow>();
        Object& visible = root.AddChild("Arrow");
        auto& animator = visible.Add<engine::Animator>();
        animator.graph = ArrowGraph();
        // Set before the first frame, so the arrow finds its animator when it starts.
        arrow->m_arrowAnimator = &animator;
        RunFrames(1);
    }

    Object& Visible() const { return arrow->m_arrowAnimator->object(); }
    // Reads the animator's switch and not whether the object is active, since hiding goes through
    // the animator.
    bool Shown() const { return arrow->m_arrowAnimator->GetBool("Enabled"); }

    // A scene's mission manager whose current objective waits for `event`.
    game::MissionManager& Missions(EventTracker::GameEvent event) {
        Object& root = NewObject("Missions");
        auto& manager = root.Add<game::MissionManager>();
        game::Mission mission;
        mission.missionName = "Test";
        mission.showCompletionAnimation = false;
        mission.m_objectives = {game::Objective(std::move(event)), game::Objective({Kind::CLICK, nullptr})};
        // Both entries are copies of one mission, so it must be complete by here; Init comes after
        // the list is filled.
        manager.m_missions = {mission, mission};
        game::MissionManager::Init();
        return manager;
    }

    Ref<game::PlayerController> player;
    Ref<QuestArrow> arrow;
};

TEST_F(QuestArrowTest, ATargetSwitchWaitsHalfASecondWhileTheArrowKeepsTurning) {
    Object& first = NewObject("First", {0, 0, 10});
    Object& second = NewObject("Second", {10, 0, 0});
    // With no switch before it this one goes through at once, and lifts the target to the top
    // layer.
    arrow->RefreshTarget(&first);
    EXPECT_EQ(arrow->ReturnCurrentTarget(), Ref<Object>(&first));
    EXPECT_EQ(first.layer.Name(), "InteractableTopLayer");
    arrow->RefreshTarget(&first);
    arrow->RefreshTarget(&second);
    EXPECT_EQ(arrow->ReturnCurrentTarget(), Ref<Object>(&first)) << "switched within half a second";

    // The same target again neither switches nor blocks: the block ends half a second after the first switch.
    RunSeconds(0.55);
    EXPECT_TRUE(arrow->CanRefreshTarget());
    arrow->RefreshTarget(&second);
    EXPECT_EQ(arrow->ReturnCurrentTarget(), Ref<Object>(&second));
    EXPECT_EQ(first.layer.Name(), "Interactable") << "the old target stays drawn on top";
    arrow->RefreshTarget(nullptr);
    EXPECT_EQ(arrow->ReturnCurrentTarget(), Ref<Object>(&second)) << "a none target keeps the last";
}

TEST_F(QuestArrowTest, FartherThanThreeUnitsItPointsAheadOfThePlayerAndNearerItHoversOverTheTarget) {
    arrow->SetQuestArrowVisible(true);
    ASSERT_TRUE(Shown());
    // Just past the limit of 3, so the arrow lies flat; a target at exactly 3, further down,
    // already counts as near.
    Object& target = NewObject("Target", {0, 0, 3.01f});
    arrow->RefreshTarget(&target);
    arrow->RefreshAngle();
    EXPECT_EQ(arrow->ReturnArrowState(), Arrow::HORIZONTAL);
    const Vec3 ahead = Visible().Position();
    EXPECT_NEAR(ahead.x, 0, 1e-4);
    EXPECT_NEAR(ahead.y, QuestArrow::ARROW_HEIGHT, 1e-4);
    EXPECT_NEAR(ahead.z, QuestArrow::ARROW_OFFSET_FORWARD, 1e-4);

    // East of the player: the arrow turns a quarter round.
    target.SetPosition({5, 0, 0});
    arrow->RefreshAngle();
    EXPECT_NEAR(Visible().Position().x, QuestArrow::ARROW_OFFSET_FORWARD, 1e-4);
    EXPECT_NEAR(Visible().Position().z, 0, 1e-4);

    target.SetPosition({0, 0, 3});
    // A talk floats at 1.5, which added to the target's height of 0 gives the y checked below.
    arrow->SetQuestArrowYOffset({Kind::SPEAK, &target});
    arrow->RefreshAngle();
    EXPECT_EQ(arrow->ReturnArrowState(), Arrow::VERTICAL);
    EXPECT_TRUE(arrow->m_arrowAnimator->GetBool("Vertical"));
    const Vec3 over = Visible().Position();
    EXPECT_NEAR(over.x, 0, 1e-4);
    EXPECT_NEAR(over.y, 1.5f, 1e-4);
    EXPECT_NEAR(over.z, 3, 1e-4);
    // It tips over towards pointing down, a part of the way each step.
    for (int i = 0; i < 30; ++i) arrow->RefreshAngle();
    EXPECT_NEAR(Visible().LocalEuler().x, 90, 1);

    target.SetPosition({0, 0, 8});
    arrow->RefreshAngle();
    EXPECT_EQ(arrow->ReturnArrowState(), Arrow::HORIZONTAL);
    EXPECT_FALSE(arrow->m_arrowAnimator->GetBool("Vertical"));
    EXPECT_NEAR(Visible().Position().z, QuestArrow::ARROW_OFFSET_FORWARD, 1e-4);
}

TEST_F(QuestArrowTest, TheMarkerFloatsAsHighAsTheObjectiveWants) {
    // One arrow goes through all cases in turn, so the order has a use: the building's 0 comes
    // after a 1.5 and shows that the height is written and not just left at its start.
    const struct {
        const char* what;
        EventTracker::GameEvent event;
        float height;
    } cases[] = {
        {"an item", {Kind::PICK_UP_ITEM, nullptr}, 0.5f},
        {"a meal", {Kind::EAT, nullptr}, 0.5f},
        {"wood", {Kind::COLLECT, nullptr, game::Resource(Type::WOOD, 3)}, 2},
        {"stone", {Kind::COLLECT, nullptr, game::Resource(Type::STONE, 3)}, 1},
        {"a talk", {Kind::SPEAK, nullptr}, 1.5f},
        {"a doorway", {Kind::GO_INSIDE_HOUSE, nullptr}, 1.5f},
        {"a butterfly", {Kind::CATCH_BUTTERFLY, nullptr}, 1.5f},
        {"a building", {Kind::BUILD, nullptr}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        arrow->SetQuestArrowYOffset(c.event);
        EXPECT_FLOAT_EQ(arrow->yOffset(), c.height);
    }
}

TEST_F(QuestArrowTest, ScreensThatSwitchItOffWinOverTheSteering) {
    arrow->SetQuestArrowVisible(true);
    ASSERT_TRUE(Shown());
    arrow->SetQuestArrowEnabled(false);
    EXPECT_FALSE(Shown());
    arrow->SetQuestArrowVisible(true);
    EXPECT_FALSE(Shown()) << "shown while switched off";
    // Enabling lifts the ban but does not bring the arrow back; that takes another
    // SetQuestArrowVisible(true).
    arrow->SetQuestArrowEnabled(true);
    EXPECT_FALSE(arrow->IsShown()) << "enabling reads as hidden";
    arrow->SetQuestArrowVisible(true);
    EXPECT_TRUE(Shown());
}

TEST_F(QuestArrowTest, TheMissionPointsTheArrowAtTheCharacterToTalkTo) {
    Object& baker = NewObject("Baker", {4, 0, 4});
    Missions({Kind::SPEAK, &baker});
    RunFrames(2);
    EXPECT_EQ(arrow->ReturnCurrentTarget(), Ref<Object>(&baker));
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(arrow->yOffset(), 1.5f);
    // Equal steps along x and z from the player at the origin make a turn of 45 degrees.
    EXPECT_NEAR(arrow->object().WorldEuler().y, 45, 0.5f) << "not turned towards the baker";
}

TEST_F(QuestArrowTest, ABuildObjectiveHidesTheArrow) {
    Object& site = NewObject("Site", {4, 0, 4});
    Missions({Kind::BUILD, &site});
    // The start points it at the objective's own object, and the steering may switch again half a second later.
    RunSeconds(0.6);
    EXPECT_FALSE(Shown());
}

TEST_F(QuestArrowTest, AWoodObjectiveMovesOnlyToATreeMoreThanTwoUnitsFromTheOnePointedAt) {
    Object& generator = NewObject("WorldGenerator");
    auto& world = generator.Add<game::WorldGenerator>();
    game::WorldGenerator::itself = &world;
    Object& pointed = NewObject("Tree", {0, 0, 6});
    Object& beside = NewObject("Tree", {1.5f, 0, 6});
    Object& away = NewObject("Tree", {-6, 0, 3});
    world.m_trees = {&pointed, &beside, &away};
    Missions({Kind::COLLECT, nullptr, game::Resource(Type::WOOD, 5)});
    // From the origin the trees are 6, about 6.2 and about 6.7 away, so the first one wins.
    RunFrames(2);
    ASSERT_EQ(arrow->ReturnCurrentTarget(), Ref<Object>(&pointed));
    EXPECT_FLOAT_EQ(arrow->yOffset(), 2);

    // The player walks on: the tree beside it is now the nearest, but stands within 2 units of it.
    player->object().SetPosition({2.5f, 0, 4});
    // The wait outlasts the block, so it is the distance between the trees, 1.5, that holds the
    // target. From (2.5, 0, 4) the tree beside is about 2.2 away and the one pointed at 3.2.
    RunSeconds(0.6);
    EXPECT_EQ(arrow->ReturnCurrentTarget(), Ref<Object>(&pointed));
    // Now the third tree is 3 away and the first about 8.5, and they stand about 6.7 apart, more
    // than 2, so the arrow moves.
    player->object().SetPosition({-6, 0, 0});
    RunSeconds(0.6);
    EXPECT_EQ(arrow->ReturnCurrentTarget(), Ref<Object>(&away));
}

TEST_F(QuestArrowTest, AnItemObjectivePointsAtTheNearestItemOfItsKind) {
    const auto item = [](const char* name, Vec3 at, game::PickableItem::ITEM_TYPE type) -> Object& {
        Object& object = NewObject(name, at);
        object.Add<game::PickableItem>().itemType = type;
        return object;
    };
    Object& named = item("Named", {20, 0, 0}, game::PickableItem::ITEM_TYPE::APPLE);
    // The nearest item of all at about 1.4, but of another kind; the apple at about 4.2 wins over
    // the named one at 20.
    item("Carrot", {1, 0, 1}, game::PickableItem::ITEM_TYPE::CARROT);
    Object& near = item("Near", {3, 0, 3}, game::PickableItem::ITEM_TYPE::APPLE);
    game::PickableItem::RefreshPickableItems(true);
    Missions({Kind::PICK_UP_ITEM, &named});
    // Longer than the block, so the steering can replace a first target, such as the named apple,
    // by the nearer one.
    RunSeconds(0.6);
    EXPECT_EQ(arrow->ReturnCurrentTarget(), Ref<Object>(&near));
    EXPECT_FLOAT_EQ(arrow->yOffset(), 0.5f);
}

}  // namespace
}  // namespace tests
