#pragma once

// The play-through's fixture: following the arrow, gathering, putting up buildings, going in and out of doors and
// riding, as a child does them.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "game/core/manager/transition_radius.h"
#include "game/core/player/player_controller.h"
#include "game/minigames/fishing/fishing_activity.h"
#include "game/world/building/building.h"
#include "game/world/resources/lootable_object.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/minigame_play.h"
#include "tests/support/face_direction.h"

// Its own namespace: the spots of its buildings share names with the scene numbers.
namespace tests::play_through {

using Kestrune::SavedData;

// Where the player's buildings go, on the grass across the river, with room for paths between them.
constexpr Vec3 kGuestHouse{8, 0, -8};
constexpr Vec3 kFishingHut{7, 0, -24};
constexpr Vec3 kGarage{15, 0, -8};
constexpr Vec3 kFuelStation{22, 0, -8};
constexpr Vec3 kBathHouse{8, 0, 6};
constexpr Vec3 kShop{16, 0, 6};
// The captain's bank of the river, and the water before it.
constexpr Vec3 kFishingBank{-2.6f, 0, -28};
constexpr Vec3 kWater{0, 0.07f, -27};

// A mission that asks for a building: talk to whoever the card names, gather wood (and stones), put the building up
// from its card on the build table ("<building>Button"), take the reward.
struct BuildingMission {
    std::string_view name;
    struct {
        std::string_view card, who, first_line;
    } giver;
    struct {
        std::string_view building;
        Vec3 spot;
        std::string_view place_card, wait_card;
    } site;
    bool stones = true;
    bool hammer_spotlit = false;
};
constexpr BuildingMission kHouseForGuests{
    "A House for Guests",
    {"Talk to the Mayor", "Mayor", "Friends want to visit!"},
    {"GuestHouse", kGuestHouse, "Put the guest house down", "Wait for the guest house"},
    true,
    true};
constexpr BuildingMission kHutForGill{"A Hut for Gill",
                                      {"Talk to Captain Gill", "CaptainGill", "My rods need a home."},
                                      {"FishingHut", kFishingHut, "Put the hut by the river", "Wait for the hut"},
                                      false};
constexpr BuildingMission kGarageForZoom{"A Garage for Zoom",
                                         {"Talk to Zoom", "Zoom", "Vroom! I need a garage."},
                                         {"Garage", kGarage, "Put the garage down", "Wait for the garage"}};
constexpr BuildingMission kFuelForTheCars{
    "Fuel for the Cars",
    {"Talk to Zoom", "Zoom", "My car is thirsty!"},
    {"FuelStation", kFuelStation, "Put the fuel station down", "Wait for the fuel station"}};
constexpr BuildingMission kSplishSplash{
    "Splish Splash",
    {"Talk to the Mayor", "Mayor", "Everyone is muddy!"},
    {"BathHouse", kBathHouse, "Put the bath house down", "Wait for the bath house"}};
constexpr BuildingMission kShopForBun{"A Shop for Bun",
                                      {"Talk to Auntie Bun", "AuntieBun", "I want to sell my cakes!"},
                                      {"Mall", kShop, "Put the shop down", "Wait for the shop"}};

// A step's own failures end the journey there.
#define DO(step) ASSERT_NO_FATAL_FAILURE(step)

class PlayThroughJourney : public MiniGamePlay {
protected:
    // The screen as the player sees it at a step, named for the step and the screen's width, when pictures are asked
    // for.
    void Picture(std::string_view step) { SavePicture(std::string(step) + "-" + std::to_string(Screen::Width())); }
    static std::string Saved() { return SavedData::GetJSON("CurrentMission"); }
    static std::string At(int mission, int objective) {
        return R"({"currentMissionIndex":)" + std::to_string(mission) + R"(,"currentObjective":)" +
               std::to_string(objective) + "}";
    }
    static bool CanWalk() {
        return Player()->Get<game::PlayerController>()->playerState != game::PlayerController::PLAYER_STATE::CANT_WALK;
    }
    static bool Holding() {
        const Ref<Object> player = Player();
        const Ref<game::PlayerController> controller = player ? player->Get<game::PlayerController>() : nullptr;
        return controller && controller->ReturnIfItemIsPicked();
    }
    // Waits for the arrow to show the thing named, or a part of it, and gives the thing.
    Ref<Object> ArrowShowing(std::string_view name) {
        const auto named = [&]() -> Ref<Object> {
            for (Ref<Object> shown = ArrowTarget(); shown; shown = shown->Parent())
                if (shown->name == name) return shown;
            return {};
        };
        const bool shown = WaitUntil([&] { return static_cast<bool>(named()); }, 4);
        EXPECT_TRUE(shown) << "the arrow for \"" << Objective() << "\" shows "
                           << (ArrowTarget() ? ArrowTarget()->name : std::string("nothing")) << ", not " << name;
        return named();
    }
    // Follows the arrow to the thing it shows and taps it.
    void TapWhatTheArrowShows(std::string_view name, float height) {
        const Ref<Object> target = ArrowShowing(name);
        ASSERT_TRUE(target);
        const std::string called = target->name;
        const std::string asked = Objective();
        // A doorway's own step on the way there may already have led through it, and taken the scene with it; a tap
        // on the arrow lying flat on the way may already have done what it asks.
        const bool reached = Approach(target, height);
        if (target && Objective() != asked) return;
        ASSERT_TRUE(reached || !target) << "could not reach " << called << " for \"" << asked << "\"";
        if (target) TapWorld(*target, height);
    }
    void TalkToWhoTheArrowShows(std::string_view name, std::string_view first = {}) {
        const Ref<Object> who = ArrowShowing(name);
        ASSERT_TRUE(who);
        TalkTo(who, first);
    }

