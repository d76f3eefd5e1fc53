/*
 * Turns what an animator's layers show into local poses, active flags and component properties on
 * objects. Bind resolves each track to an index into flat slot arrays, so that blending works by
 * index and looks up no path. Apply takes weights and sources from the state machine, sums one
 * layer at a time into the shared sum_, folds that into result_ and result_turns_ from the bottom
 * layer up, and then writes them out. Snapshot works from the blend noted last, so it has to run
 * before the next Apply or Skip replaces that note.
 */
#include "engine/animation/pose_binding.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::detail {
namespace {

// Counts on the three channels of a group standing in a row as X, Y, Z: RotationZ less RotationX
// gives 2, which then indexes a three-element array.
int AxisOf(Channel channel, Channel first) { return static_cast<int>(channel) - static_cast<int>(first); }

bool IsRotation(Channel channel) { return channel >= Channel::RotationX && channel <= Channel::RotationZ; }

// Normalised lerp along the shorter way; cheap, and smooth enough for blend weights.
Quat Nlerp(Quat from, Quat to, float t) {
    // The ends come back bit for bit, without a normalise. A slot that nothing covers thus keeps
    // its rest turn exactly, and the exact comparison in Write can find that there is nothing to
    // write.
    if (t <= 0) return from;
    if (t >= 1) return to;
    // A quaternion and its negative are the same rotation. A negative dot means the two lie on
    // opposite halves, where a straight blend would go the long way round, or near zero length
    // when they almost cancel.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

// A layer's own pose from its sums: values and turns where its sources cover them, covers of at most 1.
float OwnValue(float sum, float cover) { return cover > 0 ? sum / cover : 0; }
// Cover can pass 1, as when two tracks of one clip key the same slot: values 2 and 4 at weight 1
// sum to 6 with cover 2, which OwnValue makes 3. Without the clamp, the 1 - cover that Apply gives
// to the rest value would turn negative.
float OwnCover(float cover) { return std::min(cover, 1.f); }
// A sum that nothing covers is still the zero quaternion from Clear, which is no rotation, so
// identity stands in for it. Its cover of 0 keeps it from having any effect.
Quat OwnTurn(Quat sum, float cover) { return cover > 0 ? glm::normalize(sum) : Quat(1, 0, 0, 0); }

// Whether a layer's sources hold a clip or a frozen pose: an upper layer that holds neither covers nothing, and so
// leaves the pose as the layers under it made it.
bool ShowsAnything(const std::array<LayerSource, 2>& sources) {
    return std::any_of(sources.begin(), sources.end(),
                       [](const LayerSource& source) { return source.weight > 0 && (source.clip || source.snapshot); });
}

// An empty mask lets every target through, while an empty entry names only the root, whose path is
// empty. An entry takes in its whole subtree: "Hips" allows "Hips" and "Hips/Leg", but not
// "HipsExtra", because the character after the match has to be a slash.
bool MaskAllows(const std::vector<std::string>& mask, const std::string& path) {
    if (mask.empty()) return true;
    return std::any_of(mask.begin(), mask.end(), [&](const std::string& entry) {
        if (entry.empty()) return path.empty();
        return path == entry || (path.size() > entry.size() && path.starts_with(entry) && path[entry.size()] == '/');
    });
}

// Several tracks often lack the same thing, such as three position axes of one absent object, and
// their texts are equal. Dropping repeats leaves one warning per clip for it.
void AddMissing(std::vector<std::string>& missing, std::string what) {
    if (std::find(missing.begin(), missing.end(), what) == missing.end()) missing.push_back(std::move(what));
}

}  // namespace

// Overwrites whatever was there with a pose that has no effect: cover 0 throughout, with identity
// for the turns.
void PoseBinding::LayerPose::Resize(std::size_t floats, std::size_t turns) {
    value.assign(floats, 0);
    cover.assign(floats, 0);
    turn.assign(turns, Quat(1, 0, 0, 0));
    turn_cover.assign(turns, 0);
}

void PoseBinding::LayerPose::Clear(std::size_t floats, std::size_t turns) {
    // The buffer is shared by bindings of different sizes, so it only grows, at least doubling:
    // from 10 slots to hold 12 it goes to 20. Resize wipes the old contents, which does no harm,
    // as the slots in use are cleared below anyway.
    if (value.size() < floats) Resize(std::max(floats, value.size() * 2), turn.size());
    if (turn.size() < turns) Resize(value.size(), std::max(turns, turn.size() * 2));
    std::fill_n(value.begin(), floats, 0.f);
    std::fill_n(cover.begin(), floats, 0.f);
    // Zero and not identity, because turns are added up here: an identity would count as one more
    // turn in the sum.
    std::fill_n(turn.begin(), turns, Quat(0, 0, 0, 0));
    std::fill_n(turn_cover.begin(), turns, 0.f);
}

// Holds a layer only until the next BlendLayer, whether of this binding or another. Callers read
// it out straight after blending, and two bindings must not blend at the same time.
PoseBinding::LayerPose PoseBinding::sum_;

void PoseBinding::Bind(Object& root, const CompiledGraph& graph) {
    // Moved aside rather than dropped, as the rest values in them are matched to the new slots
    // further down.
    const std::vector<Target> old_targets = std::move(targets_);
    const std::vector<FloatSlot> old_floats = std::move(floats_);
    const std::vector<RotationSlot> old_rotations = std::move(rotations_);
    targets_.clear();
    watches_.clear();
    target_paths_.clear();
    floats_.clear();
    rotations_.clear();
    clips_.clear();
    clip_keys_.clear();

    std::vector<std::string> missing;
    // All clips fill the same targets and slots. Two clips that key one axis of one object
    // therefore share a slot, which is what lets a cross-fade mix them.
    for (const Clip* clip : graph.clips()) BindClip(root, *clip, missing);
    for (const std::string& what : missing) {
        Log::Warning("Animator on '{}': {} is not there; add it or take it out of the clip", root.name, what);
    }

    // Rest values are the pose before any animation; a second bind must not take an animated pose for them.
    const auto same_object = [&](int old_target, int target) {
        // Indices follow the order in which tracks are met and may differ from one bind to the
        // next, so old and new targets are matched by object and not by position.
        return old_targets[old_target].object.handle() == targets_[target].object.handle();
    };
    for (FloatSlot& slot : floats_) {
        for (const FloatSlot& old : old_floats) {
            if (same_object(old.target, slot.target) && old.channel == slot.channel &&
                old.component.handle() == slot.component.handle() && old.property == slot.property) {
                slot.rest = old.rest;
            }
        }
    }
    for (RotationSlot& slot : rotations_) {
        for (const RotationSlot& old : old_rotations) {
            if (same_object(old.target, slot.target)) {
                // The two forms belong together: rest fills in where a turn is not fully covered,
                // rest_euler supplies the axes that a clip leaves unkeyed.
                slot.rest = old.rest;
                slot.rest_euler = old.rest_euler;
            }
        }
    }

    FindConstantTurns();

    const std::size_t layers = graph.layers().size();
    // One flat table, a row of targets per layer: with 5 targets, layer 1 and target 2 sit at
    // index 7. Allowed uses the same formula, so the table has to be rebuilt whenever the number
    // of targets changes.
    allowed_.assign(layers * targets_.size(), 0);
    additive_.assign(layers, false);
    for (std::size_t layer = 0; layer < layers; ++layer) {
        const AnimatorLayer& source = *graph.layers()[layer].source;
        // The bottom layer counts as a plain one whatever its setting says, since Apply builds it
        // on the rest values and there is nothing beneath it to add to.
        additive_[layer] = layer > 0 && source.blend == LayerBlend::Additive;
        for (std::size_t target = 0; target < targets_.size(); ++target) {
            allowed_[layer * targets_.size() + target] = MaskAllows(source.mask, target_paths_[target]);
        }
    }
    // Old snapshots are indexed by old slots and mean nothing now. The new ones cover nothing, so
    // a fade out of a snapshot that spans a bind shows the rest values, or the layers below, in
    // its place.
    snapshots_.assign(layers, {});
    for (LayerPose& frozen : snapshots_) frozen.Resize(floats_.size(), rotations_.size());
    frozen_.assign(layers, false);
    properties_.clear();
    for (std::size_t slot = 0; slot < floats_.size(); ++slot) {
        if (floats_[slot].channel == Channel::Property) properties_.push_back(static_cast<int>(slot));
    }
    switches_.clear();
    for (std::size_t target = 0; target < targets_.size(); ++target) {
        if (targets_[target].active >= 0) switches_.push_back(static_cast<int>(target));
    }
    result_.assign(floats_.size(), 0);
    result_turns_.assign(rotations_.size(), Quat(1, 0, 0, 0));
    // Being empty, it tells Snapshot that no layer has been shown yet, and its size no longer
    // matches the machine's layers, so the next Apply blends. The room reserved keeps NoteBlend
    // from allocating each frame.
    blended_.clear();
    blended_.reserve(layers);
    bound_ = true;
}

void PoseBinding::BindClip(Object& root, const Clip& clip, std::vector<std::string>& missing) {
    ClipBinding& binding = clips_.emplace_back(ClipBinding{.clip = &clip});
    // Pushed together with clips_, because BindingOf finds an index in one and uses it in the
    // other.
    clip_keys_.push_back(&clip);
    binding.tracks.resize(clip.tracks().size());
    for (std::size_t i = 0; i < clip.tracks().size(); ++i) {
        const Track& track = clip.tracks()[i];
        std::string lacking;
        const int target = TargetFor(root, track.path, lacking);
        // Rotation tracks get no slot of their own: Euler angles make a turn only when all three
        // axes are taken together, so they are gathered per target further down.
        const int slot = target < 0 || IsRotation(track.channel) ? -1 : FloatSlotFor(target, track, lacking);
        if (!lacking.empty()) AddMissing(missing, fmt::format("{} of clip '{}'", lacking, clip.name()));
        // The track's binding keeps slot -1 and joins no rotation, so Accumulate passes over it
        // and the rest of the clip still plays.
        if (target < 0) continue;
        // Set for rotation tracks as well, since FindConstantTurns and Accumulate read both values
        // through the axis indices of a RotationBinding.
        binding.tracks[i].constant = track.HoldsStill();
        binding.tracks[i].reference = track.Evaluate(0);
        if (!IsRotation(track.channel)) {
            binding.tracks[i].slot = slot;
            continue;
        }
        const int turn = RotationSlotFor(target);
        auto found = std::find_if(binding.rotations.begin(), binding.rotations.end(),
                                  [&](const RotationBinding& rotation) { return rotation.slot == turn; });
        // The first axis met creates the entry and the other axes of the same target join it. Axes
        // without a track stay at -1 and take their angle from the rest pose.
        if (found == binding.rotations.end()) found = binding.rotations.insert(found, RotationBinding{.slot = turn});
        found->tracks[AxisOf(track.channel, Channel::RotationX)] = static_cast<int>(i);
    }
    for (RotationBinding& rotation : binding.rotations) {
        Vec3 euler = rotations_[rotation.slot].rest_euler;
        for (int axis = 0; axis < 3; ++axis) {
            if (rotation.tracks[axis] >= 0) euler[axis] = clip.tracks()[rotation.tracks[axis]].Evaluate(0);
        }
        rotation.reference_inverse = Inverse(Euler(euler));
    }
}

// Saves working out a quaternion each frame for turns that cannot change. With rest angles (10, 0,
// 0) and a lone Y track that stays at 90, the turn of (10, 90, 0) is kept; a single keyed axis
// that moves is enough to keep none.
void PoseBinding::FindConstantTurns() {
    for (ClipBinding& binding : clips_) {
        for (RotationBinding& rotation : binding.rotations) {
            Vec3 euler = rotations_[rotation.slot].rest_euler;
            bool constant = true;
            for (int axis = 0; axis < 3; ++axis) {
                const int track = rotation.tracks[axis];
                if (track < 0) continue;
                constant &= binding.tracks[track].constant;
                euler[axis] = binding.tracks[track].reference;
            }
            rotation.constant = constant ? std::optional<Quat>(Euler(euler)) : std::nullopt;
        }
    }
}

// Gives null for a clip that was not in the graph at the last bind, and BlendLayer then adds
// nothing for it.
const PoseBinding::ClipBinding* PoseBinding::BindingOf(const Clip* clip) const {
    // A graph lists each clip once.
    const auto key = std::find(clip_keys_.begin(), clip_keys_.end(), clip);
    return key == clip_keys_.end() ? nullptr : &clips_[key - clip_keys_.begin()];
}

int PoseBinding::TargetFor(Object& root, const std::string& path, std::string& missing) {
    Ref<Object> object = path.empty() ? Ref<Object>(root) : root.Find(path);
    if (!object) {
        missing = fmt::format("'{}'", path);
        return -1;
    }
    // Compared by object, not by path, so that two paths leading to one object share a target. The
    // path stored is the first one met, and the layer masks are tested against that.
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].object == object) return static_cast<int>(i);
    }
    // These three arrays share one index and have to grow together.
    targets_.push_back({.object = object});
    watches_.push_back({.handle = object.handle()});
    target_paths_.push_back(path);
    return static_cast<int>(targets_.size()) - 1;
}

