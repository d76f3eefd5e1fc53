#pragma once

// A trigger zone that runs its bound list once per visit of the player.

#include "engine/physics/contacts.h"
#include "game/core/engine_names.h"

namespace game {

class CallMethodOnCollision : public Component, public engine::ContactReceiver {
public:
    Ref<engine::Collider> collider;
    Ref<Object> cont;
    EventList<> callback_method;
    bool disabled = false;

    void SetRadiusActive(bool val);

    static constexpr float REARM_DISTANCE = 2;  // units the player must go away before it fires again

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    Ref<Object> player_transform;
};

}  // namespace game
