#include "game/minigames/checkpoint_race/track_checkpoints.h"

#include "engine/physics/rigidbody.h"
#include "game/minigames/cars/car_controller.h"

namespace game {

float TrackCheckpoints::GetSteerAngle(Ref<engine::Rigidbody> body) const {
    if (!body) return 0;
    return SteerBearing(body->object().Position(), body->object().Forward(), checkpoint_position);
}

}  // namespace game
