#pragma once

// The driver of a bot car: follows its race guide or its checkpoints, and backs out when stuck. Also added to the
// player's car when it finishes a checkpoint race.

#include "game/core/engine_names.h"

namespace game {

class CarController;
class TrackCheckpoints;

class CarBot : public Component {
public:
    // The player's car in the scene; only its race guide is read.
    Ref<CarController> player_car;
    Ref<TrackCheckpoints> player_checkpoints;
    Ref<TrackCheckpoints> track_checkpoints;
    Ref<CarController> car_controller;
    Ref<engine::Rigidbody> rigid_body;
    // Throttle handed to the car.
    float accelaration = 0;
    float MAX_ACCEL = 0.5f;

    static float CalSteering(float angle);
    void SpeedUpToPlayer();

    float stuck_timer = 0;
    float back_timer = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace game
