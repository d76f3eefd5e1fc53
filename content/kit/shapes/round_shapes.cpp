// The shapes turned about an axis: lathes and all that is made from them, and tubes.

#include <cmath>

#include "content/kit/shapes/shapes.h"
#include "content/kit/shapes/sweep.h"
#include "engine/core/random.h"

namespace kit {

using namespace engine;
using detail::Ring;

namespace {

// Gives steps + 1 points as (distance from axis, height), both ends included. At 90 degrees the
// float cosine can fall just below 0, so the clamp keeps the radius from turning negative.
std::vector<Vec2> HalfCircle(float radius, float center_y, int steps, float from_degrees, float to_degrees) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle =
            Lerp(from_degrees, to_degrees, static_cast<float>(i) / static_cast<float>(steps)) * kDegToRad;
        points.push_back({std::max(0.f, radius * std::cos(angle)), center_y + radius * std::sin(angle)});
    }
    return points;
}

}  // namespace

// Turns a profile of (radius, height) points about the y axis, one ring per point.
Mesh Lathe(std::span<const Vec2> profile, int segments, bool closed) {
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // A point given twice in a row marks a hard edge: its second ring is not joined to the
        // first. Cone uses this for its rim.
        const bool repeat = i > 0 && profile[i] == profile[i - 1];
        rings.push_back({.center = {0, profile[i].y, 0}, .radius = profile[i].x, .joined = !repeat});
    }
    return detail::Sweep(rings, std::max(3, segments), closed && profile.size() > 2);
}

// Scales a unit sphere. Eight segments give 4 steps from pole to pole, so 5 rings.
Mesh Ellipsoid(Vec3 radii, int segments) {
    segments = std::max(4, segments);
    const std::vector<Vec2> profile = HalfCircle(1, 0, segments / 2, -90, 90);
    Mesh mesh = Lathe(profile, segments);
    for (Vec3& position : mesh.positions) position *= radii;
    // Uneven scaling tilts the surface, so the sphere's normals no longer fit.
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return mesh;
}

Mesh Sphere(float radius, int segments) { return Ellipsoid({radius, radius, radius}, segments); }

// Like Ellipsoid, but with about half the rings from pole to pole and with the poles on the z
// axis.
Mesh Lens(Vec3 radii, int segments) {
    segments = std::max(6, segments);
    Mesh mesh = Lathe(HalfCircle(1, 0, std::max(2, segments / 4), -90, 90), segments);
    // A quarter turn about x takes the lathe's axis from y to z.
    for (Vec3& position : mesh.positions) position = Vec3{position.x, position.z, -position.y} * radii;
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return mesh;
}

// Stands on y = 0 and reaches up to `height`. With radius 0.5 and height 2 the half circles centre
// on 0.5 and 1.5.
Mesh Capsule(float radius, float height, int segments) {
    // When the height is less than the diameter, the shape becomes a sphere as tall as `height`.
    radius = std::min(radius, height / 2);
    const int steps = std::max(2, segments / 4);
    std::vector<Vec2> profile = HalfCircle(radius, radius, steps, -90, 0);
    const std::vector<Vec2> top = HalfCircle(radius, height - radius, steps, 0, 90);
    // With no straight part the two half circles share their middle point, and Lathe would take
    // the repeat for a hard edge.
    profile.insert(profile.end(), top.begin() + (height - 2 * radius < 1e-4f ? 1 : 0), top.end());
    return Lathe(profile, segments);
}

Mesh Cone(float radius, float height, int segments) {
    const Vec2 profile[] = {{0, 0}, {radius, 0}, {radius, 0}, {0, height}};
    return Lathe(profile, segments);
}

// The last profile point does not repeat the first; `closed` joins them.
Mesh Torus(float major_radius, float minor_radius, int segments, int sides) {
    std::vector<Vec2> profile;
    for (int i = 0; i < std::max(3, sides); ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(std::max(3, sides));
        profile.push_back({major_radius + minor_radius * std::cos(angle), minor_radius * std::sin(angle)});
    }
    return Lathe(profile, segments, true);
}

