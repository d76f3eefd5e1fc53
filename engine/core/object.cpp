/*
 * Keeps a scene node's pose, walks its tree and searches its components. Setting a local pose
 * bumps a per-slot stamp and marks the subtree as moved; world matrices are rebuilt only when a
 * getter asks, parents first. Activity, parenting, sibling order, building and destruction are
 * handed to Lifecycle. The header's typed searches arrive here as a filter function, whose answers
 * a memo keeps by component type. Const getters and searches write these caches without a lock, so
 * even reads belong to one thread at a time.
 */
#include "engine/core/object.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Empty for no object at all; a dead one is a caller's mistake.
Object* Target(const Ref<Object>& ref) { return ref.handle().IsSet() ? &*ref : nullptr; }

// Never freed, like the handle table whose slots it follows.
std::vector<std::uint32_t>& Stamps() {
    static auto* stamps = new std::vector<std::uint32_t>;
    return *stamps;
}

}  // namespace

// A view into the vector of Stamps(), which has to be set again after each resize, since the
// storage may move.
detail::LocalPoseStamps detail::local_pose_stamps;

Object::~Object() {
    Retire();
    // Cleared by hand while the other members still exist; components go before the children.
    components_.clear();
    children_.clear();
}

void Object::SetLayerRecursively(Layer new_layer) {
    layer = new_layer;
    for (const auto& child : children_) child->SetLayerRecursively(new_layer);
}

void Object::SetActive(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    Lifecycle::Touch(*this);
    Lifecycle::RefreshActivity(*this);
}

Object& Object::Root() {
    Object* root = this;
    while (root->parent_) root = root->parent_;
    return *root;
}

std::uint64_t Object::TreeVersion() const {
    const Object* root = this;
    while (root->parent_) root = root->parent_;
    return root->tree_version_;
}

void Object::SetParent(Ref<Object> parent, Keep keep) { Lifecycle::SetParent(*this, Target(parent), keep); }

Object& Object::AddChild(std::string child_name, Vec3 local_position) {
    Object& child = Lifecycle::MakeObject(std::move(child_name), this);
    child.local_position_ = local_position;
    return child;
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(
            fmt::format("\"{}\" has {} children, so there is no child {}", name, ChildCount(), index));
    }
    return *children_[index];
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(*child);
    return children;
}

// Each part picks the first direct child of exactly that name, with no way back: for "Body/Head"
// and two children called Body, only the first is searched for Head. An empty path gives this
// object, a missing part an empty Ref.
Ref<Object> Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Object* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        at = next;
    }
    return const_cast<Object*>(at);
}

// Depth first, each child before its own subtree: a match deep under the first child wins over the
// second child itself. This object is not tested.
Ref<Object> Object::FindDescendant(std::string_view wanted) const {
    for (const auto& child : children_) {
        if (child->name == wanted) return *child;
        if (Ref<Object> found = child->FindDescendant(wanted)) return found;
    }
    return {};
}

