#include "content/kit/synth/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/kit/synth/signal.h"

namespace kit::synth {
namespace {

// The correction that rounds off a step at phase 0 of a wave advancing by `dt` each sample.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, float pulse_width)
    : wave_(wave), pulse_width_(std::clamp(pulse_width, 0.02f, 0.98f)) {
    if (wave_ == Wave::Square) pulse_width_ = 0.5f;
}

float Oscillator::Next(float hz) {
    const double dt = std::clamp(double(hz) / kSampleRate, 0.0, 0.49);
    const double t = phase_;
    double out = 0;
    switch (wave_) {
        case Wave::Sine: out = std::sin(2 * std::numbers::pi * t); break;
        case Wave::Triangle: out = t < 0.25 ? 4 * t : t < 0.75 ? 2 - 4 * t : 4 * t - 4; break;
        case Wave::Saw: {
            // Starts at zero halfway up its ramp.
            const double shifted = std::fmod(t + 0.5, 1.0);
            out = 2 * shifted - 1 - PolyBlep(shifted, dt);
            break;
        }
        case Wave::Square:
        case Wave::Pulse: {
            const double width = pulse_width_;
            out = (t < width ? 1 : -1) + PolyBlep(t, dt) - PolyBlep(std::fmod(t + 1 - width, 1.0), dt);
            // Centred, so that a narrow pulse does not carry a constant offset.
            out -= 2 * width - 1;
            break;
        }
    }
    phase_ += dt;
    if (phase_ >= 1) phase_ -= 1;
    return static_cast<float>(out);
}

Noise::Noise(NoiseColor color, std::uint32_t seed) : color_(color), state_(seed ? seed : 0x9e3779b9u) {}

float Noise::White() {
    // xorshift32: the same numbers everywhere, unlike the standard distributions.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / float(1 << 23) - 1.f;
}

float Noise::Next() {
    const float white = White();
    switch (color_) {
        case NoiseColor::White: return white;
        case NoiseColor::Pink:
            // Three poles spaced to fall at about 3 dB an octave across the audible range.
            b0_ = 0.99765f * b0_ + white * 0.0990460f;
            b1_ = 0.96300f * b1_ + white * 0.2965164f;
            b2_ = 0.57000f * b2_ + white * 1.0526913f;
            return (b0_ + b1_ + b2_ + white * 0.1848f) * 0.25f;
        case NoiseColor::Brown:
            // A leaky integrator, so that it never wanders off.
            b0_ = (b0_ + 0.02f * white) / 1.02f;
            return b0_ * 3.5f;
    }
    return white;
}

PluckedString::PluckedString(float hz, float brightness, float decay, std::uint32_t seed) {
    const float period = kSampleRate / std::clamp(hz, 20.f, kSampleRate / 8.f);
    // The loop delays by the line, half a sample for the averaging and 0.1..1.1 for the tuning all-pass.
    const int whole = std::max(2, static_cast<int>(std::floor(period - 0.6f)));
    const float fraction = period - 0.5f - whole;
    tuning_ = (1 - fraction) / (1 + fraction);
    line_.resize(whole);
    // The averaging also loses a little of the fundamental on each pass, which the feedback makes up for, so that
    // high notes ring as long as low ones.
    const float loss = std::cos(std::numbers::pi_v<float> * hz / kSampleRate);
    feedback_ = std::min(std::pow(0.001f, 1.f / (std::max(decay, 0.01f) * hz)) / loss, 0.9999f);

    // A duller burst sounds like a softer finger.
    Noise noise(NoiseColor::White, seed);
    const float follow = 0.1f + 0.9f * std::clamp(brightness, 0.f, 1.f);
    float low = 0;
    for (float& sample : line_) {
        low += (noise.Next() - low) * follow;
        sample = low;
    }
    // No constant offset in the burst, or the string would start with a thump.
    float mean = 0;
    for (float sample : line_) mean += sample;
    mean /= line_.size();
    for (float& sample : line_) sample -= mean;
}

float PluckedString::Next() {
    const float out = line_[at_];
    const float averaged = 0.5f * (out + last_);
    const float tuned = tuning_ * averaged + tuning_in_ - tuning_ * tuning_out_;
    tuning_in_ = averaged;
    tuning_out_ = tuned;
    line_[at_] = feedback_ * tuned;
    last_ = out;
    at_ = (at_ + 1) % line_.size();
    return out;
}

}  // namespace kit::synth
