/*
 * Checks the spline's point layout and the evenly spaced vertex path made from it. Circle() and
 * Line() supply shapes whose lengths, directions and normals are known in advance, so most tests
 * build a VertexPath from one and compare its answers with plain geometry. The closest-point
 * search is held against a simple walk over all edges instead, and must agree exactly. Degenerate
 * splines, NaN and distances past the ends must still give finite answers.
 */
#include "engine/paths/vertex_path.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace tests {
namespace {

using namespace engine;

constexpr float kCircleHandle = 0.5523f;  // of the radius: four such cubic segments make a near-perfect circle

// A circle about the origin on the ground, through +x, +z, -x, -z: anticlockwise seen from above.
BezierSpline Circle(float radius, bool clockwise = false) {
    // The points run anchor, handle after, handle before, anchor, and so on. The loop gives 2 + 3
    // * 3 = 11 of them, leaving out the handle before the first anchor.
    std::vector<Vec3> points;
    for (int i = 0; i < 4; ++i) {
        const float angle = (clockwise ? -1.f : 1.f) * i * kPi / 2;
        const Vec3 out{std::cos(angle), 0, std::sin(angle)};
        // The unit direction of travel at this anchor; its sign turns with the direction so that
        // the handles lead the right way round.
        const Vec3 along = (clockwise ? -1.f : 1.f) * Vec3{-std::sin(angle), 0, std::cos(angle)};
        if (i > 0) points.push_back(radius * (out - kCircleHandle * along));
        points.push_back(radius * out);
        points.push_back(radius * (out + kCircleHandle * along));
    }
    // The twelfth point is the handle that leads back into the first anchor. A closed spline has
    // three points per segment and does not repeat its first anchor at the end.
    points.push_back(radius * (Vec3{1, 0, 0} - kCircleHandle * (clockwise ? -1.f : 1.f) * Vec3{0, 0, 1}));
    return BezierSpline(points, true);
}

BezierSpline Line(Vec3 from, Vec3 to) { return BezierSpline::ThroughAnchors({from, to}, false); }

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST(BezierSpline, LaysOutAnchorsAndHandles) {
    BezierSpline open = BezierSpline::ThroughAnchors({{0, 0, 0}, {0, 0, 3}, {3, 0, 3}}, false);
    // An open spline has 3 * segments + 1 points, here 3 * 2 + 1. Closing it adds two handles for
    // the segment back to the start, which makes 3 * 3 = 9.
    EXPECT_EQ(open.PointCount(), 7);
    EXPECT_EQ(open.AnchorCount(), 3);
    EXPECT_EQ(open.SegmentCount(), 2);
    ExpectNear(open.Point(1), {0, 0, 1}, 1e-5f);  // an open end mirrors its neighbour: a third of the way

    open.SetClosed(true);
    EXPECT_EQ(open.PointCount(), 9);
    EXPECT_EQ(open.SegmentCount(), 3);
    ExpectNear(open.PointOnSegment(2, 1), {0, 0, 0}, 1e-5f);
    open.SetClosed(false);
    EXPECT_EQ(open.PointCount(), 7);

    // Nine points are not of the form 3n + 1, so two are dropped; for a closed spline eight are
    // cut to 3n = 6.
    EXPECT_EQ(BezierSpline(std::vector<Vec3>(9), false).PointCount(), 7) << "cut to whole segments";
    EXPECT_EQ(BezierSpline(std::vector<Vec3>(8), true).PointCount(), 6);
    EXPECT_EQ(BezierSpline().SegmentCount(), 0);
}

TEST(VertexPath, CircleLengthAndSpacing) {
    for (float spacing : {0.05f, 0.5f}) {
        SCOPED_TRACE(spacing);
        const VertexPath path(Circle(10), spacing);
        EXPECT_TRUE(path.IsClosed());
        EXPECT_NEAR(path.Length(), 2 * kPi * 10, 2 * kPi * 10 * 0.001f);
        // About 62.8 / 0.5 = 126 vertices at the wider spacing; the 2 leaves room for rounding at
        // the seam.
        EXPECT_NEAR(path.VertexCount(), path.Length() / spacing, 2);
        // The gaps run between neighbours in the list; the closing edge from the last vertex to
        // the first is not among them.
        for (int i = 1; i < path.VertexCount(); ++i) {
            ASSERT_NEAR(Distance(path.Vertex(i - 1), path.Vertex(i)), spacing, spacing * 0.02f);
        }
    }
}

TEST(VertexPath, PointDirectionAndRotationOnACircle) {
    const VertexPath path(Circle(10), 0.1f);
    const float quarter = path.Length() / 4;
    ExpectNear(path.PointAt(0), {10, 0, 0}, 1e-3f);
    // A quarter of the length is a quarter turn, from +x to +z.
    ExpectNear(path.PointAt(quarter), {0, 0, 10}, 0.02f);
    ExpectNear(path.PointAtFraction(0.5f), {-10, 0, 0}, 0.02f);
    ExpectNear(path.DirectionAt(0), {0, 0, 1}, 0.01f);
    ExpectNear(path.DirectionAt(quarter), {-1, 0, 0}, 0.01f);

    // Forward along the travel, up to its right (here outwards), so right points down.
    const Quat rotation = path.RotationAt(0);
    ExpectNear(rotation * kForward, {0, 0, 1}, 0.01f);
    ExpectNear(rotation * kUp, {1, 0, 0}, 0.01f);
    ExpectNear(rotation * kRight, {0, -1, 0}, 0.01f);
}

TEST(VertexPath, NormalOfAFlatClosedTrackIsHorizontalToTheRight) {
    for (bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "anticlockwise");
        const VertexPath path(Circle(25, clockwise), 0.25f);
        for (float fraction = 0; fraction < 1; fraction += 0.01f) {
            const Vec3 normal = path.NormalAt(fraction * path.Length());
            const Vec3 direction = path.DirectionAt(fraction * path.Length());
            // With travel along +z, Cross(kUp, direction) gives +x, which is the right-hand side.
            const Vec3 right = Normalized(Cross(kUp, direction));
            ASSERT_NEAR(normal.y, 0, 1e-5f);
            // Both vectors have unit length, so the dot product is the cosine of the angle between
            // them; 0.999 allows about 2.6 degrees.
            ASSERT_GT(Dot(normal, right), 0.999f) << fraction;
            // Right of travel is outwards when going anticlockwise and inwards when going clockwise.
            ASSERT_NEAR(Length(path.PointAt(fraction * path.Length()) + normal), clockwise ? 24 : 26, 0.05f);
        }
    }
}

