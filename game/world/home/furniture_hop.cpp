#include "game/world/home/furniture_hop.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

namespace game {

bool FurnitureHop::Tick(engine::Rigidbody& body, Vec3 start, Vec3 end, Quat start_rotation, Quat end_rotation,
                        const Curve& height, float speed, float& timer) {
    const float t = timer;
    const float along = engine::Clamp(t, 0, 1);
    body.MovePosition(start + (end - start) * along + engine::kUp * height.Evaluate(t));
    body.SetRotation(engine::Lerp(start_rotation, end_rotation, along));
    timer += speed * engine::Time::Step();
    return timer >= 1;
}

}  // namespace game
