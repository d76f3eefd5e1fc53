#include "engine/physics/rigidbody.h"

#include "engine/core/time.h"
#include "tests/engine/physics/physics_fixture.h"

namespace tests {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsOntoTheGroundAndComesToRest) {
    Ground();
    Object& crate = Box("Crate", {0, 3, 0});
    Rigidbody& body = Body(crate, 5);
    RunSeconds(3);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.02f);
    EXPECT_LT(Length(body.Velocity()), 0.05f);
    EXPECT_LT(Angle(crate.Rotation(), Quat()), 1.f);
}

TEST_F(RigidbodyTest, GravityCanBeTurnedOffForOneBody) {
    Object& floating = Box("Floating", {0, 10, 0});
    Body(floating).use_gravity = false;
    Object& falling = Box("Falling", {5, 10, 0});
    Body(falling);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(floating.Position().y, 10);
    // Under 9.81 m/s² a body falls about 4.9 metres in a second.
    EXPECT_NEAR(falling.Position().y, 10 - 4.9f, 0.2f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityByMassOrNot) {
    struct Case {
        ForceMode mode;
        float expected_speed;  // after one step, for 4 units on a 2 kg body
    };
    const float step = Time::kDefaultStep;
    for (const Case& c : {Case{ForceMode::Impulse, 2}, Case{ForceMode::VelocityChange, 4},
                          Case{ForceMode::Force, 2 * step}, Case{ForceMode::Acceleration, 4 * step}}) {
        Object& ball = NewObject("Ball");
        ball.Add<SphereCollider>();
        Rigidbody& body = Body(ball, 2);
        body.use_gravity = false;
        RunFrames();  // into the world
        body.AddForce({4, 0, 0}, c.mode);
        RunFrames(3);  // a force lasts one step, whatever number follow
        EXPECT_NEAR(body.Velocity().x, c.expected_speed, 1e-4f) << static_cast<int>(c.mode);
        DestroyNow(&ball);
    }
}

TEST_F(RigidbodyTest, FrozenAxesIgnoreImpulsesAndTorques) {
    Object& puck = Box("Puck", {0, 5, 0});
    Rigidbody& body = Body(puck);
    body.use_gravity = false;
    body.constraints = Freeze::PositionY | Freeze::RotationX | Freeze::RotationZ;
    RunFrames();
    body.AddForce({3, 3, 0}, ForceMode::VelocityChange);
    body.AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    RunSeconds(0.5);
    EXPECT_NEAR(puck.Position().x, 1.5f, 0.05f);
    EXPECT_FLOAT_EQ(puck.Position().y, 5);
    EXPECT_FLOAT_EQ(body.AngularVelocity().x, 0);
    EXPECT_FLOAT_EQ(body.AngularVelocity().z, 0);
    EXPECT_GT(body.AngularVelocity().y, 1);
    // Only the turn about y is left: up still points up.
    EXPECT_NEAR(Dot(puck.Up(), kUp), 1, 1e-4f);
}

TEST_F(RigidbodyTest, SpinAboutUpTurnsForwardTowardsRight) {
    // The same sense as AngleAxis: left-handed, y up, a positive turn about y takes +z to +x.
    Object& top = Box("Top", {0, 5, 0});
    Rigidbody& body = Body(top);
    body.use_gravity = false;
    body.angular_drag = 0;
    RunFrames();
    body.SetAngularVelocity({0, kPi / 2, 0});
    RunSeconds(0.5);
    EXPECT_GT(top.Forward().x, 0.5f);
    EXPECT_NEAR(Yaw(top.Forward()), 45, 3);
}

TEST_F(RigidbodyTest, TwoMovesInOneStepAddUp) {
    for (bool kinematic : {true, false}) {
        Object& walker = Box("Walker", {0, 1, 0});
        Rigidbody& body = Body(walker);
        body.is_kinematic = kinematic;
        body.use_gravity = false;
        body.interpolate = false;
        RunFrames();
        body.MovePosition(body.Position() + Vec3(1, 0, 0));
        body.MovePosition(body.Position() + Vec3(0, 0, 2));
        EXPECT_EQ(body.Position(), Vec3(1, 1, 2));
        RunFrames(2);
        EXPECT_NEAR(Distance(walker.Position(), Vec3(1, 1, 2)), 0, 1e-5f) << kinematic;
        DestroyNow(&walker);
    }
}

TEST_F(RigidbodyTest, KinematicMovesPushDynamicBodiesAside) {
    Ground();
    Object& pusher = Box("Pusher", {-2, 0.5f, 0});
    Rigidbody& body = Body(pusher);
    body.is_kinematic = true;
    Object& crate = Box("Crate", {0, 0.5f, 0});
    Body(crate);
    RunFrames();
    for (int i = 0; i < 100; ++i) {
        body.MovePosition(body.Position() + Vec3(0.02f, 0, 0));
        RunFrames();
    }
    EXPECT_GT(crate.Position().x, pusher.Position().x + 0.9f);
    EXPECT_GT(crate.Position().x, 0.5f);
}

TEST_F(RigidbodyTest, AStillKinematicBodySleepsAndLetsWhatTouchesItSleep) {
    Ground();
    Object& pet = Box("Pet", {0, 0.5f, 0});
    Rigidbody& pet_body = Body(pet);
    pet_body.is_kinematic = true;
    Object& ball = NewObject("Ball", {0.76f, 0.25f, 0});
    ball.Add<SphereCollider>().radius = 0.25f;
    Rigidbody& ball_body = Body(ball);
    ASSERT_TRUE(RunUntil([&] { return ball_body.IsSleeping(); }, 5));
    EXPECT_TRUE(pet_body.IsSleeping());
    EXPECT_EQ(pet_body.Velocity(), Vec3());

    // Moved, it wakes, pushes the ball away and keeps its velocity from the move; still again, it sleeps again.
    for (int i = 0; i < 30; ++i) {
        pet_body.MovePosition(pet_body.Position() + Vec3(0.02f, 0, 0));
        RunFrames();
        EXPECT_FALSE(pet_body.IsSleeping());
    }
    EXPECT_GT(pet_body.Velocity().x, 0.99f);  // a frame's move, or two, in a step of 0.02 s
    EXPECT_GT(ball.Position().x, 1.3f);
    RunSeconds(0.1);
    EXPECT_TRUE(pet_body.IsSleeping());
    EXPECT_EQ(pet_body.Velocity(), Vec3());
    // A teleport wakes it for the step that follows.
    pet.SetPosition({5, 0.5f, 0});
    RunFrames();
    EXPECT_FALSE(pet_body.IsSleeping());
}

TEST_F(RigidbodyTest, ABodyLetGoOfByCodeStartsAtRestAndARebuiltOneKeepsItsMotion) {
    Ground();
    // Walked and turned by moves, as a townsperson is, then handed to the solver halfway through a turn.
    Object& walker = Box("Walker", {0, 0.5f, 0});
    Rigidbody& body = Body(walker);
    body.is_kinematic = true;
    body.constraints = Freeze::RotationX | Freeze::RotationZ;
    for (int i = 0; i < 30; ++i) {
        body.MoveRotation(body.Rotation() * AngleAxis(5, kUp));
        body.MovePosition(body.Position() + Vec3(0.03f, 0, 0));
        RunFrames();
    }
    ASSERT_GT(body.AngularVelocity().y, 1);
    ASSERT_GT(body.Velocity().x, 1);
    body.is_kinematic = false;
    // Where it is let go of: the last move, asked for in a frame without a step, is still to come.
    const Vec3 at = body.Position();
    const float yaw = Yaw(body.Rotation() * kForward);
    EXPECT_EQ(body.Velocity(), Vec3());
    EXPECT_EQ(body.AngularVelocity(), Vec3());
    RunSeconds(2);
    EXPECT_LT(std::abs(DeltaAngle(yaw, walker.WorldEuler().y)), 0.5f);
    EXPECT_LT(Length(WithY(walker.Position() - at, 0)), 0.01f);
    EXPECT_TRUE(RunUntil([&] { return body.IsSleeping(); }, 3));

    // A dynamic body rebuilt for a new mass goes on as it went.
    Object& top = Box("Top", {5, 5, 0});
    Rigidbody& spinning = Body(top);
    spinning.use_gravity = false;
    RunFrames();
    spinning.SetVelocity({1, 0, 0});
    spinning.SetAngularVelocity({0, 2, 0});
    spinning.mass = 3;
    EXPECT_NEAR(Distance(spinning.Velocity(), Vec3(1, 0, 0)), 0, 1e-4f);
    EXPECT_NEAR(Distance(spinning.AngularVelocity(), Vec3(0, 2, 0)), 0, 1e-4f);
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBody) {
    Ground();
    Object& crate = Box("Crate", {0, 0.5f, 0});
    Rigidbody& body = Body(crate);
    RunSeconds(0.5);
    crate.SetPosition({10, 4, 0});
    EXPECT_EQ(crate.Position(), Vec3(10, 4, 0));
    RunFrames(3);
    EXPECT_NEAR(body.Position().x, 10, 1e-4f);
    EXPECT_LT(body.Position().y, 4);  // and falls from there
}

TEST_F(RigidbodyTest, DrawnPoseLiesBetweenTheLastTwoSteps) {
    Object& ball = NewObject("Ball");
    ball.Add<SphereCollider>();
    Rigidbody& body = Body(ball);
    body.use_gravity = false;
    RunFrames();
    body.SetVelocity({3, 0, 0});
    // At 60 frames a second and 50 steps, some frames fall between steps: the drawn pose trails the body.
    std::vector<float> drawn;
    for (int i = 0; i < 12; ++i) {
        RunFrames();
        EXPECT_LE(ball.Position().x, body.Position().x + 1e-5f);
        EXPECT_GE(ball.Position().x, body.Position().x - 3 * Time::Step() - 1e-5f);
        drawn.push_back(ball.Position().x);
    }
    // It keeps moving every frame, even in frames without a step.
    for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_GT(drawn[i], drawn[i - 1]);
    // Without interpolation the object shows the simulated pose, which stands still in a frame without a step.
    body.interpolate = false;
    RunFrames();
    EXPECT_EQ(ball.Position(), body.Position());
}

TEST_F(RigidbodyTest, ABodyFirstBuiltBetweenStepsIsDrawnWhereItStands) {
    // Built by a query in a frame without a step, a body has no earlier pose to be drawn from.
    Object& pony = Box("Pony", {-24, 0, 25});
    Rigidbody& body = Body(pony, 60);
    body.is_kinematic = true;
    Physics::Raycast({{-24, 5, 25}, -kUp});
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        EXPECT_EQ(pony.Position(), Vec3(-24, 0, 25)) << "frame " << frame;
    }
}

