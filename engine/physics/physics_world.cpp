#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace engine {

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
btTransform ToBullet(Vec3 position, Quat rotation) { return btTransform(ToBullet(rotation), ToBullet(position)); }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quat FromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

ColliderRecord::ColliderRecord() = default;
ColliderRecord::~ColliderRecord() = default;
BodyRecord::BodyRecord() = default;
BodyRecord::~BodyRecord() = default;

namespace {

struct Settings {
    Vec3 gravity{0, -9.81f, 0};
    std::array<std::uint32_t, 32> ignored{};  // bit b of row a: layers a and b pass through each other
    Bounds bounds{Vec3(-1000), Vec3(1000)};
    bool matrix_changed = false;
};

Settings& Config() {
    static Settings* settings = new Settings;  // outlives every component, whatever the order of exit
    return *settings;
}

bool CanTouch(const ObjectTag& a, const ObjectTag& b) {
    if (a.body >= 0 && a.body == b.body) return false;
    if (!a.solid || !b.solid) return false;
    if (Physics::IsLayerCollisionIgnored(a.layer, b.layer)) return false;
    if (a.trigger || b.trigger) return a.body >= 0 || b.body >= 0;
    return a.dynamic || b.dynamic;
}

struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        const auto* tag_a = static_cast<const ObjectTag*>(a->getUserPointer());
        const auto* tag_b = static_cast<const ObjectTag*>(b->getUserPointer());
        return tag_a && tag_b && CanTouch(*tag_a, *tag_b);
    }
};

// Each collider brings its own grip and bounce, even inside a compound body.
bool MixMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                  const btCollisionObjectWrapper* wrap1, int, int index1) {
    const Collider* a = PhysicsWorld::ColliderOf(wrap0->getCollisionObject(), index0).get();
    const Collider* b = PhysicsWorld::ColliderOf(wrap1->getCollisionObject(), index1).get();
    if (a && b) {
        point.m_combinedFriction = (a->material.friction + b->material.friction) / 2;
        point.m_combinedRestitution = (a->material.bounciness + b->material.bounciness) / 2;
    }
    return true;
}

// Bullet's default pools take room for 4096 touching pairs up front, 4 MB in every scene with physics; past a
// smaller pool, a pair's memory is allocated as it comes.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 512;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return sizes;
}

// Only bodies and what rides on them ever move, wake or join an island, static colliders never: the simulation's own
// passes over every object, most of them static and asleep, would visit each one's memory every step for nothing.
// These go over the movers alone, in the world's order, as those passes would.
class Simulated final : public btDiscreteDynamicsWorld {
public:
    Simulated(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
              btCollisionConfiguration* configuration);
    void updateAabbs() override;

protected:
    void saveKinematicState(btScalar step) override;
};

class Islands final : public btSimulationIslandManager {
public:
    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
    void storeIslandActivationState(btCollisionWorld* world) override;
};

void NearPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

struct State {
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    Simulated world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    btManifoldArray manifolds;  // a pair's, for NearPair

    State() {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Static colliders are updated when they move, not every step.
        world.setForceUpdateAllAabbs(false);
        gContactAddedCallback = &MixMaterials;
        dispatcher.setNearCallback(&NearPair);
    }
    ~State() { gContactAddedCallback = nullptr; }
};

std::unique_ptr<State>& Simulation() {
    static auto* state = new std::unique_ptr<State>;
    return *state;
}

