#pragma once

// The pictures of the resources in offers: a heart, a coin, a log and a stone, drawn by code on first use and shared
// until the app shuts down.

#include <memory>

namespace engine {
struct Sprite;
}

namespace content {

// EmptyHeart is a heart already spent, as in the heart bars.
enum class ResourceIcon { Heart, Coin, Wood, Stone, EmptyHeart };

std::shared_ptr<const engine::Sprite> ResourceIconSprite(ResourceIcon icon);

}  // namespace content
