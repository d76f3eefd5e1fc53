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

enum class Sprite { Star, Heart, Leaf, Chip, Count };

std::shared_ptr<Material> sprites[static_cast<int>(Sprite::Count)];
const StaticReset kReset{[] {
    for (auto& sprite : sprites) sprite.reset();
}};

// Distance-like value that is below 0 inside the shape, in units of the sprite's half size.
float Inside(Sprite sprite, float x, float y) {
    switch (sprite) {
        case Sprite::Star: {
            const float angle = std::atan2(y, x), radius = std::sqrt(x * x + y * y);
            const float edge = 0.42f + 0.5f * std::pow(std::abs(std::cos(2.5f * angle)), 4.f);
            return radius - edge;
        }
        case Sprite::Heart: {
            const float hx = x * 1.15f, hy = -y * 1.15f + 0.25f;
            const float a = hx * hx + hy * hy - 0.5f;
            return a * a * a - hx * hx * hy * hy * hy;
        }
        case Sprite::Leaf: return std::sqrt(x * x * 3.2f + y * y) - 0.85f;
        case Sprite::Chip: return std::max(std::abs(x + 0.3f * y), std::abs(y - 0.2f * x)) - 0.6f;
        case Sprite::Count: break;
    }
    return 1;
}

std::shared_ptr<Material> SpriteMaterial(Sprite sprite) {
    std::shared_ptr<Material>& material = sprites[static_cast<int>(sprite)];
    if (!material) {
        constexpr int kSize = 48;
        auto texture = std::make_shared<Texture>(kSize, kSize, TextureFormat::Alpha8);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float u = (x + 0.5f) / kSize * 2 - 1, v = (y + 0.5f) / kSize * 2 - 1;
                // Sampled four times a pixel for a soft, unjagged edge.
                float cover = 0;
                for (float dx : {-0.25f, 0.25f}) {
                    for (float dy : {-0.25f, 0.25f}) {
                        cover += Inside(sprite, u + dx * 2 / kSize, v + dy * 2 / kSize) < 0 ? 0.25f : 0;
                    }
                }
                texture->SetPixel(x, y, Color{1, 1, 1, cover});
            }
        }
        material = DefaultParticleMaterial()->Copy();
        material->name = "Particle Sprite";
        material->SetTexture("texture", texture);
    }
    return material;
}

ParticleSystem& Burst(Object& parent, const char* name, int count, float seconds) {
    auto& system = parent.AddChild(name).Add<ParticleSystem>();
    system.looping = false;
    system.duration = seconds;
    system.emission_rate = 0;
    system.bursts = {{0, count}};
    return system;
}

}  // namespace

ParticleSystem& AddSparkleBurst(Object& parent) {
    ParticleSystem& s = Burst(parent, "SparkleBurst", 24, 1.2f);
    s.shape = EmitShape::Sphere;
    s.radius = 0.15f;
    s.lifetime = {0.6f, 1.1f};
    s.start_speed = {2, 4};
    s.start_size = {0.18f, 0.32f};
    s.start_spin = {0, 90};
    s.start_color_a = p::kYellow;
    s.start_color_b = p::kHighlight;
    s.size_over_life = Curve::Smooth({{0, 0.4f}, {0.2f, 1.2f}, {1, 0}});
    s.gravity = {0, -2.5f, 0};
    s.drag = 2;
    s.material = SpriteMaterial(Sprite::Star);
    return s;
}

ParticleSystem& AddDustPuff(Object& parent) {
    ParticleSystem& s = Burst(parent, "DustPuff", 8, 0.8f);
    s.shape = EmitShape::Sphere;
    s.radius = 0.12f;
    s.lifetime = {0.4f, 0.7f};
    s.start_speed = {0.6f, 1.2f};
    s.start_size = {0.2f, 0.35f};
    s.start_color_a = p::Lighten(p::kSand, 0.3f).WithAlpha(0.8f);
    s.start_color_b = p::kSand.WithAlpha(0.7f);
    s.size_over_life = Curve::Smooth({{0, 0.6f}, {1, 1.6f}});
    s.color_over_life = Gradient::Fade(Color{});
    s.gravity = {0, 0.4f, 0};
    s.drag = 4;
    return s;
}