bool Object::IsWithin(const Object& ancestor) const {
    for (const Object* at = this; at; at = at->parent_) {
        if (at == &ancestor) return true;
    }
    return false;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

int Object::SiblingIndex() const {
    const auto& siblings = Lifecycle::Siblings(*this);
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Object::SetSiblingIndex(int index) { Lifecycle::MoveSibling(*this, index); }
void Object::SetAsLastSibling() { Lifecycle::MoveSibling(*this, INT32_MAX); }

void Object::SetLocalPosition(Vec3 position) {
    local_position_ = position;
    LocalPoseSet();
}

void Object::SetLocalRotation(Quat rotation) {
    local_rotation_ = rotation;
    LocalPoseSet();
}

void Object::SetLocalScale(Vec3 scale) {
    local_scale_ = scale;
    LocalPoseSet();
}

Vec3 Object::Position() const {
    RefreshWorldPose();
    // glm stores columns, and the fourth holds the translation.
    return Vec3(world_matrix_[3]);
}

Quat Object::Rotation() const {
    RefreshWorldPose();
    return world_rotation_;
}

// A product per axis up the parents, worked out anew on each call: 2 on the parent's x and 3 here
// give 6. Rotations between the levels play no part.
Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * local_scale_ : local_scale_; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's is undone from the left: under a
    // parent turned 90 degrees about y, a wanted 120 becomes a local 30.
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = point - Position();
    // The bound is on the squared length: a point nearer than 1e-6 gives no usable direction, and
    // the rotation stays as it is.
    if (SquaredLength(direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, up));
}

Vec3 Object::ToWorld(Vec3 local_point) const { return TransformPoint(WorldMatrix(), local_point); }
Vec3 Object::ToLocal(Vec3 world_point) const {
    RefreshWorldPose();
    // Both versions start at 0, yet the first call does compute the inverse: a new object counts
    // as moved, so the refresh above has already raised pose_version_.
    if (inverse_version_ != pose_version_) {
        world_inverse_ = glm::inverse(world_matrix_);
        inverse_version_ = pose_version_;
    }
    return TransformPoint(world_inverse_, world_point);
}

const Mat4& Object::WorldMatrix() const {
    RefreshWorldPose();
    return world_matrix_;
}

std::uint32_t Object::PoseVersion() const {
    // Takes in a pending move before the count is read. Several sets with no read between them
    // raise it by just one.
    RefreshWorldPose();
    return pose_version_;
}

void Object::LocalPoseSet() {
    std::vector<std::uint32_t>& stamps = Stamps();
    const std::uint32_t slot = handle().slot;
    if (slot >= stamps.size()) {
        // Doubling keeps growth rare, and the slot bound covers a jump: with 4 stamps, slot 5
        // makes 8 and slot 100 makes 101. New stamps start at 0.
        stamps.resize(std::max<std::size_t>(slot + 1, stamps.size() * 2));
        detail::local_pose_stamps = {stamps.data(), stamps.size()};
    }
    ++stamps[slot];
    MarkMoved();
}

// A moved node's descendants are all marked already, so the walk stops there.
void Object::MarkMoved() {
    if (moved_) return;
    moved_ = true;
    for (const auto& child : children_) child->MarkMoved();
}

void Object::RefreshWorldPose() const {
    if (!moved_) return;
    const Mat4 local = Placement(local_position_, local_rotation_, local_scale_);
    if (parent_) {
        // The parent must come first, for its matrix is used next and because MarkMoved stops at a
        // moved node: a clean object below a moved parent would miss later marks.
        parent_->RefreshWorldPose();
        world_matrix_ = parent_->world_matrix_ * local;
        world_rotation_ = parent_->world_rotation_ * local_rotation_;
    } else {
        world_matrix_ = local;
        world_rotation_ = local_rotation_;
    }
    moved_ = false;
    ++pose_version_;
}

Component& Object::Attach(Component* owned) {
    components_.emplace_back(owned);
    // Set before Lifecycle hears of the component, as its creation hook may run inside that call
    // and ask for its object.
    owned->object_ = this;
    Lifecycle::Attached(*owned);
    return *owned;
}

namespace {

// Type names live at aligned addresses: the multiply's high bits spread them.
std::size_t SlotOf(const std::type_info* type, std::size_t size) {
    // The mask works only for a power of two as size, which Answer keeps to by starting at 16 and
    // doubling.
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 40) &
           (size - 1);
}

}  // namespace

