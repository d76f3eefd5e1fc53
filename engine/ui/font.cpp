/*
 * Renders characters with FreeType on first request, packs the bitmaps into atlas textures and
 * remembers where each one went. GetGlyph looks in the cache, then picks the text face or, for
 * characters that face lacks, the emoji face; both renderers hand their pixels to Store, which
 * finds room in the newest page and copies them in. Text goes to one-channel pages and emoji to
 * four-channel ones. The text face has one current size, shared by rendering and kerning, so both
 * go through UseSize before they ask it for anything. Load reserves a solid block before any glyph
 * is stored, which fixes its place for SolidUv.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int kPageSize = 1024;
// Emoji come at most at their strike's size, a few to a page, and take four bytes a texel.
constexpr int kColourPageSize = 512;
constexpr int kGap = 1;    // empty pixels around each glyph, so that linear filtering stays inside it
constexpr int kSolid = 4;  // the solid block's side, at the first page's corner

// Shelves of rows across one texture.
class AtlasPage {
public:
    explicit AtlasPage(TextureFormat format)
        : size(format == TextureFormat::Rgba8 ? kColourPageSize : kPageSize),
          texture(std::make_shared<Texture>(size, size, format)) {}

    // Where a bitmap of this size goes, or nothing when the page is full.
    std::optional<Vec2> Reserve(int width, int height) {
        // Wider than the page even on an empty shelf.
        if (width + 2 * kGap > size) return std::nullopt;
        // The shelf is full, so the next one starts above its tallest bitmap. Two bitmaps of 30 by
        // 20 land at (1, 1) and (33, 1) on a shelf 22 high, and the next shelf starts at y 22.
        if (x_ + width + 2 * kGap > size) {
            y_ += row_height_;
            x_ = 0;
            row_height_ = 0;
        }
        if (y_ + height + 2 * kGap > size) return std::nullopt;
        const Vec2 at(x_ + kGap, y_ + kGap);
        x_ += width + 2 * kGap;
        row_height_ = std::max(row_height_, height + 2 * kGap);
        return at;
    }

    // Declared before texture, whose initialiser reads it: members are initialised in declaration
    // order.
    int size;
    std::shared_ptr<Texture> texture;

private:
    int x_ = 0;
    int y_ = 0;
    int row_height_ = 0;
};

// Lets a unique_ptr own a FreeType face.
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceCloser>;

}  // namespace

struct Font::Impl {
    FT_Library library = nullptr;
    FacePtr text;
    FacePtr emoji;
    float emoji_strike = 109;  // pixels per em of its one bitmap strike
    // Failed renders are kept as well, as empty glyphs, so they are not tried again at every
    // request.
    std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs;
    std::vector<AtlasPage> alpha_pages;
    std::shared_ptr<const Texture> solid_page;
    std::vector<AtlasPage> colour_pages;
    // The size last set on the text face, 0 before the first. Setting that face's size anywhere
    // but in UseSize would leave this out of date.
    int set_size = 0;

    // FT_Done_FreeType also frees the faces still open in the library. The members would be
    // destroyed only after this body, closing those faces a second time, so they are released here
    // first.
    ~Impl() {
        text.reset();
        emoji.reset();
        if (library) FT_Done_FreeType(library);
    }

    void UseSize(int pixel_size) {
        if (set_size == pixel_size) return;
        FT_Set_Pixel_Sizes(text.get(), 0, pixel_size);
        set_size = pixel_size;
    }

    // Copies rows into a page, flipped so that rows run bottom up like every texture.
    Glyph Store(std::vector<AtlasPage>& pages, TextureFormat format, int width, int height,
                const std::function<Color(int x, int y_from_top)>& pixel) {
        // The caller's pixel function counts rows from the top. An empty bitmap, or one too big
        // even for a new page, comes back with its size but no page.
        Glyph glyph;
        glyph.size = {width, height};
        if (width <= 0 || height <= 0) return glyph;
        // Only the newest page is tried; room left in earlier ones stays unused.
        std::optional<Vec2> at = pages.empty() ? std::nullopt : pages.back().Reserve(width, height);
        if (!at) {
            pages.emplace_back(format);
            at = pages.back().Reserve(width, height);
            if (!at) return glyph;
        }
        Texture& texture = *pages.back().texture;
        const int side = pages.back().size;
        std::uint8_t* bytes = texture.Pixels().data();
        const int channels = format == TextureFormat::Rgba8 ? 4 : 1;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color color = pixel(x, y);
                // For a bitmap 10 high reserved at y 1, the top row, y 0, goes to texture row 10
                // and the last, y 9, to row 1.
                std::uint8_t* out =
                    bytes +
                    ((static_cast<int>(at->y) + height - 1 - y) * side + static_cast<int>(at->x) + x) * channels;
                if (channels == 1) {
                    out[0] = ChannelByte(color.a);
                } else {
                    out[0] = ChannelByte(color.r);
                    out[1] = ChannelByte(color.g);
                    out[2] = ChannelByte(color.b);
                    out[3] = ChannelByte(color.a);
                }
            }
        }
        texture.MarkChanged();
        glyph.page = pages.back().texture;
        const auto fraction = [side](float pixels) { return pixels / static_cast<float>(side); };
        // Covers the bitmap alone, without the gap around it.
        glyph.uv = {fraction(at->x), fraction(at->y), fraction(static_cast<float>(width)),
                    fraction(static_cast<float>(height))};
        return glyph;
    }

    Glyph RenderText(FT_UInt index, int pixel_size, bool bold) {
        UseSize(pixel_size);
        if (FT_Load_Glyph(text.get(), index, FT_LOAD_DEFAULT) != 0) return {};
        FT_GlyphSlot slot = text->glyph;
        // Has to come before rendering, since it thickens the outline; it widens the advance too.
        if (bold) FT_GlyphSlot_Embolden(slot);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
        const FT_Bitmap& bitmap = slot->bitmap;
        // The slot's bitmap lasts only until the face loads its next glyph, so Store copies it
        // now. Rows are pitch bytes apart, which can be more than the width.
        Glyph glyph = Store(alpha_pages, TextureFormat::Alpha8, static_cast<int>(bitmap.width),
                            static_cast<int>(bitmap.rows), [&](int x, int y) {
                                return Color{1, 1, 1, bitmap.buffer[y * bitmap.pitch + x] / 255.f};
                            });
        // FreeType gives the bitmap's top above the baseline, and the glyph wants its bottom: a
        // top of 20 with 25 rows gives -5, reaching 5 pixels below.
        glyph.offset = {slot->bitmap_left, slot->bitmap_top - static_cast<int>(bitmap.rows)};
        glyph.size = {bitmap.width, bitmap.rows};
        // FreeType counts in 64ths of a pixel, so 640 is 10 pixels. A space gets its advance here
        // though it has no page.
        glyph.advance = slot->advance.x / 64.f;
        return glyph;
    }

    // The strike's bitmap, scaled down with an area filter to the asked size.
    Glyph RenderEmoji(FT_UInt index, int pixel_size) {
        if (FT_Load_Glyph(emoji.get(), index, FT_LOAD_COLOR) != 0) return {};
        FT_GlyphSlot slot = emoji->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        // Only colour bitmaps are read below, at four bytes a pixel; anything else gives an empty
        // glyph.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
        // Never enlarges the stored bitmap. With a strike of 109 and an asked size of 218 it is
        // stored as it is, and the glyph's size, taken from to_size, is doubled, leaving the
        // enlargement to drawing.
        const float scale = std::min(1.f, pixel_size / emoji_strike);
        const int width = std::max(1, static_cast<int>(std::lround(bitmap.width * scale)));
        const int height = std::max(1, static_cast<int>(std::lround(bitmap.rows * scale)));
        const float step_x = static_cast<float>(bitmap.width) / width;
        const float step_y = static_cast<float>(bitmap.rows) / height;
        Glyph glyph = Store(colour_pages, TextureFormat::Rgba8, width, height, [&](int x, int y) {
            // Premultiplied BGRA in; straight RGBA out.
            float r = 0, g = 0, b = 0, a = 0;
            int count = 0;
            // The source pixels under one output pixel. From 109 pixels down to 50 the step is
            // 2.18, so output 0 averages columns 0 and 1, and output 5 columns 10 to 12. The lower
            // bound of one column keeps rounding from leaving the range empty.
            const int x0 = static_cast<int>(x * step_x), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * step_x));
            const int y0 = static_cast<int>(y * step_y), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * step_y));
            for (int sy = y0; sy < y1 && sy < static_cast<int>(bitmap.rows); ++sy) {
                for (int sx = x0; sx < x1 && sx < static_cast<int>(bitmap.width); ++sx) {
                    const std::uint8_t* p = bitmap.buffer + sy * bitmap.pitch + sx * 4;
                    b += p[0];
                    g += p[1];
                    r += p[2];
                    a += p[3];
                    ++count;
                }
            }
            if (count == 0 || a <= 0) return Color{1, 1, 1, 0};
            // Dividing the summed colour by the summed alpha undoes the premultiplication and
            // weighs each pixel by its coverage. One opaque red pixel and one clear one give full
            // red at alpha 0.5, not a darkened red.
            return Color{r / a, g / a, b / a, a / (255.f * count)};
        });
        const float to_size = static_cast<float>(pixel_size) / emoji_strike;
        glyph.colour = true;
        glyph.size = Vec2(bitmap.width, bitmap.rows) * to_size;
        glyph.offset = Vec2(slot->bitmap_left, slot->bitmap_top - static_cast<int>(bitmap.rows)) * to_size;
        glyph.advance = slot->advance.x / 64.f * to_size;
        return glyph;
    }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, as its unique_ptr needs in order to delete it.
Font::~Font() = default;

// Shared for the whole process: it holds only a cache of rendered glyphs.
const std::shared_ptr<Font>& Font::Default() {
    // Loaded on the first call only. If loading throws, the static stays uninitialised and the
    // next call tries again.
    static const std::shared_ptr<Font> font = [] {
        std::shared_ptr<Font> loaded = Load(TEXT_FONT_FILE, EMOJI_FONT_FILE);
        if (!loaded) throw std::runtime_error("Cannot load the default font " TEXT_FONT_FILE);
        return loaded;
    }();
    return font;
}

std::shared_ptr<Font> Font::Load(const std::string& text_file, const std::string& emoji_file) {
    // Owns the library and faces from the start, so each early return below releases what was
    // opened.
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->library) != 0) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(impl->library, text_file.c_str(), 0, &face) != 0) {
        Log::Error("Cannot read the font {}", text_file);
        return nullptr;
    }
    impl->text.reset(face);
    // The first page starts with the solid block in its corner.
    AtlasPage& first = impl->alpha_pages.emplace_back(TextureFormat::Alpha8);
    // The first reservation on an empty page lands at (kGap, kGap), where the loop below writes
    // and SolidUv points. A glyph stored earlier would take that corner.
    first.Reserve(kSolid, kSolid);
    for (int y = 0; y < kSolid; ++y) {
        for (int x = 0; x < kSolid; ++x) first.texture->SetPixel(kGap + x, kGap + y, Color{});
    }
    impl->solid_page = first.texture;
    if (!emoji_file.empty()) {
        FT_Face emoji = nullptr;
        if (FT_New_Face(impl->library, emoji_file.c_str(), 0, &emoji) == 0) {
            impl->emoji.reset(emoji);
            if (emoji->num_fixed_sizes > 0) {
                // The strike is chosen once; UseSize touches only the text face, so it stays
                // selected. Its y_ppem is in 64ths of a pixel.
                FT_Select_Size(emoji, 0);
                impl->emoji_strike = emoji->available_sizes[0].y_ppem / 64.f;
            }
        } else {
            // The font still loads: without an emoji face GetGlyph uses the text face alone.
            Log::Warning("Cannot read the emoji font {}; emoji will not show", emoji_file);
        }
    }
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<Font>(new Font(std::move(impl)));
}

// The returned reference stays valid as more glyphs are added, because a std::map does not move
// its entries.
const Glyph& Font::GetGlyph(char32_t character, int pixel_size, bool bold) {
    pixel_size = std::clamp(pixel_size, 1, 512);
    const auto key = std::make_tuple(character, pixel_size, bold);
    if (const auto found = impl_->glyphs.find(key); found != impl_->glyphs.end()) return found->second;

    Glyph glyph;
    const FT_UInt index = FT_Get_Char_Index(impl_->text.get(), character);
    // Index 0 means the face has no such character. When neither face has it, RenderText gets
    // index 0 and draws the text face's missing-glyph shape.
    const FT_UInt emoji = index == 0 && impl_->emoji ? FT_Get_Char_Index(impl_->emoji.get(), character) : 0;
    glyph = emoji != 0 ? impl_->RenderEmoji(emoji, pixel_size) : impl_->RenderText(index, pixel_size, bold);
    return impl_->glyphs.emplace(key, glyph).first->second;
}

float Font::Kerning(char32_t left, char32_t right, int pixel_size) {
    FT_Face face = impl_->text.get();
    if (!FT_HAS_KERNING(face)) return 0;
    const FT_UInt a = FT_Get_Char_Index(face, left);
    const FT_UInt b = FT_Get_Char_Index(face, right);
    // A character missing from the text face, an emoji for one, has no kerning pair there.
    if (a == 0 || b == 0) return 0;
    // FT_KERNING_DEFAULT scales the distance to the face's current size, so that is set first.
    impl_->UseSize(pixel_size);
    FT_Vector kerning{};
    FT_Get_Kerning(face, a, b, FT_KERNING_DEFAULT, &kerning);
    return kerning.x / 64.f;
}

float Font::Ascender(int pixel_size) const {
    // Scaled straight from font units, whatever size the face is set to: an ascender of 1900 at
    // 2048 units per em and 32 pixels gives about 29.7, unrounded.
    return static_cast<float>(impl_->text->ascender) * pixel_size / impl_->text->units_per_EM;
}

float Font::Descender(int pixel_size) const {
    return static_cast<float>(impl_->text->descender) * pixel_size / impl_->text->units_per_EM;
}

float Font::LineHeight(int pixel_size) const {
    return static_cast<float>(impl_->text->height) * pixel_size / impl_->text->units_per_EM;
}

const std::shared_ptr<const Texture>& Font::SolidPage() const { return impl_->solid_page; }

// The middle of the block, (1 + 2) / 1024 on both axes, so that linear filtering reads only solid
// texels.
Vec2 Font::SolidUv() const { return Vec2(kGap + kSolid / 2.f) / static_cast<float>(kPageSize); }

}  // namespace engine
