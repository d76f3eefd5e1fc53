#pragma once

// The car templates of a building that places the player's car beside it, by path: only the car placed is built.

#include "game/core/engine_names.h"

namespace game {

class CarTemplatesList : public Component {
public:
    std::vector<std::string> car_paths;  // in the order of CarModel::CAR_MODEL

    // The template of the car driven, else the first.
    Prefab ReturnCurrentCar();

    // The template among `cars` of the car driven; none when it is not there.
    static Prefab FindCurrentCar(const std::vector<Prefab>& cars);
    // A copy of `car` where `placeholder` stands, in its pose, scale and layer, named "PlayerCar".
    static Object& PlaceAsPlayerCar(const Prefab& car, const Object& placeholder);
};
// The building code knows the list by this name too.
using CarPrefabsList = CarTemplatesList;

}  // namespace game
