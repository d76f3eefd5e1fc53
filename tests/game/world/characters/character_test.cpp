/*
 * Tests the town's inhabitants: what they do with an item the player holds, who asks for one, how
 * walkers plan, walk and wave, how a head follows the player, and how houses get an owner. The
 * fixture sets up the inhabitants' manager, a player with a hand and the dialog bubble. Tests of
 * talks call Interact, run frames and close the dialog with FinishDialog before they check what
 * the talk led to. Tests of walkers either let the frames run or set the behaviour's state and
 * timers by hand and call one of its steps. The dialog, the managers and the list of buildings are
 * reached through static pointers, so some tests assign those themselves.
 */
#include "game/world/characters/character.h"

#include "content/screens/dialog_bubble_panel.h"
#include "content/templates/townsfolk_templates.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/grid/world_grid.h"
#include "game/core/manager/scene_list.h"
#include "game/core/player/player_controller.h"
#include "game/world/building/building.h"
#include "game/world/building/building_data.h"
#include "game/world/characters/npc_behaviour.h"
#include "game/world/characters/npc_manager.h"
#include "game/world/characters/npc_mini_interaction.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/resources/lootable_object.h"
#include "game/world/resources/resource_system.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::Character;
using game::NPCBehaviour;
using game::NPCManager;
using game::NPCMiniInteraction;
using game::PickableItem;
using Item = PickableItem::ITEM_TYPE;
using Type = Character::NPC_TYPE;
using Quest = NPCMiniInteraction::NPC_QUEST_STATE;
using State = NPCBehaviour::NPC_STATE;

// The least that counts as a coin: a lootable of that kind, with nothing to draw or collide with.
void BuildTestCoin(Object& root) {
    root.Add<game::LootableObject>().resourceType = game::ResourceSystem::RESOURCE_TYPE::COIN;
}
// Defined at namespace scope, so that it exists before the first test loads the resource objects.
const engine::Template kCoin{"LootableItems/TestCoin", BuildTestCoin};

// The player here has only a controller and a hand, with no collider, body or tools; a test that
// needs more adds it.
class CharacterTest : public GameTest {
protected:
    CharacterTest() {
        NewObject("NPCManager").Add<NPCManager>();
        player_object = &NewObject("Player", {0, 0, -2});
        player = &player_object->Add<game::PlayerController>();
        player->m_pickupPlaceholder = &player_object->AddChild("Hand", {0, 0.5f, 0.3f});
        content::BuildDialogBubble();
        // One frame lets the components start before the body of a test uses them.
        RunFrames(1);
    }

    // Open walkable ground on the grid, the player far off, and two buildings whose doors are side by side at x 8.
    void TwoBuildingsOnWalkableGround() {
        Object& ground = NewObject("Ground", {0, -0.5f, 0});
        ground.layer = engine::Layer("Walkable");
        ground.Add<engine::BoxCollider>().size = {80, 1, 80};
        NewObject("World").Add<game::WorldGrid>();
        game::WorldGrid::Init();
        // About 28 units from the origin, where the tests on this ground put their walker.
        player_object->SetPosition({-20, 0, -20});
        for (const Vec3& spot : {Vec3{8, 0, 2}, Vec3{8, 0, -2}}) PutDownBuilding(spot);
    }

    // A building put down on the map, with its owner's spot.
    static Vec3 PutDownBuilding(Vec3 spot) {
        // Made only when there is none, so that a second building joins the first in the list
        // instead of replacing it.
        if (!game::BuildingData::itself) game::BuildingData::itself = std::make_unique<game::BuildingData>();
        Object& house = NewObject("House");
        auto& building = house.Add<game::Building>();
        // The house stands at the origin, so the door's local position is also its world position,
        // and the spot can be returned as it is.
        building.m_characterPlaceholder = &house.AddChild("Door", spot);
        // This entry is what makes the building a destination; one that merely exists in the scene
        // is not considered.
        game::BuildingData::itself->m_allBuildingsOnMap().push_back(&building);
        return spot;
    }

