#pragma once

#include <memory>

#include "engine/render/material.h"

namespace engine {

// The material effects draw with when they are given none: unlit, blended, seen from both sides. One shared copy.
std::shared_ptr<Material> DefaultEffectMaterial();
// The same with a soft round spot, for particles.
std::shared_ptr<Material> DefaultParticleMaterial();

}  // namespace engine
