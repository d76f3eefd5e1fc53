/*
 * Keeps Bullet bodies and the engine's object transforms in step. RebuildBody gathers a body's
 * solid colliders into one shape and sets its mass; UpdateBody pushes settings, teleports and
 * requested moves into Bullet ahead of a step; WriteBack copies the result onto the object;
 * Interpolate draws between the last two results. The transform writes made here end by storing
 * the object's pose version, so a differing version means that something else moved the object,
 * and PlaceBody takes that as a teleport. Bullet's origin is the centre of mass, so poses are
 * shifted by center_of_mass on the way across.
 */
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Bullet lets a body fall asleep only after it has stayed below both of these for a while.
constexpr float kSleepSpeed = 0.05f;  // metres per second
constexpr float kSleepSpin = 0.05f;   // radians per second

// Per-second damping that takes off speed as 1 / (1 + drag * step) does in each step.
float Damping(float drag, float step) {
    // Bullet multiplies speed by (1 - damping)^step, so the inverse of that is worked out here.
    // Drag 1 at step 0.02 gives 1 - 1.02^-50 = 0.628, and 0.372^0.02 = 0.980 = 1 / 1.02. The
    // negated test also turns a NaN drag into 0.
    if (!(drag > 0)) return 0;
    return std::clamp(1 - std::pow(1 + drag * step, -1 / step), 0.f, 1.f);
}

// Bullet scales forces and impulses by this, axis by axis: 1 leaves the axis free, 0 freezes it.
btVector3 Factor(Freeze constraints, Freeze x, Freeze y, Freeze z) {
    return {Has(constraints, x) ? 0.f : 1.f, Has(constraints, y) ? 0.f : 1.f, Has(constraints, z) ? 0.f : 1.f};
}

// A solid collider as seen from its body. The pose is relative to the object, before the centre of
// mass is taken off; the volume is its weight in finding that centre.
struct Part {
    int slot;
    std::uint64_t order;
    Vec3 position;
    Quat rotation;
    float volume;
};

}  // namespace

// Out of the world the object's transform is the truth. In it, the shift made by PlaceBody is
// undone: with a centre of (0, 1, 0) and no rotation, a Bullet origin at (0, 5, 0) means an object
// at (0, 4, 0).
void PhysicsWorld::BodyPose(const BodyRecord& record, Vec3& position, Quat& rotation) {
    if (!record.body || !record.in_world) {
        position = record.rigidbody->object().Position();
        rotation = record.rigidbody->object().Rotation();
        return;
    }
    const btTransform& transform = record.body->getWorldTransform();
    rotation = FromBullet(transform.getRotation());
    position = FromBullet(transform.getOrigin()) - rotation * record.center_of_mass;
}

// Teleports the body. Its velocity stays, but moves still waiting are dropped, and the previous
// pose becomes the new one so that Interpolate draws no slide between the two places.
void PhysicsWorld::PlaceBody(BodyRecord& record, Vec3 position, Quat rotation) {
    if (!record.body) return;
    const btTransform transform = ToBullet(position + rotation * record.center_of_mass, rotation);
    record.body->setWorldTransform(transform);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms;
    // setting both keeps a teleport from counting as a very fast move.
    record.body->setInterpolationWorldTransform(transform);
    record.body->activate(true);  // a kinematic one too, which a plain activation leaves asleep
    // Keeps WriteBack from putting a kinematic body to sleep before it has had a whole step at
    // rest.
    record.moved = true;
    if (record.in_world) World()->updateSingleAabb(record.body.get());
    record.position = record.previous_position = position;
    record.rotation = record.previous_rotation = rotation;
    record.pose_version = record.rigidbody->object().PoseVersion();
    record.shows_simulated = true;
    record.move_position.reset();
    record.move_rotation.reset();
}

// Compares with the settings the last build used. Drag, gravity and constraints are absent because
// UpdateBody applies them without a rebuild.
bool PhysicsWorld::NeedsRebuild(const BodyRecord& record) {
    const Rigidbody& rigidbody = *record.rigidbody;
    return rigidbody.mass != record.mass || rigidbody.is_kinematic != record.kinematic ||
           rigidbody.center_of_mass != record.center_setting;
}

