/*
 * Turns the contact points Bullet holds after a step into enter, stay and exit calls on
 * ContactReceiver components. CollectContacts gathers the touching pairs, compares them with the
 * previous step's and queues events; DeliverContacts then empties that queue, telling each pair's
 * two sides in turn. Both work on one shared Contacts object. Collecting discards whatever is
 * still queued, so delivery has to run between two collections. Receivers that keep the default
 * stay handler are learnt when it first runs, after which pairs nobody listens to are skipped
 * until the hierarchy changes.
 */
#include "engine/physics/contacts.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Solid points count from this close; resting contacts hover around zero.
constexpr float kTouching = 0.01f;

enum class Stage { Enter, Stay, Exit };

// Two colliders in touch, held once whatever order Bullet reports them in: first is the one with
// the lower slot, and the points are stored from its side.
struct Pair {
    std::uint64_t key = 0;  // the two slots, lower first
    Ref<Collider> first, second;
    bool trigger = false;
    std::vector<ContactPoint> points;  // as the first sees them
    // The hierarchy's version when neither side had a stay handler: until it changes, none has.
    std::uint64_t deaf_at = 0;
};

// Owns its pair, points included, so that handlers may alter the touching list while events are
// being delivered.
struct Event {
    Stage stage;
    Pair pair;
};

// The touching list must stay sorted by key: the merge in CollectContacts and the binary search in
// DeliverContacts both rely on it.
struct Contacts {
    std::vector<Pair> touching;  // after the last step, by key
    std::vector<Event> events;
    // What steps lend one another, so that a step allocates nothing once the touches settle: the list being made,
    // a delivered batch's room, and the point lists of delivered pairs.
    std::vector<Pair> next;
    std::vector<Event> spare_events;
    std::vector<std::vector<ContactPoint>> spare_points;
    // The receiver types whose stay handler for collisions, or for triggers, is the default one.
    std::vector<const std::type_info*> deaf_to_stay[2];
};

// Allocated once and never freed, so the references to colliders inside are not released during
// static destruction at exit.
Contacts& C() {
    static auto* contacts = new Contacts;
    return *contacts;
}

// Gives the same key for either order of the slots: 7 and 3, or 3 and 7, both make 3 in the high
// half and 7 in the low half. Slots must not be negative.
std::uint64_t KeyOf(int a, int b) {
    return static_cast<std::uint64_t>(std::min(a, b)) << 32 | static_cast<std::uint32_t>(std::max(a, b));
}

bool Present(const Ref<Collider>& collider) { return collider && collider->IsInWorld() && collider->IsEnabled(); }

// Zero for a collider without a body, which lets static colliders take part in the relative
// velocity like any other.
Vec3 VelocityBefore(const Collider& collider) {
    const ColliderRecord* record = PhysicsWorld::ColliderAt(PhysicsWorld::SlotOf(collider));
    const BodyRecord* body = record ? PhysicsWorld::BodyAt(record->body) : nullptr;
    return body ? body->velocity_before_step : Vec3();
}

// The objects whose receivers hear one side: the collider's, and its body's.
std::array<Ref<Object>, 2> ReceivingObjects(const Collider& self) {
    const Ref<Object> own = &self.object();
    const Ref<Rigidbody> body = self.AttachedRigidbody();
    const Ref<Object> carrier = body ? &body->object() : nullptr;
    // A collider on the body's own object would otherwise name that object twice, and its
    // receivers would be called twice for one event.
    return {own, carrier == own ? Ref<Object>() : carrier};
}

// Caches its answer in the record for as long as the hierarchy's version stays the same. It asks
// only whether a receiver exists, not whether its object is active or which stages it handles.
bool Listens(ColliderRecord& record) {
    const std::uint64_t version = HierarchyVersion();
    if (record.heard_at != version) {
        record.heard_at = version;
        record.heard = false;
        if (record.collider) {
            for (const Ref<Object>& target : ReceivingObjects(*record.collider)) {
                record.heard = record.heard || (target && target->Implements<ContactReceiver>());
            }
        }
    }
    return record.heard;
}

// True for any type not yet found deaf, so a receiver's first stay call always goes out and the
// default handler can report it.
bool HearsStay(const ContactReceiver& receiver, bool trigger) {
    const std::vector<const std::type_info*>& deaf = C().deaf_to_stay[trigger];
    return std::find(deaf.begin(), deaf.end(), &typeid(receiver)) == deaf.end();
}

// The check keeps a type from being listed twice when several receivers of that type are called.
void NoteDeafToStay(const ContactReceiver& receiver, bool trigger) {
    if (HearsStay(receiver, trigger)) C().deaf_to_stay[trigger].push_back(&typeid(receiver));
}

// Calls `call` on each receiver of one side that hears this stage.
template <class F>
void ForReceivers(const Ref<Collider>& self, Stage stage, bool trigger, F call) {
    for (const Ref<Object>& target : ReceivingObjects(*self)) {
        if (!target || !target->IsActive()) continue;
        target->ForEach<ContactReceiver>([&](Component&, ContactReceiver& receiver) {
            if (stage != Stage::Stay || HearsStay(receiver, trigger)) call(receiver);
        });
    }
}

