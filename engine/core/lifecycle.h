#pragma once

// The bookkeeping behind objects, components, routines and the frame loop: who owns the roots, which builds are
// open, which components wait for their start, and the per-hook lists that the frame walks. Internal to engine/core;
// other modules use object.h, scenes.h and application.h.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Lifecycle {
public:
    static std::vector<std::unique_ptr<Object>>& Roots();

    // A new object, owned by its parent or else by the scene. Inside a build it waits for the build's end.
    static Object& MakeObject(std::string name, Object* parent);
    static Object& Build(std::string name, std::shared_ptr<const Recipe> recipe, Object* parent);
    static Object& Copy(Object& source, Object* parent, std::optional<Vec3> position, std::optional<Quat> rotation);
    // A template's prototype: outside the scene, never live, never hooked.
    static Ref<Object> BuildPrototype(std::string name, std::shared_ptr<const Recipe> recipe);

    // Builds nest; creation hooks run when the outermost one ends.
    static void BeginBuild();
    static void EndBuild();

    // Called by Object and Component when something changed that may call hooks.
    static void Attached(Component& component);
    static void RefreshActivity(Object& object);
    static void EnabledChanged(Component& component);
    static void IdleChanged(Component& component);
    static void SetParent(Object& child, Object* parent, Keep keep);
    static void MoveSibling(Object& object, int index);
    static std::vector<std::unique_ptr<Object>>& Siblings(const Object& object);

    static void DestroyNow(Object& object);
    static void DestroyRoots(const std::vector<Ref<Object>>& roots);
    static void DestroyNow(Component& component);
    static void DestroyLater(Ref<Object> object, Ref<Component> component, float delay);

    // The frame's parts.
    static void RunStarts();
    // Takes the start hooks of the scene's objects back, for a scene that is left before it starts.
    static void ForgetSceneStarts();
    static void RunSteps();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDeferredDestruction();
    enum class AppEvent { Pause, Focus, Quit };
    // To every created component on an active object; quitting reaches the inactive ones too.
    static void Broadcast(AppEvent event, bool value = false);
    // Destroys every object, prototypes included, and forgets all queues.
    static void Clear();

    static void Touch();            // the whole hierarchy changed
    static void Touch(Object& at);  // the hierarchy changed at this object, in its root's tree
    static std::uint64_t Version();

    // An entry of the per-hook lists; the handle tells whether the pointer still holds. The type's default hooks are
    // kept here so that the lists can drop a component without a visit to its memory.
    struct FrameEntry {
        Component* component;
        Handle handle;
        detail::DefaultHooks* defaults;
    };

private:
    static void RunDestroyHooks(Object& object);
    static void Awaken(std::vector<Ref<Component>>& components);
    static void CreateAndEnable(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void SetRunning(Component& component, bool running);
    template <bool Component::*wants, bool detail::DefaultHooks::*is_default, void (Component::*hook)()>
    static void RunList(std::vector<FrameEntry>& list, const char* name);
};

// Routines, for Component and the frame loop.
RoutineId StartOwnedRoutine(Handle owner, bool ends_on_deactivation, Routine routine);
void StopRoutinesOf(Handle owner, bool deactivation_only);
enum class RoutinePass { Frame, Step, EndOfFrame };
void ResumeRoutines(RoutinePass pass);
void ClearRoutines();

void ClaimMainThread();
// While held, a scene that asks for another as it is made keeps the request for the end of the next frame.
void HoldSceneRedirects(bool hold);

}  // namespace engine
