#include "engine/physics/wheel_collider.h"

#include "tests/engine/physics/physics_fixture.h"

namespace tests {
namespace {

// A small car as the game builds one: a box body with its weight low, and four wheels on children.
struct Car {
    Object* body = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::vector<WheelCollider*> wheels;  // front left, front right, back left, back right

    void Drive(float torque, float brake = 0) const {
        for (WheelCollider* wheel : wheels) {
            wheel->motor_torque = torque;
            wheel->brake_torque = brake;
        }
    }
    void Steer(float degrees) const { wheels[0]->steer_angle = wheels[1]->steer_angle = degrees; }
    bool Upright() const { return Dot(body->Up(), kUp) > 0.95f; }
    float Speed() const { return Length(rigidbody->Velocity()); }
};

Car BuildCar(Vec3 position, float yaw = 0) {
    Car car;
    car.body = &NewObject("Car", position);
    car.body->SetWorldEuler({0, yaw, 0});
    car.body->Add<BoxCollider>().size = {1.6f, 0.6f, 3};
    car.rigidbody = &car.body->Add<Rigidbody>();
    car.rigidbody->mass = 800;
    car.rigidbody->center_of_mass = Vec3(0, -0.35f, 0);
    for (Vec3 at :
         {Vec3(-0.8f, -0.2f, 1.1f), Vec3(0.8f, -0.2f, 1.1f), Vec3(-0.8f, -0.2f, -1.1f), Vec3(0.8f, -0.2f, -1.1f)}) {
        WheelCollider& wheel = car.body->AddChild("Wheel", at).Add<WheelCollider>();
        wheel.radius = 0.35f;
        wheel.suspension_distance = 0.25f;
        car.wheels.push_back(&wheel);
    }
    return car;
}

class WheelColliderTest : public PhysicsTest {
protected:
    Car Settled(Vec3 position = {0, 1, 0}, float yaw = 0) {
        Ground();
        Car car = BuildCar(position, yaw);
        RunSeconds(1.5);
        return car;
    }
};

TEST_F(WheelColliderTest, ACarRestsOnItsWheels) {
    const Car car = Settled();
    for (WheelCollider* wheel : car.wheels) EXPECT_TRUE(wheel->IsGrounded());
    EXPECT_TRUE(car.Upright());
    EXPECT_LT(car.Speed(), 0.05f);
    // The body floats above the ground: the wheels' bottoms touch it, the body's box does not.
    EXPECT_GT(car.body->Position().y - 0.3f, 0.05f);
    Vec3 position;
    Quat rotation;
    car.wheels[0]->GetWorldPose(position, rotation);
    EXPECT_NEAR(position.y, 0.35f, 0.02f);
    EXPECT_NEAR(position.x, -0.8f, 1e-3f);
    EXPECT_LT(position.y, car.wheels[0]->object().Position().y);
}

TEST_F(WheelColliderTest, MotorTorqueDrivesForwardAlongTheCarsZ) {
    // Facing +x (a quarter turn), so forward along the car's own z is world +x.
    const Car car = Settled({0, 1, 0}, 90);
    car.Drive(400);
    RunSeconds(3);
    EXPECT_GT(car.body->Position().x, 5);
    EXPECT_NEAR(car.body->Position().z, 0, 0.2f);
    EXPECT_GT(Dot(car.rigidbody->Velocity(), car.body->Forward()), 2);
    EXPECT_GT(car.wheels[2]->Rpm(), 0);
    EXPECT_TRUE(car.Upright());
    car.Drive(-400);
    RunSeconds(4);
    EXPECT_LT(Dot(car.rigidbody->Velocity(), car.body->Forward()), -1);
    EXPECT_LT(car.wheels[2]->Rpm(), 0);
}

TEST_F(WheelColliderTest, PositiveSteerTurnsRight) {
    const Car car = Settled();
    car.Drive(300);
    car.Steer(25);
    RunSeconds(2);
    EXPECT_GT(car.body->Position().x, 0.5f);
    EXPECT_GT(car.body->Forward().x, 0.2f);
    EXPECT_GT(car.rigidbody->AngularVelocity().y, 0);  // about up, the sense of AngleAxis
    EXPECT_TRUE(car.Upright());
    // The drawn front wheel points where it steers; the back one along the car.
    Vec3 position;
    Quat rotation;
    car.wheels[0]->GetWorldPose(position, rotation);
    EXPECT_NEAR(SignedAngle(car.body->Right(), rotation * kRight, kUp), 25, 0.5f);
    car.wheels[2]->GetWorldPose(position, rotation);
    EXPECT_NEAR(SignedAngle(car.body->Right(), rotation * kRight, kUp), 0, 0.5f);
}

TEST_F(WheelColliderTest, BrakesStopTheCar) {
    const Car car = Settled();
    car.Drive(400);
    RunSeconds(3);
    const float speed = car.Speed();
    ASSERT_GT(speed, 3);
    car.Drive(0, 1500);
    RunSeconds(3);
    EXPECT_LT(car.Speed(), 0.1f);
    EXPECT_TRUE(car.Upright());
    // Let go, it coasts, and slows down by itself at about 0.2 m/s².
    car.Drive(400);
    RunSeconds(2);
    car.Drive(0);
    const float coasting = car.Speed();
    RunSeconds(3);
    EXPECT_NEAR(car.Speed(), coasting - 0.6f, 0.2f);
}

TEST_F(WheelColliderTest, FullSteerAtSpeedNeitherFlipsNorSpins) {
    // What a small child does: full throttle, then the wheel hard over; on road tyres and on race tyres.
    for (bool race : {false, true}) {
        const Car car = Settled({race ? 50.f : 0.f, 1, 0});
        for (int i = 0; race && i < 4; ++i) {
            car.wheels[i]->forward_stiffness = 2;
            car.wheels[i]->sideways_stiffness = i < 2 ? 2 : 8;
        }
        car.Drive(1200);
        ASSERT_TRUE(RunUntil([&] { return car.Speed() > 12; }, 8));
        car.Steer(35);
        float fastest_turn = 0;
        for (int frame = 0; frame < 240; ++frame) {
            RunFrames();
            ASSERT_TRUE(car.Upright()) << race << ' ' << frame;
            fastest_turn = std::max(fastest_turn, std::abs(car.rigidbody->AngularVelocity().y));
            // It goes where it points: no spinning round.
            ASSERT_GT(Dot(Normalized(car.rigidbody->Velocity()), car.body->Forward()), 0.85f) << race << ' ' << frame;
        }
        EXPECT_LT(fastest_turn, 4) << race;
        EXPECT_GT(fastest_turn, 0.4f) << race;  // and it does turn
        DestroyNow(car.body);
    }
}

TEST_F(WheelColliderTest, DisabledWheelsAndKinematicBodiesDoNothing) {
    const Car car = Settled();
    car.rigidbody->is_kinematic = true;
    car.Drive(400);
    RunSeconds(1);
    EXPECT_LT(Length(car.body->Position() - Vec3(0, car.body->Position().y, 0)), 1e-3f);
    car.rigidbody->is_kinematic = false;
    for (WheelCollider* wheel : car.wheels) wheel->SetEnabled(false);
    RunSeconds(1.5);
    EXPECT_FALSE(car.wheels[0]->IsGrounded());
    EXPECT_LT(Length(WithY(car.body->Position(), 0)), 0.05f);
    // Without wheels the body drops onto its box.
    EXPECT_NEAR(car.body->Position().y, 0.3f, 0.05f);
}

}  // namespace
}  // namespace tests