    // A town inhabitant as the map has them, facing the player.
    Character& Inhabitant(Vec3 at = {}, Type type = Type::CASUAL, bool walks = false) {
        Object& root = NewObject("Inhabitant", at);
        // Half a turn, since an object without rotation faces +z and the player stands at z -2.
        root.SetLocalEuler({0, 180, 0});
        Character& character = content::BuildInhabitant(root, {.id = "Neighbour", .type = type, .walks = walks});
        RunFrames(1);
        return character;
    }
    // Builds a bare item of the given kind and puts it in the player's hand. It goes straight
    // through the player's PickUpItem, whereas a test that needs a mission to hear of the pick-up
    // calls PickItem on the item.
    PickableItem& Held(Item type) {
        Object& object = NewObject("Held");
        object.Add<engine::SphereCollider>().radius = 0.1f;
        auto& body = object.Add<engine::Rigidbody>();
        auto& item = object.Add<PickableItem>();
        item.itemType = type;
        item.m_rigidbody = &body;
        object.Add<game::InteractableObject>();
        // Lets the item start before it is picked up.
        RunFrames(1);
        player->PickUpItem(&item, 0);
        return item;
    }
    // Waits until the bubble has typed its line out.
    std::string Spoken() {
        const Ref<engine::Text> text = game::DialogUI::itself->m_dialogText;
        std::string last;
        (void)RunUntil(
            [&] {
                // The line counts as finished when two looks in a row find the same text. An empty
                // bubble does not count, or the wait would end before the first letter. If the
                // time runs out, the text so far is returned and the caller's comparison fails.
                const bool settled = text->GetText() == last && !last.empty();
                last = text->GetText();
                return settled;
            },
            6);
        return last;
    }
    void FinishDialog() {
        game::DialogUI& dialog = *game::DialogUI::itself;
        // Stops after five presses, so that a dialog that will not close cannot hang the test.
        // Each press gets a frame before the state is read again, and with no active dialog
        // nothing is pressed.
        for (int i = 0; i < 5 && dialog.state == game::DialogUI::DIALOG_STATE::ACTIVE; ++i) {
            dialog.ReturnContinueBtn()->on_click.Invoke();
            RunFrames(1);
        }
    }
    // Opens a request directly, with an item of the test's choosing; TrySetupNPCInteraction would
    // pick the item itself. The character must have a mini interaction, as the result is used
    // unchecked.
    static NPCMiniInteraction& Asks(Character& character, Item type) {
        NPCMiniInteraction& request = *character.ReturnMiniInteraction();
        request.itemType = type;
        request.npcQuestState = Quest::ENABLED;
        request.askingLines = {"Could you bring me one?"};
        return request;
    }

    // Owned by the scene; kept so that tests can move the player about.
    Object* player_object = nullptr;
    Ref<game::PlayerController> player;
};

