/*
 * Plays carried items through picking, throwing, eating, dropping and finding, in a small scene
 * with a ground, a player and a hand. An item made by Carryable passes through PickItem, Throw or
 * Eat, and the outcome is read from its body, from the map's change log through Logged, or from
 * the index of the current mission objective. Tests that read the log call MapData::Init first,
 * and those with missions fill the list before MissionManager::Init. The last two tests turn to
 * InteractableObject itself: entering a trigger and selecting.
 */
#include "game/world/objects/pickable_item.h"

#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/hud/ui_system.h"
#include "game/core/player/player_controller.h"
#include "game/core/world_changes/map_data.h"
#include "game/minigames/ui/ui_touch_button.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/objects/object_map_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::InteractableObject;
using game::MapData;
using game::PickableItem;
using Item = PickableItem::ITEM_TYPE;
using Kind = game::EventTracker::EVENT_TYPE;
using Scene = game::SceneList::SCENE_INDEX;

void BuildApple(Object& root) { root.Add<InteractableObject>(); }
// The log names an object after the last part of this path, TestApple, and not after the object,
// which is called Item.
const engine::Template kApple{"MapObjects/PickableObjects/TestApple", BuildApple};

class PickableItemTest : public GameTest {
protected:
    PickableItemTest() {
        Object& ground = NewObject("Ground", {0, -0.5f, 0});
        // One unit thick and centred at y = -0.5, so its top lies at y = 0.
        ground.Add<engine::BoxCollider>().size = {100, 1, 100};
        // The player's hand, where a picked item is carried.
        Object& hand = NewObject("Hand", {0, 1, -10});
        hand.SetParent(&player);
        controller.m_pickupPlaceholder = &hand;
    }

    // A carryable item with a body, a template and a persistent id, as content makes one.
    PickableItem& Carryable(Item type, Vec3 at = {0, 0.5f, 0}) {
        Object& object = NewObject("Item", at);
        auto& data = object.Add<game::ObjectMapData>();
        data.persistentID = ++ids_;
        data.isSet = true;
        object.Add<engine::BoxCollider>().size = {0.4f, 0.4f, 0.4f};
        auto& body = object.Add<engine::Rigidbody>();
        body.mass = 2;
        auto& interactable = object.Add<InteractableObject>();
        interactable.m_prefabInstance = kApple.Prototype();
        auto& item = object.Add<PickableItem>();
        item.itemType = type;
        item.m_rigidbody = &body;
        return item;
    }
    // Copies the changes of the last instance in the log; without a log or with no instance in it
    // the result is an empty list, so a test can ask before anything was logged.
    static std::vector<MapData::MapObject> Logged() {
        const MapData* log = MapData::Loaded();
        return log && !log->affectedInstances.empty() ? log->affectedInstances.back().affectedObjects
                                                      : std::vector<MapData::MapObject>{};
    }

    // Members are set up in this order before the constructor body runs: the controller is added
    // to the player, and the body hangs the hand on it.
    Object& player = NewObject("Player", {0, 0, -10});
    game::PlayerController& controller = player.Add<game::PlayerController>();
    int ids_ = 0;
};

TEST_F(PickableItemTest, AThrowOnTheMapPushesOnceAndLogsTheLandingOnce) {
    MapData::Init();
    PickableItem& item = Carryable(Item::BEACH_BALL, {0, 3, 0});
    RunFrames(1);
    item.PickItem();
    EXPECT_TRUE(item.m_rigidbody->is_kinematic);
    item.Throw({0, 0, 1}, 3);
    EXPECT_TRUE(item.thrown);
    EXPECT_FALSE(item.m_rigidbody->is_kinematic);
    // A momentum change of (direction + up) x 4 x force, on a 2 kg body.
    EXPECT_NEAR(item.m_rigidbody->Velocity().z, 6, 1e-3);
    ASSERT_TRUE(RunUntil([&] { return !item.thrown; }, 5));
    // Once landed, the ball gets another second, in which a second log entry would show up.
    RunSeconds(1);
    const auto logged = Logged();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].objectState, MapData::MapObject::MAP_OBJECT_STATE::EDIT);
    EXPECT_EQ(logged[0].name, "TestApple");
    EXPECT_NEAR(logged[0].position[2], item.object().Position().z, 1.5f);
}

TEST_F(PickableItemTest, AThrowIndoorsOnlyDrops) {
    SetScene(Scene::MAIN_HOUSE);
    MapData::Init();
    PickableItem& item = Carryable(Item::BEACH_BALL, {0, 3, 0});
    RunFrames(1);
    item.Throw({0, 0, 1}, 3);
    EXPECT_FALSE(item.thrown);
    RunSeconds(2);
    EXPECT_TRUE(Logged().empty());
    // No forward push at all: the item ends at the z it was let go.
    EXPECT_NEAR(item.object().Position().z, 0, 1e-3);
}

