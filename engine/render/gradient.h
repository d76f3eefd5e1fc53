#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// Colours along 0..1, for particles over their life, lines along their length and trails along their age.
// Keys are in rising time; empty is white; outside the keys it holds the end colours.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;

    static Gradient Between(Color from, Color to) { return {{{0, from}, {1, to}}}; }
    static Gradient Fade(Color color) { return Between(color, color.WithAlpha(0)); }
    Color Evaluate(float time) const;
};

}  // namespace engine
