/*
 * Pins the maths helpers to their conventions: left-handed turns, angles in degrees, and a defined
 * answer at the edges of each range. Many tests walk a table of inputs and expected results.
 * Vectors are compared by distance where rounding may differ, and exactly where a function has to
 * land on its target.
 */
#include "engine/core/maths.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>

namespace engine {
namespace {

// Measures the length of the difference, so one tolerance covers all three axes. The vector is
// printed because a distance alone does not show which axis is off.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(Distance(actual, expected), 0, tolerance)
        << "got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(Handedness, APositiveTurnAboutEachAxisGoesTheLeftHandedWay) {
    struct Case {
        Quat rotation;
        Vec3 from, to;
    };
    // Each row turns `from` and expects `to`. A pitch of 30 lowers forward by sin 30 and leaves
    // cos 30 ahead, hence (0, -0.5, 0.866). Rows with two turns fix their order: for (0, 90, 90) z
    // takes up to -right, then y takes -right to forward; the other way round it would end at
    // -right.
    const Case cases[] = {
        {AngleAxis(90, kUp), kForward, kRight},   // clockwise seen from above
        {AngleAxis(90, kUp), kRight, -kForward},  //
        {AngleAxis(90, kRight), kForward, -kUp},  // a positive pitch looks down
        {AngleAxis(90, kForward), kRight, kUp},   //
        {Euler(30, 0, 0), kForward, {0, -0.5f, 0.8660254f}},
        {Euler(0, 90, 90), kUp, kForward},     // z first, then x, then y
        {Euler(90, 90, 0), kForward, -kUp},    //
        {Euler(90, 0, 90), kRight, kForward},  // z turns right to up, x turns up to forward
        {LookRotation(kRight), kForward, kRight},
        {LookRotation({0, 0, -1}), kRight, {-1, 0, 0}},
        {LookRotation({1, 0, 1}, kUp), kUp, kUp},
    };
    for (const Case& c : cases) ExpectNear(c.rotation * c.from, c.to);
}

TEST(Handedness, EulerIsTheProductOfItsThreeTurnsToTheBit) {
    // Poses and saved turns repeat exactly only if it gives what the product of the turns about each axis gives.
    const auto product = [](float x, float y, float z) {
        return glm::angleAxis(y * kDegToRad, kUp) * glm::angleAxis(x * kDegToRad, kRight) *
               glm::angleAxis(z * kDegToRad, kForward);
    };
    // Uneven steps over more than a full turn each way reach angles that a table of round numbers
    // would miss.
    for (float x = -370; x <= 370; x += 7.31f) {
        for (float y = -370; y <= 370; y += 11.7f) {
            for (const float z : {0.f, 0.37f, -45.f, 90.f, 212.9f}) {
                const Quat euler = Euler(x, y, z), expected = product(x, y, z);
                // Plain == on the four parts lets no difference in the last bit through, which a
                // tolerance or an angle between the two would hide.
                ASSERT_TRUE(euler.w == expected.w && euler.x == expected.x && euler.y == expected.y &&
                            euler.z == expected.z)
                    << x << ", " << y << ", " << z;
            }
        }
    }
}

TEST(Handedness, YawAndSignedAnglesTurnFromForwardTowardsRight) {
    EXPECT_FLOAT_EQ(Yaw(kRight), 90);
    EXPECT_FLOAT_EQ(Yaw({-1, 0, 0}), -90);
    EXPECT_FLOAT_EQ(Yaw({0, 0, -1}), 180);
    EXPECT_FLOAT_EQ(Yaw(Euler(0, 37, 0) * kForward), 37);
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90);
    EXPECT_FLOAT_EQ(SignedAngle(kForward, {-1, 0, 0}, kUp), -90);
    // The same turn seen from the other end of the axis goes the other way, so the sign flips.
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, -kUp), -90);
    EXPECT_FLOAT_EQ(Angle(kForward, {0, 1, 1}), 45);
    // A zero vector has no direction; the answer is 0, not NaN.
    EXPECT_FLOAT_EQ(Angle(kForward, kZero), 0);
}

