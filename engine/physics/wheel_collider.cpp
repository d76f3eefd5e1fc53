#include "engine/physics/wheel_collider.h"

#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr float kGrip = 1.5f;                // tyre friction for a stiffness of 1
constexpr float kRollingResistance = 0.02f;  // of the wheel's load, so that a coasting car slows down
constexpr float kSpinDamping = 0.99f;        // what the simulation keeps of a wheel's spin each step

// The wheels' rays see what the body would collide with, and never the body itself or a trigger.
struct VehicleRays final : btVehicleRaycaster {
    explicit VehicleRays(int body) : body(body) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        struct Closest final : btCollisionWorld::ClosestRayResultCallback {
            Closest(const btVector3& from, const btVector3& to, int body)
                : ClosestRayResultCallback(from, to), body(body), layer(PhysicsWorld::BodyAt(body)->tag.layer) {}
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
                return tag && tag->solid && !tag->trigger && tag->body != body &&
                       !Physics::IsLayerCollisionIgnored(layer, tag->layer);
            }
            int body;
            Layer layer;
        };
        Closest closest(from, to, body);
        PhysicsWorld::World()->rayTest(from, to, closest);
        if (!closest.hasHit()) return nullptr;
        result.m_hitPointInWorld = closest.m_hitPointWorld;
        result.m_hitNormalInWorld = closest.m_hitNormalWorld.normalized();
        result.m_distFraction = closest.m_closestHitFraction;
        return const_cast<btCollisionObject*>(closest.m_collisionObject);
    }

    int body;
};

// Where the suspension hangs from, in the body object's unscaled frame.
Vec3 SuspensionTop(const WheelCollider& wheel, const Object& car) {
    return Vec3(RelativeMatrix(wheel.object(), car) * Vec4(wheel.center, 1));
}

const btWheelInfo* InfoOf(const WheelCollider& wheel, const BodyRecord** body_out = nullptr) {
    const WheelRecord* record = PhysicsWorld::WheelAt(PhysicsWorld::SlotOf(wheel));
    const BodyRecord* body = record ? PhysicsWorld::BodyAt(record->body) : nullptr;
    if (!body || !body->vehicle || record->index < 0 || record->index >= body->vehicle->getNumWheels()) return nullptr;
    if (body_out) *body_out = body;
    return &body->vehicle->getWheelInfo(record->index);
}

}  // namespace

void RebuildVehicle(BodyRecord& record) {
    record.wheels_dirty = false;
    record.vehicle.reset();
    record.wheels.clear();
    auto& wheels = PhysicsWorld::Wheels();
    for (std::size_t slot = 0; slot < wheels.size(); ++slot) {
        if (wheels[slot] && wheels[slot]->body == record.tag.body) record.wheels.push_back(static_cast<int>(slot));
    }
    std::sort(record.wheels.begin(), record.wheels.end(),
              [&](int a, int b) { return wheels[a]->order < wheels[b]->order; });
    if (record.wheels.empty() || !record.body) return;
    if (!record.rays) record.rays = std::make_unique<VehicleRays>(record.tag.body);
    const btRaycastVehicle::btVehicleTuning tuning;
    record.vehicle = std::make_unique<btRaycastVehicle>(tuning, record.body.get(), record.rays.get());
    record.vehicle->setCoordinateSystem(0, 1, 2);
    const Object& car = record.rigidbody->object();
    for (std::size_t i = 0; i < record.wheels.size(); ++i) {
        WheelRecord& wheel_record = *wheels[record.wheels[i]];
        const WheelCollider& wheel = *wheel_record.wheel;
        wheel_record.index = static_cast<int>(i);
        // With the axle along -x, the tyre's forward is +z and a positive steering angle turns it towards +x.
        record.vehicle->addWheel(ToBullet(SuspensionTop(wheel, car) - record.center_of_mass), btVector3(0, -1, 0),
                                 btVector3(-1, 0, 0), std::max(wheel.suspension_distance, 1e-3f),
                                 std::max(wheel.radius, 1e-2f), tuning, false);
    }
}