TEST(VertexPath, PastTheEnds) {
    const VertexPath path(Line({0, 0, 0}, {0, 0, 10}), 0.1f);
    // The expected values below rest on a length of 10, so the test stops here if it is off.
    ASSERT_NEAR(path.Length(), 10, 1e-4f);
    struct Case {
        float distance;
        PathEnd end;
        float z;
    };
    // On a path of length 10, Loop takes 12 to 12 - 10 = 2 and -3 to 7. PingPong runs back from
    // the end, so 12 gives 20 - 12 = 8, and 25 is 5 into the next trip out. The distance 4.05
    // falls between vertices and checks the interpolation.
    const Case cases[] = {
        {12, PathEnd::Loop, 2},  {12, PathEnd::Clamp, 10},   {12, PathEnd::PingPong, 8}, {-3, PathEnd::Loop, 7},
        {-3, PathEnd::Clamp, 0}, {-3, PathEnd::PingPong, 3}, {25, PathEnd::PingPong, 5}, {4.05f, PathEnd::Clamp, 4.05f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(path.PointAt(c.distance, c.end).z, c.z, 1e-3f) << c.distance << " " << static_cast<int>(c.end);
    }
    EXPECT_NEAR(path.PointAtFraction(1.5f, PathEnd::Clamp).z, 10, 1e-4f);
    // NaN cannot be wrapped into the path's range by arithmetic, yet the answer has to be a real
    // point.
    EXPECT_TRUE(Finite(path.PointAt(NAN, PathEnd::Loop)));
}

TEST(VertexPath, ClosestPointAndDistanceAlong) {
    const VertexPath circle(Circle(10), 0.1f);
    ExpectNear(circle.ClosestPoint({20, 5, 0}), {10, 0, 0}, 0.01f);
    // The nearest point is (0, 0, -10), three quarters of the way round in the order +x, +z, -x,
    // -z.
    EXPECT_NEAR(circle.ClosestDistance({0, 3, -15}), circle.Length() * 0.75f, 0.05f);
    EXPECT_NEAR(circle.ClosestDistance(circle.PointAt(17.3f)), 17.3f, 0.01f);

    const VertexPath line(Line({0, 0, 0}, {0, 0, 10}), 0.1f);
    EXPECT_NEAR(line.ClosestDistance({3, 0, 4}), 4, 1e-4f);
    // A point before the start or beyond the end is held to that end, not to the line's extension.
    EXPECT_NEAR(line.ClosestDistance({0, 0, -5}), 0, 1e-4f);
    ExpectNear(line.ClosestPoint({1, 1, 50}), {0, 0, 10}, 1e-4f);
}

// The closest-point search passes over far boxes of edges; it must give what a walk over every edge gives, to the bit,
// the first edge winning a tie.
TEST(VertexPath, ClosestPointIsTheFirstNearestEdgeOfAll) {
    // The distance along the path at each vertex, summed as the path sums it.
    const auto along_of = [](const VertexPath& path) {
        // Float sums depend on their order, and the comparison below is exact, so the lengths must
        // be added one by one from the start. A closed path gets one more entry for its closing
        // edge, so the size less one is the number of edges in both cases.
        std::vector<float> along{0};
        const int count = path.VertexCount();
        for (int i = 1; i < count; ++i) along.push_back(along.back() + Distance(path.Vertex(i - 1), path.Vertex(i)));
        if (path.IsClosed() && count > 1)
            along.push_back(along.back() + Distance(path.Vertex(count - 1), path.Vertex(0)));
        return along;
    };
    const auto every_edge = [](const VertexPath& path, const std::vector<float>& along, Vec3 point) {
        const int count = path.VertexCount();
        Vec3 closest = path.Vertex(0);
        // Starting from vertex 0 at distance 0 also settles the NaN and infinite points: no
        // candidate compares as nearer, so this answer stands.
        float best = SquaredLength(point - closest), distance = 0;
        for (int i = 0; i + 1 < static_cast<int>(along.size()); ++i) {
            const Vec3 a = path.Vertex(i);
            // The remainder brings the closing edge's end back to vertex 0.
            const Vec3 edge = path.Vertex((i + 1) % count) - a;
            const float squared = SquaredLength(edge);
            // An edge of no length would divide by zero; its start point stands for it.
            const float t = squared > 0 ? Clamp01(Dot(point - a, edge) / squared) : 0.f;
            const Vec3 candidate = a + edge * t;
            // Strictly less, so on a tie the earlier edge keeps its place.
            if (SquaredLength(point - candidate) < best) {
                best = SquaredLength(point - candidate);
                closest = candidate;
                distance = along[i] + (along[i + 1] - along[i]) * t;
            }
        }
        return std::pair{distance, closest};
    };
    std::vector<Vec3> wiggle;
    for (int i = 0; i < 40; ++i) {
        const float angle = static_cast<float>(i) / 40 * 2 * kPi;
        // The radius swings between 95 and 145 while the height waves as well, which makes a loop
        // that is neither round nor flat.
        wiggle.push_back(Vec3{std::cos(angle), 0.05f * std::sin(5 * angle), std::sin(angle)} *
                         (120 + 25 * std::sin(3 * angle)));
    }
    // Out and back puts two edges on the same spot, so ties are common. Near 5000 neighbouring
    // floats lie about 0.0005 apart, which brings out rounding differences. The single point has
    // no edge with a length.
    const struct {
        const char* name;
        VertexPath path;
    } cases[] = {
        {"a long winding loop", VertexPath(BezierSpline::ThroughAnchors(wiggle, true), 0.5f)},
        {"out and back on itself", VertexPath(BezierSpline::ThroughAnchors({{0, 0, 0}, {0, 0, 60}, {0, 0, 0}}, false))},
        {"far from the origin", VertexPath(Line({5000, 0, 5000}, {5300, 0, 5000}), 0.2f)},
        {"one point", VertexPath(Line({1, 1, 1}, {1, 1, 1}))},
    };
    // The fixed seed gives the same points on every run.
    RandomStream random(11);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> along = along_of(c.path);
        // Besides the points that are not finite, the list takes vertices, where two edges meet
        // and tie, and then a random cloud around the middle vertex, with every third point spread
        // ten times as wide.
        std::vector<Vec3> points{{NAN, 0, 0}, {INFINITY, 0, 0}, c.path.Vertex(0)};
        for (int i = 0; i < c.path.VertexCount(); i += 23) points.push_back(c.path.Vertex(i));
        const Vec3 middle = c.path.Vertex(c.path.VertexCount() / 2);
        for (int i = 0; i < 1000; ++i)
            points.push_back(middle + random.InsideUnitSphere() * (i % 3 == 0 ? 400.f : 40.f));
        for (const Vec3& point : points) {
            const auto [distance, closest] = every_edge(c.path, along, point);
            // Compared without a tolerance: skipping far edges may save work but must not change
            // the result.
            ASSERT_EQ(c.path.ClosestDistance(point), distance) << point.x << " " << point.y << " " << point.z;
            ASSERT_TRUE(c.path.ClosestPoint(point) == closest);
        }
    }
}

