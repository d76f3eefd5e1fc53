#include "engine/render/static_batches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/object.h"
#include "engine/core/static_reset.h"

namespace engine::batching {

namespace {

// Batches stay within a cell so that frustum culling still leaves most of a large world out.
constexpr float kCellSize = 24;  // world units
// Tiles are small enough that a caster's shadow covers few of them, and few enough to be checked every frame.
constexpr float kTileSize = 3;  // world units
constexpr int kMostTilesAlong = 24;

struct Member {
    Ref<MeshRenderer> renderer;
    int sub_mesh = 0;
    std::shared_ptr<Mesh> mesh;
    const Material* material = nullptr;
    std::uint32_t pose_version = 0;
    std::uint32_t mesh_version = 0;
};

struct Group {
    Batch batch;
    std::vector<Member> members;
};

std::vector<Group> groups;
std::vector<Batch> batches;
std::set<Handle> batched;
int generation = 0;

// The generation runs on across resets, so that nothing drawn from the batches before one is taken for the new ones.
const StaticReset kReset{[] {
    ++generation;
    groups.clear();
    batches.clear();
    batched.clear();
}};

void Merge(Group& group) {
    auto merged = std::make_shared<Mesh>("Static batch");
    merged->sub_meshes.resize(1);
    for (const Member& member : group.members) {
        Mesh part = *member.mesh;
        part.sub_meshes = {member.mesh->sub_meshes[member.sub_mesh]};
        merged->Append(part, member.renderer->object().WorldMatrix(), 0);
    }
    // The order of blended triangles is part of their look, so blended batches keep it and are cut into runs.
    const RenderQueue queue = group.batch.material->queue;
    const bool solid = queue == RenderQueue::Opaque || queue == RenderQueue::AlphaTest;
    group.batch.tiles = solid ? SortIntoTiles(*merged) : RunsThroughTiles(*merged);
    group.batch.mesh = std::move(merged);
}

void Publish() {
    ++generation;
    batches.clear();
    for (const Group& group : groups) {
        if (!group.members.empty()) batches.push_back(group.batch);
    }
}

bool StillFits(const Member& member) {
    const MeshRenderer* renderer = member.renderer.get();
    return renderer && renderer->IsEnabled() && renderer->object().IsActive() && renderer->is_static &&
           renderer->mesh == member.mesh && member.mesh->Version() == member.mesh_version &&
           renderer->object().PoseVersion() == member.pose_version &&
           renderer->MaterialFor(member.sub_mesh) == member.material;
}

}  // namespace

namespace {

// Which tile of space each triangle's middle lies in, -1 for one with an index out of range; none when the mesh
// spans less than two tiles or has more than one sub-mesh.
std::vector<int> TilesOfTriangles(const Mesh& mesh, int& tile_count) {
    tile_count = 0;
    if (mesh.sub_meshes.size() != 1) return {};
    const std::vector<std::uint32_t>& indices = mesh.sub_meshes[0];
    const Vec3 size = mesh.bounds.Size();
    std::array<int, 3> along{};
    for (int axis = 0; axis < 3; ++axis) {
        along[axis] = std::clamp(static_cast<int>(std::ceil(size[axis] / kTileSize)), 1, kMostTilesAlong);
    }
    if (along[0] * along[1] * along[2] < 2) return {};
    const auto cell = [&](Vec3 point, int axis) {
        const float at = (point[axis] - mesh.bounds.min[axis]) / std::max(size[axis], 1e-6f) * along[axis];
        return std::clamp(static_cast<int>(at), 0, along[axis] - 1);
    };
    const std::size_t triangles = indices.size() / 3;
    std::vector<int> tile_of(triangles, -1);
    for (std::size_t t = 0; t < triangles; ++t) {
        const std::uint32_t a = indices[t * 3], b = indices[t * 3 + 1], c = indices[t * 3 + 2];
        if (a >= mesh.positions.size() || b >= mesh.positions.size() || c >= mesh.positions.size()) continue;
        const Vec3 middle = (mesh.positions[a] + mesh.positions[b] + mesh.positions[c]) / 3.f;
        tile_of[t] = (cell(middle, 2) * along[1] + cell(middle, 1)) * along[0] + cell(middle, 0);
    }
    tile_count = along[0] * along[1] * along[2];
    return tile_of;
}

void IncludeTriangle(Tile& tile, const Mesh& mesh, std::size_t triangle) {
    for (int k = 0; k < 3; ++k) tile.bounds.Include(mesh.positions[mesh.sub_meshes[0][triangle * 3 + k]]);
}

}  // namespace

std::vector<Tile> SortIntoTiles(Mesh& mesh) {
    int tile_count = 0;
    const std::vector<int> tile_of = TilesOfTriangles(mesh, tile_count);
    if (tile_count == 0) return {};
    std::vector<std::uint32_t>& indices = mesh.sub_meshes[0];
    const std::size_t triangles = indices.size() / 3;
    std::vector<int> counts(static_cast<std::size_t>(tile_count), 0);
    for (const int tile : tile_of) {
        if (tile >= 0) ++counts[tile];
    }
    // A stable counting sort; triangles with an index out of range keep their place at the end, left to the upload.
    std::vector<int> starts(counts.size() + 1, 0);
    for (std::size_t i = 0; i < counts.size(); ++i) starts[i + 1] = starts[i] + counts[i];
    std::vector<std::uint32_t> sorted(indices.size());
    std::vector<int> next(starts.begin(), starts.end() - 1);
    std::size_t invalid = static_cast<std::size_t>(starts.back()) * 3;
    std::vector<Tile> tiles(counts.size());
    for (Tile& tile : tiles) tile.bounds = {Vec3{1e30f}, Vec3{-1e30f}};
    for (std::size_t t = 0; t < triangles; ++t) {
        std::size_t to = invalid;
        if (tile_of[t] >= 0) {
            to = static_cast<std::size_t>(next[tile_of[t]]++) * 3;
            IncludeTriangle(tiles[tile_of[t]], mesh, t);
        } else {
            invalid += 3;
        }
        std::copy_n(indices.begin() + static_cast<std::ptrdiff_t>(t * 3), 3,
                    sorted.begin() + static_cast<std::ptrdiff_t>(to));
    }
    std::copy(indices.begin() + static_cast<std::ptrdiff_t>(triangles * 3), indices.end(),
              sorted.begin() + static_cast<std::ptrdiff_t>(triangles * 3));
    indices = std::move(sorted);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i].first = starts[i] * 3;
        tiles[i].count = counts[i] * 3;
    }
    std::erase_if(tiles, [](const Tile& tile) { return tile.count == 0; });
    if (tiles.size() < 2) tiles.clear();
    return tiles;
}

