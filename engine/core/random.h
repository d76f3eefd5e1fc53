#pragma once

#include <cstdint>

#include "engine/core/maths.h"

namespace engine {

// A seeded stream, the same on every machine. Content scatters things with one of its own, so that building a
// scene does not disturb the game's draws. Ranges accept reversed bounds.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state_(seed) {}

    int Int(int from, int to);          // `to` is excluded; equal bounds give `from`
    float Float(float from, float to);  // both included
    float Value() { return Float(0, 1); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint32_t Next();

    std::uint64_t state_;
};

// The stream that rules draw from, seeded at launch: `Random().Int(0, 3)`.
RandomStream& Random();

}  // namespace engine