TEST(VertexPath, DegenerateControlPointsGiveFiniteAnswers) {
    const Vec3 p{1, 2, 3};
    struct Case {
        const char* name;
        BezierSpline spline;
        float length;
    };
    // These take away what a direction is usually worked out from. A handle on its anchor makes
    // the curve's derivative zero there, a repeated anchor makes a segment without length, and the
    // last two rows have no segment at all.
    const Case cases[] = {
        {"every point the same", BezierSpline(std::vector<Vec3>(7, p), false), 0},
        {"closed on one spot", BezierSpline(std::vector<Vec3>(6, p), true), 0},
        {"a repeated anchor", BezierSpline::ThroughAnchors({{0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {0, 0, 10}}, false), 10},
        {"handles on their anchors", BezierSpline({{0, 0, 0}, {0, 0, 0}, {0, 0, 4}, {0, 0, 4}}, false), 4},
        {"straight up", Line({0, 0, 0}, {0, 6, 0}), 6},
        {"a single anchor", BezierSpline({p}, false), 0},
        {"nothing", BezierSpline(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VertexPath path(c.spline, 0.1f);
        EXPECT_NEAR(path.Length(), c.length, 1e-3f);
        // On the paths of zero length, even 0.5 lies past the end, so all three ways of handling
        // the ends have to cope with a length of 0.
        for (float distance : {0.f, 0.5f, 3.f, -1.f}) {
            for (PathEnd end : {PathEnd::Loop, PathEnd::Clamp, PathEnd::PingPong}) {
                ASSERT_TRUE(Finite(path.PointAt(distance, end)));
                const Vec3 direction = path.DirectionAt(distance, end);
                // Not just finite but of unit length, even where the path goes nowhere, so callers
                // can use the direction without checking it.
                ASSERT_NEAR(Length(direction), 1, 1e-4f);
                ASSERT_NEAR(Length(path.NormalAt(distance, end)), 1, 1e-4f);
                const Quat rotation = path.RotationAt(distance, end);
                ASSERT_TRUE(std::isfinite(rotation.w) && Finite(rotation * kForward));
            }
        }
        ASSERT_TRUE(Finite(path.ClosestPoint({4, 4, 4})));
        ASSERT_TRUE(std::isfinite(path.ClosestDistance({4, 4, 4})));
    }
}

TEST(VertexPath, NormalIsCarriedThroughAVerticalStretch) {
    // Two straight segments with a corner at (0, 0, 2): two units along +z, then four straight up.
    const VertexPath path(
        BezierSpline({{0, 0, 0}, {0, 0, 2}, {0, 0, 2}, {0, 0, 2}, {0, 2, 2}, {0, 2, 2}, {0, 4, 2}}, false), 0.1f);
    // Travel along +z has +x on its right.
    ExpectNear(path.NormalAt(1), {1, 0, 0}, 1e-3f);
    // Here the path climbs, and the cross product of up with up is zero, so it gives no right-hand
    // side. The normal from the flat part is carried on instead; the bend turns about the x axis,
    // so +x is still square to the travel.
    ExpectNear(path.NormalAt(path.Length() - 0.5f), {1, 0, 0}, 1e-3f);
    ExpectNear(path.DirectionAt(path.Length() - 0.5f), {0, 1, 0}, 1e-3f);
}

}  // namespace
}  // namespace tests
