#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/maths.h"

namespace engine {

enum class ForceMode {
    Force,           // newtons, spread over the step
    Acceleration,    // metres per second², whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

// Axes that the solver leaves alone, in world space.
enum class Freeze : std::uint8_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};
constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool Has(Freeze set, Freeze axes) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(axes)) == static_cast<std::uint8_t>(axes);
}

// Puts its object under the physics world's control; the object owns it. The colliders on the object and on its
// children without a Rigidbody of their own are its shape. A kinematic body is moved only by code and pushes dynamic
// ones aside; made dynamic, it starts at rest. Fields may change at any time and take effect at the next physics step.
//
// The world writes the body's pose to the object after each step. With `interpolate`, the object is drawn between
// the last two steps, so motion stays smooth at any frame rate; Position and Rotation give the simulated pose. Moving
// the object's transform teleports the body.
class Rigidbody final : public BuiltInComponent {
public:
    ~Rigidbody() override;

    float mass = 1;              // kg
    float drag = 0;              // linear damping, 1/s; 0 keeps speed for ever
    float angular_drag = 0.05f;  // 1/s
    bool use_gravity = true;
    bool is_kinematic = false;
    bool interpolate = true;
    bool continuous = false;  // sweeps fast bodies so that they do not pass through thin walls
    Freeze constraints = Freeze::None;
    // In the object's local space; unset puts it at the middle of the solid colliders, weighted by volume.
    std::optional<Vec3> center_of_mass;

    // The simulated pose, which already includes a move asked for in this step.
    Vec3 Position() const;
    Quat Rotation() const;
    // Teleports the body and its object at once.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    // Moves there during the next step: a kinematic body sweeps and pushes what is in the way, a dynamic one is put
    // there. Moves build on each other: two MovePosition(Position() + d) in one step go 2d.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    Vec3 Velocity() const;  // metres per second
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;  // radians per second about world axes, positive turns by AngleAxis's sense
    void SetAngularVelocity(Vec3 velocity);
    Vec3 WorldCenterOfMass() const;

    // Ignored on kinematic bodies. Forces last one step; impulses and velocity changes act at once.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);  // newton metres about world axes

    // A body sleeps when it has rested for a while, a kinematic one after a step without a move, and wakes when
    // touched, pushed or moved.
    bool IsSleeping() const;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    int slot_ = -1;  // in the physics world's table, from the first use until destruction
};

}  // namespace engine
