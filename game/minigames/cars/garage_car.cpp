/*
 * Loads the saved record, then activates the listed cars whose model is the one driven and
 * deactivates the others, skipping empty entries.
 */
#include "game/minigames/cars/garage_car.h"

#include "game/minigames/cars/car_customization.h"
#include "game/minigames/cars/car_model.h"

namespace game {

void GarageCar::OnStart() {
    CarCustomization::Init();
    const CarModel::CAR_MODEL current = CarCustomization::itself->current_car_model;
    for (const Ref<CarModel>& car : all_cars) {
        if (car) car->object().SetActive(car->car_model == current);
    }
}

}  // namespace game
