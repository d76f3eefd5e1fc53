// The whole mission chain from a fresh install, played by taps and drags as a child reads it: the card says what to
// do, the arrow shows where, and every reward is taken. The app is closed and opened again three times, once in the
// middle of a mission, and after the last mission the chain starts again from the pinecone for Bram. Then a look
// round the town built: the rooms behind the new doors, the bakery and the rides on the beach, each left again.

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/core/hud/ui_system.h"
#include "game/core/player/player_tool_manager.h"
#include "game/minigames/cooking/cooking_activity.h"
#include "game/world/collection/butterfly.h"
#include "tests/journeys/game/play_through.h"

namespace tests::play_through {

void PlayThroughJourney::HelloPebblebrook() {
    DO(ExpectObjective("Walk to the big tree"));
    EXPECT_EQ(MissionName(), "Hello, Pebblebrook!");
    Picture("first-big-tree");
    DO(TapWhatTheArrowShows("BigTreeSpot", 0));
    DO(ExpectObjective("Say hello to the Mayor"));
    Picture("first-mayor");
    DO(TalkToWhoTheArrowShows("Mayor", "Hello, little friend!"));
    DO(ExpectObjective("Go in the little hut"));
    Wait(1.5);
    Picture("first-hut");
    DO(TapWhatTheArrowShows("GardenGate", 0));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kTutorial && Player(); }, 20)) << "not in the garden";
    Wait(2);
    DO(ExpectObjective("Pick up the apple"));
    Picture("first-apple");
    DO(TapWhatTheArrowShows("Apple", 0.12f));
    DO(ExpectObjective("Munch the apple"));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("EatButton"); }, 2)) << "nothing to eat it with";
    Wait(0.5);  // under the spotlight, whose hole glides over to it
    Picture("first-eat");
    ASSERT_TRUE(Tap("EatButton"));
    DO(ExpectObjective("Go back outside"));
    Wait(1);
    Picture("first-way-out");
    DO(TapWhatTheArrowShows("GardenExit", 0));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Player(); }, 20)) << "still in the garden";
    // Out by the hut's gate, not wherever the garden's gate would be on the map.
    const Ref<Object> hut_gate = Scenes::FindByName("GardenGate");
    ASSERT_TRUE(hut_gate);
    EXPECT_LT(Distance(Player()->Position(), hut_gate->Position()), 3) << "came out far from the garden hut";
    (void)WaitUntil([&] { return IsOnScreen("MissionContinue"); }, 10);
    Wait(0.5);
    Picture("first-reward");
    DO(TakeTheReward());
}

void PlayThroughJourney::APineconeForBram(bool relaunch_halfway) {
    DO(ExpectObjective("Say hello to Bram"));
    EXPECT_EQ(MissionName(), "A Pinecone for Bram");
    const auto hello = [&] {
        DO(TalkToWhoTheArrowShows("Bram", "Hi! I am Bram."));
        DO(ExpectObjective("Pick up a pinecone"));
        Wait(1.5);  // the camera comes back from the close-up
        DO(TapWhatTheArrowShows("Pinecone", 0.12f));
        DO(ExpectObjective("Bring it to Bram"));
    };
    DO(hello());
    if (relaunch_halfway) {
        // Closed halfway: the app opens at the mission's last checkpoint, the hello.
        DO(RelaunchToTown());
        DO(ExpectObjective("Say hello to Bram"));
        EXPECT_EQ(Saved(), At(1, 0));
        DO(hello());
    }
    ASSERT_TRUE(Holding());
    DO(TalkToWhoTheArrowShows("Bram", "A pinecone! Thank you!"));
    EXPECT_FALSE(Holding()) << "the pinecone was not handed over";
    DO(TakeTheReward());
}

void PlayThroughJourney::ChopChop() {
    DO(ExpectObjective("Talk to Bram"));
    EXPECT_EQ(MissionName(), "Chop Chop!");
    DO(TalkToWhoTheArrowShows("Bram", "Tap a tree to chop it."));
    DO(Gather("Get wood", "Tree"));
    DO(ExpectObjective("Show Bram"));
    DO(TalkToWhoTheArrowShows("Bram", "What a lot of wood!"));
    DO(TakeTheReward());
}

