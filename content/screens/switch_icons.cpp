/*
 * Paints the icons in code from signed distance functions and keeps them for the life of the
 * program. Small primitives return a distance in pixels, and the picture functions join them: min
 * unites shapes, max intersects them, and subtracting a number grows a shape and rounds its
 * corners. Draw samples such a function once a pixel and turns the distance into alpha, with an
 * optional second shape laid over the first. Icons calls Draw for the whole set on first use.
 */
#include "content/screens/switch_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/screens/game_ui.h"
#include "engine/render/texture.h"

namespace content::game_ui {

namespace {

using engine::Color;
using engine::Vec2;

// The coordinates in the picture functions are pixels of this square, with 64 as the middle and y
// growing upwards, so changing the size means redoing them.
constexpr int kSize = 128;

// Coverage of a shape given by its signed distance in pixels (negative inside).
using Shape = std::function<float(Vec2)>;

// Outside, the result is the straight distance to the nearest edge or corner; inside, the first
// term is zero and the second gives the negative depth. With half size {12, 16}, the centre yields
// -12 and a point 4 pixels beyond the right side yields 4.
float Box(Vec2 p, Vec2 centre, Vec2 half) {
    const Vec2 d{std::abs(p.x - centre.x) - half.x, std::abs(p.y - centre.y) - half.y};
    const Vec2 outside{std::max(d.x, 0.f), std::max(d.y, 0.f)};
    return std::sqrt(outside.x * outside.x + outside.y * outside.y) + std::min(std::max(d.x, d.y), 0.f);
}

float Circle(Vec2 p, Vec2 centre, float radius) { return std::hypot(p.x - centre.x, p.y - centre.y) - radius; }

// Clamping h to the segment gives the line round ends. The points a and b must differ, or the
// division is zero by zero.
float Segment(Vec2 p, Vec2 a, Vec2 b, float half_width) {
    const Vec2 pa{p.x - a.x, p.y - a.y}, ba{b.x - a.x, b.y - a.y};
    const float h = std::clamp((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.f, 1.f);
    return std::hypot(pa.x - ba.x * h, pa.y - ba.y * h) - half_width;
}

// A ring's arc on the right side, for sound waves.
float Arc(Vec2 p, Vec2 centre, float radius, float half_width, float half_angle_degrees) {
    const float angle = std::atan2(p.y - centre.y, p.x - centre.x) * 57.2958f;
    const float ring = std::abs(Circle(p, centre, radius)) - half_width;
    // Outside the angle the distance is raised to at least 6, which Draw turns into zero coverage,
    // so the arc ends in a straight cut.
    return std::abs(angle) <= half_angle_degrees ? ring : std::max(ring, 6.f);
}

float Speaker(Vec2 p) {
    const float body = Box(p, {36, 64}, {12, 16}) - 4;
    // The cone: a trapezoid as the intersection of a box and two slanted half planes.
    const float cone = std::max(Box(p, {56, 64}, {14, 34}), std::abs(p.y - 64) - (p.x - 34) * 1.1f - 14);
    // The body reaches x = 52 and the cone starts at x = 42, so the two overlap without a seam.
    return std::min(body, cone);
}

float Note(Vec2 p) {
    const float heads = std::min(Circle(p, {44, 38}, 14), Circle(p, {88, 48}, 14));
    const float stems = std::min(Box(p, {55, 68}, {4, 30}), Box(p, {99, 78}, {4, 30}));
    const float beam = Segment(p, {55, 98}, {99, 108}, 7);
    return std::min({heads, stems, beam});
}

// On the axis the waves cover x 83 to 93 and 101 to 111, clear of the speaker's cone, which ends
// at 70.
float Waves(Vec2 p) { return std::min(Arc(p, {60, 64}, 28, 5, 45), Arc(p, {60, 64}, 46, 5, 45)); }

float Cross(Vec2 p) { return std::min(Segment(p, {82, 44}, {112, 84}, 6), Segment(p, {82, 84}, {112, 44}, 6)); }

float BackArrow(Vec2 p) {
    const float shaft = Segment(p, {40, 64}, {96, 64}, 9);
    const float head = std::min(Segment(p, {40, 64}, {66, 90}, 9), Segment(p, {40, 64}, {66, 38}, 9));
    return std::min(shaft, head);
}

// The corners are (100, 64) and, since 62 / 1.72 is about 36, (38, 28) and (38, 100). Dividing by
// 1.99, the length of the vector (1, 1.72), turns the slanted sides' value into true pixels, so
// their edges are as soft as the left one.
float Play(Vec2 p) {
    // A triangle pointing right.
    const float right = ((p.x - 100) + 1.72f * std::abs(p.y - 64)) / 1.99f;
    const float left = 38 - p.x;
    return std::max(right, left);
}

// A tick and a cross filling the picture, for yes and no.
float Yes(Vec2 p) { return std::min(Segment(p, {28, 66}, {54, 38}, 12), Segment(p, {54, 38}, {102, 94}, 12)); }
float No(Vec2 p) { return std::min(Segment(p, {36, 36}, {92, 92}, 12), Segment(p, {36, 92}, {92, 36}, 12)); }

// A bin with a lid and a handle, its ribs cut out.
float Bin(Vec2 p) {
    // A negated distance is positive inside the ribs, so max removes them from the body.
    const float body =
        std::max(Box(p, {64, 54}, {26, 32}) - 4,
                 -std::min({Box(p, {52, 54}, {2, 20}), Box(p, {64, 54}, {2, 20}), Box(p, {76, 54}, {2, 20})}));
    const float lid = Box(p, {64, 96}, {36, 4}) - 3;
    const float handle = Box(p, {64, 106}, {10, 4}) - 2;
    return std::min({body, lid, handle});
}

float Minus(Vec2 p) { return Segment(p, {32, 64}, {96, 64}, 12); }
float Plus(Vec2 p) { return std::min(Minus(p), Segment(p, {64, 32}, {64, 96}, 12)); }

float Bars(Vec2 p) { return std::min(Box(p, {46, 64}, {12, 36}), Box(p, {82, 64}, {12, 36})) - 5; }

// Draws the shape in the body colour and the mark, if there is one, over it.
std::shared_ptr<const engine::Sprite> Draw(const Shape& shape, const Shape& mark, Color mark_color,
                                           Color body_color = colors::kCocoa) {
    auto texture = engine::Texture::Painted(kSize, kSize, [=](engine::Texture& texture) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Samples at the pixel's centre, which keeps shapes centred on 64 symmetric.
                const Vec2 p{x + 0.5f, y + 0.5f};
                // The edge fades over one pixel: a distance of -0.5 or less is opaque, 0 gives
                // half alpha, and 0.5 or more is clear.
                const float body = std::clamp(0.5f - shape(p), 0.f, 1.f);
                // A mark passed as nullptr is an empty function, which must be tested because
                // calling it would throw.
                const float extra = mark ? std::clamp(0.5f - mark(p), 0.f, 1.f) : 0;
                Color color = body_color;
                color.a = body;
                // The mark replaces the body's colour instead of blending with it, and the larger
                // alpha is kept so that the mark's soft edge makes no hole in the body.
                if (extra > 0) color = Color{mark_color.r, mark_color.g, mark_color.b, std::max(extra, body)};
                texture.SetPixel(x, y, color);
            }
        }
    });
    return std::make_shared<const engine::Sprite>(engine::Sprite{.texture = std::move(texture)});
}

}  // namespace

const SwitchIcons& Icons() {
    // The static is built once, on the first call, so the returned reference stays valid
    // afterwards. The initialisers have to follow the order of the members in SwitchIcons.
    static const SwitchIcons icons{
        .sound_on = Draw(Speaker, Waves, colors::kCocoa),
        .sound_off = Draw(Speaker, Cross, colors::kBerry),
        .music_on = Draw(Note, nullptr, colors::kCocoa),
        .music_off = Draw(Note, Cross, colors::kBerry),
        .back = Draw(BackArrow, nullptr, colors::kCocoa),
        .play = Draw(Play, nullptr, colors::kCream, colors::kCream),
        .pause = Draw(Bars, nullptr, colors::kCocoa),
        .yes = Draw(Yes, nullptr, colors::kCream, colors::kCream),
        .no = Draw(No, nullptr, colors::kCream, colors::kCream),
        .bin = Draw(Bin, nullptr, colors::kCream, colors::kCream),
        .plus = Draw(Plus, nullptr, colors::kCocoa),
        .minus = Draw(Minus, nullptr, colors::kCocoa),
    };
    return icons;
}

}  // namespace content::game_ui
