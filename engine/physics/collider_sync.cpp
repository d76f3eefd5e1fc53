#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Box margins sit inside the box; thin boxes need thinner ones.
constexpr float kBoxMargin = 0.04f;

struct TriangleData {
    std::shared_ptr<const MeshShape> mesh;
    std::vector<std::uint32_t> indices;  // only those that name real vertices
    btTriangleIndexVertexArray triangles;
};

std::unique_ptr<btCollisionShape> ConvexHull(const MeshShape* mesh, Vec3 scale) {
    if (!mesh || mesh->vertices.empty()) return std::make_unique<btEmptyShape>();
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& vertex : mesh->vertices) hull->addPoint(ToBullet(vertex * scale), false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    return hull;
}

std::unique_ptr<btCollisionShape> TriangleMesh(ColliderRecord& record, Vec3 scale) {
    const std::shared_ptr<const MeshShape>& mesh = record.form.mesh;
    if (!mesh) return std::make_unique<btEmptyShape>();
    auto data = std::make_shared<TriangleData>();
    data->mesh = mesh;
    const std::size_t vertex_count = mesh->vertices.size();
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        const std::uint32_t* triangle = &mesh->indices[i];
        if (std::max({triangle[0], triangle[1], triangle[2]}) < vertex_count) {
            data->indices.insert(data->indices.end(), triangle, triangle + 3);
        }
    }
    if (data->indices.size() != mesh->indices.size()) {
        Log::Warning("The mesh collider on '{}' has triangles that name missing vertices; they are left out",
                     record.collider->object().name);
    }
    if (data->indices.empty()) return std::make_unique<btEmptyShape>();
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(data->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(vertex_count);
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices.data());
    part.m_vertexStride = sizeof(Vec3);
    data->triangles.addIndexedMesh(part, PHY_INTEGER);
    record.mesh_data = data;
    auto unscaled = std::make_unique<btBvhTriangleMeshShape>(&data->triangles, true);
    if (scale == kOne) return unscaled;
    auto scaled = std::make_unique<btScaledBvhTriangleMeshShape>(unscaled.get(), ToBullet(scale));
    record.inner_shape = std::move(unscaled);
    return scaled;
}

// Wakes what rides on a body, kinematic bodies and, when asked, dynamic ones, where a static collider's box lies.
struct WakeBodies final : btBroadphaseAabbCallback {
    bool dynamic = true;
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
        if (!tag || tag->body < 0) return true;
        if (object->isKinematicObject()) {
            object->activate(true);
        } else if (dynamic) {
            object->activate();
        }
        return true;
    }
};

void Wake(const btCollisionObject& object, bool dynamic) {
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    WakeBodies wake;
    wake.dynamic = dynamic;
    PhysicsWorld::World()->getBroadphase()->aabbTest(low, high, wake);
}

}  // namespace

