#include "game/minigames/cars/car_templates_list.h"

#include "game/minigames/cars/car_customization.h"
#include "game/minigames/cars/car_model.h"

namespace game {

Prefab CarTemplatesList::ReturnCurrentCar() {
    CarCustomization::Init();
    for (const Prefab& car : all_cars) {
        const Ref<CarModel> model = car ? car->GetInChildren<CarModel>(engine::Search::IncludeInactive) : nullptr;
        if (model && model->car_model == CarCustomization::itself->current_car_model) return car;
    }
    return all_cars.empty() ? Prefab{} : all_cars.front();
}

}  // namespace game
