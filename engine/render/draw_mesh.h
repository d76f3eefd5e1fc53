#pragma once

#include <memory>

#include "engine/core/layers.h"
#include "engine/core/maths.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// A mesh drawn for one frame only, as if a renderer on `layer` held it, by cameras whose mask has the layer. For
// effects and tools that build their triangles anew each frame; call it during Phase::Present or earlier. Every
// sub-mesh is drawn with the one material. The list is cleared after drawing, and on frames that draw nothing.
struct DrawMeshOptions {
    Layer layer;
    bool cast_shadows = false;
    bool receive_shadows = true;
};

void DrawMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, const Mat4& placement,
              const DrawMeshOptions& options = {});

}  // namespace engine
