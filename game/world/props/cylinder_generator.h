#pragma once

// Sweeps a circle along a polyline into a tube mesh, with rotation-minimising frames so that the tube does not
// twist. Shared by the hose and the water jet; the points are in world space.

#include <span>

#include "game/core/engine_names.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace game {

class CylinderGenerator {
public:
    struct PathVertex {
        Vec3 tangent;
        Vec3 normal;
    };

    // Builds or rebuilds the tube in `mesh` (made when null). Fewer than two points leave an empty mesh.
    static void CreateMesh(std::shared_ptr<engine::Mesh>& mesh, std::span<const Vec3> points, int resolutionU,
                           float thickness);
    // Rebuilds the tube and draws it with `renderer`, whose object is put at the world's origin since the points are
    // in world space. Without a renderer only the mesh is made.
    static void ShowTube(const Ref<engine::MeshRenderer>& renderer, std::shared_ptr<engine::Mesh>& mesh,
                         std::span<const Vec3> points, int resolutionU, float thickness);
    // One frame per point, by double reflection. Needs at least two points; gives none otherwise.
    static std::vector<PathVertex> CalcNormals(std::span<const Vec3> localPoints);
};

}  // namespace game
