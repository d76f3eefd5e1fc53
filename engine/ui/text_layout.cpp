/*
 * Turns a string into glyphs placed in a box. Parse strips the tags into a list of characters,
 * BreakLines splits that list into ranges by advance, and LayOutAt places the lines and glyphs,
 * all with the same Metrics so that measured widths match the pen positions. LayOutText runs this
 * once at the wanted size and, for best fit, again at trial sizes over the same parsed characters.
 * The preferred-size functions take the same path with limits lifted and read only the extent.
 * Offsets are bytes into the visible text, not the tagged source, and CaretAt depends on that.
 */
#include "engine/ui/text_layout.h"

#include <cmath>
#include <limits>

#include "engine/ui/font.h"

namespace engine {

namespace {

// One decoded character with the style in force where it stood. Line breaking and kerning work on
// indices into the list of these; byte leads back to the visible text.
struct Character {
    char32_t code = 0;
    int byte = 0;  // into the visible text
    Color color;
    bool tagged = false;
    bool bold = false;
};

struct Parsed {
    std::string visible;
    std::vector<Character> characters;
};

// One character from the front of the text. A malformed sequence comes out as one U+FFFD: the lead byte and the
// continuation bytes that followed it.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    // The lead byte's high bits give the sequence length, with 0 for a byte that cannot start one.
    // For E2 82 AC, E2 >> 4 is 14, so the length is 3 and the mask 0x7f >> 3 keeps 2; the next two
    // bytes add six bits each, giving 0x82 and then 0x20AC.
    const int length = first < 0x80 ? 1 : (first >> 5) == 6 ? 2 : (first >> 4) == 14 ? 3 : (first >> 3) == 30 ? 4 : 0;
    char32_t code = length == 1 ? first : first & (0x7f >> length);
    int taken = 1;
    while (taken < length && at + taken < text.size() && (byte(at + taken) & 0xc0) == 0x80) {
        code = code << 6 | (byte(at + taken) & 0x3f);
        ++taken;
    }
    // At least one byte is consumed even for a bad lead byte, which is what lets the loop in Parse
    // reach its end.
    at += taken;
    return taken == length && length > 0 ? code : 0xfffd;
}

bool StartsWith(std::string_view text, std::size_t at, std::string_view part) {
    return text.substr(at, part.size()) == part;
}

// Takes out the colour and bold tags; anything else that looks like a tag stays as text.
Parsed Parse(std::string_view text, bool rich) {
    Parsed parsed;
    // The bottom entry is the default colour and is not popped, so back() is valid even after
    // stray closing tags, and a size above 1 means a colour tag is open.
    std::vector<Color> colors{Color{}};
    int bold = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (rich && text[at] == '<') {
            const std::size_t close = text.find('>', at);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(at, close - at + 1);
                bool taken = true;
                if (StartsWith(tag, 0, "<color=")) {
                    // Seven characters of "<color=" and the closing '>' make up the 8 taken off:
                    // "<color=#ff0000>" is 15 long and leaves the 7 of "#ff0000".
                    std::string_view value = tag.substr(7, tag.size() - 8);
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
                        value = value.substr(1, value.size() - 2);
                    }
                    const std::optional<Color> color = Color::Parse(value);
                    if (color) colors.push_back(*color);
                    // A colour that does not parse leaves the whole tag in the visible text.
                    taken = color.has_value();
                } else if (tag == "</color>") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag == "<b>") {
                    ++bold;
                } else if (tag == "</b>") {
                    bold = std::max(0, bold - 1);
                } else {
                    taken = false;
                }
                if (taken) {
                    at = close + 1;
                    continue;
                }
            }
        }
        const std::size_t start = at;
        const char32_t code = NextCharacter(text, at);
        // The offset is taken before the bytes are appended, so it points at the character's first
        // byte. "a<b>b</b>" gives the visible text "ab" with offsets 0 and 1, the second character
        // bold.
        parsed.characters.push_back(
            {code, static_cast<int>(parsed.visible.size()), colors.back(), colors.size() > 1, bold > 0});
        parsed.visible.append(text.substr(start, at - start));
    }
    return parsed;
}

