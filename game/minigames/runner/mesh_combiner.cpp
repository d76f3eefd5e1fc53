/*
 * Sorts sub-meshes by material and builds one object from the groups. Both public calls take the
 * same path: each source adds its geometry with its world matrix and is destroyed, then the object
 * is created, finished with its name, layer, collider and parent, and the shared static state is
 * cleared. Finish may build the geometry a second time from the same groups, so ClearData has to
 * come last.
 */
#include "game/minigames/runner/mesh_combiner.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace game {

namespace {

// Every child of `parent` leaves it, keeping where it stands in the world.
void DetachChildren(Object& parent) {
    for (const Ref<Object>& child : parent.Children()) child->SetParent({}, engine::Keep::WorldPose);
}

// The combined mesh stays as long as the track: its arrays are sized to what the groups hold, without the slack of
// repeated growth.
void ReserveFor(engine::Mesh& combined, const std::vector<MeshCombiner::CombineInstance>& groups) {
    std::size_t vertices = 0;
    bool normals = false, colors = false, uvs = false;
    for (const MeshCombiner::CombineInstance& group : groups) {
        vertices += group.mesh->positions.size();
        // An attribute found in even one group is reserved for all vertices: groups of 300 and
        // 200, with colors only in the first, reserve 500 colors.
        normals = normals || !group.mesh->normals.empty();
        colors = colors || !group.mesh->colors.empty();
        uvs = uvs || !group.mesh->uvs.empty();
    }
    combined.positions.reserve(vertices);
    if (normals) combined.normals.reserve(vertices);
    if (colors) combined.colors.reserve(vertices);
    if (uvs) combined.uvs.reserve(vertices);
    combined.sub_meshes.reserve(groups.size());
}

}  // namespace

// Creates an object even when no renderer could be used; its mesh is then empty. A renderer
// without a mesh adds nothing, but its object is still destroyed.
Ref<Object> MeshCombiner::CombineMeshFromArray(const std::vector<Ref<engine::MeshRenderer>>& renderers,
                                               const std::string& name, bool castShadows, bool generateCollider,
                                               engine::Layer layer, Ref<Object> parent) {
    m_submeshes.clear();
    for (const Ref<engine::MeshRenderer>& renderer : renderers) {
        if (!renderer) continue;
        // A parent without a renderer of its own is emptied first, and that includes children that
        // are not in the list. The combined object joins it only later, in Finish.
        if (parent && !parent->Get<engine::MeshRenderer>()) DetachChildren(*parent);
        Object& source = renderer->object();
        // Children leave the source so that they are not destroyed with it.
        DetachChildren(source);
        if (renderer->mesh) AddMesh(renderer->mesh, renderer->materials, source.WorldMatrix());
        engine::Destroy(Ref<Object>(&source));
    }
    CreateCombinedObjectInScene();
    Finish(name, castShadows, generateCollider, layer, parent);
    const Ref<Object> combined = m_combinedObject;
    ClearData();
    return combined;
}

void MeshCombiner::CombineMesh(engine::Layer layer, bool generateCollider, bool castShadows, const std::string& name) {
    m_submeshes.clear();
    for (const Ref<engine::MeshRenderer>& renderer :
         engine::Scenes::FindAll<engine::MeshRenderer>(engine::Search::IncludeInactive)) {
        if (!renderer || renderer->object().layer != layer) continue;
        Object& source = renderer->object();
        // A plain grouping object above the source goes away too. Its children are detached first,
        // so the source and its siblings outlive it and keep their world pose.
        if (const Ref<Object> above = source.Parent(); above && !above->Get<engine::MeshRenderer>()) {
            DetachChildren(*above);
            engine::Destroy(above);
        }
        if (renderer->mesh) AddMesh(renderer->mesh, renderer->materials, source.WorldMatrix());
        engine::Destroy(Ref<Object>(&source));
    }
    CreateCombinedObjectInScene();
    Finish(name, castShadows, generateCollider, layer, {});
    ClearData();
}

void MeshCombiner::AddMesh(const std::shared_ptr<const engine::Mesh>& mesh,
                           const std::vector<SharedMaterial>& materials, const engine::Mat4& matrix) {
    // Sub-meshes and materials pair up by index, and what has no partner is left out: 3 sub-meshes
    // with 2 materials add 2.
    const int count = std::min(mesh->SubMeshCount(), static_cast<int>(materials.size()));
    for (int i = 0; i < count; ++i) AddSubmesh(materials[i], {mesh, i, matrix});
}

