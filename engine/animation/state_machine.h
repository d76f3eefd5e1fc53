#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/compiled_graph.h"

namespace engine::detail {

// One state playing on a layer. Time runs on in seconds across loops and past the end of a clip that holds.
struct Playing {
    int state = -1;
    float time = 0;
    float previous = 0;  // at the last advance, for events and exit times
    bool fresh = true;   // just entered: an event exactly at `time` is still to come
};

// What a layer shows this frame: up to two sources and their weights, which add up to 1.
struct LayerSource {
    const Clip* clip = nullptr;  // null for an empty state or the layer's frozen pose
    bool snapshot = false;       // the pose the layer showed when a cross-fade was interrupted
    float sample_time = 0;       // seconds into the clip, wrapped or held
    float weight = 0;
};

// The parameters, states, times and cross-fades of one animator: all that is not pose. No objects are touched here.
class StateMachine {
public:
    explicit StateMachine(std::shared_ptr<const CompiledGraph> graph);

    const CompiledGraph& graph() const { return *graph_; }
    // Back to the default states at time 0 and the initial parameters.
    void Restart();

    // Parameters; false when the name is unknown or of another type.
    bool Set(std::string_view name, ParameterType type, float value);
    std::optional<float> Get(std::string_view name, ParameterType type) const;

    // Advances every layer, fires transitions and collects the events passed, in time order, in `events` (which
    // it does not clear).
    void Advance(float seconds, std::vector<const ClipEvent*>& events);

    // False for an unknown state or layer.
    bool Play(std::string_view state, int layer, std::optional<float> normalised_time);
    bool CrossFade(std::string_view state, int layer, float seconds, float normalised_offset);
    // After the last Advance or CrossFade: the layer must freeze what it shows before its sources change.
    bool Freezes(int layer) const { return layers_[layer].freezes; }

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    std::string_view CurrentState(int layer) const;
    float NormalisedTime(int layer) const;
    bool InTransition(int layer) const;
    std::string_view NextState(int layer) const;
    float Weight(int layer) const;
    void SetWeight(int layer, float weight);

    // Two at most; a weight of 0 marks an unused one.
    std::array<LayerSource, 2> Sources(int layer) const;

private:
    struct LayerRun {
        Playing current;
        Playing next;  // while fading
        bool fading = false;
        bool from_snapshot = false;  // the fade leaves a frozen pose, not `current`
        bool freezes = false;
        float fade_elapsed = 0;
        float fade_duration = 0;
        float weight = 1;
        // What the last Choose that found no transition looked at, when none it tested waits for an exit time: the
        // parameters' version and the states. While they hold, none passes still.
        struct Quiet {
            std::uint32_t version = 0;
            int showing = -1;
            int current = -1;
            bool fading = false;
            bool known = false;
        };
        Quiet quiet;
    };

    const CompiledGraph::State* StateOf(int layer, const Playing& playing) const;
    float Speed(const CompiledGraph::State& state) const;
    // By `seconds` of the animator, times the state's speed; a time that is not finite is ignored.
    void Step(int layer, Playing& playing, float seconds) const;
    float Length(int layer, const Playing& playing) const;
    LayerSource SourceOf(int layer, const Playing& playing, float weight) const;
    bool Passes(const CompiledGraph::Transition& transition, int layer, const Playing& from) const;
    const CompiledGraph::Transition* Choose(int layer);
    // True when the layer must freeze its pose.
    bool Enter(int layer, int state, float duration, float normalised_offset);
    void CollectEvents(int layer, Playing& playing, std::vector<const ClipEvent*>& events) const;
    int FindLayer(std::string_view state, int layer) const;

    std::shared_ptr<const CompiledGraph> graph_;
    std::vector<float> values_;
    std::uint32_t values_version_ = 0;  // counts the changes to values_
    std::vector<LayerRun> layers_;
};

}  // namespace engine::detail