bool IsSpace(char32_t code) { return code == ' ' || code == '\t' || code == 0x3000; }
// Joiners and variation selectors take no room of their own.
bool IsInvisible(char32_t code) { return code == 0x200d || code == 0xfe0f || code == 0xfe0e || code == '\r'; }

struct Metrics {
    Font& font;
    int pixels;
    float scale;  // box units per raster pixel
    float ascent;
    float descent;
    float line_height;
};

// Glyphs come in whole raster pixels, so the size is rounded and scale makes up the difference:
// size 10 at 1.25 pixels per unit is 12.5, rasterised at 13 and scaled by 10/13 back to box units.
// The floor of 1 keeps the division valid for tiny sizes. Line spacing stretches only the distance
// between baselines, not the ascent or descent.
Metrics MetricsFor(Font& font, const TextStyle& style, float size, float pixels_per_unit) {
    const int pixels = std::max(1, static_cast<int>(std::lround(size * pixels_per_unit)));
    const float scale = size / pixels;
    return {font,
            pixels,
            scale,
            font.Ascender(pixels) * scale,
            -font.Descender(pixels) * scale,
            font.LineHeight(pixels) * scale * style.line_spacing};
}

// The two vectors run in parallel, one entry per line. A range's end is exclusive.
struct Breaks {
    std::vector<std::pair<int, int>> lines;  // character ranges
    std::vector<float> widths;
};

float Advance(const Metrics& metrics, const std::vector<Character>& characters, std::size_t i) {
    const Character& character = characters[i];
    if (IsInvisible(character.code) || character.code == '\n') return 0;
    float advance = metrics.font.GetGlyph(character.code, metrics.pixels, character.bold).advance;
    if (i > 0) advance += metrics.font.Kerning(characters[i - 1].code, character.code, metrics.pixels);
    return advance * metrics.scale;
}

// Greedy breaking after spaces; a word longer than the line breaks between characters.
Breaks BreakLines(const Metrics& metrics, const std::vector<Character>& characters, float width, bool wrap) {
    Breaks breaks;
    const int count = static_cast<int>(characters.size());
    std::vector<float> advances(count);
    for (int i = 0; i < count; ++i) advances[i] = Advance(metrics, characters, i);

    // The width without the spaces at its end.
    const auto measure = [&](int first, int end) {
        while (end > first && IsSpace(characters[end - 1].code)) --end;
        float total = 0;
        for (int i = first; i < end; ++i) total += advances[i];
        return total;
    };
    const auto finish = [&](int first, int end) {
        breaks.lines.emplace_back(first, end);
        breaks.widths.push_back(measure(first, end));
    };

    int first = 0;
    float pen = 0;
    // Index just past the latest space on the current line, or -1 when there has been none; it is
    // where a wrap would cut.
    int after_space = -1;
    for (int i = 0; i < count; ++i) {
        const char32_t code = characters[i].code;
        if (code == '\n') {
            // The newline itself belongs to neither line, so it gets no glyph.
            finish(first, i);
            first = i + 1;
            pen = 0;
            after_space = -1;
            continue;
        }
        // Spaces do not cause a wrap; they hang past the edge and measure leaves them out.
        // Requiring i > first gives each wrapped line at least one character however narrow the
        // box. With advances of 10 and a width of 50, "ab cdef" overflows at 'e': the line ends
        // after the space with width 20, and the pen restarts at 20 for the "cd" carried over.
        if (wrap && !IsSpace(code) && pen + advances[i] > width + 1e-3f && i > first) {
            const int end = after_space > first ? after_space : i;
            finish(first, end);
            first = end;
            pen = 0;
            for (int j = first; j < i; ++j) pen += advances[j];
            after_space = -1;
        }
        pen += advances[i];
        if (IsSpace(code)) after_space = i + 1;
    }
    // Runs even with nothing left, so empty text has one empty line and a final newline opens
    // another. A caret there needs that line to stand on.
    finish(first, count);
    return breaks;
}

