/*
 * Turns a 64-bit counter into integers, floats and points. Every draw goes through Next, which
 * advances the state, so results depend on the seed and on the order of calls. The circle and
 * sphere draws retry until a point fits, so they use up a varying number of steps.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine {

// splitmix64: tiny, fast, and the same sequence from any compiler or library.
std::uint32_t RandomStream::Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int RandomStream::Int(int from, int to) {
    if (from == to) return from;
    const std::int64_t span = static_cast<std::int64_t>(to) - from;
    // Reversed bounds count down from `from`: Int(5, 2) has width 3 and offsets 0 to 2, giving 5,
    // 4 or 3.
    const std::uint64_t width = static_cast<std::uint64_t>(span < 0 ? -span : span);
    // Multiply-shift keeps the draws even across the range without a modulo's bias towards low values.
    const auto offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(Next()) * width) >> 32);
    return static_cast<int>(span < 0 ? from - offset : from + offset);
}

float RandomStream::Float(float from, float to) {
    // Dividing by the largest 32-bit value lets t reach exactly 1, which makes `to` reachable.
    const double t = Next() / 4294967295.0;
    return static_cast<float>(from + (static_cast<double>(to) - from) * t);
}

Vec2 RandomStream::InsideUnitCircle() {
    for (;;) {
        const Vec2 v{Float(-1, 1), Float(-1, 1)};
        if (v.x * v.x + v.y * v.y <= 1) return v;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    for (;;) {
        const Vec3 v{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (v.x * v.x + v.y * v.y + v.z * v.z <= 1) return v;
    }
}

Vec3 RandomStream::OnUnitSphere() {
    for (;;) {
        const Vec3 v = InsideUnitSphere();
        const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        // Near-zero vectors are redrawn, as dividing by their length would be unstable.
        if (length > 1e-3f) return v / length;
    }
}

RandomStream& Random() {
    static RandomStream stream{1};
    return stream;
}

}  // namespace engine
