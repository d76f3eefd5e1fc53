// A small child starts a race and then lets go of the screen: the car stays on the road by itself, the race ends with
// its panels clear of the minimap, and the podium follows.

#include "engine/core/scenes.h"
#include "engine/paths/bezier_path.h"
#include "tests/journeys/support/town_start.h"

namespace tests {
namespace {

constexpr Vec3 kRaceGate{30, 0, 24};
constexpr float kRoadHalfWidth = 6;
constexpr float kKerb = 1.5f;  // a wheel on the kerb is still on the road

class HandsOffRaceJourney : public TownJourney {
protected:
    // Waits without a touch until the finish panel shows; false when it never did. The car is checked each second.
    bool WaitForTheFinish(const char* panel, double max_seconds) {
        for (double waited = 0; waited < max_seconds; waited += 1) {
            Wait(1);
            const Ref<Object> car = PlayerCar();
            const Ref<BezierPath> track = Scenes::Find<BezierPath>();
            if (!car || !track) return false;
            const Vec3 at = car->Position();
            const Vec3 road = track->PointAtDistance(track->ClosestDistance(at));
            const float off = Length(Vec2(at.x - road.x, at.z - road.z));
            EXPECT_LT(off, kRoadHalfWidth + kKerb) << "the car left the road after " << waited << " s";
            EXPECT_TRUE(InWorld(*car));
            if (HasFailure()) return false;
            if (IsOnScreen(panel)) return true;
        }
        return false;
    }
};

TEST_F(HandsOffRaceJourney, FromTheCarPickerTheUnsteeredCarFinishesAndThePodiumFollows) {
    FreshInstallToCarPicker();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Tap("PlayButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kRace && PlayerCar(); }, 15)) << "Play did not start a race";

    ASSERT_TRUE(WaitForTheFinish("NextButton", 150)) << "the race never ended";
    // The top right corner's minimap would lie over the panels' corners.
    EXPECT_FALSE(IsOnScreen("Minimap")) << "the minimap stays over the finish panel";
    Wait(0.8);
    ASSERT_TRUE(Tap("NextButton"));
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("DriveItButton"); }, 3)) << "no new-car panel";
    EXPECT_FALSE(IsOnScreen("Minimap")) << "the minimap stays over the new-car panel";
    Wait(0.8);
    ASSERT_TRUE(Tap("LaterButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kPodium; }, 10)) << "no podium after the race";
}

TEST_F(HandsOffRaceJourney, ThroughTheBeachGateTheUnsteeredCarFinishesTheCheckpointRace) {
    FreshInstallToTown();
    ASSERT_FALSE(HasFatalFailure());
    WalkTowards(kRaceGate, 1);
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kCheckpointRace && PlayerCar(); }, 15))
        << "the gate did not lead to the race";

    ASSERT_TRUE(WaitForTheFinish("FinishPanel", 150)) << "the race never ended";
    Wait(0.8);
    ASSERT_TRUE(Tap("NextButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kPodium; }, 10)) << "no podium after the race";
}

}  // namespace
}  // namespace tests
