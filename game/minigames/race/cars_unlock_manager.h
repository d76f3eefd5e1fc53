#pragma once

// The new-car panel after a path race: the track's reward car, won once, offered to drive at once.

#include "game/core/engine_names.h"
#include "game/minigames/cars/car_model.h"

namespace game {

class CarsUnlockManager : public Component {
public:
    Ref<engine::Image> car_icon_image;
    // A variant of the use-car button, kept hidden.
    Ref<Object> button_ob_with_ad;
    Ref<Object> button_ob_without_ad;
    // By track.
    std::vector<SpriteRef> cars_sprites;
    std::vector<Prefab> cars_templates;
    int current_race_track = 0;
    CarModel::CAR_MODEL new_car_model = CarModel::CAR_MODEL::TRUCK;

    // Drives the new car from now on, then goes on.
    void UseCar();
    // To the podium.
    void Continue();
    void AdCompleted(bool completed);

private:
    void OnStart() override;
};

}  // namespace game