int PoseBinding::FloatSlotFor(int target_index, const Track& track, std::string& missing) {
    Target& target = targets_[target_index];
    Object& object = *target.object;
    // The value the object has at this moment becomes the rest value; where the slot existed
    // before, Bind then puts the earlier one back.
    const auto add = [&](float rest) {
        floats_.push_back({.target = target_index, .channel = track.channel, .rest = rest});
        return static_cast<int>(floats_.size()) - 1;
    };
    // Channels of the object itself remember their slot in the target, where Write looks for it,
    // so a later track on the same channel finds it there. Everything else falls through to the
    // search among components.
    switch (track.channel) {
        case Channel::PositionX:
        case Channel::PositionY:
        case Channel::PositionZ: {
            const int axis = AxisOf(track.channel, Channel::PositionX);
            if (target.position[axis] < 0) target.position[axis] = add(object.LocalPosition()[axis]);
            return target.position[axis];
        }
        case Channel::ScaleX:
        case Channel::ScaleY:
        case Channel::ScaleZ: {
            const int axis = AxisOf(track.channel, Channel::ScaleX);
            if (target.scale[axis] < 0) target.scale[axis] = add(object.LocalScale()[axis]);
            return target.scale[axis];
        }
        case Channel::Active:
            if (target.active < 0) target.active = add(object.IsActiveSelf() ? 1.f : 0.f);
            return target.active;
        default: break;
    }

    Ref<Component> component;
    AnimatedProperties* properties = nullptr;
    int seen = 0;
    // The index counts only components that have animated properties and pass the type test, when
    // there is one. Index 1 with no type means the second such component on the object; once one
    // is found, the rest are passed over.
    object.ForEach<AnimatedProperties>([&](Component& candidate, AnimatedProperties& animated) {
        if (component || (track.component.type && !track.component.type(candidate))) return;
        if (seen++ == track.component.index) {
            component = candidate;
            properties = &animated;
        }
    });
    if (!component) {
        missing = fmt::format("component {} with animated properties on '{}'", track.component.index,
                              target_paths_[target_index]);
        return -1;
    }
    // Slots for position, scale and activity hold no component, so they cannot match here.
    for (std::size_t i = 0; i < floats_.size(); ++i) {
        if (floats_[i].component == component && floats_[i].property == track.property) return static_cast<int>(i);
    }
    // Asking for the present value also tells whether the property exists, and that has to be
    // known before a slot is added for it.
    const std::optional<float> rest = properties->GetAnimated(track.property);
    if (!rest) {
        missing = fmt::format("property '{}' on '{}'", track.property, target_paths_[target_index]);
        return -1;
    }
    const int slot = add(*rest);
    floats_[slot].property = track.property;
    floats_[slot].component = component;
    floats_[slot].properties = properties;
    return slot;
}

