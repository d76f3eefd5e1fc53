/*
 * Builds objects from recipes and drives the hooks of their components. Components attached during
 * a build wait until the outermost build closes and then wake together; outside a build they wake
 * as they are attached. Waking runs OnCreate and OnEnable, queues OnStart and enters the component
 * in the frame lists that the Run functions walk. A hook may destroy components, even its own, so
 * the code keeps Refs or Handles over the calls and checks them before going on. All of this works
 * on one shared State.
 */
#include "engine/core/lifecycle.h"

#include <cxxabi.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/lifecycle_state.h"
#include "engine/core/log.h"

namespace engine {
namespace lifecycle {

// Never freed: components left at exit must not outlive what they refer to.
State& S() {
    static auto* state = new State;
    return *state;
}

std::string TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The buffer comes from malloc and is freed below, after the name has been copied out of it.
    // If demangling fails, the mangled name serves.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return name;
}

// Takes the object out of the list that owns it and hands the ownership to the caller; dropping
// the result destroys the object. Call it before changing parent_ or dormant_, because Siblings
// picks the list by them.
std::unique_ptr<Object> Release(Object& object) {
    auto& siblings = Lifecycle::Siblings(object);
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& held) { return held.get() == &object; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<Object> held = std::move(*it);
    siblings.erase(it);
    return held;
}

}  // namespace lifecycle

using namespace lifecycle;
using FrameEntry = Lifecycle::FrameEntry;

namespace {

// A prototype's root names itself as its prototype. The root of a copy names the original instead,
// so copies do not count as dormant.
bool InDormantTree(const Object& object) {
    const Object* root = &object;
    while (const Object* up = root->Parent().get()) root = up;
    return root->Prototype().get() == root;
}

// The nearest order on the way up wins: 5 on a child beats 2 on its parent, and 0 applies if none
// is set.
int HookOrder(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent().get()) {
        if (at->hook_order) return *at->hook_order;
    }
    return 0;
}

}  // namespace

std::vector<std::unique_ptr<Object>>& Lifecycle::Roots() { return S().roots; }

void Lifecycle::Touch() { ++S().version; }
// Stamps the tree at its root, so a change deep inside shows there without a walk.
void Lifecycle::Touch(Object& at) {
    Touch();
    at.Root().tree_version_ = S().version;
}
std::uint64_t Lifecycle::Version() { return S().version; }

std::vector<std::unique_ptr<Object>>& Lifecycle::Siblings(const Object& object) {
    if (object.parent_) return object.parent_->children_;
    return object.dormant_ ? S().prototypes : S().roots;
}

Object& Lifecycle::MakeObject(std::string name, Object* parent) {
    State& s = S();
    std::unique_ptr<Object> held(new Object);
    Object& object = *held;
    object.name = std::move(name);
    if (parent) {
        object.parent_ = parent;
        object.layer = parent->layer;
        object.active_ = parent->active_;
        parent->children_.push_back(std::move(held));
    } else {
        s.roots.push_back(std::move(held));
    }
    // Inside a build the object stays out of play until EndBuild, which keeps its components from
    // waking half built.
    if (s.build_depth > 0) {
        s.pending_objects.emplace_back(object);
    } else {
        object.live_ = !parent || parent->live_;
    }
    Touch(object);
    return object;
}

