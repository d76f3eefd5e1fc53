#pragma once

// A display of every car model, of which only the car driven shows: the garage room's car on the lift.

#include "game/core/engine_names.h"

namespace game {

class CarModel;

class GarageCar : public Component {
public:
    std::vector<Ref<CarModel>> all_cars;

private:
    // The record is read here, not while the scene is built, when the saved data may not be open yet.
    void OnStart() override;
};

}  // namespace game
