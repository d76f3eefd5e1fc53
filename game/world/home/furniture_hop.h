#pragma once

// The little hop that carries the player into a tub or onto a seat: a straight line from the body's pose to a
// target, lifted by a height curve, in steps of the physics step's length.

#include "game/core/engine_names.h"

namespace game {

struct FurnitureHop {
    // The hop's ends: from the body's pose to the target's; without a target the end stays as it was.
    static void Start(const engine::Rigidbody& body, const Ref<Object>& target, Vec3& start, Quat& start_rotation,
                      Vec3& end, Quat& end_rotation);
    // One tick: `timer` advances by speed × the physics step and the pose at it is applied. True in the tick that
    // reaches 1, which lands on the end.
    static bool Tick(engine::Rigidbody& body, Vec3 start, Vec3 end, Quat start_rotation, Quat end_rotation,
                     const Curve& height, float speed, float& timer);
};

}  // namespace game
