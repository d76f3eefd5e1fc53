/*
 * Scans for the first key at or past the time and blends from the key before it: between keys at 0
 * and 1, time 0.25 mixes in a quarter.
 */
#include "engine/render/gradient.h"

#include "engine/core/maths.h"

namespace engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            return Lerp(a.color, b.color, InverseLerp(a.time, b.time, time));
        }
    }
    return keys.back().color;
}

}  // namespace engine
