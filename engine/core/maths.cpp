/*
 * Scalar, vector, quaternion, rectangle and box arithmetic, with angles in degrees at the
 * interface and radians inside. The functions hold no state; the damped springs keep theirs in the
 * caller's velocity, which must be passed back on the next step. Larger ones build on smaller
 * ones: the angle functions on Repeat, the vector Slerp on RotateTowards, and that on Angle and
 * AngleAxis. Degenerate input such as a zero length, range or axis mostly takes an early return
 * rather than a division by zero.
 */
#include "engine/core/maths.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Saturating conversion for a value that is already whole.
int ToIntSaturated(float whole) {
    // Casting NaN or an out-of-range float to int is undefined, so those cases leave first.
    if (std::isnan(whole)) return 0;
    // 2^31 is a float but INT_MAX is not; the largest float below it, 2147483520, still converts.
    if (whole >= 2147483648.f) return INT_MAX;
    if (whole <= -2147483648.f) return INT_MIN;
    return static_cast<int>(whole);
}

float To360(float degrees) {
    // fmod keeps the sign: -450 gives -90, and the next line makes it 270.
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0) wrapped += 360;
    // -1e-8 wraps to 360 in float, and -0 should read as 0.
    if (wrapped >= 360 || wrapped == 0) wrapped = 0;
    return wrapped;
}

// A unit vector at right angles to `v`: y itself for a level one, else as close to y as it can be.
Vec3 Perpendicular(Vec3 v) {
    Vec3 side = Cross(v, kUp);
    // A vector along kUp has almost no cross product with it, so kRight stands in.
    if (SquaredLength(side) < 1e-6f) side = Cross(v, kRight);
    return Normalized(Cross(side, v));
}

// A critically damped spring, integrated exactly enough for any frame length by a rational fit of exp(-x). A coarse
// step may carry it past the target, which `crossed` tells from where it started and where it got to; it stops there.
template <class T, class Crossed>
T DampedSpring(T current, T target, T& velocity, float smooth_time, float delta_time, Crossed crossed) {
    // Written this way round so that NaN returns here too; the velocity is left as it was.
    if (!(delta_time > 0)) return current;
    const float omega = 2 / std::max(1e-4f, smooth_time);
    const float x = omega * delta_time;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const T change = current - target;
    // From 0 to 10 at rest, with smooth_time 1 and delta_time 0.5: omega is 2, x is 1, decay about
    // 0.368, change and temp are both -10. The output is 10 - 20 * 0.368, about 2.63, and the
    // velocity about 7.37.
    const T temp = (velocity + omega * change) * delta_time;
    velocity = (velocity - omega * temp) * decay;
    const T output = target + (change + temp) * decay;
    if (crossed(target - current, output - target)) {
        velocity = T{};
        return target;
    }
    return output;
}

}  // namespace

int ClampInt(int value, int low, int high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// Zero counts as positive, so the result is never 0.
float Sign(float value) { return value >= 0 ? 1.f : -1.f; }

float Round(float value) {
    if (!std::isfinite(value) || std::abs(value) >= 8388608.f) return value;  // 2^23 and beyond are whole
    const double v = value;
    const double floor = std::floor(v);
    const double fraction = v - floor;
    if (fraction > 0.5) return static_cast<float>(floor + 1);
    if (fraction < 0.5) return static_cast<float>(floor);
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
    return static_cast<float>(std::fmod(floor, 2.0) == 0 ? floor : floor + 1);
}

int RoundToInt(float value) { return ToIntSaturated(Round(value)); }
int FloorToInt(float value) { return ToIntSaturated(std::floor(value)); }
int CeilToInt(float value) { return ToIntSaturated(std::ceil(value)); }

// The range may run downwards: from 10 to 0, the value 2 gives 0.8.
float InverseLerp(float a, float b, float value) { return a == b ? 0.f : Clamp01((value - a) / (b - a)); }

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    t = t * t * (3 - 2 * t);
    return a + (b - a) * t;
}

float MoveTowards(float current, float target, float max_delta) {
    // Landing on the target itself prevents overshoot and jitter. A negative max_delta moves away
    // from the target.
    if (std::abs(target - current) <= max_delta) return target;
    return current + Sign(target - current) * max_delta;
}

float Repeat(float value, float length) {
    if (!(length > 0)) return 0;
    // floor rather than truncation wraps negatives upwards: -30 in 360 gives 330. A tiny negative
    // value can round to `length` itself, so callers must allow for that end.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    if (!(length > 0)) return 0;
    // One there-and-back trip is twice the length: 7 over 5 stays 7 in 10, then 5 - |7 - 5| gives
    // 3.
    const float t = Repeat(value, length * 2);
    return length - std::abs(t - length);
}

