/*
 * Holds the resource counts and tools as one record and writes the whole of it to the store after
 * a change. AddItem and RemoveItem share a pattern: look the entry up by type, change it, save,
 * then raise the event, so listeners run when the store is already up to date.
 */
#include "game/world/resources/inventory.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/static_reset.h"
#include "engine/platform/json_record.h"
#include "game/world/missions/event_tracker.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

const engine::StaticReset kReset([] { Inventory::itself.reset(); });

void RaiseCollect(std::optional<Resource> entry) {
    EventTracker::CallEvent({EventTracker::EVENT_TYPE::COLLECT, nullptr, std::move(entry)});
}

}  // namespace

Inventory& Inventory::Init() { return LoadInventory(); }

Inventory& Inventory::LoadInventory() {
    // Starts from an empty record, which stays when nothing is stored or the text can't be parsed.
    // The previous record is destroyed here, so references and entry pointers taken from it must
    // not be kept across a load.
    itself = std::make_unique<Inventory>();
    if (auto stored = Kestrune::SavedData::FindJSON(SAVE_KEY)) {
        if (auto record = engine::FromJsonText<Inventory>(*stored)) *itself = std::move(*record);
    }
    return *itself;
}

void Inventory::AddItem(ResourceSystem::RESOURCE_TYPE type, int count) {
    Resource* entry = ReturnResourceFromInventoryByType(type);
    if (entry) {
        entry->resourceCount += count;
    } else {
        entry = &playerResources.emplace_back(type, count);
    }
    // Copied because a listener may change the list, which could leave entry dangling.
    const Resource added = *entry;
    SaveInventory();
    RaiseCollect(added);
}

void Inventory::RemoveItem(ResourceSystem::RESOURCE_TYPE type, int count) {
    Resource* entry = ReturnResourceFromInventoryByType(type);
    if (!entry) {
        RaiseCollect(std::nullopt);
        return;
    }
    // The sign of count doesn't matter: 3 and -3 both take away three.
    entry->resourceCount -= std::abs(count);
    const Resource removed = *entry;
    // Only a count below zero drops the entry: 2 less 2 stays listed at 0, 2 less 3 is erased. The
    // copy above is needed because erasing shifts later entries into this slot.
    if (removed.resourceCount < 0) playerResources.erase(playerResources.begin() + (entry - playerResources.data()));
    SaveInventory();
    RaiseCollect(removed);
}

void Inventory::AddTool(PlayerToolManager::PLAYER_TOOLS tool) {
    playerTools.push_back(tool);
    SaveInventory();
}

Resource* Inventory::ReturnResourceFromInventoryByType(ResourceSystem::RESOURCE_TYPE type) {
    auto found = std::find_if(playerResources.begin(), playerResources.end(),
                              [type](const Resource& entry) { return entry.resourceType == type; });
    // Points into the vector, so it holds only until an entry is added or erased.
    return found == playerResources.end() ? nullptr : &*found;
}

void Inventory::SaveInventory() { Kestrune::SavedData::SetJSON(SAVE_KEY, engine::ToJsonText(*this)); }

}  // namespace game
