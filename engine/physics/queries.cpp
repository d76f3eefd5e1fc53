#include <btBulletDynamicsCommon.h>

#include <LinearMath/btAabbUtil2.h>
#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

struct Found {
    int slot;
    float fraction;
    Vec3 point;
    Vec3 normal;
};

const ObjectTag* TagOf(const btCollisionObject* object) {
    return static_cast<const ObjectTag*>(object->getUserPointer());
}

// Whether a collider passes a query's filter: each collider of a body is judged by its own layer.
bool Accepts(const QueryFilter& filter, int slot) {
    const ColliderRecord* record = PhysicsWorld::ColliderAt(slot);
    if (!record || !record->collider) return false;
    const Collider& collider = *record->collider;
    return (filter.hit_triggers || !collider.is_trigger) && filter.mask.Contains(collider.object().layer);
}

// Whether any collider of the object could pass: what the filter refuses whole is not tested against the shape at all.
bool MayHold(const QueryFilter& filter, const btBroadphaseProxy* proxy) {
    const ObjectTag* tag = TagOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!tag || !tag->solid || (!filter.hit_triggers && tag->trigger)) return false;
    if (tag->collider >= 0) return Accepts(filter, tag->collider);
    const BodyRecord* body = PhysicsWorld::BodyAt(tag->body);
    return body &&
           std::any_of(body->children.begin(), body->children.end(), [&](int slot) { return Accepts(filter, slot); });
}

void Keep(const QueryFilter& filter, std::vector<Found>& found, const btCollisionObject* object,
          const btCollisionWorld::LocalShapeInfo* part, btVector3 normal, bool normal_in_world, float fraction,
          const btVector3& point) {
    // A compound body names its child here; a triangle mesh names a triangle, which the lookup ignores.
    const int slot = PhysicsWorld::ColliderSlotOf(object, part ? part->m_triangleIndex : -1);
    if (!Accepts(filter, slot)) return;
    if (!normal_in_world) normal = object->getWorldTransform().getBasis() * normal;
    found.push_back({slot, fraction, FromBullet(point), FromBullet(normal.normalized())});
}

struct RayHits final : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    std::vector<Found> found;
    btVector3 from, to;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHold(filter, proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normal_in_world) override {
        Keep(filter, found, result.m_collisionObject, result.m_localShapeInfo, result.m_hitNormalLocal, normal_in_world,
             result.m_hitFraction, from.lerp(to, result.m_hitFraction));
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;  // stays 1, so every hit along the ray comes
    }
};

struct Touches final : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* probe = nullptr;
    std::vector<int> slots;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHold(filter, proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        if (point.getDistance() > 0) return 0;
        const bool probe_first = wrap0->getCollisionObject() == probe;
        const int slot = probe_first ? PhysicsWorld::ColliderSlotOf(wrap1->getCollisionObject(), index1)
                                     : PhysicsWorld::ColliderSlotOf(wrap0->getCollisionObject(), index0);
        if (Accepts(filter, slot) && std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
        return 0;
    }
};

// The colliders that a shape at this place overlaps.
std::vector<int> Overlapping(btCollisionShape& shape, const btTransform& place, const QueryFilter& filter) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(place);
    Touches touches;
    touches.filter = filter;
    touches.probe = &probe;
    PhysicsWorld::World()->contactTest(&probe, touches);
    return touches.slots;
}

RaycastHit ToHit(const Found& found, float distance) {
    const ColliderRecord& record = *PhysicsWorld::ColliderAt(found.slot);
    const BodyRecord* body = PhysicsWorld::BodyAt(record.body);
    return {found.point, found.normal, distance, record.collider, body ? body->rigidbody : Ref<Rigidbody>()};
}

// Nearest first, one hit a collider, leaving out those that the cast starts inside.
std::vector<RaycastHit> Sorted(std::vector<Found> found, const std::vector<int>& inside, float length) {
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.slot < b.slot;
    });
    std::vector<RaycastHit> hits;
    std::vector<int> seen = inside;
    for (const Found& each : found) {
        if (std::find(seen.begin(), seen.end(), each.slot) != seen.end()) continue;
        seen.push_back(each.slot);
        hits.push_back(ToHit(each, each.fraction * length));
    }
    return hits;
}

