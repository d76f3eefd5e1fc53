#pragma once

// A cell button of a selection screen or of the house decoration panel.

#include "game/core/engine_names.h"
#include "game/world/home/house_decoration_manager.h"

namespace game {

class CharModel;
class FurnitureItem;
class SelectionScreenManager;
class SoundEffects;

class CharCell : public Component {
public:
    enum class CELL_STATE { UNLOCKED = 0, LOCKED = 1, LEVEL_LOCKED = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(CELL_STATE, UNLOCKED, LOCKED, LEVEL_LOCKED)

    static constexpr const char* CHAR_LOCK_KEY = "_char_unlocked";

    CELL_STATE state = CELL_STATE::UNLOCKED;
    Ref<engine::Image> char_icon;
    Ref<Object> selected_icon;
    Ref<Object> locked_icon;
    Ref<Object> level_locked_icon;
    Ref<CharModel> char_model;
    HouseDecorationManager::DECORATION_CATEGORY category = HouseDecorationManager::DECORATION_CATEGORY::FIRST;
    Ref<SelectionScreenManager> screen_manager;
    Ref<HouseDecorationManager> m_decoration_manager;
    Ref<SoundEffects> sound_effects;
    Ref<FurnitureItem> m_furnitureItem;

    // Fills the cell and its lock state; the manager is none in house decoration.
    void Init(Ref<CharModel> _char, Ref<SelectionScreenManager> _manager);
    // Click sound, selection and a CLICK game event.
    void Click();
    // Marks the cell selected, and shows its model when asked.
    void SelectItem(bool showModel);
    void SetHouseDecorationManager(Ref<HouseDecorationManager> manager);
    Ref<FurnitureItem> ReturnFurnitureItem() const;
};

}  // namespace game
