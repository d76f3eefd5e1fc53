/*
 * Casts rays and line segments into small scenes and compares what they report with distances
 * worked out from the positions and sizes of the shapes. Some casts come right after a scene is
 * built or changed, with no frame run in between, and others follow a few frames, so both ways for
 * a change to reach the queries are covered. Casts over several steps are held against single
 * linecasts, which serve as the reference.
 */
#include "engine/physics/physics.h"

#include "tests/engine/physics/physics_fixture.h"

namespace tests {
namespace {

using QueriesTest = PhysicsTest;

// Keeps the order of the hits, so comparing the result with a list also checks that they come
// nearest first.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->object().name);
    return names;
}

TEST_F(QueriesTest, ARayGivesTheNearestHitWithPointNormalAndDistance) {
    Box("Near", {0, 0, 5});
    Box("Far", {0, 0, 10});
    // Enabled this frame, before any step: queries see them already.
    const RaycastHit hit = Physics::Raycast({{0, 0, 0}, kForward});
    // Ends the test on a miss, because the next line follows the collider pointer.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->object().name, "Near");
    // A box of size 1 centred at 5 begins at 5 - 0.5 = 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(Distance(hit.point, {0, 0, 4.5f}), 0, 1e-3f);
    EXPECT_NEAR(Dot(hit.normal, -kForward), 1, 1e-4f);
    EXPECT_FALSE(hit.rigidbody);
    EXPECT_EQ(Names(Physics::RaycastAll({{0, 0, 0}, kForward})), (std::vector<std::string>{"Near", "Far"}));
    // The range of 4 ends before the near face at 4.5, so this ray must miss.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, kForward}, 4));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, -kForward}));
    const RaycastHit none = Physics::Raycast({{0, 0, 0}, kUp});
    // A miss has a distance of 0 and a point at the origin, so test the hit itself rather than its
    // distance.
    EXPECT_EQ(none.distance, 0);
    EXPECT_EQ(none.point, kZero);
}

TEST_F(QueriesTest, CastsSkipTheColliderTheyStartInside) {
    // Box, sphere, capsule, and a body's child.
    Box("Wall", {0, 0, 3});
    for (int shape = 0; shape < 4; ++shape) {
        // Set off from the origin by 0.3, so that the casts start inside the shape but not at its
        // centre: the box spans -0.2 to 0.8 along z.
        Object& player = NewObject("Player", {0, 0, 0.3f});
        if (shape == 0) player.Add<BoxCollider>();
        if (shape == 1) player.Add<SphereCollider>();
        if (shape == 2) player.Add<CapsuleCollider>().axis = CapsuleCollider::Axis::Z;
        if (shape == 3) {
            Body(player).use_gravity = false;
            player.AddChild("Body").Add<SphereCollider>();
        }
        const std::vector<std::string> wall{"Wall"};
        EXPECT_EQ(Physics::Raycast({{0, 0, 0}, kForward}).collider->object().name, "Wall") << shape;
        EXPECT_EQ(Names(Physics::RaycastAll({{0, 0, 0}, kForward})), wall) << shape;
        EXPECT_EQ(Physics::Linecast({0, 0, 0}, {0, 0, 10}).collider->object().name, "Wall") << shape;
        // Must go before the next round, or the players of earlier shapes would still stand around
        // the origin.
        DestroyNow(&player);
    }
}

TEST_F(QueriesTest, MasksAndTriggersChooseWhatIsSeen) {
    const Layer walkable{"Walkable"};
    Object& hidden = Box("Hidden", {0, 0, 2});
    hidden.layer = Layer::IgnoreRaycast();
    Object& zone = Box("Zone", {0, 0, 4});
    zone.Get<BoxCollider>()->is_trigger = true;
    Object& floor = Box("Floor", {0, 0, 6});
    floor.layer = walkable;
    Box("Wall", {0, 0, 8});
    const Ray ray{{0, 0, 0}, kForward};
    struct Case {
        QueryFilter filter;
        std::vector<std::string> seen;
    };
    // Each list runs in order of distance and must name at least one object, since the single cast
    // below is compared with its first entry and its collider is followed without a check.
    for (const Case& c : {
             Case{{}, {"Zone", "Floor", "Wall"}},  // the default leaves out "Ignore Raycast"
             Case{{.hit_triggers = false}, {"Floor", "Wall"}},
             Case{{.mask = walkable}, {"Floor"}},
             Case{{.mask = LayerMask::All()}, {"Hidden", "Zone", "Floor", "Wall"}},
             Case{{.mask = LayerMask({walkable, Layer()}), .hit_triggers = false}, {"Floor", "Wall"}},
         }) {
        EXPECT_EQ(Names(Physics::RaycastAll(ray, Physics::kFarthest, c.filter)), c.seen);
        EXPECT_EQ(Physics::Raycast(ray, Physics::kFarthest, c.filter).collider->object().name, c.seen[0]);
    }
}

TEST_F(QueriesTest, HitsOnABodyNameTheChildColliderAndTheBody) {
    Object& cart = NewObject("Cart", {0, 0, 5});
    Body(cart).use_gravity = false;
    cart.AddChild("Front", {0, 0, -1}).Add<BoxCollider>();
    cart.AddChild("Back", {0, 0, 1}).Add<SphereCollider>();
    RunFrames(2);
    RaycastHit hit = Physics::Raycast({{0, 0, 0}, kForward});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->object().name, "Front");
    // The collider sits on a child while the body sits on the parent, and the hit has to name
    // both.
    EXPECT_EQ(hit.rigidbody, cart.Get<Rigidbody>());
    // Front is centred at 5 - 1 = 4, so its near face is at 3.5.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    // Seen from z = 10 looking back, the child at 5 + 1 = 6 is the nearer one.
    hit = Physics::Raycast({{0, 0, 10}, -kForward});
    EXPECT_EQ(hit.collider->object().name, "Back");
}

