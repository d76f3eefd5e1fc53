#pragma once

// A garden hose: a rope of points that hangs and sways between its nozzle end and its fixed end, drawn as a tube.
// The points live in world space; the tube is rebuilt after every frame that moved them.

#include "game/core/engine_names.h"
#include "game/world/props/cylinder_generator.h"

namespace engine {
class Mesh;
}

namespace game {

class PathAutoEndPoints;

class Hose : public Component {
public:
    int iterations = 5;    // constraint passes a physics step
    float gravity = 10;    // units a second squared
    float damping = 0.7f;  // share of the last movement kept each step
    Ref<PathAutoEndPoints> pathInfo;
    int numPoints = 20;
    float meshThickness = 1;  // tube radius
    Ref<engine::MeshRenderer> meshFilter;
    int cylinderResolution = 5;
    float pathLength = 0;
    float pointSpacing = 0;
    std::vector<Vec3> points, pointsOld;
    std::shared_ptr<engine::Mesh> mesh;
    CylinderGenerator::Built built;
    bool pinStart = true;
    bool pinEnd = true;

    // Keeps the inner points above the ground by half the tube's thickness.
    void ConstrainCollisions();
    // Pulls neighbours back to their rest spacing, in order along the rope.
    void ConstrainConnections();

private:
    void OnStart() override;
    void OnStep() override;
    void OnLateUpdate() override;
};

}  // namespace game