// One slot serves all three axes, so the first rotation track on a target creates it and the
// others reuse it.
int PoseBinding::RotationSlotFor(int target_index) {
    Target& target = targets_[target_index];
    if (target.rotation < 0) {
        const Quat rest = target.object->LocalRotation();
        rotations_.push_back({.target = target_index, .rest = rest, .rest_euler = EulerAngles(rest)});
        target.rotation = static_cast<int>(rotations_.size()) - 1;
    }
    return target.rotation;
}

void PoseBinding::Snapshot(int layer) {
    if (!bound_) return;
    reblend_ = true;
    // A second freeze before the next blend keeps the first: the layer still shows what it showed then.
    if (frozen_[layer]) return;
    frozen_[layer] = true;
    LayerPose& frozen = snapshots_[layer];
    // Bind empties blended_, so any layer index lies past its end until the next Apply or Skip.
    if (static_cast<int>(blended_.size()) <= layer) {
        // Not blended since it was bound: nothing shown yet.
        frozen.Resize(floats_.size(), rotations_.size());
        return;
    }
    const Blended& shown = blended_[layer];
    // At weight 0 an upper layer showed nothing, so it freezes as covering nothing. The old values
    // may stay, because AccumulateSnapshot multiplies them by their cover.
    if (layer > 0 && shown.weight <= 0) {
        std::fill(frozen.cover.begin(), frozen.cover.end(), 0.f);
        std::fill(frozen.turn_cover.begin(), frozen.turn_cover.end(), 0.f);
        return;
    }
    // Worked out again from what the last blend took, rather than kept from every blend for this rare case.
    BlendLayer(layer, shown.sources);
    // The sources may include this layer's earlier snapshot, when a fade out of one is itself cut
    // short. BlendLayer has already read it into sum_, so it can be overwritten now. An old value
    // of 10 at weight 0.25 and a clip's 20 at 0.75 freeze as 17.5.
    for (std::size_t slot = 0; slot < floats_.size(); ++slot) {
        frozen.value[slot] = OwnValue(sum_.value[slot], sum_.cover[slot]);
        frozen.cover[slot] = OwnCover(sum_.cover[slot]);
    }
    for (std::size_t slot = 0; slot < rotations_.size(); ++slot) {
        frozen.turn[slot] = OwnTurn(sum_.turn[slot], sum_.turn_cover[slot]);
        frozen.turn_cover[slot] = OwnCover(sum_.turn_cover[slot]);
    }
}

