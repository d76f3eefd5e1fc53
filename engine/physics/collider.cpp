/*
 * Ties collider components to their records in PhysicsWorld: enabling registers a collider,
 * disabling or destroying removes it, and slot_ finds its record in between. Each collider type
 * describes its shape as a ShapeForm, which RebuildBody compares with the last one to decide
 * whether to build a new shape.
 */
#include "engine/physics/collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using physics_detail::ShapeForm;

// OnDisable may have removed it already, so RemoveCollider has to accept a second call.
Collider::~Collider() { PhysicsWorld::RemoveCollider(*this); }

void Collider::OnEnable() { PhysicsWorld::AddCollider(*this); }
void Collider::OnDisable() { PhysicsWorld::RemoveCollider(*this); }

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    // A registered collider answers from its record, even when that names no body; only an
    // unregistered one searches its parents.
    if (const ColliderRecord* record = PhysicsWorld::ColliderAt(slot_)) {
        const BodyRecord* body = PhysicsWorld::BodyAt(record->body);
        return body ? body->rigidbody : Ref<Rigidbody>();
    }
    return object().GetInParents<Rigidbody>();
}

Bounds Collider::WorldBounds() const {
    ColliderRecord* record = PhysicsWorld::ColliderAt(slot_);
    // Comes first, since it may change what the checks below read.
    if (record) PhysicsWorld::Refresh(*record);
    if (!record || !record->in_world || !record->shape) return {};
    btTransform transform;
    if (record->object) {
        transform = record->object->getWorldTransform();
    } else {
        const BodyRecord& body = *PhysicsWorld::BodyAt(record->body);
        Vec3 position, scale;
        Quat rotation;
        Decompose(record->pose, record->center, position, rotation, scale);
        // Bullet's origin is the centre of mass, so it is taken off as for the compound's
        // children: a collider at height 2 with the centre at 0.5 lies 1.5 above that origin.
        transform = body.body->getWorldTransform() * ToBullet(position - body.center_of_mass, rotation);
    }
    btVector3 low, high;
    record->shape->getAabb(transform, low, high);
    return {FromBullet(low), FromBullet(high)};
}

ShapeForm BoxCollider::Form() const { return {.kind = ShapeForm::Kind::Box, .size = size}; }

ShapeForm SphereCollider::Form() const { return {.kind = ShapeForm::Kind::Sphere, .size = {radius, 0, 0}}; }

ShapeForm CapsuleCollider::Form() const {
    // The axis is packed in as a number, so changing it alters the form too.
    return {.kind = ShapeForm::Kind::Capsule, .size = {radius, height, static_cast<float>(axis)}};
}

ShapeForm MeshCollider::Form() const {
    return {.kind = convex ? ShapeForm::Kind::ConvexMesh : ShapeForm::Kind::TriangleMesh, .mesh = mesh};
}

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
    // Builds a new const mesh instead of editing the old one, which others may still share.
    mesh = std::make_shared<const MeshShape>(MeshShape{std::move(vertices), std::move(indices)});
}

}  // namespace engine
