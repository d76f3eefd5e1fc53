#pragma once

// Merged static scenery: renderers flagged static that share a material, layer and shadow flags and lie in the same
// cell of the world become one mesh in world space, drawn once. Only for the renderer's own source files.

#include <memory>
#include <vector>

#include "engine/core/layers.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine::batching {

struct Batch {
    std::shared_ptr<Mesh> mesh;  // in world space, one sub-mesh, cut into tiles when wide enough
    std::shared_ptr<Material> material;
    Layer layer;
    bool cast_shadows = true;
    bool receive_shadows = true;
};

void Build(const std::vector<Ref<MeshRenderer>>& renderers);
// Takes out members that moved, changed or died, and merges what is left of their batches again.
void Validate();
const std::vector<Batch>& All();
// Goes up whenever All() changes, so that what was drawn from the batches can be kept until then.
int Generation();
bool Contains(const MeshRenderer& renderer);
int RendererCount();
void Clear();

}  // namespace engine::batching
