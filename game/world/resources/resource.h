#pragma once

// An amount of one resource: inventory entries, building costs, mission rewards and collect requirements.

#include <boost/describe.hpp>

#include "game/world/resources/resource_system.h"

namespace game {

struct Resource {
    Resource() = default;
    // Takes the type's sprite from the resource system, when there is one.
    Resource(ResourceSystem::RESOURCE_TYPE type, int count);

    ResourceSystem::RESOURCE_TYPE resourceType = ResourceSystem::RESOURCE_TYPE::WOOD;
    int resourceCount = 0;
    // Not saved.
    SpriteRef sprite;
};
BOOST_DESCRIBE_STRUCT(Resource, (), (resourceType, resourceCount))

}  // namespace game
