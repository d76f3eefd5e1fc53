/*
 * Finds the template of the car that the saved record names as driven, by path or among given
 * prefabs, and puts a copy in a placeholder's place. Both lookups load the record first; on a miss
 * the path list falls back to its first entry, while the prefab search returns nothing.
 */
#include "game/minigames/cars/car_templates_list.h"

#include "engine/core/templates.h"
#include "game/minigames/cars/car_customization.h"
#include "game/minigames/cars/car_model.h"

namespace game {

namespace {

CarModel::CAR_MODEL DrivenCar() {
    CarCustomization::Init();
    return CarCustomization::itself ? CarCustomization::itself->current_car_model : CarModel::CAR_MODEL::TRUCK;
}

}  // namespace

Prefab CarTemplatesList::ReturnCurrentCar() {
    if (car_paths.empty()) return {};
    // The enum value is the position in the list: BURGER is 6, so with five paths it gives entry
    // 0, as does a negative value, which turns huge in this cast.
    const auto driven = static_cast<std::size_t>(DrivenCar());
    return engine::Templates::Load(car_paths[driven < car_paths.size() ? driven : 0]);
}

Prefab CarTemplatesList::FindCurrentCar(const std::vector<Prefab>& cars) {
    const CarModel::CAR_MODEL driven = DrivenCar();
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
