// The pickups of both races as a child meets them: drive through the boxes, tap the button that lights up, and see
// what it does; the bots use theirs at once, and the rockets and speed pads on the road go to whoever drives over.
// The path race's coin boxes stand in the bots' lanes, and only the player's car takes one.

#include <set>

#include "engine/core/scenes.h"
#include "engine/paths/bezier_path.h"
#include "engine/physics/rigidbody.h"
#include "game/minigames/pickups/boost_box.h"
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
    static std::vector<Ref<game::BoostBox>> CoinBoxes() {
        std::vector<Ref<game::BoostBox>> boxes;
        for (const Ref<game::BoostBox>& box : Scenes::FindAll<game::BoostBox>()) {
            if (box->is_coin) boxes.push_back(box);
        }
        return boxes;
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

TEST_F(PickupsJourney, ThePlayerSteersOutToACoinBoxThatTheBotsDriveThrough) {
    Launch({}, kRace);
    ASSERT_TRUE(WaitUntil([&] { return Scenes::ActiveIndex() == kRace && PlayerCar(); }, 30));
    ASSERT_FALSE(CoinBoxes().empty());
    const auto taken = [&] {
        return std::ranges::any_of(CoinBoxes(), [](const Ref<game::BoostBox>& box) { return box->collected; });
    };
    const Vec2 size = ScreenCenter() * 2.f;
    for (double spent = 0; spent < 60 && !taken();) {
        const Ref<Object> car = PlayerCar();
        const Ref<BezierPath> track = Scenes::Find<BezierPath>();
        ASSERT_TRUE(car && track);
        // The nearest coin box a little way down the road, else the road itself.
        const float here = track->ClosestDistance(car->Position());
        Vec3 aim = track->PointAtDistance(here + 14);
        float nearest = 40;
        for (const Ref<game::BoostBox>& box : CoinBoxes()) {
            const Vec3 at = box->object().Position();
            float ahead = track->ClosestDistance(at) - here;
            if (ahead < 0) ahead += track->Length();
            if (ahead > 4 && ahead < nearest) {
                nearest = ahead;
                aim = at;
            }
        }
        const float bend = SignedAngle(car->Forward(), aim - car->Position(), kUp);
        if (std::abs(bend) < 4) {
            Wait(0.1);
            spent += 0.1;
        } else {
            const double hold = std::clamp(std::abs(bend) / 40.0, 0.1, 0.6);
            Hold({bend > 0 ? size.x * 0.85f : size.x * 0.15f, size.y * 0.5f}, hold);
            spent += hold;
        }
    }
    ASSERT_TRUE(taken()) << "the player never took a coin box";

    // The bots keep to the lanes the coin boxes stand in, and leave them where they are.
    Ref<game::BoostBox> passed;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (const char* name : {"BotRex", "BotMimi", "BotBolt"}) {
                const Ref<Object> bot = Scenes::FindByName(name);
                for (const Ref<game::BoostBox>& box : CoinBoxes()) {
                    const Vec3 apart = bot->Position() - box->object().Position();
                    if (!box->collected && Length(Vec2(apart.x, apart.z)) < 1.2f) passed = box;
                }
            }
            return static_cast<bool>(passed);
        },
        60))
        << "no bot drove through a coin box";
    WaitFrames(5);
    EXPECT_FALSE(passed->collected) << "a bot took a coin box";
}

// The checkpoint race has no speed lines.
TEST_F(PickupsJourney, EachPickupDoesWhatItShowsInTheCheckpointRace) { RaceUsingEveryPickup(kCheckpointRace, false); }

}  // namespace
}  // namespace tests
