#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace engine {

// A glyph as drawn: where its bitmap goes relative to the pen on the baseline, in pixels of the size it was asked
// at, and where it lies in its atlas page.
struct Glyph {
    Vec2 offset;  // bottom left of the bitmap from the pen
    Vec2 size;
    float advance = 0;
    Rect uv;
    std::shared_ptr<const Texture> page;  // none for an empty glyph such as a space
    bool colour = false;                  // a colour emoji: drawn untinted except for alpha
};

// A text face with an emoji fallback, rasterised on demand into atlas pages. Sizes are in pixels; colour glyphs come
// in one strike and are scaled. Measuring needs no GL. Shared through Font::Default() or std::shared_ptr.
class Font {
public:
    // The game's face (TEXT_FONT_FILE) with EMOJI_FONT_FILE behind it.
    static const std::shared_ptr<Font>& Default();
    // Nothing when a file cannot be read as a face.
    static std::shared_ptr<Font> Load(const std::string& text_file, const std::string& emoji_file = {});

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // At a size in whole pixels; bold is emboldened from the outline.
    const Glyph& GetGlyph(char32_t character, int pixel_size, bool bold = false);
    float Kerning(char32_t left, char32_t right, int pixel_size);
    float Ascender(int pixel_size) const;
    float Descender(int pixel_size) const;  // negative, below the baseline
    float LineHeight(int pixel_size) const;

    // A fully covered texel of the first text page, so that plain shapes can be drawn in the same batches as text.
    const std::shared_ptr<const Texture>& SolidPage() const;
    Vec2 SolidUv() const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
