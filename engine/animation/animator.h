#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/animator_graph.h"
#include "engine/core/component.h"
#include "engine/core/maths.h"

namespace engine {

enum class AnimatorUpdate : std::uint8_t {
    Scaled,    // game time: stops at time scale 0
    Unscaled,  // runs on while the game is paused, for UI and the like
};

namespace detail {
class AnimatorRuntime;
}

// Plays an AnimatorGraph on its object and the children below it. Content sets `graph` and the other fields after
// Object::Add; the state machine is ready at once, so the current state's name and time are right before the first
// frame, and SetTrigger, Play and the rest may be called from any creation or start hook.
//
// Each frame, in Phase::Animate (after routines, before late updates), it advances the layers, fires at most one
// transition a layer (any-state ones first; during a cross-fade only those), and writes the blended pose: local
// position, rotation and scale, the active flag, and AnimatedProperties floats. Then it raises the clip events
// passed, on the ClipEventReceivers of its own object: each once per pass of its time, in time order, however many
// loops a long frame spans. A state that a cross-fade is leaving raises no more events.
//
// Layers: the first gives the whole pose. An override layer moves what its playing clips key, by its weight; an
// additive one adds how far its clips have moved from their own first pose (rotations turn on top).
//
// What it writes: every target that any clip of the graph keys, each frame. A base-layer state whose clip does not
// key a target gives it its rest value, the value it had when the animator first bound (its first frame, or
// Rebind). Upper layers touch only what their playing clips key and their mask allows.
//
// Posing over the animation: since animation runs before late updates, a component that sets a bone in
// OnLateUpdate wins for that frame; the animator writes its own pose again next frame.
//
// Deactivating the object restarts the graph when it comes back (default states, time 0, initial parameters),
// unless keep_state_on_disable is set. The pose stays as it was left.
class Animator : public BuiltInComponent {
public:
    Animator();
    ~Animator() override;

    GraphRef graph;
    AnimatorUpdate update_mode = AnimatorUpdate::Scaled;
    float speed = 1;  // times every state's own speed
    bool keep_state_on_disable = false;
    // A box in the object's own space that holds all it poses, however the clips move it. While no enabled camera
    // may see the box or the shadow it throws, the frame leaves the pose unwritten; the states, times and events go
    // on as ever, and the pose is whole again the frame the box may be seen. Only for models whose posed parts
    // nothing but the drawing reads.
    std::optional<Bounds> posed_while_seen;

    // Parameters. Naming one that the graph lacks, or one of another type, logs a warning and changes nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;  // also whether a trigger is set
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to a state at once, ending any cross-fade. A layer of -1 takes the first layer that has the state. With
    // no time given, a state that is already current goes on where it is, and any other starts from 0.
    void Play(std::string_view state, int layer = -1, std::optional<float> normalised_time = std::nullopt);
    // Fades from whatever the layer shows now into a state, over that many seconds.
    void CrossFade(std::string_view state, float seconds, int layer = -1, float normalised_offset = 0);

    // Whether a layer has a state of that name; -1 asks every layer.
    bool HasState(std::string_view state, int layer = -1) const;
    // State of a layer. During a cross-fade the current state is the one it leaves and the next the one it enters.
    std::string_view CurrentState(int layer = 0) const;
    bool IsName(std::string_view state, int layer = 0) const { return CurrentState(layer) == state; }
    // In lengths of the clip, counting loops: 2.5 is half way through the third time. A looping state counts from 0
    // again after 4096 loops, to keep its time precise.
    float NormalisedTime(int layer = 0) const;
    bool InTransition(int layer = 0) const;
    std::string_view NextState(int layer = 0) const;  // empty unless in transition

    int LayerIndex(std::string_view name) const;  // -1 when there is none
    void SetLayerWeight(int layer, float weight);

    // Finds the targets again, after children were added or renamed. Keeps the state and the rest values of targets
    // it already had.
    void Rebind();
    // Advances by `seconds` and writes the pose now, outside the frame loop, raising events as usual: for posing a
    // model at a chosen time.
    void Advance(float seconds);

    // Every enabled animator on an active object, in Phase::Animate.
    static void RunAll();
    // Those it left unposed that the cameras, now placed for drawing, may see after all.
    static void PoseSeen();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    detail::AnimatorRuntime& Runtime() const;
    void Tick(bool pose);
    // Advances and raises the events; poses, or only takes note of the blend a later cross-fade would freeze.
    void Step(float seconds, bool pose);
    void TakeSnapshots();
    void Raise();
    void WarnParameter(std::string_view kind, std::string_view name) const;

    mutable std::unique_ptr<detail::AnimatorRuntime> runtime_;
    bool enabled_before_ = false;
};

}  // namespace engine
