#include "engine/render/effect_material.h"

#include "engine/core/static_reset.h"

namespace engine {

namespace {

std::shared_ptr<Material> shared;

const StaticReset kReset{[] { shared.reset(); }};

}  // namespace

std::shared_ptr<Material> DefaultEffectMaterial() {
    if (!shared) {
        shared = std::make_shared<Material>("Effect", Shading::Unlit);
        shared->queue = RenderQueue::Transparent;
        shared->double_sided = true;
    }
    return shared;
}

}  // namespace engine