std::vector<Tile> RunsThroughTiles(const Mesh& mesh) {
    int tile_count = 0;
    const std::vector<int> tile_of = TilesOfTriangles(mesh, tile_count);
    if (tile_count == 0) return {};
    std::vector<Tile> runs;
    int current = -2;
    for (std::size_t t = 0; t < tile_of.size(); ++t) {
        // The upload leaves out a triangle with an index out of range, which would move the runs after it.
        if (tile_of[t] < 0) return {};
        if (tile_of[t] != current) {
            runs.push_back({static_cast<int>(t * 3), 0, {Vec3{1e30f}, Vec3{-1e30f}}});
            current = tile_of[t];
        }
        runs.back().count += 3;
        IncludeTriangle(runs.back(), mesh, t);
    }
    if (runs.size() < 2) runs.clear();
    return runs;
}

void Build(const std::vector<Ref<MeshRenderer>>& renderers) {
    Clear();
    using Key = std::tuple<const Material*, int, bool, bool, int, int, int>;
    std::map<Key, std::size_t> index;
    for (const Ref<MeshRenderer>& ref : renderers) {
        MeshRenderer* renderer = ref.get();
        if (!renderer || !renderer->is_static || !renderer->mesh || !renderer->IsEnabled() ||
            !renderer->object().IsActive()) {
            continue;
        }
        const Vec3 center = renderer->WorldBounds().Center();
        const int cx = static_cast<int>(std::floor(center.x / kCellSize));
        const int cy = static_cast<int>(std::floor(center.y / kCellSize));
        const int cz = static_cast<int>(std::floor(center.z / kCellSize));
        for (int sub = 0; sub < renderer->mesh->SubMeshCount(); ++sub) {
            const Material* material = renderer->MaterialFor(sub);
            if (!material) continue;
            const Key key{
                material, renderer->object().layer.Index(), renderer->cast_shadows, renderer->receive_shadows, cx, cy,
                cz};
            auto [found, added] = index.emplace(key, groups.size());
            if (added) {
                const auto& owner = renderer->materials[std::min<std::size_t>(sub, renderer->materials.size() - 1)];
                groups.push_back(
                    {{nullptr, owner, renderer->object().layer, renderer->cast_shadows, renderer->receive_shadows},
                     {}});
            }
            groups[found->second].members.push_back(
                {ref, sub, renderer->mesh, material, renderer->object().PoseVersion(), renderer->mesh->Version()});
        }
        batched.insert(renderer->handle());
    }
    for (Group& group : groups) Merge(group);
    Publish();
}

void Validate() {
    std::set<Handle> leaving;
    for (const Group& group : groups) {
        for (const Member& member : group.members) {
            if (!StillFits(member)) leaving.insert(member.renderer.handle());
        }
    }
    if (leaving.empty()) return;
    // A renderer leaves every batch it is in at once, so that none of its sub-meshes is drawn twice.
    for (Group& group : groups) {
        const std::size_t before = group.members.size();
        std::erase_if(group.members, [&](const Member& member) { return leaving.contains(member.renderer.handle()); });
        if (group.members.size() != before && !group.members.empty()) Merge(group);
    }
    std::erase_if(groups, [](const Group& group) { return group.members.empty(); });
    for (Handle handle : leaving) batched.erase(handle);
    Publish();
}

const std::vector<Batch>& All() { return batches; }

int Generation() { return generation; }

bool Contains(const MeshRenderer& renderer) { return batched.contains(renderer.handle()); }

int RendererCount() { return static_cast<int>(batched.size()); }

void Clear() {
    ++generation;
    groups.clear();
    batches.clear();
    batched.clear();
}

}  // namespace engine::batching
