/*
 * Flies a missile from one car at another. Launch creates it above the car and Init picks the
 * target from the race manager that is present; OnStep then steers and drives it until a collision
 * or a lost target leads to Explode, whose flag lets the blast happen once. RaceRocket is the
 * track pickup that calls Launch for the first race car to touch it.
 */
#include "game/minigames/pickups/race_rocket.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/checkpoint_race/race_manager.h"
#include "game/minigames/checkpoint_race/track_checkpoints.h"
#include "game/minigames/pickups/pickup_contacts.h"
#include "game/minigames/race/new_race_manager.h"

namespace game {

void RaceRocketMissile::Launch(const Prefab& missile, Object& car) {
    if (!missile) return;
    Object& flying = engine::Instantiate(missile, car.Position() + Vec3{0, 3, 0}, missile->Rotation());
    if (const Ref<RaceRocketMissile> armed = flying.Get<RaceRocketMissile>()) armed->Init(car);
}

void RaceRocketMissile::Init(Object& car) {
    owner_rigid_body = car.Get<engine::Rigidbody>();
    this_rigid_body = object().Get<engine::Rigidbody>();
    if (this_rigid_body && owner_rigid_body) this_rigid_body->SetVelocity(owner_rigid_body->Velocity());
    // Both races aim among their bots only, so a missile never comes for the player.
    if (RaceManager::itself) {
        target_rigid_body = RaceManager::itself->GetAheadRigidbody(car.Get<TrackCheckpoints>());
    } else if (NewRaceManager::itself) {
        target_rigid_body = NewRaceManager::itself->GetAheadRigidbody(car.Get<CarController>());
    }
    // With nobody ahead, or no race manager at all, the missile goes off where it was launched.
    if (!target_rigid_body) {
        Explode();
        return;
    }
    const Ref<CarController> target = target_rigid_body->object().Get<CarController>();
    target_transform = target && target->char_head ? target->char_head : Ref<Object>(&target_rigid_body->object());
}

void RaceRocketMissile::OnStep() {
    if (exploded || !this_rigid_body) return;
    // The target may vanish in flight, so it is checked before each use.
    if (!target_transform || !target_rigid_body) {
        Explode();
        return;
    }
    if (look_transform) {
        look_transform->LookAt(target_transform->Position());
        // The turn is capped, so the missile curves instead of snapping round: a step of 0.02 s
        // allows 10 degrees.
        this_rigid_body->SetRotation(engine::RotateTowards(this_rigid_body->Rotation(), look_transform->Rotation(),
                                                           TURN_SPEED * engine::Time::Delta()));
    }
    // A target at 20 is chased at 24; one at rest counts as 10, so the missile still flies at 12.
    const float speed = std::max(glm::length(target_rigid_body->Velocity()), MIN_SPEED);
    this_rigid_body->SetVelocity(object().Forward() * (LEAD * speed));
}

void RaceRocketMissile::OnCollisionEnter(const engine::Collision& collision) {
    if (exploded) return;
    // The missile starts right above its own car, so that contact is ignored. The null test keeps
    // a hit on something without a body from matching an owner that has none.
    if (collision.rigidbody && collision.rigidbody == owner_rigid_body) return;
    if (collision.collider) {
        if (const Ref<Object> car = RaceCarOfBody(*collision.collider)) SpinRaceCar(*car, 0);
    }
    Explode();
}

void RaceRocketMissile::Explode() {
    if (exploded) return;
    exploded = true;
    Blast(object(), explotion, &SoundEffects::boost_rocket_explotion);
}

void RaceRocket::OnTriggerEnter(engine::Collider& other) {
    if (used) return;
    const Ref<Object> car = RaceCarOfBody(other);
    if (!car) return;
    used = true;
    RaceRocketMissile::Launch(missile, *car);
    SoundEffects::PlayInScene(&SoundEffects::boost_rocket);
    engine::Destroy(&object());
}

}  // namespace game
