/*
 * Collects sibling indices from the object up, then reverses them so that paths compare from the
 * root down.
 */
#include "engine/core/scene_registry.h"

namespace engine {

std::vector<int> ScenePath(const Object& object) {
    std::vector<int> path;
    for (const Object* at = &object; at; at = at->Parent().get()) path.push_back(at->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace engine
