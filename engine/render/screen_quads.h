#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/render/texture.h"
#include "engine/render/ui_batch.h"

namespace engine {

// Rectangles in screen pixels drawn over everything, the UI included, for this frame only: fades, flashes, debug
// overlays. Call during Phase::Present or earlier; the list is cleared after drawing, and on frames that draw nothing.
class ScreenQuads {
public:
    // `uv` picks the part of the texture; no texture draws plain colour.
    static void Add(Rect pixels, Color color, std::shared_ptr<const Texture> texture = nullptr, Rect uv = {0, 0, 1, 1});
    static int Count();

    // The renderer's side.
    static const std::vector<UiMesh>& Pending();
    static void Clear();
};

}  // namespace engine