TEST_F(CharacterTest, TheAskedItemIsHandedOverAndRewardedWithAnItemAndTwoToFiveCoins) {
    Object& hud = NewObject("Resources");
    auto& resources = hud.Add<game::ResourceSystem>();
    // Assigned by hand, and the loot templates are loaded next, so that there are coins to give
    // when the reward is due.
    game::ResourceSystem::itself = &resources;
    resources.LoadResourceObjects();
    Character& character = Inhabitant();
    NPCMiniInteraction& request = Asks(character, Item::CARROT);
    // A different kind from the item handed over, so the two cannot be confused when the scene is
    // searched.
    request.m_reward = engine::Templates::Load("MapObjects/PickableObjects/Apple");
    // Held as a reference, which tests false once the handover has destroyed the carrot.
    const Ref<Object> carrot = &Held(Item::CARROT).object();

    character.Interact();
    RunFrames(1);
    EXPECT_FALSE(carrot) << "the carrot was not handed over";
    EXPECT_EQ(Spoken(), "Thanks! Here, I got something for you too");
    FinishDialog();
    RunFrames(1);

    EXPECT_EQ(request.npcQuestState, Quest::DISABLED);
    EXPECT_FALSE(request.isInteractionCompleted);
    EXPECT_TRUE(Scenes::FindByName("HeartsParticle")) << "no hearts";
    // Looks through the scene for an apple. The test made none itself, so one that turns up is the
    // reward, and an empty reference means there was none.
    const Ref<PickableItem> reward = [] {
        for (const Ref<PickableItem>& item : Scenes::FindAll<PickableItem>()) {
            if (item->itemType == Item::APPLE) return item;
        }
        return Ref<PickableItem>();
    }();
    ASSERT_TRUE(reward) << "no reward";
    // Read soon after the talk closes, before the fall can carry the apple out of the tolerance.
    EXPECT_NEAR(reward->object().Position().y, 0.8f, 0.05f);
    EXPECT_FALSE(reward->m_rigidbody->is_kinematic) << "the reward does not fall";
    const auto coins = Scenes::FindAll<game::LootableObject>();
    // The number of coins may vary from run to run, so only the range is checked, with both ends
    // allowed.
    EXPECT_GE(coins.size(), 2u);
    EXPECT_LE(coins.size(), 5u);
}

