// The kart on an oval track, steered as a child steers it: by holding a finger on one half of the screen.

#include "engine/core/templates.h"
#include "engine/input/input.h"
#include "engine/paths/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/cars/car_race_guide.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using game::CarController;
using game::CarRaceGuide;

constexpr Vec2 kLeftHalf{200, 360};
constexpr Vec2 kRightHalf{1080, 360};
constexpr float kRingRadius = 120;  // metres

class KartTest : public EngineTest {
protected:
    KartTest() {
        NewObject("Ground", {kRingRadius, -0.5f, 0}).Add<BoxCollider>().size = {400, 1, 400};
        auto& path = NewObject("Track").Add<BezierPath>();
        // A wide ring, entered heading along it, that bends gently to the right.
        std::vector<Vec3> ring;
        for (int i = 0; i < 16; ++i) {
            const float angle = static_cast<float>(i) * 2 * kPi / 16;
            ring.push_back({kRingRadius * (1 - std::cos(angle)), 0, kRingRadius * std::sin(angle)});
        }
        path.SetAnchors(ring, true);

        Object& kart = Instantiate(Templates::Load("Cars/Kart"), Vec3{0, 0.2f, 0}, Quat{});
        car = kart.Get<CarController>();
        // As a race sets its player's car up.
        auto& guide = kart.Add<CarRaceGuide>();
        guide.car_rigid_body = kart.Get<Rigidbody>();
        guide.guide_transform = &NewObject("Guide");
        guide.path_creator = &path;
        car->race_guide = &guide;
        car->race_controls = true;
        car->Init();
        car->state = CarController::CAR_STATE::ENABLED;
        RunSeconds(1);
    }

    float Yaw() const { return car->object().WorldEuler().y; }
    float Speed() const { return Length(car->rigid_body->Velocity()); }
    bool Upright() const { return Dot(car->object().Up(), kUp) > 0.9f; }
    void Hold(Vec2 where, double seconds) {
        InputFeed::TouchDown(0, where);
        RunSeconds(seconds);
        InputFeed::TouchUp(0, where);
        RunFrames();
    }

    Ref<CarController> car;
};

TEST_F(KartTest, ItRollsOffAtHalfThrottleAndSteersTowardsTheHeldHalf) {
    RunSeconds(2);
    EXPECT_GT(Speed(), 3) << "a race car never drops below half throttle";
    EXPECT_NEAR(DeltaAngle(0, Yaw()), 0, 3) << "and runs straight untouched";

    const float before = Yaw();
    Hold(kRightHalf, 1.5);
    const float after_right = Yaw();
    EXPECT_GT(DeltaAngle(before, after_right), 8);

    Hold(kLeftHalf, 2.5);
    EXPECT_LT(DeltaAngle(after_right, Yaw()), -8);
    EXPECT_TRUE(Upright());
}

TEST_F(KartTest, AClumsyDriverNeitherFlipsNorSpinsIt) {
    // Hard over one way, then the other, all the way round, as a small child drives.
    float fastest_turn = 0;
    float worst_alignment = 1;
    for (int swing = 0; swing < 40; ++swing) {
        InputFeed::TouchDown(0, swing % 2 == 0 ? kRightHalf : kLeftHalf);
        for (int frame = 0; frame < 54; ++frame) {
            RunFrames();
            ASSERT_TRUE(Upright()) << swing << ' ' << frame;
            fastest_turn = std::max(fastest_turn, std::abs(car->rigid_body->AngularVelocity().y));
            // Off the track the race turns the car's motion along it, which is no skid.
            if (Speed() > 3 && car->race_guide->GetDeltaPoint() == 0) {
                const float alignment = Dot(Normalized(car->rigid_body->Velocity()), car->object().Forward());
                worst_alignment = std::min(worst_alignment, alignment);
                ASSERT_GT(alignment, 0.7f) << "sliding sideways or backwards at swing " << swing;
            }
        }
        InputFeed::TouchUp(0, kLeftHalf);
        RunFrames();
    }
    // Steering and the track's assist turn it at most about 200 degrees a second; a spin-out is far quicker.
    EXPECT_LT(fastest_turn, 4.5f);
    EXPECT_GT(worst_alignment, 0.9f) << "its tyres held";
    EXPECT_LT(car->object().Position().y, 1.5f) << "on the ground";
    EXPECT_GT(car->race_guide->GetDistanceTravelled() + car->race_guide->lap_number * 1000, 60) << "and it got along";
}

}  // namespace
}  // namespace tests
