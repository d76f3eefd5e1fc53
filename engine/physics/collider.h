#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/maths.h"

namespace engine {

class Rigidbody;

// How a surface grips and bounces. Where two colliders touch, each value is the average of the two.
struct PhysicsMaterial {
    float friction = 0.6f;  // 0 slides like ice, 1 grips like rubber
    float bounciness = 0;   // 0 stops dead, 1 bounces back at full speed
    friend bool operator==(const PhysicsMaterial&, const PhysicsMaterial&) = default;
};

// Triangles for a MeshCollider, in the object's local space. Shared by every collider that uses it.
struct MeshShape {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;  // three a triangle
};

namespace physics_detail {

// What the world builds a shape from; a change to it rebuilds the shape at the next step.
struct ShapeForm {
    enum class Kind { Box, Sphere, Capsule, ConvexMesh, TriangleMesh };
    Kind kind = Kind::Box;
    Vec3 size;  // box: full size; sphere: radius in x; capsule: radius in x, height in y, axis index in z
    std::shared_ptr<const MeshShape> mesh;
    friend bool operator==(const ShapeForm&, const ShapeForm&) = default;
};

}  // namespace physics_detail

// The shape of an object for contacts, triggers and queries; the object owns it. Colliders on an object with a
// Rigidbody, and on its children without one of their own, form that one body. Colliders with no Rigidbody above them
// are static: they stay put unless their transform is moved, and then follow it at the next physics step.
//
// Sizes are in the object's local units and scale with it. The fields may be changed at any time; the world picks
// the change up at the next physics step. A solid collider of a body collides by the layer of the body's object.
class Collider : public BuiltInComponent {
public:
    ~Collider() override;

    Vec3 center;              // of the shape, in local units
    bool is_trigger = false;  // reports overlaps to receivers and lets everything through
    PhysicsMaterial material;

    // The Rigidbody on this object or the nearest parent, if any.
    Ref<Rigidbody> AttachedRigidbody() const;
    // The world box around the shape where its transform puts it; empty while the collider is not in the world.
    Bounds WorldBounds() const;
    bool IsInWorld() const { return slot_ >= 0; }

    virtual physics_detail::ShapeForm Form() const = 0;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    int slot_ = -1;  // in the physics world's table, while in the world
};

class BoxCollider final : public Collider {
public:
    Vec3 size = kOne;  // full edge lengths, local units

    physics_detail::ShapeForm Form() const override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;  // local units; scaled by the largest axis of the object's scale

    physics_detail::ShapeForm Form() const override;
};

class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    float radius = 0.5f;  // local units
    float height = 2;     // end to end, caps included; never less than twice the radius
    Axis axis = Axis::Y;

    physics_detail::ShapeForm Form() const override;
};

// The convex hull of the vertices, or the triangles themselves. Only static colliders keep the triangles: on a
// Rigidbody the mesh is taken as its convex hull.
class MeshCollider final : public Collider {
public:
    bool convex = false;
    std::shared_ptr<const MeshShape> mesh;

    void SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);

    physics_detail::ShapeForm Form() const override;
};

}  // namespace engine
