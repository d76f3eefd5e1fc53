#include "engine/physics/contacts.h"

#include "tests/engine/physics/physics_fixture.h"

namespace tests {
namespace {

using ContactsTest = PhysicsTest;

Object& Zone(Vec3 position, Vec3 size = {2, 2, 2}) {
    Object& zone = NewObject("Zone", position);
    BoxCollider& box = zone.Add<BoxCollider>();
    box.size = size;
    box.is_trigger = true;
    return zone;
}

TEST_F(ContactsTest, AKinematicBodyMovedByItsTransformEntersStaysAndLeavesATrigger) {
    Object& zone = Zone({0, 0, 0});
    ContactLog& zone_log = zone.Add<ContactLog>();
    Object& player = NewObject("Player", {-5, 0, 0});
    player.Add<CapsuleCollider>();
    Body(player).is_kinematic = true;
    ContactLog& player_log = player.Add<ContactLog>();
    RunSeconds(0.2);
    EXPECT_TRUE(zone_log.lines.empty());

    player.SetPosition({0, 0, 0});
    RunSeconds(0.1);
    ASSERT_FALSE(zone_log.lines.empty());
    EXPECT_EQ(zone_log.lines[0], "trigger enter Player");
    EXPECT_EQ(zone_log.Count("trigger enter Player"), 1);
    EXPECT_GE(zone_log.Count("trigger stay Player"), 1);
    EXPECT_EQ(player_log.Count("trigger enter Zone"), 1);

    player.SetPosition({5, 0, 0});
    RunSeconds(0.1);
    EXPECT_EQ(zone_log.Count("trigger exit Player"), 1);
    EXPECT_EQ(player_log.Count("trigger exit Zone"), 1);
    EXPECT_EQ(zone_log.lines.back(), "trigger exit Player");
}

// Hears the touch begin and end, and leaves the stays to the default.
class EnterExitOnly final : public Component, public ContactReceiver {
public:
    int enters = 0, exits = 0;

private:
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
    void OnCollisionEnter(const Collision&) override { ++enters; }
    void OnCollisionExit(const Collision&) override { ++exits; }
};

TEST_F(ContactsTest, AReceiverWithoutStayHandlersLeavesStaysToThoseBesideItThatHaveThem) {
    Object& zone = Zone({0, 0, 0});
    EnterExitOnly& quiet = zone.Add<EnterExitOnly>();
    Object& ball = NewObject("Ball", {0, 2, 0});
    ball.Add<SphereCollider>().radius = 0.5f;
    Body(ball);
    EnterExitOnly& ball_quiet = ball.Add<EnterExitOnly>();
    Ground();
    RunSeconds(1);
    EXPECT_EQ(quiet.enters, 1);
    EXPECT_EQ(ball_quiet.enters, 2);  // the zone, then the ground

    // Those that come later, while the ball rests, hear every step's stay beside the ones that hear none.
    ContactLog& log = zone.Add<ContactLog>();
    ContactLog& ball_log = ball.Add<ContactLog>();
    RunSeconds(0.5);
    EXPECT_GE(log.Count("trigger stay Ball"), 20);
    EXPECT_GE(ball_log.Count("stay Ground"), 20);
    EXPECT_EQ(ball_log.Count("enter Ground"), 0);
    ball.SetPosition({8, 0.5f, 0});
    RunSeconds(0.2);
    EXPECT_EQ(quiet.exits, 1);
    EXPECT_EQ(log.Count("trigger exit Ball"), 1);
}

TEST_F(ContactsTest, AStaticTriggerMovedOverABodyFires) {
    Object& zone = Zone({10, 0, 0});
    ContactLog& log = zone.Add<ContactLog>();
    Object& pet = Box("Pet", {0, 0, 0});
    Body(pet).is_kinematic = true;
    RunSeconds(0.1);
    zone.SetPosition({0.5f, 0, 0});
    RunSeconds(0.1);
    EXPECT_EQ(log.Count("trigger enter Pet"), 1);
}

// A butterfly's trigger fluttering over a fruit at rest: it pushes nothing, so the fruit sleeps on and still feels it.
TEST_F(ContactsTest, AStaticTriggerMovedOverASleepingBodyFiresAndLeavesItAsleep) {
    Ground();
    Object& zone = Zone({6, 0.5f, 0}, Vec3(0.4f));
    ContactLog& zone_log = zone.Add<ContactLog>();
    Object& fruit = NewObject("Fruit", {0, 0.25f, 0});
    fruit.Add<SphereCollider>().radius = 0.25f;
    Rigidbody& body = Body(fruit);
    ContactLog& fruit_log = fruit.Add<ContactLog>();
    RunSeconds(3);
    ASSERT_TRUE(body.IsSleeping());
    for (float x = 6; x > -6; x -= 0.05f) {
        zone.SetPosition({x, 0.4f, 0});
        RunFrames();
        EXPECT_TRUE(body.IsSleeping()) << "woken with the trigger at " << x;
    }
    EXPECT_EQ(zone_log.Count("trigger enter Fruit"), 1);
    EXPECT_EQ(zone_log.Count("trigger exit Fruit"), 1);
    EXPECT_EQ(fruit_log.Count("trigger enter Zone"), 1);
    EXPECT_GE(fruit_log.Count("trigger stay Zone"), 5);
    EXPECT_EQ(fruit_log.Count("trigger exit Zone"), 1);
}

// A see-through box over a walker, neither with a receiver: the touch is not worked out until someone listens, and
// the one who does hears it begin.
TEST_F(ContactsTest, ATouchNoOneHearsIsHeardToBeginOnceSomeoneListens) {
    Object& zone = Zone({0, 0, 0});
    Object& walker = NewObject("Walker", {0, 0, 0});
    walker.Add<CapsuleCollider>();
    Body(walker).is_kinematic = true;
    RunSeconds(0.2);
    ContactLog& log = zone.Add<ContactLog>();
    ContactLog& walker_log = walker.Add<ContactLog>();
    RunSeconds(0.1);
    EXPECT_EQ(log.Count("trigger enter Walker"), 1);
    EXPECT_EQ(walker_log.Count("trigger enter Zone"), 1);
    EXPECT_EQ(log.lines.front(), "trigger enter Walker");
    DestroyNow(&log);
    DestroyNow(&walker_log);
    walker.SetPosition({5, 0, 0});
    RunSeconds(0.1);
    walker.SetPosition({0, 0, 0});
    RunSeconds(0.1);
    ContactLog& again = walker.Add<ContactLog>();
    RunSeconds(0.1);
    EXPECT_EQ(again.Count("trigger exit Zone"), 0);
    EXPECT_EQ(again.Count("trigger enter Zone"), 1);
}

// A kinematic crate with a trigger on a child, as the town's crates are, standing still: it sleeps, and its trigger
// with it, yet keeps its touches and sees every static collider that appears, moves or changes layer over it.
TEST_F(ContactsTest, AStillKinematicBodyAndItsTriggerKeepTheirTouchesWhileTheySleep) {
    const Layer other{"Other"};
    Object& zone = Zone({0, 0, 0});
    ContactLog& zone_log = zone.Add<ContactLog>();
    Object& crate = Box("Crate", {0, 0, 0}, Vec3(0.5f));
    Rigidbody& body = Body(crate);
    body.is_kinematic = true;
    Object& bumper = crate.AddChild("Bumper");
    BoxCollider& sensor = bumper.Add<BoxCollider>();
    sensor.size = Vec3(0.8f);
    sensor.is_trigger = true;
    ContactLog& log = crate.Add<ContactLog>();
    RunSeconds(0.2);
    ASSERT_TRUE(body.IsSleeping());
    EXPECT_EQ(zone_log.Count("trigger enter Crate"), 1);
    EXPECT_EQ(log.Count("trigger enter Zone"), 2);  // the crate's box and its bumper
    log.lines.clear();
    RunSeconds(0.5);
    EXPECT_EQ(log.Count("trigger stay Zone"), 2 * 25);  // every step of 0.02 s
    EXPECT_EQ(log.lines.size(), 50u);

    Object& gate = Zone({6, 0, 0}, {0.2f, 0.2f, 0.2f});
    gate.name = "Gate";
    RunFrames();
    gate.SetPosition({0.37f, 0, 0});  // over the bumper alone
    RunFrames(2);
    EXPECT_EQ(log.Count("trigger enter Gate"), 1);
    Object& late = Zone({0, 0.38f, 0}, {0.1f, 0.1f, 0.1f});  // appears over the bumper alone
    late.name = "Late";
    RunFrames(2);
    EXPECT_EQ(log.Count("trigger enter Late"), 1);
    Physics::IgnoreLayerCollision(other, Layer());
    late.layer = other;
    RunFrames(2);
    EXPECT_EQ(log.Count("trigger exit Late"), 1);
    late.layer = Layer();
    RunFrames(2);
    EXPECT_EQ(log.Count("trigger enter Late"), 2);
    EXPECT_EQ(log.Count("trigger exit Zone"), 0);
    Physics::IgnoreLayerCollision(other, Layer(), false);
}

TEST_F(ContactsTest, TwoStaticCollidersNeverTriggerEachOther) {
    Object& zone = Zone({10, 0, 0});
    ContactLog& log = zone.Add<ContactLog>();
    Object& rock = Box("Rock", {0, 0, 0});
    RunSeconds(0.1);
    rock.SetPosition({10, 0, 0});
    RunSeconds(0.1);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ContactsTest, TheChildColliderThatWasTouchedIsReportedToBothSides) {
    Object& zone = Zone({0, 0, 0});
    ContactLog& zone_log = zone.Add<ContactLog>();
    Object& car = NewObject("Car", {-10, 0, 0});
    Body(car).is_kinematic = true;
    ContactLog& car_log = car.Add<ContactLog>();
    Object& bumper = car.AddChild("Bumper", {1, 0, 0});
    bumper.Add<BoxCollider>();
    ContactLog& bumper_log = bumper.Add<ContactLog>();
    // A trigger on the body's child too, which reports itself as the trigger touched.
    Object& sensor = car.AddChild("Sensor", {-1, 0, 0});
    sensor.Add<SphereCollider>().is_trigger = true;
    RunSeconds(0.1);
    car.SetPosition({-0.5f, 0, 0});  // the bumper and the sensor both reach the zone
    RunSeconds(0.1);
    EXPECT_EQ(zone_log.Count("trigger enter Car/Bumper"), 1);
    EXPECT_EQ(zone_log.Count("trigger enter Car/Sensor"), 1);
    EXPECT_EQ(bumper_log.Count("trigger enter Zone"), 1);
    EXPECT_EQ(car_log.Count("trigger enter Zone"), 2);  // once for the bumper, once for the sensor
    // A body's own trigger never reports its own colliders.
    EXPECT_EQ(car_log.Count("trigger enter Car/Bumper"), 0);
}

TEST_F(ContactsTest, CollisionsReportTheOtherColliderPointNormalAndImpactSpeed) {
    Object& ground = Ground();
    ContactLog& ground_log = ground.Add<ContactLog>();
    Object& ball = NewObject("Ball", {0, 3, 0});
    ball.Add<SphereCollider>().radius = 0.5f;
    Body(ball);
    ContactLog& ball_log = ball.Add<ContactLog>();
    ASSERT_TRUE(RunUntil([&] { return !ball_log.lines.empty(); }, 3));
    EXPECT_EQ(ball_log.lines[0], "enter Ground");
    const Collision& hit = ball_log.last;
    EXPECT_FALSE(hit.rigidbody);  // the ground has none
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(Dot(hit.contacts[0].normal, kUp), 1, 1e-3f);  // from the ground towards the ball
    EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.1f);            // it sank in a little at that speed
    EXPECT_EQ(hit.contacts[0].this_collider, ball.Get<SphereCollider>());
    // It fell about 2.5 m: the ground comes up at it at about 7 m/s.
    EXPECT_NEAR(hit.relative_velocity.y, 7, 0.6f);
    EXPECT_EQ(ground_log.lines[0], "enter Ball");
    EXPECT_NEAR(Dot(ground_log.last.contacts[0].normal, kUp), -1, 1e-3f);
    EXPECT_EQ(ground_log.last.rigidbody, ball.Get<Rigidbody>());
    RunSeconds(0.5);
    EXPECT_GE(ball_log.Count("stay Ground"), 5);
    ball.Get<Rigidbody>()->SetVelocity({0, 5, 0});
    RunSeconds(0.2);
    EXPECT_EQ(ball_log.Count("exit Ground"), 1);
}

TEST_F(ContactsTest, TheLayerMatrixLetsLayersPassThroughEachOther) {
    const Layer ghosts{"Ghosts"};
    Ground();
    Object& ghost = Box("Ghost", {0, 2, 0});
    ghost.layer = ghosts;
    Body(ghost);
    Object& zone = Zone({0, -5, 0});
    ContactLog& zone_log = zone.Add<ContactLog>();
    Physics::IgnoreLayerCollision(ghosts, Layer());
    EXPECT_TRUE(Physics::IsLayerCollisionIgnored(Layer(), ghosts));
    RunSeconds(1.2);
    EXPECT_LT(ghost.Position().y, -4);  // through the ground, and the zone never noticed
    EXPECT_TRUE(zone_log.lines.empty());
    // Allowed again, and with a change of layer at run time.
    Physics::IgnoreLayerCollision(ghosts, Layer(), false);
    Object& stone = Box("Stone", {3, 2, 0});
    stone.layer = ghosts;
    Body(stone);
    RunFrames();
    stone.layer = Layer();
    RunSeconds(1);
    EXPECT_NEAR(stone.Position().y, 0.5f, 0.05f);
}

// Destroys or disables whatever touches it, from inside the handler.
class Eater : public Component, public ContactReceiver {
public:
    bool disable = false;
    int eaten = 0;
    void OnTriggerEnter(Collider& other) override {
        ++eaten;
        if (disable) {
            other.SetEnabled(false);
        } else {
            DestroyNow(&other.object());
        }
    }
};

TEST_F(ContactsTest, HandlersMayDestroyOrDisableWhatTheyTouch) {
    for (bool disable : {false, true}) {
        Object& zone = Zone({0, 0, 0}, {6, 2, 2});
        Eater& eater = zone.Add<Eater>();
        eater.disable = disable;
        std::vector<Ref<Object>> apples;
        for (int i = 0; i < 3; ++i) {
            Object& apple = Box("Apple", {-2.f + 2 * i, 0, 0}, Vec3(0.5f));
            Body(apple).is_kinematic = true;
            apple.Add<ContactLog>();
            apples.push_back(&apple);
        }
        RunSeconds(0.2);
        EXPECT_EQ(eater.eaten, 3);
        for (const Ref<Object>& apple : apples) {
            EXPECT_EQ(static_cast<bool>(apple), disable);
            // With the apple's collider gone, its own side of the enter was never told; no exit follows.
            if (apple) {
                EXPECT_TRUE(apple->Get<ContactLog>()->lines.empty());
            }
        }
        for (const Ref<Object>& apple : apples) DestroyNow(apple);
        DestroyNow(&zone);
    }
}

TEST_F(ContactsTest, DisabledReceiversAreToldToo) {
    Object& zone = Zone({0, 0, 0});
    ContactLog& log = zone.Add<ContactLog>();
    log.SetEnabled(false);
    Object& pet = Box("Pet", {0, 0, 0});
    Body(pet).is_kinematic = true;
    RunSeconds(0.1);
    EXPECT_EQ(log.Count("trigger enter Pet"), 1);
}

}  // namespace
}  // namespace tests