TEST_F(QueriesTest, CastsBetweenStepsSeeABodyChangedSinceTheLastCast) {
    Object& cart = NewObject("Cart", {0, 0, 5});
    Body(cart).use_gravity = false;
    cart.AddChild("Front", {0, 0, -1}).Add<BoxCollider>();
    RunFrames(2);
    // This cast comes before the changes on purpose: each later one then has to notice something
    // that changed after an earlier cast. No frame runs from here to the end of the test.
    ASSERT_NEAR(Physics::Raycast({{0, 0, 0}, kForward}).distance, 3.5f, 1e-3f);
    // Each change in the same frame, each cast right after it.
    Object& bumper = cart.AddChild("Bumper", {0, 0, -2});
    // The bumper is centred at 5 - 2 = 3 and begins at 2.5, in front of the 3.5 where Front
    // begins.
    bumper.Add<BoxCollider>();
    EXPECT_EQ(Physics::Raycast({{0, 0, 0}, kForward}).collider->object().name, "Bumper") << "a new part";
    Object& other = NewObject("Other", {20, 0, 5});
    Body(other).use_gravity = false;
    // Keeping the local pose moves the bumper along with its new parent, to {20, 0, 3}. That
    // clears the first ray and puts it in the way of the one cast from x = 20.
    bumper.SetParent(&other, Keep::LocalPose);
    EXPECT_EQ(Physics::Raycast({{0, 0, 0}, kForward}).collider->object().name, "Front") << "a part gone to another";
    EXPECT_EQ(Physics::Raycast({{20, 0, 0}, kForward}).rigidbody, other.Get<Rigidbody>());
    cart.Get<Rigidbody>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, kForward}).rigidbody) << "a body stopped";
}

TEST_F(QueriesTest, CastsFollowStaticCollidersMovedByTheirTransform) {
    Object& door = Box("Door", {0, 0, 5});
    RunFrames(2);
    door.SetPosition({10, 0, 5});
    RunFrames(2);
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, kForward}));
    EXPECT_TRUE(Physics::Raycast({{10, 0, 0}, kForward}));
    door.Get<BoxCollider>()->size = {1, 1, 4};  // a change of size is picked up too
    RunFrames(2);
    // A length of 4 around z = 5 spans 3 to 7.
    EXPECT_NEAR(Physics::Raycast({{10, 0, 0}, kForward}).distance, 3, 1e-3f);
    door.Get<BoxCollider>()->SetEnabled(false);
    // Unlike the move and the new size above, switching the collider off is checked without
    // running a frame.
    EXPECT_FALSE(Physics::Raycast({{10, 0, 0}, kForward}));
}

TEST_F(QueriesTest, TriangleMeshesAndConvexHullsAreHit) {
    // A ramp from two triangles, rising along +z, and a pyramid hull.
    Object& ramp = NewObject("Ramp", {0, 0, 0});
    // The indices are taken three at a time, two triangles sharing the edge from vertex 0 to
    // vertex 2. The surface rises 5 over a length of 10, so its height is z / 2.
    ramp.Add<MeshCollider>().SetMesh({{-5, 0, 0}, {5, 0, 0}, {5, 5, 10}, {-5, 5, 10}}, {0, 2, 1, 0, 3, 2});
    Object& pyramid = NewObject("Pyramid", {20, 0, 0});
    MeshCollider& hull = pyramid.Add<MeshCollider>();
    hull.convex = true;
    // The hull is made from the points alone, so the list of triangles is empty.
    hull.SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 2, 0}}, {});
    RaycastHit hit = Physics::Raycast({{0, 10, 5}, -kUp});
    ASSERT_TRUE(hit);
    // The ray comes down at z = 5, where the ramp is 5 / 2 = 2.5 high.
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
    // The slope runs along (0, 1, 2), and (0, 2, -1) is square to it: 1 * 2 - 2 * 1 = 0.
    EXPECT_NEAR(Dot(hit.normal, Normalized(Vec3(0, 2, -1))), 1, 1e-3f);
    hit = Physics::Raycast({{20, 10, 0}, -kUp});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 2, 0.05f);
    // Triangles that name missing vertices are left out with a warning, and the rest still work.
    Object& broken = NewObject("Broken", {40, 0, 0});
    // There are three vertices, so index 99 spoils the second triangle only. The first one lies
    // under the ray at x = 40.
    broken.Add<MeshCollider>().SetMesh({{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}}, {0, 1, 2, 0, 1, 99});
    EXPECT_TRUE(Physics::Raycast({{40, 1, 0}, -kUp}));
    EXPECT_TRUE(log.Has("missing vertices"));
}

