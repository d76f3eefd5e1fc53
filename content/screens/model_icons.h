#pragma once

// Pictures of the wardrobe's items, rendered from their models: each is drawn once into its own texture by a little
// studio far below the world that lives for the whole run, so that every scene's item buttons can show it.

#include <memory>

namespace engine {
struct Sprite;
}  // namespace engine

namespace content {

// The picture of an item, by its category (the order of models::rig::kWardrobe) and index. The same picture for
// every build; it is drawn on the next frame that draws.
std::shared_ptr<const engine::Sprite> OutfitIcon(int category, int index);

}  // namespace content
