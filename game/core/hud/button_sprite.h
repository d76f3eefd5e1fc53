#pragma once

// Tabs show whether they are chosen by their picture: the button's own image, or else the graphic it tints.

#include "game/core/engine_names.h"

namespace game {

void SetButtonSprite(const Ref<engine::Button>& button, const SpriteRef& sprite);

}  // namespace game
