#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/draw_mesh.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// A camera-facing strip through points: paths, aiming guides, ropes. Drawn with DefaultEffectMaterial unless given
// a material.
class LineRenderer : public Component, private DrawnEffect {
public:
    std::vector<Vec3> points;
    bool world_space = true;   // false takes the points in the object's own space
    bool loop = false;         // joins the last point back to the first
    float start_width = 0.1f;  // world units
    float end_width = 0.1f;
    Gradient colors;  // along the line, 0 at the first point
    std::shared_ptr<Material> material;

private:
    void OnLateUpdate() override;
    void BuildDraw() override;

    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
