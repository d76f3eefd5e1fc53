/*
 * Turns a raw touch into its effects on a race: finds the car behind a collider, slows and spins
 * it, and ends a pickup with its sound, shake and explosion.
 */
#include "game/minigames/pickups/pickup_contacts.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/minigames/cars/car_controller.h"

namespace game {

Ref<Object> RaceCarOfBody(const engine::Collider& collider) {
    const Ref<engine::Rigidbody> body = collider.AttachedRigidbody();
    // The tag is read from the body's object, so a collider on a child of the car still counts;
    // without a body the collider's own object is judged.
    Object& owner = body ? body->object() : collider.object();
    return owner.tag == RACE_CAR_TAG ? Ref<Object>(&owner) : Ref<Object>();
}

void ShakeCameraIfAny() {
    if (PlayerCameraController::itself) PlayerCameraController::itself->ShakeCamera();
}

void SpinRaceCar(Object& car, float keep) {
    if (const Ref<engine::Rigidbody> body = car.Get<engine::Rigidbody>()) body->SetVelocity(body->Velocity() * keep);
    if (const Ref<CarController> controller = car.Get<CarController>()) controller->SpinCar();
}

void Blast(Object& pickup, const Prefab& explosion, Clip SoundEffects::*sound) {
    SoundEffects::PlayInScene(sound);
    ShakeCameraIfAny();
    // A separate object, so the explosion outlives the pickup destroyed next.
    if (explosion) engine::Instantiate(explosion, pickup.Position(), explosion->Rotation());
    engine::Destroy(&pickup);
}

}  // namespace game
