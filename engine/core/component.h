#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Object;

namespace detail {
// Which per-frame hooks a type leaves to the defaults, as its components have shown so far: shared by them all.
struct DefaultHooks {
    bool step = false;
    bool update = false;
    bool late_update = false;
};
}  // namespace detail

// Behaviour attached to an object, which owns it. Content sets its public fields after Object::Add and before any
// hook runs. object() is not usable in a constructor; use OnCreate.
//
// Other subsystems reach components through small interfaces of their own (contacts, pointer events, messages).
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Between OnEnable and OnDisable.
    bool IsRunning() const { return running_; }

    // Runs the first step now. The routine ends when this is destroyed or its object is deactivated; disabling the
    // component does not end it. On an inactive object nothing starts, and a warning is logged.
    RoutineId StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    // Has the frame's hook lists pass this one by, without a visit to its memory, until it is woken: for a component
    // whose hooks do nothing while it waits, such as an emitter with nothing left to emit or draw.
    void SetIdle(bool idle);

private:
    friend class Lifecycle;
    friend class Object;

    virtual void OnCreate() {}  // once, when the object is first active, even if this is disabled
    virtual void OnEnable() {}
    virtual void OnStart() {}  // once, before the first update or step
    virtual void OnStep();     // each physics step, before the solve
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // only if it was created
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    virtual bool IsBuiltIn() const { return false; }

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool start_queued_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool has_routines_ = false;
    bool idle_ = false;
    // Cleared by the default hooks, so that the frame loop stops calling those that were not overridden.
    bool wants_step_ = true;
    bool wants_update_ = true;
    bool wants_late_update_ = true;
};

// The engine's own components. They are created and enabled ahead of all others, so that any creation hook can
// already cast rays, find the camera or drive an animator.
class BuiltInComponent : public Component {
    bool IsBuiltIn() const final { return true; }
};

// At the end of the frame; harmless when asked twice or of nothing.
void Destroy(Ref<Component> component);
void DestroyNow(Ref<Component> component);

}  // namespace engine
