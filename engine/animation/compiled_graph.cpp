/*
 * Turns a graph's names into indices once and shares the result between the animators that run it.
 * For looks the graph up in a table of weak references and constructs a CompiledGraph when none is
 * alive. The constructor declares the listed parameters first, then takes each layer in turn: its
 * states, its default state, and last its transitions, which need the indices of the states.
 * Resolve drops transitions that cannot work and declares the parameters that conditions name, so
 * later lookups go through ParameterIndex and its hash table.
 */
#include "engine/animation/compiled_graph.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/static_reset.h"

namespace engine::detail {
namespace {

// Weak, so a graph is compiled again only once every animator has let go of it. An expired entry may share its
// address with a newer graph; it is then simply replaced.
std::map<const AnimatorGraph*, std::weak_ptr<const CompiledGraph>> compiled;
// Clearing drops only weak references, so a compiled graph that is still held stays valid.
const StaticReset kReset{[] { compiled.clear(); }};

std::string_view TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Float: return "float";
        case ParameterType::Int: return "int";
        case ParameterType::Bool: return "bool";
        case ParameterType::Trigger: return "trigger";
    }
    return "?";
}

// FNV-1a: a few instructions a letter, for names of a few letters.
std::size_t NameHash(std::string_view name) {
    // Unsigned arithmetic wraps by definition, and the cast to unsigned char keeps a letter above
    // 127 from spreading its sign bits over the hash.
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return hash;
}

// A trigger can be tested only for being set, and equality is for ints alone, as floats rarely
// meet a value exactly.
bool Fits(ParameterType type, Test test) {
    switch (test) {
        case Test::If: return type == ParameterType::Bool || type == ParameterType::Trigger;
        case Test::IfNot: return type == ParameterType::Bool;
        case Test::Greater:
        case Test::Less: return type == ParameterType::Float || type == ParameterType::Int;
        case Test::Equals:
        case Test::NotEqual: return type == ParameterType::Int;
    }
    return false;
}

}  // namespace

// The first match wins, so of two states with one name the later cannot be reached by it.
int CompiledGraph::Layer::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].source->name == name) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<const CompiledGraph> CompiledGraph::For(const GraphRef& graph) {
    if (!graph) return nullptr;
    // Indexing inserts an empty entry for a new graph. While a compiled graph lives it holds its
    // source graph, so a live entry cannot belong to another graph at a reused address.
    std::weak_ptr<const CompiledGraph>& entry = compiled[graph.get()];
    if (auto existing = entry.lock()) return existing;
    // This also erases the entry just inserted, since an empty weak pointer counts as expired. The
    // reference above dangles from here on, which is why the result is stored through a fresh
    // lookup.
    std::erase_if(compiled, [](const auto& item) { return item.second.expired(); });
    auto made = std::make_shared<const CompiledGraph>(graph);
    compiled[graph.get()] = made;
    return made;
}

CompiledGraph::CompiledGraph(GraphRef graph) : graph_(std::move(graph)) {
    // Declared before any condition is read, so that the graph's own type and initial value win
    // over what a condition would declare.
    for (const AnimatorParameter& parameter : graph_->parameters) {
        Declare(parameter.name, parameter.type, parameter.initial, false);
    }
    for (const AnimatorLayer& source : graph_->layers) {
        Layer& layer = layers_.emplace_back(Layer{.source = &source});
        for (const AnimatorState& state : source.states) {
            if (layer.StateIndex(state.name) >= 0) {
                Log::Error("Animator layer '{}' has two states named '{}'; rename one", source.name, state.name);
            }
            layer.states.push_back({.source = &state});
            // Compared by address: two states that share one clip object list it once.
            if (state.clip && std::find(clips_.begin(), clips_.end(), state.clip.get()) == clips_.end()) {
                clips_.push_back(state.clip.get());
            }
        }
        if (!layer.states.empty()) {
            layer.default_state = source.default_state.empty() ? 0 : layer.StateIndex(source.default_state);
            if (layer.default_state < 0) {
                Log::Error("Animator layer '{}' has no default state '{}'; the first state is used instead",
                           source.name, source.default_state);
                layer.default_state = 0;
            }
        }
        // A second pass, because a transition may lead to a state that stands later in the list
        // than its own.
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            State& state = layer.states[i];
            state.transitions = Resolve(state.source->transitions, layer, state.source->name);
            if (!state.source->speed_parameter.empty()) {
                // Starts at 1 unless declared already, so the state's speed is unchanged until
                // someone sets the parameter.
                state.speed_parameter = Declare(state.source->speed_parameter, ParameterType::Float, 1, true);
            }
        }
        layer.any_state = Resolve(source.any_state, layer, "any state");
        const auto timed = [](const std::vector<Transition>& transitions) {
            return std::any_of(transitions.begin(), transitions.end(),
                               [](const Transition& transition) { return transition.exit_time.has_value(); });
        };
        // Looks at the resolved transitions, so one that was dropped does not mark its state as
        // timed.
        for (State& state : layer.states) state.timed = timed(state.transitions);
        layer.any_state_timed = timed(layer.any_state);
    }
}