// Line height counts only between baselines: with ascent 8, descent 2 and line height 12, three
// lines take 8 + 2 + 24 = 34.
float Height(const Metrics& metrics, int lines) {
    return lines <= 0 ? 0 : metrics.ascent + metrics.descent + (lines - 1) * metrics.line_height;
}

LaidOutText LayOutAt(const Parsed& parsed, const TextStyle& style, float size, Vec2 box, float pixels_per_unit,
                     Font& font) {
    LaidOutText out;
    out.visible = parsed.visible;
    out.used_size = size;
    const Metrics metrics = MetricsFor(font, style, size, pixels_per_unit);
    const Breaks breaks = BreakLines(metrics, parsed.characters, box.x, style.horizontal == HorizontalOverflow::Wrap);
    const int total = static_cast<int>(breaks.lines.size());
    // The extent covers the lines truncation will drop too, since Fits has to see the full height.
    for (float width : breaks.widths) out.extent.x = std::max(out.extent.x, width);
    out.extent.y = Height(metrics, total);

    int shown = total;
    if (style.vertical == VerticalOverflow::Truncate) {
        while (shown > 0 && Height(metrics, shown) > box.y + 1e-3f) --shown;
        out.truncated = shown < total;
    }
    const float height = Height(metrics, shown);
    // Relies on Alignment being declared in rows of three, left to right and top to bottom:
    // MiddleRight is 5, so column 2 and row 1. Reordering the enum would break this.
    const int column = static_cast<int>(style.alignment) % 3;
    const int row = static_cast<int>(style.alignment) / 3;
    // Height of the first line's top above the box's bottom. In a box 100 high, 40 of centred text
    // starts at 70 and leaves 30 on either side. Only the lines still shown count.
    const float top = row == 0 ? box.y : row == 1 ? (box.y + height) / 2 : height;

    const int visible_end = static_cast<int>(parsed.visible.size());
    for (int line = 0; line < shown; ++line) {
        const auto [first, end] = breaks.lines[line];
        TextLine& placed = out.lines.emplace_back();
        placed.first_byte =
            first < static_cast<int>(parsed.characters.size()) ? parsed.characters[first].byte : visible_end;
        placed.end_byte = end < static_cast<int>(parsed.characters.size()) ? parsed.characters[end].byte : visible_end;
        placed.width = breaks.widths[line];
        placed.left = column == 0 ? 0 : column == 1 ? (box.x - placed.width) / 2 : box.x - placed.width;
        placed.baseline = top - metrics.ascent - line * metrics.line_height;
        placed.ascent = metrics.ascent;
        placed.descent = metrics.descent;

        float pen = placed.left;
        for (int i = first; i < end; ++i) {
            const Character& character = parsed.characters[i];
            const float advance = Advance(metrics, parsed.characters, i);
            PlacedGlyph glyph;
            // Invisible characters get an entry as well, with an empty quad, so that their byte
            // offset and pen position can still be found.
            glyph.byte_offset = character.byte;
            glyph.line = line;
            glyph.pen_x = pen;
            glyph.color = character.color;
            glyph.tagged = character.tagged;
            if (!IsInvisible(character.code)) {
                const Glyph& raster = font.GetGlyph(character.code, metrics.pixels, character.bold);
                glyph.page = raster.page;
                glyph.uv = raster.uv;
                glyph.colour_glyph = raster.colour;
                // Advance includes kerning against the previous character, so subtracting the
                // glyph's own advance leaves the kerning alone. It shifts the quad, while pen_x
                // keeps the position before it.
                const float kerning = i > first ? advance - raster.advance * metrics.scale : 0;
                glyph.quad = {pen + kerning + raster.offset.x * metrics.scale,
                              placed.baseline + raster.offset.y * metrics.scale, raster.size.x * metrics.scale,
                              raster.size.y * metrics.scale};
            }
            out.glyphs.push_back(glyph);
            pen += advance;
        }
    }
    return out;
}

