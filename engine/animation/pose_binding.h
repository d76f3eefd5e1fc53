#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/state_machine.h"
#include "engine/core/animated.h"
#include "engine/core/object.h"

namespace engine::detail {

// The objects and properties that an animator's clips key, their rest values, and the buffers that blend the
// layers into one pose. Sized when it binds, so that a frame allocates nothing.
class PoseBinding {
public:
    // Finds the target of every track of every clip of the graph below `root`. Targets it already had keep their
    // rest values. Logs a warning for paths and properties that are not there.
    void Bind(Object& root, const CompiledGraph& graph);
    bool IsBound() const { return bound_; }
    // For a new graph: the next Bind starts afresh but keeps the rest values of the targets it finds again.
    void Unbind() { bound_ = false; }

    // Blends what each layer shows and writes the result. Stops early if writing an active flag destroys `owner`.
    void Apply(const StateMachine& machine, Handle owner);
    // Takes note of what Apply would blend, as a later cross-fade freezes it, but neither blends nor writes: the next
    // Apply blends afresh.
    void Skip(const StateMachine& machine);
    // Freezes what the layer showed at the last Apply or Skip, for a cross-fade that leaves it.
    void Snapshot(int layer);

private:
    // A target's local pose as the last Write read or left it.
    struct Seen {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    // What Write reads comes first, in as few cache lines as it fits.
    struct Target {
        Ref<Object> object;
        int position[3] = {-1, -1, -1};
        int scale[3] = {-1, -1, -1};
        int rotation = -1;
        int active = -1;
        Seen seen;
    };
    // By target, apart and small, as a pose that blends as before reads only this of a target that nothing moved:
    // the object's stamp when Write last read or left its pose. While the stamp holds, the pose stands.
    struct Watch {
        Handle handle;
        std::uint32_t stamp = 0;
        bool known = false;
    };
    // Position and scale axes, activity and component properties.
    struct FloatSlot {
        int target;
        Channel channel;
        std::string property;
        Ref<Component> component;
        AnimatedProperties* properties = nullptr;  // the interface of `component`; used only while that lives
        float rest = 0;
    };
    struct RotationSlot {
        int target;
        Quat rest;
        Vec3 rest_euler;
    };
    struct TrackBinding {
        int slot = -1;          // none for rotation tracks, which RotationBinding gathers
        float reference = 0;    // at time 0, for additive layers
        bool constant = false;  // the same at every time, so `reference` stands for it
    };
    struct RotationBinding {
        int slot;
        int tracks[3] = {-1, -1, -1};  // Euler axes x, y, z
        Quat reference_inverse;        // of the pose at time 0
        std::optional<Quat> constant;  // the turn, when every axis keyed holds still
    };
    struct ClipBinding {
        const Clip* clip;
        std::vector<TrackBinding> tracks;  // one per track of the clip; rotation tracks stay unbound here
        std::vector<RotationBinding> rotations;
    };
    // A layer's own result: a value and how much of it the layer's sources cover, per slot.
    struct LayerPose {
        std::vector<float> value;
        std::vector<float> cover;
        std::vector<Quat> turn;
        std::vector<float> turn_cover;
        void Resize(std::size_t floats, std::size_t turns);
        // Zeroes the first slots, growing to hold them; what lies past them is left as it is.
        void Clear(std::size_t floats, std::size_t turns);
    };

    // -1, with what is lacking in `missing`, when the target is not there.
    int TargetFor(Object& root, const std::string& path, std::string& missing);
    int FloatSlotFor(int target, const Track& track, std::string& missing);
    int RotationSlotFor(int target);
    void BindClip(Object& root, const Clip& clip, std::vector<std::string>& missing);
    // Once the rest values are settled: the turns of rotations whose every keyed axis holds still.
    void FindConstantTurns();
    const ClipBinding* BindingOf(const Clip* clip) const;
    // Leaves in sum_ what the layer's sources add up to.
    void BlendLayer(int layer, const std::array<LayerSource, 2>& sources);
    void Accumulate(const ClipBinding& binding, float time, float weight, bool additive, int layer);
    void AccumulateSnapshot(int layer, float weight);
    bool Allowed(int layer, int target) const { return allowed_[layer * targets_.size() + target] != 0; }
    // `as_before`: the blend is the last Write's, so a target whose stamp held is left as it stands.
    void Write(Handle owner, bool as_before);
    // Takes the machine's weights and sources as this frame's blend.
    void NoteBlend(const StateMachine& machine);
    // Whether the machine asks for just what the last Apply blended, whose result then stands.
    bool BlendsAsBefore(const StateMachine& machine) const;

    // One layer's sums while it blends, shared by every binding: one buffer stays in cache across the animators.
    static LayerPose sum_;

    bool bound_ = false;
    std::vector<Target> targets_;
    std::vector<Watch> watches_;
    std::vector<std::string> target_paths_;  // by target, apart, as only binding reads them
    std::vector<FloatSlot> floats_;
    std::vector<RotationSlot> rotations_;
    std::vector<int> properties_;  // the float slots of component properties
    std::vector<int> switches_;    // the targets whose activity is keyed
    std::vector<ClipBinding> clips_;
    std::vector<const Clip*> clip_keys_;  // clips_[i].clip, side by side, for finding a source's binding
    std::vector<std::uint8_t> allowed_;   // layer by target
    std::vector<bool> additive_;          // per layer
    std::vector<LayerPose> snapshots_;
    std::vector<bool> frozen_;  // per layer, snapshotted since the last blend
    std::vector<float> result_;
    std::vector<Quat> result_turns_;
    // Per layer, the weight and sources of the last blend; emptied by a bind. A snapshot has the next Apply blend.
    struct Blended {
        float weight;
        std::array<LayerSource, 2> sources;
    };
    std::vector<Blended> blended_;
    bool reblend_ = false;
    bool skipped_ = false;  // result_ lags behind blended_
};

}  // namespace engine::detail
