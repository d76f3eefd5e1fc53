#pragma once

// The car templates of a building that places the player's car beside it.

#include "game/core/engine_names.h"

namespace game {

class CarTemplatesList : public Component {
public:
    std::vector<Prefab> all_cars;

    // The template of the car driven, else the first.
    Prefab ReturnCurrentCar();
};
// The building code knows the list by this name too.
using CarPrefabsList = CarTemplatesList;

}  // namespace game
