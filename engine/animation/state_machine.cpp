/*
 * Plays a compiled graph: it holds the parameter values and, per layer, which states run, how far
 * they are and how a fade stands. Advance steps each layer, ends a fade that is due, gathers the
 * clip events passed and then takes at most one transition per layer. Both Advance and CrossFade
 * change state through Enter, whose result says that a running fade was cut short, so that the
 * pose then showing has to be frozen before the next blend. Sources turns a layer's run into the
 * weighted clips, or the snapshot, that a blend needs.
 */
#include "engine/animation/state_machine.h"

#include <cmath>

namespace engine::detail {
namespace {

// A jump over more loops than this raises the events of the last ones only.
constexpr int kMaxLoopsPerAdvance = 1000;
// A looping state this many loops in starts counting again from 0, before float time grows too coarse for a smooth
// pose (after a day at one loop a second, a step would be half a frame).
constexpr float kLoopsBeforeRebase = 4096;

}  // namespace

StateMachine::StateMachine(std::shared_ptr<const CompiledGraph> graph) : graph_(std::move(graph)) { Restart(); }

void StateMachine::Restart() {
    values_.clear();
    for (const CompiledGraph::Parameter& parameter : graph_->parameters()) {
        const bool flag = parameter.type == ParameterType::Bool || parameter.type == ParameterType::Trigger;
        // Flags are stored as exactly 0 or 1, whatever nonzero number the graph gives, while other
        // types keep their initial value.
        values_.push_back(flag ? (parameter.initial != 0 ? 1.f : 0.f) : parameter.initial);
    }
    layers_.clear();
    for (std::size_t i = 0; i < graph_->layers().size(); ++i) {
        const CompiledGraph::Layer& layer = graph_->layers()[i];
        LayerRun& run = layers_.emplace_back();
        run.current.state = layer.default_state;
        // The bottom layer always has full weight, and SetWeight refuses to change it.
        run.weight = i == 0 ? 1 : Clamp01(layer.source->weight);
    }
}

bool StateMachine::Set(std::string_view name, ParameterType type, float value) {
    const int index = graph_->ParameterIndex(name);
    if (index < 0 || graph_->parameters()[index].type != type) return false;
    // Only a real change counts. Choose remembers a fruitless search by this version, so setting
    // the same value every frame does not make it search again.
    if (values_[index] != value) ++values_version_;
    values_[index] = value;
    return true;
}

std::optional<float> StateMachine::Get(std::string_view name, ParameterType type) const {
    const int index = graph_->ParameterIndex(name);
    if (index < 0) return std::nullopt;
    const ParameterType actual = graph_->parameters()[index].type;
    // A trigger may be read as a bool, to see whether it is still waiting, but no other types mix.
    if (actual != type && !(type == ParameterType::Bool && actual == ParameterType::Trigger)) return std::nullopt;
    return values_[index];
}

const CompiledGraph::State* StateMachine::StateOf(int layer, const Playing& playing) const {
    if (playing.state < 0) return nullptr;
    return &graph_->layers()[layer].states[playing.state];
}

float StateMachine::Speed(const CompiledGraph::State& state) const {
    const float multiplier = state.speed_parameter >= 0 ? values_[state.speed_parameter] : 1.f;
    // The product may be 0 or negative, which holds the state still or plays it backwards.
    return state.source->speed * multiplier;
}

void StateMachine::Step(int layer, Playing& playing, float seconds) const {
    const CompiledGraph::State& state = *StateOf(layer, playing);
    seconds *= Speed(state);
    if (!std::isfinite(seconds)) return;
    playing.previous = playing.time;
    playing.time += seconds;
    const float length = state.Length();
    if (state.source->clip && state.source->clip->loops() && playing.time > kLoopsBeforeRebase * length) {
        // Whole loops are counted from the earlier time and taken off both, so the span between
        // them stays the same and events in it are still found. With a length of 2, times 8191.9
        // and 8192.1 become 1.9 and 2.1.
        const float whole = std::floor(playing.previous / length) * length;
        playing.previous -= whole;
        playing.time -= whole;
    }
}

// A layer without a state counts as 1 long, so callers can divide by the result.
float StateMachine::Length(int layer, const Playing& playing) const {
    const CompiledGraph::State* state = StateOf(layer, playing);
    return state ? state->Length() : 1.f;
}

void StateMachine::Advance(float seconds, std::vector<const ClipEvent*>& events) {
    if (!std::isfinite(seconds)) seconds = 0;
    for (int i = 0; i < LayerCount(); ++i) {
        LayerRun& run = layers_[i];
        // The flag speaks for one call only; whoever reads it has to do so before the next Advance
        // or CrossFade.
        run.freezes = false;
        if (run.current.state < 0) continue;
        // While a snapshot stands in for the state being left, that state's time is not looked at
        // and need not move.
        if (!run.from_snapshot) Step(i, run.current, seconds);
        if (run.fading) {
            Step(i, run.next, seconds);
            // Fades run on the time passed in, not on the states' speeds, and move forward even
            // when that time is negative.
            run.fade_elapsed += std::abs(seconds);
            CollectEvents(i, run.next, events);
            if (run.fade_elapsed >= run.fade_duration) {
                // Comes after the events are collected, which clears the fresh mark, so the copy
                // does not raise the events at its starting point a second time.
                run.current = run.next;
                run.fading = false;
                run.from_snapshot = false;
            }
        } else {
            CollectEvents(i, run.current, events);
        }

        const CompiledGraph::Transition* transition = Choose(i);
        if (!transition) continue;
        // Triggers are used up only by a transition that is taken; until then they wait. Layers
        // further on in this loop already see them as 0.
        for (int trigger : transition->triggers) values_[trigger] = 0;
        ++values_version_;
        const AnimatorTransition& source = *transition->source;
        // Read before Enter replaces the state. A relative duration of 0.25 out of a state 2
        // seconds long is a fade of 0.5 seconds.
        const float leaving = Length(i, run.fading ? run.next : run.current);
        const float duration = source.fixed_duration ? source.duration : source.duration * leaving;
        run.freezes = Enter(i, transition->target, duration, source.offset);
        // The state just entered has not been stepped, so this raises only events that lie exactly
        // at its starting point.
        CollectEvents(i, run.fading ? run.next : run.current, events);
    }
}

bool StateMachine::Passes(const CompiledGraph::Transition& transition, int layer, const Playing& from) const {
    if (const std::optional<float> exit = transition.exit_time) {
        const float length = Length(layer, from);
        const float before = from.previous / length;
        const float now = from.time / length;
        // An exit below 1 comes round once per loop. With an exit of 0.75, going from 0.5 to 0.8
        // passes; going from 0.8 to 1.2 does not, as the next one is due at 1.75. An exit of 1 or
        // more is reached once and holds from then on.
        if (*exit < 1) {
            // The first time of the form exit + k, k >= 0, after the last advance.
            const float due = before < *exit ? *exit : *exit + std::floor(before - *exit) + 1;
            if (due > now) return false;
        } else if (now < *exit) {
            return false;
        }
    }
    // Every check has to hold, so a transition without checks depends on its exit time alone.
    for (const CompiledGraph::Check& check : transition.checks) {
        const float value = values_[check.parameter];
        const float threshold = check.threshold;
        bool holds = false;
        switch (check.test) {
            case Test::If: holds = value != 0; break;
            case Test::IfNot: holds = value == 0; break;
            case Test::Greater: holds = value > threshold; break;
            case Test::Less: holds = value < threshold; break;
            case Test::Equals: holds = value == threshold; break;
            case Test::NotEqual: holds = value != threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

const CompiledGraph::Transition* StateMachine::Choose(int layer) {
    LayerRun& run = layers_[layer];
    const Playing& showing = run.fading ? run.next : run.current;
    const LayerRun::Quiet now{values_version_, showing.state, run.current.state, run.fading, true};
    const LayerRun::Quiet& quiet = run.quiet;
    // Nothing passed the last time, and nothing that could change that has changed since, so the
    // search is skipped.
    if (quiet.known && quiet.version == now.version && quiet.showing == now.showing && quiet.current == now.current &&
        quiet.fading == now.fading) {
        return nullptr;
    }
    const CompiledGraph::Layer& compiled = graph_->layers()[layer];
    // These come before the state's own transitions and are also tried during a fade, when they
    // can cut it short.
    for (const CompiledGraph::Transition& transition : compiled.any_state) {
        // Compared with the incoming state during a fade; otherwise a condition that stays true
        // would enter the same state again on every advance.
        if (!transition.to_self && transition.target == showing.state) continue;
        if (Passes(transition, layer, showing)) return &transition;
    }
    // With exit times in play, the answer can change merely because time passes, so a fruitless
    // search must not be remembered.
    const bool timed = compiled.any_state_timed || (!run.fading && compiled.states[run.current.state].timed);
    run.quiet = timed ? LayerRun::Quiet{} : now;
    if (run.fading) return nullptr;
    for (const CompiledGraph::Transition& transition : compiled.states[run.current.state].transitions) {
        if (Passes(transition, layer, run.current)) {
            // Takes back the note made above, which held only if none of these passed either.
            run.quiet = {};
            return &transition;
        }
    }
    return nullptr;
}

bool StateMachine::Enter(int layer, int state, float duration, float normalised_offset) {
    LayerRun& run = layers_[layer];
    Playing entered{.state = state};
    if (!std::isfinite(normalised_offset)) normalised_offset = 0;
    // An offset is a share of the entered state's length: 0.5 of a 2 second state starts at 1.
    // Both times are equal, so nothing counts as passed before the start.
    entered.time = entered.previous = normalised_offset * Length(layer, entered);
    // Without a duration the state is cut to at once. A fade that was running is dropped, and
    // there is nothing to freeze.
    if (duration <= 0) {
        run.current = entered;
        run.fading = run.from_snapshot = false;
        return false;
    }
    const bool interrupted = run.fading;
    // Only two sources can be shown, so the half-finished mix becomes one snapshot to fade from.
    // The state that was coming in becomes the current one by name, though its clip is no longer
    // sampled.
    if (interrupted) {
        run.current = run.next;
        run.from_snapshot = true;
    }
    run.next = entered;
    run.fading = true;
    run.fade_elapsed = 0;
    run.fade_duration = duration;
    return interrupted;
}

void StateMachine::CollectEvents(int layer, Playing& playing, std::vector<const ClipEvent*>& events) const {
    const bool inclusive = playing.fresh;
    playing.fresh = false;
    const Clip* clip = StateOf(layer, playing)->source->clip.get();
    const float from = playing.previous;
    const float to = playing.time;
    // Playing backwards raises no events, and standing still raises them only on the first look at
    // a state.
    if (!clip || clip->events().empty() || to < from || (to == from && !inclusive)) return;
    // The span leaves out its start and takes in its end, so neighbouring steps never share an
    // event: at 0.5 it belongs to the step from 0 to 0.5, not to the one from 0.5 to 1. Only a
    // fresh state takes in its start.
    const auto passed = [&](float at) { return (inclusive ? at >= from : at > from) && at <= to; };

    if (!clip->loops()) {
        for (const ClipEvent& event : clip->events()) {
            if (passed(event.time)) events.push_back(&event);
        }
        return;
    }
    const float length = clip->Length();
    const int last = static_cast<int>(std::floor(to / length));
    // Looks one loop further back, because an event at the very end of a clip falls on the start
    // of the next loop: with a length of 2, loop 1 raises it at 4, where loop 2 begins.
    const int first = std::max(static_cast<int>(std::floor(from / length)) - 1, last - kMaxLoopsPerAdvance);
    for (int loop = first; loop <= last; ++loop) {
        for (const ClipEvent& event : clip->events()) {
            if (passed(loop * length + event.time)) events.push_back(&event);
        }
    }
}

int StateMachine::FindLayer(std::string_view state, int layer) const {
    // A layer given by number has to hold the state itself; a negative number means the first
    // layer that does.
    if (layer >= 0) {
        if (layer >= LayerCount() || graph_->layers()[layer].StateIndex(state) < 0) return -1;
        return layer;
    }
    for (int i = 0; i < LayerCount(); ++i) {
        if (graph_->layers()[i].StateIndex(state) >= 0) return i;
    }
    return -1;
}

bool StateMachine::Play(std::string_view state, int layer, std::optional<float> normalised_time) {
    layer = FindLayer(state, layer);
    if (layer < 0) return false;
    LayerRun& run = layers_[layer];
    const int index = graph_->layers()[layer].StateIndex(state);
    Playing playing{.state = index};
    // Without a time given, a state that is already running carries on from where it is, be it
    // coming in or current. One that only a snapshot still shows is not running, so it starts
    // afresh.
    if (normalised_time && std::isfinite(*normalised_time)) {
        playing.time = playing.previous = *normalised_time * Length(layer, playing);
    } else if (run.fading && run.next.state == index) {
        playing = run.next;
    } else if (!run.from_snapshot && run.current.state == index) {
        playing = run.current;
    }
    run.current = playing;
    run.fading = run.from_snapshot = false;
    return true;
}

bool StateMachine::CrossFade(std::string_view state, int layer, float seconds, float normalised_offset) {
    // Cleared on all layers, so that afterwards only a freeze caused by this very call is marked.
    for (LayerRun& run : layers_) run.freezes = false;
    layer = FindLayer(state, layer);
    if (layer < 0) return false;
    layers_[layer].freezes = Enter(layer, graph_->layers()[layer].StateIndex(state), seconds, normalised_offset);
    return true;
}

std::string_view StateMachine::CurrentState(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    const CompiledGraph::State* state = StateOf(layer, layers_[layer].current);
    return state ? std::string_view(state->source->name) : std::string_view();
}

float StateMachine::NormalisedTime(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0;
    const Playing& current = layers_[layer].current;
    // Not wrapped into one loop: two loops and a quarter read as 2.25.
    return current.time / Length(layer, current);
}

bool StateMachine::InTransition(int layer) const { return layer >= 0 && layer < LayerCount() && layers_[layer].fading; }

std::string_view StateMachine::NextState(int layer) const {
    if (!InTransition(layer)) return {};
    return StateOf(layer, layers_[layer].next)->source->name;
}

float StateMachine::Weight(int layer) const { return layer >= 0 && layer < LayerCount() ? layers_[layer].weight : 0.f; }

void StateMachine::SetWeight(int layer, float weight) {
    if (layer > 0 && layer < LayerCount()) layers_[layer].weight = Clamp01(weight);
}

LayerSource StateMachine::SourceOf(int layer, const Playing& playing, float weight) const {
    const Clip* clip = StateOf(layer, playing)->source->clip.get();
    LayerSource source{.clip = clip, .weight = weight};
    if (clip) {
        const float length = clip->Length();
        // A clip that does not loop holds its first or last pose outside its range: time 5 in a
        // clip of 2 seconds samples 2.
        source.sample_time = clip->loops() ? Repeat(playing.time, length) : Clamp(playing.time, 0, length);
    }
    return source;
}

std::array<LayerSource, 2> StateMachine::Sources(int layer) const {
    const LayerRun& run = layers_[layer];
    if (run.current.state < 0) return {};
    if (!run.fading) return {SourceOf(layer, run.current, 1), LayerSource{}};
    // The two weights add up to 1, so a slot that both sides key is fully covered: 0.3 seconds
    // into a fade of 1.2 gives 0.75 to the state being left and 0.25 to the one coming in.
    const float progress = run.fade_duration > 0 ? Clamp01(run.fade_elapsed / run.fade_duration) : 1.f;
    const LayerSource leaving = run.from_snapshot ? LayerSource{.snapshot = true, .weight = 1 - progress}
                                                  : SourceOf(layer, run.current, 1 - progress);
    return {leaving, SourceOf(layer, run.next, progress)};
}

}  // namespace engine::detail
