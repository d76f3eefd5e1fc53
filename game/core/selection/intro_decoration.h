#pragma once

// Two small movers for the intro scenes' background decoration.

#include "game/core/engine_names.h"

namespace game {

// Sweeps about its own x axis from -60 to +60 degrees, then starts over.
class RotateIntroBgObject : public Component {
public:
    float rotate_speed = 30;  // degrees a second

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Object> _transform;
};

// Starts its animation state at a random point, so that copies of one decoration are out of step.
class StartAnimationAtRandom : public Component {
public:
    std::string layer_name;
    std::string animation_name;

private:
    void OnStart() override;
};

}  // namespace game
