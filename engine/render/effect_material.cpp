/*
 * Builds two shared effect materials on first request and returns the same ones afterwards, so a
 * change to either shows in everything drawn with it. The particle material starts as a copy of
 * the plain one, and the reset callback drops both.
 */
#include "engine/render/effect_material.h"

#include <algorithm>
#include <cmath>

#include "engine/core/static_reset.h"

namespace engine {

namespace {

std::shared_ptr<Material> shared;
std::shared_ptr<Material> particles;

const StaticReset kReset{[] {
    shared.reset();
    particles.reset();
}};

std::shared_ptr<const Texture> SoftSpot() {
    constexpr int kSize = 32;
    auto texture = std::make_shared<Texture>(kSize, kSize, TextureFormat::Alpha8);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            // Falls from 1 at the centre to 0 at the rim. The factor 2.2 keeps the middle solid:
            // halfway out alpha is capped at 1, at 0.8 it is 0.44.
            const float edge = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            texture->SetPixel(x, y, Color{1, 1, 1, std::min(1.f, edge * 2.2f)});
        }
    }
    return texture;
}

}  // namespace

std::shared_ptr<Material> DefaultEffectMaterial() {
    if (!shared) {
        shared = std::make_shared<Material>("Effect", Shading::Unlit);
        shared->queue = RenderQueue::Transparent;
        shared->double_sided = true;
    }
    return shared;
}

std::shared_ptr<Material> DefaultParticleMaterial() {
    if (!particles) {
        particles = DefaultEffectMaterial()->Copy();
        particles->name = "Particle";
        particles->SetTexture("texture", SoftSpot());
    }
    return particles;
}

}  // namespace engine
