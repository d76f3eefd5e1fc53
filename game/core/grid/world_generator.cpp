/*
 * Gathers the scene's tree and rock objects once, then answers each query by scanning the matching
 * list for the one closest to the player's current position.
 */
#include "game/core/grid/world_generator.h"

#include "engine/core/scenes.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/world/nature/rock.h"
#include "game/world/nature/tree.h"

namespace game {
namespace {

// Compared with squared distances, so it limits the search to about 316 units; a source at or
// beyond that is not found.
constexpr float kSearchBound = 100000;  // squared units

template <class T>
std::vector<Ref<Object>> TransformsOf() {
    std::vector<Ref<Object>> found;
    for (const Ref<T>& component : engine::Scenes::FindAll<T>()) found.push_back(&component->object());
    return found;
}

}  // namespace

void WorldGenerator::Init() {
    itself = engine::Scenes::Find<WorldGenerator>();
    if (!itself) return;
    // A list that already has entries is kept as it is.
    if (itself->m_trees.empty()) itself->m_trees = TransformsOf<Tree>();
    if (itself->m_rocks.empty()) itself->m_rocks = TransformsOf<Rock>();
}

Ref<Object> WorldGenerator::FindNearestResourceSource(ResourceSystem::RESOURCE_TYPE type) {
    if (!m_player) {
        if (Ref<PlayerController> player = GameManager::ReturnPlayerRefrence()) m_player = &player->object();
    }
    if (!m_player) return {};
    const std::vector<Ref<Object>>* sources = nullptr;
    if (type == ResourceSystem::RESOURCE_TYPE::WOOD) sources = &m_trees;
    if (type == ResourceSystem::RESOURCE_TYPE::STONE) sources = &m_rocks;
    if (!sources) return {};

    const Vec3 player = m_player->Position();
    Ref<Object> nearest;
    float bound = kSearchBound;
    for (const Ref<Object>& source : *sources) {
        if (!source) continue;
        const Vec3 offset = source->Position() - player;
        // Height is left out: an offset of (3, 8, 4) counts as 25. Squares order the same way as
        // distances, so no root is needed.
        const float distance = offset.x * offset.x + offset.z * offset.z;
        // The strict comparison keeps the earlier source on a tie.
        if (distance < bound) {
            bound = distance;
            nearest = source;
        }
    }
    return nearest;
}

}  // namespace game
