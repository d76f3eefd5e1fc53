/*
 * Drives a chain of missions through game events and checks where it stands afterwards. A test
 * builds missions from small helper functions, hands them to Start, then raises events through
 * EventTracker or changes the Inventory. The manager reacts within those calls, so the current
 * objective, its text and the stored record can be read straight away. Progress is a pair of
 * mission index and objective index, and the same pair is what SavedData holds and what a new
 * manager resumes from. Tests that loop over cases destroy the previous managers before calling
 * Start again.
 */
#include "game/world/missions/mission_manager.h"

#include "engine/core/scenes.h"
#include "engine/ui/text.h"
#include "game/core/player/player_controller.h"
#include "game/world/characters/character.h"
#include "game/world/objects/pickable_item.h"
#include "game/world/resources/inventory.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::EventTracker;
using game::Mission;
using game::MissionManager;
using game::Objective;
using game::PickableItem;
using Kind = EventTracker::EVENT_TYPE;
using Scene = game::SceneList::SCENE_INDEX;
using Type = game::ResourceSystem::RESOURCE_TYPE;
using Kestrune::SavedData;

// An empty object means that the objective names no particular target. A checkpoint objective has
// the record stored when the chain reaches it, not when it is completed.
Objective Step(std::string name, Kind kind, Ref<Object> object = {}, bool checkpoint = false) {
    Objective objective({kind, object});
    objective.objectiveName = std::move(name);
    objective.canSaveObjective = checkpoint;
    return objective;
}

Objective Gather(std::string name, Type type, int count) {
    Objective objective({Kind::COLLECT, nullptr, game::Resource(type, count)});
    objective.objectiveName = std::move(name);
    return objective;
}

// The completion animation is off, and the tests rely on the next mission being current as soon as
// the last objective's event has been raised, with no frames run in between.
Mission Chapter(std::string name, std::vector<Objective> objectives, Scene location = Scene::MAIN_MAP) {
    Mission mission;
    mission.missionName = std::move(name);
    mission.m_objectives = std::move(objectives);
    mission.missionLocation = location;
    mission.showCompletionAnimation = false;
    return mission;
}

// Current and Index go through manager_, so Start must have run first. The player and the
// inventory are created in the constructor, ahead of any manager.
class MissionTest : public GameTest {
protected:
    MissionTest() {
        NewObject("Player").Add<game::PlayerController>();
        game::Inventory::Init();
    }

    // A scene's manager with the chain, set up as the game manager does last.
    MissionManager& Start(std::vector<Mission> chain) {
        Object& root = NewObject("Missions");
        manager_ = &root.Add<MissionManager>();
        manager_->m_missionObjective = &root.AddChild("Objective").Add<engine::Text>();
        manager_->m_missions = std::move(chain);
        // Init comes last because it needs the text and the chain in place: right after Start the
        // first objective is current and its text is shown.
        MissionManager::Init();
        return *manager_;
    }
    Mission& Current() { return *manager_->ReturnCurrentMission().m_mission; }
    // Counts within the current mission, so it is 0 again once the next mission starts. Tests that
    // cross missions check the mission name as well.
    int Index() { return Current().ReturnCurrentObjectiveIndex(); }
    static std::string Stored() { return SavedData::GetJSON(MissionManager::SAVE_KEY); }
    static void Raise(Kind kind, Ref<Object> object = {}) { EventTracker::CallEvent({kind, object}); }
    static PickableItem& Item(PickableItem::ITEM_TYPE type) {
        auto& item = NewObject("Item").Add<PickableItem>();
        item.itemType = type;
        return item;
    }

    Ref<MissionManager> manager_;
};