    // Fells or digs up what the arrow shows, one after another, while the card asks for `what`; what the pockets
    // already hold enough of is not asked for.
    void Gather(std::string_view what, std::string_view source) {
        const auto asking = [&] { return Objective().starts_with(what); };
        if (!WaitUntil(asking, 1)) return;
        for (int taken = 0; taken < 12 && asking(); ++taken) {
            // The arrow moves on from the last thing taken a moment after its pieces are booked.
            const auto showing = [&] { return ArrowTarget() && ArrowTarget()->name.find(source) != std::string::npos; };
            ASSERT_TRUE(WaitUntil(showing, 4))
                << "the arrow for " << what << " shows " << (ArrowTarget() ? ArrowTarget()->name : "nothing");
            const Ref<Object> target = ArrowTarget();
            DO(RoundTheRow(target->Position()));
            ASSERT_TRUE(target);
            ASSERT_TRUE(Approach(target, 0.8f))
                << "could not reach " << target->name << " at " << target->Position().x << ", " << target->Position().z;
            TapWorld(*target, 0.8f);
            ASSERT_TRUE(WaitUntil([&] { return !target; }, 40)) << target->name << " was never felled or dug up";
            // The pieces fly to the counter one after another, and are booked on arrival.
            (void)WaitUntil([] { return Scenes::FindAll<game::LootableObject>().empty(); }, 3);
        }
        EXPECT_FALSE(asking()) << "still asking for " << what;
    }

