/*
 * Works out loudness directly from the time, with no state, so times may be asked for in any
 * order. Attack, hold and decay run until the note's length; the release then scales down whatever
 * level was reached.
 */
#include "content/kit/synth/envelope.h"

#include <algorithm>
#include <cmath>

namespace kit::synth {
namespace {

// Every edge takes a few milliseconds at least: a jump would click.
constexpr float kMinAttack = 0.001f;
constexpr float kMinFall = 0.005f;

// 1 at x = 0 down to exactly 0 at x = 1.
float Fall(float x, float curve) {
    x = std::clamp(x, 0.f, 1.f);
    // Near 0 the formula below would divide 0 by 0, so a straight line stands in. With curve 4 the
    // fall is already at 0.12 halfway.
    if (curve < 0.01f) return 1 - x;
    const float floor = std::exp(-curve);
    return (std::exp(-curve * x) - floor) / (1 - floor);
}

}  // namespace

float Envelope::At(float time, float length) const {
    if (time < 0) return 0;
    const float rise = std::max(attack, kMinAttack);
    const float fall = std::max(decay, kMinFall);
    const float level = std::clamp(sustain, 0.f, 1.f);
    const auto held = [&](float t) {
        if (t < rise) return t / rise;
        t -= rise;
        if (t < hold) return 1.f;
        t -= hold;
        return level + (1 - level) * Fall(t / fall, curve);
    };
    if (time < length) return held(time);
    // Starting from the level held at `length` avoids a jump when a note ends early: let go
    // halfway up the attack, it falls from 0.5.
    return held(std::max(length, 0.f)) * Fall((time - length) / std::max(release, kMinFall), curve);
}

float Envelope::End(float length) const { return std::max(length, 0.f) + std::max(release, kMinFall); }

}  // namespace kit::synth
