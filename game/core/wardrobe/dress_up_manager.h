#pragma once

// The wardrobe screen: a character tab and five item tabs. One per character-selection scene.

#include "game/core/engine_names.h"
#include "game/core/wardrobe/dress_up_data.h"

namespace game {

class PlayerDressUp;
class SelectionScreenManager;

class DressUpManager : public Component {
public:
    static constexpr float SCROLL_MOVE_SPEED = 20;  // content units a press

    static inline Ref<DressUpManager> itself;

    Ref<Object> chars_grid, hat_grid, glasses_grid, tops_grid, pants_grid, shoes_grid;
    Ref<Object> hat_cont, glasses_cont, tops_cont, pants_cont, shoes_cont;
    SpriteRef active_button_sprite, disabled_button_sprite;
    Ref<engine::Button> chars_toggle, hat_toggle, glasses_toggle, tops_toggle, pants_toggle, shoes_toggle;
    // The pop shown on a newly worn item, and its scale over time.
    Prefab item_effect;
    Curve animation_curve = Curve::Smooth();

    // The dress-up of the character shown.
    Ref<PlayerDressUp> GetPlayerDressup();
    // Refreshes every button of the category and resizes its grid.
    void RefreshButtons(DressUpData::ItemType _type);
    void ResizeCont(Ref<Object> _cont);
    void MoveCurrentItemsScroll(int _dir);
};

// The dress-up corner on the map, where the pet picker opens.
class PetSelection : public Component {
public:
    bool isEnabled = false;
    // Bool "Enabled".
    Ref<Object> dress_up_UI;
    Ref<engine::Button> m_closeButton;
    Ref<Object> dress_up_target;
    Ref<Object> m_dressupRadiusCont;

    void SetUIActive(bool _state);
    void RefreshAllButtons();
};

}  // namespace game
