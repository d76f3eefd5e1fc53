#pragma once

// The physics world behind the components: one simulation, created with the first collider or body and thrown away
// at shutdown. Only the physics sources include this; they alone see the simulation's own types.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/maths.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDiscreteDynamicsWorld;
class btQuaternion;
class btRaycastVehicle;
class btRigidBody;
class btTransform;
class btVector3;
class btVehicleRaycaster;

namespace engine {

btVector3 ToBullet(Vec3 v);
btQuaternion ToBullet(Quat q);
btTransform ToBullet(Vec3 position, Quat rotation);
Vec3 FromBullet(const btVector3& v);
Quat FromBullet(const btQuaternion& q);

// What the pair filter and the queries read from a simulation object.
struct ObjectTag {
    int collider = -1;  // for an object of one collider
    int body = -1;      // the body that it is, or that it rides on
    Layer layer;
    bool trigger = false;
    bool dynamic = false;  // a body that is not kinematic
    bool solid = true;     // false for a body without solid colliders
};

// On a cache line's start, so that what a still collider's check reads spans two lines, not three.
struct alignas(64) ColliderRecord {
    ColliderRecord();
    ~ColliderRecord();

    // First, in as few cache lines as they fit: what every step reads of a collider that stands still.
    Ref<Collider> collider;
    int slot = -1;
    int body = -1;
    bool in_world = false;
    bool trigger = false;
    std::uint32_t pose_version = 0;
    ObjectTag tag;
    // What the shape was built from.
    Vec3 center;
    physics_detail::ShapeForm form;
    Vec3 scale{1, 1, 1};
    std::uint64_t order = 0;  // when it entered the world
    // Whether a receiver hears it, as the hierarchy stood at that version (see Heard).
    std::uint64_t heard_at = ~std::uint64_t{0};
    bool heard = true;
    // In the order in which they read each other, which is the reverse of the order of destruction.
    std::shared_ptr<void> mesh_data;                // what a triangle mesh reads
    std::unique_ptr<btCollisionShape> inner_shape;  // a scaled triangle mesh's unscaled one
    std::unique_ptr<btCollisionShape> shape;
    // Static colliders and triggers: their own simulation object.
    std::unique_ptr<btCollisionObject> object;
    // The shape's pose relative to its body's frame, or in the world for a static one.
    Mat4 pose;
};

struct WheelRecord {
    Ref<WheelCollider> wheel;
    std::uint64_t order = 0;
    int body = -1;
    int index = -1;  // in the body's vehicle
};

struct BodyRecord {
    BodyRecord();
    ~BodyRecord();

    Ref<Rigidbody> rigidbody;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> shape;  // a compound, or empty; none when the body is its one collider's shape
    std::unique_ptr<btRaycastVehicle> vehicle;
    std::unique_ptr<btVehicleRaycaster> rays;
    ObjectTag tag;
    std::vector<int> children;  // solid colliders, in the order of the compound's children
    std::vector<int> wheels;
    bool running = false;  // between the component's OnEnable and OnDisable
    bool in_world = false;
    bool dirty = true;  // the shape or mass must be rebuilt
    bool wheels_dirty = false;
    Vec3 center_of_mass;  // in the object's unscaled frame
    // The settings that the body was built with.
    float mass = 0;
    bool kinematic = false;
    std::optional<Vec3> center_setting;
    Freeze constraints = Freeze::None;
    std::optional<Vec3> move_position;
    std::optional<Quat> move_rotation;
    // The object's pose after the last two steps, for drawing in between.
    Vec3 previous_position, position;
    Quat previous_rotation, rotation;
    std::uint32_t pose_version = 0;
    bool shows_simulated = true;  // false while the object is drawn between two steps
    Vec3 velocity_before_step;
    bool outside = false;
    bool moved = false;  // a kinematic body moved or placed since the last step's end
};

// The tables of records, one for each collider, body and wheel in the world, and the step that keeps the simulation
// and the objects in agreement. Components add and remove their own records; the records own the simulation's objects.
class PhysicsWorld {
public:
    static btDiscreteDynamicsWorld* World();  // null before the first collider or body
    static btDiscreteDynamicsWorld& Ensure();

