#pragma once

// Rings joined into a surface: the common ground of lathes and tubes. Internal to the shapes.

#include <vector>

#include "engine/render/mesh.h"

namespace kit::detail {

struct Ring {
    engine::Vec3 center;
    engine::Vec3 normal{1, 0, 0};    // where angle 0 points
    engine::Vec3 binormal{0, 0, 1};  // where a quarter turn points; normal x binormal runs against the travel
    float radius = 0;                // 0 is a single point
    bool joined = true;              // to the ring before it; false starts a crease
};

// Rings in order of travel, each with `sides` vertices; the outside lies to the right of the travel seen with angle
// growing. Smooth normals; creases have their own vertices.
engine::Mesh Sweep(const std::vector<Ring>& rings, int sides, bool closed);

}  // namespace kit::detail