Mat4 RelativeMatrix(const Object& object, const Object& body_object) {
    Mat4 placement(1);
    for (const Object* at = &object; at && at != &body_object; at = at->Parent().get()) {
        placement = Placement(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * placement;
    }
    return Placement(kZero, Quat(), body_object.WorldScale()) * placement;
}

void Decompose(const Mat4& placement, Vec3 center, Vec3& position, Quat& rotation, Vec3& scale) {
    glm::mat3 axes(placement);
    scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    for (int i = 0; i < 3; ++i) axes[i] = scale[i] > 0 ? axes[i] / scale[i] : Vec3(i == 0, i == 1, i == 2);
    if (glm::determinant(axes) < 0) axes[0] = -axes[0];  // a mirrored object keeps a proper rotation
    rotation = glm::normalize(glm::quat_cast(axes));
    position = Vec3(placement * Vec4(center, 1));
}

float ShapeVolume(const physics_detail::ShapeForm& form, Vec3 scale) {
    using Kind = physics_detail::ShapeForm::Kind;
    scale = glm::abs(scale);
    const float largest = std::max({scale.x, scale.y, scale.z});
    switch (form.kind) {
        case Kind::Box: return form.size.x * form.size.y * form.size.z * scale.x * scale.y * scale.z;
        case Kind::Sphere: return 4.f / 3 * kPi * std::pow(form.size.x * largest, 3.f);
        case Kind::Capsule: {
            const float radius = form.size.x * largest;
            const float length = std::max(form.size.y * scale[static_cast<int>(form.size.z)] - 2 * radius, 0.f);
            return kPi * radius * radius * length + 4.f / 3 * kPi * radius * radius * radius;
        }
        case Kind::ConvexMesh:
        case Kind::TriangleMesh: {
            if (!form.mesh || form.mesh->vertices.empty()) return 0;
            Bounds bounds{form.mesh->vertices[0] * scale, form.mesh->vertices[0] * scale};
            for (const Vec3& vertex : form.mesh->vertices) bounds.Include(vertex * scale);
            const Vec3 size = bounds.Size();
            return size.x * size.y * size.z;
        }
    }
    return 0;
}

std::unique_ptr<btCollisionShape> BuildShape(ColliderRecord& record, bool on_body) {
    using Kind = physics_detail::ShapeForm::Kind;
    record.mesh_data.reset();
    record.inner_shape.reset();
    const Vec3 scale = glm::abs(record.scale);
    const Vec3 size = record.form.size;
    std::unique_ptr<btCollisionShape> shape;
    switch (record.form.kind) {
        case Kind::Box: {
            const Vec3 half = glm::max(size * scale * 0.5f, Vec3(1e-4f));
            shape = std::make_unique<btBoxShape>(ToBullet(half));
            shape->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z}) * 0.5f));
            break;
        }
        case Kind::Sphere: {
            const float radius = std::max(size.x * std::max({scale.x, scale.y, scale.z}), 1e-4f);
            shape = std::make_unique<btSphereShape>(radius);
            break;
        }
        case Kind::Capsule: {
            const int axis = static_cast<int>(size.z);
            const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            const float radius = std::max(size.x * across, 1e-4f);
            const float straight = std::max(size.y * scale[axis] - 2 * radius, 0.f);
            if (axis == 0) shape = std::make_unique<btCapsuleShapeX>(radius, straight);
            if (axis == 1) shape = std::make_unique<btCapsuleShape>(radius, straight);
            if (axis == 2) shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
            break;
        }
        case Kind::ConvexMesh: shape = ConvexHull(record.form.mesh.get(), record.scale); break;
        case Kind::TriangleMesh:
            shape = on_body ? ConvexHull(record.form.mesh.get(), record.scale) : TriangleMesh(record, record.scale);
            break;
    }
    return shape;
}

void PhysicsWorld::UpdateCollider(ColliderRecord& record) {
    Collider& collider = *record.collider;
    Object& object = collider.object();
    // Its world pose unchanged, no local pose on its way up to the body and the root changed either, so neither did
    // its pose relative to the body.
    const bool still = object.PoseVersion() == record.pose_version;
    const bool reshaped = collider.center != record.center || collider.Form() != record.form;
    // What most colliders are at most steps: nothing about them to bring to the world.
    if (still && !reshaped && record.in_world && collider.is_trigger == record.trigger &&
        (record.tag.layer == object.layer || (record.body >= 0 && !record.trigger))) {
        return;
    }
    if (record.in_world && collider.is_trigger != record.trigger) Unlink(record);
    BodyRecord* body = BodyAt(record.body);
    if (body && !collider.is_trigger) {
        // A part of its body's compound, which is rebuilt when a part changes.
        if (!record.in_world || reshaped) {
            body->dirty = true;
            BodiesChanged();
        } else if (!still) {
            if (RelativeMatrix(object, body->rigidbody->object()) != record.pose) {
                body->dirty = true;
                BodiesChanged();
            } else {
                record.pose_version = object.PoseVersion();
            }
        }
        return;
    }
    // The pose, at the record's end, is read only for a collider that moved or changed.
    bool moved = false;
    std::optional<Mat4> pose;
    if (body) {
        if (!still || !record.in_world) {
            pose = RelativeMatrix(object, body->rigidbody->object());
            moved = *pose != record.pose;
            if (!moved) record.pose_version = object.PoseVersion();
        }
    } else if (!still || !record.in_world) {
        pose = object.WorldMatrix();
        moved = true;
    }
    if (!record.in_world || reshaped) return PlaceStandalone(record, pose.value_or(record.pose));
    if (moved) {
        Vec3 position, scale;
        Quat rotation;
        Decompose(*pose, record.center, position, rotation, scale);
        // A turn alone leaves the scale that the pose is split into a rounding off, which rebuilds no shape.
        if (glm::any(glm::greaterThan(glm::abs(scale - record.scale), glm::abs(record.scale) * 1e-5f))) {
            return PlaceStandalone(record, *pose);
        }
        record.pose = *pose;
        record.pose_version = object.PoseVersion();
        if (!body) {
            record.object->setWorldTransform(ToBullet(position, rotation));
            World()->updateSingleAabb(record.object.get());
            // A trigger pushes nothing: it looks at its own pairs for the step, and what it passes over sleeps on.
            if (record.trigger) {
                Stir(record);
            } else {
                Wake(*record.object, true);
            }
        } else {
            WakeRider(record);
        }
    }
    if (record.tag.layer != object.layer) {
        record.tag.layer = object.layer;
        World()->refreshBroadphaseProxy(record.object.get());
        // Its pairs start afresh, and those with things that sleep would not be looked at.
        if (body) {
            WakeRider(record);
        } else {
            Wake(*record.object, false);
        }
    }
}

