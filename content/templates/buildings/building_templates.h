#pragma once

// The templates of the buildings the player builds, under "Buildings/", and their parts under "BuildingParts/":
// the construction site, the countdown, the burst when built and the path tile.

#include <memory>
#include <string>
#include <vector>

#include "content/models/building_models.h"

namespace engine {
class Material;
}

namespace content {

// The path tile's material for one shape, shared.
std::shared_ptr<engine::Material> PathMaterial(models::PathShape shape);

}  // namespace content