TEST(EulerAngles, ReadBackEachAxisBetween0And360) {
    struct Case {
        Vec3 in, out;
    };
    // Negative angles come back a full turn higher, -10 as 350, and 370 comes back as 10. At
    // pitches of 90 and 270 yaw and roll turn about the same line, so many triples fit; these rows
    // expect all of it as yaw and a roll of 0.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},    {{80, 200, 45}, {80, 200, 45}},
        {{0, 0, 0}, {0, 0, 0}},       {{90, 30, 0}, {90, 30, 0}},
        {{270, 0, 0}, {270, 0, 0}},   {{0, 180, 0}, {0, 180, 0}},
    };
    for (const Case& c : cases) {
        // The tolerance is wider than the default because close to straight up or down a tiny
        // error in the quaternion grows into a much larger one in the angle.
        ExpectNear(EulerAngles(Euler(c.in)), c.out, 2e-2f);
        const Vec3 back = EulerAngles(Euler(c.in));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0);
            EXPECT_LT(back[axis], 360);
        }
    }
    // Angles beyond the readable range come back as the same rotation.
    const Quat odd = Euler(120, 30, 10);
    // A pitch of 120 is past straight down. The same rotation can be written (60, 210, 190), so
    // the rotations are compared, not the numbers.
    EXPECT_NEAR(Angle(Euler(EulerAngles(odd)), odd), 0, 1e-2f);
}

TEST(Rotations, FromToAndTowardsLandWhereTheyShould) {
    ExpectNear(FromToRotation(kForward, kRight) * kForward, kRight);
    ExpectNear(FromToRotation(kUp, {0, 0, 2}) * kUp, kForward);
    // Opposite directions have a zero cross product and so give no axis. About y, up stays where
    // it is, as checked below.
    const Quat half = FromToRotation(kForward, -kForward);  // about y
    ExpectNear(half * kForward, -kForward);
    ExpectNear(half * kUp, kUp);
    // Here y is the very line to be reversed and cannot be the axis, so a different one has to
    // serve.
    ExpectNear(FromToRotation(kUp, -kUp) * kUp, -kUp);
    EXPECT_FLOAT_EQ(Angle(FromToRotation(kUp, kUp), Quat{}), 0);

    const Quat target = Euler(0, 90, 0);
    EXPECT_NEAR(Angle(RotateTowards(Quat{}, target, 30), Quat{}), 30, 1e-3f);
    // Only 10 degrees are left and the step is 30, so the result is the target itself and can be
    // compared with ==.
    EXPECT_EQ(RotateTowards(Euler(0, 80, 0), target, 30), target);
    // The length of the turned vector is kept: 2 at 45 degrees is sqrt(2) along each axis.
    ExpectNear(RotateTowards(kForward * 2.f, kRight, 45), Vec3(std::sqrt(2.f), 0, std::sqrt(2.f)));
    EXPECT_EQ(RotateTowards(kForward * 2.f, kRight, 90), kRight * 2.f);
    // Slerp blends the length along with the direction: halfway between lengths 1 and 3 is 2.
    ExpectNear(Slerp(kForward, kRight * 3.f, 0.5f), Vec3(1, 0, 1) / std::sqrt(2.f) * 2.f);
}

