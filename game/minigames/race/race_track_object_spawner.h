#pragma once

// Lines both sides of a track path with copies of one object, a step apart.

#include "engine/paths/vertex_path.h"
#include "game/core/engine_names.h"

namespace engine {
class BezierPath;
}

namespace game {

class RaceTrackObjectSpawner : public Component {
public:
    Ref<Object> follow_object;
    Prefab spawn_object;
    float spawn_step = 4;
    float distance_from_centre = 7;
    Ref<engine::BezierPath> path_creator;
    engine::PathEnd endOfPathInstruction = engine::PathEnd::Loop;
    float track_distance = 0;
    Vec3 spawn_point_A{}, spawn_point_Opossite{};
    Vec3 spawn_normal{};
    bool got_spawn_point = false;
    bool run_spawner = false;

    void RunSpawner();
    // One copy between a and b; `side` is +1 for the first side and -1 for the other.
    void SpawnObject(Vec3 a, Vec3 b, float side);
    Vec3 GetPointFromTrackCentre(Vec3 point, Vec3 forward, float distance) const;
};

}  // namespace game
