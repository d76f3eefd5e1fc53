#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace engine {

// The state machines that an animator runs: plain data that content writes once and many animators share, as a
// std::shared_ptr<const AnimatorGraph>. Each animator keeps its own parameters, states and times.
//
//   AnimatorGraph{.layers = {{
//       .states = {{.name = "Idle", .clip = clips::Idle()},
//                  {.name = "Hop", .clip = clips::Hop(),
//                   .transitions = {{.to = "Idle", .exit_time = 1, .duration = 0.1f}}}},
//       .any_state = {{.to = "Hop", .conditions = {Condition::Trigger("Hop")}}},
//   }}};

enum class ParameterType : std::uint8_t {
    Float,
    Int,
    Bool,
    Trigger,  // a bool that stays set until a transition that tests it fires, or it is reset
};

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float initial = 0;  // for a bool or trigger, non-zero is set
};

enum class Test : std::uint8_t {
    If,        // a bool or trigger is set
    IfNot,     // a bool is clear
    Greater,   // a float or int is above the threshold
    Less,      // a float or int is below the threshold
    Equals,    // an int equals the threshold
    NotEqual,  // an int differs from it
};

// A test of one parameter. A parameter that no AnimatorGraph::parameters entry declares is declared by the first
// condition that names it: a trigger for Trigger, a bool for Bool, a float for Greater and Less, an int for the rest.
struct Condition {
    std::string parameter;
    Test test = Test::If;
    float threshold = 0;
    ParameterType type = ParameterType::Trigger;  // what the parameter is declared as when nothing else declares it

    static Condition Trigger(std::string name) { return {std::move(name), Test::If, 0, ParameterType::Trigger}; }
    static Condition Bool(std::string name, bool set = true) {
        return {std::move(name), set ? Test::If : Test::IfNot, 0, ParameterType::Bool};
    }
    static Condition Greater(std::string name, float threshold) {
        return {std::move(name), Test::Greater, threshold, ParameterType::Float};
    }
    static Condition Less(std::string name, float threshold) {
        return {std::move(name), Test::Less, threshold, ParameterType::Float};
    }
    static Condition Equals(std::string name, int value) {
        return {std::move(name), Test::Equals, static_cast<float>(value), ParameterType::Int};
    }
    static Condition NotEqual(std::string name, int value) {
        return {std::move(name), Test::NotEqual, static_cast<float>(value), ParameterType::Int};
    }
};

// Goes from a state to another when every condition holds and, if it has one, its exit time has come. One with
// neither conditions nor exit time never fires. Firing clears the triggers that its conditions test.
struct AnimatorTransition {
    std::string to;
    std::vector<Condition> conditions;
    // In lengths of the state it leaves. Under 1 it comes again in each loop, when the time passes that fraction of
    // the loop; from 1 up it holds from that time on.
    std::optional<float> exit_time;
    float duration = 0.25f;  // of the cross-fade, in seconds, or in lengths of the state it leaves when not fixed
    bool fixed_duration = true;
    float offset = 0;  // where the new state starts, in its lengths
    // For any-state transitions: whether it may start the state that is already playing (or fading in) again.
    bool to_self = true;
};

struct AnimatorState {
    std::string name;
    ClipRef clip;  // null: an empty state that keys nothing, with a nominal length of 1 s
    float speed = 1;
    std::string speed_parameter;                  // a float that multiplies the speed; empty for none
    std::vector<AnimatorTransition> transitions;  // tried in order
};

enum class LayerBlend : std::uint8_t {
    Override,  // replaces what the layers below give, by the layer's weight
    Additive,  // adds the difference between its clips and their first pose
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;  // 0..1; the first layer always weighs 1
    LayerBlend blend = LayerBlend::Override;
    // Paths it may move, with everything below them, relative to the animated object; empty moves everything. An
    // empty path in the list stands for the object itself alone.
    std::vector<std::string> mask;
    std::vector<AnimatorState> states;
    // Tried before the current state's own, and even during a cross-fade.
    std::vector<AnimatorTransition> any_state;
    std::string default_state;  // empty: the first state
};

struct AnimatorGraph {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;  // the first is the base
};

using GraphRef = std::shared_ptr<const AnimatorGraph>;

}  // namespace engine