TEST_F(CharacterTest, AnyOtherHeldItemIsThrownBeforeTheTalk) {
    const struct {
        const char* what;
        bool asks;
    } cases[] = {{"no request", false}, {"a request for something else", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Character& character = Inhabitant();
        // Asks for an apple while a carrot is in the hand, so the request does not match and the
        // carrot must be treated as if nobody had asked.
        if (c.asks) Asks(character, Item::APPLE);
        PickableItem& carrot = Held(Item::CARROT);
        ASSERT_TRUE(player->ReturnIfItemIsPicked());
        character.Interact();
        RunFrames(1);
        // Alive, out of the hand and without a parent, the carrot was thrown and not taken.
        EXPECT_TRUE(carrot.object().IsLive());
        EXPECT_FALSE(player->ReturnIfItemIsPicked()) << "still in the hand";
        EXPECT_FALSE(carrot.object().Parent()) << "not let go";
        FinishDialog();
        // Destroyed at once, so that the second case does not start with the first one's
        // inhabitant and carrot still in the scene.
        engine::DestroyNow(&character.object());
        engine::DestroyNow(&carrot.object());
    }
}

// A neighbour asking for a pinecone while the child carries the one a mission had them pick up for someone else
// does not take it: the mission would be left with nothing to bring. It is thrown down, as any item not asked for,
// and the mission asks for it to be picked up again.
TEST_F(CharacterTest, ARequestLeavesTheItemAMissionStillNeedsToBePickedUpAgain) {
    using Kind = game::EventTracker::EVENT_TYPE;
    Character& giver = Inhabitant({2, 0, 0});
    Character& neighbour = Inhabitant({-2, 0, 0});
    Asks(neighbour, Item::PINECONE);
    Object& found = NewObject("Pinecone", {0, 0.2f, -1});
    found.Add<engine::SphereCollider>().radius = 0.1f;
    auto& pinecone = found.Add<PickableItem>();
    pinecone.itemType = Item::PINECONE;
    pinecone.m_rigidbody = &found.Add<engine::Rigidbody>();
    found.Add<game::InteractableObject>();
    auto& manager = NewObject("Missions").Add<game::MissionManager>();
    manager.m_missions.resize(2);
    // The pick-up names this very pinecone, and the talk with the giver comes after it. While that
    // second step is open, the mission still depends on the pinecone.
    manager.m_missions[0].m_objectives = {game::Objective({Kind::PICK_UP_ITEM, &found}),
                                          game::Objective({Kind::SPEAK, &giver.object()})};
    game::MissionManager::Init();
    RunFrames(1);
    const game::Mission& mission = *manager.ReturnCurrentMission().m_mission;
    // PickItem reports the pick-up to the mission, whose index goes from 0 to 1.
    pinecone.PickItem();
    ASSERT_EQ(mission.ReturnCurrentObjectiveIndex(), 1) << "the pick-up was not told";

    // The reference shows whether the object survives the talk, which the plain `found` could not.
    const Ref<Object> kept = &found;
    neighbour.Interact();
    RunFrames(1);
    ASSERT_TRUE(kept) << "the neighbour took the mission's pinecone";
    EXPECT_FALSE(player->ReturnIfItemIsPicked()) << "still in the hand";
    EXPECT_FALSE(neighbour.ReturnMiniInteraction()->isInteractionCompleted);
    // Losing the pinecone undoes the step already met: the index goes back from 1 to 0, so the
    // mission can still be finished.
    EXPECT_EQ(mission.ReturnCurrentObjectiveIndex(), 0) << "the mission still asks to bring a pinecone it lost";
    FinishDialog();

    // Picked up again, it goes to the one the mission is for.
    pinecone.PickItem();
    ASSERT_EQ(mission.ReturnCurrentObjectiveIndex(), 1);
    // The current step names this inhabitant, so here the handover goes through and the pinecone
    // is destroyed.
    giver.Interact();
    RunFrames(1);
    EXPECT_FALSE(kept) << "the mission's own inhabitant did not take it";
    FinishDialog();
}

TEST_F(CharacterTest, ARequestAsksForTheItemByItsNameWithTheSameArticle) {
    Object& found = NewObject("Found");
    found.Add<game::InteractableObject>();
    found.Add<PickableItem>().itemType = Item::ICE_CREAM_CONE;
    // With a single thing to find, the randomizer can only choose the ice cream cone, which makes
    // the request predictable.
    NewObject("Randomizer").Add<game::MissionRandomizer>().m_objectsToFind = {found.Get<game::InteractableObject>()};
    Character& character = Inhabitant();
    RunFrames(1);
    NPCMiniInteraction& request = *character.ReturnMiniInteraction();
    request.TrySetupNPCInteraction();
    EXPECT_EQ(request.npcQuestState, Quest::ENABLED);
    EXPECT_EQ(request.itemType, Item::ICE_CREAM_CONE);
    ASSERT_EQ(request.ReturnMiniInteractionLines().size(), 1u);
    // The article is part of the fixed sentence and does not follow the first letter of the name,
    // so a name that begins with a vowel is the telling case.
    EXPECT_EQ(request.ReturnMiniInteractionLines()[0], "I was wondering... Could you bring me a ice cream cone?");
    // A template is not live, so this tells a bubble copied into the scene from the template still
    // sitting in the field.
    EXPECT_TRUE(request.m_questBubble->IsLive()) << "the bubble is still the template";
    EXPECT_TRUE(request.m_questBubble->IsActive());
    EXPECT_NEAR(request.m_questBubble->Position().y, 2, 1e-3);

    // Nothing is in the player's hand, so the talk only puts the request: the bubble types the
    // same line that was prepared, and the request stays open.
    character.Interact();
    EXPECT_EQ(Spoken(), "I was wondering... Could you bring me a ice cream cone?");
    FinishDialog();
    EXPECT_TRUE(character.m_animator->GetBool("Waving")) << "an open request waves again after the talk";
}

TEST_F(CharacterTest, TheMissionGiverGetsNoRequestAndLosesAnOpenOne) {
    Character& giver = Inhabitant({2, 0, 0});
    Character& other = Inhabitant({-2, 0, 0});
    Object& missions = NewObject("Missions");
    auto& manager = missions.Add<game::MissionManager>();
    game::MissionManager::itself = &manager;
    game::Mission mission;
    mission.m_missionGiver = &giver;
    mission.m_objectives = {game::Objective({game::EventTracker::EVENT_TYPE::CLICK, nullptr})};
    // Set directly instead of through Init. The manager then points at a local of this test, which
    // is why the pointer is cleared at the end.
    manager.m_currentMission.m_mission = &mission;

    NPCManager& npcs = *NPCManager::itself;
    // The giver was a candidate before it became the giver.
    npcs.m_charactersWithInteraction = {&giver};
    Asks(giver, Item::APPLE);
    // One pass has to do three things: drop the giver from the candidates, close its open request,
    // and choose from those left, which here means `other`.
    npcs.AssignCharacterInteraction();
    EXPECT_EQ(giver.ReturnMiniInteraction()->npcQuestState, Quest::DISABLED);
    EXPECT_FALSE(giver.ReturnMiniInteraction()->ReturnIfInteractionAvailable());
    ASSERT_EQ(npcs.m_charactersWithInteraction.size(), 1u);
    EXPECT_EQ(npcs.m_charactersWithInteraction[0], Ref<Character>(&other));
    // A second pass starts from a list without the giver, which shows that it is kept out and not
    // just removed once.
    npcs.AssignCharacterInteraction();
    EXPECT_EQ(npcs.m_charactersWithInteraction.size(), 1u) << "the giver came back";
    // `mission` goes away when the test returns, while the manager stays in the scene and would be
    // left with a dangling pointer.
    manager.m_currentMission.m_mission = nullptr;
}

TEST_F(CharacterTest, WithFewerThanTwoBuildingsANeighbourPlansToStayPut) {
    Character& walker = Inhabitant({3, 0, 3}, Type::CASUAL, true);
    ASSERT_TRUE(walker.npc_behaviour);
    // The walker's own position stands for having nowhere to go.
    EXPECT_EQ(walker.npc_behaviour->GetDestinationPoint(), walker.object().Position());
    const Vec3 one = PutDownBuilding({10, 0, 0});
    // A single building gives the same answer as none, since a walk needs two on the map.
    EXPECT_EQ(walker.npc_behaviour->GetDestinationPoint(), walker.object().Position());
    // One still being placed is not on the map yet.
    Object& ghost = NewObject("Ghost");
    ghost.Add<game::Building>().m_characterPlaceholder = &ghost.AddChild("Door", {0, 0, 9});
    EXPECT_EQ(walker.npc_behaviour->GetDestinationPoint(), walker.object().Position());
    const Vec3 two = PutDownBuilding({-10, 0, 5});
    // The door chosen may differ from call to call, so several calls are made and either door is
    // accepted.
    for (int i = 0; i < 8; ++i) {
        const Vec3 to = walker.npc_behaviour->GetDestinationPoint();
        EXPECT_TRUE(to == one || to == two);
    }
}

TEST_F(CharacterTest, WithTwoBuildingsANeighbourWalksToOneOfThemAndWavesOnArrival) {
    TwoBuildingsOnWalkableGround();
    Character& walker = Inhabitant({0, 0, 0}, Type::CASUAL, true);
    NPCBehaviour& behaviour = *walker.npc_behaviour;
    bool walked = false, waved = false;
    (void)RunUntil(
        [&] {
            // Both flags stay set once true, and a wave counts only after walking has been seen,
            // so one made before setting off does not pass for an arrival.
            walked |= behaviour.state == State::WALKING;
            waved |= walked && behaviour.state == State::WAVE;
            return waved;
        },
        10);
    EXPECT_TRUE(walked) << "never set off";
    EXPECT_TRUE(waved) << "no wave at the end of the walk";
    const Vec3 at = walker.object().Position();
    // The doors are at x 8, z 2 and z -2. The bounds accept a walker that stops short of either
    // one, but not one that waves halfway.
    EXPECT_GT(at.x, 5) << "stopped at " << at.x << ", " << at.z;
    EXPECT_LT(std::abs(at.z), 3.5f);
}

TEST_F(CharacterTest, ANeighbourWalledInWaitsBetweenTriesInsteadOfPlanningEveryFrame) {
    TwoBuildingsOnWalkableGround();
    // A ring of blocked cells round the neighbour's own: neither door can be reached.
    for (int x = -2; x <= 2; ++x) {
        for (int z = -2; z <= 2; ++z) {
            // Skips the inner cells. Of the 25, the nine with both coordinates from -1 to 1 stay
            // free, and the 16 whose larger distance is 2 form the closed ring.
            if (std::max(std::abs(x), std::abs(z)) != 2) continue;
            game::WorldGrid::itself->ReturnNodeAtWorldPosition({float(x), 0, float(z)})
                ->SetOccupied({}, true, false, false);
        }
    }
    Character& walker = Inhabitant({0, 0, 0}, Type::CASUAL, true);
    NPCBehaviour& behaviour = *walker.npc_behaviour;
    int due_frames = 0;
    // Six seconds at sixty frames a second, the same six that the limit on tries is worked out
    // from.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        RunFrames(1);
        EXPECT_EQ(behaviour.state, State::IDLE);
        // A frame that ends past the wait plans a walk on the next; one that finds none starts the wait again.
        if (behaviour.walk_refresh_timer >= NPCBehaviour::WAIT_TIME) ++due_frames;
    }
    // One try for each full wait that fits into six seconds. Were the wait not started again after
    // a failed try, every later frame would count as due and the number would run into the
    // hundreds.
    EXPECT_LE(due_frames, 6 / NPCBehaviour::WAIT_TIME) << "planned on " << due_frames << " frames";
    EXPECT_LT(engine::Length(walker.object().Position()), 0.5f);
}

