#pragma once

// The garage screen of the car picker: colours, wheels and cars for the shown car. One per car-selection scene.

#include "game/core/engine_names.h"
#include "game/minigames/cars/customization_item.h"

namespace game {

class SelectionAdLock;

class GarageCustomisation : public Component {
public:
    static inline Ref<GarageCustomisation> itself;
    // Every item button of the scene.
    static inline std::vector<Ref<CustomizationItem>> m_customizationItems;

    bool isEnabled = false;
    Ref<Object> m_garageUI;
    Ref<Object> m_radius;
    Ref<engine::Button> m_closeButton;
    Ref<Object> m_colorGrid, m_wheelsGrid, m_carsGrid;
    Ref<Object> colors_cont, wheels_cont;
    Ref<engine::Button> m_wheelsToggle, m_colorToggle, m_carsToggle;
    std::vector<SpriteRef> m_wheelIcons;
    SpriteRef m_color_icon;
    Ref<SelectionAdLock> ad_lock;
    Ref<engine::Button> play_btn;
    Ref<engine::Animator> m_animator;

    void ItemClicked(Ref<CustomizationItem> item, bool play_sound);
    // Applies a colour or wheel item, ticks it and marks it owned.
    void ChooseItem(Ref<CustomizationItem> item, bool play_sound);
    void ToggleGrid(int tab);
    void ResetItems();
    void SetCurrentItems();
    void GetCarParts();
    void ChangeWheelsMesh();
    void SetWheels(bool initial);
    void SetNewColor();
    SpriteRef GetItemSprite(CustomizationItem::CUSTOMIZATION_ITEM_TYPE type, int index);
    void MoveCurrentItemsScroll(int direction);
    void RefreshAllButtons();
};

}  // namespace game
