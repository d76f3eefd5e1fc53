#pragma once

// A water jet: a tube along a falling arc from a nozzle to where it meets the ground, with a splash there. The arc
// eases towards its new shape each frame, so the jet swings softly as the nozzle moves.

#include "engine/core/layers.h"
#include "game/core/engine_names.h"
#include "game/world/props/cylinder_generator.h"

namespace engine {
class Mesh;
}

namespace game {

class WaterStream : public Component {
public:
    engine::LayerMask collision_layer = engine::LayerMask::All();
    Ref<Object> water_hit_effect;
    // The jet leaves along its right axis.
    Ref<Object> origin;
    float meshThickness = 0.1f;
    Ref<engine::MeshRenderer> meshFilter;
    int cylinderResolution = 5;
    float gravity = 0.2f;
    float stream_power = 1;
    int stream_resolution = 10;
    int current_stream_point = 0;  // not used
    float delay_time = 0;          // not used
    Vec3 start_point;
    Ref<Object> this_transform;
    std::shared_ptr<engine::Mesh> mesh;
    CylinderGenerator::Built built;
    std::vector<Vec3> points;
    std::vector<Vec3> updated_points;

    // Where the arc first meets something, stepping 100 times; the world origin when it meets nothing.
    Vec3 FindCollisionPoint(Vec3& impact_dir, Vec3& water_hit_dir) const;
    static Vec3 EvaluateCurve(Vec3 a1, Vec3 c1, Vec3 c2, Vec3 a2, float t);
    // The target arc of this frame into updated_points.
    void DrawCurve();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
};

}  // namespace game