// A trigger's touches are only ever told: where no receiver on either side would hear them, they are not worked out
// and what was found before is dropped. The pair keeps a mark of that, so that once someone listens it is worked out
// at the next step, sleeping or not, and the listener hears the touch begin.
void NearPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const auto* tag_a = static_cast<const ObjectTag*>(a->getUserPointer());
    const auto* tag_b = static_cast<const ObjectTag*>(b->getUserPointer());
    int& unheard = pair.m_internalTmpValue;  // unused by the broadphase and dispatcher we run
    if (!tag_a || !tag_b || !(tag_a->trigger || tag_b->trigger) || Heard(*a) || Heard(*b)) {
        if (!unheard || a->isActive() || b->isActive()) {
            btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        } else {
            // As the default does, but for two that sleep.
            const btCollisionObjectWrapper wrap_a(nullptr, a->getCollisionShape(), a, a->getWorldTransform(), -1, -1);
            const btCollisionObjectWrapper wrap_b(nullptr, b->getCollisionShape(), b, b->getWorldTransform(), -1, -1);
            if (!pair.m_algorithm) {
                pair.m_algorithm = dispatcher.findAlgorithm(&wrap_a, &wrap_b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
            }
            btManifoldResult result(&wrap_a, &wrap_b);
            if (pair.m_algorithm) pair.m_algorithm->processCollision(&wrap_a, &wrap_b, info, &result);
        }
        unheard = 0;
        return;
    }
    unheard = 1;
    if (!pair.m_algorithm) return;
    btManifoldArray& manifolds = Simulation()->manifolds;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) {
        if (manifolds[i]->getNumContacts() > 0) manifolds[i]->clearManifold();
    }
}

struct Tables {
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<WheelRecord>> wheels;
    std::unordered_map<const Object*, int> running_bodies;
    std::uint64_t next_order = 0;
    std::uint64_t hierarchy_version = ~std::uint64_t{0};
    bool pending = false;  // colliders wait to be placed
    // Every running body built, in the world and with its wheels, as Flush leaves them; a change that undoes that
    // clears it, so that the queries between two changes do not look at every body again.
    bool bodies_ready = false;
    // Triggers that ride on a body, found in the step's sync: they follow it again after the solve.
    std::vector<int> riders;
    // The bodies and riders in the world, in its order: all that the step moves.
    std::vector<btCollisionObject*> movers;
    // Static triggers awake for this step, having moved.
    std::vector<int> stirred;
};

Tables& T() {
    static auto* tables = new Tables;
    return *tables;
}

Simulated::Simulated(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                     btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = new (btAlignedAlloc(sizeof(Islands), 16)) Islands;
}

void Simulated::updateAabbs() {
    for (btCollisionObject* object : T().movers) {
        if (object->isActive()) updateSingleAabb(object);
    }
}

void Simulated::saveKinematicState(btScalar step) {
    for (btCollisionObject* object : T().movers) {
        btRigidBody* body = btRigidBody::upcast(object);
        if (body && body->isKinematicObject() && body->getActivationState() != ISLAND_SLEEPING) {
            body->saveKinematicState(step);
        }
    }
}

void Islands::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
    int index = 0;
    for (btCollisionObject* object : T().movers) {
        if (!object->isStaticOrKinematicObject()) object->setIslandTag(index++);
        object->setCompanionId(-1);
        object->setHitFraction(1);
    }
    initUnionFind(index);
    findUnions(dispatcher, world);
}

void Islands::storeIslandActivationState(btCollisionWorld*) {
    int index = 0;
    for (btCollisionObject* object : T().movers) {
        if (object->isStaticOrKinematicObject()) {
            object->setIslandTag(-1);
            object->setCompanionId(-2);
            continue;
        }
        object->setIslandTag(getUnionFind().find(index));
        getUnionFind().getElement(index).m_sz = object->getWorldArrayIndex();
        object->setCompanionId(-1);
        ++index;
    }
}

template <class Record>
int Allocate(std::vector<std::unique_ptr<Record>>& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!table[i]) {
            table[i] = std::make_unique<Record>();
            return static_cast<int>(i);
        }
    }
    table.push_back(std::make_unique<Record>());
    return static_cast<int>(table.size() - 1);
}

template <class Record>
Record* At(std::vector<std::unique_ptr<Record>>& table, int slot) {
    return slot >= 0 && slot < static_cast<int>(table.size()) ? table[slot].get() : nullptr;
}

const PhaseHook kStep{Phase::Solve, &PhysicsWorld::Step};
const PhaseHook kInterpolate{Phase::Interpolate, &PhysicsWorld::Interpolate};
const PhaseHook kShutdown{Phase::Shutdown, &PhysicsWorld::Reset};
const StaticReset kSettings{[] {
    Config() = Settings{};
    Physics::left_world = {};
}};

}  // namespace

