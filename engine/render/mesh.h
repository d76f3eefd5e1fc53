#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace engine {

// A run of one sub-mesh's triangles that lie together, so that a draw can leave out the shadow taps, or the whole
// run, where they are not needed.
struct MeshTile {
    int first = 0;  // index range within the sub-mesh
    int count = 0;
    Bounds bounds;  // in the mesh's own space, of exactly these triangles
};

// Triangles that the CPU can read and rewrite. Shared through std::shared_ptr by the renderers that draw it and by
// whoever built it. The arrays run in parallel: normals, colours and uvs are either empty or one per position.
// Front faces wind clockwise as seen from the front. After editing anything, call MarkChanged so that the next
// draw uploads it again.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string mesh_name) : name(std::move(mesh_name)) {}
    Mesh(const Mesh&) = default;
    Mesh& operator=(const Mesh&) = default;

    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  // empty draws as facing up
    std::vector<Color> colors;  // empty is white; carries the baked darkening
    std::vector<Vec2> uvs;
    // Each sub-mesh is drawn with the material of the same index: three indices a triangle, into the arrays above.
    std::vector<std::vector<std::uint32_t>> sub_meshes;
    Bounds bounds;  // in the mesh's own space; RecalculateBounds keeps it right

    int VertexCount() const { return static_cast<int>(positions.size()); }
    int SubMeshCount() const { return static_cast<int>(sub_meshes.size()); }
    int TriangleCount() const;

    // Adds a sub-mesh and returns its index.
    int AddSubMesh(std::vector<std::uint32_t> indices);
    // Appends another mesh's vertices and triangles, moved by `placement`, into sub-mesh `sub_mesh`.
    void Append(const Mesh& other, const Mat4& placement, int sub_mesh = 0);

    void RecalculateBounds();
    void RecalculateNormals();  // smooth, weighted by triangle area
    void MarkChanged() { ++version_; }
    std::uint32_t Version() const { return version_; }

    // Cuts a sub-mesh that reaches far past what one shadow covers into tiles of space a few units wide, laid by the
    // mesh's bounds: its triangles are sorted by tile, keeping their order within one. With `keep_order` they stay
    // where they are and are cut into runs that each lie in one tile: their order is part of the look of blended
    // ones, and decides which of two at one depth shows. None when there would be fewer than two.
    void CutIntoTiles(int sub_mesh, bool keep_order);
    // The sub-mesh's tiles while the mesh is as it was when cut; null when it has none.
    const std::vector<MeshTile>* Tiles(int sub_mesh) const;

private:
    std::uint32_t version_ = 1;
    std::vector<std::vector<MeshTile>> tiles_;  // per sub-mesh
    std::uint32_t tiled_version_ = 0;
};

}  // namespace engine
