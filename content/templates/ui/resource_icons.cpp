/*
 * Paints the resource icons from formulas. ResourceIconSprite looks in the cache and, on a miss,
 * has Draw choose a stack of layers, each a signed distance with a flat colour; Paint blends the
 * stack, bottom layer first, over a clear texture and wraps it in a sprite. The static reset
 * empties the cache, so the next request paints anew.
 */
#include "content/templates/ui/resource_icons.h"

#include <array>
#include <cmath>
#include <functional>

#include "content/kit/palette/palette.h"
#include "engine/core/static_reset.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec2;
namespace palette = kit::palette;

constexpr int kSize = 128;  // texels; shown at about 64 units, so two texels a unit

// Signed distances in the icon's square, -1..1 each way, negative inside.
using Shape = std::function<float(Vec2)>;

float Circle(Vec2 p, Vec2 centre, float radius) { return glm::length(p - centre) - radius; }

// The formula's heart has its tip at the origin and its notch at (0, 1), so the point is moved
// into that space and the distances are divided by 0.68 to return to icon units. The tip lands at
// y = -0.55 / 0.68, about -0.81.
float Heart(Vec2 p) {
    p = p * 0.68f + Vec2(0, 0.55f);
    p.x = std::abs(p.x);
    const auto dot2 = [](Vec2 v) { return glm::dot(v, v); };
    if (p.y + p.x > 1) return (std::sqrt(dot2(p - Vec2(0.25f, 0.75f))) - std::sqrt(2.f) / 4) / 0.68f;
    // Below the lobes the nearest edge is the notch or the straight side x = y; the max ends that
    // side at the tip.
    const float d = std::sqrt(std::min(dot2(p - Vec2(0, 1)), dot2(p - 0.5f * std::max(p.x + p.y, 0.f))));
    return d * (p.x > p.y ? 1.f : -1.f) / 0.68f;
}

// The half size includes the corners: the log's 0.78 by 0.36 with radius 0.34 is a core of 0.44 by
// 0.02 grown by 0.34, nearly a capsule.
float RoundedBox(Vec2 p, Vec2 half, float radius) {
    const Vec2 q = glm::abs(p) - half + radius;
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

// A tilted log: bark along it, the cut end with its rings at the right.
float Log(Vec2 p) { return RoundedBox(glm::mat2(0.96f, 0.28f, -0.28f, 0.96f) * p, {0.78f, 0.36f}, 0.34f); }

float Pebble(Vec2 p) {
    // A whole number of waves to the turn, three, lets the outline close where atan2 jumps from pi
    // to -pi.
    const float wobble = 0.05f * std::sin(std::atan2(p.y, p.x) * 3 + 0.7f);
    return glm::length(p / Vec2(0.86f, 0.66f)) * 0.7f - 0.62f + wobble + 0.08f * p.y;
}

struct Layer {
    Shape shape;
    Color color;
};

// Layers over each other, each smoothed over about a texel.
std::shared_ptr<const engine::Sprite> Paint(const std::vector<Layer>& layers) {
    auto texture = engine::Texture::Painted(kSize, kSize, [layers](engine::Texture& texture) {
        const float texel = 2.f / kSize;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const Vec2 p{(x + 0.5f) * texel - 1, (y + 0.5f) * texel - 1};
                Color out{0, 0, 0, 0};
                for (const Layer& layer : layers) {
                    // Half covered on the edge itself, fully from half a texel inside.
                    const float cover = engine::Clamp01(0.5f - layer.shape(p) / texel) * layer.color.a;
                    const float alpha = cover + out.a * (1 - cover);
                    if (alpha <= 0) continue;
                    const auto mix = [&](float top, float under) {
                        return (top * cover + under * out.a * (1 - cover)) / alpha;
                    };
                    out = {mix(layer.color.r, out.r), mix(layer.color.g, out.g), mix(layer.color.b, out.b), alpha};
                }
                texture.SetPixel(x, y, out);
            }
        }
    });
    return std::make_shared<engine::Sprite>(engine::Sprite::Whole(texture));
}

// A rim of a deeper shade, the face, and a soft glint at the top left: how every icon of the game is drawn.
std::vector<Layer> Outlined(const Shape& shape, Color face, Color rim) {
    return {{[shape](Vec2 p) { return shape(p) - 0.07f; }, rim},
            {shape, face},
            {[shape](Vec2 p) {
                 // The larger of two distances is the shapes' overlap, which keeps the glint 0.12
                 // inside the edge.
                 return std::max(shape(p) + 0.12f, Circle(p, {-0.32f, 0.3f}, 0.3f));
             },
             palette::kHighlight.WithAlpha(0.45f)}};
}

std::shared_ptr<const engine::Sprite> Draw(ResourceIcon icon) {
    switch (icon) {
        case ResourceIcon::Heart: return Paint(Outlined(Heart, palette::kRed, Color::Hex(0xa8243a)));
        case ResourceIcon::Coin: {
            auto layers = Outlined([](Vec2 p) { return Circle(p, {}, 0.78f); }, palette::kYellow, palette::kOrange);
            // The absolute value turns the disc into a ring, from 0.47 to 0.57.
            layers.push_back({[](Vec2 p) { return std::abs(Circle(p, {}, 0.52f)) - 0.05f; }, palette::kOrange});
            return Paint(layers);
        }
        case ResourceIcon::Wood: {
            auto layers = Outlined(Log, palette::kBark, Color::Hex(0x5c3a26));
            const Vec2 end{0.58f, 0.17f};
            layers.push_back({[end](Vec2 p) { return Circle(p, end, 0.3f); }, palette::kWood});
            layers.push_back({[end](Vec2 p) { return std::abs(Circle(p, end, 0.17f)) - 0.03f; }, palette::kBark});
            return Paint(layers);
        }
        case ResourceIcon::Stone: return Paint(Outlined(Pebble, palette::kStone, palette::kStoneDark));
        case ResourceIcon::HeartLost:
            return Paint({{[](Vec2 p) { return Heart(p) - 0.07f; }, Color::Hex(0xa8243a).WithAlpha(0.55f)},
                          {Heart, palette::kCream.WithAlpha(0.6f)}});
    }
    return {};
}

// One slot for each enumerator, indexed by its value: a new icon needs the size raised too. Null
// means not drawn yet.
std::array<std::shared_ptr<const engine::Sprite>, 5> cache;
const engine::StaticReset kReset{[] { cache = {}; }};

}  // namespace

std::shared_ptr<const engine::Sprite> ResourceIconSprite(ResourceIcon icon) {
    auto& sprite = cache[static_cast<int>(icon)];
    if (!sprite) sprite = Draw(icon);
    return sprite;
}

}  // namespace content
