#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/clip_event_receiver.h"
#include "engine/animation/pose_binding.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"

namespace engine {
namespace detail {

class AnimatorRuntime {
public:
    GraphRef graph;  // the one compiled, to notice when the field is replaced
    std::shared_ptr<const CompiledGraph> compiled;
    std::optional<StateMachine> machine;
    PoseBinding pose;
    std::vector<bool> snapshots;
    std::vector<const ClipEvent*> events;
    std::vector<const ClipEvent*> spare;  // lends its capacity to the next batch while one is being raised
};

}  // namespace detail

namespace {

// Enabled animators in the order they were enabled; disabling empties a slot, and the next run drops it.
std::vector<Ref<Animator>> running;
const StaticReset kReset{[] { running.clear(); }};
const PhaseHook kAnimate{Phase::Animate, &Animator::RunAll};

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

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

bool Animator::HasParameter(std::string_view name) const {
    const auto& machine = Runtime().machine;
    return machine && machine->graph().ParameterIndex(name) >= 0;
}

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
    runtime.snapshots.assign(runtime.machine->LayerCount(), false);
    if (!runtime.machine->CrossFade(state, layer, seconds, normalised_offset, runtime.snapshots)) {
        Log::Warning("Animator on '{}' has no state '{}' to cross-fade to", object().name, state);
    }
    TakeSnapshots();
}

void Animator::TakeSnapshots() {
    detail::AnimatorRuntime& runtime = *runtime_;
    for (std::size_t layer = 0; layer < runtime.snapshots.size(); ++layer) {
        if (runtime.snapshots[layer]) runtime.pose.Snapshot(static_cast<int>(layer));
    }
}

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

void Animator::Rebind() {
    detail::AnimatorRuntime& runtime = Runtime();
    if (runtime.compiled) runtime.pose.Bind(object(), *runtime.compiled);
}

void Animator::Advance(float seconds) {
    detail::AnimatorRuntime& runtime = Runtime();
    if (!runtime.machine) return;
    if (!runtime.pose.IsBound()) runtime.pose.Bind(object(), *runtime.compiled);
    runtime.snapshots.assign(runtime.machine->LayerCount(), false);
    runtime.machine->Advance(seconds, runtime.events, runtime.snapshots);
    TakeSnapshots();
    const Handle self = handle();
    runtime.pose.Apply(*runtime.machine, self);
    if (self.IsAlive()) Raise();
}

void Animator::Raise() {
    detail::AnimatorRuntime& runtime = *runtime_;
    if (runtime.events.empty()) return;
    // The batch moves to a local, since a receiver may destroy this animator; the compiled graph is held so that the
    // events, which live in its clips, outlast a change of graph.
    std::vector<const ClipEvent*> raising;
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
        if (!IsRunning()) break;
    }
    raising.clear();
    runtime_->spare.swap(raising);
}

void Animator::Tick() {
    const float delta = update_mode == AnimatorUpdate::Unscaled ? Time::UnscaledDelta() : Time::Delta();
    Advance(delta * speed);
}

void Animator::RunAll() {
    std::erase_if(running, [](const Ref<Animator>& animator) { return !animator; });
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<Animator> animator = running[i];
        if (animator) Guarded("Animator", [&] { animator->Tick(); });
    }
}

void Animator::OnCreate() { Runtime(); }

void Animator::OnEnable() {
    if (enabled_before_ && !keep_state_on_disable && Runtime().machine) Runtime().machine->Restart();
    enabled_before_ = true;
    running.push_back(this);
}

void Animator::OnDisable() {
    for (Ref<Animator>& entry : running) {
        if (entry.get() == this) entry = nullptr;
    }
}

void Animator::OnDestroy() { OnDisable(); }

}  // namespace engine
