#pragma once

// A mine dropped behind a race car: the first car to touch it, its owner too, is halved in speed and spun.

#include "engine/physics/contacts.h"
#include "game/core/engine_names.h"

namespace game {

class RaceMine : public Component, public engine::ContactReceiver {
public:
    Prefab explotion;
    Ref<engine::Rigidbody> owner_rigid_body;
    Ref<engine::Rigidbody> this_rigid_body;

    // Armed for the car that dropped it: it leaves at the car's speed.
    void Init(Object& car);
    // Bang, the effect, and the mine is gone.
    void Explode();

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool exploded = false;
};

}  // namespace game
