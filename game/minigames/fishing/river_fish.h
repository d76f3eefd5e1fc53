#pragma once

// One fish swimming small circles in the river. It swims to a resting float, pecks at it until it is hooked,
// circles it while hooked and comes back 10 s after being caught.

#include "game/core/engine_names.h"

namespace game {

class FishingActivity;

class RiverFish : public Component {
public:
    enum class FISH_STATE {
        IDLE_SWIMMING = 0,
        ROTATE_TO_CATCH = 1,
        GOING_TO_CATCH = 2,
        BITING = 3,
        CATCHING = 4,
        CATCHED = 5,
    };
    BOOST_DESCRIBE_NESTED_ENUM(FISH_STATE, IDLE_SWIMMING, ROTATE_TO_CATCH, GOING_TO_CATCH, BITING, CATCHING, CATCHED)

    static constexpr float RADIUS = 0.25f;  // circle round the float while hooked
    static constexpr float SWIM_RADIUS = 50.0f;
    static constexpr float NOTICE_DISTANCE = 5.0f;  // a resting float this close draws the fish
    static constexpr float IDLE_TURN = 50.0f;       // degrees a second
    static constexpr float CATCH_TURN = 200.0f;     // degrees a second
    static constexpr float TURN_TIME = 2.0f;        // seconds before it snaps to the float
    static constexpr float RESET_TIME = 10.0f;      // seconds after the catch

    FISH_STATE state = FISH_STATE::IDLE_SWIMMING;
    Ref<FishingActivity> fishing_activity;
    Ref<Object> fish_obj;
    // x and z of the area it keeps to; zero size means none.
    engine::Rect fishing_zone;
    float swim_speed = 0.5f;

    void SetToIdle();
    void Reset();
    // Keeps a point inside the zone: x within its sides, z not below its near edge.
    Vec3 RepositionToBoundaries(Vec3 point) const;

private:
    void OnStart() override;
    void OnUpdate() override;
    Vec3 Target() const;

    Vec3 start_position;
    Quat start_rotation;
    float bite_timer = 0, rotate_timer = 0, rotate_angle = 0, reset_timer = 0;
};

}  // namespace game
