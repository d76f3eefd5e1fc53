/*
 * Builds an amount with its icon, left unset while no resource system exists.
 */
#include "game/world/resources/resource.h"

namespace game {

Resource::Resource(ResourceSystem::RESOURCE_TYPE type, int count) : resourceType(type), resourceCount(count) {
    if (ResourceSystem::itself) sprite = ResourceSystem::itself->ReturnSpriteByResourceType(type);
}

}  // namespace game
