// The checkpoint race as a child plays it: hold the screen's left or right half to steer round the checkpoints,
// finish, and go on to the podium or home to town. Then every track, raced to the end, where every bot finishes too
// and no car leaves the world.

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/paths/bezier_path.h"
#include "game/minigames/checkpoint_race/track_checkpoints.h"
#include "game/world/resources/inventory.h"
#include "game/world/resources/resource.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/race_driving.h"

namespace tests {
namespace {

using Kestrune::SavedData;
constexpr int kTracks = 6;
constexpr int kLaps = 2;
constexpr const char* kBots[] = {"BotRex", "BotMimi", "BotBolt"};

class CheckpointRaceJourney : public RaceDrivingJourney {
protected:
    static int LapOf(const char* car) {
        const Ref<Object> found = Scenes::FindByName(car, Search::IncludeInactive);
        const auto tracker = found ? found->Get<game::TrackCheckpoints>() : Ref<game::TrackCheckpoints>();
        return tracker ? tracker->GetCurrentLap() : 0;
    }

    // Races until the finish panel shows; false when it never did.
    bool RaceToTheFinish(int chunks) {
        for (int chunk = 0; chunk < chunks; ++chunk) {
            SteerFor(5);
            if (IsOnScreen("FinishPanel")) return true;
        }
        return false;
    }
};

TEST_F(CheckpointRaceJourney, HoldingTheHalvesFinishesAndTheTownButtonPaysAndGoesHome) {
    // A player who came through the beach gate: town is where the game resumes.
    ASSERT_TRUE(LaunchReturning({.scene = kMainMap}, kCheckpointRace, [] { return bool(PlayerCar()); }));
    EXPECT_TRUE(WaitUntil([&] { return IsOnScreen("Three"); }, 2)) << "no countdown";
    EXPECT_TRUE(IsOnScreen("LapText"));
    const int coins_before = Coins();

    ASSERT_TRUE(RaceToTheFinish(40)) << "the race did not finish";
    EXPECT_EQ(LapOf("PlayerCar"), kLaps + 1);
    EXPECT_FALSE(IsOnScreen("PlaceCont")) << "the place stays up after the finish";
    // The finished car drives on by itself.
    const Vec3 at_finish = PlayerCar()->Position();
    Wait(2.5);
    EXPECT_GT(Distance(at_finish, PlayerCar()->Position()), 8) << "the finished car stopped";
    for (const char* bot : kBots) {
        const Ref<Object> car = Scenes::FindByName(bot, Search::IncludeInactive);
        ASSERT_TRUE(car);
        EXPECT_FALSE(car->IsActive()) << bot << " still on the track two seconds after the finish";
    }

    ASSERT_TRUE(Tap("TownButton"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kMainMap; }, 15))
        << "not back in town but in " << Scenes::ActiveIndex();
    EXPECT_EQ(Coins(), coins_before + 40);
}

TEST_F(CheckpointRaceJourney, ThePodiumButtonClimbsTheLadder) {
    Launch({}, kCheckpointRace);
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kCheckpointRace && PlayerCar(); }, 30));
    ASSERT_TRUE(RaceToTheFinish(40)) << "the race did not finish";
    Wait(0.8);
    ASSERT_TRUE(Tap("NextButton"));
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kPodium; }, 10));
    EXPECT_EQ(SavedData::GetInt("CurrentPlaceRace", -1), 1) << "every finished race counts as won";
}

TEST_F(CheckpointRaceJourney, OnEveryTrackEveryBotFinishesAndNoCarLeavesTheWorld) {
    // The last step, and one past it from a damaged save, which races the last track.
    for (int step = 0; step <= kTracks; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_NO_FATAL_FAILURE(LaunchAtStep(kCheckpointRace, step));
        const bool all_done = DriveWithEveryCarInWorld(50, [] {
            return LapOf("PlayerCar") > kLaps &&
                   std::all_of(std::begin(kBots), std::end(kBots), [](const char* bot) { return LapOf(bot) > kLaps; });
        });
        EXPECT_TRUE(all_done) << "not every car finished: player lap " << LapOf("PlayerCar") << ", bots "
                              << LapOf("BotRex") << " " << LapOf("BotMimi") << " " << LapOf("BotBolt");
        Quit();
    }
}

}  // namespace
}  // namespace tests
