/*
 * Traces a falling path to its first hit, draws a cubic curve from the nozzle to that hit, and
 * lets the shown points chase the curve. OnStart fills both point lists, so the first frame has no
 * easing to do. After that OnUpdate recomputes updated_points and moves points towards them, and
 * OnLateUpdate builds the tube from points.
 */
#include "game/world/props/water_stream.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/props/cylinder_generator.h"

namespace game {

namespace {

constexpr int kSteps = 100;
constexpr float kStepLength = 0.1f;
constexpr float kEaseSpeed = 10;  // units a second that a displayed point moves towards its target

}  // namespace

Vec3 WaterStream::FindCollisionPoint(Vec3& impact_dir, Vec3& water_hit_dir) const {
    impact_dir = engine::kUp;
    water_hit_dir = engine::kUp;
    if (!origin) return {};
    std::vector<Vec3> path{origin->Position()};
    path.reserve(kSteps + 1);
    const Vec3 right = origin->Right();
    float g = gravity;
    for (int step = 0; step < kSteps; ++step) {
        path.push_back(path.back() + (right * stream_power + Vec3{0, -1, 0} * g) * kStepLength);
        // The fall steepens as it goes: with gravity 0.2 the first steps drop 0.02, 0.022 and
        // 0.024 units, while stream_power 1 carries each of them 0.1 along the nozzle's right
        // axis.
        g += gravity * 0.1f;
    }
    const auto [hit, step] = engine::Physics::LinecastAlong(path, {.mask = collision_layer});
    if (!hit) return {};
    water_hit_dir = engine::Normalized(path[step + 1] - path[step]);
    impact_dir = hit.normal;
    return hit.point;
}

Vec3 WaterStream::EvaluateCurve(Vec3 a1, Vec3 c1, Vec3 c2, Vec3 a2, float t) {
    const float u = 1 - t;
    return a1 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + a2 * (t * t * t);
}

void WaterStream::DrawCurve() {
    Vec3 impact_dir, water_hit_dir;
    const Vec3 hit = FindCollisionPoint(impact_dir, water_hit_dir);
    const Vec3 nozzle = origin ? origin->Position() : object().Position();
    const Vec3 right = origin ? origin->Right() : object().Right();
    const Vec3 a1 = nozzle;
    const Vec3 c1 = nozzle + right * 2.f;
    const Vec3 c2 = hit + water_hit_dir * 0.5f;
    updated_points.clear();
    // At least one segment keeps the division below from being by zero; 10 segments give 11
    // points, both ends included.
    const int segments = std::max(stream_resolution, 1);
    for (int i = 0; i <= segments; ++i) {
        updated_points.push_back(EvaluateCurve(a1, c1, c2, hit, static_cast<float>(i) / static_cast<float>(segments)));
    }
}

void WaterStream::OnStart() {
    this_transform = &object();
    start_point = object().Position();
    DrawCurve();
    points = updated_points;
}

void WaterStream::OnUpdate() {
    DrawCurve();
    // A changed stream_resolution makes the arc jump instead of ease, which keeps both lists the
    // same length for the indexing below.
    if (points.size() != updated_points.size()) points = updated_points;
    if (points.empty()) return;
    // The first point skips the easing so that the jet stays attached to a moving nozzle; the
    // others move at most reach, 0.2 units in a frame of 0.02 seconds.
    points[0] = updated_points[0];
    const float reach = engine::Time::Delta() * kEaseSpeed;
    for (std::size_t i = 1; i < points.size(); ++i)
        points[i] = engine::MoveTowards(points[i], updated_points[i], reach);
    if (water_hit_effect) water_hit_effect->SetPosition(points.back());
}

void WaterStream::OnLateUpdate() {
    CylinderGenerator::ShowTube(meshFilter, mesh, built, points, cylinderResolution, meshThickness);
}

}  // namespace game