void PlayThroughJourney::RockHunt() {
    DO(ExpectObjective("Talk to the Mayor"));
    EXPECT_EQ(MissionName(), "Rock Hunt");
    DO(TalkToWhoTheArrowShows("Mayor", "Rocks make strong walls."));
    DO(Gather("Get stones", "Rock"));
    DO(TakeTheReward());
}

void PlayThroughJourney::Build(const BuildingMission& mission) {
    DO(ExpectObjective(mission.giver.card));
    EXPECT_EQ(MissionName(), mission.name);
    DO(TalkToWhoTheArrowShows(mission.giver.who, mission.giver.first_line));
    DO(Gather("Get wood", "Tree"));
    if (mission.stones) {
        DO(Gather("Get stones", "Rock"));
    }
    const auto& site = mission.site;
    DO(PutUp(std::string(site.building) + "Button", site.building, site.spot, site.place_card, site.wait_card,
             mission.hammer_spotlit));
    DO(TakeTheReward());
}

void PlayThroughJourney::HomeSweetHome() {
    DO(ExpectObjective("Go in your house"));
    EXPECT_EQ(MissionName(), "Home Sweet Home");
    DO(TapWhatTheArrowShows("HomeDoor", 0));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kHome && Player(); }, 30)) << "not into the home";
    Wait(1.5);  // the player steps in from the door
    DO(ExpectObjective("Sit in your armchair"));
    DO(TapWhatTheArrowShows("Armchair", 0.4f));
    DO(ExpectObjective("Go back outside"));
    ASSERT_TRUE(WaitUntil([] { return Player()->Position().y > 0.3f; }, 5)) << "not sitting in the armchair";
    Wait(1);
    // Up again with a tap, then out through the door.
    for (int tap = 0; tap < 3 && !CanWalk(); ++tap) {
        TapAt(ScreenOf({0, 0, 0}));  // the middle of the floor
        (void)WaitUntil(CanWalk, 3);
    }
    ASSERT_TRUE(CanWalk()) << "stuck in the armchair";
    // The arrow shows the way out, which the card does not.
    ASSERT_TRUE(ArrowShowing("ExitDoor"));
    ASSERT_TRUE(Tap("ExitDoor"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Player(); }, 20)) << "still in the home";
    DO(TakeTheReward());
}

void PlayThroughJourney::AFlowerForPip() {
    DO(ExpectObjective("Say hello to Pip"));
    EXPECT_EQ(MissionName(), "A Flower for Pip");
    DO(TalkToWhoTheArrowShows("Pip", "Hello! I am Pip."));
    DO(ExpectObjective("Pick a flower"));
    Wait(1.5);
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(ArrowTarget()); }, 4)) << "no arrow to a flower";
    const Ref<Object> flower = ArrowTarget();
    ASSERT_TRUE(Approach(flower, 0.12f));
    TapWorld(*flower, 0.12f);
    DO(ExpectObjective("Bring it to Pip"));
    DO(TalkToWhoTheArrowShows("Pip", "Oh, how pretty!"));
    EXPECT_FALSE(Holding()) << "the flower was not handed over";
    DO(TakeTheReward());
}

void PlayThroughJourney::ButterflyGarden() {
    DO(ExpectObjective("Catch a butterfly"));
    EXPECT_EQ(MissionName(), "Butterfly Garden");
    // Butterflies flutter over the meadows: a tap on the nearest one sends the player after it with the net.
    for (int tries = 0; tries < 8 && Objective() == "Catch a butterfly"; ++tries) {
        Ref<Object> nearest;
        for (const Ref<game::Butterfly>& butterfly : Scenes::FindAll<game::Butterfly>()) {
            const Ref<Object> at = &butterfly->object();
            if (!nearest ||
                Distance(at->Position(), Player()->Position()) < Distance(nearest->Position(), Player()->Position()))
                nearest = at;
        }
        ASSERT_TRUE(nearest) << "no butterflies";
        ASSERT_TRUE(Approach(nearest, 0));
        TapWorld(*nearest, 0);
        (void)WaitUntil([] { return Objective() != "Catch a butterfly"; }, 6);
    }
    DO(DismissWhatPopsUp());
    DO(ExpectObjective("Tell Pip"));
    DO(TalkToWhoTheArrowShows("Pip", "You caught one!"));
    DO(TakeTheReward());
}

