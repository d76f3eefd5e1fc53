#pragma once

// A car's looks as the game dresses them: the model, and a CarModel that knows its paint shell, its wheels and
// the wheel styles. Shared by the drivable cars, the car picker and the garage.

#include "engine/core/object.h"

namespace game {
class CarModel;
}

namespace content {

// `model` is the CAR_MODEL number. The model is built under `root` facing -z.
game::CarModel& AddCarLooks(engine::Object& root, int model);

// The car that races and that the map parks: body, wheels, looks and its CarController, with nothing of either
// setting wired yet.
void BuildDrivableCar(engine::Object& root, int model);

}  // namespace content
