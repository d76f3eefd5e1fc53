#pragma once

// The saved resources and tools, under "Inventory". One loaded record in Inventory::itself; every change raises a
// COLLECT game event.

#include <boost/describe.hpp>
#include <memory>

#include "game/core/player/player_tool_manager.h"
#include "game/world/resources/resource.h"

namespace game {

class Inventory {
public:
    static constexpr const char* SAVE_KEY = "Inventory";

    static inline std::unique_ptr<Inventory> itself;

    // At most one entry a type, in the order first gained.
    std::vector<Resource> playerResources;
    // Owned tools; only membership counts. The player's tool set works on this list.
    std::vector<PlayerToolManager::PLAYER_TOOLS> playerTools;

    // Loads itself (scene set-up).
    static Inventory& Init();
    static Inventory& LoadInventory();
    void AddItem(ResourceSystem::RESOURCE_TYPE type, int count);
    void RemoveItem(ResourceSystem::RESOURCE_TYPE type, int count);
    // Appends and saves; the tool manager checks for duplicates.
    void AddTool(PlayerToolManager::PLAYER_TOOLS tool);
    Resource* ReturnResourceFromInventoryByType(ResourceSystem::RESOURCE_TYPE type);
    // Into the store, without writing the file.
    void SaveInventory();
};
BOOST_DESCRIBE_STRUCT(Inventory, (), (playerResources, playerTools))

}  // namespace game
