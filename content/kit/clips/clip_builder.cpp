/*
 * Collects keys as pending tracks and turns them into a clip only in Build. Nothing is sorted or
 * smoothed before then, so Loop may be called before or after the keys it affects. Build changes
 * nothing in the builder and makes a new clip at each call.
 */
#include "content/kit/clips/clip_builder.h"

#include <algorithm>
#include <cmath>

namespace kit {

using namespace engine;

ClipBuilder::ClipBuilder(std::string name, float length) : name_(std::move(name)), length_(length) {}

ClipBuilder& ClipBuilder::Loop(bool loop) {
    loop_ = loop;
    return *this;
}

// Splits vector keys into three float tracks. It counts up from the first channel, so the X, Y and
// Z channels must stay next to each other in the enum.
void ClipBuilder::Vector(const std::string& path, Channel first, VecKeys keys) {
    for (int axis = 0; axis < 3; ++axis) {
        PendingTrack track{.path = path, .channel = static_cast<Channel>(static_cast<int>(first) + axis)};
        for (const auto& [time, value] : keys) track.keys.emplace_back(time, value[axis]);
        tracks_.push_back(std::move(track));
    }
}

ClipBuilder& ClipBuilder::Move(const std::string& path, VecKeys keys) {
    Vector(path, Channel::PositionX, keys);
    return *this;
}
ClipBuilder& ClipBuilder::Rotate(const std::string& path, VecKeys keys) {
    Vector(path, Channel::RotationX, keys);
    return *this;
}
ClipBuilder& ClipBuilder::Scale(const std::string& path, VecKeys keys) {
    Vector(path, Channel::ScaleX, keys);
    return *this;
}

ClipBuilder& ClipBuilder::Active(const std::string& path, std::initializer_list<std::pair<float, bool>> keys) {
    PendingTrack track{.path = path, .channel = Channel::Active};
    for (const auto& [time, on] : keys) track.keys.emplace_back(time, on ? 1.f : 0.f);
    tracks_.push_back(std::move(track));
    return *this;
}

ClipBuilder& ClipBuilder::Property(const std::string& path, const std::string& property, FloatKeys keys,
                                   int component) {
    tracks_.push_back({.path = path,
                       .channel = Channel::Property,
                       .keys = {keys.begin(), keys.end()},
                       .property = property,
                       .component = component});
    return *this;
}

ClipBuilder& ClipBuilder::Event(float seconds, std::string function, std::string text) {
    events_.push_back({.time = seconds, .function = std::move(function), .text = std::move(text)});
    return *this;
}

// Slopes that follow the neighbours and flatten at turning points, so a key is never overshot.
Curve ClipBuilder::Smooth(std::vector<std::pair<float, float>> keys) const {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // With a length of 0.6 and a last key at 0.3, a loop gains a key at 0.6 with the first key's
    // value. A last key within 0.0001 of the end counts as being there.
    if (loop_ && !keys.empty() && keys.back().first < length_ - 1e-4f) keys.emplace_back(length_, keys.front().second);
    const std::size_t n = keys.size();
    std::vector<Curve::Key> out(n);
    auto secant = [&](std::size_t a, std::size_t b) {
        const float dt = keys[b].first - keys[a].first;
        // Two keys at the same time give a flat slope instead of a division by zero.
        return dt > 1e-6f ? (keys[b].second - keys[a].second) / dt : 0.f;
    };
    // A loop's ends see each other as neighbours.
    const bool wraps = loop_ && n > 2 && std::abs(keys.front().second - keys.back().second) < 1e-5f;
    for (std::size_t i = 0; i < n; ++i) {
        out[i].time = keys[i].first;
        out[i].value = keys[i].second;
        float before, after;
        if (i == 0 || i + 1 == n) {
            // The end keys of a clip that does not wrap keep the slopes a Curve::Key starts with.
            if (!wraps) continue;
            before = secant(n - 2, n - 1);
            after = secant(0, 1);
        } else {
            before = secant(i - 1, i);
            after = secant(i, i + 1);
        }
        // The harmonic mean leans to the gentler side: 2 and 6 give 3, not 4. Opposite signs or a
        // zero give 0, which also keeps the divisor from being zero.
        const float slope = before * after <= 0 ? 0 : 2 * before * after / (before + after);
        out[i].slope_in = out[i].slope_out = slope;
    }
    return Curve(std::move(out));
}

ClipRef ClipBuilder::Build() const {
    auto clip = std::make_shared<Clip>(name_, loop_ ? ClipWrap::Loop : ClipWrap::Once);
    clip->SetLength(length_);
    for (const PendingTrack& track : tracks_) {
        if (track.channel == Channel::Active) {
            // On and off skip Smooth, so these keys are not sorted: they are passed on in the
            // order they were written.
            std::vector<Curve::Key> steps;
            for (const auto& [time, value] : track.keys) steps.push_back({time, value});
            clip->Key(track.path, Channel::Active, Curve(std::move(steps)), Interpolation::Step);
        } else if (track.channel == Channel::Property) {
            clip->Property(track.path, ComponentSelector::At(track.component), track.property, Smooth(track.keys));
        } else {
            clip->Key(track.path, track.channel, Smooth(track.keys));
        }
    }
    for (const ClipEvent& event : events_) clip->Event(event);
    return clip;
}

}  // namespace kit