// What a query may meet in a box: those whose bounds reach into it and that the filter may pass.
struct InBox final : btBroadphaseAabbCallback {
    const QueryFilter* filter = nullptr;
    std::vector<const btCollisionObject*> found;

    bool process(const btBroadphaseProxy* proxy) override {
        if (MayHold(*filter, proxy)) found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// With `among`, the ray is tested against those alone, which must hold every object that it may meet.
std::vector<RaycastHit> CastRay(const Ray& ray, float max_distance, const QueryFilter& filter, bool all,
                                const std::vector<const btCollisionObject*>* among = nullptr) {
    PhysicsWorld::Flush();
    const Vec3 direction = Normalized(ray.direction);
    if (!PhysicsWorld::World() || direction == kZero || !(max_distance > 0)) return {};
    max_distance = std::min(max_distance, Physics::kFarthest);
    RayHits hits;
    hits.filter = filter;
    hits.from = ToBullet(ray.origin);
    hits.to = ToBullet(ray.PointAt(max_distance));
    if (among) {
        // As the broadphase hands each object whose bounds the ray crosses to the same test.
        const btTransform from(btMatrix3x3::getIdentity(), hits.from), to(btMatrix3x3::getIdentity(), hits.to);
        for (const btCollisionObject* object : *among) {
            // A little wider than its bounds, so that rounding never leaves out one that the broadphase would test.
            const btBroadphaseProxy& proxy = *object->getBroadphaseHandle();
            const btVector3 slack(1e-3f, 1e-3f, 1e-3f);
            btScalar along = 1;
            btVector3 normal;
            if (!btRayAabb(hits.from, hits.to, proxy.m_aabbMin - slack, proxy.m_aabbMax + slack, along, normal)) {
                continue;
            }
            btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(object),
                                            object->getCollisionShape(), object->getWorldTransform(), hits);
        }
    } else {
        PhysicsWorld::World()->rayTest(hits.from, hits.to, hits);
    }
    if (hits.found.empty()) return {};
    btSphereShape dot(1e-4f);
    const std::vector<int> inside = Overlapping(dot, ToBullet(ray.origin, Quat()), filter);
    std::vector<RaycastHit> sorted = Sorted(std::move(hits.found), inside, max_distance);
    if (!all && sorted.size() > 1) sorted.resize(1);
    return sorted;
}

}  // namespace

RaycastHit Physics::Raycast(const Ray& ray, float max_distance, QueryFilter filter) {
    std::vector<RaycastHit> hits = CastRay(ray, max_distance, filter, false);
    return hits.empty() ? RaycastHit{} : hits[0];
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float max_distance, QueryFilter filter) {
    return CastRay(ray, max_distance, filter, true);
}

namespace {

std::vector<RaycastHit> CastLine(Vec3 from, Vec3 to, const QueryFilter& filter,
                                 const std::vector<const btCollisionObject*>* among = nullptr) {
    const float length = Distance(from, to);
    if (length < 1e-6f) return {};
    return CastRay({from, (to - from) / length}, length, filter, false, among);
}

// Steps of a path looked up together in the broadphase: a few, so that their box stays near them.
constexpr std::size_t kStepsTogether = 8;

}  // namespace

RaycastHit Physics::Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
    std::vector<RaycastHit> hits = CastLine(from, to, filter);
    return hits.empty() ? RaycastHit{} : hits[0];
}

std::pair<RaycastHit, int> Physics::LinecastAlong(const std::vector<Vec3>& path, QueryFilter filter) {
    PhysicsWorld::Flush();
    if (!PhysicsWorld::World()) return {{}, -1};
    InBox near;
    near.filter = &filter;
    for (std::size_t first = 0; first + 1 < path.size(); first += kStepsTogether) {
        const std::size_t last = std::min(first + kStepsTogether, path.size() - 1);
        Bounds box{path[first], path[first]};
        for (std::size_t i = first + 1; i <= last; ++i) box.Include(path[i]);
        near.found.clear();
        PhysicsWorld::World()->getBroadphase()->aabbTest(ToBullet(box.min), ToBullet(box.max), near);
        if (near.found.empty()) continue;
        for (std::size_t i = first; i < last; ++i) {
            std::vector<RaycastHit> hits = CastLine(path[i], path[i + 1], filter, &near.found);
            if (!hits.empty()) return {hits[0], static_cast<int>(i)};
        }
    }
    return {{}, -1};
}

}  // namespace engine