void PlayThroughJourney::GoneFishing() {
    DO(ExpectObjective("Talk to Captain Gill"));
    EXPECT_EQ(MissionName(), "Gone Fishing");
    DO(TalkToWhoTheArrowShows("CaptainGill", "Ahoy, little sailor!"));
    DO(TakeTheReward());
}

void PlayThroughJourney::FishForDinner() {
    using State = game::FishingActivity::FISHING_STATE;
    DO(ExpectObjective("Throw your line in the river"));
    EXPECT_EQ(MissionName(), "Fish for Dinner");
    // The arrow shows the river; down the bank beside the captain, and a tap on the water casts the line.
    ASSERT_TRUE(ArrowShowing("FishingSpot"));
    ASSERT_TRUE(WalkTo(kFishingBank, 1));
    Wait(1);
    TapAt(ScreenOf(kWater));
    ASSERT_TRUE(WaitUntil([] { return Fishing()->state == State::IDLE_FISHING; }, 3)) << "the float never landed";
    DO(ExpectObjective("Catch a fish"));
    // The float dips: a tap pulls the fish out.
    ASSERT_TRUE(WaitUntil([] { return Fishing()->state == State::TRY_TO_CATH; }, 20)) << "no fish bit";
    TapAt(ScreenOf(kWater));
    DO(DismissWhatPopsUp());
    DO(ExpectObjective("Show Captain Gill"));
    DO(TalkToWhoTheArrowShows("CaptainGill", "What a big fish!"));
    DO(TakeTheReward());
}

void PlayThroughJourney::YummyDinner() {
    DO(ExpectObjective("Pick up a fish"));
    EXPECT_EQ(MissionName(), "Yummy Dinner");
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(ArrowTarget()); }, 4)) << "no arrow to the fish";
    const Ref<Object> fish = ArrowTarget();
    ASSERT_TRUE(Approach(fish, 0.1f));
    TapSeen(*fish);
    DO(ExpectObjective("Take it to the grill"));
    const Ref<Object> grill = ArrowShowing("Grill");
    ASSERT_TRUE(grill);
    ASSERT_TRUE(Approach(grill, 0.9f));
    TapSeen(*grill);
    DO(ExpectObjective("Cook it"));
    // The grill says what it made once it is done.
    ASSERT_TRUE(WaitUntil([] { return Talking(); }, 15)) << "the grill never finished";
    DO(DismissWhatPopsUp());
    DO(ExpectObjective("Eat your dinner"));
    const Ref<game::CookingActivity> cooker = Scenes::Find<game::CookingActivity>();
    const Ref<Object> dinner = cooker->ReturnCookedItem();
    ASSERT_TRUE(dinner) << "nothing was cooked";
    Wait(0.5);
    TapAt(ScreenOf(dinner->Position() + Vec3(0, 0.1f, 0)));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("EatButton"); }, 5)) << "the dinner was not picked up";
    ASSERT_TRUE(Tap("EatButton"));
    DO(TakeTheReward());
}

void PlayThroughJourney::TennisWithAce() {
    DO(ExpectObjective("Talk to Ace"));
    EXPECT_EQ(MissionName(), "Tennis with Ace");
    DO(TalkToWhoTheArrowShows("Ace", "Hi! I am Ace."));
    DO(ExpectObjective("Say yes to Ace"));
    Wait(1);
    DO(SayYesTo("Ace"));
    DO(WaitForPlay());
    DO(WinByDragging());
    // One step up the podium; the coins are taken and "Go on" leads back to town.
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kPodium; }, 10));
    ASSERT_TRUE(WaitUntil([] { return PopUpOpen(); }, 8)) << "no offer to play on";
    ASSERT_TRUE(AnswerPopUp(false));
    DO(GoOnFromThePodium());
    DO(ExpectObjective("Tell Ace"));
    DO(TalkToWhoTheArrowShows("Ace", "Great game!"));
    DO(TakeTheReward());
}

