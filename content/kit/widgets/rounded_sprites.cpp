#include "content/kit/widgets/rounded_sprites.h"

#include <map>
#include <memory>
#include <tuple>

namespace kit {

namespace {

using engine::Color;
using engine::Sprite;
using engine::Texture;
using engine::TextureFormat;
using engine::Vec2;

// Signed distance from a point to a rounded rectangle, negative inside.
float RoundedDistance(Vec2 point, Vec2 min, Vec2 max, float radius) {
    const Vec2 center = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    const Vec2 q = glm::abs(point - center) - (half - Vec2(radius));
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float Coverage(float distance, float softness = 1) { return engine::Clamp01(0.5f - distance / softness); }

int Texels(float units) { return std::max(1, engine::RoundToInt(units * RoundedSprites::kTexelsPerUnit)); }

Sprite SlicedSprite(std::shared_ptr<Texture> texture, float border) {
    texture->MarkChanged();
    Sprite sprite = Sprite::Whole(std::move(texture), engine::Vec4(border));
    sprite.pixels_per_unit = RoundedSprites::kTexelsPerUnit;
    return sprite;
}

// The face inside a widget's rim: its own radius is the widget's less the rim.
Sprite MakeFace(const FaceStyle& style) {
    const int radius = std::max(2, Texels(style.radius - style.outline));
    const int border = radius + 1;
    const int size = 2 * border + 2;
    // The lip and the highlight must stay inside the border rows, or slicing would stretch them.
    const float lip = style.lip > 0 ? std::min(static_cast<float>(Texels(style.lip)), radius - 2.f) : 0;
    const float highlight = std::min(radius * 0.3f, 5.f);
    // Shading multiplies the tint; the lip leans cool, as every shadow does.
    const Color lit{style.light, style.light, style.light, 1};
    const Color body_shade = Color{0.94f, 0.94f, 0.94f, 1} * lit;
    const Color shine = lit;
    const Color lip_shade = Color{0.76f, 0.76f, 0.9f, 1} * lit;

    auto texture = Texture::Painted(size, size, [=](Texture& texture) {
        const Vec2 min{0.5f, 0.5f};
        const Vec2 max{size - 0.5f, size - 0.5f};
        const Vec2 face_min = min + Vec2(0, lip);
        // Mirror images about the upright centre line, to the last bit: the left half is worked out and copied across.
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < (size + 1) / 2; ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                const float edge = RoundedDistance(p, min, max, static_cast<float>(radius));
                const float face = RoundedDistance(p, face_min, max, static_cast<float>(radius));
                const Color body = p.y > max.y - highlight - 1.5f ? shine : body_shade;
                const Color shade = lip > 0 ? engine::Lerp(lip_shade, body, Coverage(face)) : body;
                texture.SetPixel(x, y, shade.WithAlpha(Coverage(edge)));
                texture.SetPixel(size - 1 - x, y, shade.WithAlpha(Coverage(edge)));
            }
        }
    });
    return SlicedSprite(std::move(texture), static_cast<float>(border));
}

Sprite MakeBlot(float radius_units, float blur_units) {
    const int radius = Texels(radius_units);
    const int blur = blur_units > 0 ? Texels(blur_units) : 0;
    const int border = radius + 2 * blur + 1;
    const int size = 2 * border + 2;
    const auto paint = [=](Texture& texture) {
        // The shape sits `blur` inside the texture's edge, where the fade reaches zero.
        const Vec2 min = Vec2(0.5f + blur);
        const Vec2 max = Vec2(size - 0.5f - blur);
        std::uint8_t* pixels = texture.Pixels().data();
        // Mirror images about the centre, to the last bit: one quarter is worked out and copied to the others.
        const int half = (size + 1) / 2;
        for (int y = 0; y < half; ++y) {
            for (int x = 0; x < half; ++x) {
                const float d = RoundedDistance({x + 0.5f, y + 0.5f}, min, max, static_cast<float>(radius));
                const float alpha = blur > 0 ? 1 - engine::SmoothStep(0, 1, (d + blur) / (2.f * blur)) : Coverage(d);
                const auto value = static_cast<std::uint8_t>(engine::RoundToInt(alpha * 255));
                const int flipped_x = size - 1 - x, flipped_y = size - 1 - y;
                pixels[y * size + x] = pixels[y * size + flipped_x] = value;
                pixels[flipped_y * size + x] = pixels[flipped_y * size + flipped_x] = value;
            }
        }
    };
    auto texture = Texture::Painted(size, size, paint, TextureFormat::Alpha8);
    return SlicedSprite(std::move(texture), static_cast<float>(border));
}

// Keyed by what made them, and kept for the whole process: they depend on nothing but their key, so a launch again
// in the same process finds them made.
std::map<FaceStyle, Sprite>& Faces() {
    static std::map<FaceStyle, Sprite> faces;
    return faces;
}

// Blots of more texels than this (a backdrop's hills, megabytes each) are kept only while an image shows them, so
// that the scenes after do not hold them.
constexpr int kKeptTexels = 512 * 512;

struct Blot {
    Sprite sprite;  // without its texture when that is held only while shown
    std::weak_ptr<const Texture> shown;
};

std::map<std::tuple<float, float>, Blot>& Blots() {
    static std::map<std::tuple<float, float>, Blot> blots;
    return blots;
}

}  // namespace

Sprite RoundedSprites::Face(const FaceStyle& style) {
    auto [found, added] = Faces().try_emplace(style);
    if (added) found->second = MakeFace(style);
    return found->second;
}

Sprite RoundedSprites::Shadow(float radius, float blur) {
    Blot& blot = Blots()[{radius, blur}];
    if (blot.sprite.texture) return blot.sprite;
    Sprite sprite = blot.sprite;
    sprite.texture = blot.shown.lock();
    if (sprite.texture) return sprite;
    sprite = MakeBlot(radius, blur);
    blot.sprite = sprite;
    if (sprite.texture->Width() * sprite.texture->Height() > kKeptTexels) {
        blot.shown = sprite.texture;
        blot.sprite.texture.reset();
    }
    return sprite;
}

Sprite RoundedSprites::Plain(float radius) { return Shadow(radius, 0); }

}  // namespace kit