    static Ref<game::Building> Preview() {
        for (const Ref<game::Building>& building : Scenes::FindAll<game::Building>()) {
            if (building->buildingState() == game::Building::BUILDING_STATE::PLANNING) return building;
        }
        return {};
    }
    static Ref<game::Building> Built(std::string_view name) {
        for (const Ref<game::Building>& building : Scenes::FindAll<game::Building>()) {
            if (building->object().name.starts_with(name)) return building;
        }
        return {};
    }
    // Across the row the guest house, the garage and the fuel station stand in, round its west end by the river:
    // between them the walk finds no ground clear of their doors.
    void RoundTheRow(Vec3 to) {
        const Vec3 from = Player()->Position();
        if (from.x < 2 || (to.z > kGuestHouse.z) == (from.z > kGuestHouse.z)) return;
        const float south = kGuestHouse.z - 6.5f, north = kGuestHouse.z + 5;
        for (const float z : from.z < kGuestHouse.z ? std::array{south, north} : std::array{north, south}) {
            ASSERT_TRUE(WalkTo({4.5f, 0, z}, 1.5f)) << "could not walk round the row; in scene " << ActiveScene();
        }
    }
    // Walks over to the building ground, opens the build table, picks the card, drags the building to `spot`, pays
    // for it and waits for it to stand finished.
    void PutUp(std::string_view card, std::string_view building, Vec3 spot, std::string_view place,
               std::string_view wait, bool hammer_spotlit) {
        if (hammer_spotlit) {
            // The hammer glows under a spotlight, and nothing else can be tapped: it opens the table, which is
            // closed again for the walk over. The card, away while the table is open, is back with the next step.
            DO(ExpectObjective("Tap the hammer"));
            ASSERT_TRUE(Tap("BuildToggleButton"));
            Wait(0.6);
            ASSERT_TRUE(Tap("BuildTableClose"));
            Wait(0.6);
            DO(ExpectObjective(place));
        }
        DO(RoundTheRow(spot));
        // Near enough that the spot shows inside the screen's calm middle: a drag that ends in its edges pans the view
        // on under the finger, and the building lands past the spot.
        ASSERT_TRUE(WalkTo(spot + Vec3{0, 0, -5}, 1.5f))
            << "could not walk to the building ground; in scene " << ActiveScene();
        ASSERT_TRUE(Tap("BuildToggleButton"));
        Wait(0.6);
        ASSERT_TRUE(Tap(card));
        ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Preview()); }, 2)) << "no preview after the card";
        DO(ExpectObjective(place));
        Wait(1);  // the camera draws back
        // Dragged over the spot; where something already stands there, a little further along the ground. Only where
        // the building was brought counts, not wherever a drag left it.
        const Ref<Object> confirm = Scenes::FindByName("BuildConfirm");
        Vec3 aim = spot;
        const auto free = [&] {
            return confirm && confirm->Get<Button>()->IsInteractable() &&
                   Distance(Preview()->object().Position(), aim) <= 1;
        };
        for (const Vec3& offset :
             {Vec3{}, Vec3{0, 0, 6}, Vec3{7, 0, 0}, Vec3{0, 0, -6}, Vec3{7, 0, 6}, Vec3{-4, 0, 6}}) {
            aim = spot + offset;
            for (int drag = 0; drag < 3 && Distance(Preview()->object().Position(), aim) > 1; ++drag) {
                Drag(ScreenOf(Preview()->object().Position()), ScreenOf(aim), 1);
                WaitFrames(3);
            }
            if (free()) break;
        }
        ASSERT_TRUE(free()) << "no spot round " << spot.x << ", " << spot.z << " was reached and free";
        ASSERT_TRUE(Tap("BuildConfirm"));
        ASSERT_TRUE(WaitUntil([] { return !Preview(); }, 2));
        DO(ExpectObjective(wait));
        const Ref<game::Building> site = Built(building);
        ASSERT_TRUE(site);
        ASSERT_TRUE(WaitUntil([&] { return site->buildingState() == game::Building::BUILDING_STATE::BUILT; }, 90))
            << building << " was never finished";
    }

    static Ref<game::FishingActivity> Fishing() { return Scenes::Find<game::FishingActivity>(); }

    // Taps the inhabitant the arrow shows, who asks whether to play, and says yes.
    void SayYesTo(std::string_view name) {
        const Ref<Object> who = ArrowShowing(name);
        ASSERT_TRUE(who);
        ASSERT_TRUE(Approach(who, 0.6f)) << "could not get near " << name;
        TapWorld(*who, 0.6f);
        ASSERT_TRUE(WaitUntil([] { return Talking(); }, 20)) << "never got to talk to " << name;
        // The question comes with the last line.
        for (int line = 0; line < 4 && Talking() && !IsOnScreen("DialogYes"); ++line) {
            Line();
            if (IsOnScreen("DialogYes")) break;
            ASSERT_TRUE(Tap("DialogNext"));
            Wait(0.3);
        }
        ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("DialogYes"); }, 5)) << name << " asks nothing";
        Wait(0.5);
        ASSERT_TRUE(Tap("DialogYes"));
    }

    // Walks up to a door on the map and in, walks into the room a step and out again by its one door.
    void InAndOut(const Ref<Object>& door, int room, std::string_view way_out = "ExitDoor") {
        ASSERT_TRUE(door);
        const std::string name = door->name;
        const Vec3 door_at = door->Position();
        const float reach = door->Get<game::TransitionRadius>()->radiusMultiplier * game::TransitionRadius::DISTANCE;
        // Out of sight, first to a few steps before it, clear of its reach: a walk up to the door itself can end in
        // it. The doors on the map face south.
        if (!InClearView(*door, 0)) {
            DO(RoundTheRow(door->Position()));
            ASSERT_TRUE(WalkTo(door->Position() + Vec3{0, 0, -3}, 1.5f)) << "could not walk to " << name;
        }
        // From a few steps before the door, and in; a neighbour met on the way may have started a talk.
        for (int tap = 0; tap < 3 && ActiveScene() == kMainMap; ++tap) {
            DO(DismissWhatPopsUp());
            TapAt(ScreenOf(door->Position() + Vec3{0, 0, -3}));
            Wait(2);
            if (!door || ActiveScene() != kMainMap) break;
            TapAt(ScreenOf(door->Position()));
            (void)WaitUntil([&] { return ActiveScene() == room; }, 6);
        }
        ASSERT_TRUE(WaitUntil([&] { return ActiveScene() == room && Player(); }, 20)) << name << " led nowhere";
        Wait(1.5);
        const Ref<Object> exit = Scenes::FindByName(way_out);
        ASSERT_TRUE(exit) << "no " << way_out << " in " << room;
        // A few steps into the room, away from the door.
        TapAt(ScreenOf(exit->Position() + exit->Forward() * 3.5f));
        Wait(2);
        // On the floor just before it, where a finger finds the way out.
        for (int tap = 0; tap < 3 && ActiveScene() == room; ++tap) {
            TapAt(ScreenOf(exit->Position() + exit->Forward() * 0.4f));
            (void)WaitUntil([] { return ActiveScene() == kMainMap; }, 6);
        }
        ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Player(); }, 20)) << "no way out of " << room;
        Wait(1);
        // Out a step before the door, clear of its reach, facing away from it into the town.
        const Vec3 out = Player()->Position() - door_at;
        EXPECT_GT(Length(Vec2(out.x, out.z)), reach) << "out of " << name << " within its reach";
        EXPECT_LT(FacingTowards(*Player(), door_at), -0.7f) << "out of " << name << " facing it";
    }
    // Walks onto a place on the map that leads to a ride or a game, and home again by its town button.
    void RideAndHome(Vec3 at, int scene) {
        ASSERT_TRUE(WalkTo(at + Vec3{0, 0, -3}, 1.5f)) << "could not walk to " << at.x << ", " << at.z;
        Wait(0.5);
        TapAt(ScreenOf(at));
        ASSERT_TRUE(WaitUntil([&] { return ActiveScene() == scene; }, 15))
            << "the way to scene " << scene << " leads nowhere";
        Wait(3);
        if (IsOnScreen("TownButton")) {
            ASSERT_TRUE(Tap("TownButton"));
            ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Player(); }, 20))
                << "no way home from " << scene;
        } else {
            DO(LeaveThroughThePausePanel());
        }
        Wait(1);
    }
    static Ref<Object> EntranceOf(std::string_view building) {
        const Ref<game::Building> found = Built(building);
        return found ? found->object().FindDescendant("Entrance") : Ref<Object>();
    }

    void Build(const BuildingMission& mission);
    void HelloPebblebrook();
    void APineconeForBram(bool relaunch_halfway);
    void ChopChop();
    void RockHunt();
    void HomeSweetHome();
    void AFlowerForPip();
    void ButterflyGarden();
    void GoneFishing();
    void FishForDinner();
    void YummyDinner();
    void TennisWithAce();
    void RaceDay();
    void PeeksGiftBoxes();
    void DressUpDay();
    void RunRunRun();
};

}  // namespace tests::play_through