namespace {

// Closes a build even when its recipe throws.
struct BuildScope {
    BuildScope() { Lifecycle::BeginBuild(); }
    ~BuildScope() { Lifecycle::EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace

// The recipe pointer must not be null, though the function it holds may be empty. Unless an outer
// build is open, the hooks run as the scope closes, so they are done before the caller gets the
// root.
Object& Lifecycle::Build(std::string name, std::shared_ptr<const Recipe> recipe, Object* parent) {
    const BuildScope scope;
    Object& root = MakeObject(std::move(name), parent);
    root.recipe_ = recipe;
    if (*recipe) (*recipe)(root);
    return root;
}

// Runs the source's recipe again instead of cloning its components, so changes made to those since
// they were built are not carried over. Name, layer, local pose and active switch are.
Object& Lifecycle::Copy(Object& source, Object* parent, std::optional<Vec3> position, std::optional<Quat> rotation) {
    if (!source.recipe_) {
        Log::Error("\"{}\" was not built from a recipe, so it cannot be copied: make it with BuildObject or a Template",
                   source.Path());
    }
    // Read everything first: the recipe may change the source, or destroy it.
    const std::shared_ptr<const Recipe> recipe = source.recipe_;
    const std::string name = source.name;
    const Layer layer = source.layer;
    const bool active = source.active_self_;
    const Vec3 local_position = source.local_position_;
    const Quat local_rotation = source.local_rotation_;
    const Vec3 local_scale = source.local_scale_;
    const Ref<Object> prototype = source.prototype_;

    const BuildScope scope;
    Object& root = MakeObject(name, parent);
    root.recipe_ = recipe;
    root.prototype_ = prototype;
    if (recipe && *recipe) (*recipe)(root);
    // Set again after the recipe, which may have changed them. The pose goes straight into the
    // fields, so LocalPoseSet must follow; a position or rotation from the caller comes last and
    // wins.
    root.name = name;
    root.layer = layer;
    root.local_position_ = local_position;
    root.local_rotation_ = local_rotation;
    root.local_scale_ = local_scale;
    root.LocalPoseSet();
    if (position) root.SetPosition(*position);
    if (rotation) root.SetRotation(*rotation);
    // Must come before the build closes, since EndBuild wakes the components of whatever is active
    // then.
    root.SetActive(active);
    return root;
}

// Builds a tree that never goes live by itself: EndBuild finds the root to be its own prototype
// and leaves live_ false, so no component in it is created. The dormant_ flag must match the list
// the root is stored in, because Siblings relies on it.
Ref<Object> Lifecycle::BuildPrototype(std::string name, std::shared_ptr<const Recipe> recipe) {
    const BuildScope scope;
    std::unique_ptr<Object> held(new Object);
    Object& root = *held;
    root.name = std::move(name);
    root.dormant_ = true;
    root.recipe_ = recipe;
    root.prototype_ = root;
    S().prototypes.push_back(std::move(held));
    if (*recipe) (*recipe)(root);
    return root;
}

void Lifecycle::BeginBuild() { ++S().build_depth; }

namespace {

struct Awakening {
    bool built_in;
    int order;
    Ref<Component> component;
};

}  // namespace

void Lifecycle::EndBuild() {
    State& s = S();
    // Only the outermost build goes on; an inner one just lowers the count, leaving its objects
    // and components to the outer one.
    if (--s.build_depth > 0) return;
    // Emptied before any hook runs, so a hook that starts a build of its own gets fresh lists.
    const std::vector<Ref<Object>> objects = std::exchange(s.pending_objects, {});
    std::vector<Ref<Component>> components = std::exchange(s.pending_components, {});
    // All objects go live before the first component wakes, so a hook already finds the whole tree
    // in play.
    for (const Ref<Object>& ref : objects) {
        if (Object* object = ref.get(); object && !InDormantTree(*object)) object->live_ = true;
    }
    Awaken(components);
}

// Wakes built-in components first, then by rising hook order, with ties in the order given: a
// built-in of order 5 precedes another component of order -1. Each one is created and enabled
// before the next gets its turn, so one's OnEnable can run ahead of another's OnCreate.
void Lifecycle::Awaken(std::vector<Ref<Component>>& components) {
    std::vector<Awakening> order;
    order.reserve(components.size());
    for (const Ref<Component>& ref : components) {
        if (Component* component = ref.get()) {
            order.push_back({component->IsBuiltIn(), HookOrder(*component->object_), ref});
        }
    }
    std::stable_sort(order.begin(), order.end(), [](const Awakening& a, const Awakening& b) {
        if (a.built_in != b.built_in) return a.built_in;
        return a.order < b.order;
    });
    for (const Awakening& entry : order) {
        // Looked up again, because a hook earlier in this loop may have destroyed it.
        if (Component* component = entry.component.get()) CreateAndEnable(*component);
    }
}

// Can be called repeatedly: the first call that gets past the checks creates the component, and
// later ones, such as on reactivation, only enable it.
void Lifecycle::CreateAndEnable(Component& component) {
    const Object& object = *component.object_;
    if (!object.live_ || !object.active_ || object.dying_ || component.dying_) return;
    const Handle handle = component.handle();
    if (!component.created_) {
        // Set ahead of the hook, so that a change of activity made inside OnCreate cannot create
        // it twice.
        component.created_ = true;
        SetRunning(component, false);  // the slot's last holder may have left it set
        State& s = S();
        // A hook that another of its type showed to be the default would only clear its flag at its first call.
        detail::DefaultHooks& defaults = s.default_hooks[std::type_index(typeid(component))];
        if (defaults.step) component.wants_step_ = false;
        if (defaults.update) component.wants_update_ = false;
        if (defaults.late_update) component.wants_late_update_ = false;
        // Listed even if disabled, as RunList passes by whatever the running table does not mark.
        // The entries keep the address of the defaults, so the map must not move its values.
        if (component.wants_step_) s.steppers.push_back({&component, handle, &defaults});
        if (component.wants_update_) s.updaters.push_back({&component, handle, &defaults});
        if (component.wants_late_update_) s.late_updaters.push_back({&component, handle, &defaults});
        Hook("OnCreate", component, [&] { component.OnCreate(); });
        if (!handle.IsAlive()) return;
    }
    // Checked afresh, since OnCreate may have switched the component or its object off, or enabled
    // the component already, in which case OnEnable must not run again.
    if (component.enabled_ && !component.running_ && component.object_->active_ && !component.dying_) {
        Enable(component);
    }
}

void Lifecycle::Enable(Component& component) {
    const Handle handle = component.handle();
    SetRunning(component, true);
    Hook("OnEnable", component, [&] { component.OnEnable(); });
    // OnEnable may have destroyed or disabled the component. One that has started, or is already
    // queued, is not queued again, so OnStart runs once however often it is enabled.
    if (!handle.IsAlive() || !component.running_ || component.started_ || component.start_queued_) return;
    component.start_queued_ = true;
    S().start_queue.emplace_back(component);
}

void Lifecycle::Disable(Component& component) {
    // Cleared before the hook, so disabling it again from within OnDisable has no effect.
    SetRunning(component, false);
    Hook("OnDisable", component, [&] { component.OnDisable(); });
}

// A component's running flag, and in the table by handle slot whether the hook lists visit it.
void Lifecycle::SetRunning(Component& component, bool running) {
    component.running_ = running;
    const Handle handle = component.handle();
    std::vector<std::uint8_t>& table = S().running;
    // At least doubles, so rising slots seldom cause a resize: slot 10 with a table of 8 gives
    // max(11, 16) = 16.
    if (handle.slot >= table.size()) table.resize(std::max<std::size_t>(handle.slot + 1, table.size() * 2));
    // An idle component keeps running_ set and is still due its OnDisable; only the frame lists
    // pass it by.
    table[handle.slot] = running && !component.idle_;
}

void Lifecycle::IdleChanged(Component& component) {
    // Before creation there is nothing to update: CreateAndEnable writes the table entry and takes
    // idle_ into account.
    if (component.created_) SetRunning(component, component.running_);
}

void Lifecycle::Attached(Component& component) {
    State& s = S();
    Touch(*component.object_);
    if (s.build_depth > 0) {
        s.pending_components.emplace_back(component);
    } else {
        CreateAndEnable(component);
    }
}

// Recomputes active_, which is an object's own switch combined with its parent's result, for a
// whole subtree. All flags change before any hook runs, because hooks may rearrange the tree; the
// components are held as Refs meanwhile.
void Lifecycle::RefreshActivity(Object& object) {
    const bool parent_active = !object.parent_ || object.parent_->active_;
    if ((object.active_self_ && parent_active) == object.active_) return;
    std::vector<Ref<Component>> components;
    const auto propagate = [&](auto& self, Object& node, bool above) -> void {
        const bool now = node.active_self_ && above;
        // If this node's result stays the same, nothing below it can change either, so the walk
        // stops here.
        if (now == node.active_) return;
        node.active_ = now;
        for (const auto& component : node.components_) components.emplace_back(*component);
        for (const auto& child : node.children_) self(self, *child, now);
    };
    propagate(propagate, object, parent_active);
    Touch(object);
    if (object.active_) {
        Awaken(components);
        return;
    }
    // Goes in the order collected, an object's components ahead of its children's, without the
    // sorting that waking does.
    for (const Ref<Component>& ref : components) {
        Component* component = ref.get();
        if (!component) continue;
        if (component->running_) Disable(*component);
        if (component->has_routines_ && ref) StopRoutinesOf(ref.handle(), true);
    }
}

void Lifecycle::EnabledChanged(Component& component) {
    Touch(*component.object_);
    const Object& object = *component.object_;
    // Where it cannot run now, only the flag changes; CreateAndEnable reads it once the object is
    // active.
    if (!component.created_ || !object.live_ || !object.active_ || object.dying_ || component.dying_) return;
    if (component.enabled_ && !component.running_) {
        Enable(component);
    } else if (!component.enabled_ && component.running_) {
        Disable(component);
    }
}

void Lifecycle::SetParent(Object& child, Object* parent, Keep keep) {
    if (parent == child.parent_) return;
    // Such a move would close a loop of objects owning each other.
    if (parent && parent->IsWithin(child)) {
        Log::Error("Cannot put \"{}\" inside \"{}\", which is within it", child.Path(), parent->Path());
        return;
    }
    // World values must be read while the old parent still applies.
    const Vec3 position = child.Position();
    const Quat rotation = child.Rotation();
    const Vec3 scale = child.WorldScale();
    // Comes before Release, as the root is found through the old parent.
    Touch(child);  // the tree it leaves
    std::unique_ptr<Object> held = Release(child);
    child.parent_ = parent;
    // Siblings must look among the roots from now on, even if this was a prototype.
    child.dormant_ = false;
    if (parent) {
        child.survives_loads_ = false;
        parent->children_.push_back(std::move(held));
    } else {
        S().roots.push_back(std::move(held));
    }
    if (keep == Keep::WorldPose) {
        if (parent) {
            const Vec3 parent_scale = parent->WorldScale();
            child.local_position_ = parent->ToLocal(position);
            child.local_rotation_ = Inverse(parent->Rotation()) * rotation;
            for (int axis = 0; axis < 3; ++axis) {
                // Divides the parent's scale out: a world scale of 6 under a parent of 2 becomes
                // 3. A parent scale of 0 cannot be undone, so the world value is kept as it is.
                child.local_scale_[axis] = parent_scale[axis] != 0 ? scale[axis] / parent_scale[axis] : scale[axis];
            }
        } else {
            child.local_position_ = position;
            child.local_rotation_ = rotation;
            child.local_scale_ = scale;
        }
    }
    child.LocalPoseSet();
    Touch(child);
    // Left to the end, so that hooks set off by the new parent's activity see the tree in its
    // final place.
    RefreshActivity(child);
}

void Lifecycle::MoveSibling(Object& object, int index) {
    auto& siblings = Siblings(object);
    const auto from =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& held) { return held.get() == &object; });
    if (from == siblings.end()) return;
    // An index out of range means the nearest end. The rotation shifts those in between by one
    // place: in A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    const auto to = siblings.begin() + ClampInt(index, 0, static_cast<int>(siblings.size()) - 1);
    if (to < from) {
        std::rotate(to, from, from + 1);
    } else {
        std::rotate(from, from + 1, to + 1);
    }
    Touch(object);
}

void Lifecycle::RunStarts() {
    State& s = S();
    // Starts may queue more starts; they run in this same pass.
    for (std::size_t i = 0; i < s.start_queue.size(); ++i) {
        Component* component = s.start_queue[i].get();
        if (!component) continue;
        // Cleared even if the start is skipped below, so a component disabled before its start is
        // queued again when next enabled.
        component->start_queued_ = false;
        if (component->started_ || !component->running_ || component->dying_) continue;
        // Set before the hook, so that switching off and on inside OnStart does not queue another
        // start.
        component->started_ = true;
        Hook("OnStart", *component, [&] { component->OnStart(); });
    }
    s.start_queue.clear();
}

// Drops the queued starts of all trees except those whose root survives loads. Clearing
// start_queued_ lets a dropped component queue again if it is enabled later.
void Lifecycle::ForgetSceneStarts() {
    std::erase_if(S().start_queue, [](const Ref<Component>& ref) {
        Component* component = ref.get();
        if (!component) return true;
        const Object* root = component->object_;
        while (root->parent_) root = root->parent_;
        if (root->survives_loads_) return false;
        component->start_queued_ = false;
        return true;
    });
}

// One loop for the three frame hooks: the member pointers choose the component's flag, the mark
// shared by its type and the hook to call.
template <bool Component::*wants, bool detail::DefaultHooks::*is_default, void (Component::*hook)()>
void Lifecycle::RunList(std::vector<FrameEntry>& list, const char* name) {
    // Components added meanwhile wait for the next frame.
    const std::size_t count = list.size();
    bool dropped = false;
    // Refers to the vector itself, so it stays good when a hook makes the table grow.
    const std::vector<std::uint8_t>& running = S().running;
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because a hook may add components and so move the list's storage.
        const FrameEntry entry = list[i];
        if (!entry.handle.IsAlive()) {
            // Only marked here and erased after the loop, which keeps the indices steady while
            // hooks run.
            list[i].component = nullptr;
            dropped = true;
            continue;
        }
        // Found out by another of its type, so that those waiting inactive do not stay in the list for good.
        if (entry.defaults->*is_default) {
            list[i].component = nullptr;
            dropped = true;
            continue;
        }
        // Read from the table, so that one waiting inactive costs no visit to its memory.
        if (entry.handle.slot >= running.size() || !running[entry.handle.slot]) continue;
        Component& component = *entry.component;
        // No frame hook runs before OnStart has.
        if (!component.started_ || component.dying_) continue;
        Hook(name, component, [&] { (component.*hook)(); });
        // The default hooks clear their flag: this one was never overridden.
        if (entry.handle.IsAlive() && !(component.*wants)) {
            // One call settles it for the type: its later entries drop out in this same pass, and
            // CreateAndEnable adds no more to this list.
            entry.defaults->*is_default = true;
            list[i].component = nullptr;
            dropped = true;
        }
    }
    if (dropped) std::erase_if(list, [](const FrameEntry& entry) { return !entry.component; });
}

