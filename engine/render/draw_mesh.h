#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/maths.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// A mesh drawn for one frame only, as if a renderer on `layer` held it, by cameras whose mask has the layer. For
// effects and tools that build their triangles anew each frame; call it during Phase::Present or earlier, or from a
// DrawnEffect's build. Every sub-mesh is drawn with the one material. The list is cleared after drawing, and on frames
// that draw nothing.
struct DrawMeshOptions {
    Layer layer;
    bool cast_shadows = false;
    bool receive_shadows = true;
};

void DrawMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, const Mat4& placement,
              const DrawMeshOptions& options = {});

// A component whose triangles are built for the cameras as they are drawn: asked at the start of Phase::Draw, after
// the cameras' last move, so that a frame that draws nothing, as every headless one, builds nothing.
class DrawnEffect {
public:
    // Builds this frame's mesh and hands it to DrawMesh.
    virtual void BuildDraw() = 0;

protected:
    ~DrawnEffect() = default;
};

// Has `effect` build its mesh when this frame is drawn, unless `owner` is gone by then; nothing without a GL context.
// Call it during Phase::Present or earlier.
void DrawEffect(Ref<Component> owner, DrawnEffect& effect);

}  // namespace engine
