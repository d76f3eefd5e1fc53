/*
 * Sends a dropped mine off at its owner's velocity and sets it off on the first race car that
 * collides with it; other collisions leave it lying. The exploded flag is raised before the blast,
 * so further contacts neither spin another car nor repeat the explosion.
 */
#include "game/minigames/pickups/race_mine.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/sound/sound_effects.h"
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
    SpinRaceCar(*car, 0.5f);
    Explode();
}

void RaceMine::Explode() {
    if (exploded) return;
    exploded = true;
    Blast(object(), explotion, &SoundEffects::boost_bomb_explotion);
}

}  // namespace game