void PhysicsWorld::Refresh(ColliderRecord& record) {
    Flush();
    if (BodyRecord* body = BodyAt(record.body)) {
        Ready(*body->rigidbody);
        if (record.object && record.in_world) FollowBody(record);
    } else if (record.in_world) {
        UpdateCollider(record);
    }
}

void PhysicsWorld::PlaceStandalone(ColliderRecord& record, const Mat4& pose) {
    Collider& collider = *record.collider;
    Object& object = collider.object();
    const BodyRecord* body = BodyAt(record.body);
    if (record.in_world) World()->removeCollisionObject(record.object.get());
    Mat4 world = pose;
    if (body) {
        Vec3 body_position;
        Quat body_rotation;
        BodyPose(*body, body_position, body_rotation);
        world = Placement(body_position, body_rotation) * pose;
    }
    Vec3 position;
    Quat rotation;
    Decompose(world, collider.center, position, rotation, record.scale);
    record.form = collider.Form();
    record.center = collider.center;
    record.trigger = collider.is_trigger;
    record.pose = pose;
    record.pose_version = object.PoseVersion();
    if (!record.object) record.object = std::make_unique<btCollisionObject>();
    record.shape = BuildShape(record, body != nullptr);
    btCollisionObject& simulated = *record.object;
    simulated.setCollisionShape(record.shape.get());
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    simulated.setCollisionFlags(flags);
    record.tag = {.collider = record.slot, .body = record.body, .layer = object.layer, .trigger = record.trigger};
    simulated.setUserPointer(&record.tag);
    simulated.setWorldTransform(ToBullet(position, rotation));
    simulated.setInterpolationWorldTransform(simulated.getWorldTransform());
    // What stands still never wakes itself; what rides on a body starts awake and then keeps to its body.
    simulated.forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    World()->addCollisionObject(&simulated, 1, -1);
    record.in_world = true;
    // What sleeps, kinematic bodies and their riders among them, would not look at a collider that appears there.
    if (!body) Wake(simulated, false);
}

void PhysicsWorld::WakeRider(ColliderRecord& record) {
    if (record.object->getActivationState() == ISLAND_SLEEPING) record.object->forceActivationState(ACTIVE_TAG);
}

void PhysicsWorld::FollowBody(ColliderRecord& record) {
    const BodyRecord& body = *BodyAt(record.body);
    btCollisionObject& rider = *record.object;
    // Asleep, it stands where its still body and its own unchanged pose put it.
    if (rider.getActivationState() == ISLAND_SLEEPING && !body.body->isActive()) return;
    Vec3 body_position, position, scale;
    Quat body_rotation, rotation;
    BodyPose(body, body_position, body_rotation);
    Decompose(Placement(body_position, body_rotation) * record.pose, record.center, position, rotation, scale);
    rider.setWorldTransform(ToBullet(position, rotation));
    World()->updateSingleAabb(&rider);
}

void PhysicsWorld::KeepToBody(ColliderRecord& record, bool stepped) {
    const BodyRecord& body = *BodyAt(record.body);
    btCollisionObject& rider = *record.object;
    // What rides on a dynamic body looks for contacts even while the body sleeps. On a kinematic body, which only a
    // move wakes, it is awake while the body is or while it was moved or woken itself, and sleeps with the body.
    const int now = rider.getActivationState();
    int state = DISABLE_DEACTIVATION;
    if (body.kinematic) {
        if (body.body->isActive()) {
            state = ACTIVE_TAG;
        } else if (stepped) {
            state = ISLAND_SLEEPING;
        } else {
            state = now == DISABLE_DEACTIVATION ? ACTIVE_TAG : now;
        }
    }
    if (now != state) rider.forceActivationState(state);
}

}  // namespace engine
