/*
 * Collects textured or plain rectangles as four-vertex meshes in one shared list, in call order,
 * until Clear empties it.
 */
#include "engine/render/screen_quads.h"

#include "engine/core/static_reset.h"

namespace engine {

namespace {

std::vector<UiMesh> quads;

const StaticReset kReset{[] { quads.clear(); }};

}  // namespace

void ScreenQuads::Add(Rect pixels, Color color, std::shared_ptr<const Texture> texture, Rect uv) {
    UiMesh mesh;
    mesh.texture = std::move(texture);
    const Vec2 low = pixels.Min(), high = pixels.Max();
    const Vec2 uv_low = uv.Min(), uv_high = uv.Max();
    // Corners run low-low, low-high, high-high, high-low, and uv.Min() lands on pixels.Min(); the
    // indices below rely on this order.
    mesh.vertices = {{{low.x, low.y, 0}, {uv_low.x, uv_low.y}, color},
                     {{low.x, high.y, 0}, {uv_low.x, uv_high.y}, color},
                     {{high.x, high.y, 0}, {uv_high.x, uv_high.y}, color},
                     {{high.x, low.y, 0}, {uv_high.x, uv_low.y}, color}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    quads.push_back(std::move(mesh));
}

int ScreenQuads::Count() { return static_cast<int>(quads.size()); }

// This is the live list, not a copy: a later Add may move its elements.
const std::vector<UiMesh>& ScreenQuads::Pending() { return quads; }

void ScreenQuads::Clear() { quads.clear(); }

}  // namespace engine