float DeltaAngle(float from, float to) {
    float delta = Repeat(to - from, 360);
    // Picks the short way round: from 10 to 350 is 340, so -20. A half turn stays +180.
    if (delta > 180) delta -= 360;
    return delta;
}

float MoveTowardsAngle(float current, float target, float max_delta) {
    const float delta = DeltaAngle(current, target);
    if (-max_delta < delta && delta < max_delta) return target;
    // The result is not wrapped: from 358 towards 20 by 5 gives 363.
    return MoveTowards(current, current + delta, max_delta);
}

float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta_time) {
    // Passed when the start saw the target on the same side as the output now lies beyond it.
    return DampedSpring(current, target, velocity, smooth_time, delta_time,
                        [](float wanted, float beyond) { return (wanted > 0) == (beyond > 0); });
}

Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    t = Clamp01(t);
    const float length_a = Length(a);
    const float length_b = Length(b);
    if (length_a < kNormalizeEpsilon || length_b < kNormalizeEpsilon) return Lerp(a, b, t);
    // Direction and length are blended apart: lengths 1 and 3 at right angles meet halfway at 45
    // degrees with length 2.
    const Vec3 direction = RotateTowards(a / length_a, b / length_b, Angle(a, b) * t);
    return direction * (length_a + (length_b - length_a) * t);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float max_distance) {
    const Vec2 offset = target - current;
    const float distance = Length(offset);
    if (distance <= max_distance || distance == 0) return target;
    return current + offset / distance * max_distance;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float max_distance) {
    const Vec3 offset = target - current;
    const float distance = Length(offset);
    // The zero test matters when max_distance is negative: the first test then fails and the
    // offset would be divided by 0.
    if (distance <= max_distance || distance == 0) return target;
    return current + offset / distance * max_distance;
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float max_degrees) {
    const float length = Length(current);
    if (length < kNormalizeEpsilon || Length(target) < kNormalizeEpsilon) return current;
    const float angle = Angle(current, target);
    if (angle <= max_degrees) return Normalized(target) * length;
    Vec3 axis = Cross(current, target);
    // Opposite vectors give no axis through their cross product, so an axis at right angles to
    // `current` is used. The turn keeps the length of `current`.
    axis = SquaredLength(axis) < 1e-12f ? Perpendicular(current) : Normalized(axis);
    return AngleAxis(max_degrees, axis) * current;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float delta_time) {
    // In space, passed means beyond the plane through the target that faces the start.
    return DampedSpring(current, target, velocity, smooth_time, delta_time,
                        [](Vec3 wanted, Vec3 beyond) { return Dot(wanted, beyond) > 0; });
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const float squared = SquaredLength(normal);
    if (squared < 1e-12f) return v;
    // Dividing by the squared length lets `normal` have any length.
    return v - normal * (Dot(v, normal) / squared);
}