void Lifecycle::RunSteps() {
    RunList<&Component::wants_step_, &detail::DefaultHooks::step, &Component::OnStep>(S().steppers, "OnStep");
}
void Lifecycle::RunUpdates() {
    RunList<&Component::wants_update_, &detail::DefaultHooks::update, &Component::OnUpdate>(S().updaters, "OnUpdate");
}
void Lifecycle::RunLateUpdates() {
    RunList<&Component::wants_late_update_, &detail::DefaultHooks::late_update, &Component::OnLateUpdate>(
        S().late_updaters, "OnLateUpdate");
}

void Lifecycle::Broadcast(AppEvent event, bool value) {
    // Gathered before the first call, since a hook may add or remove objects while the trees are
    // being walked.
    std::vector<Ref<Component>> components;
    for (const auto& root : S().roots) {
        WalkTree(*root, [&](Object& node) {
            // Inactive objects hear only of quitting. Disabled components are told too, as long as
            // they were created; prototypes are not, being outside the roots.
            if (!node.active_ && event != AppEvent::Quit) return;
            for (const auto& component : node.components_) {
                if (component->created_) components.emplace_back(*component);
            }
        });
    }
    for (const Ref<Component>& ref : components) {
        Component* component = ref.get();
        if (!component) continue;
        switch (event) {
            case AppEvent::Pause: Hook("OnAppPause", *component, [&] { component->OnAppPause(value); }); break;
            case AppEvent::Focus: Hook("OnAppFocus", *component, [&] { component->OnAppFocus(value); }); break;
            case AppEvent::Quit: Hook("OnAppQuit", *component, [&] { component->OnAppQuit(); }); break;
        }
    }
}

}  // namespace engine
