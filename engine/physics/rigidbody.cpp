/*
 * Turns calls on a Rigidbody into reads and writes of its record in PhysicsWorld, which holds the
 * Bullet body. Pose reads prefer a move still waiting in the record to the simulated pose, and the
 * setters build on those reads. Velocities, forces and torques go straight to the Bullet body,
 * where the setters skip kinematic bodies.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/object.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

btRigidBody& Simulated(const Rigidbody& rigidbody) { return *PhysicsWorld::Ready(rigidbody).body; }

// The simulated pose, with the moves asked for in this step.
void PoseOf(const Rigidbody& rigidbody, Vec3& position, Quat& rotation) {
    const BodyRecord& record = PhysicsWorld::Ready(rigidbody);
    PhysicsWorld::BodyPose(record, position, rotation);
    // Position and rotation fall back separately: with only a move pending, the rotation still
    // comes from the simulation.
    position = record.move_position.value_or(position);
    rotation = record.move_rotation.value_or(rotation);
}

}  // namespace

Rigidbody::~Rigidbody() { PhysicsWorld::ForgetBody(*this); }

void Rigidbody::OnEnable() { PhysicsWorld::StartBody(*this); }
void Rigidbody::OnDisable() { PhysicsWorld::StopBody(*this); }

Vec3 Rigidbody::Position() const {
    Vec3 position;
    Quat rotation;
    PoseOf(*this, position, rotation);
    return position;
}

Quat Rigidbody::Rotation() const {
    Vec3 position;
    Quat rotation;
    PoseOf(*this, position, rotation);
    return rotation;
}

void Rigidbody::SetPosition(Vec3 position) {
    // Includes a turn still pending from MoveRotation, so the body is placed with that one rather
    // than the last simulated rotation.
    const Quat rotation = Rotation();
    object().SetPosition(position);
    PhysicsWorld::PlaceBody(PhysicsWorld::Ready(*this), position, rotation);
}

void Rigidbody::SetRotation(Quat rotation) {
    const Vec3 position = Position();
    object().SetRotation(rotation);
    PhysicsWorld::PlaceBody(PhysicsWorld::Ready(*this), position, rotation);
}

// Only stores the target, so a later call in the same step replaces it; calls add up only when the
// caller starts from Position().
void Rigidbody::MovePosition(Vec3 position) { PhysicsWorld::Ready(*this).move_position = position; }
void Rigidbody::MoveRotation(Quat rotation) { PhysicsWorld::Ready(*this).move_rotation = glm::normalize(rotation); }

Vec3 Rigidbody::Velocity() const { return FromBullet(Simulated(*this).getLinearVelocity()); }

void Rigidbody::SetVelocity(Vec3 velocity) {
    btRigidBody& body = Simulated(*this);
    if (body.isKinematicObject()) return;
    // Bullet's setter does not apply the factor itself. It multiplies axis by axis: a factor of
    // (1, 0, 1) turns (3, 4, 5) into (3, 0, 5).
    body.setLinearVelocity(ToBullet(velocity) * body.getLinearFactor());
    // Zero does not wake the body, so stopping one that already rests lets it sleep on.
    if (velocity != kZero) body.activate();
}

Vec3 Rigidbody::AngularVelocity() const { return FromBullet(Simulated(*this).getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    btRigidBody& body = Simulated(*this);
    if (body.isKinematicObject()) return;
    body.setAngularVelocity(ToBullet(velocity) * body.getAngularFactor());
    if (velocity != kZero) body.activate();
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    const BodyRecord& record = PhysicsWorld::Ready(*this);
    // The offset turns with the body: (1, 0, 0) after a quarter turn about z adds (0, 1, 0).
    return Position() + Rotation() * record.center_of_mass;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    btRigidBody& body = Simulated(*this);
    if (body.isKinematicObject() || force == kZero) return;
    // An inverse mass of 0 means immovable in Bullet; the check avoids dividing by it.
    const float mass = body.getInvMass() > 0 ? 1 / body.getInvMass() : 0;
    switch (mode) {
        case ForceMode::Force: body.applyCentralForce(ToBullet(force)); break;
        // Bullet divides by mass again: at 2 kg, an acceleration of 3 becomes a force of 6 and
        // yields 3.
        case ForceMode::Acceleration: body.applyCentralForce(ToBullet(force * mass)); break;
        case ForceMode::Impulse: body.applyCentralImpulse(ToBullet(force)); break;
        case ForceMode::VelocityChange: body.applyCentralImpulse(ToBullet(force * mass)); break;
    }
    body.activate();
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    btRigidBody& body = Simulated(*this);
    if (body.isKinematicObject() || torque == kZero) return;
    btVector3 applied = ToBullet(torque);
    // The two mass-free modes scale by the inertia, so that the same numbers turn every body alike.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        applied = body.getInvInertiaTensorWorld().inverse() * applied;
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        body.applyTorque(applied);
    } else {
        body.applyTorqueImpulse(applied);
    }
    body.activate();
}

bool Rigidbody::IsSleeping() const {
    const BodyRecord& record = PhysicsWorld::Ready(*this);
    // A body outside the world counts as awake, as does one that Bullet merely marks as ready to
    // sleep.
    return record.in_world && record.body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
