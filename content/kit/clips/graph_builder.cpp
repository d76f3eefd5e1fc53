/*
 * Assembles an animator graph as plain data: parameters in one list, and states and transitions in
 * a layer each. Transitions look up their states by name when they are added, so a state has to be
 * declared before anything that leads to or from it.
 */
#include "content/kit/clips/graph_builder.h"

#include <stdexcept>

#include "engine/animation/animator.h"

namespace kit {

using namespace engine;

AnimatorState& LayerBuilder::Find(const std::string& state) {
    for (AnimatorState& existing : layer_.states) {
        if (existing.name == state) return existing;
    }
    // A misspelt state fails here, while the graph is being written, not later as a transition
    // that leads nowhere.
    throw std::logic_error("kit::LayerBuilder: layer '" + layer_.name + "' has no state '" + state + "'");
}

LayerBuilder& LayerBuilder::State(const std::string& name, ClipRef clip, float speed) {
    layer_.states.push_back({.name = name, .clip = std::move(clip), .speed = speed});
    return *this;
}

LayerBuilder& LayerBuilder::SpeedFrom(const std::string& state, const std::string& parameter) {
    Find(state).speed_parameter = parameter;
    return *this;
}

LayerBuilder& LayerBuilder::Default(const std::string& state) {
    // Called only for its check; the result is not needed.
    Find(state);
    layer_.default_state = state;
    return *this;
}

LayerBuilder& LayerBuilder::When(const std::string& from, const std::string& to, std::vector<Condition> conditions,
                                 float fade_seconds) {
    // The target is checked before the source is touched, so a bad name leaves the layer
    // unchanged.
    Find(to);
    Find(from).transitions.push_back({.to = to, .conditions = std::move(conditions), .duration = fade_seconds});
    return *this;
}

LayerBuilder& LayerBuilder::After(const std::string& from, const std::string& to, float fade_seconds, float exit_time,
                                  std::vector<Condition> conditions) {
    Find(to);
    Find(from).transitions.push_back(
        {.to = to, .conditions = std::move(conditions), .exit_time = exit_time, .duration = fade_seconds});
    return *this;
}

LayerBuilder& LayerBuilder::FromAny(const std::string& to, std::vector<Condition> conditions, float fade_seconds) {
    Find(to);
    layer_.any_state.push_back(
        {.to = to, .conditions = std::move(conditions), .duration = fade_seconds, .to_self = false});
    return *this;
}

GraphBuilder& GraphBuilder::Float(const std::string& name, float initial) {
    // Parameters are appended without looking for the name, so declare each one once.
    parameters_.push_back({name, ParameterType::Float, initial});
    return *this;
}
GraphBuilder& GraphBuilder::Bool(const std::string& name, bool initial) {
    parameters_.push_back({name, ParameterType::Bool, initial ? 1.f : 0.f});
    return *this;
}
GraphBuilder& GraphBuilder::Trigger(const std::string& name) {
    parameters_.push_back({name, ParameterType::Trigger, 0});
    return *this;
}

LayerBuilder& GraphBuilder::Layer(const std::string& name, std::vector<std::string> mask, LayerBlend blend,
                                  float weight) {
    for (LayerBuilder& layer : layers_) {
        // For a layer that exists already, the mask, blend and weight of this call are ignored;
        // the first call settles them.
        if (layer.layer_.name == name) return layer;
    }
    LayerBuilder& layer = layers_.emplace_back();
    layer.layer_ = {.name = name, .weight = weight, .blend = blend, .mask = std::move(mask)};
    return layer;
}

GraphRef GraphBuilder::Build() const {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->parameters = parameters_;
    // Layers are copied, so the builder can be extended and built again without altering this
    // graph.
    for (const LayerBuilder& layer : layers_) graph->layers.push_back(layer.layer_);
    return graph;
}

Animator& AddAnimator(Object& root, GraphRef graph) {
    auto& animator = root.Add<Animator>();
    animator.graph = std::move(graph);
    return animator;
}

}  // namespace kit
