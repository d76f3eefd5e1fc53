#pragma once

// The wardrobe screen: a character tab and five item tabs. One per character-selection scene, on the object of the
// scene's SelectionScreenManager, whose shown character is the one being dressed.

#include "engine/physics/contacts.h"
#include "game/core/engine_names.h"
#include "game/core/wardrobe/dress_up_data.h"

namespace game {

class CustomizationItem;
class PlayerController;
class PlayerDressUp;
class SelectionScreenManager;
class SoundEffects;

class DressUpManager : public Component {
public:
    static constexpr float SCROLL_MOVE_SPEED = 20;  // content units a press

    static inline Ref<DressUpManager> itself;

    // Each page has a ScrollView on its object.
    Ref<Object> chars_grid, hat_grid, glasses_grid, tops_grid, pants_grid, shoes_grid;
    Ref<Object> hat_cont, glasses_cont, tops_cont, pants_cont, shoes_cont;
    SpriteRef active_button_sprite, disabled_button_sprite;
    Ref<engine::Button> chars_toggle, hat_toggle, glasses_toggle, tops_toggle, pants_toggle, shoes_toggle;
    // The pop shown on a newly worn item, and its scale over time.
    Prefab item_effect;
    Curve animation_curve = Curve::Smooth();

    // The dress-up of the character shown.
    Ref<PlayerDressUp> GetPlayerDressup();
    // Shows a tab's page and refreshes its buttons; other values keep the page shown.
    void ToggleGrid(DressUpData::ItemType _type);
    // Refreshes every button of the category and resizes its grid.
    void RefreshButtons(DressUpData::ItemType _type);
    void ResizeCont(Ref<Object> _cont);
    void MoveCurrentItemsScroll(int _dir);

private:
    void OnStart() override;

    std::vector<Ref<CustomizationItem>> hat_items, glasses_items, top_items, pants_items, shoes_items;
    std::vector<Ref<Object>> all_grids;
    Ref<SelectionScreenManager> char_manager;
    Ref<SoundEffects> sound_effects;
    Ref<Object> active_grid;
    Ref<engine::ScrollView> active_scroll;
    Ref<engine::Button> active_button;
};

// The dress-up corner on the map: walking in opens its panel with a close-up of the player. Switched off at start.
class PetSelection : public Component, public engine::ContactReceiver {
public:
    bool isEnabled = false;
    // Bool "Enabled".
    Ref<Object> dress_up_UI;
    Ref<engine::Button> m_closeButton;
    Ref<Object> dress_up_target;
    Ref<Object> m_dressupRadiusCont;

    void SetUIActive(bool _state);
    void RefreshAllButtons();

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    std::vector<Ref<CustomizationItem>> m_customizationItems;
    Ref<PlayerController> player_controller;
    Ref<engine::Animator> m_animator;
};

}  // namespace game