// Lets DeliverSide give up before it builds a Collision and copies points. For a stay, one
// receiver that isn't known to be deaf is enough.
bool HasReceivers(const Ref<Collider>& self, Stage stage, bool trigger) {
    for (const Ref<Object>& target : ReceivingObjects(*self)) {
        if (!target || !target->IsActive() || !target->Implements<ContactReceiver>()) continue;
        if (stage != Stage::Stay) return true;
        bool hears = false;
        target->ForEach<ContactReceiver>(
            [&](Component&, ContactReceiver& receiver) { hears = hears || HearsStay(receiver, trigger); });
        if (hears) return true;
    }
    return false;
}

// False when the side has no one to hear the stage.
bool DeliverSide(Stage stage, const Pair& pair, bool first_side) {
    const Ref<Collider>& self = first_side ? pair.first : pair.second;
    const Ref<Collider>& other = first_side ? pair.second : pair.first;
    if (!Present(self) || !Present(other)) return true;  // the other side's handlers may have ended it
    // Most resting contacts, the ground's above all, have no one to hear them.
    if (!HasReceivers(self, stage, pair.trigger)) return false;
    if (pair.trigger) {
        ForReceivers(self, stage, true, [&](ContactReceiver& receiver) {
            // Checked again for each receiver, since the handler called just before may have
            // disabled or removed either collider.
            if (!Present(self) || !Present(other)) return;
            Guarded("a trigger handler", [&] {
                if (stage == Stage::Enter) receiver.OnTriggerEnter(*other);
                if (stage == Stage::Stay) receiver.OnTriggerStay(*other);
                if (stage == Stage::Exit) receiver.OnTriggerExit(*other);
            });
        });
        return true;
    }
    Collision collision{.collider = other, .rigidbody = other->AttachedRigidbody()};
    // The other side's motion as seen from this one: falling at (0, -5, 0) onto a static floor
    // gives (0, 5, 0) to the falling side and (0, -5, 0) to the floor's.
    collision.relative_velocity = VelocityBefore(*other) - VelocityBefore(*self);
    if (stage != Stage::Exit) {
        collision.contacts.reserve(pair.points.size());
        // Each point is copied so it can be turned round for the second side. An exit skips this
        // and hands over an empty list.
        for (ContactPoint point : pair.points) {
            if (!first_side) {
                point.normal = -point.normal;
                std::swap(point.this_collider, point.other_collider);
            }
            collision.contacts.push_back(point);
        }
    }
    ForReceivers(self, stage, false, [&](ContactReceiver& receiver) {
        if (!Present(self) || !Present(other)) return;
        Guarded("a collision handler", [&] {
            if (stage == Stage::Enter) receiver.OnCollisionEnter(collision);
            if (stage == Stage::Stay) receiver.OnCollisionStay(collision);
            if (stage == Stage::Exit) receiver.OnCollisionExit(collision);
        });
    });
    return true;
}

}  // namespace

// Reached when a type does not override the handler. The type noted is the receiver's dynamic one,
// so an override that calls this base version marks its own type as deaf.
void ContactReceiver::OnCollisionStay(const Collision&) { NoteDeafToStay(*this, false); }
void ContactReceiver::OnTriggerStay(Collider&) { NoteDeafToStay(*this, true); }

// Says true whenever it can't tell, as with a missing tag, body or child record. For a body whose
// tag names no collider, one child with a receiver is enough.
bool Heard(const btCollisionObject& object) {
    const auto* tag = static_cast<const ObjectTag*>(object.getUserPointer());
    if (!tag) return true;
    if (ColliderRecord* record = PhysicsWorld::ColliderAt(tag->collider)) return Listens(*record);
    const BodyRecord* body = PhysicsWorld::BodyAt(tag->body);
    if (!body) return true;
    for (const int slot : body->children) {
        if (ColliderRecord* record = PhysicsWorld::ColliderAt(slot); !record || Listens(*record)) return true;
    }
    return false;
}