TEST(Rounding, HalvesGoToEvenAndConversionsSaturate) {
    struct Case {
        float in, rounded;
    };
    // -0.49999997 catches rounding done by adding a half away from zero: in float that sum becomes
    // -1. 1e10 does not fit in an int, so it catches a detour through one.
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},     {2.5f, 2},         {-0.5f, 0},     {-1.5f, -2},
                          {-2.5f, -2}, {2.49999f, 2}, {-0.49999997f, 0}, {1e10f, 1e10f}, {3.7f, 4}};
    for (const Case& c : cases) EXPECT_EQ(Round(c.in), c.rounded) << c.in;

    struct IntCase {
        int (*convert)(float);
        float in;
        int out;
    };
    // NaN gives 0, and values beyond the int range stop at its nearer end. A bare cast of any of
    // these to int would be undefined behaviour.
    const IntCase ints[] = {
        {RoundToInt, std::nanf(""), 0}, {RoundToInt, 1e20f, INT_MAX},   {RoundToInt, -1e20f, INT_MIN},
        {RoundToInt, 2.5f, 2},          {FloorToInt, -0.5f, -1},        {CeilToInt, -0.5f, 0},
        {CeilToInt, INFINITY, INT_MAX}, {FloorToInt, std::nanf(""), 0},
    };
    for (const IntCase& c : ints) EXPECT_EQ(c.convert(c.in), c.out) << c.in;
}

TEST(Scalars, LerpsClampAndMovesLandExactly) {
    EXPECT_FLOAT_EQ(Lerp(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Lerp(0, 10, -1), 0);
    EXPECT_EQ(Lerp(Vec3{}, kOne, 3), kOne);
    EXPECT_FLOAT_EQ(InverseLerp(2, 4, 3), 0.5f);
    // Equal ends leave no range to divide by; the answer is 0 wherever the value lies.
    EXPECT_FLOAT_EQ(InverseLerp(5, 5, 7), 0);
    EXPECT_FLOAT_EQ(SmoothStep(0, 10, 0.5f), 5);
    // 3t^2 - 2t^3 at t = 0.25 is 0.1875 - 0.03125 = 0.15625, times the range of 10.
    EXPECT_FLOAT_EQ(SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Clamp(5, 10, 0), 10);  // crossed bounds: the lower one wins
    EXPECT_FLOAT_EQ(Sign(0), 1);

    float value = 0;
    // The moves go to 0.3, 0.6 and then 0.7: the last one is cut short and must give the target
    // exactly, without a rounding error from adding up.
    for (int i = 0; i < 3; ++i) value = MoveTowards(value, 0.7f, 0.3f);
    EXPECT_EQ(value, 0.7f);
    Vec3 point{};
    for (int i = 0; i < 4; ++i) point = MoveTowards(point, {0.1f, 0.2f, 0.3f}, 0.1f);
    EXPECT_EQ(point, Vec3(0.1f, 0.2f, 0.3f));
    // The short way from 350 to 10 is 20 degrees up, less than the step, and the result is 10, not
    // 370.
    EXPECT_EQ(MoveTowardsAngle(350, 10, 25), 10);

    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Repeat(-1, 3), 2);
    // Up to 3, then 1 back down, gives 2.
    EXPECT_FLOAT_EQ(PingPong(4, 3), 2);
}

TEST(Vectors, NormalizingATinyVectorGivesZero) {
    // A length of a millionth is not zero but already counts as having no direction.
    EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), kZero);
    EXPECT_EQ(Normalized(Vec2(0, 0)), Vec2());
    ExpectNear(Normalized(Vec3(3, 4, 0)), {0.6f, 0.8f, 0});
    // The normal need not have length 1; this one has length 2.
    ExpectNear(ProjectOnPlane({1, 1, 0}, {0, 2, 0}), {1, 0, 0});
    ExpectNear(Cross(kUp, kForward), kRight);  // right = up x forward
}

TEST(SmoothDamp, FollowsLikeACriticallyDampedSpringAndNeverOvershoots) {
    const float smooth_time = 0.5f;
    float value = 0;
    float velocity = 0;
    float previous = 0;
    int frame = 0;
    // Thirty frames of 1/60 s make exactly one smooth_time. About 10 * 3 * 0.135 = 4.06 of the gap
    // should then be left. `velocity` carries the motion from one call to the next and must not be
    // reset in between.
    for (; frame < 30; ++frame) {
        value = SmoothDamp(value, 10, velocity, smooth_time, 1 / 60.f);
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 10);
        previous = value;
    }
    // A critically damped spring with omega = 2 / smooth_time has (1 + 2) e^-2 of the gap left after smooth_time.
    EXPECT_NEAR(10 - value, 10 * 3 * std::exp(-2.f), 0.05f);
    for (; frame < 300; ++frame) value = SmoothDamp(value, 10, velocity, smooth_time, 1 / 60.f);
    EXPECT_NEAR(value, 10, 1e-3f);
    // One long frame would cross the target.
    velocity = 100;
    EXPECT_EQ(SmoothDamp(9, 10, velocity, 0.1f, 1), 10);
    Vec3 velocity3{};
    // A step of zero seconds must leave the value where it is, not turn it into NaN.
    EXPECT_EQ(SmoothDamp(kZero, kOne, velocity3, 0.1f, 0), kZero);
}

