/*
 * Gathers what one camera draws this frame from four sources in turn: mesh renderers, static
 * batches, immediate meshes and the UI's world meshes. Each is filtered by the camera's layer
 * mask. The first three go through AddMesh, which has the mesh uploaded when needed and picks the
 * list by the material's queue, while UI meshes go straight to the transparent list. Items stay in
 * collection order and carry their distance from the eye.
 */
#include "engine/render/draw_list.h"

#include "engine/core/object.h"
#include "engine/render/static_batches.h"
#include "engine/render/ui_batch_queue.h"

namespace engine {

namespace {

bool Drawable(const MeshRenderer& renderer) {
    return renderer.IsEnabled() && renderer.object().IsActive() && renderer.mesh && !renderer.materials.empty();
}

// Something outside the view goes only to the casters.
void AddMesh(DrawList& lists, const std::shared_ptr<const Mesh>& mesh, const Mat4& model, int sub_mesh,
             const Material* material, bool cast, bool receive, Vec3 eye, bool seen = true, bool batched = false) {
    if (!material) return;
    // The item keeps this address. Later uploads do not move it, but the lists must not outlive a
    // sweep or release that frees the mesh's entry.
    const gpu::MeshBuffers& buffers = gpu::MeshFor(mesh);
    if (sub_mesh >= static_cast<int>(buffers.ranges.size())) return;
    const auto [first, count] = buffers.ranges[sub_mesh];
    // The upload leaves out triangles with bad indices, so a sub-mesh that has indices may still
    // end up with none to draw.
    if (count == 0) return;
    DrawItem item{&buffers, first, count, material, nullptr, model, mesh->bounds.Transformed(model), cast, receive, 0};
    item.distance = Distance(eye, item.bounds.Center());
    item.batched = batched;
    item.tiles = mesh->Tiles(sub_mesh);
    // Only solid things throw shadows; alpha-tested ones throw their whole triangles.
    if (cast && (material->queue == RenderQueue::Opaque || material->queue == RenderQueue::AlphaTest)) {
        lists.casters.push_back(item);
    }
    // Has to follow the caster step above, or unseen meshes would lose their shadows as well.
    if (!seen) return;
    switch (material->queue) {
        case RenderQueue::Opaque:
        case RenderQueue::AlphaTest: lists.opaque.push_back(item); break;
        case RenderQueue::Transparent: lists.transparent.push_back(item); break;
        case RenderQueue::Overlay: lists.overlay.push_back(item); break;
    }
}

}  // namespace

DrawList CollectDrawList(const Camera& camera, const std::vector<Ref<MeshRenderer>>& renderers,
                         const std::vector<ImmediateDraw>& immediate, RenderStats& stats) {
    DrawList lists;
    const Vec3 eye = camera.object().Position();
    const LayerMask mask = camera.culling_mask;
    for (const Ref<MeshRenderer>& ref : renderers) {
        const MeshRenderer* renderer = ref.get();
        // A renderer held by a static batch would be drawn twice, here and with its batch below.
        if (!renderer || !Drawable(*renderer) || batching::Contains(*renderer)) continue;
        if (!mask.Contains(renderer->object().layer)) continue;
        // Casters outside the view may still throw a shadow into it, so the sun keeps them.
        const bool seen = camera.Sees(renderer->WorldBounds());
        // Counts whole renderers, not sub-meshes, and includes those that go on as casters.
        // Batches and immediate meshes are not counted.
        if (!seen) {
            ++stats.culled;
            if (!renderer->cast_shadows) continue;
        }
        for (int sub = 0; sub < renderer->mesh->SubMeshCount(); ++sub) {
            AddMesh(lists, renderer->mesh, renderer->object().WorldMatrix(), sub, renderer->MaterialFor(sub),
                    renderer->cast_shadows, renderer->receive_shadows, eye, seen);
        }
    }
    for (const batching::Batch& batch : batching::All()) {
        if (!mask.Contains(batch.layer)) continue;
        // A batch's vertices are already in world space, so its bounds are tested as they are and
        // it is drawn with the identity matrix.
        const bool seen = camera.Sees(batch.mesh->bounds);
        if (!seen && !batch.cast_shadows) continue;
        AddMesh(lists, batch.mesh, Mat4{1}, 0, batch.material.get(), batch.cast_shadows, batch.receive_shadows, eye,
                seen, true);
    }
    for (const ImmediateDraw& draw : immediate) {
        if (!mask.Contains(draw.options.layer)) continue;
        // There is no caster-only path here: an immediate mesh outside the view is dropped whole,
        // whatever its cast_shadows says.
        if (!camera.Sees(draw.mesh->bounds.Transformed(draw.placement))) continue;
        for (int sub = 0; sub < draw.mesh->SubMeshCount(); ++sub) {
            AddMesh(lists, draw.mesh, draw.placement, sub, draw.material.get(), draw.options.cast_shadows,
                    draw.options.receive_shadows, eye);
        }
    }
    for (const UiBatchQueue::World& world : UiBatchQueue::Current().world) {
        if (!mask.Contains(world.layer)) continue;
        DrawItem item;
        // A raw pointer, so the queue must keep the mesh alive until the list is drawn. Buffers
        // and material stay null on such an item.
        item.ui = world.mesh.get();
        item.model = world.placement;
        item.distance = Distance(eye, TransformPoint(world.placement, {}));
        lists.transparent.push_back(item);
    }
    return lists;
}

}  // namespace engine