// A falling arc of short steps, as a jet of water makes, against what the linecasts of its steps one by one meet.
TEST_F(QueriesTest, ACastAlongAPathMeetsWhatItsStepsMeetOneByOne) {
    Ground();
    Box("Start", {0, 1, 0});  // the path starts inside it
    Box("Post", {6, 1, 0}, {0.3f, 2, 0.3f});
    Object& zone = Box("Zone", {3, 1, 0}, {0.5f, 0.5f, 4});
    zone.Get<BoxCollider>()->is_trigger = true;
    Object& wall = Box("Wall", {1.2f, 1.6f, 2}, {0.2f, 3, 0.2f});
    wall.layer = Layer::IgnoreRaycast();
    // Point i is the start plus i times the step, lowered by drop * i * i, which gives steps + 1
    // points in all. With a drop of 0.002, point 20 lies 0.8 below the start.
    const auto arc = [](Vec3 from, Vec3 along, float drop, int steps) {
        std::vector<Vec3> path{from};
        for (int i = 1; i <= steps; ++i) path.push_back(from + along * float(i) + Vec3(0, -drop * float(i * i), 0));
        return path;
    };
    const std::vector<std::vector<Vec3>> paths{
        arc({0, 1, 0}, {0.1f, 0, 0}, 0, 100),       // along, through the zone, to the post past several looks
        arc({0, 1, 0}, {0.1f, 0, 0}, 0.002f, 100),  // falling short of the post
        arc({0, 1, 0}, {0, 0, 0.1f}, 0, 40),        // through the wall that rays do not see, then clear
        arc({0, 3, 0}, {0, 0.1f, 0}, 0, 20),        // up into nothing
        {{0, 1, 0}},                                // no step at all
    };
    for (const QueryFilter filter : {QueryFilter{}, QueryFilter{.hit_triggers = false}}) {
        for (std::size_t p = 0; p < paths.size(); ++p) {
            const std::vector<Vec3>& path = paths[p];
            RaycastHit expected;
            int expected_step = -1;
            // Stops at the first step that hits. Writing i + 1 < size, and not subtracting from
            // the unsigned size, keeps the bound right for short paths; a path of one point makes
            // no cast and leaves the step at -1.
            for (std::size_t i = 0; i + 1 < path.size() && !expected; ++i) {
                expected = Physics::Linecast(path[i], path[i + 1], filter);
                if (expected) expected_step = static_cast<int>(i);
            }
            const auto [hit, step] = Physics::LinecastAlong(path, filter);
            EXPECT_EQ(step, expected_step) << "path " << p;
            EXPECT_EQ(hit.collider, expected.collider) << "path " << p;
            // Compared exactly and not within a tolerance: the cast along the path has to give the
            // very same result as the linecast of that one step.
            EXPECT_EQ(hit.point, expected.point) << "path " << p;
            EXPECT_EQ(hit.normal, expected.normal) << "path " << p;
            EXPECT_EQ(hit.distance, expected.distance) << "path " << p;
        }
    }
    const auto [post, step] = Physics::LinecastAlong(paths[0], {.hit_triggers = false});
    ASSERT_TRUE(post);
    EXPECT_EQ(post.collider->object().name, "Post");
    // The post begins at 6 - 0.15 = 5.85, and step 58 runs from x = 5.8 to 5.9.
    EXPECT_EQ(step, 58);
    const auto [zone_hit, zone_step] = Physics::LinecastAlong(paths[0]);
    EXPECT_EQ(zone_hit.collider->object().name, "Zone");
    // The zone begins at 3 - 0.25 = 2.75, inside step 27, which runs from 2.7 to 2.8.
    EXPECT_EQ(zone_step, 27);
    // The drop uses up the starting height of 1 when 0.002 * i * i = 1, at i of about 22.4. That
    // is near x = 2.24, well before the post.
    EXPECT_EQ(Physics::LinecastAlong(paths[1], {.hit_triggers = false}).first.collider->object().name, "Ground");
    EXPECT_FALSE(Physics::LinecastAlong(paths[2]).first);
}

TEST_F(QueriesTest, NothingToHitGivesNoHits) {
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, kForward}));
    EXPECT_TRUE(Physics::RaycastAll({{0, 0, 0}, kForward}).empty());
    Box("Crate", {0, 0, 3});
    // The crate is there so that something could be hit: a ray without a direction and a line
    // without length must still find nothing.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, kZero}));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 0}));
}

}  // namespace
}  // namespace tests