// Width matters only when lines may overflow; wrapped text has already been broken to the box, so
// height decides.
bool Fits(const LaidOutText& text, const TextStyle& style, Vec2 box) {
    const bool wide = style.horizontal == HorizontalOverflow::Overflow && text.extent.x > box.x + 1e-3f;
    return !wide && text.extent.y <= box.y + 1e-3f;
}

}  // namespace

Color GlyphColor(const PlacedGlyph& glyph, Color text, Color tint) {
    const float alpha = glyph.color.a * text.a * tint.a;
    if (glyph.colour_glyph) return {1, 1, 1, alpha};
    const Color base = glyph.tagged ? glyph.color : text;
    return Color{base.r * tint.r, base.g * tint.g, base.b * tint.b, alpha};
}

// An offset on a wrap belongs to the later line, because the last line starting at or before it
// wins. In "ab\ncd" the lines start at 0 and 3, so offset 2 stays on the first line, finds no
// glyph there and takes the line's right end. With no lines the caret is all zeros.
LaidOutText::Caret LaidOutText::CaretAt(int byte_offset) const {
    if (lines.empty()) return {};
    std::size_t line = 0;
    while (line + 1 < lines.size() && byte_offset >= lines[line + 1].first_byte) ++line;
    const TextLine& on = lines[line];
    float x = on.left + on.width;
    for (const PlacedGlyph& glyph : glyphs) {
        if (glyph.line == static_cast<int>(line) && glyph.byte_offset >= byte_offset) {
            x = glyph.pen_x;
            break;
        }
    }
    return {{x, on.baseline - on.descent}, on.ascent + on.descent};
}

LaidOutText LayOutText(std::string_view text, const TextStyle& style, Vec2 box, float pixels_per_unit, Font* font) {
    Font& face = font ? *font : *Font::Default();
    const Parsed parsed = Parse(text, style.rich_text);
    LaidOutText full = LayOutAt(parsed, style, style.size, box, pixels_per_unit, face);
    if (!style.best_fit || Fits(full, style, box) || style.min_size >= style.size) return full;

    // The largest size in whole raster pixels that fits.
    int low = std::max(1, static_cast<int>(std::ceil(style.min_size * pixels_per_unit)));
    int high = static_cast<int>(std::floor(style.size * pixels_per_unit));
    // Laid out before the search so that the smallest size is the answer when nothing fits.
    LaidOutText best = LayOutAt(parsed, style, low / pixels_per_unit, box, pixels_per_unit, face);
    while (low < high) {
        // Rounding up is what ends the loop: with low 10 and high 11 the middle is 11, whereas 10
        // would fit and leave the range unchanged. The search takes it that a size fits whenever a
        // larger one does.
        const int middle = (low + high + 1) / 2;
        LaidOutText trial = LayOutAt(parsed, style, middle / pixels_per_unit, box, pixels_per_unit, face);
        if (Fits(trial, style, box)) {
            low = middle;
            best = std::move(trial);
        } else {
            high = middle - 1;
        }
    }
    return best;
}

// With no wrapping, only newlines split the text, and the widest paragraph sets the result.
float PreferredTextWidth(std::string_view text, const TextStyle& style, Font* font) {
    TextStyle one_line = style;
    one_line.horizontal = HorizontalOverflow::Overflow;
    one_line.vertical = VerticalOverflow::Overflow;
    one_line.best_fit = false;
    return LayOutText(text, one_line, {std::numeric_limits<float>::max(), 0}, 1, font).extent.x;
}

// Best fit has to be off here: the box height is 0, so no size would fit and the text would be
// measured at its minimum size.
float PreferredTextHeight(std::string_view text, const TextStyle& style, float width, Font* font) {
    TextStyle tall = style;
    tall.vertical = VerticalOverflow::Overflow;
    tall.best_fit = false;
    return LayOutText(text, tall, {width, 0}, 1, font).extent.y;
}

}  // namespace engine
