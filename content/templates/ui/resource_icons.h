#pragma once

// The pictures of the resources in offers: a heart, a coin, a log and a stone, drawn by code on first use and shared
// until the app shuts down.

#include <memory>

namespace engine {
struct Sprite;
}

namespace content {

// HeartLost: the pale outline left where a heart was.
enum class ResourceIcon { Heart, Coin, Wood, Stone, HeartLost };

std::shared_ptr<const engine::Sprite> ResourceIconSprite(ResourceIcon icon);

}  // namespace content