void PlayThroughJourney::RaceDay() {
    DO(ExpectObjective("Talk to Zoom"));
    EXPECT_EQ(MissionName(), "Race Day");
    DO(TalkToWhoTheArrowShows("Zoom", "Vroom! Do you want to race?"));
    DO(ExpectObjective("Say yes to Zoom"));
    Wait(1);
    DO(SayYesTo("Zoom"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kCarSelection; }, 10)) << "the yes did not open the car picker";
    Wait(1);
    ASSERT_TRUE(Tap("PlayButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kRace && PlayerCar(); }, 15)) << "Play did not start the race";
    DO(RaceToTheEndAndAnswerTheNewCar("DriveItButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kPodium; }, 10)) << "no podium";
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("TakeCoinsButton"); }, 6));
    Wait(0.8);
    ASSERT_TRUE(Tap("TakeCoinsButton"));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("ContinueButton"); }, 3));
    Wait(0.8);
    ASSERT_TRUE(Tap("ContinueButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Player(); }, 20)) << "not back in town";
    Wait(1);
    DO(ExpectObjective("Tell Zoom"));
    DO(TalkToWhoTheArrowShows("Zoom", "You were so fast!"));
    DO(TakeTheReward());
}

void PlayThroughJourney::PeeksGiftBoxes() {
    DO(ExpectObjective("Talk to Peek"));
    EXPECT_EQ(MissionName(), "Peek's Gift Boxes");
    DO(TalkToWhoTheArrowShows("Peek", "Hello! I am Peek."));
    DO(ExpectObjective("Say yes to Peek"));
    Wait(1);
    DO(SayYesTo("Peek"));
    DO(WaitForGiftGame());
    DO(FindTheFriend(1));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kPodium; }, 15)) << "the game never left for the podium";
    ASSERT_TRUE(WaitUntil([] { return PopUpOpen(); }, 8)) << "no offer to play on";
    ASSERT_TRUE(AnswerPopUp(false));
    DO(GoOnFromThePodium());
    DO(ExpectObjective("Tell Peek"));
    DO(TalkToWhoTheArrowShows("Peek", "You found it!"));
    DO(TakeTheReward());
}

void PlayThroughJourney::DressUpDay() {
    DO(ExpectObjective("Talk to Tilly"));
    EXPECT_EQ(MissionName(), "Dress Up Day");
    DO(TalkToWhoTheArrowShows("Tilly", "Hello! Do you like hats?"));
    DO(ExpectObjective("Go in the shop"));
    Wait(1);
    DO(TapWhatTheArrowShows("Entrance", 0));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMall && Player(); }, 30)) << "not into the shop";
    Wait(1.5);
    DO(ExpectObjective("Try on new clothes"));
    const Ref<Object> corner = ArrowShowing("DressUpSpot");
    ASSERT_TRUE(corner);
    // Onto the mirror's rug: the corner opens.
    const auto dressing = [] { return game::UISystem::currentMenuState == game::UISystem::MENU_STATE::DRESS_UP; };
    for (int tap = 0; tap < 4 && !dressing(); ++tap) {
        TapWorld(*corner, 0);
        (void)WaitUntil(dressing, 4);
    }
    ASSERT_TRUE(dressing()) << "the dress-up corner did not open";
    Wait(1);
    // The close-up shows the child: the first thing on the line of sight to them is them, not a wall of the shop.
    const Ref<Object> child = Player();
    ASSERT_TRUE(child);
    const Vec2 seen_at = ScreenOf(child->Position() + Vec3{0, 0.8f, 0});
    const engine::RaycastHit seen = engine::Physics::Raycast(Camera::Main()->ScreenPointToRay(seen_at));
    EXPECT_TRUE(seen && seen.collider->object().GetInParents<game::PlayerController>())
        << "the close-up shows " << (seen ? seen.collider->object().Path() : std::string("nothing"));
    ASSERT_TRUE(Tap("DressUpClose"));
    DO(ExpectObjective("Go back outside"));
    Wait(1);
    ASSERT_TRUE(ArrowShowing("ExitDoor"));
    ASSERT_TRUE(Tap("ExitDoor"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Player(); }, 20)) << "still in the shop";
    Wait(1);
    DO(ExpectObjective("Show Tilly"));
    DO(TalkToWhoTheArrowShows("Tilly", "You look great!"));
    DO(TakeTheReward());
}

