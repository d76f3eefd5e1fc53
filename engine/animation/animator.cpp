/*
 * Plays animation graphs on objects: a state machine moves through the states and a pose binding
 * writes the result. RunAll ticks the enabled animators in the Animate phase; each Step advances
 * the machine, applies or skips the pose, then raises the clip events it collected. An animator
 * whose posed_while_seen box no camera may see is advanced without being posed, and PoseSeen tests
 * it again in the Present phase, once the cameras stand where they draw from. The public calls
 * reach the machine through Runtime, which builds it on first use and again when the graph
 * changes.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/clip_event_receiver.h"
#include "engine/animation/pose_binding.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"

namespace engine {
namespace detail {

class AnimatorRuntime {
public:
    GraphRef graph;  // the one compiled, to notice when the field is replaced
    std::shared_ptr<const CompiledGraph> compiled;
    // Empty while there is no compiled graph, so it is checked before each use.
    std::optional<StateMachine> machine;
    PoseBinding pose;
    std::vector<const ClipEvent*> events;
    std::vector<const ClipEvent*> spare;  // lends its capacity to the next batch while one is being raised
};

}  // namespace detail

namespace {

// Enabled animators in the order they were enabled; disabling empties a slot, and the next run drops it.
std::vector<Ref<Animator>> running;
// Those this frame's run left unposed, as no camera might see them.
std::vector<Ref<Animator>> unposed;
const StaticReset kReset{[] {
    running.clear();
    unposed.clear();
}};
const PhaseHook kAnimate{Phase::Animate, &Animator::RunAll};
// After the virtual cameras have placed the cameras for drawing.
const PhaseHook kPoseSeen{Phase::Present, &Animator::PoseSeen, -90};

// What the enabled cameras take in, and the way the sun's light goes when it throws shadows.
struct Views {
    std::vector<Mat4> cameras;  // view-projections
    std::optional<Vec3> sun;
};

Views ViewsNow() {
    Views views;
    for (const Ref<Camera>& camera : Camera::AllEnabled()) views.cameras.push_back(camera->ViewProjection());
    const Sun& sun = RenderSettings::Current().sun;
    if (sun.shadows) views.sun = Normalized(sun.direction);
    return views;
}

// Whether a box swept along `sweep` may reach into the clip volume of a view-projection: it stays out only when both
// ends lie beyond one plane.
bool SweptInside(const Mat4& m, const Bounds& box, Vec3 sweep) {
    // Matrices are indexed column first, so a row is gathered across the columns. The six clip
    // planes are row3 plus and minus each of the other rows.
    const Vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    for (const Vec4& plane : {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2}) {
        const Vec3 normal{plane};
        // The corner farthest along the plane's normal: if even that one lies behind the plane,
        // the whole box does.
        const Vec3 corner{normal.x >= 0 ? box.max.x : box.min.x, normal.y >= 0 ? box.max.y : box.min.y,
                          normal.z >= 0 ? box.max.z : box.min.z};
        const float reach = Dot(normal, corner) + plane.w;
        if (reach < 0 && reach + Dot(normal, sweep) < 0) return false;
    }
    return true;
}

// How far below a box its shadow is followed, and the lowest sun whose shadows are followed at all.
constexpr float kShadowDrop = 10;
// Compared with the downward part of a unit vector, so about 2.9 degrees above the horizon.
constexpr float kLowestSun = 0.05f;

// Whether a camera may see the box or, on whatever lies below it, its shadow. With no camera, nothing decides.
bool MaySee(const Views& views, const Bounds& box) {
    if (views.cameras.empty()) return true;
    Vec3 sweep{0};
    if (views.sun) {
        // A sun this low, or shining upwards, would make the sweep below enormous, divide by zero
        // or point it up, so the box counts as seen.
        if (-views.sun->y < kLowestSun) return true;
        // Long enough to bring the box's top kShadowDrop below its bottom. A box 2 high under a
        // sun going (0.6, -0.8, 0) gives (2 + 10) / 0.8 = 15, a sweep of (9, -12, 0).
        sweep = *views.sun * ((box.Size().y + kShadowDrop) / -views.sun->y);
    }
    return std::any_of(views.cameras.begin(), views.cameras.end(),
                       [&](const Mat4& camera) { return SweptInside(camera, box, sweep); });
}

// The box is dereferenced unchecked, so callers first make sure that posed_while_seen is set.
bool MaySee(const Views& views, const Animator& animator) {
    return MaySee(views, animator.posed_while_seen->Transformed(animator.object().WorldMatrix()));
}

}  // namespace

Animator::Animator() = default;
// Defined here because destroying runtime_ needs the complete AnimatorRuntime.
Animator::~Animator() = default;

// Const so that the getters can build the runtime too. A replaced graph is noticed by the next
// call that comes through here; it gets a fresh machine, so parameters set on the old one are
// gone, and the pose stays unbound until the next Step or Rebind.
detail::AnimatorRuntime& Animator::Runtime() const {
    if (!runtime_) runtime_ = std::make_unique<detail::AnimatorRuntime>();
    detail::AnimatorRuntime& runtime = *runtime_;
    if (runtime.graph != graph) {
        runtime.graph = graph;
        runtime.compiled = detail::CompiledGraph::For(graph);
        runtime.pose.Unbind();
        runtime.events.clear();  // they point into the clips of the old graph
        if (runtime.compiled) {
            runtime.machine.emplace(runtime.compiled);
        } else {
            runtime.machine.reset();
        }
    }
    return runtime;
}

void Animator::WarnParameter(std::string_view kind, std::string_view name) const {
    Log::Warning("Animator on '{}' has no {} parameter '{}'", object().name, kind, name);
}

void Animator::SetTrigger(std::string_view name) {
    auto& machine = Runtime().machine;
    if (!machine || !machine->Set(name, ParameterType::Trigger, 1)) WarnParameter("trigger", name);
}

void Animator::ResetTrigger(std::string_view name) {
    auto& machine = Runtime().machine;
    if (!machine || !machine->Set(name, ParameterType::Trigger, 0)) WarnParameter("trigger", name);
}

void Animator::SetBool(std::string_view name, bool value) {
    auto& machine = Runtime().machine;
    if (!machine || !machine->Set(name, ParameterType::Bool, value ? 1.f : 0.f)) WarnParameter("bool", name);
}

void Animator::SetFloat(std::string_view name, float value) {
    auto& machine = Runtime().machine;
    if (!machine || !machine->Set(name, ParameterType::Float, value)) WarnParameter("float", name);
}

// A parameter that cannot be read warns and counts as false; GetFloat likewise gives 0.
bool Animator::GetBool(std::string_view name) const {
    const auto& machine = Runtime().machine;
    const std::optional<float> value = machine ? machine->Get(name, ParameterType::Bool) : std::nullopt;
    if (!value) WarnParameter("bool", name);
    return value.value_or(0) != 0;
}

float Animator::GetFloat(std::string_view name) const {
    const auto& machine = Runtime().machine;
    const std::optional<float> value = machine ? machine->Get(name, ParameterType::Float) : std::nullopt;
    if (!value) WarnParameter("float", name);
    return value.value_or(0);
}

// Asks by name alone: a parameter of another type than the caller has in mind also answers true.
bool Animator::HasParameter(std::string_view name) const {
    const auto& machine = Runtime().machine;
    return machine && machine->graph().ParameterIndex(name) >= 0;
}

// Moves only the machine; the object keeps its present pose until a later Step or PoseSeen applies
// the new one.
void Animator::Play(std::string_view state, int layer, std::optional<float> normalised_time) {
    auto& machine = Runtime().machine;
    if (!machine || !machine->Play(state, layer, normalised_time)) {
        Log::Warning("Animator on '{}' has no state '{}' to play", object().name, state);
    }
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalised_offset) {
    detail::AnimatorRuntime& runtime = Runtime();
    if (!runtime.machine) {
        Log::Warning("Animator on '{}' has no graph to cross-fade in", object().name);
        return;
    }
    if (!runtime.machine->CrossFade(state, layer, seconds, normalised_offset)) {
        Log::Warning("Animator on '{}' has no state '{}' to cross-fade to", object().name, state);
    }
    // Taken at once, while the binding still holds the pose that the fade starts from.
    TakeSnapshots();
}

// Expects the runtime and its machine to exist, which both callers check.
void Animator::TakeSnapshots() {
    detail::AnimatorRuntime& runtime = *runtime_;
    for (int layer = 0; layer < runtime.machine->LayerCount(); ++layer) {
        if (runtime.machine->Freezes(layer)) runtime.pose.Snapshot(layer);
    }
}

// A negative layer searches them all.
bool Animator::HasState(std::string_view state, int layer) const {
    const auto& machine = Runtime().machine;
    if (!machine) return false;
    const auto& layers = machine->graph().layers();
    for (int i = 0; i < static_cast<int>(layers.size()); ++i) {
        if ((layer < 0 || layer == i) && layers[i].StateIndex(state) >= 0) return true;
    }
    return false;
}

std::string_view Animator::CurrentState(int layer) const {
    const auto& machine = Runtime().machine;
    return machine ? machine->CurrentState(layer) : std::string_view();
}

float Animator::NormalisedTime(int layer) const {
    const auto& machine = Runtime().machine;
    return machine ? machine->NormalisedTime(layer) : 0.f;
}

bool Animator::InTransition(int layer) const {
    const auto& machine = Runtime().machine;
    return machine && machine->InTransition(layer);
}

std::string_view Animator::NextState(int layer) const {
    const auto& machine = Runtime().machine;
    return machine ? machine->NextState(layer) : std::string_view();
}

int Animator::LayerIndex(std::string_view name) const {
    const auto& machine = Runtime().machine;
    return machine ? machine->graph().LayerIndex(name) : -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
    auto& machine = Runtime().machine;
    if (machine) machine->SetWeight(layer, weight);
}

// Step binds only an unbound pose, so this is how to bind anew while the graph stays the same.
void Animator::Rebind() {
    detail::AnimatorRuntime& runtime = Runtime();
    if (runtime.compiled) runtime.pose.Bind(object(), *runtime.compiled);
}

// Takes the seconds as they are, without speed or update_mode, and poses whether or not a camera
// sees the object.
void Animator::Advance(float seconds) { Step(seconds, true); }

void Animator::Step(float seconds, bool pose) {
    detail::AnimatorRuntime& runtime = Runtime();
    if (!runtime.machine) return;
    if (!runtime.pose.IsBound()) runtime.pose.Bind(object(), *runtime.compiled);
    runtime.machine->Advance(seconds, runtime.events);
    // Before Apply, which would overwrite the pose to be kept.
    TakeSnapshots();
    // Applying the pose may end this animator's life, so the handle is asked before any member is
    // touched again.
    const Handle self = handle();
    if (pose) {
        runtime.pose.Apply(*runtime.machine, self);
    } else {
        // Out of sight only the writing is saved: time, transitions and events go on as usual.
        runtime.pose.Skip(*runtime.machine);
    }
    if (self.IsAlive()) Raise();
}

void Animator::Raise() {
    detail::AnimatorRuntime& runtime = *runtime_;
    if (runtime.events.empty()) return;
    // The batch moves to a local, since a receiver may destroy this animator; the compiled graph is held so that the
    // events, which live in its clips, outlast a change of graph.
    std::vector<const ClipEvent*> raising;
    // Two swaps: the first empties the runtime's list into the local, the second gives that list
    // the spare buffer, so a receiver that advances this animator again fills a separate batch.
    raising.swap(runtime.events);
    runtime.events.swap(runtime.spare);
    const std::shared_ptr<const detail::CompiledGraph> holding = runtime.compiled;
    const Handle self = handle();
    for (const ClipEvent* event : raising) {
        bool taken = false;
        object().ForEach<ClipEventReceiver>([&](Component&, ClipEventReceiver& receiver) {
            Guarded("Clip event", [&] { taken |= receiver.OnClipEvent(*event); });
        });
        if (!self.IsAlive()) return;
        if (!taken) Log::Warning("Animator on '{}': no receiver takes clip event '{}'", object().name, event->function);
        // Once a receiver has stopped this animator, the rest of the batch is dropped.
        if (!IsRunning()) break;
    }
    // Cleared before it is handed back, so spare keeps capacity but no pointers into a graph that
    // may be replaced.
    raising.clear();
    runtime_->spare.swap(raising);
}

void Animator::Tick(bool pose) {
    const float delta = update_mode == AnimatorUpdate::Unscaled ? Time::UnscaledDelta() : Time::Delta();
    Step(delta * speed, pose);
}

void Animator::RunAll() {
    // Empty slots are dropped here, before the loop, and not in OnDisable, so the indices hold
    // while animators run.
    std::erase_if(running, [](const Ref<Animator>& animator) { return !animator; });
    unposed.clear();
    std::optional<Views> views;
    // Fixed beforehand: an animator enabled by an event during the run is appended past the count
    // and first ticks in the next run.
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<Animator> animator = running[i];
        if (!animator) continue;
        Guarded("Animator", [&] {
            bool pose = true;
            if (animator->posed_while_seen) {
                // Worked out at most once a run, and not at all when no animator has a box.
                if (!views) views = ViewsNow();
                pose = MaySee(*views, *animator);
            }
            animator->Tick(pose);
            if (!pose) unposed.push_back(animator);
        });
    }
}

void Animator::PoseSeen() {
    if (unposed.empty()) return;
    const Views views = ViewsNow();
    for (std::size_t i = 0; i < unposed.size(); ++i) {
        const Ref<Animator> animator = unposed[i];
        // Since RunAll the animator may have been destroyed, disabled or relieved of its box.
        if (!animator || !animator->IsRunning() || !animator->posed_while_seen || !animator->runtime_) continue;
        detail::AnimatorRuntime& runtime = *animator->runtime_;
        if (!runtime.machine || !MaySee(views, *animator)) continue;
        // The machine was already advanced in RunAll, so the pose alone is applied; another Step
        // would count the time and raise events twice.
        Guarded("Animator", [&] { runtime.pose.Apply(*runtime.machine, animator->handle()); });
    }
    unposed.clear();
}

void Animator::OnCreate() { Runtime(); }

void Animator::OnEnable() {
    // The first enabling does not restart, so a state chosen with Play beforehand survives; later
    // ones do, unless keep_state_on_disable is set.
    if (enabled_before_ && !keep_state_on_disable && Runtime().machine) Runtime().machine->Restart();
    enabled_before_ = true;
    running.push_back(this);
}

void Animator::OnDisable() {
    for (Ref<Animator>& entry : running) {
        // Emptied, not erased, as RunAll may be walking the list.
        if (entry.get() == this) entry = nullptr;
    }
}

// Harmless after an earlier OnDisable: no slot matches any more.
void Animator::OnDestroy() { OnDisable(); }

}  // namespace engine