// Open addressing with linear probing, keyed by the address of the component's dynamic type; a
// null type marks a free entry.
bool Object::CastMemo::Answer(const Component& component, Filter cast) {
    const std::type_info* type = &typeid(component);
    // Growing at three quarters full leaves a free entry to end each probe: 16 entries become 32
    // once 12 are used. An empty table passes the test too, as 0 >= 0, and gets its first 16.
    if (used_ * 4 >= entries_.size() * 3) {
        std::vector<Entry> old = std::move(entries_);
        entries_.assign(std::max<std::size_t>(16, old.size() * 2), {});
        for (const Entry& entry : old) {
            if (!entry.type) continue;
            std::size_t at = SlotOf(entry.type, entries_.size());
            while (entries_[at].type) at = (at + 1) & (entries_.size() - 1);
            // Old entries move to new places because the mask has changed; used_ stays, as their
            // number does.
            entries_[at] = entry;
        }
    }
    std::size_t at = SlotOf(type, entries_.size());
    while (entries_[at].type && entries_[at].type != type) at = (at + 1) & (entries_.size() - 1);
    if (!entries_[at].type) {
        entries_[at] = {type, cast(component)};
        ++used_;
    }
    return entries_[at].is;
}

Component* Object::FirstMatch(Filter filter) const {
    for (const auto& component : components_) {
        // A dying component is still in the list but already hidden from searches.
        if (!component->dying_ && filter(*component)) return component.get();
    }
    return nullptr;
}

// Activity is not looked at here, so components on inactive parents are found as well.
Component* Object::FirstMatchInParents(Filter filter) const {
    for (const Object* at = this; at; at = at->parent_) {
        if (Component* found = at->FirstMatch(filter)) return found;
    }
    return nullptr;
}

Component* Object::FirstMatchInChildren(Filter filter, Search search) const {
    // active_ takes in the parents, so an inactive object rules out its whole subtree.
    if (search == Search::ActiveOnly && !active_) return nullptr;
    if (Component* found = FirstMatch(filter)) return found;
    for (const auto& child : children_) {
        if (Component* found = child->FirstMatchInChildren(filter, search)) return found;
    }
    return nullptr;
}

// The result is a snapshot of Refs: ForEach can let a visitor add or remove components, as
// additions are not visited and each Ref is tested before use.
std::vector<Ref<Component>> Object::Matches(Filter filter, bool deep, Search search) const {
    std::vector<Ref<Component>> found;
    CollectMatches(filter, deep, search, found);
    return found;
}

void Object::CollectMatches(Filter filter, bool deep, Search search, std::vector<Ref<Component>>& found) const {
    if (deep && search == Search::ActiveOnly && !active_) return;
    for (const auto& component : components_) {
        if (!component->dying_ && filter(*component)) found.emplace_back(*component);
    }
    if (!deep) return;
    // One vector goes down the whole recursion, so an object's own matches come before those of
    // its children.
    for (const auto& child : children_) child->CollectMatches(filter, deep, search, found);
}

Object& NewObject(std::string name, Vec3 position) {
    Object& object = Lifecycle::MakeObject(std::move(name), nullptr);
    object.SetLocalPosition(position);
    return object;
}

Object& BuildObject(std::string name, Recipe recipe, Ref<Object> parent) {
    // Held by a shared pointer to const, since the object keeps its recipe for later copies.
    return Lifecycle::Build(std::move(name), std::make_shared<const Recipe>(std::move(recipe)), Target(parent));
}

Object& Instantiate(Ref<Object> source, Ref<Object> parent) {
    return Lifecycle::Copy(*source, Target(parent), std::nullopt, std::nullopt);
}

Object& Instantiate(Ref<Object> source, Vec3 position, Quat rotation, Ref<Object> parent) {
    return Lifecycle::Copy(*source, Target(parent), position, rotation);
}

void Destroy(Ref<Object> object, float delay) {
    // An empty Ref is dropped here, whereas Instantiate dereferences its source and so needs a
    // living one.
    if (object) Lifecycle::DestroyLater(std::move(object), {}, delay);
}

void DestroyNow(Ref<Object> object) {
    if (Object* target = object.get()) Lifecycle::DestroyNow(*target);
}

std::uint64_t HierarchyVersion() { return Lifecycle::Version(); }

}  // namespace engine