EventList<Rigidbody&> Physics::left_world;

// Settings

Vec3 Physics::Gravity() { return Config().gravity; }

void Physics::IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    auto& rows = Config().ignored;
    const auto set = [&](int row, int column) {
        rows[row] = ignore ? rows[row] | 1u << column : rows[row] & ~(1u << column);
    };
    set(a.Index(), b.Index());
    set(b.Index(), a.Index());
    Config().matrix_changed = true;
}

bool Physics::IsLayerCollisionIgnored(Layer a, Layer b) { return Config().ignored[a.Index()] >> b.Index() & 1; }

Bounds Physics::WorldBounds() { return Config().bounds; }
void Physics::SetWorldBounds(Bounds bounds) { Config().bounds = bounds; }

// Tables

btDiscreteDynamicsWorld* PhysicsWorld::World() { return Simulation() ? &Simulation()->world : nullptr; }

btDiscreteDynamicsWorld& PhysicsWorld::Ensure() {
    if (!Simulation()) {
        Simulation() = std::make_unique<State>();
        Simulation()->world.setGravity(ToBullet(Config().gravity));
    }
    return Simulation()->world;
}

std::uint64_t PhysicsWorld::NextOrder() { return T().next_order++; }
std::vector<std::unique_ptr<ColliderRecord>>& PhysicsWorld::Colliders() { return T().colliders; }
std::vector<std::unique_ptr<BodyRecord>>& PhysicsWorld::Bodies() { return T().bodies; }
std::vector<std::unique_ptr<WheelRecord>>& PhysicsWorld::Wheels() { return T().wheels; }
ColliderRecord* PhysicsWorld::ColliderAt(int slot) { return At(T().colliders, slot); }
BodyRecord* PhysicsWorld::BodyAt(int slot) { return At(T().bodies, slot); }
WheelRecord* PhysicsWorld::WheelAt(int slot) { return At(T().wheels, slot); }

int PhysicsWorld::ColliderSlotOf(const btCollisionObject* object, int child) {
    const auto* tag = object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
    if (!tag) return -1;
    if (tag->collider >= 0) return tag->collider;
    const BodyRecord* body = BodyAt(tag->body);
    if (!body || body->children.empty()) return -1;
    if (!body->shape) return body->children[0];
    if (child < 0 || child >= static_cast<int>(body->children.size())) return -1;
    return body->children[child];
}

Ref<Collider> PhysicsWorld::ColliderOf(const btCollisionObject* object, int child) {
    const ColliderRecord* record = ColliderAt(ColliderSlotOf(object, child));
    return record ? record->collider : Ref<Collider>();
}

void PhysicsWorld::AddCollider(Collider& collider) {
    Ensure();
    const int slot = Allocate(T().colliders);
    ColliderRecord& record = *T().colliders[slot];
    record.collider = collider;
    record.slot = slot;
    record.order = NextOrder();
    collider.slot_ = slot;
    record.body = FindOwner(collider.object());
    T().pending = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderRecord* record = ColliderAt(collider.slot_);
    if (!record) return;
    Unlink(*record);
    ForgetContacts(collider.slot_);
    T().colliders[collider.slot_].reset();
    collider.slot_ = -1;
}

void PhysicsWorld::AddWheel(WheelCollider& wheel) {
    Ensure();
    const int slot = Allocate(T().wheels);
    WheelRecord& record = *T().wheels[slot];
    record.wheel = wheel;
    record.order = NextOrder();
    wheel.slot_ = slot;
    record.body = FindOwner(wheel.object());
    if (BodyRecord* body = BodyAt(record.body)) body->wheels_dirty = true;
    BodiesChanged();
}

void PhysicsWorld::RemoveWheel(WheelCollider& wheel) {
    WheelRecord* record = WheelAt(wheel.slot_);
    if (!record) return;
    if (BodyRecord* body = BodyAt(record->body)) {
        record->body = -1;
        RebuildVehicle(*body);  // at once: the vehicle must not outlive the wheel's record
    }
    T().wheels[wheel.slot_].reset();
    wheel.slot_ = -1;
}