bool PoseBinding::BlendsAsBefore(const StateMachine& machine) const {
    // Sources can look equal while their outcome is not: a new snapshot has other contents behind
    // the same flag, and after a Skip the noted blend was never worked out into result_.
    if (reblend_ || skipped_ || static_cast<int>(blended_.size()) != machine.LayerCount()) return false;
    // A clip that holds still shows the same at any time.
    const auto same = [](const LayerSource& a, const LayerSource& b) {
        // Compared exactly, as any change in weight or time, however small, asks for a new blend.
        return a.clip == b.clip && a.snapshot == b.snapshot && a.weight == b.weight &&
               (a.sample_time == b.sample_time || (a.clip && a.clip->HoldsStill()));
    };
    for (int layer = 0; layer < machine.LayerCount(); ++layer) {
        const Blended& before = blended_[layer];
        if (before.weight != machine.Weight(layer)) return false;
        const std::array<LayerSource, 2> now = machine.Sources(layer);
        if (!same(now[0], before.sources[0]) || !same(now[1], before.sources[1])) return false;
    }
    return true;
}

void PoseBinding::Accumulate(const ClipBinding& binding, float time, float weight, bool additive, int layer) {
    const std::vector<Track>& tracks = binding.clip->tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const TrackBinding& track = binding.tracks[i];
        // A target the mask leaves out adds no cover either, so the layers below show through
        // there.
        if (track.slot < 0 || !Allowed(layer, floats_[track.slot].target)) continue;
        float value = track.constant ? track.reference : tracks[i].Evaluate(time);
        // An additive layer carries the change since the clip's start: a track at 5 at time 0 and
        // at 8 now gives 3, which at weight 0.5 adds 1.5 to the sum.
        if (additive) value -= track.reference;
        sum_.value[track.slot] += weight * value;
        sum_.cover[track.slot] += weight;
    }
    for (const RotationBinding& rotation : binding.rotations) {
        const RotationSlot& slot = rotations_[rotation.slot];
        if (!Allowed(layer, slot.target)) continue;
        Quat turn;
        if (rotation.constant) {
            turn = *rotation.constant;
        } else {
            Vec3 euler = slot.rest_euler;
            for (int axis = 0; axis < 3; ++axis) {
                const int keyed = rotation.tracks[axis];
                if (keyed < 0) continue;
                const TrackBinding& track = binding.tracks[keyed];
                euler[axis] = track.constant ? track.reference : tracks[keyed].Evaluate(time);
            }
            turn = Euler(euler);
        }
        // The reference goes on the left because Apply multiplies this turn on the right of what
        // lies below. A result equal to the reference then ends up at exactly the clip's turn.
        if (additive) turn = rotation.reference_inverse * turn;
        Quat& sum = sum_.turn[rotation.slot];
        // Either sign is the same turn, but opposite signs would cancel in the sum. The first turn
        // meets a zero sum, has a dot of 0 and is taken as it is; later ones are aligned to it.
        if (glm::dot(sum, turn) < 0) turn = -turn;
        sum += turn * weight;
        sum_.turn_cover[rotation.slot] += weight;
    }
}

