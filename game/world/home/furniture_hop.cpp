#include "game/world/home/furniture_hop.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

namespace game {

void FurnitureHop::Start(const engine::Rigidbody& body, const Ref<Object>& target, Vec3& start, Quat& start_rotation,
                         Vec3& end, Quat& end_rotation) {
    start = body.Position();
    start_rotation = body.Rotation();
    if (target) {
        end = target->Position();
        end_rotation = target->Rotation();
    }
}

bool FurnitureHop::Tick(engine::Rigidbody& body, Vec3 start, Vec3 end, Quat start_rotation, Quat end_rotation,
                        const Curve& height, float speed, float& timer) {
    // Advanced first, so that the last tick lands on the end and not a step short of it.
    timer += speed * engine::Time::Step();
    const float along = engine::Clamp(timer, 0, 1);
    body.MovePosition(start + (end - start) * along + engine::kUp * height.Evaluate(along));
    // Moved like the position: a turn set on the body placed it anew each tick and left it short of the end.
    body.MoveRotation(engine::Lerp(start_rotation, end_rotation, along));
    return timer >= 1;
}

}  // namespace game
