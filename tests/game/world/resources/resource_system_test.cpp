/*
 * Runs the loot system against a HUD built in code: pieces are dropped or flown, and the tests
 * read back the counters' text, the inventory's entries and the pieces left in the scene. The
 * fixture supplies the player and a fresh inventory, and a test that needs counters calls Hud()
 * first. Inventory::itself is the state the tests share with the system, so amounts are checked
 * there as well as on screen. Flights and drops take game time, so a test runs the clock before it
 * looks at a result.
 */
#include "game/world/resources/resource_system.h"

#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/player/player_controller.h"
#include "game/minigames/cars/customization_item.h"
#include "game/minigames/ui/lives_pop_up.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/resources/inventory.h"
#include "game/world/resources/lootable_object.h"
#include "game/world/resources/resource_ui.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::EventTracker;
using game::Inventory;
using game::LootableObject;
using game::ResourceSystem;
using Type = ResourceSystem::RESOURCE_TYPE;
using Tool = game::PlayerToolManager::PLAYER_TOOLS;

// The type is a template argument, so each instantiation is an ordinary function with its resource
// type built in and nothing to capture.
template <Type kType>
void BuildLoot(Object& root) {
    root.Add<LootableObject>().resourceType = kType;
}

const engine::Template kWoodLoot{"LootableItems/Wood", BuildLoot<Type::WOOD>};
const engine::Template kStoneLoot{"LootableItems/Stone", BuildLoot<Type::STONE>};
const engine::Template kCoinLoot{"LootableItems/Coin", BuildLoot<Type::COIN>};

class ResourceTest : public GameTest {
protected:
    // Member initialisers run before a constructor's body, so the player and its controller exist
    // by the time the inventory is set up.
    ResourceTest() { Inventory::Init(); }

    // The HUD's three counters, each with its number, and the player far from the counters.
    ResourceSystem& Hud() {
        Object& hud = NewObject("HUD");
        auto& system = hud.Add<ResourceSystem>();
        // Shown() takes the first Text below a counter, so the number sits on a child of the
        // placeholder and needs no reference of its own.
        const auto counter = [&hud](const char* name, Vec3 at) {
            Object& placeholder = hud.AddChild(name, at);
            placeholder.AddChild("Count").Add<engine::Text>();
            return Ref<Object>(placeholder);
        };
        system.woodPlaceholderUI = counter("LogResourcePlaceholder", {-20, 10, 0});
        system.stonePlaceholderUI = counter("StoneResourcePlaceholder", {0, 10, 0});
        system.coinPlaceholderUI = counter("CoinResourcePlaceholder", {20, 10, 0});
        // Init runs last, when all three placeholder references are set.
        system.Init();
        return system;
    }
    static std::string Shown(const Ref<Object>& counter) { return counter->GetInChildren<engine::Text>()->GetText(); }
    // Returns -1 when the type has no entry, which keeps "no entry" apart from an entry whose
    // count has come down to 0.
    static int Owned(Type type) {
        const game::Resource* entry = Inventory::itself->ReturnResourceFromInventoryByType(type);
        return entry ? entry->resourceCount : -1;
    }
    // Counts the pieces in the whole scene, dropped or in flight; the cast to int lets it be
    // compared with plain signed literals.
    static int Pieces() { return static_cast<int>(Scenes::FindAll<LootableObject>().size()); }
    Object& player = NewObject("Player", {3, 0, 3});
    // The initialiser uses player, so this member has to stay declared after it.
    game::PlayerController& controller = player.Add<game::PlayerController>();
};

TEST_F(ResourceTest, TheInventoryIsStoredAsItsPublicFieldsAndReadBack) {
    Inventory::itself->AddItem(Type::STONE, 3);
    Inventory::itself->AddItem(Type::WOOD, 2);
    // Stone is added twice and merges into its first entry, 3 + 4 = 7. The entry keeps its place
    // ahead of wood, so the stored list follows the order of first adding, not the enum's values.
    Inventory::itself->AddItem(Type::STONE, 4);
    Inventory::itself->AddTool(Tool::AXE);
    Inventory::itself->AddTool(Tool::FISHING_ROD);
    // The exact text pins field names, order and enum numbers, since progress already saved
    // depends on them: renaming a public field or renumbering a type would fail here.
    EXPECT_EQ(Kestrune::SavedData::GetJSON(Inventory::SAVE_KEY),
              R"({"playerResources":[{"resourceType":1,"resourceCount":7},{"resourceType":0,"resourceCount":2}],)"
              R"("playerTools":[1,3]})");
    Inventory& loaded = Inventory::LoadInventory();
    EXPECT_EQ(Owned(Type::STONE), 7);
    EXPECT_EQ(loaded.playerTools, (std::vector<Tool>{Tool::AXE, Tool::FISHING_ROD}));
    // With the key gone, loading yields an empty inventory instead of failing.
    Kestrune::SavedData::DeleteKey(Inventory::SAVE_KEY);
    EXPECT_TRUE(Inventory::LoadInventory().playerResources.empty());
}

