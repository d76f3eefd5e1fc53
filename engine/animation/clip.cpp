/*
 * Builds clips out of keyed tracks and timed events, and samples one track at a time. Every track
 * is added through Key, whichever builder was called, so the length taken from the content and the
 * still flag are kept up to date there; Event extends the same length. The builders return the
 * clip so that calls chain.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace engine {

// A step track takes the last key at or before the time. With keys (0, 0), (0.4, 1) and (0.6, 0),
// time 0.4 finds 0.6 as the first later key and steps back to the value 1. Before the first key
// its value is given, and a step track without keys gives 0.
float Track::Evaluate(float time) const {
    if (interpolation == Interpolation::Cubic) return curve.Evaluate(time);
    const std::vector<Curve::Key>& keys = curve.keys();
    if (keys.empty()) return 0;
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float at, const Curve::Key& key) { return at < key.time; });
    return after == keys.begin() ? keys.front().value : std::prev(after)->value;
}

// Values are compared exactly. Equal values are not enough for a cubic track, since a slope at a
// key would swing the curve away between them. No keys at all counts as still.
bool Track::HoldsStill() const {
    const std::vector<Curve::Key>& keys = curve.keys();
    return std::all_of(keys.begin(), keys.end(), [&](const Curve::Key& key) {
        return key.value == keys.front().value &&
               (interpolation == Interpolation::Step || (key.slope_in == 0 && key.slope_out == 0));
    });
}

Clip::Clip(std::string name, ClipWrap wrap) : name_(std::move(name)), loop_(wrap == ClipWrap::Loop) {}

// A set length wins even when keys or events lie beyond it. The floor keeps the result above zero
// for an empty clip too.
float Clip::Length() const { return std::max(length_ > 0 ? length_ : content_length_, kMinLength); }

// Zero or less goes back to the length taken from keys and events.
Clip& Clip::SetLength(float seconds) {
    length_ = std::max(seconds, 0.f);
    return *this;
}

Clip& Clip::Key(std::string path, Channel channel, Curve curve, Interpolation interpolation) {
    if (curve.keys().empty()) return *this;
    // Reads the last key as the latest one, and must come before the curve is moved into the
    // track.
    content_length_ = std::max(content_length_, curve.keys().back().time);
    if (channel == Channel::Active) interpolation = Interpolation::Step;
    tracks_.push_back(
        {.path = std::move(path), .channel = channel, .curve = std::move(curve), .interpolation = interpolation});
    // Tracks are only ever added, so testing the newest one is enough; one moving track clears the
    // flag for good.
    still_ = still_ && tracks_.back().HoldsStill();
    return *this;
}

Clip& Clip::Position(const std::string& path, Curve x, Curve y, Curve z) {
    return Key(path, Channel::PositionX, std::move(x))
        .Key(path, Channel::PositionY, std::move(y))
        .Key(path, Channel::PositionZ, std::move(z));
}

Clip& Clip::Rotation(const std::string& path, Curve x, Curve y, Curve z) {
    return Key(path, Channel::RotationX, std::move(x))
        .Key(path, Channel::RotationY, std::move(y))
        .Key(path, Channel::RotationZ, std::move(z));
}

Clip& Clip::Scale(const std::string& path, Curve x, Curve y, Curve z) {
    return Key(path, Channel::ScaleX, std::move(x))
        .Key(path, Channel::ScaleY, std::move(y))
        .Key(path, Channel::ScaleZ, std::move(z));
}

Clip& Clip::Active(std::string path, std::initializer_list<Vec2> steps) {
    return Key(std::move(path), Channel::Active, Curve::Linear(steps), Interpolation::Step);
}

Clip& Clip::Property(std::string path, ComponentSelector component, std::string property, Curve curve,
                     Interpolation interpolation) {
    const std::size_t before = tracks_.size();
    Key(std::move(path), Channel::Property, std::move(curve), interpolation);
    // Key adds nothing for an empty curve. Without this test the component and property would land
    // on the track before, or on none at all.
    if (tracks_.size() > before) {
        tracks_.back().component = component;
        tracks_.back().property = std::move(property);
    }
    return *this;
}

Clip& Clip::Color(const std::string& path, ComponentSelector component, Curve r, Curve g, Curve b, Curve a) {
    return Property(path, component, "color.r", std::move(r))
        .Property(path, component, "color.g", std::move(g))
        .Property(path, component, "color.b", std::move(b))
        .Property(path, component, "color.a", std::move(a));
}

Clip& Clip::Event(ClipEvent event) {
    content_length_ = std::max(content_length_, event.time);
    // Searching for the first strictly later event puts a new one behind those of equal time: a
    // second event at 0.5 follows the first.
    const auto after = std::upper_bound(events_.begin(), events_.end(), event.time,
                                        [](float at, const ClipEvent& other) { return at < other.time; });
    events_.insert(after, std::move(event));
    return *this;
}

}  // namespace engine
