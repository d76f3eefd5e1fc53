#pragma once

// Clips written as keys per part path:
//
//   ClipRef walk = kit::ClipBuilder("Walk", 0.6f).Loop()
//       .Rotate("Body/LegL", {{0, {25, 0, 0}}, {0.3f, {-25, 0, 0}}})
//       .Move("Body", {{0, {0, 0, 0}}, {0.15f, {0, 0.06f, 0}}, {0.3f, {0, 0, 0}}})
//       .Event(0.15f, "Step");
//
// Keys ease through their values without overshooting. A looping clip whose keys stop short of its length comes
// back to its first key at the end, so loops never jump.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/clip.h"

namespace kit {

using engine::ClipRef;

class ClipBuilder {
public:
    using VecKeys = std::initializer_list<std::pair<float, engine::Vec3>>;  // {seconds, value}
    using FloatKeys = std::initializer_list<std::pair<float, float>>;

    ClipBuilder(std::string name, float length);

    ClipBuilder& Loop(bool loop = true);
    ClipBuilder& Move(const std::string& path, VecKeys keys);    // local position, metres
    ClipBuilder& Rotate(const std::string& path, VecKeys keys);  // local Euler degrees
    ClipBuilder& Scale(const std::string& path, VecKeys keys);
    // {seconds, on}; steps.
    ClipBuilder& Active(const std::string& path, std::initializer_list<std::pair<float, bool>> keys);
    // A float of the index-th AnimatedProperties component of the target ("color.a", "fill").
    ClipBuilder& Property(const std::string& path, const std::string& property, FloatKeys keys, int component = 0);
    ClipBuilder& Event(float seconds, std::string function, std::string text = {});

    ClipRef Build() const;
    operator ClipRef() const { return Build(); }  // NOLINT: lets a builder stand where a clip is wanted

private:
    engine::Curve Smooth(std::vector<std::pair<float, float>> keys) const;
    void Vector(const std::string& path, engine::Channel first, VecKeys keys);

    std::string name_;
    float length_;
    bool loop_ = false;
    struct PendingTrack {
        std::string path;
        engine::Channel channel;
        std::vector<std::pair<float, float>> keys;
        std::string property;
        int component = 0;
    };
    std::vector<PendingTrack> tracks_;
    std::vector<engine::ClipEvent> events_;
};

}  // namespace kit
