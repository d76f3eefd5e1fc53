#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;
class Rigidbody;

// One point where two solid colliders touch, as seen by one of them.
struct ContactPoint {
    Vec3 point;
    Vec3 normal;  // from the other collider towards this one
    Ref<Collider> this_collider;
    Ref<Collider> other_collider;
};

// A touch between two solid colliders, as seen by one of them. The refs go false if a handler destroys their target.
struct Collision {
    Ref<Collider> collider;              // the other one
    Ref<Rigidbody> rigidbody;            // the other one's, if any
    Vec3 relative_velocity;              // the other's velocity minus this one's, before the step
    std::vector<ContactPoint> contacts;  // none on exit
};

// Contacts and overlaps of the colliders of an object, delivered after each physics step to every component that
// implements this, on the collider's object and on its rigidbody's object. Disabled components are told too, so that
// one may enable itself in answer. A handler may destroy objects or disable colliders; pairs that end that way get
// no exit. Trigger events need a Rigidbody, kinematic or not, on at least one of the two; collisions need a dynamic
// one.
//
// The default stay handlers note that the receiver's type has none, so that a resting touch is not made up every
// step for receivers that would not read it.
class ContactReceiver {
public:
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& collision);
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // `other` is the very collider that was touched, which may be on a child of its body.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ContactReceiver() = default;
};

}  // namespace engine
