#pragma once

// A rocket lying on the runner's track, thrown by the boss, and the homing missile it launches when the runner
// touches it.

#include "engine/physics/contacts.h"
#include "game/core/engine_names.h"

namespace game {

class RocketPickup : public Component, public engine::ContactReceiver {
public:
    // Triggers "Appear", "Disappear".
    Ref<engine::Animator> m_animator;
    Prefab m_missile;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// Flies to the boss's aim point, faster and faster, and costs it one heart there.
class RunnerMissile : public Component {
public:
    static constexpr float HIT_DISTANCE = 2.0f;

    Prefab m_explosion;
    Ref<engine::Rigidbody> m_rigidbody;
    // Fixed at launch.
    Vec3 targetPos;
    float acceleration = 0;

private:
    void OnStart() override;
    void OnStep() override;
};

}  // namespace game