// The three waves sum to between -3 and 3, so a lumpiness of 0.2 scales points by 0.8 to 1.2. The
// lump depends on position alone, so vertices sharing a place stay together.
Mesh Blob(Vec3 radii, std::uint32_t seed, float lumpiness, int segments) {
    Mesh mesh = Ellipsoid({1, 1, 1}, segments);
    RandomStream random(seed * 2654435761u + 17);
    struct Wave {
        Vec3 direction;
        float phase;
    };
    Wave waves[3];
    for (Wave& wave : waves) wave = {random.OnUnitSphere() * random.Float(1.6f, 2.6f), random.Float(0, 2 * kPi)};
    for (Vec3& position : mesh.positions) {
        float lump = 0;
        for (const Wave& wave : waves) lump += std::sin(Dot(position, wave.direction) + wave.phase);
        position *= radii * (1 + lumpiness * lump / 3);
    }
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return mesh;
}

// Sweeps a circle along the path, its radius blended by distance travelled rather than by point
// count. Fewer than 2 points give an empty mesh.
Mesh Tube(std::span<const Vec3> path, float radius_start, float radius_end, int sides) {
    if (path.size() < 2) return {};
    std::vector<float> along{0};
    for (std::size_t i = 1; i < path.size(); ++i) along.push_back(along.back() + Distance(path[i - 1], path[i]));
    const float length = std::max(along.back(), 1e-5f);
    auto tangent_at = [&](std::size_t i) {
        // Uses the neighbours on both sides, or the one there is at an end.
        const Vec3 from = path[i > 0 ? i - 1 : 0], to = path[std::min(i + 1, path.size() - 1)];
        return Normalized(to - from);
    };
    // Parallel transport keeps the rings from twisting round the bends.
    Vec3 tangent = tangent_at(0);
    // Near the vertical the cross product with up would vanish, so right is used instead.
    Vec3 normal = Normalized(Cross(std::abs(tangent.y) < 0.9f ? kUp : kRight, tangent));
    std::vector<Ring> rings;
    // Reads the current `normal` and `tangent`, so both must be updated before each call.
    auto add = [&](Vec3 center, float radius) {
        rings.push_back({.center = center, .normal = normal, .binormal = Cross(normal, tangent), .radius = radius});
    };
    // Two extra rings close the end as a shallow dome, 0.45 of the radius deep; the far end gets
    // the same.
    add(path[0] - tangent * radius_start * 0.45f, 0);
    add(path[0] - tangent * radius_start * 0.2f, radius_start * 0.8f);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 next_tangent = tangent_at(i);
        // Drops the part of the last normal that lies along the new tangent, so it turns no more
        // than the path does.
        normal = Normalized(ProjectOnPlane(normal, next_tangent));
        tangent = next_tangent;
        add(path[i], Lerp(radius_start, radius_end, along[i] / length));
    }
    add(path.back() + tangent * radius_end * 0.2f, radius_end * 0.8f);
    add(path.back() + tangent * radius_end * 0.45f, 0);
    return detail::Sweep(rings, std::max(3, sides), false);
}

// Starts at the origin going up and bends towards +x for positive angles. `steps` must be at least
// 1.
Mesh BentTube(float length, float bend_degrees, float radius_start, float radius_end, int sides, int steps) {
    std::vector<Vec3> path;
    const float bend = bend_degrees * kDegToRad;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        if (std::abs(bend) < 1e-4f) {
            path.push_back({0, length * t, 0});
        } else {
            // Keeps the arc at `length` whatever the bend: length 1 at 90 degrees gives radius
            // 0.637 and ends at (0.637, 0.637). A bend near 0 would divide by almost nothing,
            // hence the straight case.
            const float radius = length / bend;
            path.push_back({radius * (1 - std::cos(bend * t)), radius * std::sin(bend * t), 0});
        }
    }
    return Tube(path, radius_start, radius_end, sides);
}

}  // namespace kit
