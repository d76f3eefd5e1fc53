#pragma once

// What the two halves of Lifecycle share: the scene's roots and queues, and the net around each hook. Internal to
// lifecycle.cpp and lifecycle_destruction.cpp.

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"

namespace engine::lifecycle {

struct LaterDestroy {
    Ref<Object> object;
    Ref<Component> component;
    float due = 0;  // scaled time
};

struct State {
    std::vector<std::unique_ptr<Object>> roots;
    std::vector<std::unique_ptr<Object>> prototypes;
    int build_depth = 0;
    std::vector<Ref<Object>> pending_objects;
    std::vector<Ref<Component>> pending_components;
    std::vector<Ref<Component>> start_queue;
    std::vector<Lifecycle::FrameEntry> steppers;
    std::vector<Lifecycle::FrameEntry> updaters;
    std::vector<Lifecycle::FrameEntry> late_updaters;
    // Whether each component runs, by handle slot: the lists read this rather than the component, so that one waiting
    // inactive costs them no visit to its memory.
    std::vector<std::uint8_t> running;
    // DestroyNow from inside the hooks of another waits here until that one is over.
    int destroying = 0;
    std::vector<LaterDestroy> queued_destroys;
    std::vector<LaterDestroy> later;
    std::uint64_t version = 1;
    // By component type; what a type's vtable holds never changes, so this outlives Clear.
    std::unordered_map<std::type_index, detail::DefaultHooks> default_hooks;
};

State& S();

std::string TypeName(const Component& component);

// The safety net around one hook. The component may be gone when the hook returns or throws.
template <class F>
void Hook(const char* hook, Component& component, F&& call) {
    const Handle handle = component.handle();
    try {
        call();
    } catch (...) {
        std::string where = hook;
        if (handle.IsAlive()) where += " of " + TypeName(component) + " on " + component.object().Path();
        Log::CurrentException(where);
    }
}

template <class F>
void WalkTree(Object& object, F&& visit) {
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i) WalkTree(object.Child(i), visit);
}

// Takes the object out of its parent's children, or out of the roots; empty if it was in neither.
std::unique_ptr<Object> Release(Object& object);

}  // namespace engine::lifecycle
