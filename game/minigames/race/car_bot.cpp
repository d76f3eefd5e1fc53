/*
 * Once a frame, sets the throttle and steering of the car on its own object, unless that car is
 * waiting. A car with race controls and a guide has its throttle eased by its gap to the player's
 * car, while other cars steer by their checkpoints. Timers kept between frames switch the car into
 * reverse and back.
 */
#include "game/minigames/race/car_bot.h"

#include "engine/core/time.h"
#include "engine/paths/bezier_path.h"
#include "engine/physics/rigidbody.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/cars/car_race_guide.h"
#include "game/minigames/checkpoint_race/track_checkpoints.h"

namespace game {

// Maps an angle to an input of opposite sign: 45 gives -0.5, and 120 is held at -1.
float CarBot::CalSteering(float angle) { return -engine::Clamp(angle / 90, -1, 1); }

void CarBot::SpeedUpToPlayer() {
    if (!car_controller || !car_controller->race_guide || !player_car || !player_car->race_guide) return;
    const float mine = car_controller->race_guide->GetTotalDistanceTravelled();
    MAX_ACCEL = mine > player_car->race_guide->GetTotalDistanceTravelled() ? 0 : 2;
}

void CarBot::OnCreate() {
    track_checkpoints = object().Get<TrackCheckpoints>();
    car_controller = object().Get<CarController>();
    rigid_body = object().Get<engine::Rigidbody>();
    stuck_timer = 0;
    accelaration = MAX_ACCEL;
}

void CarBot::OnUpdate() {
    if (!car_controller || car_controller->state == CarController::CAR_STATE::WAIT) return;
    const float frame = engine::Time::Delta();
    // A car with race controls but no guide (the checkpoint race) steers by its checkpoints, so it drives on.
    const bool race = car_controller->race_controls && car_controller->race_guide;
    float s = 0;
    if (!race && track_checkpoints) s = track_checkpoints->GetSteerAngle(rigid_body);

    // The speed is compared squared, so below one unit a second counts as slow; over 4 seconds of
    // that puts the throttle into reverse.
    if (rigid_body && engine::SquaredLength(rigid_body->Velocity()) < 1) {
        stuck_timer += frame;
        if (stuck_timer > 4) accelaration = -MAX_ACCEL;
    }
    if (accelaration < 0) {
        back_timer += frame;
        s = -s;
        if (back_timer > 3) {
            back_timer = 0;
            stuck_timer = 0;
            accelaration = MAX_ACCEL;
        }
    }
    if (race) {
        const CarRaceGuide* mine = car_controller->race_guide.get();
        const CarRaceGuide* players = player_car && player_car->race_guide ? player_car->race_guide.get() : nullptr;
        if (mine && players && players->path_creator) {
            const float d = mine->GetTotalDistanceTravelled() - players->GetTotalDistanceTravelled();
            const float length = players->path_creator->Length();
            // On a path 200 long, a lead above 10 aims for 0.05, a lag above 10 for 1.5, and a gap
            // between them for 1.2. The throttle moves there by at most 1 a second, so it does not
            // jump.
            const float target = d > 0.05f * length ? 0.05f : d < -0.05f * length ? 1.5f : 1.2f;
            accelaration = engine::MoveTowards(accelaration, target, frame);
        }
    } else {
        s = -engine::Clamp(s / 90, -1, 1);
    }
    car_controller->input_x = s;
    car_controller->input_y = accelaration;
}

}  // namespace game
