#pragma once

// Animator graphs written state by state, and open to more states later:
//
//   kit::GraphBuilder graph;
//   graph.Float("Speed");
//   graph.Layer("Base")
//       .State("Idle", idle).State("Walk", walk)
//       .When("Idle", "Walk", {Condition::Greater("Speed", 0.1f)})
//       .When("Walk", "Idle", {Condition::Less("Speed", 0.1f)});
//   graph.Layer("Face", {"Body/Head"}).State("Open", {}).State("Blink", blink).After("Blink", "Open");
//   engine::GraphRef ready = graph.Build();
//
// A later feature takes the same builder and adds its own states and transitions before Build.

#include <deque>
#include <string>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}

namespace kit {

using engine::Condition;
using engine::GraphRef;

class LayerBuilder {
public:
    LayerBuilder& State(const std::string& name, engine::ClipRef clip, float speed = 1);
    // The state's speed is multiplied by that float parameter.
    LayerBuilder& SpeedFrom(const std::string& state, const std::string& parameter);
    LayerBuilder& Default(const std::string& state);
    // When every condition holds.
    LayerBuilder& When(const std::string& from, const std::string& to, std::vector<Condition> conditions,
                       float fade_seconds = 0.2f);
    // When the state has played `exit_time` of its length (and the conditions hold).
    LayerBuilder& After(const std::string& from, const std::string& to, float fade_seconds = 0.1f, float exit_time = 1,
                        std::vector<Condition> conditions = {});
    // From whatever plays, when the conditions hold; a state does not restart itself.
    LayerBuilder& FromAny(const std::string& to, std::vector<Condition> conditions, float fade_seconds = 0.1f);

    engine::AnimatorLayer& layer() { return layer_; }

private:
    friend class GraphBuilder;
    engine::AnimatorState& Find(const std::string& state);

    engine::AnimatorLayer layer_;
};

class GraphBuilder {
public:
    GraphBuilder& Float(const std::string& name, float initial = 0);
    GraphBuilder& Bool(const std::string& name, bool initial = false);
    GraphBuilder& Trigger(const std::string& name);

    // The layer of that name, made on first use: the first made is the base. Later calls return the same layer.
    LayerBuilder& Layer(const std::string& name, std::vector<std::string> mask = {},
                        engine::LayerBlend blend = engine::LayerBlend::Override, float weight = 1);

    GraphRef Build() const;

private:
    std::vector<engine::AnimatorParameter> parameters_;
    std::deque<LayerBuilder> layers_;  // a deque, so that Layer's references stay good
};

// An Animator on `root` playing `graph`.
engine::Animator& AddAnimator(engine::Object& root, GraphRef graph);

}  // namespace kit
