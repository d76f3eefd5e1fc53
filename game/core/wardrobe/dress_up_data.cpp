/*
 * Keeps what is owned and what is worn: AddItem marks an item as owned for everybody and as worn
 * by one skin, and the other methods read those two sides back. OwnedList and Worn turn a category
 * into its list or field, so a new category needs a case in both.
 */
#include "game/core/wardrobe/dress_up_data.h"

#include <algorithm>

namespace game {

namespace {

using Type = DressUpData::ItemType;

// The owned list and the worn index of a category; none outside the five.
template <class Data>
auto* OwnedList(Data& data, Type type) {
    using List = decltype(&data.hats_unlocked);
    // List points to const when data is const, so one template serves both AddItem and
    // ChechIfOwned.
    switch (type) {
        case Type::HATS: return &data.hats_unlocked;
        case Type::GLASSES: return &data.glasses_unlocked;
        case Type::TOPS: return &data.tops_unlocked;
        case Type::PANTS: return &data.pants_unlocked;
        case Type::SHOES: return &data.shoes_unlocked;
        default: return List{};
    }
}

int* Worn(DressUpCurrentData& current, Type type) {
    switch (type) {
        case Type::HATS: return &current.current_hat;
        case Type::GLASSES: return &current.current_glasses;
        case Type::TOPS: return &current.current_top;
        case Type::PANTS: return &current.current_pants;
        case Type::SHOES: return &current.current_shoes;
        default: return nullptr;
    }
}

}  // namespace

void DressUpData::AddItem(Skin::CHARACTER_SKIN _skin, ItemType _type, int _index, int /*_cost*/) {
    DressUpCurrentData& current = GetCurrentData(_skin);
    int* worn = Worn(current, _type);
    auto* owned = OwnedList(*this, _type);
    if (!worn || !owned) return;
    *worn = _index;
    // Wearing an owned item again changes only the worn index, which keeps each index once in the
    // list.
    if (std::find(owned->begin(), owned->end(), _index) == owned->end()) owned->push_back(_index);
}

DressUpCurrentData& DressUpData::GetCurrentData(Skin::CHARACTER_SKIN _skin) {
    for (DressUpCurrentData& current : current_items) {
        if (current.skin_name == _skin) return current;
    }
    // The reference points into current_items, so don't hold it while another skin's record may be
    // added: the vector can move its elements.
    return current_items.emplace_back(DressUpCurrentData{.skin_name = _skin});
}

bool DressUpData::CheckIfThereIsCurrentData(Skin::CHARACTER_SKIN _skin) const {
    return std::any_of(current_items.begin(), current_items.end(),
                       [_skin](const DressUpCurrentData& current) { return current.skin_name == _skin; });
}

int DressUpData::GetCurrent(Skin::CHARACTER_SKIN _skin, ItemType _type) {
    // Asking adds the skin's record if it is missing, so this method is not const, and a fresh
    // record answers 0. CheckIfThereIsCurrentData asks without adding one.
    const int* worn = Worn(GetCurrentData(_skin), _type);
    return worn ? *worn : 0;
}

bool DressUpData::ChechIfOwned(ItemType _type, int _index) const {
    const auto* owned = OwnedList(*this, _type);
    return owned && std::find(owned->begin(), owned->end(), _index) != owned->end();
}

}  // namespace game