TEST_F(ResourceTest, RemovingBelowZeroDropsTheEntryAndAtZeroKeepsIt) {
    struct Case {
        int owned, removed, left;  // -1: no entry
    };
    // 3 less 5 would be -2, so the entry goes; 3 less 3 leaves an entry of 0. An amount of -2
    // counts by its size, 3 - 2 = 1, and does not add. Removing from a type without an entry
    // creates none.
    const Case cases[] = {{3, 5, -1}, {3, 3, 0}, {3, -2, 1}, {-1, 4, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.owned << " less " << c.removed);
        // Each case starts from an empty list; otherwise the entry of 0 left by the second case
        // would carry over into the third.
        Inventory::itself->playerResources.clear();
        if (c.owned >= 0) Inventory::itself->AddItem(Type::WOOD, c.owned);
        Inventory::itself->RemoveItem(Type::WOOD, c.removed);
        EXPECT_EQ(Owned(Type::WOOD), c.left);
    }
}

TEST_F(ResourceTest, CountersShowZeroWithoutAnEntryAndAtZero) {
    ResourceSystem& hud = Hud();
    hud.RefreshLoot(Type::WOOD, 3);
    // Wood now has an entry of 0 while coins have no entry, and both counters must read "0".
    hud.RefreshLoot(Type::WOOD, -3);
    EXPECT_EQ(Shown(hud.woodPlaceholderUI), "0");
    EXPECT_EQ(Shown(hud.coinPlaceholderUI), "0");
    hud.RefreshLoot(Type::COIN, 60);
    EXPECT_EQ(Shown(hud.coinPlaceholderUI), "60");
}

TEST_F(ResourceTest, APaymentFliesOnePieceAPerTypeAndIsBookedWhenEachLands) {
    ResourceSystem& hud = Hud();
    hud.RefreshLoot(Type::WOOD, 12);
    hud.RefreshLoot(Type::STONE, 5);
    Object& site = NewObject("Site", {5, 0, 5});
    hud.RemoveResourceFromUI(Type::WOOD, 10, site);
    hud.RemoveResourceFromUI(Type::STONE, 5, site);
    // The amount does not set the number of pieces: 10 wood and 5 stone fly as one piece each.
    EXPECT_EQ(Pieces(), 2);
    // At 0.3 seconds both pieces are still in the air, so the counters hold their old numbers. By
    // 0.9 seconds both have landed: 12 - 10 = 2 wood and 5 - 5 = 0 stone, with the stone entry
    // kept at 0.
    RunSeconds(0.3);
    EXPECT_EQ(Shown(hud.woodPlaceholderUI), "12");
    EXPECT_EQ(Shown(hud.stonePlaceholderUI), "5");
    RunSeconds(0.6);
    EXPECT_EQ(Shown(hud.woodPlaceholderUI), "2");
    EXPECT_EQ(Shown(hud.stonePlaceholderUI), "0");
    EXPECT_EQ(Owned(Type::STONE), 0);
    EXPECT_EQ(Pieces(), 0);
}

TEST_F(ResourceTest, ALandedPieceWaitsForItsDelayThenCountsOne) {
    Hud();
    // Held as a Ref because the piece is destroyed during the test: the Ref then tests false,
    // which the last check relies on.
    Ref<Object> piece = engine::Instantiate(kCoinLoot.Prototype(), player.Position(), {});
    piece->Get<LootableObject>()->DropLoot(player.Position(), true);
    RunSeconds(0.2);
    EXPECT_EQ(Owned(Type::COIN), -1) << "still dropping, with the player standing on it";
    ASSERT_TRUE(RunUntil([] { return Owned(Type::COIN) >= 0; }, 3));
    // The extra second lets the piece reach its counter, and would show a second count if the
    // piece were picked up twice.
    RunSeconds(1);
    EXPECT_EQ(Owned(Type::COIN), 1);
    EXPECT_FALSE(piece) << "gone once it reached its counter";
}