float Angle(Vec3 a, Vec3 b) {
    const float denominator = std::sqrt(SquaredLength(a) * SquaredLength(b));
    if (denominator < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return std::acos(Clamp(Dot(a, b) / denominator, -1, 1)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
}

// x comes first, so +z reads as 0 and +x as 90.
float Yaw(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

// The axes are already unit length, so this is AngleAxis without its normalising: poses are built with it by the
// hundred each frame.
// Ry * Rx * Rz written out: each half angle's sine and cosine found together, and the products' terms that are zero
// left out, the others summed in glm's order, so the result is the same to the bit.
Quat Euler(float x, float y, float z) {
    float sx, cx, sy, cy, sz, cz;
    sincosf(x * kDegToRad * 0.5f, &sx, &cx);
    sincosf(y * kDegToRad * 0.5f, &sy, &cy);
    sincosf(z * kDegToRad * 0.5f, &sz, &cz);
    // Ry * Rx alone; the next line multiplies Rz in on the right, so a vector turns about z first,
    // then x, then y.
    const Quat yx{cy * cx, cy * sx, sy * cx, -(sy * sx)};  // w, x, y, z
    return {yx.w * cz - yx.z * sz, yx.x * cz + yx.y * sz, yx.y * cz - yx.x * sz, yx.w * sz + yx.z * cz};
}
Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

// Reads back R = Ry * Rx * Rz. Row 1 of R is (cx sz, cx cz, -sx); column 2 is (sy cx, -sx, cy cx).
Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));  // m[column][row]
    const float sin_x = -m[2][1];
    // Never negative, so x stays within 90 degrees of level and other poses come back in an equal
    // form: Euler(100, 0, 0) reads as (80, 180, 180).
    const float cos_x = std::sqrt(m[0][1] * m[0][1] + m[1][1] * m[1][1]);
    const float x = std::atan2(sin_x, cos_x);
    float y, z;
    if (cos_x > 1e-4f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis: give it all to y. Column 0 is (cy, 0, -sy).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {To360(x * kRadToDeg), To360(y * kRadToDeg), To360(z * kRadToDeg)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    if (unit == Vec3{}) return {};
    return glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = Normalized(forward);
    if (f == Vec3{}) return {};
    Vec3 right = Normalized(Cross(up, f));
    if (right == Vec3{}) return FromToRotation(kForward, f);  // up is along forward: any roll will do
    // `up` is only a hint: forward is kept, and this axis is made square to it.
    const Vec3 true_up = Cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, true_up, f)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (a == Vec3{} || b == Vec3{}) return {};
    const float d = Dot(a, b);
    if (d >= 1 - 1e-6f) return {};
    // Near a half turn both 1 + d and the cross product vanish, leaving nothing to normalise
    // below.
    if (d <= -1 + 1e-6f) {
        return glm::angleAxis(kPi, Perpendicular(a));
    }
    const Vec3 c = Cross(a, b);
    // Normalising (1 + d, c) halves the angle without trigonometry: at 90 degrees d is 0 and c has
    // length 1, so w becomes 0.707, the cosine of 45.
    return glm::normalize(Quat(1 + d, c.x, c.y, c.z));
}

Quat Inverse(Quat rotation) { return glm::inverse(rotation); }

float Angle(Quat a, Quat b) {
    // q and -q are the same rotation, hence the absolute value.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    // One float step below 1 would already read as about 0.04 degrees, so rounding noise counts as
    // no angle.
    return d > 1 - 1e-7f ? 0.f : 2 * std::acos(d) * kRadToDeg;
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // Flipping the sign keeps the rotation but blends along the shorter arc.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a * (1 - t) + b * t);
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Quat RotateTowards(Quat current, Quat target, float max_degrees) {
    const float angle = Angle(current, target);
    if (angle <= max_degrees || angle == 0) return target;
    return Slerp(current, target, max_degrees / angle);
}

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
    // Scaling the rotation's columns applies scale first, then rotation, then position.
    Mat4 matrix = glm::mat4_cast(rotation);
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vec4(position, 1);
    return matrix;
}

Rect Rect::FromCorners(Vec2 a, Vec2 b) {
    const Vec2 low = glm::min(a, b);
    const Vec2 high = glm::max(a, b);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Rect::Contains(Vec2 point) const {
    // The far edges are left out, so a point on the border of two adjoining rectangles belongs to
    // one of them.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.x < x + width && other.x + other.width > x && other.y < y + height && other.y + other.height > y;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(Min(), other.Min());
    const Vec2 high = glm::min(Max(), other.Max());
    // Without overlap the size is clamped to 0: spans 0 to 2 and 5 to 6 give start 5, width 0.
    return {low.x, low.y, std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)};
}

// Solves from + at * along = a + u * ab + v * ac by the Möller-Trumbore method. The result counts
// in lengths of `along`, so it is a distance only if that is a unit vector.
std::optional<float> MeetsTriangle(Vec3 from, Vec3 along, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 p = Cross(along, ac);
    const float det = Dot(ab, p);
    // The line runs parallel to the triangle, or the triangle has no area. Either sign of det is
    // accepted, so both faces are hit.
    if (std::abs(det) < 1e-12f) return std::nullopt;
    const Vec3 from_a = from - a;
    const float u = Dot(from_a, p) / det;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 q = Cross(from_a, ab);
    const float v = Dot(along, q) / det;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float at = Dot(ac, q) / det;
    if (at < 0) return std::nullopt;
    return at;
}

bool Bounds::Contains(Vec3 point) const {
    // Both ends count here, unlike in Rect::Contains.
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

void Bounds::Include(const Bounds& other) {
    Include(other.min);
    Include(other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = TransformPoint(matrix, Center());
    const Vec3 extents = Extents();
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values add up the farthest any corner gets along this axis: extents (1, 1, 1)
        // turned 45 degrees about y reach (1.41, 1, 1.41). The box stays aligned to the axes, so
        // repeated turns can make it grow.
        reach[axis] = std::abs(matrix[0][axis]) * extents.x + std::abs(matrix[1][axis]) * extents.y +
                      std::abs(matrix[2][axis]) * extents.z;
    }
    return {center - reach, center + reach};
}

}  // namespace engine
