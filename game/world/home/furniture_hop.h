#pragma once

// The little hop that carries the player into a tub or onto a seat: a straight line from the body's pose to a
// target, lifted by a height curve, in steps of the physics step's length.

#include "game/core/engine_names.h"

namespace game {

struct FurnitureHop {
    // The hop's ends: from the body's pose to the target's; without a target the end stays as it was.
    static void Start(const engine::Rigidbody& body, const Ref<Object>& target, Vec3& start, Quat& start_rotation,
                      Vec3& end, Quat& end_rotation);
    // One tick at progress `timer`, which then advances by speed × the physics step. True in the tick that reaches 1;
    // the pose applied then is the one before advancing.
    static bool Tick(engine::Rigidbody& body, Vec3 start, Vec3 end, Quat start_rotation, Quat end_rotation,
                     const Curve& height, float speed, float& timer);
};

}  // namespace game