void PhysicsWorld::RebuildBody(BodyRecord& record) {
    Rigidbody& rigidbody = *record.rigidbody;
    Object& object = rigidbody.object();
    const int slot = record.tag.body;
    Vec3 position = object.Position();
    Quat rotation = object.Rotation();
    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    const bool first_build = !record.body;
    const bool moved = !first_build && record.pose_version != object.PoseVersion();
    if (record.body) {
        // The object may be showing a pose blended by Interpolate, so Bullet's own pose is taken
        // unless the transform was moved since. This must come before the removal below, after
        // which BodyPose would read the object instead.
        if (!moved) BodyPose(record, position, rotation);
        // A kinematic body's velocity is only what its last move worked out: let go of, it starts at rest.
        if (!record.kinematic) {
            velocity = record.body->getLinearVelocity();
            spin = record.body->getAngularVelocity();
        }
    }
    // Out of the world, the body can have its shape, mass and flags changed without a step or a
    // cached contact using the old ones.
    if (record.in_world) World()->removeRigidBody(record.body.get());
    record.in_world = false;

    std::vector<Part> parts;
    for (auto& entry : Colliders()) {
        if (!entry || entry->body != slot || !entry->collider || entry->collider->is_trigger) continue;
        ColliderRecord& part = *entry;
        const Collider& collider = *part.collider;
        const Mat4 pose = RelativeMatrix(collider.object(), object);
        Vec3 part_position, scale;
        Quat part_rotation;
        Decompose(pose, collider.center, part_position, part_rotation, scale);
        physics_detail::ShapeForm form = collider.Form();
        // A shape is kept while its form, centre and scale are unchanged. A collider that had a
        // collision object of its own gives it up, since from here it collides as part of the
        // body.
        if (!part.shape || part.object || form != part.form || collider.center != part.center || scale != part.scale) {
            part.object.reset();
            part.form = std::move(form);
            part.center = collider.center;
            part.scale = scale;
            part.shape = BuildShape(part, true);
        }
        part.trigger = false;
        part.pose = pose;
        part.pose_version = collider.object().PoseVersion();
        part.in_world = true;
        parts.push_back({part.slot, part.order, part_position, part_rotation, ShapeVolume(part.form, scale)});
    }
    // Sorting by order instead of table slot settles which part is first and how the compound's
    // children are numbered.
    std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.order < b.order; });

    Vec3 center;
    if (rigidbody.center_of_mass) {
        // BodyPose and PlaceBody only rotate the centre, so the object's scale has to be
        // multiplied in here.
        center = *rigidbody.center_of_mass * object.WorldScale();
    } else if (!parts.empty()) {
        float total = 0;
        for (const Part& part : parts) {
            center += part.position * part.volume;
            total += part.volume;
        }
        // The mean of the part positions weighted by volume: volumes 1 and 3 at x = 0 and x = 4
        // give 12 / 4 = 3. With no volume at all the first part's position stands in, which avoids
        // dividing by zero.
        center = total > 0 ? center / total : parts[0].position;
    }
    record.center_of_mass = center;

    record.children.clear();
    btCollisionShape* shape = nullptr;
    // w is the cosine of half the angle, and q and -q are the same rotation, hence the abs. The
    // limit lets through a turn of up to about half a degree.
    const bool single =
        parts.size() == 1 && Length(parts[0].position - center) < 1e-5f && std::abs(parts[0].rotation.w) > 0.99999f;
    if (parts.empty()) {
        record.shape = std::make_unique<btEmptyShape>();
    } else if (single) {
        // Alone and centred, a shape needs no compound around it; the sweeps of fast bodies work only so.
        record.shape.reset();
        shape = ColliderAt(parts[0].slot)->shape.get();
        record.children.push_back(parts[0].slot);
    } else {
        auto compound = std::make_unique<btCompoundShape>(parts.size() > 4, static_cast<int>(parts.size()));
        for (const Part& part : parts) {
            compound->addChildShape(ToBullet(part.position - center, part.rotation),
                                    ColliderAt(part.slot)->shape.get());
            // Children are added in step with the compound, so entry i is the slot of the collider
            // behind child i.
            record.children.push_back(part.slot);
        }
        record.shape = std::move(compound);
    }
    if (record.shape) shape = record.shape.get();

    const bool kinematic = rigidbody.is_kinematic;
    // Bullet takes mass 0 as immovable, which suits a kinematic body; the lower limit keeps a
    // dynamic one with mass 0 or less from becoming so.
    const float mass = kinematic ? 0 : std::max(rigidbody.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        if (!parts.empty()) {
            shape->calculateLocalInertia(mass, inertia);
        } else {
            // An empty shape has no extent to take inertia from. This equals a solid sphere of
            // radius 0.5: 0.4 * 0.5 * 0.5 = 0.1 of the mass.
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
        }
    }
    if (!record.body) {
        record.body =
            std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
    } else {
        record.body->setCollisionShape(shape);
        record.body->setMassProps(mass, inertia);
    }
    btRigidBody& body = *record.body;
    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags =
        kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    // Without this flag, adding the body to the world would overwrite its gravity, which
    // UpdateBody sets body by body.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
    body.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    body.updateInertiaTensor();
    record.tag = {.body = slot, .layer = object.layer, .dynamic = !kinematic, .solid = !parts.empty()};
    // Bullet keeps this bare address, so the record must stay where it is as long as the body
    // lives. The tag is filled in before the body is added and can be paired with others.
    body.setUserPointer(&record.tag);
    body.setLinearVelocity(kinematic ? btVector3(0, 0, 0) : velocity);
    body.setAngularVelocity(kinematic ? btVector3(0, 0, 0) : spin);

    record.mass = rigidbody.mass;
    record.kinematic = kinematic;
    record.center_setting = rigidbody.center_of_mass;
    record.constraints = static_cast<Freeze>(0xff);  // applied afresh by the next update
    record.dirty = false;
    if (record.running) {
        World()->addRigidBody(&body, 1, -1);
        // Set before PlaceBody, which refreshes the body's bounding box only when it is in the
        // world.
        record.in_world = true;
    }
    // A rebuild is no teleport: the moves asked for and the poses to draw between stay. The first build has no
    // poses yet to draw between, and a transform moved since the last step is a teleport: drawing from the old
    // pose would drag the body back there for a frame.
    const bool fresh = first_build || moved;
    const Vec3 previous_position = fresh ? position : record.previous_position;
    const Quat previous_rotation = fresh ? rotation : record.previous_rotation;
    // PlaceBody clears the waiting moves and resets the previous pose, so they are copied out
    // first and put back after it.
    const auto move_position = record.move_position;
    const auto move_rotation = record.move_rotation;
    PlaceBody(record, position, rotation);
    record.previous_position = previous_position;
    record.previous_rotation = previous_rotation;
    record.move_position = move_position;
    record.move_rotation = move_rotation;
}

