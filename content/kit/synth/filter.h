#pragma once

namespace kit::synth {

enum class FilterType { None, LowPass, HighPass, BandPass };

// The cheapest smoothing: low or high pass at 6 dB an octave.
class OnePole {
public:
    explicit OnePole(FilterType type = FilterType::LowPass, float hz = 1000);

    void SetCutoff(float hz);
    float Process(float in);

private:
    FilterType type_;
    float a_ = 0;
    float low_ = 0;
};

// A second-order filter at 12 dB an octave, whose cutoff may sweep sample by sample.
class Biquad {
public:
    explicit Biquad(FilterType type = FilterType::LowPass, float hz = 1000, float q = 0.707f);

    // Coefficients are worked out again only when the cutoff moves by more than a small step.
    void SetCutoff(float hz);
    float Process(float in);

private:
    void Update();

    FilterType type_;
    float hz_;
    float q_;
    float set_hz_ = -1;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

}  // namespace kit::synth