BodyRecord& PhysicsWorld::Body(const Rigidbody& rigidbody) {
    if (BodyRecord* record = BodyAt(rigidbody.slot_)) return *record;
    Ensure();
    const int slot = Allocate(T().bodies);
    BodyRecord& record = *T().bodies[slot];
    record.rigidbody = const_cast<Rigidbody&>(rigidbody);
    record.tag.body = slot;
    const_cast<Rigidbody&>(rigidbody).slot_ = slot;
    RebuildBody(record);
    return record;
}

void PhysicsWorld::StartBody(Rigidbody& rigidbody) {
    BodyRecord& record = Body(rigidbody);
    record.running = true;
    record.dirty = true;
    BodiesChanged();
    T().running_bodies[&rigidbody.object()] = rigidbody.slot_;
    T().hierarchy_version = ~std::uint64_t{0};
}

void PhysicsWorld::StopBody(Rigidbody& rigidbody) {
    BodyRecord* record = BodyAt(rigidbody.slot_);
    if (!record) return;
    record->running = false;
    if (record->in_world) World()->removeRigidBody(record->body.get());
    record->in_world = false;
    std::erase_if(T().running_bodies, [&](const auto& entry) { return entry.second == rigidbody.slot_; });
    // Its colliders turn static, or join a body further up, at once: their shapes must not stay in its compound.
    for (auto& collider : T().colliders) {
        if (!collider || collider->body != rigidbody.slot_) continue;
        Unlink(*collider);
        collider->body = -1;
    }
    for (auto& wheel : T().wheels) {
        if (wheel && wheel->body == rigidbody.slot_) wheel->body = wheel->index = -1;
    }
    record->wheels.clear();
    RebuildVehicle(*record);
    T().hierarchy_version = ~std::uint64_t{0};
}

void PhysicsWorld::ForgetBody(Rigidbody& rigidbody) {
    if (!BodyAt(rigidbody.slot_)) return;
    StopBody(rigidbody);
    T().bodies[rigidbody.slot_].reset();
    rigidbody.slot_ = -1;
}

// Owners

int PhysicsWorld::FindOwner(const Object& object) {
    const auto& running = T().running_bodies;
    if (running.empty()) return -1;
    for (const Object* at = &object; at; at = at->Parent().get()) {
        if (const auto found = running.find(at); found != running.end()) return found->second;
    }
    return -1;
}

void PhysicsWorld::Unlink(ColliderRecord& record) {
    if (record.object && record.in_world) World()->removeCollisionObject(record.object.get());
    if (BodyRecord* body = BodyAt(record.body); body && !record.trigger && record.in_world) {
        // The compound reads this collider's shape until the body is rebuilt.
        if (body->in_world) World()->removeRigidBody(body->body.get());
        body->in_world = false;
        body->dirty = true;
        BodiesChanged();
        std::erase(body->children, record.slot);
    }
    record.in_world = false;
    T().pending = true;
    ForgetContacts(record.slot);  // what it touches starts afresh, as a trigger or not
}

void PhysicsWorld::ResolveOwners() {
    T().hierarchy_version = HierarchyVersion();
    for (auto& record : T().colliders) {
        if (!record || !record->collider) continue;
        const int owner = FindOwner(record->collider->object());
        if (owner == record->body) continue;
        Unlink(*record);
        record->body = owner;
        if (BodyRecord* body = BodyAt(owner)) body->dirty = true;
        BodiesChanged();
    }
    for (std::size_t slot = 0; slot < T().wheels.size(); ++slot) {
        WheelRecord* record = T().wheels[slot].get();
        if (!record || !record->wheel) continue;
        const int owner = FindOwner(record->wheel->object());
        if (owner == record->body) continue;
        if (BodyRecord* old = BodyAt(record->body)) {
            std::erase(old->wheels, static_cast<int>(slot));
            old->wheels_dirty = true;
            BodiesChanged();
        }
        record->body = owner;
        record->index = -1;
        if (BodyRecord* body = BodyAt(owner)) body->wheels_dirty = true;
        BodiesChanged();
    }
}

