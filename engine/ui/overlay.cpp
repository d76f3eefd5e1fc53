/*
 * Gathers boxes and glyphs as textured quads during the frame, then hands them to the UI draw list
 * in the present phase and empties the list. Box and Label both go through AddQuad, which shifts a
 * quad from safe-area to screen pixels. Meshes keep the order of the calls.
 */
#include "engine/ui/overlay.h"

#include <limits>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/core/static_reset.h"
#include "engine/render/ui_batch.h"
#include "engine/ui/font.h"

namespace engine {

namespace {

std::vector<UiMesh> added;

const StaticReset kReset{[] { added.clear(); }};

void AddQuad(const std::shared_ptr<const Texture>& texture, const Rect& quad, const Rect& uv, Color color) {
    const Rect safe = Screen::SafeArea();
    // Only the last mesh is tried: adding to an earlier one with the same texture would move the
    // quad out of call order.
    if (added.empty() || added.back().texture != texture) added.push_back({texture, {}, {}, safe});
    UiMesh& mesh = added.back();
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const Vec2 at = quad.Min() + safe.Min();
    mesh.vertices.push_back({Vec3(at, 0), uv.Min(), color});
    mesh.vertices.push_back({Vec3(at.x + quad.width, at.y, 0), {uv.Max().x, uv.y}, color});
    mesh.vertices.push_back({Vec3(at + quad.Size(), 0), uv.Max(), color});
    mesh.vertices.push_back({Vec3(at.x, at.y + quad.height, 0), {uv.x, uv.Max().y}, color});
    // Two triangles over the four corners just added; a mesh's second quad has base 4 and gets 4,
    // 5, 6 and 4, 6, 7.
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// After the canvases, so that overlays show over every screen.
void Present() {
    for (UiMesh& mesh : added) UiDrawList::AddScreen(std::move(mesh));
    // Moving from the meshes leaves their entries in the list, so it must still be emptied.
    added.clear();
}

const PhaseHook kPresent{Phase::Present, &Present, 200};

}  // namespace

// With the text's solid texel, so that boxes and labels share draws.
void Overlay::Box(const Rect& box, Color color) {
    Font& font = *Font::Default();
    const Vec2 uv = font.SolidUv();
    // A UV rectangle of no size gives all four corners the same texel, so the box is one flat
    // colour.
    AddQuad(font.SolidPage(), box, {uv.x, uv.y, 0, 0}, color);
}

void Overlay::Label(const Rect& box, std::string_view text, Color color, const TextStyle& style) {
    const LaidOutText layout = LayOutText(text, style, box.Size());
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (!glyph.page) continue;
        const Color tint = GlyphColor(glyph, color);
        AddQuad(glyph.page, {glyph.quad.x + box.x, glyph.quad.y + box.y, glyph.quad.width, glyph.quad.height}, glyph.uv,
                tint);
    }
}

Vec2 Overlay::Measure(std::string_view text, float size) {
    const TextStyle style{.size = size};
    // With no limit on the width nothing wraps, so the height follows from the text's own line
    // breaks.
    return {PreferredTextWidth(text, style), PreferredTextHeight(text, style, std::numeric_limits<float>::max())};
}

}  // namespace engine
