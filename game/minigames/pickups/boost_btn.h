#pragma once

// The on-screen button of the pickup the player's race car holds: a mine, a homing missile or a speed boost.
// Found on the race screen; the race sets `player_transform` to the player's car.

#include "game/core/engine_names.h"

namespace game {

class BoostBtn : public Component {
public:
    enum class BOOST_TYPE { BOMB = 0, ROCKET = 1, SPEED = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(BOOST_TYPE, BOMB, ROCKET, SPEED)

    Ref<Object> player_transform;
    Prefab bomb, rocket, speed;
    // By BOOST_TYPE: the picture shown while that kind is held.
    std::vector<Ref<Object>> icons;
    BOOST_TYPE type = BOOST_TYPE::BOMB;

    // Shows the button holding a pickup.
    void Init(BOOST_TYPE type);
    // Uses the pickup and hides the button.
    void InitBoost();

    // Uses `type` on `car` at once: a mine behind it, a missile over it or a speed boost on it.
    static void UseOn(BOOST_TYPE type, Object& car, const Prefab& bomb, const Prefab& rocket, const Prefab& speed);

private:
    void OnUpdate() override;
};

}  // namespace game
