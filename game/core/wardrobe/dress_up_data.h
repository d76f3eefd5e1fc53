#pragma once

// The wardrobe record: owned items of every category, shared by all characters, and what each character wears.
// Persisted under "dress_up_data".

#include <boost/describe.hpp>

#include "game/core/engine_names.h"
#include "game/core/player/skin.h"
#include "game/minigames/cars/customization_item.h"

namespace game {

// What one character wears; NONE when its model showed nothing in a category when its defaults were recorded.
struct DressUpCurrentData {
    static constexpr int NONE = -1;
    Skin::CHARACTER_SKIN skin_name = Skin::CHARACTER_SKIN::GINGER;
    int current_hat = 0;
    int current_glasses = 0;
    int current_top = 0;
    int current_pants = 0;
    int current_shoes = 0;
};
BOOST_DESCRIBE_STRUCT(DressUpCurrentData, (),
                      (skin_name, current_hat, current_glasses, current_top, current_pants, current_shoes))

class DressUpData {
public:
    using ItemType = CustomizationItem::CUSTOMIZATION_ITEM_TYPE;

    static constexpr const char* SAVE_KEY = "dress_up_data";

    // Each index at most once.
    std::vector<int> hats_unlocked;
    std::vector<int> glasses_unlocked;
    std::vector<int> tops_unlocked;
    std::vector<int> pants_unlocked;
    std::vector<int> shoes_unlocked;
    std::vector<DressUpCurrentData> current_items;
    // Stay 0.
    int current_hat = 0;
    int current_glasses = 0;
    int current_top = 0;
    int current_pants = 0;
    int current_shoes = 0;

    // Owns the item and makes it the skin's worn one.
    void AddItem(Skin::CHARACTER_SKIN _skin, ItemType _type, int _index, int _cost);
    // The skin's record, made when missing.
    DressUpCurrentData& GetCurrentData(Skin::CHARACTER_SKIN _skin);
    bool CheckIfThereIsCurrentData(Skin::CHARACTER_SKIN _skin) const;
    // The worn index; 0 outside the five categories.
    int GetCurrent(Skin::CHARACTER_SKIN _skin, ItemType _type);
    // False outside the five categories.
    bool ChechIfOwned(ItemType _type, int _index) const;
};
BOOST_DESCRIBE_STRUCT(DressUpData, (),
                      (hats_unlocked, glasses_unlocked, tops_unlocked, pants_unlocked, shoes_unlocked, current_items,
                       current_hat, current_glasses, current_top, current_pants, current_shoes))

}  // namespace game
