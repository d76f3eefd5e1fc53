#pragma once

// Knows the scene's trees and rocks, for the quest arrow's search of the nearest resource source.

#include "game/core/engine_names.h"
#include "game/world/resources/resource_system.h"

namespace game {

class WorldGenerator : public Component {
public:
    static inline Ref<WorldGenerator> itself;
    // The player's transform, looked up once.
    static inline Ref<Object> m_player;

    std::vector<Ref<Object>> m_trees;
    std::vector<Ref<Object>> m_rocks;

    // Collects the scene's trees and rocks once.
    static void Init();
    // The nearest tree for WOOD, rock for STONE, on the ground plane; none for other types or none left.
    Ref<Object> FindNearestResourceSource(ResourceSystem::RESOURCE_TYPE type);
};

}  // namespace game
