/*
 * Keeps the names of chosen and unlocked furniture in one shared record and matches them with the
 * pieces in the scene. Init must run first: it reads the stored text or starts an empty record,
 * gathers the pieces, then lets LoadItems write the result into their CharModel flags. The setters
 * change only the lists in memory, so a change lasts beyond the session only after SaveFurniture.
 */
#include "game/world/home/furniture_data.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/platform/json_record.h"
#include "game/core/selection/char_model.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

const engine::StaticReset kReset{[] { FurnitureData::instance.reset(); }};

// Exact match by linear search, so case and spaces in itemName count.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (!Contains(names, name)) names.push_back(name);
}

// A list that is missing is empty; one that is there must be an array of names.
bool IsNameList(const engine::Json* list) {
    if (!list) return true;
    if (!list->IsArray()) return false;
    const auto items = list->items();
    return std::all_of(items.begin(), items.end(), [](const engine::Json& item) { return item.IsString(); });
}

// The stored record, or none when the text is absent, empty or not a record of this shape. A bad record must not
// lock or hide the pieces: the scene's own flags decide, as on a first visit.
std::unique_ptr<FurnitureData> ReadStored() {
    const std::string text = Kestrune::SavedData::GetJSON(FurnitureData::SAVE_KEY);
    if (text.empty()) return nullptr;
    const std::optional<engine::Json> json = engine::Json::Parse(text);
    if (!json || !json->IsObject() || !IsNameList(json->Find("selectedFurnitures")) ||
        !IsNameList(json->Find("unlockedFurnitures"))) {
        return nullptr;
    }
    // The shape is checked above, before any field is filled, so a half-read record never gets out
    // of here.
    auto record = std::make_unique<FurnitureData>();
    engine::FromJson(*json, *record);
    // Stored text may repeat a name; the first of each is kept in its place, so [a, b, a] becomes
    // [a, b].
    const auto unique = [](std::vector<std::string>& names) {
        std::vector<std::string> kept;
        for (const std::string& name : names) AddOnce(kept, name);
        names = std::move(kept);
    };
    unique(record->selectedFurnitures);
    unique(record->unlockedFurnitures);
    return record;
}

}  // namespace

void FurnitureData::Init() {
    instance = ReadStored();
    if (!instance) {
        instance = std::make_unique<FurnitureData>();
        // Set only when nothing usable was stored; it is not among the described fields, so it is
        // never written out.
        instance->firstTimeLoad = true;
    }
    instance->m_furnitureItemsInScene = engine::Scenes::FindAll<FurnitureItem>();
    instance->LoadItems();
}

void FurnitureData::LoadItems() {
    for (const Ref<FurnitureItem>& piece : m_furnitureItemsInScene) {
        if (!piece || !piece->m_CharModel) continue;
        CharModel& model = *piece->m_CharModel;
        // On a first visit the scene's flags fill the lists. A piece locked behind an ad is left
        // out and stays locked.
        if (firstTimeLoad && !model.locked_with_ad) {
            AddOnce(unlockedFurnitures, piece->itemName);
            if (model.isSelected) AddOnce(selectedFurnitures, piece->itemName);
            continue;
        }
        // With a stored record the lists overrule the scene, but only for unlocked names: such a
        // piece is freed and shown only if it is also selected. A name missing from the unlocked
        // list keeps its scene flags.
        if (Contains(unlockedFurnitures, piece->itemName)) {
            model.locked_with_ad = false;
            model.isSelected = Contains(selectedFurnitures, piece->itemName);
        }
    }
}

bool FurnitureData::IsUnlocked(const FurnitureItem& piece) const {
    return Contains(unlockedFurnitures, piece.itemName);
}

void FurnitureData::SetUnlocked(const FurnitureItem& piece) { AddOnce(unlockedFurnitures, piece.itemName); }

void FurnitureData::SetSelected(const FurnitureItem& piece) { AddOnce(selectedFurnitures, piece.itemName); }

void FurnitureData::DeselectItem(const FurnitureItem& piece) { std::erase(selectedFurnitures, piece.itemName); }

void FurnitureData::SaveFurniture() {
    Kestrune::SavedData::SetJSON(SAVE_KEY, engine::ToJsonText(*this));
    Kestrune::SavedData::Save();
}

}  // namespace game
