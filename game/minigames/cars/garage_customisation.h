#pragma once

// The garage screen: colours, wheels and cars for the shown car. One in the car picker, where the shown car is the
// list screen's, and one in the garage's room, where it is the car driven.

#include "game/core/engine_names.h"
#include "game/minigames/cars/customization_item.h"

namespace game {

class CarModel;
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
    SpriteRef m_wheelsSelectedSprite, m_wheelsDefaultSprite, m_colorSelectedSprite, m_colorDefaultSprite,
        m_carsSelectedSprite, m_carsDefaultSprite;

    enum class CUSTOMIZE_TYPE { WHEELS = 0, COLOR = 1, CARS = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(CUSTOMIZE_TYPE, WHEELS, COLOR, CARS)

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

    // The car the screen dresses now, or none.
    Ref<CarModel> ReturnCarModel() const { return car_model; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Ref<CustomizationItem>> colors_items, wheels_items;
    std::vector<Ref<engine::MeshRenderer>> m_wheels;
    Ref<CarModel> car_model;
    Ref<engine::Animator> m_car;
    Ref<CustomizationItem> current_wheel_item, current_color_item;
    Ref<engine::ScrollView> active_scroll;
    Quat interactionQuaternion;
    Vec3 interactionPosition;
    int currentGrid = 0;
    bool grids_initted = false;
};

}  // namespace game
