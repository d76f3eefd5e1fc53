/*
 * Builds and evaluates piecewise cubic curves. The factories turn points into keys and fill in the
 * slopes; Evaluate finds the two keys around a time and blends their values and slopes. Keys must
 * come in rising time, as the search is binary and nothing here sorts them.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Curve::Key> KeysAt(std::initializer_list<Vec2> points) {
    std::vector<Curve::Key> keys;
    for (const Vec2& point : points) keys.push_back({point.x, point.y, 0, 0});
    return keys;
}

// Two keys at the same time give a flat slope instead of a division by zero.
float Secant(const Curve::Key& a, const Curve::Key& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.f;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

Curve Curve::Linear(std::initializer_list<Vec2> points) {
    std::vector<Key> keys = KeysAt(points);
    // Both ends of a piece get its secant, which reduces the cubic to a straight line.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        keys[i].slope_out = keys[i + 1].slope_in = Secant(keys[i], keys[i + 1]);
    }
    return Curve(std::move(keys));
}

// Flat at both ends; inside, a weighted harmonic mean of the neighbouring secants, flat at a peak or a valley. Such
// slopes keep every piece monotonic, so the curve never passes a point's value.
Curve Curve::Smooth(std::initializer_list<Vec2> points) {
    std::vector<Key> keys = KeysAt(points);
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        const float before = Secant(keys[i - 1], keys[i]);
        const float after = Secant(keys[i], keys[i + 1]);
        float slope = 0;
        // Positive only when both sides rise or both fall, which also keeps zero secants out of
        // the divisions. With spans of 1 and secants 1 and 3 the slope is 6 / (3 + 1) = 1.5.
        if (before * after > 0) {
            const float h0 = keys[i].time - keys[i - 1].time;
            const float h1 = keys[i + 1].time - keys[i].time;
            slope = 3 * (h0 + h1) / ((2 * h1 + h0) / before + (h1 + 2 * h0) / after);
        }
        keys[i].slope_in = keys[i].slope_out = slope;
    }
    return Curve(std::move(keys));
}

Curve Curve::Constant(float value) { return Curve({{0, value, 0, 0}}); }

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Written as a negation so that NaN also ends here and never reaches the search.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave a time inside the span, so this is neither the first key nor the
    // end, and the key before it exists.
    const auto after =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& key) { return t < key.time; });
    const Key& b = *after;
    const Key& a = *(after - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.slope_out + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.slope_in;
}

}  // namespace engine
