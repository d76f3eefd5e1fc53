#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace engine {

class Font;
struct Glyph;
class Texture;

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

struct TextStyle {
    float size = 32;  // the em, in canvas units
    Alignment alignment = Alignment::UpperLeft;
    HorizontalOverflow horizontal = HorizontalOverflow::Wrap;
    VerticalOverflow vertical = VerticalOverflow::Truncate;
    float line_spacing = 1;
    // Shrinks the size, never below min_size, until the text fits the box.
    bool best_fit = false;
    float min_size = 10;
    bool rich_text = true;  // <color=#rrggbb>..</color> and <b>..</b>
};

// One laid-out glyph, in units of the box with its origin at the box's bottom left.
struct PlacedGlyph {
    Rect quad;
    Rect uv;
    std::shared_ptr<const Texture> page;
    Color color;          // from colour tags; white otherwise
    bool tagged = false;  // inside a colour tag, whose colour stands in for the text's own
    bool colour_glyph = false;
    int byte_offset = 0;  // where its character starts in the visible text
    int line = 0;
    float pen_x = 0;  // where the pen stood before it
};

struct TextLine {
    int first_byte = 0;  // into the visible text
    int end_byte = 0;
    float baseline = 0;  // from the box's bottom
    float left = 0;      // where the pen starts
    float width = 0;
    float ascent = 0;
    float descent = 0;  // positive, below the baseline
};

// Text laid out in a box. Measuring and laying out need no GL.
// The colour to draw a glyph in, for text of colour `text` and tint `tint`: a tagged colour replaces the text's, and
// colour emoji keep their own; the alpha of all three multiplies.
Color GlyphColor(const PlacedGlyph& glyph, Color text, Color tint = {});

struct LaidOutText {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    std::string visible;  // the text without its tags
    float used_size = 0;  // the size after best fit
    Vec2 extent;          // width of the widest line and height of all lines, before truncation
    bool truncated = false;

    // A caret before the character at a byte offset into the visible text: its foot and height in box units.
    struct Caret {
        Vec2 foot;
        float height = 0;
    };
    Caret CaretAt(int byte_offset) const;
};

// `pixels_per_unit` picks the raster size, so that text stays crisp on any canvas.
LaidOutText LayOutText(std::string_view text, const TextStyle& style, Vec2 box, float pixels_per_unit = 1,
                       Font* font = nullptr);

// The width the text takes on one line per paragraph, and the height it takes wrapped at `width`.
float PreferredTextWidth(std::string_view text, const TextStyle& style, Font* font = nullptr);
float PreferredTextHeight(std::string_view text, const TextStyle& style, float width, Font* font = nullptr);

}  // namespace engine
