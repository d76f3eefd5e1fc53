/*
 * Lays out a string in the component's rectangle and emits one quad per glyph. Setters go through
 * Changed, which raises a revision number; the cached layout and preferred sizes carry the
 * revision they were made for and are rebuilt when next asked for. The caches are mutable, so
 * const queries may do the layout work.
 */
#include "engine/ui/text.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Dark grey by default, readable on the light panels of the neutral look.
Text::Text() : Graphic(Color::Hex(0x323232)) {}

// One number makes all three caches stale. It starts at 1 and theirs at 0, so the first query
// computes.
Text& Text::Changed() {
    ++text_revision_;
    MarkChanged(UiChange::Layout);
    return *this;
}

Text& Text::SetText(std::string text) {
    if (text == text_) return *this;
    text_ = std::move(text);
    return Changed();
}

// Unlike SetText this doesn't compare, so each call costs a new layout even with an equal style.
Text& Text::SetStyle(const TextStyle& style) {
    style_ = style;
    return Changed();
}

Text& Text::SetSize(float size) {
    style_.size = size;
    return Changed();
}

Text& Text::SetAlignment(Alignment alignment) {
    style_.alignment = alignment;
    return Changed();
}

Font& Text::GetFont() const { return font_ ? *font_ : *Font::Default(); }

float Text::PreferredWidth() const {
    if (preferred_width_.first != text_revision_)
        preferred_width_ = {text_revision_, PreferredTextWidth(text_, style_, &GetFont())};
    return preferred_width_.second;
}

float Text::PreferredHeight() const { return PreferredHeight(LocalRect().width); }

float Text::PreferredHeight(float width) const {
    // The names refer into the tuple, so height reads the new value after the assignment below.
    // Only the last width asked for is kept.
    auto& [revision, at_width, height] = preferred_height_;
    if (revision != text_revision_ || at_width != width) {
        preferred_height_ = {text_revision_, width, PreferredTextHeight(text_, style_, width, &GetFont())};
    }
    return height;
}

float Text::PixelsPerUnit() const {
    const Ref<RectTransform> rect = object().Get<RectTransform>();
    const Ref<Canvas> canvas = rect ? rect->GetCanvas() : nullptr;
    // A screen canvas lays glyphs out at its scale factor; other canvases, or none, use 1.
    return canvas && canvas->Mode() == CanvasMode::Screen ? canvas->ScaleFactor() : 1;
}

const LaidOutText& Text::Layout() const { return LayoutAt(PixelsPerUnit()); }

const LaidOutText& Text::LayoutAt(float pixels_per_unit) const {
    const Key key{text_revision_, LocalRect().Size(), pixels_per_unit};
    // Only one layout is kept: asking with another box or scale replaces it, and a reference
    // returned earlier then shows the new one.
    if (key != layout_key_) {
        layout_ = LayOutText(text_, style_, key.box, pixels_per_unit, &GetFont());
        layout_key_ = key;
    }
    return layout_;
}

void Text::Populate(UiGeometry& out, float pixels_per_unit) const {
    const LaidOutText& layout = LayoutAt(pixels_per_unit);
    // Glyph quads are relative to the box's lower corner, whereas the geometry is in local
    // coordinates around the pivot.
    const Vec2 origin = LocalRect().Min();
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (!glyph.page) continue;
        out.UseTexture(glyph.page);
        const Color color = GlyphColor(glyph, GetColor(), Tint());
        out.AddQuad({glyph.quad.x + origin.x, glyph.quad.y + origin.y, glyph.quad.width, glyph.quad.height}, glyph.uv,
                    color);
    }
}

}  // namespace engine