TEST_F(CharacterTest, AWalkingNeighbourLooksForObstaclesOnEveryThirdStepOnly) {
    Character& walker = Inhabitant({0, 0, 0}, Type::CASUAL, true);
    NPCBehaviour& behaviour = *walker.npc_behaviour;
    // The wall is 0.2 thick, so its near face is 0.3 in front of the walker and across the
    // direction given to the check.
    NewObject("Wall", {0, 0.1f, 0.4f}).Add<engine::BoxCollider>().size = {4, 1, 0.2f};
    RunFrames(1);
    std::string seen;
    for (int call = 0; call < 12; ++call) {
        // A sighting changes the path, so it is put back before each call. Every call then meets
        // the same wall with the same path, and only the count of steps can make a difference.
        behaviour.walk_path = {{0, 0, 5}, {0, 0, 9}};
        behaviour.path_index = 0;
        const bool blocked = behaviour.CheckForObstacles({0, 0, 1});
        seen += blocked ? 'x' : '.';
        EXPECT_EQ(behaviour.walk_path[0] != Vec3(0, 0, 5), blocked) << "a sighted wall turns the walk aside";
    }
    // Twelve calls with one look in three give four sightings, wherever in the cycle the first
    // call falls. The next check rules out two in a row, so four looks at the start would fail.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 'x'), 4) << seen;
    EXPECT_EQ(seen.find("xx"), std::string::npos) << seen;
}