void CollectContacts() {
    btDispatcher& dispatcher = *PhysicsWorld::World()->getDispatcher();
    Contacts& contacts = C();
    std::vector<Pair>& touching = contacts.next;
    touching.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const auto* tag0 = static_cast<const ObjectTag*>(manifold.getBody0()->getUserPointer());
        const auto* tag1 = static_cast<const ObjectTag*>(manifold.getBody1()->getUserPointer());
        if (!tag0 || !tag1) continue;
        const bool trigger = tag0->trigger || tag1->trigger;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Triggers need a real overlap while solids have some slack: a gap of 0.005 counts for
            // two solids but not for a trigger.
            if (point.getDistance() > (trigger ? 0 : kTouching)) continue;
            const int a = PhysicsWorld::ColliderSlotOf(manifold.getBody0(), point.m_index0);
            const int b = PhysicsWorld::ColliderSlotOf(manifold.getBody1(), point.m_index1);
            if (a < 0 || b < 0 || a == b) continue;
            const std::uint64_t key = KeyOf(a, b);
            // A few dozen pairs, and a manifold's points mostly belong to the pair found last.
            auto found =
                std::find_if(touching.rbegin(), touching.rend(), [key](const Pair& pair) { return pair.key == key; });
            if (found == touching.rend()) {
                const Ref<Collider> first = PhysicsWorld::ColliderAt(std::min(a, b))->collider;
                const Ref<Collider> second = PhysicsWorld::ColliderAt(std::max(a, b))->collider;
                touching.push_back(Pair{key, first, second, trigger, {}});
                // Reuses the room of a list already delivered. Trigger pairs carry no points, so
                // they leave the spare lists to solid pairs.
                if (!trigger && !contacts.spare_points.empty()) {
                    touching.back().points = std::move(contacts.spare_points.back());
                    contacts.spare_points.pop_back();
                }
                if (!trigger) touching.back().points.reserve(manifold.getNumContacts() - j);
                // The push may have moved the storage, so the iterator is taken anew; the new pair
                // is the last one.
                found = touching.rbegin();
            }
            if (trigger) continue;
            // The normal on body 1 points towards body 0.
            const bool a_first = a < b;
            const Vec3 normal = FromBullet(point.m_normalWorldOnB);
            found->points.push_back({
                .point = (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f,
                .normal = a_first ? normal : -normal,
                .this_collider = found->first,
                .other_collider = found->second,
            });
        }
    }
    std::sort(touching.begin(), touching.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });

    // Compare with the last step: both lists are sorted by key. The points go with the events, since the next step
    // compares by key alone and an exit has none.
    contacts.events.clear();
    contacts.events.reserve(touching.size() + contacts.touching.size());
    // Walks both sorted lists together. With keys 3, 5, 8 before and 5, 9 now, the events are exit
    // 3, stay 5, exit 8, enter 9.
    auto before = contacts.touching.begin();
    for (Pair& pair : touching) {
        while (before != contacts.touching.end() && before->key < pair.key) {
            contacts.events.push_back({Stage::Exit, std::move(*before++)});
        }
        const bool stays = before != contacts.touching.end() && before->key == pair.key;
        // Carried over because the pair was built afresh this step; without it a deaf pair would
        // be asked again at every step.
        if (stays) pair.deaf_at = before->deaf_at;
        contacts.events.push_back(
            {stays ? Stage::Stay : Stage::Enter,
             {pair.key, pair.first, pair.second, pair.trigger, std::move(pair.points), pair.deaf_at}});
        pair.points.clear();
        if (stays) ++before;
    }
    for (; before != contacts.touching.end(); ++before) contacts.events.push_back({Stage::Exit, std::move(*before)});
    // The new list becomes the one to compare with next time, and the old one's storage is kept
    // for the next collection.
    contacts.touching.swap(touching);
    touching.clear();
}

void DeliverContacts() {
    // Handlers may start another step's worth of changes; deliver from a list of our own.
    Contacts& contacts = C();
    // Handlers that reach the shared queue find a separate, empty list there, so this loop's
    // events stay put.
    std::vector<Event> events;
    events.swap(contacts.events);
    contacts.events.swap(contacts.spare_events);
    for (const Event& event : events) {
        // Read anew for each event, since an earlier handler may have changed the hierarchy.
        const std::uint64_t version = HierarchyVersion();
        if (event.stage == Stage::Stay && event.pair.deaf_at == version) continue;
        const bool heard = DeliverSide(event.stage, event.pair, true);
        // The second side is asked first in the condition so that it is told whatever the first
        // side answered. A pair with only default stay handlers calls them on its first stay, is
        // marked here on its second, and is skipped from the third while the version holds.
        if (!DeliverSide(event.stage, event.pair, false) && !heard && event.stage == Stage::Stay) {
            std::vector<Pair>& touching = C().touching;
            // Looked up by key because handlers may have removed pairs meanwhile. The mark goes on
            // the touching list, as the event itself is about to be dropped.
            const auto at = std::lower_bound(touching.begin(), touching.end(), event.pair.key,
                                             [](const Pair& pair, std::uint64_t key) { return pair.key < key; });
            if (at != touching.end() && at->key == event.pair.key) at->deaf_at = version;
        }
    }
    for (Event& event : events) {
        if (event.pair.points.capacity() == 0) continue;
        // Clearing keeps the capacity, which is what the next collection wants, and lets go of the
        // collider references in the points.
        event.pair.points.clear();
        contacts.spare_points.push_back(std::move(event.pair.points));
    }
    events.clear();
    contacts.spare_events.swap(events);
}

// Drops the slot's pairs without queuing an exit. Were they kept, a new collider given the same
// slot could match an old key and get a stay where an enter is due.
void ForgetContacts(int collider_slot) {
    const auto involves = [collider_slot](std::uint64_t key) {
        return static_cast<int>(key >> 32) == collider_slot || static_cast<int>(key & 0xffffffff) == collider_slot;
    };
    std::erase_if(C().touching, [&](const Pair& pair) { return involves(pair.key); });
}

// Assigns over the same object, so references from C() stay valid. The list of deaf types goes too
// and is learnt again.
void ResetContacts() { C() = Contacts{}; }

}  // namespace engine
