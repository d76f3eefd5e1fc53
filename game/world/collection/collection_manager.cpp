/*
 * Keeps the single record of collected kinds, loading it from saved data on the first Init and
 * writing it back after each new kind. AddCollectionObject runs Init itself if nothing is loaded
 * yet, then checks, appends, refreshes the book and saves, in that order.
 */
#include "game/world/collection/collection_manager.h"

#include <algorithm>

#include "engine/core/static_reset.h"
#include "engine/platform/json_record.h"
#include "game/core/collection_book/collection_ui.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

const engine::StaticReset kReset([] { CollectionManager::itself.reset(); });

// Name and weight are ignored, so changing them does not make a new kind.
bool SameKind(const CollectionManager::CollectionObject& a, const CollectionManager::CollectionObject& b) {
    return a.objectType == b.objectType && a.index == b.index;
}

}  // namespace

void CollectionManager::Init() {
    // Loaded once a run: the book of every scene shows the same record.
    if (itself) return;
    itself = std::make_unique<CollectionManager>();
    // With nothing stored, or text that does not parse, the new empty record stays in place.
    if (const auto stored = Kestrune::SavedData::FindJSON(SAVE_KEY)) {
        if (auto record = engine::FromJsonText<CollectionManager>(*stored)) *itself = std::move(*record);
    }
}

bool CollectionManager::CheckIfUnlockedType(const CollectionObject& entry) {
    // Before Init the answer is false, whatever has been saved.
    if (!itself) return false;
    const auto& entries = itself->m_collectionObjects;
    return std::any_of(entries.begin(), entries.end(), [&](const CollectionObject& e) { return SameKind(e, entry); });
}

void CollectionManager::AddCollectionObject(const CollectionObject& entry, bool& alreadyUnlocked) {
    if (!itself) Init();
    // Must come before the append, or each entry would find itself.
    alreadyUnlocked = CheckIfUnlockedType(entry);
    if (alreadyUnlocked) return;
    itself->m_collectionObjects.push_back(entry);
    // Points into the vector, so it holds only until the next append.
    if (CollectionUI::itself) CollectionUI::itself->RefreshCollection(&itself->m_collectionObjects.back());
    SaveCollection();
}

void CollectionManager::SaveCollection() {
    if (!itself) return;
    Kestrune::SavedData::SetJSON(SAVE_KEY, engine::ToJsonText(*itself));
    Kestrune::SavedData::Save();
}

}  // namespace game
