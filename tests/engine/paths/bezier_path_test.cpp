/*
 * Checks the component that puts a Bezier path on an object: answers come in world space from
 * points given in the object's space, and the measured path follows later changes to its points,
 * closing and spacing.
 */
#include "engine/paths/bezier_path.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

class BezierPathTest : public EngineTest {};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(BezierPathTest, AnswersInTheWorldFromPointsInItsObject) {
    Object& track = NewObject("Track", {100, 0, 0});
    track.SetLocalEuler({0, 90, 0});  // local +z runs along world +x
    BezierPath& path = track.Add<BezierPath>();
    path.SetAnchors({{0, 0, 0}, {0, 0, 10}}, false);

    EXPECT_NEAR(path.Length(), 10, 1e-4f);
    // Four units along local z become four along world x, starting from the object at x = 100.
    ExpectNear(path.PointAtDistance(4), {104, 0, 0}, 1e-3f);
    ExpectNear(path.PointAtFraction(1), {110, 0, 0}, 1e-3f);
    ExpectNear(path.NormalAtDistance(4), {0, 0, -1}, 1e-4f);  // to the right of travel, in the world
    ExpectNear(path.RotationAtDistance(4) * kForward, {1, 0, 0}, 1e-4f);
    // The rotation's up is the path's normal, not the world's up.
    ExpectNear(path.RotationAtDistance(4) * kUp, {0, 0, -1}, 1e-4f);
    ExpectNear(path.ClosestPoint({103, 5, 2}), {103, 0, 0}, 1e-3f);
    EXPECT_NEAR(path.ClosestDistance({103, 5, 2}), 3, 1e-3f);
}

TEST_F(BezierPathTest, RebuildsWhenAPointMoves) {
    BezierPath& path = NewObject("Hose").Add<BezierPath>();
    path.SetPoints({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}, false);
    // Measuring here makes the path exist before its points move, so the next reading shows that
    // it was rebuilt.
    EXPECT_NEAR(path.Length(), 3, 1e-4f);
    path.SetPoint(3, {0, 0, 6});
    path.SetPoint(2, {0, 0, 4});
    path.SetPoint(1, {0, 0, 2});
    EXPECT_NEAR(path.Length(), 6, 1e-4f);
    path.SetClosed(true);
    EXPECT_NEAR(path.Length(), 12, 1e-3f) << "there and back along the closing segment";
    path.spacing = 1;
    // A length of 12 at a spacing of 1 needs about a dozen vertices. No setter is called for the
    // spacing, so Path() has to take the change into account itself.
    EXPECT_LT(path.Path().VertexCount(), 14);
}

}  // namespace
}  // namespace tests