TEST(Shapes, RectsAndBounds) {
    // The corners may come in any order. The smaller coordinates become the position, the
    // differences the size: 4 wide and 2 high.
    const Rect rect = Rect::FromCorners({4, 3}, {0, 1});
    EXPECT_EQ(rect, (Rect{0, 1, 4, 2}));
    EXPECT_TRUE(rect.Contains({0, 1}));
    EXPECT_FALSE(rect.Contains({4, 2}));  // the far edges are outside
    EXPECT_TRUE(rect.Overlaps({3, 2, 5, 5}));
    // This one begins at x = 4, where `rect` ends; touching edges do not overlap.
    EXPECT_FALSE(rect.Overlaps({4, 1, 1, 1}));
    EXPECT_EQ(rect.Intersection({3, 2, 5, 5}), (Rect{3, 2, 1, 1}));
    // Rects that lie apart give a width of 0, not a negative one.
    EXPECT_EQ(rect.Intersection({10, 10, 1, 1}).width, 0);

    const Bounds box = Bounds::Around(kZero, {2, 2, 2});
    const Bounds turned = box.Transformed(Placement({10, 0, 0}, Euler(0, 45, 0), {2, 1, 1}));
    ExpectNear(turned.Center(), {10, 0, 0});
    // Half sizes (1, 1, 1) scale to (2, 1, 1). Turned by 45 degrees, x reaches 2 cos 45 + 1 sin
    // 45, about 2.12.
    EXPECT_NEAR(turned.Extents().x, 3 * std::sqrt(0.5f), 1e-4f);
    // The far corner of a Bounds is inside, unlike the far edges of a Rect.
    EXPECT_TRUE(box.Contains(kOne));
    // Scale first, then turn, then move: forward becomes (0, 0, 2), then (2, 0, 0), then (3, 0,
    // 0).
    ExpectNear(TransformPoint(Placement({1, 0, 0}, Euler(0, 90, 0), {2, 2, 2}), kForward), {3, 0, 0});
}

TEST(Shapes, ALineMeetsATriangleAheadOnEitherFace) {
    const Vec3 a{0, 0, 0}, b{2, 0, 0}, c{0, 2, 0};
    const struct {
        Vec3 from, along;
        std::optional<float> at;
    } cases[] = {
        {{0.5f, 0.5f, -4}, {0, 0, 2}, 2.f},  // in lengths of `along`
        {{0.5f, 0.5f, 4}, {0, 0, -1}, 4.f},  // from behind
        {{0.5f, 0.5f, 4}, {0, 0, 1}, {}},    // it lies back along the line
        {{1.5f, 1.5f, -4}, {0, 0, 1}, {}},   // past the long edge
        {{-1, 0.5f, 0}, {1, 0, 0}, {}},      // in its plane
        {{1, 1, -1}, {0, 0, 1}, 1.f},        // on the long edge
    };
    for (const auto& line : cases) {
        const std::optional<float> at = MeetsTriangle(line.from, line.along, a, b, c);
        // ASSERT leaves the test on a mismatch, so the lines below do not read an empty optional.
        ASSERT_EQ(at.has_value(), line.at.has_value()) << line.from.x << ", " << line.from.y << ", " << line.from.z;
        if (at) {
            EXPECT_NEAR(*at, *line.at, 1e-5f);
        }
    }
}

}  // namespace
}  // namespace engine
