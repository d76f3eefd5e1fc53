/*
 * Builds ready-tuned particle effects. Each public function fills a Preset and passes it to the
 * local Add, which makes a named child of the parent, copies the settings onto a new
 * ParticleSystem there and returns it. Sprites other than the plain spot are drawn pixel by pixel
 * the first time they are asked for, from the formulas in Inside. The finished materials stay in
 * one array, so effects with the same sprite share a material and a change to it shows on all of
 * them.
 */
#include "content/kit/particles/particle_presets.h"

#include <cmath>
#include <functional>

#include "content/kit/palette/palette.h"
#include "engine/core/static_reset.h"
#include "engine/render/effect_material.h"

namespace kit {

using namespace engine;
namespace p = palette;

namespace {

// Values index the sprites array, so Count must stay last.
enum class Sprite { Spot, Star, Heart, Leaf, Chip, Count };

// Filled on demand by SpriteMaterial. The Spot slot stays null, because that sprite uses the
// default material.
std::shared_ptr<Material> sprites[static_cast<int>(Sprite::Count)];
// Emptied slots are simply drawn again by the next SpriteMaterial call that needs them.
const StaticReset kReset{[] {
    for (auto& sprite : sprites) sprite.reset();
}};

// Distance-like value that is below 0 inside the shape, in units of the sprite's half size.
float Inside(Sprite sprite, float x, float y) {
    // SpriteMaterial uses only the sign of the result, so the formulas need not give true
    // distances.
    switch (sprite) {
        case Sprite::Star: {
            // The cosine peaks every 72 degrees, which gives five tips. The edge lies at 0.92 on a
            // tip and at 0.42 halfway between two, and the fourth power narrows the tips.
            const float angle = std::atan2(y, x), radius = std::sqrt(x * x + y * y);
            const float edge = 0.42f + 0.5f * std::pow(std::abs(std::cos(2.5f * angle)), 4.f);
            return radius - edge;
        }
        case Sprite::Heart: {
            // The minus on y puts the lobes at negative y, towards row 0 of the texture, and the
            // point at positive y.
            const float hx = x * 1.15f, hy = -y * 1.15f + 0.25f;
            const float a = hx * hx + hy * hy - 0.5f;
            return a * a * a - hx * hx * hy * hy * hy;
        }
        // An ellipse 0.85 tall each way from the centre and about 0.48 wide (0.85 / sqrt(3.2)).
        case Sprite::Leaf: return std::sqrt(x * x * 3.2f + y * y) - 0.85f;
        // A square of half size 0.6 with both axes skewed, so chips look uneven. Its furthest
        // corners, near (0.74, -0.45), still fit within the sprite.
        case Sprite::Chip: return std::max(std::abs(x + 0.3f * y), std::abs(y - 0.2f * x)) - 0.6f;
        case Sprite::Spot:
        case Sprite::Count: break;
    }
    // Positive counts as outside, so a sprite without a formula would come out fully transparent.
    return 1;
}

// Draws a sprite once and hands out the same material from then on.
std::shared_ptr<Material> SpriteMaterial(Sprite sprite) {
    if (sprite == Sprite::Spot) return DefaultParticleMaterial();
    std::shared_ptr<Material>& material = sprites[static_cast<int>(sprite)];
    if (!material) {
        constexpr int kSize = 48;
        auto texture = std::make_shared<Texture>(kSize, kSize, TextureFormat::Alpha8);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Pixel centres mapped to -1..1: column 0 gives about -0.99 and column 47 about
                // 0.99, so the shape sits centred.
                const float u = (x + 0.5f) / kSize * 2 - 1, v = (y + 0.5f) / kSize * 2 - 1;
                // Sampled four times a pixel for a soft, unjagged edge.
                float cover = 0;
                for (float dx : {-0.25f, 0.25f}) {
                    for (float dy : {-0.25f, 0.25f}) {
                        // A pixel is 2 / kSize wide in these units, so the samples lie a quarter
                        // pixel off its centre. Three hits out of four give a cover of 0.75.
                        cover += Inside(sprite, u + dx * 2 / kSize, v + dy * 2 / kSize) < 0 ? 0.25f : 0;
                    }
                }
                texture->SetPixel(x, y, Color{1, 1, 1, cover});
            }
        }
        // Copied, because setting the texture on the default material itself would change the
        // plain spots too.
        material = DefaultParticleMaterial()->Copy();
        material->name = "Particle Sprite";
        material->SetTexture("texture", texture);
    }
    return material;
}