// Groups keep the order in which their materials first appear: A, B, A gives A with two entries,
// then B with one. A sub-mesh without a material is dropped.
void MeshCombiner::AddSubmesh(const SharedMaterial& material, CombineInstance entry) {
    if (!material) return;
    const auto group = std::find_if(m_submeshes.begin(), m_submeshes.end(),
                                    [&](const Submesh& submesh) { return submesh.material == material; });
    if (group != m_submeshes.end()) {
        group->combineInstances.push_back(std::move(entry));
        return;
    }
    m_submeshes.emplace_back(material).combineInstances.push_back(std::move(entry));
}

// Reads the groups without changing them and starts its own list afresh, so it can run twice
// within one combine.
std::shared_ptr<engine::Mesh> MeshCombiner::ReturnCombinedMesh() {
    // Each group becomes one mesh of one sub-mesh; those are then laid side by side, one sub-mesh per group.
    m_combinedInstances.clear();
    for (const Submesh& group : m_submeshes) {
        auto merged = std::make_shared<engine::Mesh>();
        merged->sub_meshes.emplace_back();
        for (const CombineInstance& entry : group.ReturnSubmeshes()) {
            // Only the one sub-mesh's triangles, placed in the world.
            engine::Mesh part = *entry.mesh;
            part.sub_meshes = {entry.mesh->sub_meshes[entry.subMeshIndex]};
            merged->Append(part, entry.transform, 0);
        }
        // The vertices are in world space by now, so the identity matrix keeps the second Append
        // from moving them again.
        m_combinedInstances.push_back({std::move(merged), 0, engine::Mat4{1}});
    }
    auto combined = std::make_shared<engine::Mesh>();
    ReserveFor(*combined, m_combinedInstances);
    for (const CombineInstance& entry : m_combinedInstances) {
        std::vector<std::uint32_t> indices;
        indices.reserve(entry.mesh->sub_meshes[0].size());
        const int index = combined->AddSubMesh(std::move(indices));
        combined->Append(*entry.mesh, entry.transform, index);
    }
    combined->RecalculateBounds();
    return combined;
}

// Has to walk the groups in the same order as ReturnCombinedMesh, so that material i belongs to
// sub-mesh i.
std::vector<SharedMaterial> MeshCombiner::ReturnMaterialArray() {
    std::vector<SharedMaterial> materials;
    for (const Submesh& group : m_submeshes) materials.push_back(group.material);
    return materials;
}

void MeshCombiner::CreateCombinedObjectInScene() {
    Object& created = engine::NewObject("Combined");
    m_combinedObject = &created;
    auto& renderer = created.Add<engine::MeshRenderer>();
    renderer.materials = ReturnMaterialArray();
    renderer.mesh = ReturnCombinedMesh();
    // A merged piece reaches far past one shadow: in tiles, only those a shadow can fall on take the taps. Its
    // triangles keep their order, so that where two meet at one depth the one drawn first still shows.
    for (int sub = 0; sub < renderer.mesh->SubMeshCount(); ++sub) renderer.mesh->CutIntoTiles(sub, true);
    m_combinedMeshRenderer = &renderer;
}

void MeshCombiner::Finish(const std::string& name, bool castShadows, bool generateCollider, engine::Layer layer,
                          Ref<Object> parent) {
    Object& created = *m_combinedObject;
    if (generateCollider) {
        // Built anew from the groups, because the renderer's mesh is already cut into tiles. The
        // triangles of all sub-meshes can be joined into one list since they index the same
        // positions.
        const std::shared_ptr<engine::Mesh> shape = ReturnCombinedMesh();
        std::vector<std::uint32_t> indices;
        for (const auto& sub_mesh : shape->sub_meshes) indices.insert(indices.end(), sub_mesh.begin(), sub_mesh.end());
        created.Add<engine::MeshCollider>().SetMesh(shape->positions, std::move(indices));
    }
    m_combinedMeshRenderer->mesh->name = name;
    created.name = name;
    if (!castShadows) m_combinedMeshRenderer->cast_shadows = false;
    // The vertices hold world coordinates, so the object must keep its world pose when it gets a
    // parent.
    if (parent) created.SetParent(parent, engine::Keep::WorldPose);
    created.layer = layer;
}

// Without this the static lists would keep the source meshes alive until the next combine.
void MeshCombiner::ClearData() {
    m_submeshes.clear();
    m_combinedInstances.clear();
    m_combinedObject = {};
    m_combinedMeshRenderer = {};
}

}  // namespace game
