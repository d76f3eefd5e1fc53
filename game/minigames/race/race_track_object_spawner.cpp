/*
 * Walks a point along the path in steps of 0.1 and follows one line to each side of it. Each line
 * keeps its last anchor and places a copy halfway to the new point once spawn_step is covered, so
 * the two sides are spaced independently round bends.
 */
#include "game/minigames/race/race_track_object_spawner.h"

#include "engine/paths/bezier_path.h"

namespace game {

namespace {

float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

void RaceTrackObjectSpawner::RunSpawner() {
    // A rerun clears the earlier copies, and does so before the checks below, so follow_object
    // must not be a child of this object.
    track_distance = 0;
    while (object().ChildCount() > 0) engine::DestroyNow(&object().Child(object().ChildCount() - 1));
    got_spawn_point = false;
    if (!path_creator || !follow_object) return;
    const float length = path_creator->Length();
    for (float t = 0; t <= length; t += 0.1f) {
        track_distance = t;
        follow_object->SetPosition(path_creator->PointAtDistance(t, endOfPathInstruction));
        follow_object->SetRotation(path_creator->RotationAtDistance(t, endOfPathInstruction));
        const Vec3 p = follow_object->Position();
        const Vec3 f = follow_object->Forward();
        const float r = distance_from_centre;
        // Turns the forward direction a quarter in the ground plane: facing +z at the origin with
        // r 7, a lies at x -7 and b at x 7.
        const Vec3 a{p.x - f.z * r, p.y, p.z + f.x * r};
        const Vec3 b{p.x + f.z * r, p.y, p.z - f.x * r};
        if (!got_spawn_point) {
            spawn_point_A = a;
            spawn_point_Opossite = b;
            got_spawn_point = true;
            continue;
        }
        if (FlatDistance(a, spawn_point_A) >= spawn_step) {
            SpawnObject(spawn_point_A, a, 1);
            spawn_point_A = a;
        }
        if (FlatDistance(b, spawn_point_Opossite) >= spawn_step) {
            SpawnObject(spawn_point_Opossite, b, -1);
            spawn_point_Opossite = b;
        }
    }
}

void RaceTrackObjectSpawner::SpawnObject(Vec3 a, Vec3 b, float side) {
    if (!spawn_object) return;
    Object& placed = engine::Instantiate(spawn_object, &object());
    placed.SetPosition({(a.x + b.x) / 2, a.y, (a.z + b.z) / 2});
    // The vector from a to b runs along the path, so the sign turns the two lines to face opposite
    // ways.
    placed.SetRight(engine::Normalized(b - a) * side);
}

Vec3 RaceTrackObjectSpawner::GetPointFromTrackCentre(Vec3 point, Vec3 forward, float distance) const {
    return {point.x - forward.z * distance, point.y, point.z + forward.x * distance};
}

}  // namespace game
