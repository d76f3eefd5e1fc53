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

    // How far a point may drift from where the shown tube was built for it before the tube is built again: a
    // thousandth of a unit, a tenth of a pixel with the camera beside it. A hanging hose sways by about that much
    // every frame and never comes quite to rest.
    static constexpr float kStill = 1e-3f;

    // What a shown tube was built from, so that one at rest is not built again every frame.
    struct Built {
        std::vector<Vec3> points;
        int resolution = 0;
        float thickness = 0;
    };

    // Builds or rebuilds the tube in `mesh` (made when null). Fewer than two points leave an empty mesh.
    static void CreateMesh(std::shared_ptr<engine::Mesh>& mesh, std::span<const Vec3> points, int resolutionU,
                           float thickness);
    // Rebuilds the tube and draws it with `renderer`, whose object is put at the world's origin since the points are
    // in world space. Without a renderer only the mesh is made. The mesh is left as it is when `built` says it was
    // made from the same points and sizes.
    static void ShowTube(const Ref<engine::MeshRenderer>& renderer, std::shared_ptr<engine::Mesh>& mesh, Built& built,
                         std::span<const Vec3> points, int resolutionU, float thickness);
    // One frame per point, by double reflection. Needs at least two points; gives none otherwise.
    static std::vector<PathVertex> CalcNormals(std::span<const Vec3> localPoints);
};

}  // namespace game