TEST_F(MissionTest, AnEventAdvancesTheObjectiveItMatches) {
    Object& apple = Item(PickableItem::ITEM_TYPE::APPLE).object();
    Object& otherApple = Item(PickableItem::ITEM_TYPE::APPLE).object();
    Object& carrot = Item(PickableItem::ITEM_TYPE::CARROT).object();
    Object& baker = NewObject("Baker");
    Object& stranger = NewObject("Stranger");
    // wanted, target and location describe the objective and its mission; raised and carried
    // describe the event sent to it.
    struct Case {
        const char* what;
        Kind wanted;
        Ref<Object> target;
        Scene location;
        Kind raised;
        Ref<Object> carried;
        bool advances;
    };
    // Items match by item type, so another apple will do, while characters match by identity. The
    // mission's location matters for an interaction without a target, but a pick-up, a talk or a
    // catch counts in a BAKERY mission too. Races and going outside ignore the object on both
    // sides.
    const Case cases[] = {
        {"any apple for an apple", Kind::PICK_UP_ITEM, apple, Scene::MAIN_MAP, Kind::PICK_UP_ITEM, otherApple, true},
        {"a carrot for an apple", Kind::PICK_UP_ITEM, apple, Scene::MAIN_MAP, Kind::PICK_UP_ITEM, carrot, false},
        {"any item when none is named", Kind::PICK_UP_ITEM, {}, Scene::BAKERY, Kind::PICK_UP_ITEM, carrot, true},
        {"the named character", Kind::SPEAK, baker, Scene::BAKERY, Kind::SPEAK, baker, true},
        {"another character", Kind::SPEAK, baker, Scene::MAIN_MAP, Kind::SPEAK, stranger, false},
        {"any interaction in the mission's scene", Kind::INTERACT, {}, Scene::MAIN_MAP, Kind::INTERACT, stranger, true},
        {"an interaction elsewhere", Kind::INTERACT, {}, Scene::BAKERY, Kind::INTERACT, stranger, false},
        {"a catch anywhere", Kind::CATCHED, {}, Scene::BAKERY, Kind::CATCHED, {}, true},
        {"a race whatever it carries", Kind::RACE_FINISHED, baker, Scene::BAKERY, Kind::RACE_FINISHED, {}, true},
        {"going out whatever it carries", Kind::GO_OUTSIDE, baker, Scene::BAKERY, Kind::GO_OUTSIDE, stranger, true},
        {"another kind", Kind::SPEAK, {}, Scene::MAIN_MAP, Kind::CLICK, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager_ = nullptr;
        SavedData::DeleteKey(MissionManager::SAVE_KEY);
        for (const Ref<MissionManager>& old : Scenes::FindAll<MissionManager>()) DestroyNow(old->object());
        // The extra step makes an advance visible: without it, completing the first objective
        // would enter the second mission, where the index is 0 as well.
        Start({Chapter("First", {Step("wanted", c.wanted, c.target), Step("next", Kind::CLICK)}, c.location),
               Chapter("Second", {Step("later", Kind::CLICK)})});
        Raise(c.raised, c.carried);
        EXPECT_EQ(Index(), c.advances ? 1 : 0);
    }
}

TEST_F(MissionTest, CollectEventsOnlyRefreshTheRequirement) {
    Start({Chapter("Logs", {Gather("Bring wood", Type::WOOD, 3), Step("next", Kind::CLICK)}),
           Chapter("Second", {Step("later", Kind::CLICK)})});
    // The text shows what is still missing, here 3 - 0. Stone leaves the objective alone, two wood
    // make it 3 - 2 = 1, and the third completes it.
    EXPECT_EQ(manager_->m_missionObjective->GetText(), "Bring wood 3");
    game::Inventory::itself->AddItem(Type::STONE, 5);
    EXPECT_EQ(Index(), 0);
    game::Inventory::itself->AddItem(Type::WOOD, 2);
    EXPECT_EQ(manager_->m_missionObjective->GetText(), "Bring wood 1");
    game::Inventory::itself->AddItem(Type::WOOD, 1);
    EXPECT_EQ(Index(), 1);
}

TEST_F(MissionTest, SpendingAnEarlierResourceStepsBackAtTheNextChangeOfTheCurrentOne) {
    Start({Chapter("Stock", {Gather("Wood", Type::WOOD, 2), Gather("Stone", Type::STONE, 2), Step("end", Kind::CLICK)}),
           Chapter("Second", {Step("later", Kind::CLICK)})});
    game::Inventory::itself->AddItem(Type::WOOD, 2);
    ASSERT_EQ(Index(), 1);
    game::Inventory::itself->RemoveItem(Type::WOOD, 1);
    // Wood is now one short, but the current objective is about stone, so the earlier one is not
    // checked again yet.
    EXPECT_EQ(Index(), 1);
    game::Inventory::itself->AddItem(Type::STONE, 1);
    // The stone change triggers that check: 1 wood of 2 sends the chain back to the first
    // objective, with 2 - 1 = 1 left to gather.
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(manager_->m_missionObjective->GetText(), "Wood 1");
}

TEST_F(MissionTest, TheRecordIsStoredAtCheckpointsAndWrapsToTheSecondMission) {
    // Objectives a and c are checkpoints. The first click reaches b and stores nothing; the second
    // reaches c and stores mission 0, objective 2.
    Start(
        {Chapter("Zero", {Step("a", Kind::CLICK, {}, true), Step("b", Kind::CLICK), Step("c", Kind::CLICK, {}, true)}),
         Chapter("One", {Step("d", Kind::CLICK), Step("e", Kind::CLICK)}), Chapter("Two", {Step("f", Kind::CLICK)})});
    EXPECT_EQ(Stored(), "") << "starting stores nothing";
    Raise(Kind::CLICK);
    EXPECT_EQ(Stored(), "") << "b is no checkpoint";
    Raise(Kind::CLICK);
    EXPECT_EQ(Stored(), R"({"currentMissionIndex":0,"currentObjective":2})");
    // Mission one's first objective is no checkpoint: a restart would resume at the last one reached.
    Raise(Kind::CLICK);
    EXPECT_EQ(Current().missionName, "One");
    EXPECT_EQ(Stored(), R"({"currentMissionIndex":0,"currentObjective":2})");
    // These three clicks complete d, e and f. After the last mission the chain continues at
    // mission 1, not 0, and this is stored even though d is no checkpoint.
    Raise(Kind::CLICK);
    Raise(Kind::CLICK);
    Raise(Kind::CLICK);
    EXPECT_EQ(Current().missionName, "One");
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(Stored(), R"({"currentMissionIndex":1,"currentObjective":0})") << "the wrap is stored at once";
}

TEST_F(MissionTest, TheStoredRecordIsResumedOrRefused) {
    struct Case {
        const char* stored;
        bool enabled;
        const char* mission;
        int objective;
    };
    // The chain has missions 0 and 1, and mission 1 has objectives 0 and 1. Objective 9 falls back
    // to the start of its mission, a mission index of 5 or -1 disables the manager, and unreadable
    // text counts as no record.
    const Case cases[] = {
        {R"({"currentMissionIndex":1,"currentObjective":1})", true, "One", 1},
        {R"({"currentMissionIndex":1,"currentObjective":9})", true, "One", 0},
        {R"({"currentMissionIndex":5,"currentObjective":0})", false, nullptr, 0},
        {R"({"currentMissionIndex":-1,"currentObjective":0})", false, nullptr, 0},
        {"not a record", true, "Zero", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SavedData::SetJSON(MissionManager::SAVE_KEY, c.stored);
        for (const Ref<MissionManager>& old : Scenes::FindAll<MissionManager>()) DestroyNow(old->object());
        Start({Chapter("Zero", {Step("a", Kind::CLICK)}),
               Chapter("One", {Step("b", Kind::CLICK), Step("c", Kind::CLICK)})});
        EXPECT_EQ(manager_->missionsState == MissionManager::MISSIONS_STATE::ENABLED, c.enabled);
        // A disabled manager has no mission to compare, so Current must not be used here.
        if (!c.mission) continue;
        EXPECT_EQ(Current().missionName, c.mission);
        EXPECT_EQ(Index(), c.objective);
    }
}

TEST_F(MissionTest, AMissionAwayFromItsSceneWaits) {
    // The waiting mission belongs to the main map. It stays at its first objective, and the click
    // raised here is lost to it.
    SetScene(Scene::BAKERY);
    Start({Chapter("Map", {Step("a", Kind::CLICK), Step("b", Kind::CLICK)}), Chapter("One", {Step("c", Kind::CLICK)})});
    EXPECT_EQ(manager_->missionsState, MissionManager::MISSIONS_STATE::DISABLED);
    Raise(Kind::CLICK);
    EXPECT_EQ(Index(), 0);
}

TEST_F(MissionTest, TheGiversTalksBecomeCheckpointObjectivesCountedInTheIndex) {
    Object& giver = NewObject("Granny Bee");
    Mission first = Chapter("Hello", {Step("Wave", Kind::CLICK)});
    first.m_missionGiver = &giver.Add<game::Character>();
    first.startDialog = {"Hi!"};
    first.finishDialog = {"Thank you!"};
    Start({first, Chapter("One", {Step("b", Kind::CLICK)})});
    // The start and finish dialogs each add a talk around the mission's own step: talk 0, Wave 1,
    // talk 2. Stored indices count these talks, so adding or removing a dialog shifts what a
    // stored record points to.
    ASSERT_EQ(Current().ReturnObjectiveCount(), 3);
    EXPECT_EQ(Current().ReturnCurrentObjective()->objectiveName, "Speak with Granny Bee");
    Raise(Kind::SPEAK, NewObject("Someone else"));
    EXPECT_EQ(Index(), 0);
    Raise(Kind::SPEAK, giver);
    Raise(Kind::CLICK);
    EXPECT_EQ(Index(), 2);
    // Wave is not a checkpoint; the closing talk at index 2 is one without being marked by the
    // test.
    EXPECT_EQ(Stored(), R"({"currentMissionIndex":0,"currentObjective":2})");
}

TEST_F(MissionTest, DroppingTheItemAPickUpAskedForStepsBack) {
    Object& carrot = Item(PickableItem::ITEM_TYPE::CARROT).object();
    struct Case {
        Kind current;
        PickableItem::ITEM_TYPE dropped;
        int after;
    };
    // Stepping back needs both a talk as the current objective and a dropped item of the type that
    // the pick-up before it asked for.
    const Case cases[] = {
        {Kind::SPEAK, PickableItem::ITEM_TYPE::CARROT, 0},
        {Kind::INTERACT, PickableItem::ITEM_TYPE::CARROT, 1},
        {Kind::SPEAK, PickableItem::ITEM_TYPE::APPLE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.current));
        SavedData::DeleteKey(MissionManager::SAVE_KEY);
        for (const Ref<MissionManager>& old : Scenes::FindAll<MissionManager>()) DestroyNow(old->object());
        Start({Chapter("Carrot", {Step("Pick a carrot", Kind::PICK_UP_ITEM, carrot), Step("Bring it", c.current)}),
               Chapter("One", {Step("b", Kind::CLICK)})});
        Raise(Kind::PICK_UP_ITEM, carrot);
        ASSERT_EQ(Index(), 1);
        // This is a new item, not the carrot picked up above, so the match goes by type rather
        // than by object.
        Item(c.dropped).Interrupt();
        EXPECT_EQ(Index(), c.after);
    }
}

TEST_F(MissionTest, AHandlerThatMovesTheChainOnStopsTheObjectiveItCompleted) {
    Object& giver = NewObject("Fox");
    Mission second = Chapter("Second", {Step("x", Kind::CLICK)});
    second.m_missionGiver = &giver.Add<game::Character>();
    second.startDialog = {"Hello again"};
    // Since b is a checkpoint, a mistaken further advance of the first mission would also show up
    // in the stored record.
    Start({Chapter("First", {Step("a", Kind::CLICK), Step("b", Kind::CLICK, {}, true)}), second,
           Chapter("Third", {Step("y", Kind::CLICK)})});
    // The completion handler finishes the mission under the caller, which binds and starts the next one.
    Current().ReturnCurrentObjective()->m_ObjectiveCompletionAction.Bind(*manager_,
                                                                         [this] { manager_->SaveProgress(true); });
    // The click completes a, whose handler finishes the first mission and starts the second. When
    // control returns to the code that completed a, it has to notice the change and stop;
    // otherwise it would advance a mission that is no longer at that objective.
    Raise(Kind::CLICK);
    EXPECT_EQ(Current().missionName, "Second");
    EXPECT_EQ(Index(), 0);
    EXPECT_EQ(Current().ReturnCurrentObjective()->objectiveName, "Speak with Fox");
    EXPECT_EQ(Stored(), R"({"currentMissionIndex":1,"currentObjective":0})");
    EXPECT_EQ(manager_->m_missions[0].ReturnCurrentObjectiveIndex(), 0) << "the first mission was not advanced again";
}

TEST_F(MissionTest, AHandlerThatInsertsObjectivesOrAdvancesAgainLeavesAConsistentMission) {
    Start({Chapter("First", {Step("a", Kind::CLICK), Step("b", Kind::SPEAK), Step("c", Kind::CLICK, {}, true)}),
           Chapter("Second", {Step("x", Kind::CLICK)})});
    Mission& mission = Current();
    // Objective b completes inside its own trigger list, nested in the advance to it.
    mission.m_objectives[1].m_ObjectiveTriggerAction.Bind(*manager_, [] { Raise(Kind::SPEAK); });
    // And a completion handler grows the list under the caller.
    mission.m_objectives[0].m_ObjectiveCompletionAction.Bind(*manager_, [&mission] {
        // Growing the vector can move its elements, so a pointer or reference to an objective
        // taken before the handler ran may dangle afterwards, while an index stays valid. The
        // added kind matches neither event raised here, so the extra steps do not advance
        // anything.
        for (int i = 0; i < 20; ++i) mission.m_objectives.push_back(Step("extra", Kind::FINISH_RUNNER));
    });
    Raise(Kind::CLICK);
    // One click moves the chain from a to b, and b's trigger raises the talk that moves it on to
    // c. The outer advance resumes after the inner one and must not put back b's text or index.
    EXPECT_EQ(Index(), 2);
    EXPECT_EQ(manager_->m_missionObjective->GetText(), "c");
    EXPECT_EQ(Stored(), R"({"currentMissionIndex":0,"currentObjective":2})");
}

TEST_F(MissionTest, ProgressionObjectsActOnceWhenTheChainReachesTheirStep) {
    Start({Chapter("Zero", {Step("a", Kind::CLICK)}),
           Chapter("One", {Step("b", Kind::CLICK), Step("c", Kind::CLICK), Step("d", Kind::CLICK)}),
           Chapter("Two", {Step("e", Kind::CLICK), Step("f", Kind::CLICK)})});
    int acted = 0;
    auto& affected = NewObject("Bridge").Add<game::AffectObjectInProgression>();
    affected.missionIndex = 1;
    affected.missionObjectiveIndex = 1;
    affected.m_affectAction.Bind(affected, [&acted] { ++acted; });
    auto& unbound = NewObject("Nothing bound").Add<game::AffectObjectInProgression>();
    // Lets the progression objects start while the chain is still at mission 0, ahead of their
    // step.
    RunFrames(1);
    EXPECT_EQ(acted, 0);
    Raise(Kind::CLICK);
    EXPECT_EQ(acted, 0) << "mission 1, objective 0";
    Raise(Kind::CLICK);
    EXPECT_EQ(acted, 1);
    // These clicks pass through mission 1 objective 2, mission 2 objective 0 and mission 2
    // objective 1. All lie beyond the step, and the action must not run again.
    for (int i = 0; i < 3; ++i) Raise(Kind::CLICK);
    EXPECT_EQ(acted, 1);
    EXPECT_FALSE(unbound.isAlreadyAffected);
}

TEST_F(MissionTest, AProgressionObjectStartingLaterCatchesUp) {
    SavedData::SetJSON(MissionManager::SAVE_KEY, R"({"currentMissionIndex":2,"currentObjective":0})");
    Start({Chapter("Zero", {Step("a", Kind::CLICK)}), Chapter("One", {Step("b", Kind::CLICK)}),
           Chapter("Two", {Step("c", Kind::CLICK)})});
    int acted = 0;
    auto& affected = NewObject("Bridge").Add<game::AffectObjectInProgression>();
    // The chain resumes at mission 2, which is past mission 1 whatever the objective index says.
    // Comparing objectives alone would fail, as 0 is less than 5, and mission 1 has no objective 5
    // anyway.
    affected.missionIndex = 1;
    affected.missionObjectiveIndex = 5;
    affected.m_affectAction.Bind(affected, [&acted] { ++acted; });
    RunFrames(1);
    EXPECT_EQ(acted, 1);
}

TEST_F(MissionTest, StartingRightAfterTheSelectionScreensCountsAsEnteringTheDressUp) {
    const struct {
        Scene last;
        int after;
    } cases[] = {{Scene::PET_SELECTION, 1}, {Scene::CHARACTER_SELECTION, 1}, {Scene::MAIN_HOUSE, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.last));
        SavedData::DeleteKey(MissionManager::SAVE_KEY);
        // The last scene has to be stored before the frame below, in which the tracker starts and
        // reads it.
        SavedData::SetInt(game::SceneList::LAST_SCENE_KEY, static_cast<int>(c.last));
        for (const Ref<MissionManager>& old : Scenes::FindAll<MissionManager>()) DestroyNow(old->object());
        Object& spot = NewObject("Dress-up spot");
        Start({Chapter("Dress", {Step("Try a hat", Kind::ENTER_DRESSUP, spot), Step("next", Kind::CLICK)}),
               Chapter("One", {Step("b", Kind::CLICK)})});
        // The tracker is added after Start so that a manager with the dress-up objective is
        // already there to receive the event. Its spot is the same object that the objective names
        // as target.
        spot.Add<game::TrackDressupEvent>().m_dressupRadiusCont = spot;
        RunFrames(1);
        EXPECT_EQ(Index(), c.after);
    }
}

}  // namespace
}  // namespace tests
