#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

// A value over time through cubic keys. It clamps its input to the keys' span, never its output. Empty gives 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope_in = 0;
        float slope_out = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    // Points are {time, value} in rising time.
    static Curve Linear(std::initializer_list<Vec2> points = {{0, 0}, {1, 1}});
    // Eases in and out, and never overshoots a point.
    static Curve Smooth(std::initializer_list<Vec2> points = {{0, 0}, {1, 1}});
    static Curve Constant(float value);

    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
