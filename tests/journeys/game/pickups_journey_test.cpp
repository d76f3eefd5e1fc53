// The pickups of both races as a child meets them: drive through the boxes, tap the button that lights up, and see
// what it does; the bots use theirs at once, and the rockets and speed pads on the road go to whoever drives over.

#include <set>

#include "engine/core/scenes.h"
#include "engine/physics/rigidbody.h"
#include "game/minigames/pickups/race_mine.h"
#include "game/minigames/pickups/race_rocket.h"
#include "tests/journeys/support/race_driving.h"

namespace tests {
namespace {

class PickupsJourney : public RaceDrivingJourney {
protected:
    static int Mines() { return static_cast<int>(Scenes::FindAll<game::RaceMine>().size()); }
    static int Missiles() { return static_cast<int>(Scenes::FindAll<game::RaceRocketMissile>().size()); }
    static int Named(std::string_view name) {
        int count = 0;
        if (const Ref<Object> track = Scenes::FindByName("Tracks")) {
            for (int i = 0; i < track->ChildCount(); ++i) {
                const Object& one = track->Child(i);
                if (!one.IsActive()) continue;
                for (int j = 0; j < one.ChildCount(); ++j) count += one.Child(j).name == name ? 1 : 0;
            }
        }
        return count;
    }
    static float PlayerSpeed() {
        const Ref<Object> car = PlayerCar();
        const auto body = car ? car->Get<Rigidbody>() : Ref<Rigidbody>();
        return body ? Length(body->Velocity()) : 0;
    }

    // Races `scene` to its finish, tapping the pickup button whenever it lights up: every kind comes up in a race.
    void RaceUsingEveryPickup(int scene, bool speed_lines) {
        std::set<std::string> used;
        Launch({}, scene);
        ASSERT_TRUE(WaitUntil([&] { return Scenes::ActiveIndex() == scene && PlayerCar(); }, 30));
        const int pads = Named("SpeedPad"), rockets = Named("RocketPickup");
        ASSERT_GT(pads, 0);
        ASSERT_GT(rockets, 0);

        bool bots_fired = false;
        int mines_seen = 0, missiles_seen = 0;
        const auto watch = [&] {
            // Anything in flight or on the road while the player's button is dark came from a bot or the road.
            if (!IsOnScreen("BoostButton") && (Mines() > mines_seen || Missiles() > missiles_seen)) bots_fired = true;
            mines_seen = Mines();
            missiles_seen = Missiles();
            if (!IsOnScreen("BoostButton")) return;
            std::string kind;
            for (const char* held : {"BOMB", "ROCKET", "SPEED"}) {
                if (Scenes::FindByName(std::string("BoostIcon_") + held)) kind = held;
            }
            ASSERT_FALSE(kind.empty()) << "the button shows what it holds";
            const int mines = Mines(), missiles = Missiles();
            ASSERT_TRUE(Tap("BoostButton"));
            WaitFrames(2);
            EXPECT_FALSE(IsOnScreen("BoostButton")) << "used up";
            if (kind == "BOMB") {
                EXPECT_EQ(Mines(), mines + 1) << "a mine behind the car";
            } else if (kind == "ROCKET") {
                // There is always a bot to aim at, ahead or behind: a missile with none bursts where it starts.
                EXPECT_EQ(Missiles(), missiles + 1) << "no missile";
            } else {
                EXPECT_TRUE(WaitUntil([] { return PlayerSpeed() > 12.5f; }, 2)) << "no faster than the usual cap";
                if (speed_lines) {
                    EXPECT_TRUE(Scenes::FindByName("SpeedLines")) << "no speed lines";
                }
            }
            used.insert(kind);
            mines_seen = Mines();
            missiles_seen = Missiles();
        };

        bool finished = false;
        for (int chunk = 0; chunk < 30 && !finished; ++chunk) {
            SteerFor(5, watch);
            finished = IsOnScreen("NextButton");
        }
        ASSERT_TRUE(finished) << "the race did not finish";
        EXPECT_TRUE(bots_fired) << "the bots used nothing";
        EXPECT_LT(Named("SpeedPad"), pads) << "nobody took a speed pad";
        EXPECT_LT(Named("RocketPickup"), rockets) << "nobody took a rocket";
        EXPECT_EQ(used, (std::set<std::string>{"BOMB", "ROCKET", "SPEED"})) << "not every kind came up in two laps";
    }
};

TEST_F(PickupsJourney, EachPickupDoesWhatItShowsInThePathRace) { RaceUsingEveryPickup(kRace, true); }

// The checkpoint race has no speed lines.
TEST_F(PickupsJourney, EachPickupDoesWhatItShowsInTheCheckpointRace) { RaceUsingEveryPickup(kCheckpointRace, false); }

}  // namespace
}  // namespace tests
