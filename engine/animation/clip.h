#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/object.h"

namespace engine {

// What one track of a clip keys on its target object.
enum class Channel : std::uint8_t {
    PositionX,  // local position, in metres
    PositionY,
    PositionZ,
    RotationX,  // local rotation as Euler degrees, turned in the order z, x, y; blended as a quaternion
    RotationY,
    RotationZ,
    ScaleX,  // local scale
    ScaleY,
    ScaleZ,
    Active,    // the object's own active flag: on from 0.5 up; always steps
    Property,  // a float of a component that implements AnimatedProperties
};

enum class Interpolation : std::uint8_t {
    Cubic,  // through the curve's keys and slopes
    Step,   // each key's value holds until the next key
};

// Which component of the target a property track writes to: the index-th one that implements AnimatedProperties,
// counting only components of one type when a type is given.
struct ComponentSelector {
    Object::Filter type = nullptr;  // null: any
    int index = 0;

    template <class T>
    static ComponentSelector Of(int index = 0) {
        return {&Object::Is<T>, index};
    }
    static ComponentSelector At(int index) { return {nullptr, index}; }
};

// One keyed float.
struct Track {
    std::string path;  // the target, relative to the animated object ("Body/Head"); empty for the object itself
    Channel channel = Channel::PositionX;
    ComponentSelector component;  // for Channel::Property
    std::string property;         // for Channel::Property: "color.a", "fill", ...
    Curve curve;
    Interpolation interpolation = Interpolation::Cubic;

    // Clip time in seconds; clamped to the keys' span like the curve.
    float Evaluate(float time) const;
    // Whether it gives the same value at every time: its keys hold one value, and a cubic one stays flat.
    bool HoldsStill() const;
};

// A named call at a time of a clip, with an optional argument of each kind.
struct ClipEvent {
    float time = 0;  // seconds into the clip
    std::string function;
    std::string text;
    float number = 0;
    int integer = 0;
};

// What a clip does past its end: hold the last pose, or start again.
enum class ClipWrap : std::uint8_t { Once, Loop };

// Keyed motion of a hierarchy of rigid parts, shared by every animator that plays it. Build it whole, then share it
// as a ClipRef; it must not change while an animator holds it.
//
//   auto wave = std::make_shared<Clip>("Wave", ClipWrap::Loop);
//   wave->Rotation("Body/ArmL", {}, {}, Curve::Smooth({{0, 0}, {0.5f, 40}, {1, 0}}))
//        .Active("Body/Sparkle", {{0, 0}, {0.4f, 1}, {0.6f, 0}})
//        .Event({.time = 0.5f, .function = "Whoosh"});
class Clip {
public:
    explicit Clip(std::string name, ClipWrap wrap = ClipWrap::Once);

    const std::string& name() const { return name_; }
    bool loops() const { return loop_; }
    // In seconds: the length set, or else the time of the last key or event; never under kMinLength.
    float Length() const;
    static constexpr float kMinLength = 1.f / 60;

    Clip& SetLength(float seconds);

    // An empty curve keys nothing, so vector channels may key only some axes.
    Clip& Key(std::string path, Channel channel, Curve curve, Interpolation interpolation = Interpolation::Cubic);
    Clip& Position(const std::string& path, Curve x, Curve y, Curve z);
    Clip& Rotation(const std::string& path, Curve x, Curve y, Curve z);  // Euler degrees
    Clip& Scale(const std::string& path, Curve x, Curve y, Curve z);
    // Points are {time, 0 or 1} in rising time.
    Clip& Active(std::string path, std::initializer_list<Vec2> steps);
    Clip& Property(std::string path, ComponentSelector component, std::string property, Curve curve,
                   Interpolation interpolation = Interpolation::Cubic);
    // Keys "color.r", "color.g", "color.b" and "color.a"; empty curves key nothing.
    Clip& Color(const std::string& path, ComponentSelector component, Curve r, Curve g, Curve b, Curve a);
    Clip& Event(ClipEvent event);

    const std::vector<Track>& tracks() const { return tracks_; }
    // Whether every track holds still, so that the clip's time changes nothing of the pose it gives.
    bool HoldsStill() const { return still_; }
    const std::vector<ClipEvent>& events() const { return events_; }  // in rising time; equal times keep their order

private:
    std::string name_;
    bool loop_ = false;
    float length_ = 0;          // 0: from the keys and events
    float content_length_ = 0;  // the last key or event
    bool still_ = true;
    std::vector<Track> tracks_;
    std::vector<ClipEvent> events_;
};

using ClipRef = std::shared_ptr<const Clip>;

}  // namespace engine