// Applies neither mask nor reference, as the frozen pose is the layer's own result with both
// already in it.
void PoseBinding::AccumulateSnapshot(int layer, float weight) {
    const LayerPose& frozen = snapshots_[layer];
    for (std::size_t slot = 0; slot < floats_.size(); ++slot) {
        // Frozen values are stored divided by their cover, so the cover comes back in here. A
        // value of 10 with cover 0.8 at weight 0.5 adds 4 to the sum and 0.4 to the cover, from
        // which OwnValue gets 10 again.
        sum_.value[slot] += weight * frozen.cover[slot] * frozen.value[slot];
        sum_.cover[slot] += weight * frozen.cover[slot];
    }
    for (std::size_t slot = 0; slot < rotations_.size(); ++slot) {
        Quat turn = frozen.turn[slot];
        Quat& sum = sum_.turn[slot];
        if (glm::dot(sum, turn) < 0) turn = -turn;
        sum += turn * (weight * frozen.turn_cover[slot]);
        sum_.turn_cover[slot] += weight * frozen.turn_cover[slot];
    }
}

void PoseBinding::BlendLayer(int layer, const std::array<LayerSource, 2>& sources) {
    sum_.Clear(floats_.size(), rotations_.size());
    for (const LayerSource& source : sources) {
        if (source.weight <= 0) continue;
        if (source.snapshot) {
            AccumulateSnapshot(layer, source.weight);
            continue;
        }
        // A state without a clip adds nothing, and its share stays uncovered: 0.3 of the way into
        // a fade from such a state, the cover is 0.3 and what lies beneath fills the other 0.7.
        if (const ClipBinding* binding = source.clip ? BindingOf(source.clip) : nullptr) {
            Accumulate(*binding, source.sample_time, source.weight, additive_[layer], layer);
        }
    }
}

