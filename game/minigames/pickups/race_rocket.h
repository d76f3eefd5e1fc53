#pragma once

// The homing missile and the rocket pickup that launches one. A missile flies at the nearest car ahead of the car that
// launched it and stops that car dead with a spin; it never hits its own car.

#include "engine/physics/contacts.h"
#include "game/core/engine_names.h"

namespace game {

class RaceRocketMissile : public Component, public engine::ContactReceiver {
public:
    static constexpr float TURN_SPEED = 500;  // degrees a second
    static constexpr float MIN_SPEED = 10;    // units a second, before the 1.2 lead
    static constexpr float LEAD = 1.2f;       // times the target's speed

    Prefab explotion;
    // A child turned at the target each step; the missile turns towards its rotation.
    Ref<Object> look_transform;
    Ref<engine::Rigidbody> target_rigid_body;
    Ref<Object> target_transform;
    Ref<engine::Rigidbody> owner_rigid_body;
    Ref<engine::Rigidbody> this_rigid_body;

    // Armed for the car that launched it; with no car to aim at it explodes at once.
    void Init(Object& car);
    void Explode();

    // A missile from `missile` 3 units over `car`, armed for it.
    static void Launch(const Prefab& missile, Object& car);

private:
    void OnStep() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool exploded = false;
};

// A rocket lying on a track: the first car over it launches a missile.
class RaceRocket : public Component, public engine::ContactReceiver {
public:
    Prefab missile;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    bool used = false;
};

}  // namespace game