TEST_F(CharacterTest, AWaveAtThePlayerWaitsForAWaveAtSomeoneElse) {
    Character& walker = Inhabitant({0, 0, 0}, Type::CASUAL, true);
    Character& neighbour = Inhabitant({20, 0, 0});
    NPCBehaviour& behaviour = *walker.npc_behaviour;
    auto& body = player_object->Add<engine::Rigidbody>();
    // A kinematic body is not moved by gravity, so the player stays at its distance of 2.
    body.is_kinematic = true;
    behaviour.main_character_rigidbody = &body;
    // Starts each search from rest with the wave timer at the same value, so that only the last
    // one waved at and the distances can change the result.
    const auto search = [&] {
        behaviour.state = State::IDLE;
        behaviour.wave_refresh_timer = 7;
        behaviour.SearchForClosestCharacter();
    };
    search();
    EXPECT_EQ(behaviour.state, State::WAVE);
    EXPECT_TRUE(behaviour.is_waving_to_player);
    // The neighbour is still 20 units away, which leaves only the player, and the last wave was at
    // the player already.
    search();
    EXPECT_EQ(behaviour.state, State::IDLE) << "waved at the player twice running";

    // At 1.5 the neighbour is nearer than the player at 2.
    neighbour.object().SetPosition({1.5f, 0, 0});
    search();
    EXPECT_EQ(behaviour.state, State::WAVE);
    EXPECT_FALSE(behaviour.is_waving_to_player);
    EXPECT_EQ(behaviour.last_char_interacted, Ref<Character>(&neighbour));
    // The neighbour is still the nearer of the two, but was the last one waved at, so the player
    // gets this wave.
    search();
    EXPECT_TRUE(behaviour.is_waving_to_player) << "the player's turn again";
}

