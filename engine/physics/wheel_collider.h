#pragma once

#include "engine/core/component.h"
#include "engine/core/maths.h"

namespace engine {

class Rigidbody;

// A wheel of a car: a ray down from its object along the body's down axis, a spring and a tyre. It goes on a child
// of the car's Rigidbody (the object owns it), has no collider of its own, and drives the body while enabled.
// The suspension hangs from the object's position plus `center`; the wheel's middle sits up to
// `suspension_distance` below it. Fields take effect at the next physics step.
class WheelCollider final : public BuiltInComponent {
public:
    ~WheelCollider() override;

    Vec3 center;                       // local units
    float radius = 0.5f;               // metres
    float suspension_distance = 0.3f;  // metres of travel
    float spring = 35000;              // newtons per metre
    float damper = 4500;               // newton seconds per metre
    // Grip along and across the tyre; 1 is a road tyre, 2 grips twice as hard before it slides.
    float forward_stiffness = 1;
    float sideways_stiffness = 1;
    // How high the sideways grip acts: 1 at the ground, 0 at the centre of mass, which keeps the car from rolling.
    float roll_influence = 0.1f;

    float motor_torque = 0;  // newton metres; positive drives forward
    float brake_torque = 0;  // newton metres
    float steer_angle = 0;   // degrees about the body's up axis; positive turns right

    bool IsGrounded() const;
    float Rpm() const;  // turns per minute, positive rolling forward
    // Where to draw the wheel: its middle, turned by the steering and the rolling.
    void GetWorldPose(Vec3& position, Quat& rotation) const;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    int slot_ = -1;
};

}  // namespace engine