// Brings a running body up to date between steps. The rebuild comes first and stores the pose
// version itself, so a transform change it has taken in is not placed a second time. A record that
// is not running is returned as it stands.
BodyRecord& PhysicsWorld::Ready(const Rigidbody& rigidbody) {
    BodyRecord& record = Body(rigidbody);
    if (!record.running) return record;
    Flush();
    if (NeedsRebuild(record)) RebuildBody(record);
    const Object& object = rigidbody.object();
    if (record.in_world && object.PoseVersion() != record.pose_version) {
        PlaceBody(record, object.Position(), object.Rotation());
    }
    return record;
}

// Needs a built body and a step above zero, since Damping divides by it. The teleport comes first
// and drops waiting moves, so a transform set directly wins over a move asked for earlier.
void PhysicsWorld::UpdateBody(BodyRecord& record, float step) {
    Rigidbody& rigidbody = *record.rigidbody;
    Object& object = rigidbody.object();
    btRigidBody& body = *record.body;
    if (object.PoseVersion() != record.pose_version) PlaceBody(record, object.Position(), object.Rotation());
    if (record.tag.layer != object.layer) {
        record.tag.layer = object.layer;
        World()->refreshBroadphaseProxy(&body);
        // Its pairs start afresh, and a still kinematic body's would not be looked at while it sleeps.
        body.activate(true);
        record.moved = true;
    }
    body.setDamping(Damping(rigidbody.drag, step), Damping(rigidbody.angular_drag, step));
    body.setGravity(rigidbody.use_gravity ? ToBullet(Physics::Gravity()) : btVector3(0, 0, 0));
    if (rigidbody.constraints != record.constraints) {
        record.constraints = rigidbody.constraints;
        const btVector3 linear = Factor(record.constraints, Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ);
        const btVector3 angular = Factor(record.constraints, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ);
        body.setLinearFactor(linear);
        body.setAngularFactor(angular);
        // The factors only hold back later pushes, so speed already there is removed by hand:
        // freezing Y turns (2, -3, 0) into (2, 0, 0).
        body.setLinearVelocity(body.getLinearVelocity() * linear);
        body.setAngularVelocity(body.getAngularVelocity() * angular);
    }
    if (rigidbody.continuous) {
        btVector3 low, high;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 size = high - low;
        // Half the thinnest side of the shape's box. A box of 1 x 0.2 x 1 gives 0.1: it is swept
        // once it moves more than 0.05 in a step, with a sphere of radius 0.08 that fits inside
        // it. A threshold of 0 turns the sweep off.
        const float smallest = std::max(std::min({size.x(), size.y(), size.z()}) * 0.5f, 0.01f);
        body.setCcdMotionThreshold(smallest * 0.5f);
        body.setCcdSweptSphereRadius(smallest * 0.8f);
    } else {
        body.setCcdMotionThreshold(0);
    }
    if (record.move_position || record.move_rotation) {
        Vec3 position;
        Quat rotation;
        // Supplies whichever half of the pose was not asked for, so a move of position alone keeps
        // the rotation.
        BodyPose(record, position, rotation);
        position = record.move_position.value_or(position);
        rotation = record.move_rotation.value_or(rotation);
        const btTransform transform = ToBullet(position + rotation * record.center_of_mass, rotation);
        body.setWorldTransform(transform);
        // A kinematic body takes its velocity from the move and so pushes what is in the way.
        if (!record.kinematic) body.setInterpolationWorldTransform(transform);
        // Bullet works out no velocity for a kinematic body that is asleep, so the move has to
        // wake it.
        body.activate(true);
        record.moved = true;
        record.move_position.reset();
        record.move_rotation.reset();
    }
    record.velocity_before_step = FromBullet(body.getLinearVelocity());
}