TEST_F(RigidbodyTest, ABodyPutElsewhereBeforeItStartsIsDrawnWhereItWasPut) {
    // Made where its object stands, then moved by its transform before it joins the world, as a player put at its
    // starting place is: the world takes it in between steps, and no frame may draw it on its way from there.
    Object& player = Box("Player", {});
    Rigidbody& body = Body(player);
    body.use_gravity = false;
    player.SetPosition({-8, 0, -12.7f});
    Physics::Raycast({{-8, 5, -12.7f}, -kUp});
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        EXPECT_EQ(player.Position(), Vec3(-8, 0, -12.7f)) << "frame " << frame;
    }
}

TEST_F(RigidbodyTest, CentreOfMassBelowKeepsABodyUpright) {
    Ground();
    // Tipped by 40 degrees and let go: a tall box falls over, unless its weight sits low.
    for (bool low : {false, true}) {
        Object& tumbler = Box("Tumbler", {0, 1.5f, 0}, {1, 2, 1});
        tumbler.SetLocalEuler({0, 0, 40});
        Rigidbody& body = Body(tumbler);
        if (low) body.center_of_mass = Vec3(0, -0.9f, 0);
        EXPECT_NEAR(Distance(body.WorldCenterOfMass(), tumbler.ToWorld({0, low ? -0.9f : 0, 0})), 0, 1e-4f);
        RunSeconds(4);
        EXPECT_EQ(Dot(tumbler.Up(), kUp) > 0.99f, low);
        if (!low) {
            // A turn of +40 about z leans the top towards -x, and it falls that way, pose and place alike.
            EXPECT_LT(tumbler.Up().x, -0.9f);
            EXPECT_LT(tumbler.Position().x, -0.3f);
        }
        DestroyNow(&tumbler);
    }
}