void PoseBinding::Apply(const StateMachine& machine, Handle owner) {
    if (!bound_) return;
    // A pose held still, as most props and hidden panels are, blends to what it did: only the writing is due again,
    // since something else may have moved a target meanwhile.
    if (BlendsAsBefore(machine)) {
        Write(owner, true);
        return;
    }
    NoteBlend(machine);
    skipped_ = false;
    for (int layer = 0; layer < machine.LayerCount(); ++layer) {
        const float weight = blended_[layer].weight;
        // The bottom layer always runs, even with no clip, because it is what refills result_ with
        // rest values. Without it the upper layers would pile onto the last frame's result.
        if (layer > 0 && (weight <= 0 || !ShowsAnything(blended_[layer].sources))) continue;
        BlendLayer(layer, blended_[layer].sources);
        for (std::size_t slot = 0; slot < floats_.size(); ++slot) {
            const float cover = OwnCover(sum_.cover[slot]);
            const float value = OwnValue(sum_.value[slot], sum_.cover[slot]);
            if (layer == 0) {
                // With a rest value of 2 and a clip value of 10 covered to 0.25, this gives 2.5 +
                // 1.5 = 4.
                result_[slot] = value * cover + floats_[slot].rest * (1 - cover);
            } else if (additive_[layer]) {
                result_[slot] += weight * cover * value;
            } else {
                // The layer's weight and its cover multiply: at 0.5 each, the result goes a
                // quarter of the way to the layer's value. A slot without cover stays as it was.
                result_[slot] = Lerp(result_[slot], value, weight * cover);
            }
        }
        for (std::size_t slot = 0; slot < rotations_.size(); ++slot) {
            const float cover = OwnCover(sum_.turn_cover[slot]);
            const Quat turn = OwnTurn(sum_.turn[slot], sum_.turn_cover[slot]);
            if (layer == 0) {
                result_turns_[slot] = Nlerp(rotations_[slot].rest, turn, cover);
            } else if (additive_[layer]) {
                // Blending from identity scales the added turn, as a factor scales an added
                // number.
                result_turns_[slot] = result_turns_[slot] * Nlerp(Quat(1, 0, 0, 0), turn, weight * cover);
            } else {
                result_turns_[slot] = Nlerp(result_turns_[slot], turn, weight * cover);
            }
        }
    }
    Write(owner, false);
}

