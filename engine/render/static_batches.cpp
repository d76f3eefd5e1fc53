/*
 * Merges static renderers into world-space meshes and takes them out again when they stop matching
 * what was merged. Build sorts each sub-mesh into a group by material, layer, shadow flags and
 * cell, bakes the groups and publishes them; Validate later compares each member with its snapshot
 * and bakes again only the groups that lost one. The groups are the working state, and the
 * published list is copied from them, so a change to a group shows only after Publish.
 */
#include "engine/render/static_batches.h"

#include <algorithm>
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

// One sub-mesh of one renderer, with the mesh, material and versions it had when merged. StillFits
// compares these with the present ones, so a change is noticed without looking at vertices.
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

// Bakes the group's members into a new mesh instead of editing the old one, so a batch copy
// published earlier keeps its geometry until Publish replaces it.
void Merge(Group& group) {
    auto merged = std::make_shared<Mesh>("Static batch");
    merged->sub_meshes.resize(1);
    for (const Member& member : group.members) {
        Mesh part = *member.mesh;
        // The copy is narrowed to the member's own sub-mesh, because the renderer's other
        // sub-meshes may belong to groups with other materials. The shared source mesh stays as it
        // was.
        part.sub_meshes = {member.mesh->sub_meshes[member.sub_mesh]};
        merged->Append(part, member.renderer->object().WorldMatrix(), 0);
    }
    // The order of blended triangles is part of their look, so blended batches keep it.
    const RenderQueue queue = group.batch.material->queue;
    merged->CutIntoTiles(0, queue != RenderQueue::Opaque && queue != RenderQueue::AlphaTest);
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
    // The null check comes first because the renderer may have been destroyed since the merge.
    return renderer && renderer->IsEnabled() && renderer->object().IsActive() && renderer->is_static &&
           renderer->mesh == member.mesh && member.mesh->Version() == member.mesh_version &&
           renderer->object().PoseVersion() == member.pose_version &&
           renderer->MaterialFor(member.sub_mesh) == member.material;
}

}  // namespace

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
        // Floor keeps cells equally wide on both sides of zero: a centre at x = -1 falls in cell
        // -1 and one at x = 30 in cell 1, where a plain cast would put -1 in cell 0 along with 1.
        const int cx = static_cast<int>(std::floor(center.x / kCellSize));
        const int cy = static_cast<int>(std::floor(center.y / kCellSize));
        const int cz = static_cast<int>(std::floor(center.z / kCellSize));
        for (int sub = 0; sub < renderer->mesh->SubMeshCount(); ++sub) {
            const Material* material = renderer->MaterialFor(sub);
            if (!material) continue;
            const Key key{
                material, renderer->object().layer.Index(), renderer->cast_shadows, renderer->receive_shadows, cx, cy,
                cz};
            // The index offered is the one a new group will get; if the key is already known,
            // emplace leaves the map alone and returns the earlier group's index.
            auto [found, added] = index.emplace(key, groups.size());
            if (added) {
                // A sub-mesh beyond the material list uses the last entry: with two materials,
                // sub-mesh 3 takes materials[1]. The batch holds it as a shared pointer, whereas
                // the key and the members hold only raw ones.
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
            // The handle is read from the reference, not from the renderer, which may no longer
            // exist.
            if (!StillFits(member)) leaving.insert(member.renderer.handle());
        }
    }
    if (leaving.empty()) return;
    // A renderer leaves every batch it is in at once, so that none of its sub-meshes is drawn twice.
    for (Group& group : groups) {
        const std::size_t before = group.members.size();
        std::erase_if(group.members, [&](const Member& member) { return leaving.contains(member.renderer.handle()); });
        // Merging is the costly part, so untouched groups keep their mesh, and emptied ones are
        // dropped below.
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