TEST_F(RigidbodyTest, ChildCollidersFormOneBody) {
    Ground();
    Object& dumbbell = NewObject("Dumbbell", {0, 3, 0});
    Body(dumbbell, 2);
    Object& left = dumbbell.AddChild("Left", {-1, 0, 0});
    left.Add<SphereCollider>().radius = 0.5f;
    Object& right = dumbbell.AddChild("Right", {1, 0, 0});
    right.Add<SphereCollider>().radius = 0.5f;
    RunSeconds(3);
    // Resting on both balls, the bar lies level at a ball's radius.
    EXPECT_NEAR(dumbbell.Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(Dot(dumbbell.Right(), kRight), 1, 1e-3f);
    EXPECT_NEAR(left.Position().y, right.Position().y, 0.01f);
    EXPECT_EQ(left.Get<SphereCollider>()->AttachedRigidbody(), dumbbell.Get<Rigidbody>());
}

TEST_F(RigidbodyTest, SleepsAtRestAndWakesWhenPushed) {
    Ground();
    Object& crate = Box("Crate", {0, 0.5f, 0});
    Rigidbody& body = Body(crate);
    ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }, 5));
    body.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(body.IsSleeping());
    RunFrames(2);
    EXPECT_GT(crate.Position().y, 0.55f);
}