// Takes over the pose a step has produced. The object is written only when that pose changed or
// when Interpolate left a blended one on it, so a resting body costs no transform writes.
void PhysicsWorld::WriteBack(BodyRecord& record) {
    Object& object = record.rigidbody->object();
    Vec3 position;
    Quat rotation;
    BodyPose(record, position, rotation);
    record.previous_position = record.position;
    record.previous_rotation = record.rotation;
    if (position != record.position || rotation != record.rotation || !record.shows_simulated) {
        object.SetPosition(position);
        object.SetRotation(rotation);
        record.position = position;
        record.rotation = rotation;
        record.shows_simulated = true;
    }
    // Read after the writes above, so that they are not taken for a teleport.
    record.pose_version = object.PoseVersion();
    if (!record.kinematic) return;
    // A kinematic body's velocity comes from its move, known only now.
    record.velocity_before_step = FromBullet(record.body->getLinearVelocity());
    // Unmoved for a whole step, its velocity is zero again: it sleeps until it is moved, so that it neither keeps
    // what it touches awake nor has its pairs with things as still as itself looked at again and again.
    if (!record.moved) record.body->setActivationState(ISLAND_SLEEPING);
    // A move at step 1 leaves the body awake; if step 2 brings none, Bullet finds zero velocity
    // there and the body sleeps after it.
    record.moved = false;
}

// Shows the object between the last two step results: from 2 to 3 at fraction 0.25 it stands at
// 2.25. The record's poses and the Bullet body are left alone, so drawing does not affect the
// simulation.
void PhysicsWorld::Interpolate() {
    const float fraction = Time::StepFraction();
    for (auto& entry : Bodies()) {
        if (!entry || !entry->in_world || !entry->rigidbody->interpolate) continue;
        BodyRecord& record = *entry;
        Object& object = record.rigidbody->object();
        // A transform moved since the step is a teleport, which nothing may draw over.
        if (object.PoseVersion() != record.pose_version) PlaceBody(record, object.Position(), object.Rotation());
        // A body at rest already shows its simulated pose, put there by WriteBack or by the
        // teleport.
        if (record.previous_position == record.position && record.previous_rotation == record.rotation) continue;
        object.SetPosition(Lerp(record.previous_position, record.position, fraction));
        object.SetRotation(Slerp(record.previous_rotation, record.rotation, fraction));
        record.pose_version = object.PoseVersion();
        // Makes WriteBack restore the simulated pose even if the next step does not move the body.
        record.shows_simulated = false;
    }
}

// Judges the pose from the last WriteBack or teleport. The outside flag makes the event fire once
// for each time the body leaves, and coming back inside rearms it.
void PhysicsWorld::CheckBounds(BodyRecord& record) {
    if (Physics::WorldBounds().Contains(record.position)) {
        record.outside = false;
        return;
    }
    if (record.outside || record.kinematic) return;
    record.outside = true;
    // A copy, because the record may be gone once the listeners have run; nothing below may touch
    // the record.
    const Ref<Rigidbody> rigidbody = record.rigidbody;
    Guarded("Physics::left_world", [&] { Physics::left_world.Invoke(*rigidbody); });
    // The listeners may have destroyed the body and with it this record.
    if (!rigidbody || Physics::WorldBounds().Contains(rigidbody->Position())) return;
    Log::Warning("'{}' left the world's bounds and was stopped there; Physics::left_world can handle it instead",
                 rigidbody->object().name);
    // Only the setting changes here. NeedsRebuild then sees the difference, and the rebuild sets
    // the velocity to zero.
    rigidbody->is_kinematic = true;
}

}  // namespace engine
