/*
 * Merges and edits triangle meshes on the CPU, and cuts a sub-mesh into tiles with bounds of their
 * own. A cut gives each triangle the tile its middle lies in, on a grid laid over the mesh's
 * bounds, so those must be right beforehand; the triangles are then sorted by tile or split into
 * runs. Tiles answers only while the version is the one noted at the cut, and Append and
 * RecalculateNormals step it, so cutting comes last.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Tiles are small enough that a caster's shadow covers few of them, and few enough to be checked every frame.
constexpr float kTileSize = 3;  // units of the mesh's space
// Past 72 units the tiles grow instead of becoming more: a side of 240 gets 24 tiles of 10.
constexpr int kMostTilesAlong = 24;

// Which tile of space each triangle's middle lies in, -1 for one with an index out of range; none when the mesh
// spans less than two tiles.
std::vector<int> TilesOfTriangles(const Mesh& mesh, const std::vector<std::uint32_t>& indices, int& tile_count) {
    // Stays 0 on the early return, which both callers take to mean no tiles.
    tile_count = 0;
    const Vec3 size = mesh.bounds.Size();
    std::array<int, 3> along{};
    for (int axis = 0; axis < 3; ++axis) {
        // A size of 7 gives 3 tiles, and a flat axis still gets one, so that the product below is
        // not 0.
        along[axis] = std::clamp(static_cast<int>(std::ceil(size[axis] / kTileSize)), 1, kMostTilesAlong);
    }
    if (along[0] * along[1] * along[2] < 2) return {};
    const auto cell = [&](Vec3 point, int axis) {
        // With size 7 and 3 tiles, a middle 5 units in gives 5 / 7 * 3 = 2.14, tile 2. One on the
        // far face gives 3 and is clamped to 2. The lower limit on the size keeps a flat axis from
        // dividing by zero.
        const float at = (point[axis] - mesh.bounds.min[axis]) / std::max(size[axis], 1e-6f) * along[axis];
        return std::clamp(static_cast<int>(at), 0, along[axis] - 1);
    };
    const std::size_t triangles = indices.size() / 3;
    std::vector<int> tile_of(triangles, -1);
    for (std::size_t t = 0; t < triangles; ++t) {
        const std::uint32_t a = indices[t * 3], b = indices[t * 3 + 1], c = indices[t * 3 + 2];
        if (a >= mesh.positions.size() || b >= mesh.positions.size() || c >= mesh.positions.size()) continue;
        const Vec3 middle = (mesh.positions[a] + mesh.positions[b] + mesh.positions[c]) / 3.f;
        // x runs fastest, then y, then z: in a grid of 4 by 2 by 3, cell (1, 1, 2) is (2 * 2 + 1)
        // * 4 + 1 = 21.
        tile_of[t] = (cell(middle, 2) * along[1] + cell(middle, 1)) * along[0] + cell(middle, 0);
    }
    tile_count = along[0] * along[1] * along[2];
    return tile_of;
}

void IncludeTriangle(MeshTile& tile, const Mesh& mesh, const std::vector<std::uint32_t>& indices,
                     std::size_t triangle) {
    for (int k = 0; k < 3; ++k) tile.bounds.Include(mesh.positions[indices[triangle * 3 + k]]);
}

std::vector<MeshTile> SortIntoTiles(const Mesh& mesh, std::vector<std::uint32_t>& indices) {
    int tile_count = 0;
    const std::vector<int> tile_of = TilesOfTriangles(mesh, indices, tile_count);
    if (tile_count == 0) return {};
    const std::size_t triangles = indices.size() / 3;
    std::vector<int> counts(static_cast<std::size_t>(tile_count), 0);
    for (const int tile : tile_of) {
        if (tile >= 0) ++counts[tile];
    }
    // A stable counting sort; triangles with an index out of range keep their place at the end, left to the upload.
    std::vector<int> starts(counts.size() + 1, 0);
    // Counted in triangles: counts of 2, 0 and 3 give starts of 0, 2, 2 and 5, the last being the
    // number of valid triangles.
    for (std::size_t i = 0; i < counts.size(); ++i) starts[i + 1] = starts[i] + counts[i];
    std::vector<std::uint32_t> sorted(indices.size());
    std::vector<int> next(starts.begin(), starts.end() - 1);
    std::size_t invalid = static_cast<std::size_t>(starts.back()) * 3;
    std::vector<MeshTile> tiles(counts.size());
    // Inside out, so that the first vertex included sets both corners.
    for (MeshTile& tile : tiles) tile.bounds = {Vec3{1e30f}, Vec3{-1e30f}};
    for (std::size_t t = 0; t < triangles; ++t) {
        std::size_t to = invalid;
        if (tile_of[t] >= 0) {
            to = static_cast<std::size_t>(next[tile_of[t]]++) * 3;
            IncludeTriangle(tiles[tile_of[t]], mesh, indices, t);
        } else {
            invalid += 3;
        }
        std::copy_n(indices.begin() + static_cast<std::ptrdiff_t>(t * 3), 3,
                    sorted.begin() + static_cast<std::ptrdiff_t>(to));
    }
    // One or two indices left over after the last whole triangle are carried along unchanged.
    std::copy(indices.begin() + static_cast<std::ptrdiff_t>(triangles * 3), indices.end(),
              sorted.begin() + static_cast<std::ptrdiff_t>(triangles * 3));
    indices = std::move(sorted);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i].first = starts[i] * 3;
        tiles[i].count = counts[i] * 3;
    }
    // Only after the ranges are filled in, since starts and counts match the tiles by position.
    std::erase_if(tiles, [](const MeshTile& tile) { return tile.count == 0; });
    // A lone tile says no more than the whole sub-mesh does; the indices stay sorted all the same.
    if (tiles.size() < 2) tiles.clear();
    return tiles;
}

std::vector<MeshTile> RunsThroughTiles(const Mesh& mesh, const std::vector<std::uint32_t>& indices) {
    int tile_count = 0;
    const std::vector<int> tile_of = TilesOfTriangles(mesh, indices, tile_count);
    if (tile_count == 0) return {};
    std::vector<MeshTile> runs;
    // Matches neither a tile nor the -1 of an invalid triangle, so the first triangle opens a run.
    int current = -2;
    for (std::size_t t = 0; t < tile_of.size(); ++t) {
        // The upload leaves out a triangle with an index out of range, which would move the runs after it.
        if (tile_of[t] < 0) return {};
        // A tile can come back in a later run: triangles in tiles 4, 4, 7, 4 make three runs,
        // starting at indices 0, 6 and 9.
        if (tile_of[t] != current) {
            runs.push_back({static_cast<int>(t * 3), 0, {Vec3{1e30f}, Vec3{-1e30f}}});
            current = tile_of[t];
        }
        runs.back().count += 3;
        IncludeTriangle(runs.back(), mesh, indices, t);
    }
    if (runs.size() < 2) runs.clear();
    return runs;
}

}  // namespace

int Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& sub_mesh : sub_meshes) indices += sub_mesh.size();
    return static_cast<int>(indices / 3);
}

int Mesh::AddSubMesh(std::vector<std::uint32_t> indices) {
    sub_meshes.push_back(std::move(indices));
    return SubMeshCount() - 1;
}

void Mesh::Append(const Mesh& other, const Mat4& placement, int sub_mesh) {
    if (sub_mesh < 0) throw std::out_of_range("Mesh::Append: negative sub-mesh");
    // Filling missing attributes keeps the arrays parallel when meshes with and without them are merged.
    const std::size_t base = positions.size();
    const auto pad = [base](auto& values, auto fallback) {
        if (!values.empty() && values.size() < base) values.resize(base, fallback);
    };
    const bool want_normals = !normals.empty() || !other.normals.empty();
    const bool want_colors = !colors.empty() || !other.colors.empty();
    const bool want_uvs = !uvs.empty() || !other.uvs.empty();
    if (want_normals && normals.empty()) normals.resize(base, kUp);
    if (want_colors && colors.empty()) colors.resize(base, Color{});
    if (want_uvs && uvs.empty()) uvs.resize(base, Vec2{});
    pad(normals, kUp);
    pad(colors, Color{});
    pad(uvs, Vec2{});

    // The inverse transpose keeps normals at right angles to the surface under uneven scaling,
    // which needs a placement that can be inverted. Its effect on their length is undone by
    // Normalized.
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(TransformPoint(placement, other.positions[i]));
        if (want_normals) {
            normals.push_back(i < other.normals.size() ? Normalized(normal_matrix * other.normals[i]) : kUp);
        }
        if (want_colors) colors.push_back(i < other.colors.size() ? other.colors[i] : Color{});
        if (want_uvs) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2{});
    }
    if (static_cast<int>(sub_meshes.size()) <= sub_mesh) sub_meshes.resize(sub_mesh + 1);
    auto& target = sub_meshes[sub_mesh];
    // All of the other mesh's sub-meshes go into the one target. Their indices count from its own
    // first vertex, so with 100 vertices already here its index 2 becomes 102.
    for (const auto& indices : other.sub_meshes) {
        for (std::uint32_t index : indices) target.push_back(static_cast<std::uint32_t>(base + index));
    }
    // Without earlier vertices the old bounds enclose nothing, so they are replaced rather than
    // grown.
    if (base == 0) {
        bounds = other.bounds.Transformed(placement);
    } else {
        bounds.Include(other.bounds.Transformed(placement));
    }
    MarkChanged();
}

void Mesh::CutIntoTiles(int sub_mesh, bool keep_order) {
    if (sub_mesh < 0 || sub_mesh >= SubMeshCount()) throw std::out_of_range("Mesh::CutIntoTiles: no such sub-mesh");
    // An edit since the last cut makes every sub-mesh's tiles stale; without one the others keep
    // theirs.
    if (tiled_version_ != version_) tiles_.clear();
    tiles_.resize(sub_meshes.size());
    std::vector<std::uint32_t>& indices = sub_meshes[sub_mesh];
    tiles_[sub_mesh] = keep_order ? RunsThroughTiles(*this, indices) : SortIntoTiles(*this, indices);
    // The sort moved triangles within this sub-mesh alone, so the others' tiles still hold.
    MarkChanged();
    // Noted after MarkChanged, which asks for the upload of the new order; noted before it, the
    // tiles would be out of date at once.
    tiled_version_ = version_;
}

// The pointer leads into tiles_, so it must not be held across another cut.
const std::vector<MeshTile>* Mesh::Tiles(int sub_mesh) const {
    if (tiled_version_ != version_ || sub_mesh < 0 || sub_mesh >= static_cast<int>(tiles_.size())) return nullptr;
    const std::vector<MeshTile>& tiles = tiles_[sub_mesh];
    return tiles.empty() ? nullptr : &tiles;
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds = {};
        return;
    }
    // Starts at a real vertex, so that a mesh far from the origin does not get bounds reaching
    // back to it.
    bounds = {positions[0], positions[0]};
    for (const Vec3& position : positions) bounds.Include(position);
}

void Mesh::RecalculateNormals() {
    // The loop below adds to the normals, so old ones have to be cleared first.
    normals.assign(positions.size(), Vec3{});
    for (const auto& indices : sub_meshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
            // Left-handed with clockwise front faces: (b - a) x (c - a) points out of the front.
            const Vec3 face = Cross(positions[b] - positions[a], positions[c] - positions[a]);
            // Added at full length, which is twice the triangle's area and so does the weighting:
            // right-angled edges of 2 and 3 add 6, edges of 1 and 1 add 1.
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (Vec3& normal : normals) {
        normal = Normalized(normal);
        // Where the faces leave no direction, the normal points up, as a mesh without normals
        // draws.
        if (normal == Vec3{}) normal = kUp;
    }
    MarkChanged();
}

}  // namespace engine
