#include "game/minigames/pickups/race_mine.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/pickups/pickup_contacts.h"

namespace game {

void RaceMine::Init(Object& car) {
    owner_rigid_body = car.Get<engine::Rigidbody>();
    this_rigid_body = object().Get<engine::Rigidbody>();
    if (this_rigid_body && owner_rigid_body) this_rigid_body->SetVelocity(owner_rigid_body->Velocity());
}

void RaceMine::OnCollisionEnter(const engine::Collision& collision) {
    if (exploded || !collision.collider) return;
    const Ref<Object> car = RaceCarOfBody(*collision.collider);
    if (!car) return;
    if (const Ref<engine::Rigidbody> body = car->Get<engine::Rigidbody>()) body->SetVelocity(body->Velocity() * 0.5f);
    if (const Ref<CarController> controller = car->Get<CarController>()) controller->SpinCar();
    Explode();
}

void RaceMine::Explode() {
    if (exploded) return;
    exploded = true;
    SoundEffects::PlayInScene(&SoundEffects::boost_bomb_explotion);
    ShakeCameraIfAny();
    if (explotion) engine::Instantiate(explotion, object().Position(), explotion->Rotation());
    engine::Destroy(&object());
}

}  // namespace game