void PoseBinding::NoteBlend(const StateMachine& machine) {
    blended_.clear();
    reblend_ = false;
    // From here on a Snapshot may freeze again, since there is a newer blend to freeze.
    std::fill(frozen_.begin(), frozen_.end(), false);
    for (int layer = 0; layer < machine.LayerCount(); ++layer)
        blended_.push_back({machine.Weight(layer), machine.Sources(layer)});
}

void PoseBinding::Skip(const StateMachine& machine) {
    if (!bound_) return;
    NoteBlend(machine);
    // blended_ now matches the machine while result_ does not; without this flag the next Apply
    // could take them as equal and write an old result.
    skipped_ = true;
}

void PoseBinding::Write(Handle owner, bool as_before) {
    // Axes that no clip keys keep what the object has now, so other code can go on moving X and Z
    // while a clip drives Y.
    const auto axes = [&](const int(&slots)[3], Vec3 now) {
        for (int axis = 0; axis < 3; ++axis) {
            if (slots[axis] >= 0) now[axis] = result_[slots[axis]];
        }
        return now;
    };
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        Watch& watch = watches_[i];
        const Handle handle = watch.handle;
        if (!handle.IsAlive()) continue;
        const bool held = watch.known && Object::LocalPoseStamp(handle) == watch.stamp;
        // Left as the last Write left it or found it, to which the same blend comes again.
        if (held && as_before) continue;
        Target& target = targets_[i];
        Seen& seen = target.seen;
        // Something else moved the object, or it has not been read yet, so the pose is read anew.
        // Unkeyed axes would otherwise be set back to old values.
        if (!held) {
            const Object& object = *target.object;
            seen = {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
            watch = {handle, Object::LocalPoseStamp(handle), true};
        }
        const Vec3 position = axes(target.position, seen.position);
        const Quat rotation = target.rotation >= 0 ? result_turns_[target.rotation] : seen.rotation;
        const Vec3 scale = axes(target.scale, seen.scale);
        // Exact equality is enough: a pose that comes out the same calls no setter.
        if (position == seen.position && rotation == seen.rotation && scale == seen.scale) continue;
        Object& object = *target.object;
        if (position != seen.position) object.SetLocalPosition(position);
        if (rotation != seen.rotation) object.SetLocalRotation(rotation);
        if (scale != seen.scale) object.SetLocalScale(scale);
        seen = {position, rotation, scale};
        // Taken after the setters, so that these writes do not pass for a move from outside the
        // next time.
        watch.stamp = Object::LocalPoseStamp(handle);
    }
    // By index, as a hook run from here may bind this again.
    for (std::size_t n = 0; n < properties_.size(); ++n) {
        const FloatSlot& property = floats_[properties_[n]];
        // No stamp tells whether something else changed a property, so these are written each
        // time, even when the blend is the same as before.
        if (property.component) property.properties->SetAnimated(property.property, result_[properties_[n]]);
    }
    // Last, because a change of activity runs hooks that may change anything, this animator included.
    for (std::size_t n = 0; n < switches_.size(); ++n) {
        const int i = switches_[n];
        Object* object = targets_[i].object.get();
        if (!object) continue;
        // A blended flag switches at the halfway point: an active state at weight 0.6 against an
        // inactive one at 0.4 gives 0.6, which is active.
        const bool active = result_[targets_[i].active] >= 0.5f;
        if (object->IsActiveSelf() == active) continue;
        object->SetActive(active);
        // The hooks may have destroyed the owner and this binding with it, so no member can be
        // read after that.
        if (!owner.IsAlive()) return;
    }
}

}  // namespace engine::detail
