#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animator_graph.h"

namespace engine::detail {

// An AnimatorGraph with its names resolved to indices, shared by every animator that runs the same graph. Mistakes
// in the graph are logged once, here, and the parts they spoil are left out.
class CompiledGraph {
public:
    // What each frame's tests read is copied out of the graph, so that they find it in a few cache lines.
    struct Check {
        int parameter;
        Test test;
        float threshold;
    };
    struct Transition {
        int target;
        const AnimatorTransition* source;
        std::optional<float> exit_time;  // the source's
        bool to_self;                    // the source's
        std::vector<Check> checks;
        std::vector<int> triggers;  // parameters cleared when it fires
    };
    struct State {
        const AnimatorState* source;
        int speed_parameter = -1;
        std::vector<Transition> transitions;
        bool timed = false;  // some of its transitions wait for an exit time
        float Length() const { return source->clip ? source->clip->Length() : 1.f; }
    };
    struct Layer {
        const AnimatorLayer* source;
        std::vector<State> states;
        std::vector<Transition> any_state;
        bool any_state_timed = false;
        int default_state = -1;  // -1 only when it has no states
        int StateIndex(std::string_view name) const;
    };
    struct Parameter {
        std::string_view name;
        ParameterType type;
        float initial;
    };

    // The same graph gives the same compiled one while any animator still holds it.
    static std::shared_ptr<const CompiledGraph> For(const GraphRef& graph);
    explicit CompiledGraph(GraphRef graph);

    const std::vector<Layer>& layers() const { return layers_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    int ParameterIndex(std::string_view name) const;
    int LayerIndex(std::string_view name) const;
    // Each clip once, in the order of first use.
    const std::vector<const Clip*>& clips() const { return clips_; }

private:
    int Declare(std::string_view name, ParameterType type, float initial, bool from_condition);
    void Slot(int parameter);  // into the table by name
    std::vector<Transition> Resolve(const std::vector<AnimatorTransition>& transitions, const Layer& layer,
                                    std::string_view from);

    GraphRef graph_;
    std::vector<Layer> layers_;
    std::vector<Parameter> parameters_;
    // By name, as rules set parameters by name every frame: an open table of parameter index + 1 (0 when empty) at a
    // short hash of the name, at most half full, whose power-of-two size keeps a lookup to a mask and a probe or two.
    std::vector<int> parameter_slots_;
    std::vector<const Clip*> clips_;
};

}  // namespace engine::detail