// What sets one preset apart; the rest of ParticleSystem keeps its defaults.
struct Preset {
    // The presets name these fields in designated initializers, which must follow the order of
    // declaration; moving a field means reordering every preset that sets it.
    const char* name;
    int burst = 0;  // particles at the start of each cycle; 0 for none
    float duration = 5;
    bool looping = false;
    float emission_rate = 0;
    EmitShape shape = EmitShape::Sphere;
    float radius = 0.2f;
    float cone_angle = 25;
    bool upwards = false;  // turns a cone, which emits along +z, to point up
    FloatRange lifetime;
    FloatRange speed;
    FloatRange size;
    FloatRange spin;
    Color color_a, color_b;
    Curve size_over_life = Curve::Constant(1);
    Gradient color_over_life;
    Vec3 gravity;
    float drag = 0;
    Sprite sprite = Sprite::Spot;
};

// Copies the fields whether or not the preset named them, so the defaults in Preset win over those
// of ParticleSystem. Each call makes another child, even when the parent already has one of that
// name.
ParticleSystem& Add(Object& parent, const Preset& preset) {
    Object& holder = parent.AddChild(preset.name);
    // Turning by -90 degrees about x takes +z to +y.
    if (preset.upwards) holder.SetLocalEuler({-90, 0, 0});
    auto& s = holder.Add<ParticleSystem>();
    s.looping = preset.looping;
    s.duration = preset.duration;
    s.emission_rate = preset.emission_rate;
    // With no burst the system's own list is left as it is. The one entry fires at time 0 of the
    // cycle.
    if (preset.burst > 0) s.bursts = {{0, preset.burst}};
    s.shape = preset.shape;
    s.radius = preset.radius;
    s.cone_angle = preset.cone_angle;
    s.lifetime = preset.lifetime;
    s.start_speed = preset.speed;
    s.start_size = preset.size;
    s.start_spin = preset.spin;
    s.start_color_a = preset.color_a;
    s.start_color_b = preset.color_b;
    s.size_over_life = preset.size_over_life;
    s.color_over_life = preset.color_over_life;
    s.gravity = preset.gravity;
    s.drag = preset.drag;
    s.material = SpriteMaterial(preset.sprite);
    return s;
}

// Full colour until `from`, then fading out.
Gradient FadeFrom(float from) { return {{{0, Color{}}, {from, Color{}}, {1, Color{}.WithAlpha(0)}}}; }

}  // namespace

// The stars swell to 1.2 times their size a fifth of the way through life, then shrink to nothing,
// so they need no fade. As in the other one-shot presets, the duration (1.2) is no shorter than
// the longest lifetime (1.1), so a burst at time 0 has died out when the cycle ends; keep that
// when tuning either.
ParticleSystem& AddSparkleBurst(Object& parent) {
    return Add(parent, {.name = "SparkleBurst",
                        .burst = 24,
                        .duration = 1.2f,
                        .radius = 0.15f,
                        .lifetime = {0.6f, 1.1f},
                        .speed = {2, 4},
                        .size = {0.18f, 0.32f},
                        .spin = {0, 90},
                        .color_a = p::kYellow,
                        .color_b = p::kHighlight,
                        .size_over_life = Curve::Smooth({{0, 0.4f}, {0.2f, 1.2f}, {1, 0}}),
                        .gravity = {0, -2.5f, 0},
                        .drag = 2,
                        .sprite = Sprite::Star});
}

// Puffs grow as they fade, from 0.18 at the smallest (0.3 * 0.6) to 0.72 at the largest (0.45 *
// 1.6). The positive gravity lifts them slightly while the strong drag stops their spread.
// Footsteps clears the burst and sets its own count, so the 8 here matters only to other callers.
ParticleSystem& AddDustPuff(Object& parent) {
    return Add(parent, {.name = "DustPuff",
                        .burst = 8,
                        .duration = 0.8f,
                        .radius = 0.12f,
                        .lifetime = {0.4f, 0.7f},
                        .speed = {0.6f, 1.2f},
                        .size = {0.3f, 0.45f},
                        .color_a = p::Lighten(p::kSand, 0.6f).WithAlpha(0.95f),
                        .color_b = p::Lighten(p::kSoil, 0.5f).WithAlpha(0.85f),
                        .size_over_life = Curve::Smooth({{0, 0.6f}, {1, 1.6f}}),
                        .color_over_life = Gradient::Fade(Color{}),
                        .gravity = {0, 0.4f, 0},
                        .drag = 4});
}

// Leaves keep full colour for the first 0.8 of their life, so one that lives 1.5 starts to fade at
// 1.2.
ParticleSystem& AddLeaves(Object& parent) {
    return Add(parent, {.name = "Leaves",
                        .burst = 14,
                        .duration = 2,
                        .radius = 0.5f,
                        .lifetime = {1.2f, 1.8f},
                        .speed = {0.8f, 2},
                        .size = {0.14f, 0.22f},
                        .spin = {0, 360},
                        .color_a = p::kLeafGreen,
                        .color_b = p::kLeafLight,
                        .color_over_life = FadeFrom(0.8f),
                        .gravity = {0, -1.6f, 0},
                        .drag = 2.5f,
                        .sprite = Sprite::Leaf});
}