void PlayThroughJourney::RunRunRun() {
    DO(ExpectObjective("Play the running game"));
    EXPECT_EQ(MissionName(), "Run, Run, Run!");
    // The games button glows under a spotlight, which moves on to the runner in the chooser that the tap opens.
    const auto lit = [](std::string_view button) {
        const Ref<Object> fill = Scenes::FindByName("SpotlightFill");
        const Ref<Object> shown = Scenes::FindByName(button);
        return fill && shown &&
               shown->Get<RectTransform>()->ScreenRect().Contains(fill->Get<RectTransform>()->ScreenRect().Center());
    };
    EXPECT_TRUE(WaitUntil([&] { return lit("minigamesUIToggle"); }, 2)) << "the games button is not lit";
    ASSERT_TRUE(Tap("minigamesUIToggle"));
    EXPECT_TRUE(WaitUntil([&] { return lit("RunnerGame"); }, 2)) << "nothing points at the runner in the chooser";
    Wait(1);  // the hole glides over to it
    ASSERT_TRUE(Tap("RunnerGame"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kRunner && Player(); }, 10)) << "the runner did not start";
    ASSERT_TRUE(WaitUntil([&] { return PopUpOpen(); }, 80)) << "the run never ended";
    ASSERT_TRUE(AnswerPopUp(false));
    DO(GoOnFromThePodium());
    DO(TakeTheReward());
}

TEST_F(PlayThroughJourney, FromAFreshInstallThroughTheWholeChainAndRoundAgain) {
    DO(FreshInstallToTown());
    // A look further round the town first.
    for (int step = 0; step < 2; ++step) {
        ASSERT_TRUE(Tap("ZoomOut"));
        Wait(0.5);
    }
    DO(HelloPebblebrook());
    DO(APineconeForBram(true));
    DO(ChopChop());
    DO(RockHunt());
    // Closed and opened again between missions: the next one waits, and the tools and the stones stay.
    DO(RelaunchToTown());
    EXPECT_EQ(Saved(), At(4, 0));
    EXPECT_TRUE(game::PlayerToolManager::itself->PlayerHasRightTool(game::PlayerToolManager::PLAYER_TOOLS::PICKAXE));
    DO(Build(kHouseForGuests));
    DO(HomeSweetHome());
    DO(AFlowerForPip());
    DO(ButterflyGarden());
    DO(GoneFishing());
    DO(FishForDinner());
    DO(YummyDinner());
    DO(TennisWithAce());
    DO(Build(kHutForGill));
    DO(Build(kGarageForZoom));
    DO(RaceDay());
    DO(RelaunchToTown());
    EXPECT_EQ(Saved(), At(15, 0));
    EXPECT_EQ(Scenes::FindAll<game::Building>().size(), 3u) << "the buildings did not stay";
    DO(Build(kFuelForTheCars));
    DO(PeeksGiftBoxes());
    DO(Build(kSplishSplash));
    DO(Build(kShopForBun));
    DO(DressUpDay());
    DO(RunRunRun());
    // Round again: Bram would like another pinecone.
    DO(APineconeForBram(false));

    // A look round the town built: every building's room, the bakery, and the rides on the beach.
    DO(InAndOut(EntranceOf("GuestHouse"), 10));
    DO(InAndOut(EntranceOf("FishingHut"), 11));
    DO(InAndOut(EntranceOf("Garage"), 8, "DoorOut"));
    DO(InAndOut(EntranceOf("FuelStation"), 9));
    DO(InAndOut(EntranceOf("BathHouse"), 14));
    DO(InAndOut(Scenes::FindByName("BakeryDoor"), 6));
    DO(RideAndHome({14, 0, 29}, 19));
    DO(RideAndHome({30, 0, 24}, 20));
}

}  // namespace tests::play_through
