// A car's laps through the checkpoints count only rounds driven, whatever it does at the line or backing away.

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "game/minigames/checkpoint_race/track_checkpoints.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::TrackCheckpoints;

constexpr int kCount = 30;
constexpr float kRadius = 60;

// A point on the ring, as a fraction of the way round from the line.
Vec3 OnRing(float fraction) {
    const float angle = 6.2831853f * fraction;
    return {kRadius * std::cos(angle), 0, kRadius * std::sin(angle)};
}

using TrackCheckpointsTest = GameTest;

// As the race lays them: the last on the line, the first a stretch beyond it.
TEST_F(TrackCheckpointsTest, OnlyARoundDrivenCountsALapNotBackingOverTheLine) {
    const struct {
        const char* drive;
        std::vector<float> legs;  // fractions of the way round, counted on past 1
        int lap;
    } cases[] = {
        {"to the line", {-0.01f}, 1},
        {"round once", {1.05f}, 2},
        {"round twice", {2.05f}, 3},
        {"round, then back over the line and forward thrice", {1.05f, 0.95f, 1.05f, 0.9f, 1.05f, 0.97f, 1.02f}, 2},
        {"back half a lap, then on over the line", {-0.5f, 0.05f}, 1},
        {"back half a lap, then round", {-0.5f, 1.05f}, 2},
        {"round, back half a lap, then on past the line", {1.05f, 0.5f, 1.1f}, 2},
    };
    for (const auto& c : cases) {
        Object& ring = NewObject("Checkpoints");
        for (int i = 0; i < kCount; ++i) ring.AddChild("Checkpoint" + std::to_string(i), OnRing((i + 1.0f) / kCount));
        Object& car = NewObject("Car", OnRing(-0.03f));
        car.Add<Rigidbody>().is_kinematic = true;
        auto& tracker = car.Add<TrackCheckpoints>();
        tracker.SetTrackCont(&ring);
        RunFrames(1);
        float at = -0.03f;
        for (const float to : c.legs) {
            while (std::abs(to - at) > 1e-4f) {
                at += std::clamp(to - at, -0.004f, 0.004f);
                car.Get<Rigidbody>()->SetPosition(OnRing(at));
                RunFrames(1);
            }
        }
        RunFrames(1);
        EXPECT_EQ(tracker.GetCurrentLap(), c.lap) << c.drive;
        engine::DestroyNow(&car);
        engine::DestroyNow(&ring);
    }
}

}  // namespace
}  // namespace tests
