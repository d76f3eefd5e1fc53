#pragma once

#include "engine/core/maths.h"

namespace engine {

// A world-space bend that materials opting in (Material::vertex_bend) apply to their vertices: each point is pushed
// by amount * (its distance along z from the origin)^2, per axis, so a road curves away towards the horizon.
// A scene sets it; it goes back to no bend whenever a scene unloads.
struct VertexBend {
    Vec3 amount;  // per axis, in world units of offset per world unit squared of distance (around 0.002)
    Vec3 origin;  // where the bend starts; usually follows the camera

    static VertexBend& Current();
    static void Reset();
    // The point as a bending material draws it.
    Vec3 Apply(Vec3 world) const;
};

}  // namespace engine