TEST_F(PickableItemTest, EatingLogsTheRemovalAtOnceAndRaisesEatAfterTheDelay) {
    MapData::Init();
    PickableItem& apple = Carryable(Item::APPLE);
    Object& missions = NewObject("Missions");
    auto& manager = missions.Add<game::MissionManager>();
    manager.m_missions.resize(2);
    // The second objective keeps the mission current after the meal, so its index can be read as
    // 1.
    manager.m_missions[0].m_objectives = {game::Objective({Kind::EAT, nullptr}),
                                          game::Objective({Kind::CLICK, nullptr})};
    game::MissionManager::Init();
    RunFrames(1);
    // The object is destroyed by the meal, so its end is checked through a Ref, which then turns
    // false; the plain reference would dangle.
    Ref<Object> eaten = apple.object();
    apple.Eat();
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_EQ(Logged()[0].objectState, MapData::MapObject::MAP_OBJECT_STATE::REMOVED);
    // Together the two waits place the event between 0.5 and 0.7 seconds after the bite.
    RunSeconds(0.5);
    EXPECT_EQ(manager.ReturnCurrentMission().m_mission->ReturnCurrentObjectiveIndex(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(manager.ReturnCurrentMission().m_mission->ReturnCurrentObjectiveIndex(), 1);
    EXPECT_FALSE(eaten);
}

// A step done by the pick-up may take the item out of the hand again, as the mission-complete panel does: the item
// then drops, free to be picked up again, and the throw button stays hidden.
TEST_F(PickableItemTest, AStepThatTakesThePickedItemOutOfTheHandLeavesItLoose) {
    PickableItem& pinecone = Carryable(Item::PINECONE);
    Object& hud = NewObject("Hud");
    auto& buttons = hud.Add<game::UISystem>();
    buttons.m_throwButton = &hud.AddChild("Throw").Add<game::UITouchButton>();
    game::UISystem::Init();
    auto& manager = NewObject("Missions").Add<game::MissionManager>();
    manager.m_missions.resize(2);
    manager.m_missions[0].m_objectives = {game::Objective({Kind::PICK_UP_ITEM, nullptr}),
                                          game::Objective({Kind::CLICK, nullptr})};
    // This runs inside PickItem, as the pick-up completes the objective, so the hand is empty
    // again by the time PickItem returns.
    manager.m_missions[0].m_objectives[0].m_ObjectiveCompletionAction.Add(controller,
                                                                          [this] { controller.DeselectPickedItem(); });
    game::MissionManager::Init();
    RunFrames(1);
    pinecone.PickItem();
    ASSERT_EQ(manager.ReturnCurrentMission().m_mission->ReturnCurrentObjectiveIndex(), 1) << "the pick-up was not told";
    EXPECT_FALSE(controller.m_item);
    EXPECT_FALSE(buttons.m_throwButton->object().IsActive()) << "a throw button with nothing in the hand";
    EXPECT_FALSE(pinecone.m_rigidbody->is_kinematic) << "the dropped item hangs in the air";
    EXPECT_TRUE(pinecone.object().Get<engine::BoxCollider>()->IsEnabled()) << "the dropped item cannot be tapped";
}

TEST_F(PickableItemTest, TheNearestSearchKeepsItsLastFindWhenNothingQualifies) {
    // From the player at z = -10 the carrots are 2 and 6 units away and the pumpkin 35; moved to z
    // = 15 it is 25 away and within reach.
    PickableItem& near = Carryable(Item::CARROT, {0, 0, -8});
    Carryable(Item::CARROT, {0, 0, -4});
    PickableItem& far = Carryable(Item::PUMPKIN, {0, 0, 25});
    RunFrames(1);
    EXPECT_EQ(PickableItem::ReturnNearestPickableItemByType(Item::CARROT), Ref<PickableItem>(near));
    EXPECT_EQ(PickableItem::ReturnNearestPickableItemByType(Item::PUMPKIN), Ref<PickableItem>(near))
        << "35 units away is out of reach: the carrot found before stays";
    far.object().SetPosition({0, 0, 15});
    EXPECT_EQ(PickableItem::ReturnNearestPickableItemByType(Item::PUMPKIN), Ref<PickableItem>(far));
}

TEST_F(PickableItemTest, ATriggerInteractsOnceUntilLeft) {
    Object& box = NewObject("Gift box", {0, 0, 5});
    box.Add<engine::BoxCollider>().is_trigger = true;
    auto& interactable = box.Add<InteractableObject>();
    interactable.interactByTriggerEnter = true;
    int interactions = 0;
    interactable.Action.Bind(interactable, [&interactions] { ++interactions; });
    auto& mover = player.Add<engine::Rigidbody>();
    mover.is_kinematic = true;
    player.Add<engine::BoxCollider>();
    RunFrames(2);
    player.SetPosition({0, 0, 5});
    RunFrames(3);
    // A move within the box is no new entry, so the count stays at 1 until the player has left and
    // come back.
    player.SetPosition({0, 0, 5.2f});
    RunFrames(3);
    EXPECT_EQ(interactions, 1);
    player.SetPosition({0, 0, -10});
    RunFrames(3);
    player.SetPosition({0, 0, 5});
    RunFrames(3);
    EXPECT_EQ(interactions, 2);
}

TEST_F(PickableItemTest, HighlightingOffStillSelects) {
    auto& interactable = NewObject("Rock").Add<InteractableObject>();
    // False turns off the highlight, but the static selection is still set, and it stays until
    // ResetSelectedObject clears it.
    interactable.HighlightObject(false);
    EXPECT_EQ(InteractableObject::m_selectedObject, Ref<InteractableObject>(interactable));
    InteractableObject::ResetSelectedObject();
    EXPECT_FALSE(InteractableObject::m_selectedObject);
}

}  // namespace
}  // namespace tests