TEST_F(CharacterTest, ANeighbourStoppedMidTurnFacesWhoItWavesAtAndThenStandsStill) {
    TwoBuildingsOnWalkableGround();
    Character& walker = Inhabitant({0, 0, 0}, Type::CASUAL, true);
    Character& neighbour = Inhabitant({20, 0, 0});
    NPCBehaviour& behaviour = *walker.npc_behaviour;
    const Ref<engine::Rigidbody> body = walker.object().Get<engine::Rigidbody>();
    // Setting off from facing away from the doors, it turns as it walks.
    ASSERT_TRUE(
        RunUntil([&] { return behaviour.state == State::WALKING && std::abs(body->AngularVelocity().y) > 1; }, 5));
    // Someone steps up beside the walker while its body is still turning, and the timer is set
    // past the cooldown, so that the wave begins on the very next frame. Any turn left over from
    // the walk would then spoil the heading checked below.
    neighbour.object().SetPosition(walker.object().Position() + Vec3(1.5f, 0, 0));
    behaviour.wave_refresh_timer = NPCBehaviour::WAVE_COOLDOWN_TIME + 1;
    RunFrames(1);
    ASSERT_EQ(behaviour.state, State::WAVE);
    ASSERT_TRUE(RunUntil([&] { return behaviour.state == State::IDLE; }, 3));
    const auto yaw = [&] { return walker.object().WorldEuler().y; };
    const float facing = yaw();
    const Vec3 to = neighbour.object().Position() - walker.object().Position();
    // DeltaAngle takes the short way round, so headings of 359 and 1 differ by 2 and not by 358.
    EXPECT_LT(std::abs(engine::DeltaAngle(facing, engine::Yaw(to))), 2) << "waved facing " << facing;
    // It waits before walking again, and turns nowhere meanwhile.
    float turned = 0;
    // Watches only until the wait is over, as a new walk may turn the walker after that. The
    // largest turn is kept, so a spin that happens to end where it began is noticed too.
    while (behaviour.state == State::IDLE && behaviour.walk_refresh_timer < NPCBehaviour::WAIT_TIME) {
        RunFrames(1);
        turned = std::max(turned, std::abs(engine::DeltaAngle(facing, yaw())));
    }
    EXPECT_LT(turned, 1) << "spun while idle";
}