// The step

void PhysicsWorld::Flush() {
    if (!World()) return;
    if (T().hierarchy_version != HierarchyVersion()) ResolveOwners();
    if (T().pending) {
        T().pending = false;
        for (auto& record : T().colliders) {
            if (record && record->collider && !record->in_world) UpdateCollider(*record);
        }
    }
    if (T().bodies_ready) return;
    // Before the rebuilds, so that one that unsettles a body already passed leaves the next Flush to see to it.
    T().bodies_ready = true;
    for (auto& record : T().bodies) {
        if (!record || !record->running) continue;
        if (record->dirty || !record->in_world) RebuildBody(*record);
        if (record->wheels_dirty) RebuildVehicle(*record);
    }
}

void PhysicsWorld::BodiesChanged() { T().bodies_ready = false; }

void PhysicsWorld::Sync(float step) {
    Flush();
    for (auto& record : T().colliders) {
        if (record && record->collider) UpdateCollider(*record);
    }
    if (Config().matrix_changed) {
        Config().matrix_changed = false;
        btCollisionObjectArray& objects = World()->getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            World()->refreshBroadphaseProxy(objects[i]);
            // Every pair starts afresh: a still kinematic body, or what rides on one, must look at its own again.
            if (objects[i]->isKinematicObject()) objects[i]->activate(true);
        }
    }
    for (auto& record : T().bodies) {
        if (!record || !record->running) continue;
        if (record->dirty || !record->in_world || NeedsRebuild(*record)) RebuildBody(*record);
        if (record->wheels_dirty) RebuildVehicle(*record);
        UpdateBody(*record, step);
        UpdateVehicle(*record, step);
    }
    T().riders.clear();
    for (auto& record : T().colliders) {
        if (record && record->in_world && record->body >= 0 && record->object) {
            KeepToBody(*record, false);
            FollowBody(*record);
            T().riders.push_back(record->slot);
        }
    }
    std::vector<btCollisionObject*>& movers = T().movers;
    movers.clear();
    for (auto& record : T().bodies) {
        if (record && record->in_world) movers.push_back(record->body.get());
    }
    for (const int slot : T().riders) movers.push_back(T().colliders[slot]->object.get());
    std::sort(movers.begin(), movers.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
        return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    });
}

void PhysicsWorld::Step() {
    btDiscreteDynamicsWorld* world = World();
    const float step = Time::Delta();
    if (!world || !(step > 0)) return;
    Sync(step);
    world->stepSimulation(step, 0, step);
    Settle();
    for (auto& record : T().bodies) {
        if (record && record->in_world) WriteBack(*record);
    }
    for (const int slot : T().riders) {
        ColliderRecord& rider = *T().colliders[slot];
        // A kinematic body is not moved by the step: it and its riders stand where the sync put them.
        if (!BodyAt(rider.body)->body->isKinematicObject()) FollowBody(rider);
        KeepToBody(rider, true);
    }
    CollectContacts();
    // Listeners may add or destroy bodies.
    for (std::size_t slot = 0; slot < T().bodies.size(); ++slot) {
        if (BodyRecord* record = T().bodies[slot].get(); record && record->in_world) CheckBounds(*record);
    }
    DeliverContacts();
}

void PhysicsWorld::Stir(ColliderRecord& record) {
    if (record.object->getActivationState() == ISLAND_SLEEPING) T().stirred.push_back(record.slot);
    record.object->forceActivationState(ACTIVE_TAG);
}

void PhysicsWorld::Settle() {
    for (const int slot : T().stirred) {
        // The slot may have gone to another collider since, and what rides on a body keeps to it.
        ColliderRecord* record = ColliderAt(slot);
        if (record && record->in_world && record->trigger && record->body < 0) {
            record->object->forceActivationState(ISLAND_SLEEPING);
        }
    }
    T().stirred.clear();
}

void PhysicsWorld::Reset() {
    Simulation().reset();  // first, while the objects it lists are alive
    T() = Tables{};
    ResetContacts();
}

}  // namespace engine
