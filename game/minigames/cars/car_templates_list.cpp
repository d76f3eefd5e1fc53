#include "game/minigames/cars/car_templates_list.h"

#include "engine/core/templates.h"
#include "game/minigames/cars/car_customization.h"
#include "game/minigames/cars/car_model.h"

namespace game {

Prefab CarTemplatesList::ReturnCurrentCar() {
    if (const Prefab car = FindCurrentCar(all_cars)) return car;
    return all_cars.empty() ? Prefab{} : all_cars.front();
}

Prefab CarTemplatesList::FindCurrentCar(const std::vector<Prefab>& cars) {
    CarCustomization::Init();
    const CarModel::CAR_MODEL driven =
        CarCustomization::itself ? CarCustomization::itself->current_car_model : CarModel::CAR_MODEL::TRUCK;
    for (const Prefab& car : cars) {
        const Ref<CarModel> model = car ? car->GetInChildren<CarModel>(engine::Search::IncludeInactive) : nullptr;
        if (model && model->car_model == driven) return car;
    }
    return {};
}

Object& CarTemplatesList::PlaceAsPlayerCar(const Prefab& car, const Object& placeholder) {
    Object& placed = engine::Instantiate(car, placeholder.Position(), placeholder.Rotation());
    placed.SetLocalScale(placeholder.LocalScale());
    placed.name = "PlayerCar";
    placed.SetLayerRecursively(placeholder.layer);
    return placed;
}

}  // namespace game