ParticleSystem& AddLeaves(Object& parent) {
    ParticleSystem& s = Burst(parent, "Leaves", 14, 2);
    s.shape = EmitShape::Sphere;
    s.radius = 0.5f;
    s.lifetime = {1.2f, 1.8f};
    s.start_speed = {0.8f, 2};
    s.start_size = {0.14f, 0.22f};
    s.start_spin = {0, 360};
    s.start_color_a = p::kLeafGreen;
    s.start_color_b = p::kLeafLight;
    s.color_over_life = {{{0, Color{}}, {0.8f, Color{}}, {1, Color{}.WithAlpha(0)}}};
    s.gravity = {0, -1.6f, 0};
    s.drag = 2.5f;
    s.material = SpriteMaterial(Sprite::Leaf);
    return s;
}

ParticleSystem& AddStoneChips(Object& parent) {
    ParticleSystem& s = Burst(parent, "StoneChips", 12, 1.2f);
    s.shape = EmitShape::Cone;
    s.cone_angle = 50;
    s.radius = 0.1f;
    s.lifetime = {0.5f, 0.9f};
    s.start_speed = {2.5f, 4.5f};
    s.start_size = {0.08f, 0.16f};
    s.start_spin = {0, 360};
    s.start_color_a = p::kStone;
    s.start_color_b = p::kStoneDark;
    s.gravity = {0, -9, 0};
    s.material = SpriteMaterial(Sprite::Chip);
    return s;
}

ParticleSystem& AddSplash(Object& parent) {
    ParticleSystem& s = Burst(parent, "Splash", 20, 1.2f);
    s.shape = EmitShape::Cone;
    s.cone_angle = 30;
    s.radius = 0.2f;
    s.lifetime = {0.5f, 0.9f};
    s.start_speed = {2.5f, 4};
    s.start_size = {0.1f, 0.2f};
    s.start_color_a = p::kFoam;
    s.start_color_b = p::Lighten(p::kWater, 0.4f);
    s.size_over_life = Curve::Smooth({{0, 1}, {1, 0.4f}});
    s.gravity = {0, -9, 0};
    // Cones emit along +z; a splash goes up.
    s.object().SetLocalEuler({-90, 0, 0});
    return s;
}

ParticleSystem& AddConfetti(Object& parent) {
    ParticleSystem& s = Burst(parent, "Confetti", 60, 3);
    s.shape = EmitShape::Cone;
    s.cone_angle = 35;
    s.radius = 0.3f;
    s.lifetime = {2, 3};
    s.start_speed = {5, 8};
    s.start_size = {0.1f, 0.16f};
    s.start_spin = {0, 360};
    s.start_color_a = p::kPink;
    s.start_color_b = p::kYellow;
    s.gravity = {0, -4, 0};
    s.drag = 1.5f;
    s.material = SpriteMaterial(Sprite::Chip);
    s.object().SetLocalEuler({-90, 0, 0});
    return s;
}

ParticleSystem& AddSmoke(Object& parent) {
    auto& s = parent.AddChild("Smoke").Add<ParticleSystem>();
    s.looping = true;
    s.emission_rate = 3;
    s.shape = EmitShape::Cone;
    s.cone_angle = 12;
    s.radius = 0.08f;
    s.lifetime = {2.2f, 3};
    s.start_speed = {0.35f, 0.55f};
    s.start_size = {0.25f, 0.35f};
    s.start_color_a = p::kCream.WithAlpha(0.75f);
    s.start_color_b = p::Lighten(p::kStone, 0.5f).WithAlpha(0.7f);
    s.size_over_life = Curve::Smooth({{0, 0.5f}, {1, 2.2f}});
    s.color_over_life = {{{0, Color{}.WithAlpha(0)}, {0.15f, Color{}}, {1, Color{}.WithAlpha(0)}}};
    s.gravity = {0.15f, 0.1f, 0};
    s.object().SetLocalEuler({-90, 0, 0});
    return s;
}

ParticleSystem& AddHearts(Object& parent) {
    ParticleSystem& s = Burst(parent, "Hearts", 5, 1.8f);
    s.shape = EmitShape::Sphere;
    s.radius = 0.25f;
    s.lifetime = {1, 1.4f};
    s.start_speed = {0.2f, 0.5f};
    s.start_size = {0.22f, 0.3f};
    s.start_color_a = p::kPink;
    s.start_color_b = p::kRed;
    s.size_over_life = Curve::Smooth({{0, 0.2f}, {0.25f, 1.1f}, {1, 0.8f}});
    s.color_over_life = {{{0, Color{}}, {0.7f, Color{}}, {1, Color{}.WithAlpha(0)}}};
    s.gravity = {0, 1.2f, 0};
    s.drag = 1;
    s.material = SpriteMaterial(Sprite::Heart);
    return s;
}

}  // namespace kit
