#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit::synth {

enum class Wave { Sine, Triangle, Square, Saw, Pulse };

// One periodic wave at a frequency that may change every sample. Square, saw and pulse are band-limited (polyBLEP),
// so high notes do not fold back into shrill noise. Every wave starts at zero, except a pulse's step.
class Oscillator {
public:
    explicit Oscillator(Wave wave = Wave::Sine, float pulse_width = 0.5f);

    float Next(float hz);  // one sample at kSampleRate

private:
    Wave wave_;
    float pulse_width_;  // 0..1 of a period; 0.5 is a square
    double phase_ = 0;   // 0..1
};

enum class NoiseColor { White, Pink, Brown };

// Noise that repeats exactly for the same seed, on every machine.
class Noise {
public:
    explicit Noise(NoiseColor color = NoiseColor::White, std::uint32_t seed = 1);

    float Next();  // roughly -1..1

private:
    float White();

    NoiseColor color_;
    std::uint32_t state_;
    float b0_ = 0, b1_ = 0, b2_ = 0;
};

// A plucked string: a burst of noise circulating in a delay line one period long, losing its highs on each pass.
class PluckedString {
public:
    // brightness 0..1 shapes the burst; decay is the seconds it takes to fall by 60 dB.
    PluckedString(float hz, float brightness = 0.5f, float decay = 1.f, std::uint32_t seed = 1);

    float Next();

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
    float feedback_;
    float tuning_;  // an all-pass's coefficient, for the fraction of a sample that whole delays miss
    float last_ = 0;
    float tuning_in_ = 0, tuning_out_ = 0;
};

}  // namespace kit::synth
