#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/layers.h"
#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace engine {

struct UiVertex {
    Vec3 position;  // screen pixels from the bottom left, or canvas units for a world-space canvas
    Vec2 uv;
    Color color;
};

// Triangles of one texture; no texture draws plain vertex colour. Alpha8 textures tint the vertex colour.
struct UiMesh {
    std::shared_ptr<const Texture> texture;
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;  // three a triangle, into `vertices`
    std::optional<Rect> clip;            // in screen pixels; nothing outside it is drawn
};

// What the UI and the immediate-mode overlays hand the renderer, anew each frame during Phase::Present. Blended,
// without depth, in the order added. Cleared after drawing, and also on frames that draw nothing.
class UiDrawList {
public:
    // Over every camera's picture.
    static void AddScreen(UiMesh mesh);
    // Inside the 3D scene, in the transparent queue, with depth test and no depth write; seen by cameras whose
    // culling mask has the layer.
    static void AddWorld(UiMesh mesh, const Mat4& placement, Layer layer);
    // The same for a mesh that its owner keeps from frame to frame, handed over without a copy.
    static void AddScreen(std::shared_ptr<const UiMesh> mesh);
    static void AddWorld(std::shared_ptr<const UiMesh> mesh, const Mat4& placement, Layer layer);

    static int ScreenCount();
};

}  // namespace engine
