#pragma once

// The saved car choices: owned and won cars, colours and wheels, and the car driven, under "CarCustomization".
// One record in CarCustomization::itself.

#include <boost/describe.hpp>
#include <memory>

#include "game/minigames/cars/car_model.h"

namespace game {

class CarCustomization {
public:
    static constexpr const char* SAVE_KEY = "CarCustomization";

    static inline std::unique_ptr<CarCustomization> itself;

    CustomizationItem::COLOR currentColor = CustomizationItem::COLOR::RED;
    int currentWheels = 0;
    std::vector<int> wheelsUnlocked{0};
    std::vector<CustomizationItem::COLOR> colorsUnlocked{CustomizationItem::COLOR::RED};
    // Selected at least once.
    std::vector<CarModel::CAR_MODEL> cars_unlocked{CarModel::CAR_MODEL::TRUCK};
    // Won in races.
    std::vector<CarModel::CAR_MODEL> cars_level_unlocked{CarModel::CAR_MODEL::TRUCK};
    CarModel::CAR_MODEL current_car_model = CarModel::CAR_MODEL::TRUCK;
    // At most one entry a model.
    std::vector<CarInfo> cars_info;

    // Loads the record once.
    static void Init();
    // The model's entry, or a new one (not stored) with the defaults.
    static CarInfo GetCarInfo(CarModel::CAR_MODEL model);
    static void AddNewItem(CarModel::CAR_MODEL model, CustomizationItem::CUSTOMIZATION_ITEM_TYPE type,
                           CustomizationItem::COLOR color, int index, int cost);
    static void SelectCurrent(CarModel::CAR_MODEL model, CustomizationItem::CUSTOMIZATION_ITEM_TYPE type,
                              CustomizationItem::COLOR color, int index);
    static void AddNewCar(CarModel::CAR_MODEL model);
    static void AddLevelNewCar(CarModel::CAR_MODEL model);
    // Makes it current, owns it and saves.
    static void SelectCar(CarModel::CAR_MODEL model);
    static void AddCarInfo(CarInfo info);
    // Stores the record and writes the file at once.
    static void SaveProgress();
    static Vec2 ReturnColorXY(CustomizationItem::COLOR color);
};
BOOST_DESCRIBE_STRUCT(CarCustomization, (),
                      (currentColor, currentWheels, wheelsUnlocked, colorsUnlocked, cars_unlocked, cars_level_unlocked,
                       current_car_model, cars_info))

}  // namespace game