TEST_F(ResourceTest, FlightsStartedWhileAFlightIsBookedAreFlownToo) {
    ResourceSystem& hud = Hud();
    hud.RefreshLoot(Type::WOOD, 2);
    Object& site = NewObject("Site", {5, 0, 5});
    // Reaching three wood completes an objective whose handler pays three times, inside the booking.
    game::Objective gather({EventTracker::EVENT_TYPE::COLLECT, nullptr, game::Resource(Type::WOOD, 3)});
    // The handler is bound before gather is copied into the mission's list, and the mission is
    // filled before it is copied in turn; a handler bound to gather afterwards would not reach
    // those copies.
    gather.m_ObjectiveCompletionAction.Bind(hud, [&hud, &site] {
        for (int i = 0; i < 3; ++i) hud.RemoveResourceFromUI(Type::WOOD, 1, site);
    });
    game::Mission mission;
    // The second objective leaves the mission something to move on to, so the index checked below
    // stands at 1.
    mission.m_objectives = {gather, game::Objective({EventTracker::EVENT_TYPE::CLICK, nullptr})};
    auto& missions = NewObject("Missions").Add<game::MissionManager>();
    missions.m_missions = {mission, game::Mission()};
    game::MissionManager::Init();
    // Starting from 2 wood, two pieces bring 1 each and the handler pays 1 three times: 2 + 2 - 3
    // = 1. A payment lost while the flights are being booked would leave more than 1 wood, and one
    // never flown would leave its piece in the scene.
    for (int i = 0; i < 2; ++i) {
        Object& piece = engine::Instantiate(kWoodLoot.Prototype(), {0, 0, 0}, {});
        hud.AddResourceToUI(piece, nullptr, Type::WOOD, 1);
    }
    RunSeconds(2);
    EXPECT_EQ(missions.ReturnCurrentMission().m_mission->ReturnCurrentObjectiveIndex(), 1);
    EXPECT_EQ(Owned(Type::WOOD), 1);
    EXPECT_EQ(Pieces(), 0);
}

TEST_F(ResourceTest, TheTopUpDropsItsAmountAroundThePlayerAndEachPieceCounts) {
    Hud();
    // The object's name is all that says stone in this test; the type is read after one frame has
    // run.
    Object& widget = NewObject("StoneResourcePlaceholder");
    auto& offer = widget.Add<game::ResourceUI>();
    RunFrames(1);
    EXPECT_EQ(offer.type, Type::STONE);
    offer.DropLoot();
    EXPECT_EQ(Pieces(), 10);
    ASSERT_TRUE(RunUntil([] { return Pieces() == 0; }, 5));
    // Ten pieces and ten stone together show that each piece is worth one.
    EXPECT_EQ(Owned(Type::STONE), 10);
}

TEST_F(ResourceTest, AnItemsCoinOfferPaysItsCostInCoinsOnYes) {
    Hud();
    auto& item = NewObject("Item").Add<game::CustomizationItem>();
    RunFrames(1);
    item.cost = 30;
    item.ShowMoreCoins();
    RunSeconds(0.6);
    const Ref<game::LivesPopUp> offer = game::LivesPopUp::m_currentPopUp;
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->message_text->GetText(), "Not enough coins.\nGet more?");
    EXPECT_EQ(offer->title_text->GetText(), "Oh no!");
    EXPECT_EQ(offer->add_count_text->GetText(), "30");

    // The offer is accepted by a touch at the button's centre on screen, so the test also covers
    // the way from input to button. Press and release get a frame each, so that the button sees
    // both.
    const Vec2 yes = offer->m_acceptButton->object().Get<engine::RectTransform>()->ScreenRect().Center();
    InputFeed::TouchDown(0, yes);
    RunFrames(1);
    InputFeed::TouchUp(0, yes);
    RunFrames(1);
    // A cost of 30 drops 30 pieces at once, one coin each, and the inventory fills as they are
    // collected.
    EXPECT_EQ(Pieces(), 30);
    ASSERT_TRUE(RunUntil([] { return Pieces() == 0; }, 5));
    EXPECT_EQ(Owned(Type::COIN), 30);
}

}  // namespace
}  // namespace tests
