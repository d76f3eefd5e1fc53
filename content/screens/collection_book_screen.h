#pragma once

// The collection book of a game scene's HUD: a round book button under the pause button, and the book itself, a
// big card with a butterfly page and a fish page of cells; caught kinds show in colour, the others as pale shapes.
// The rules are game::CollectionUI on the returned object.

namespace engine {
class Object;
}

namespace content {

inline constexpr int kButterflyKinds = 14;
inline constexpr int kFishKinds = 12;

engine::Object& BuildCollectionBook(engine::Object& hud);

}  // namespace content