    static void AddCollider(Collider& collider);
    static void RemoveCollider(Collider& collider);
    static void AddWheel(WheelCollider& wheel);
    static void RemoveWheel(WheelCollider& wheel);
    // A body's record exists from its first use until the component dies.
    static BodyRecord& Body(const Rigidbody& rigidbody);
    static void StartBody(Rigidbody& rigidbody);
    static void StopBody(Rigidbody& rigidbody);
    static void ForgetBody(Rigidbody& rigidbody);
    // The body brought up to date with its component, its colliders and its object's transform.
    static BodyRecord& Ready(const Rigidbody& rigidbody);

    static ColliderRecord* ColliderAt(int slot);
    static BodyRecord* BodyAt(int slot);
    static WheelRecord* WheelAt(int slot);
    static int SlotOf(const Collider& collider) { return collider.slot_; }
    static int SlotOf(const WheelCollider& wheel) { return wheel.slot_; }
    // The collider of a simulation object; `child` picks one of a body's.
    static Ref<Collider> ColliderOf(const btCollisionObject* object, int child);
    static int ColliderSlotOf(const btCollisionObject* object, int child);

    // Brings new colliders and changes of the hierarchy into the world, for a query.
    static void Flush();
    // Brings one collider up to date with its transform and fields, as the next step would.
    static void Refresh(ColliderRecord& record);
    // Teleports a body there, drops its moves, and forgets the poses to draw between.
    static void PlaceBody(BodyRecord& record, Vec3 position, Quat rotation);
    // The pose of the body's object as the simulation holds it.
    static void BodyPose(const BodyRecord& record, Vec3& position, Quat& rotation);

    static void Step();
    static void Interpolate();
    static void Reset();

    static std::uint64_t NextOrder();
    static std::vector<std::unique_ptr<ColliderRecord>>& Colliders();
    static std::vector<std::unique_ptr<BodyRecord>>& Bodies();
    static std::vector<std::unique_ptr<WheelRecord>>& Wheels();

private:
    static void Sync(float step);
    static void ResolveOwners();
    static int FindOwner(const Object& object);
    static void Unlink(ColliderRecord& record);
    // After a running body was marked for a rebuild, taken out of the world or given wheels to fit.
    static void BodiesChanged();
    // collider_sync.cpp
    static void UpdateCollider(ColliderRecord& record);
    static void PlaceStandalone(ColliderRecord& record, const Mat4& pose);
    static void FollowBody(ColliderRecord& record);
    // A trigger that rides on a body: whether it sleeps, before the step and after it.
    static void KeepToBody(ColliderRecord& record, bool stepped);
    static void WakeRider(ColliderRecord& record);
    // A static trigger that moved: awake for the coming step alone, then asleep again (Settle).
    static void Stir(ColliderRecord& record);
    static void Settle();
    // body_sync.cpp
    static bool NeedsRebuild(const BodyRecord& record);
    static void RebuildBody(BodyRecord& record);
    static void UpdateBody(BodyRecord& record, float step);
    static void WriteBack(BodyRecord& record);
    static void CheckBounds(BodyRecord& record);
};

// The pose of an object relative to the unscaled frame of a body's object, which is above it or itself.
Mat4 RelativeMatrix(const Object& object, const Object& body_object);
// Splits a placement into a shape's pose at `center` and its scale.
void Decompose(const Mat4& placement, Vec3 center, Vec3& position, Quat& rotation, Vec3& scale);

// Builds the shape of a collider at a scale; `record` keeps whatever the shape reads.
std::unique_ptr<btCollisionShape> BuildShape(ColliderRecord& record, bool on_body);
float ShapeVolume(const physics_detail::ShapeForm& form, Vec3 scale);

// Wheels: called by the world around each step.
void RebuildVehicle(BodyRecord& record);
void UpdateVehicle(BodyRecord& record, float step);

// Contacts: gathered from the simulation after each step, then handed to the receivers.
// Whether a receiver may hear what a simulation object touches: one on a collider's object or on its body's.
bool Heard(const btCollisionObject& object);
void CollectContacts();
void DeliverContacts();
void ForgetContacts(int collider_slot);
void ResetContacts();

}  // namespace engine