void UpdateVehicle(BodyRecord& record, float step) {
    // A kinematic body has no mass for the springs to carry.
    if (!record.vehicle || record.kinematic) return;
    const float mass = std::max(record.mass, 1e-4f);
    const Object& car = record.rigidbody->object();
    bool driven = false;
    for (std::size_t i = 0; i < record.wheels.size(); ++i) {
        const WheelCollider& wheel = *PhysicsWorld::WheelAt(record.wheels[i])->wheel;
        btWheelInfo& info = record.vehicle->getWheelInfo(static_cast<int>(i));
        const float travel = std::max(wheel.suspension_distance, 1e-3f);
        const float radius = std::max(wheel.radius, 1e-2f);
        info.m_chassisConnectionPointCS = ToBullet(SuspensionTop(wheel, car) - record.center_of_mass);
        info.m_suspensionRestLength1 = travel;
        info.m_maxSuspensionTravelCm = travel * 100;
        info.m_wheelsRadius = radius;
        // The simulation multiplies these by the body's mass.
        info.m_suspensionStiffness = std::max(wheel.spring, 0.f) / mass;
        info.m_wheelsDampingCompression = info.m_wheelsDampingRelaxation = std::max(wheel.damper, 0.f) / mass;
        info.m_maxSuspensionForce = 1e9f;
        info.m_frictionSlip = kGrip * std::max(wheel.sideways_stiffness, 0.f);
        info.m_rollInfluence = Clamp01(wheel.roll_influence);
        info.m_rotation = std::fmod(info.m_rotation, 2 * kPi);
        // The tyre passes on no more drive than it can grip, so that it never spins the car round.
        const float load = std::max(info.m_wheelsSuspensionForce, 0.f);
        const float grip = kGrip * std::max(wheel.forward_stiffness, 0.f) * load;
        const float drive = std::clamp(wheel.motor_torque / radius, -grip, grip);
        record.vehicle->applyEngineForce(drive, static_cast<int>(i));
        record.vehicle->setBrake((std::max(wheel.brake_torque, 0.f) / radius + kRollingResistance * load) * step,
                                 static_cast<int>(i));
        record.vehicle->setSteeringValue(wheel.steer_angle * kDegToRad, static_cast<int>(i));
        driven = driven || wheel.motor_torque != 0 || wheel.steer_angle != 0;
    }
    if (driven) record.body->activate();
    // Before the step rather than after it, so that the springs' push and gravity cancel within the step and a
    // resting car reads as still.
    if (record.body->isActive()) record.vehicle->updateVehicle(step);
}

WheelCollider::~WheelCollider() { PhysicsWorld::RemoveWheel(*this); }

void WheelCollider::OnEnable() { PhysicsWorld::AddWheel(*this); }
void WheelCollider::OnDisable() { PhysicsWorld::RemoveWheel(*this); }

bool WheelCollider::IsGrounded() const {
    const btWheelInfo* info = InfoOf(*this);
    return info && info->m_raycastInfo.m_isInContact;
}

float WheelCollider::Rpm() const {
    const btWheelInfo* info = InfoOf(*this);
    if (!info || !(Time::Step() > 0)) return 0;
    return info->m_deltaRotation / kSpinDamping / Time::Step() * 60 / (2 * kPi);
}

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
    const BodyRecord* body = nullptr;
    const btWheelInfo* info = InfoOf(*this, &body);
    if (!info) {
        position = object().ToWorld(center);
        rotation = object().Rotation();
        return;
    }
    // From the car as it is drawn, so that the wheels stay on it between steps.
    const Object& car = body->rigidbody->object();
    const float hang =
        info->m_raycastInfo.m_isInContact ? info->m_raycastInfo.m_suspensionLength : info->m_suspensionRestLength1;
    position = car.Position() + car.Rotation() * (SuspensionTop(*this, car) - kUp * hang);
    rotation =
        car.Rotation() * AngleAxis(info->m_steering * kRadToDeg, kUp) * AngleAxis(info->m_rotation * kRadToDeg, kRight);
}

}  // namespace engine
