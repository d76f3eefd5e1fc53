/*
 * Records a component's switches and passes real changes on to Lifecycle, which runs the hooks.
 */
#include "engine/core/component.h"

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::EnabledChanged(*this);
}

void Component::SetIdle(bool idle) {
    if (idle_ == idle) return;
    idle_ = idle;
    Lifecycle::IdleChanged(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!object_ || !object_->IsActive()) {
        Log::Warning("A routine was started on \"{}\", which is inactive, so it does not run",
                     object_ ? object_->Path() : "nothing");
        return {};
    }
    // Set before the first step runs, since that step may itself call StopAllRoutines.
    has_routines_ = true;
    return StartOwnedRoutine(handle(), true, std::move(routine));
}

void Component::StopAllRoutines() {
    if (has_routines_) StopRoutinesOf(handle(), true);
}

// An override must not call these defaults: the cleared flag takes the component off its frame
// list, and Lifecycle then does the same to the others of its type.
void Component::OnStep() { wants_step_ = false; }
void Component::OnUpdate() { wants_update_ = false; }
void Component::OnLateUpdate() { wants_late_update_ = false; }

void Destroy(Ref<Component> component) {
    if (component) Lifecycle::DestroyLater({}, std::move(component), 0);
}

void DestroyNow(Ref<Component> component) {
    if (Component* target = component.get()) Lifecycle::DestroyNow(*target);
}

}  // namespace engine
