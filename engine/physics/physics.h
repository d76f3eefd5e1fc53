#pragma once

#include <utility>
#include <vector>

#include "engine/core/event_list.h"
#include "engine/core/layers.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;
class Rigidbody;

// What a query looks at.
struct QueryFilter {
    LayerMask mask = LayerMask::All().Without(Layer::IgnoreRaycast());
    bool hit_triggers = true;
};

// Where a ray or cast met a collider. False when it met nothing; then every field is zero.
struct RaycastHit {
    Vec3 point;
    Vec3 normal;  // of the surface, facing the caster
    float distance = 0;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

// The physics world's settings and queries. The world steps itself inside the frame's physics steps and is reset
// at shutdown. Queries see the world as the last step left it, plus the colliders enabled since; they skip any
// collider that the cast starts inside.
class Physics {
public:
    static constexpr float kFarthest = 10000;  // metres; the reach of a cast given no distance

    static Vec3 Gravity();  // metres per second², (0, -9.81, 0) at start

    // Colliders on the two layers pass through each other and never trigger each other.
    static void IgnoreLayerCollision(Layer a, Layer b, bool ignore = true);
    static bool IsLayerCollisionIgnored(Layer a, Layer b);

    // A body whose centre leaves these is reported once; unless a listener brings it back or destroys it, it is made
    // kinematic there with a warning. ±1000 metres at start.
    static Bounds WorldBounds();
    static void SetWorldBounds(Bounds bounds);
    static EventList<Rigidbody&> left_world;

    static RaycastHit Raycast(const Ray& ray, float max_distance = kFarthest, QueryFilter filter = {});
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float max_distance = kFarthest,
                                              QueryFilter filter = {});  // nearest first
    static RaycastHit Linecast(Vec3 from, Vec3 to, QueryFilter filter = {});
    // What a linecast from each point of the path to the next meets first, and the index of the step that met it;
    // none and -1 when the whole path is clear. One broadphase look serves several steps.
    static std::pair<RaycastHit, int> LinecastAlong(const std::vector<Vec3>& path, QueryFilter filter = {});
};

}  // namespace engine