// There is no drag, so chips fly in plain arcs: one going straight up at 4.5 against a gravity of
// 9 turns after 0.5, about 1.1 up. They neither shrink nor fade.
ParticleSystem& AddStoneChips(Object& parent) {
    return Add(parent, {.name = "StoneChips",
                        .burst = 12,
                        .duration = 1.2f,
                        .shape = EmitShape::Cone,
                        .radius = 0.1f,
                        .cone_angle = 50,
                        .upwards = true,
                        .lifetime = {0.5f, 0.9f},
                        .speed = {2.5f, 4.5f},
                        .size = {0.12f, 0.2f},
                        .spin = {0, 360},
                        .color_a = p::kStone,
                        .color_b = p::kStoneDark,
                        .gravity = {0, -9, 0},
                        .sprite = Sprite::Chip});
}

// Takes the default radius and the Spot sprite, so it draws with the default particle material.
ParticleSystem& AddSplash(Object& parent) {
    return Add(parent, {.name = "Splash",
                        .burst = 20,
                        .duration = 1.2f,
                        .shape = EmitShape::Cone,
                        .cone_angle = 30,
                        .upwards = true,
                        .lifetime = {0.5f, 0.9f},
                        .speed = {2.5f, 4},
                        .size = {0.1f, 0.2f},
                        .color_a = p::Lighten(p::kWater, 0.3f),
                        .color_b = p::kWater,
                        .size_over_life = Curve::Smooth({{0, 1}, {1, 0.4f}}),
                        .gravity = {0, -9, 0}});
}

// The longest lifetime equals the duration, so raising the one calls for raising the other.
ParticleSystem& AddConfetti(Object& parent) {
    return Add(parent, {.name = "Confetti",
                        .burst = 60,
                        .duration = 3,
                        .shape = EmitShape::Cone,
                        .radius = 0.3f,
                        .cone_angle = 35,
                        .upwards = true,
                        .lifetime = {2, 3},
                        .speed = {5, 8},
                        .size = {0.1f, 0.16f},
                        .spin = {0, 360},
                        .color_a = p::kPink,
                        .color_b = p::kYellow,
                        .gravity = {0, -4, 0},
                        .drag = 1.5f,
                        .sprite = Sprite::Chip});
}

// Keeps the default cycle of 5. At 3 a second and a mean life of 2.6, about 8 puffs are alive from
// the steady emission, and the burst adds 3 at each cycle start. Alpha rises from 0 over the first
// 0.15 of life, so puffs do not pop into view, and the sideways part of gravity makes the plume
// lean.
ParticleSystem& AddSmoke(Object& parent) {
    return Add(parent, {.name = "Smoke",
                        .burst = 3,  // a chimney that has been smoking all along
                        .looping = true,
                        .emission_rate = 3,
                        .shape = EmitShape::Cone,
                        .radius = 0.08f,
                        .cone_angle = 12,
                        .upwards = true,
                        .lifetime = {2.2f, 3},
                        .speed = {0.35f, 0.55f},
                        .size = {0.25f, 0.35f},
                        .color_a = p::kCream.WithAlpha(0.9f),
                        .color_b = p::Lighten(p::kStone, 0.4f).WithAlpha(0.85f),
                        .size_over_life = Curve::Smooth({{0, 0.5f}, {1, 2.2f}}),
                        .color_over_life = {{{0, Color{}.WithAlpha(0)}, {0.15f, Color{}}, {1, Color{}.WithAlpha(0)}}},
                        .gravity = {0.15f, 0.1f, 0}});
}

// Hearts pop up to 1.1 times their size in the first quarter of life and settle at 0.8. Gravity
// points up here, so they rise, with drag holding the speed down.
ParticleSystem& AddHearts(Object& parent) {
    return Add(parent, {.name = "Hearts",
                        .burst = 5,
                        .duration = 1.8f,
                        .radius = 0.25f,
                        .lifetime = {1, 1.4f},
                        .speed = {0.2f, 0.5f},
                        .size = {0.22f, 0.3f},
                        .color_a = p::kPink,
                        .color_b = p::kRed,
                        .size_over_life = Curve::Smooth({{0, 0.2f}, {0.25f, 1.1f}, {1, 0.8f}}),
                        .color_over_life = FadeFrom(0.7f),
                        .gravity = {0, 1.2f, 0},
                        .drag = 1,
                        .sprite = Sprite::Heart});
}

}  // namespace kit
