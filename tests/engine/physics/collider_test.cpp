#include "engine/physics/collider.h"

#include "tests/engine/physics/physics_fixture.h"

namespace tests {
namespace {

using ColliderTest = PhysicsTest;

float DistanceAhead(Vec3 from = {0, 0, 0}) {
    const RaycastHit hit = Physics::Raycast({from, kForward});
    return hit ? hit.distance : -1;
}

TEST_F(ColliderTest, ShapesScaleWithTheirObjectAndSitAtTheirCentre) {
    struct Case {
        const char* name;
        std::function<void(Object&)> add;
        float expected;  // distance from the origin to the shape along +z
    };
    const std::vector<Case> cases = {
        {"box",
         [](Object& o) {
             o.Add<BoxCollider>().size = {1, 1, 2};
         },
         10 - 2},
        {"box off centre",
         [](Object& o) {
             o.Add<BoxCollider>().center = {0, 0, -1};
         },
         10 - 2 - 1},
        {"sphere", [](Object& o) { o.Add<SphereCollider>().radius = 0.75f; }, 10 - 1.5f},
        {"capsule along z",
         [](Object& o) {
             CapsuleCollider& capsule = o.Add<CapsuleCollider>();
             capsule.axis = CapsuleCollider::Axis::Z;
             capsule.height = 3;
         },
         10 - 3},
        {"capsule upright", [](Object& o) { o.Add<CapsuleCollider>(); }, 10 - 1},
    };
    for (const Case& c : cases) {
        Object& thing = NewObject("Thing", {0, 0, 10});
        thing.SetLocalScale({2, 2, 2});
        c.add(thing);
        EXPECT_NEAR(DistanceAhead(), c.expected, 0.02f) << c.name;
        DestroyNow(&thing);
    }
}

TEST_F(ColliderTest, ChangesAtRunTimeReachTheWorld) {
    Object& gate = Box("Gate", {0, 0, 10});
    RunFrames(2);
    EXPECT_NEAR(DistanceAhead(), 9.5f, 1e-3f);
    gate.SetLocalScale({1, 1, 4});
    RunFrames(2);
    EXPECT_NEAR(DistanceAhead(), 8, 1e-3f);
    BoxCollider& box = *gate.Get<BoxCollider>();
    box.is_trigger = true;
    RunFrames(2);
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, kForward}, Physics::kFarthest, {.hit_triggers = false}));
    EXPECT_TRUE(Physics::Raycast({{0, 0, 0}, kForward}));
    gate.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, kForward}));
    gate.SetActive(true);
    EXPECT_TRUE(Physics::Raycast({{0, 0, 0}, kForward}));
}

// Parts of a body that stood still for a while, a solid one and a trigger, still follow a move of their own objects
// and a change of scale above the body.
TEST_F(ColliderTest, PartsOfAStillBodyFollowTheirObjectsAndWhatIsAboveTheBody) {
    Object& rig = NewObject("Rig");
    Object& cart = rig.AddChild("Cart", {0, 0, 10});
    Body(cart).use_gravity = false;
    Object& plank = cart.AddChild("Plank", {3, 0, 0});
    plank.Add<BoxCollider>();
    Object& sensor = cart.AddChild("Sensor", {-3, 0, 0});
    sensor.Add<BoxCollider>().is_trigger = true;
    RunFrames(30);
    EXPECT_NEAR(DistanceAhead({3, 0, 0}), 9.5f, 1e-3f);
    EXPECT_NEAR(DistanceAhead({-3, 0, 0}), 9.5f, 1e-3f);
    plank.SetLocalPosition({3, 0, -4});
    sensor.SetLocalPosition({-3, 0, -4});
    RunFrames(2);
    EXPECT_NEAR(DistanceAhead({3, 0, 0}), 5.5f, 1e-3f);
    EXPECT_NEAR(DistanceAhead({-3, 0, 0}), 5.5f, 1e-3f);
    RunFrames(30);
    rig.SetLocalScale({1, 1, 2});  // the boxes now span 11 to 13
    RunFrames(2);
    EXPECT_NEAR(DistanceAhead({3, 0, 0}), 11, 1e-3f);
    EXPECT_NEAR(DistanceAhead({-3, 0, 0}), 11, 1e-3f);
}

TEST_F(ColliderTest, CollidersJoinAndLeaveBodiesWithTheHierarchy) {
    Ground();
    Object& cart = Box("Cart", {0, 3, 0});
    Object& load = Box("Load", {5, 0.5f, 0});
    RunFrames(2);
    // A body added at run time takes its own collider; a collider put under it joins it.
    Body(cart, 10);
    load.SetParent(&cart);
    load.SetLocalPosition({0, 1, 0});
    RunSeconds(2);
    EXPECT_NEAR(cart.Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(load.Position().y, 1.5f, 0.03f);
    EXPECT_EQ(load.Get<BoxCollider>()->AttachedRigidbody(), cart.Get<Rigidbody>());
    // Taken off again, it stays where it is, static, and the cart falls without it.
    load.SetParent(nullptr);
    cart.SetPosition({0, 5, 0});
    RunSeconds(2);
    EXPECT_FALSE(load.Get<BoxCollider>()->AttachedRigidbody());
    EXPECT_NEAR(load.Position().y, 1.5f, 0.03f);
    EXPECT_NEAR(cart.Position().y, 2.5f, 0.03f);  // now it rests on the load
    // Without its body the cart's collider is static.
    DestroyNow(cart.Get<Rigidbody>());
    cart.SetPosition({20, 5, 0});
    RunSeconds(1);
    EXPECT_FLOAT_EQ(cart.Position().y, 5);
}

TEST_F(ColliderTest, WorldBoundsFollowTheShape) {
    Object& crate = Box("Crate", {1, 2, 3}, {2, 2, 2});
    Bounds bounds = crate.Get<BoxCollider>()->WorldBounds();
    EXPECT_NEAR(Distance(bounds.min, {0, 1, 2}), 0, 0.05f);
    EXPECT_NEAR(Distance(bounds.max, {2, 3, 4}), 0, 0.05f);
    crate.SetPosition({11, 2, 3});  // no step needed
    EXPECT_NEAR(crate.Get<BoxCollider>()->WorldBounds().Center().x, 11, 1e-4f);
    Object& cart = NewObject("Cart", {10, 0, 0});
    Body(cart).use_gravity = false;
    Object& wheel = cart.AddChild("Wheel", {0, 0, 2});
    wheel.Add<SphereCollider>();
    cart.Add<BoxCollider>();
    bounds = wheel.Get<SphereCollider>()->WorldBounds();
    EXPECT_NEAR(Distance(bounds.Center(), {10, 0, 2}), 0, 0.01f);
    crate.Get<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(crate.Get<BoxCollider>()->WorldBounds().Size(), kZero);
}

}  // namespace
}  // namespace tests