TEST_F(RigidbodyTest, LeavingTheWorldIsReportedOnce) {
    Physics::SetWorldBounds({Vec3(-50), Vec3(50)});
    Object& stone = Box("Stone", {0, 45, 0});
    Rigidbody& body = Body(stone);
    body.SetVelocity({0, 30, 0});
    int reports = 0;
    Physics::left_world.Add(kNoOwner, [&](Rigidbody& left) {
        ++reports;
        EXPECT_EQ(&left, &body);
    });
    RunSeconds(2);
    EXPECT_EQ(reports, 1);
    // Nobody brought it back, so it was stopped where it left.
    EXPECT_TRUE(body.is_kinematic);
    EXPECT_LT(stone.Position().y, 52);
}

TEST_F(RigidbodyTest, ABodyBroughtBackIsNotStopped) {
    Physics::SetWorldBounds({Vec3(-50), Vec3(50)});
    Object& stone = Box("Stone", {0, -45, 0});
    Rigidbody& body = Body(stone);
    Physics::left_world.Add([](Rigidbody& left) {
        left.SetPosition({0, 10, 0});
        left.SetVelocity({});
    });
    body.SetVelocity({0, -30, 0});
    RunSeconds(0.5);
    EXPECT_FALSE(body.is_kinematic);
    EXPECT_GT(stone.Position().y, 0);
}

TEST_F(RigidbodyTest, ContinuousBodiesDoNotPassThroughThinWalls) {
    for (bool continuous : {false, true}) {
        Object& wall = Box("Wall", {0, 0, 5}, {10, 10, 0.05f});
        Object& bullet = NewObject("Bullet");
        bullet.Add<SphereCollider>().radius = 0.05f;
        Rigidbody& body = Body(bullet, 0.01f);
        body.use_gravity = false;
        body.continuous = continuous;
        RunFrames();
        body.SetVelocity({0, 0, 300});
        RunSeconds(0.2);
        EXPECT_EQ(bullet.Position().z < 5, continuous) << bullet.Position().z;
        DestroyNow(&wall);
        DestroyNow(&bullet);
    }
}

// The same inputs give the same poses, bit for bit, after the app is launched again.
TEST_F(RigidbodyTest, RunsRepeatExactly) {
    const auto run = [this] {
        Ground();
        std::vector<Object*> crates;
        for (int i = 0; i < 6; ++i) {
            Object& crate = Box("Crate", {0.3f * i, 1.2f * i + 1, 0.1f * i});
            crate.SetLocalEuler({10.f * i, 20.f * i, 0});
            Body(crate);
            crates.push_back(&crate);
        }
        RunSeconds(3);
        std::vector<Vec3> poses;
        for (Object* crate : crates) poses.push_back(crate->Position());
        return poses;
    };
    const std::vector<Vec3> first = run();
    Relaunch();
    EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace tests
