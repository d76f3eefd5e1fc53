#pragma once

#include <optional>
#include <string_view>

namespace engine {

// A component whose named float properties animation clips may key: a renderer's "color.a", a widget's
// "anchored.x" or "fill". The animator writes the pose of transforms and object activity itself; everything else
// goes through this. Colours are keyed per channel: "color.r", "color.g", "color.b", "color.a".
class AnimatedProperties {
public:
    // False for a property it does not have.
    virtual bool SetAnimated(std::string_view property, float value) = 0;
    virtual std::optional<float> GetAnimated(std::string_view property) const = 0;

protected:
    ~AnimatedProperties() = default;
};

}  // namespace engine
