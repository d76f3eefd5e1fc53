#pragma once

// The buildings that the player builds on the map, the construction site that stands while one goes up, and the
// pictures of the five path-tile shapes. Each building faces −z, its door in the middle of its front.

#include <memory>

#include "content/kit/models/model.h"

namespace engine {
class Texture;
}

namespace models {

const kit::Model& Garage();
const kit::Model& FuelStation();
const kit::Model& GuestHouse();
const kit::Model& FishingHut();
const kit::Model& BathHouse();
const kit::Model& Mall();
// Scaffolding, planks, a pile of bricks and a crane, 4 × 4 units.
const kit::Model& ConstructionSite();
// A soft dark patch under a building, `size` units across.
const kit::Model& BuildingShadow(engine::Vec2 size);

enum class PathShape { End, Straight, Corner, TSection, Cross };
// A cobbled path on grass-coloured transparency, for a tile of 2 × 2 units. In the tile's own plane: an end runs
// from the middle to −y, a straight along y, a corner joins +x and −y, a T joins ±x and −y.
std::shared_ptr<const engine::Texture> PathTexture(PathShape shape);

}  // namespace models
