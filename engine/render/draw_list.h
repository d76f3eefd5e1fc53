#pragma once

// What one camera draws this frame, sorted into queues, and what throws shadows into its view. Only for the
// renderer's own source files, with a context current (meshes are uploaded as they are listed).

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_mesh.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/static_batches.h"
#include "engine/render/ui_batch.h"

namespace engine {

struct DrawItem {
    const gpu::MeshBuffers* buffers = nullptr;
    int first = 0;  // index range of the sub-mesh
    int count = 0;
    const Material* material = nullptr;
    const UiMesh* ui = nullptr;  // instead of a mesh: a world mesh of the UI
    Mat4 model;
    Bounds bounds;  // in the world
    bool cast_shadows = true;
    bool receive_shadows = true;
    float distance = 0;  // from the camera
    // The sub-mesh's, within first and count, in the mesh's space; null for a mesh not cut into tiles.
    const std::vector<MeshTile>* tiles = nullptr;
    bool batched = false;  // merged static scenery: it holds still while the batches stay as they are
};

// A mesh handed to DrawMesh for this frame.
struct ImmediateDraw {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Mat4 placement;
    DrawMeshOptions options;
};

struct DrawList {
    std::vector<DrawItem> opaque;  // and alpha-tested
    std::vector<DrawItem> transparent;
    std::vector<DrawItem> overlay;
    std::vector<DrawItem> casters;  // seen or not
};

// Renderers in static batches are left to the batches. Counts the culled ones into `stats`.
DrawList CollectDrawList(const Camera& camera, const std::vector<Ref<MeshRenderer>>& renderers,
                         const std::vector<ImmediateDraw>& immediate, RenderStats& stats);

}  // namespace engine