TEST_F(CharacterTest, TheHeadTurnsToAPlayerInFrontAndBackFromOneBehind) {
    Character& character = Inhabitant({0, 0, 0});
    const auto yaw = [&] {
        const float y = character.m_head->LocalEuler().y;
        // Folds an angle from 0 to 360 into -180 to 180, so that its sign tells the side: 330
        // becomes -30.
        return y > 180 ? y - 360 : y;
    };
    // Facing the player, and facing ways whose heading and the player's lie either side of the half turn.
    for (const float facing : {180.f, 165.f, -165.f})
        for (const float side : {-1.5f, 1.5f}) {
            SCOPED_TRACE(fmt::format("facing {} with the player {} to the right", facing, side));
            // The awkward case is a facing of 165 with the player on the right: the way to the
            // player is then about 192, or -168 as a signed angle, and subtracting 165 from that
            // gives -333 where the true turn is 27.
            character.object().SetLocalEuler({0, facing, 0});
            const Object& self = character.object();
            // Three ahead and 1.5 to the side is about 27 degrees off the facing, which lies well
            // between the bounds of 15 and 50 below.
            player_object->SetPosition(self.Forward() * 3.f + self.Right() * side);
            // The head turns gradually, so it is given a second to get there.
            RunSeconds(1);
            EXPECT_GT(std::abs(yaw()), 15) << "did not look";
            EXPECT_LE(std::abs(yaw()), 50);
            // Positive when head and player are on the same side: -27 times -1.5 is above zero,
            // while 27 times -1.5 is below it.
            EXPECT_GT(yaw() * side, 0) << "looked away";
            player_object->SetPosition(-self.Forward() * 3.f);
            RunSeconds(1.5);
            EXPECT_LT(std::abs(yaw()), 1.5f) << "kept looking at a player behind it";
        }
}

TEST_F(CharacterTest, TheMechanicsRaceIsRecordedAsTheResumeSceneBeforeItLoads) {
    using Scene = game::SceneList::SCENE_INDEX;
    for (const Type type : {Type::SPORTSMAN, Type::HIDE_N_SEEKER}) EXPECT_TRUE(Inhabitant({}, type).m_dialogAccept);
    EXPECT_FALSE(Inhabitant({}, Type::BAKER).m_dialogAccept);
    // Begins with the map recorded, so that finding the car selection afterwards can only be the
    // callback's doing.
    Kestrune::SavedData::SetInt(game::SceneList::LAST_SCENE_LOADED_KEY, static_cast<int>(Scene::MAIN_MAP));
    Character& mechanic = Inhabitant({}, Type::MECHANIC);
    ASSERT_TRUE(mechanic.m_dialogAccept);
    // Called directly, as accepting the dialog would, and with no frame run afterwards: the record
    // has to be made within the call itself.
    mechanic.m_dialogAccept();
    // Else the car picker, which forwards to the resume scene, would send the player straight back to the map.
    EXPECT_EQ(game::SceneList::ReturnSceneData().lastSceneIndex, Scene::CAR_SELECTION);
}

TEST_F(CharacterTest, AHouseTakesTheFirstUnhousedInhabitantOfItsKindOrAFreshOne) {
    Character& first = Inhabitant({}, Type::BAKER);
    Character& second = Inhabitant({}, Type::BAKER);
    // Inhabitants are housed in the order they were made, and one already given a house is passed
    // over, so the same call next gives the second baker.
    EXPECT_EQ(Character::AssignCharacterToHouse(Type::BAKER), Ref<Object>(&first.object()));
    EXPECT_EQ(Character::AssignCharacterToHouse(Type::BAKER), Ref<Object>(&second.object()));
    // No third baker is made: where the kind is present but all housed, the result is empty. The
    // bathman below has nobody of his kind in the scene, and there a copy of the template is
    // given.
    EXPECT_FALSE(Character::AssignCharacterToHouse(Type::BAKER)) << "both are housed already";

    const Ref<Object> fresh = Character::AssignCharacterToHouse(Type::BATHMAN);
    ASSERT_TRUE(fresh) << "no template of the kind was copied";
    EXPECT_EQ(fresh->Get<Character>()->npcType, Type::BATHMAN);
    // The copy comes back without being marked as housed.
    EXPECT_FALSE(fresh->Get<Character>()->characterHasHouse());
    const Ref<Object> casual = Character::AssignCharacterToHouse(Type::CASUAL);
    ASSERT_TRUE(casual);
    EXPECT_EQ(casual->Get<Character>()->npcType, Type::CASUAL);
}

}  // namespace
}  // namespace tests