// Gives the parameter's index, adding it if the name is new. A known name keeps its first type and
// initial value; that is normal for a condition and an error for the graph's own list.
int CompiledGraph::Declare(std::string_view name, ParameterType type, float initial, bool from_condition) {
    const int existing = ParameterIndex(name);
    if (existing >= 0) {
        if (!from_condition) Log::Error("Animator parameter '{}' is declared twice", name);
        return existing;
    }
    // Only a view of the name is kept. It must point into the graph's own strings, which graph_
    // keeps alive.
    parameters_.push_back({name, type, initial});
    const int index = static_cast<int>(parameters_.size()) - 1;
    // Keeps the table at most half full: with 8 slots the fourth parameter still fits (4 * 2 = 8),
    // while the fifth doubles it to 16.
    if (parameters_.size() * 2 <= parameter_slots_.size()) {
        Slot(index);
        return index;
    }
    // A new size changes the mask and with it each name's place, so the table is emptied and every
    // parameter slotted again.
    parameter_slots_.assign(std::max<std::size_t>(8, parameter_slots_.size() * 2), 0);
    for (int each = 0; each <= index; ++each) Slot(each);
    return index;
}

// Takes the first free slot from the hash onwards, wrapping at the end. The caller must have made
// room and checked that the name is new. Storing index + 1 leaves 0 to mean empty.
void CompiledGraph::Slot(int parameter) {
    const std::size_t mask = parameter_slots_.size() - 1;
    std::size_t at = NameHash(parameters_[parameter].name);
    while (parameter_slots_[at & mask] != 0) ++at;
    parameter_slots_[at & mask] = parameter + 1;
}

// Keeps the order of the source, in which transitions are tried. The layer must already hold all
// its states. A transition dropped for its target or for lacking conditions declares no
// parameters.
std::vector<CompiledGraph::Transition> CompiledGraph::Resolve(const std::vector<AnimatorTransition>& transitions,
                                                              const Layer& layer, std::string_view from) {
    std::vector<Transition> resolved;
    for (const AnimatorTransition& source : transitions) {
        Transition transition{.target = layer.StateIndex(source.to),
                              .source = &source,
                              .exit_time = source.exit_time,
                              .to_self = source.to_self};
        if (transition.target < 0) {
            Log::Error("Animator layer '{}': the transition from '{}' goes to '{}', which the layer does not have",
                       layer.source->name, from, source.to);
            continue;
        }
        if (source.conditions.empty() && !source.exit_time) {
            Log::Warning(
                "Animator layer '{}': the transition from '{}' to '{}' has neither conditions nor an exit "
                "time, so it never fires",
                layer.source->name, from, source.to);
            continue;
        }
        bool usable = true;
        for (const Condition& condition : source.conditions) {
            // The type actually declared counts, not the condition's own: Condition::Bool on a
            // declared trigger passes as a test for set, and the trigger is then cleared on
            // firing.
            const int index = Declare(condition.parameter, condition.type, 0, true);
            const ParameterType type = parameters_[index].type;
            if (!Fits(type, condition.test)) {
                Log::Error(
                    "Animator layer '{}': the transition from '{}' to '{}' tests {} parameter '{}' in a way "
                    "that does not suit it",
                    layer.source->name, from, source.to, TypeName(type), condition.parameter);
                // Goes on through the other conditions, so that each misfit is logged and each
                // parameter declared.
                usable = false;
            }
            transition.checks.push_back({index, condition.test, condition.threshold});
            if (type == ParameterType::Trigger) transition.triggers.push_back(index);
        }
        if (usable) resolved.push_back(std::move(transition));
    }
    return resolved;
}

// Probes as Slot does. Nothing is ever removed, so an empty slot proves the name absent, and a
// table at most half full always has one to end the loop.
int CompiledGraph::ParameterIndex(std::string_view name) const {
    if (parameter_slots_.empty()) return -1;
    const std::size_t mask = parameter_slots_.size() - 1;
    for (std::size_t at = NameHash(name);; ++at) {
        const int entry = parameter_slots_[at & mask];
        if (entry == 0) return -1;
        if (parameters_[entry - 1].name == name) return entry - 1;
    }
}

int CompiledGraph::LayerIndex(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].source->name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine::detail
