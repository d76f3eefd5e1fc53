#pragma once

// A trigger zone that runs its bound list once per visit of the player.

#include "game/core/engine_names.h"

namespace game {

class CallMethodOnCollision : public Component {
public:
    Ref<engine::Collider> collider;
    Ref<Object> cont;
    EventList<> callback_method;
    bool disabled = false;

    void SetRadiusActive(bool val);

private:
    Ref<Object> player_transform;
};

}  // namespace game
