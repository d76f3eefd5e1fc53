// Lifecycle's other half: how objects and components are taken down, now or at the frame's end.

#include <algorithm>
#include <iterator>

#include "engine/core/lifecycle_state.h"
#include "engine/core/time.h"

namespace engine {

using namespace lifecycle;

namespace {

void DrainQueuedDestroys() {
    State& s = S();
    while (!s.queued_destroys.empty() && s.destroying == 0) {
        const LaterDestroy next = s.queued_destroys.front();
        s.queued_destroys.erase(s.queued_destroys.begin());
        if (Object* object = next.object.get()) Lifecycle::DestroyNow(*object);
        if (Component* component = next.component.get()) Lifecycle::DestroyNow(*component);
    }
}

}  // namespace

// Marks a tree as dying and runs its last hooks; its memory goes afterwards.
void Lifecycle::RunDestroyHooks(Object& object) {
    std::vector<Ref<Component>> components;
    WalkTree(object, [&](Object& node) {
        node.dying_ = true;
        for (const auto& component : node.components_) {
            component->dying_ = true;
            components.emplace_back(*component);
        }
    });
    Touch(object);
    for (const Ref<Component>& ref : components) {
        if (Component* component = ref.get(); component && component->running_) Disable(*component);
    }
    for (const Ref<Component>& ref : components) {
        if (Component* component = ref.get(); component && component->created_) {
            Hook("OnDestroy", *component, [&] { component->OnDestroy(); });
        }
    }
    for (const Ref<Component>& ref : components) {
        if (ref) StopRoutinesOf(ref.handle(), false);
    }
}

void Lifecycle::DestroyNow(Object& object) {
    State& s = S();
    if (object.dying_) return;
    if (s.destroying > 0) {
        s.queued_destroys.push_back({object, {}, 0});
        return;
    }
    ++s.destroying;
    const Ref<Object> target = object;
    RunDestroyHooks(object);
    if (target) Release(object).reset();
    --s.destroying;
    DrainQueuedDestroys();
}

// Like DestroyNow on each, in order, but with one pass over the roots rather than one each: a scene may have
// thousands.
void Lifecycle::DestroyRoots(const std::vector<Ref<Object>>& roots) {
    State& s = S();
    if (roots.empty()) return;
    ++s.destroying;
    for (const Ref<Object>& ref : roots) {
        Object* object = ref.get();
        if (!object || object->dying_) continue;
        RunDestroyHooks(*object);
        if (object->parent_ || object->dormant_) {
            Release(*object).reset();  // a prototype, or put under another object by its hooks
            continue;
        }
        // Refs to it turn false at once, as they would with DestroyNow.
        WalkTree(*object, [](Object& node) {
            node.Retire();
            for (const auto& component : node.components_) component->Retire();
        });
    }
    const auto kept =
        std::stable_partition(s.roots.begin(), s.roots.end(), [](const auto& root) { return !root->dying_; });
    std::vector<std::unique_ptr<Object>> gone(std::make_move_iterator(kept), std::make_move_iterator(s.roots.end()));
    s.roots.erase(kept, s.roots.end());
    gone.clear();  // now that the roots are in order again: destructors may look
    --s.destroying;
    DrainQueuedDestroys();
}

void Lifecycle::DestroyNow(Component& component) {
    State& s = S();
    if (component.dying_) return;
    if (s.destroying > 0) {
        s.queued_destroys.push_back({{}, component, 0});
        return;
    }
    ++s.destroying;
    const Handle handle = component.handle();
    component.dying_ = true;
    Touch(*component.object_);
    if (component.running_) Disable(component);
    if (handle.IsAlive() && component.created_) Hook("OnDestroy", component, [&] { component.OnDestroy(); });
    StopRoutinesOf(handle, false);
    if (handle.IsAlive()) {
        auto& held = component.object_->components_;
        std::erase_if(held, [&](const auto& owned) { return owned.get() == &component; });
    }
    --s.destroying;
    DrainQueuedDestroys();
}

void Lifecycle::DestroyLater(Ref<Object> object, Ref<Component> component, float delay) {
    S().later.push_back({std::move(object), std::move(component), Time::Now() + std::max(delay, 0.f)});
}

void Lifecycle::RunDeferredDestruction() {
    State& s = S();
    for (;;) {
        std::vector<LaterDestroy> due;
        const float now = Time::Now();
        std::erase_if(s.later, [&](const LaterDestroy& entry) {
            if (entry.due > now) return false;
            due.push_back(entry);
            return true;
        });
        if (due.empty()) return;
        // Roots go in batches, which keeps a frame that clears many of them linear.
        std::vector<Ref<Object>> roots;
        for (const LaterDestroy& entry : due) {
            Object* object = entry.object.get();
            if (object && !object->parent_) {
                roots.push_back(entry.object);
                continue;
            }
            DestroyRoots(std::exchange(roots, {}));  // which may take this one's ancestors: look again
            if (Object* still = entry.object.get()) DestroyNow(*still);
            if (Component* component = entry.component.get()) DestroyNow(*component);
        }
        DestroyRoots(roots);
    }
}

void Lifecycle::Clear() {
    State& s = S();
    // Hooks may make new objects while the old ones go; a few rounds catch those.
    for (int round = 0; round < 8 && !s.roots.empty(); ++round) {
        std::vector<Ref<Object>> roots;
        for (const auto& root : s.roots) roots.emplace_back(*root);
        DestroyRoots(roots);
    }
    s.roots.clear();
    s.prototypes.clear();
    s.build_depth = 0;
    s.pending_objects.clear();
    s.pending_components.clear();
    s.start_queue.clear();
    s.steppers.clear();
    s.updaters.clear();
    s.late_updaters.clear();
    s.queued_destroys.clear();
    s.later.clear();
    Touch();
}

}  // namespace engine
