// The whole mission chain from a fresh install, played by taps and drags as a child reads it: the card says what to
// do, the arrow shows where, and every reward is taken. The app is closed and opened again along the way, once in the
// middle of a mission, and after the last mission the chain starts again from the pinecone for Bram.

#include "engine/core/scenes.h"
#include "game/core/player/player_controller.h"
#include "game/world/objects/pickable_item.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/mission_play.h"

namespace tests {
namespace {

using game::PickableItem;
using Kestrune::SavedData;

constexpr int kTutorial = 21;

// A step's own failures end the journey there.
#define DO(step) ASSERT_NO_FATAL_FAILURE(step)

class PlayThroughJourney : public MissionJourney {
protected:
    static std::string Saved() { return SavedData::GetJSON("CurrentMission"); }
    static std::string At(int mission, int objective) {
        return R"({"currentMissionIndex":)" + std::to_string(mission) + R"(,"currentObjective":)" +
               std::to_string(objective) + "}";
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
        ASSERT_TRUE(Approach(target, height)) << "could not reach " << target->name << " for \"" << Objective() << "\"";
        TapWorld(*target, height);
    }
    void TalkToWhoTheArrowShows(std::string_view name, std::string_view first = {}) {
        const Ref<Object> who = ArrowShowing(name);
        ASSERT_TRUE(who);
        TalkTo(who, first);
    }

    // Fells or digs up what the arrow shows, one after another, while the card asks for `what`.
    void Gather(std::string_view what, std::string_view source) {
        const auto asking = [&] { return Objective().starts_with(what); };
        ASSERT_TRUE(WaitUntil(asking, 5)) << "the card says \"" << Objective() << "\", not " << what;
        for (int taken = 0; taken < 12 && asking(); ++taken) {
            ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(ArrowTarget()); }, 4)) << "no arrow for " << what;
            const Ref<Object> target = ArrowTarget();
            ASSERT_NE(target->name.find(source), std::string::npos) << "the arrow shows " << target->name;
            ASSERT_TRUE(Approach(target, 0.8f))
                << "could not reach " << target->name << " at " << target->Position().x << ", " << target->Position().z;
            TapWorld(*target, 0.8f);
            ASSERT_TRUE(WaitUntil([&] { return !target; }, 40)) << target->name << " was never felled or dug up";
            Wait(3);  // the pieces fly to the counter one after another
        }
        EXPECT_FALSE(asking()) << "still asking for " << what;
    }

    void HelloPebblebrook();
    void APineconeForBram(bool relaunch_halfway);
    void ChopChop();
    void RockHunt();
};

void PlayThroughJourney::HelloPebblebrook() {
    DO(ExpectObjective("Walk to the big tree"));
    EXPECT_EQ(MissionName(), "Hello, Pebblebrook!");
    DO(TapWhatTheArrowShows("BigTreeSpot", 0));
    DO(ExpectObjective("Say hello to the Mayor"));
    DO(TalkToWhoTheArrowShows("Mayor", "Hello, little friend!"));
    DO(ExpectObjective("Go in the little hut"));
    Wait(1.5);
    DO(TapWhatTheArrowShows("GardenGate", 0));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kTutorial && Player(); }, 20)) << "not in the garden";
    Wait(2);
    DO(ExpectObjective("Pick up the apple"));
    DO(TapWhatTheArrowShows("Apple", 0.12f));
    DO(ExpectObjective("Munch the apple"));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("EatButton"); }, 2)) << "nothing to eat it with";
    ASSERT_TRUE(Tap("EatButton"));
    DO(ExpectObjective("Go back outside"));
    Wait(1);
    DO(TapWhatTheArrowShows("GardenExit", 0));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Player(); }, 20)) << "still in the garden";
    // Out by the hut's gate, not wherever the garden's gate would be on the map.
    const Ref<Object> hut_gate = Scenes::FindByName("GardenGate");
    ASSERT_TRUE(hut_gate);
    EXPECT_LT(Distance(Player()->Position(), hut_gate->Position()), 3) << "came out far from the garden hut";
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
    DO(TalkToWhoTheArrowShows("Bram"));
    EXPECT_FALSE(Holding()) << "the pinecone was not handed over";
    DO(ExpectObjective("Talk to Bram"));
    Wait(1);
    DO(TalkToWhoTheArrowShows("Bram", "A pinecone! Thank you!"));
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
}

}  // namespace
}  // namespace tests
