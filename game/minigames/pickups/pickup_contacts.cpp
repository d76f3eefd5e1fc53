#include "game/minigames/pickups/pickup_contacts.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/camera/player_camera_controller.h"

namespace game {

Ref<Object> RaceCarOfBody(const engine::Collider& collider) {
    const Ref<engine::Rigidbody> body = collider.AttachedRigidbody();
    Object& owner = body ? body->object() : collider.object();
    return owner.tag == RACE_CAR_TAG ? Ref<Object>(&owner) : Ref<Object>();
}

void ShakeCameraIfAny() {
    if (PlayerCameraController::itself) PlayerCameraController::itself->ShakeCamera();
}

}  // namespace game
