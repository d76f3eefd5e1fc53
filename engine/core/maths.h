#pragma once

// 32-bit floats; left-handed with y up and z forward; angles in degrees; Euler order z, x, y.
// Plain arithmetic comes from glm and <algorithm>; here is what needs a convention or a guard. The small ones are
// inline, as they run per vertex and per step in other layers.

#include <cmath>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;  // all of these start as zero or identity
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// Unlike std::clamp, safe with crossed bounds: the lower one is tested first.
inline float Clamp(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}
int ClampInt(int value, int low, int high);
inline float Clamp01(float value) { return Clamp(value, 0, 1); }
float Sign(float value);   // 1 for zero
float Round(float value);  // halves go to the even neighbour
// The conversions to int saturate, and turn NaN into 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }  // every lerp clamps t to 0..1
float InverseLerp(float a, float b, float value);
float SmoothStep(float a, float b, float t);
float MoveTowards(float current, float target, float max_delta);  // lands exactly
float Repeat(float value, float length);
float PingPong(float value, float length);
float DeltaAngle(float from, float to);  // -180..180
float MoveTowardsAngle(float current, float target, float max_delta);
// Damped follow that arrives in about smooth_time seconds; `velocity` is the caller's to keep between calls.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta_time);

inline float SquaredLength(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Length(Vec3 v) { return std::sqrt(SquaredLength(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline float Distance(Vec3 a, Vec3 b) { return Length(b - a); }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline constexpr float kNormalizeEpsilon = 1e-5f;
// Zero when shorter than kNormalizeEpsilon.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length < kNormalizeEpsilon ? Vec2{} : v / length;
}
inline Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length < kNormalizeEpsilon ? Vec3{} : v / length;
}
Vec3 WithY(Vec3 v, float y);
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Slerp(Vec3 a, Vec3 b, float t);
Vec2 MoveTowards(Vec2 current, Vec2 target, float max_distance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float max_distance);
// Turns a direction by at most max_degrees, keeping its length.
Vec3 RotateTowards(Vec3 current, Vec3 target, float max_degrees);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float delta_time);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);  // about y, positive turns forward towards right
float Yaw(Vec3 direction);                         // atan2(x, z)

Quat Euler(float x, float y, float z);
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);  // each 0..360
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);  // identity for a zero direction
Quat FromToRotation(Vec3 from, Vec3 to);         // a half turn goes about y where it can
Quat Inverse(Quat rotation);
float Angle(Quat a, Quat b);
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat current, Quat target, float max_degrees);

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale = kOne);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

// An axis-aligned rectangle from its bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 a, Vec2 b);
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    Rect Intersection(const Rect& other) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  // unit length

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

// How far from `from`, in lengths of `along`, a line meets the triangle abc on either face, when it meets it ahead
// (at 0 or beyond); none when it passes by or runs in its plane.
std::optional<float> MeetsTriangle(Vec3 from, Vec3 along, Vec3 a, Vec3 b, Vec3 c);

// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    bool Contains(Vec3 point) const;
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Include(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
