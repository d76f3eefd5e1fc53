#pragma once

// The pieces of furniture shown and unlocked in the house, under "FurnitureData". One record in
// FurnitureData::instance.

#include <boost/describe.hpp>
#include <memory>

#include "game/core/engine_names.h"
#include "game/world/home/furniture_item.h"

namespace game {

class FurnitureData {
public:
    static constexpr const char* SAVE_KEY = "FurnitureData";

    static inline std::unique_ptr<FurnitureData> instance;

    std::vector<std::string> selectedFurnitures;
    std::vector<std::string> unlockedFurnitures;

    // Loads the record (stored text that is not a record of this shape counts as none) and applies it to the
    // pieces in the scene.
    static void Init();
    void LoadItems();
    bool IsUnlocked(const FurnitureItem& piece) const;
    void SetUnlocked(const FurnitureItem& piece);
    void SetSelected(const FurnitureItem& piece);
    void DeselectItem(const FurnitureItem& piece);
    // Stores and writes the file at once.
    void SaveFurniture();

    bool IsFirstTimeLoad() const { return firstTimeLoad; }

private:
    std::vector<Ref<FurnitureItem>> m_furnitureItemsInScene;
    bool firstTimeLoad = false;
};
BOOST_DESCRIBE_STRUCT(FurnitureData, (), (selectedFurnitures, unlockedFurnitures))

}  // namespace game
