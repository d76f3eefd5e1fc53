/*
 * Two filters that take a sample at a time and keep their memory between calls, so each signal
 * needs its own instance. Setting a cutoff changes coefficients only and leaves that memory alone,
 * which lets a sweep run without a break.
 */
#include "content/kit/synth/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/kit/synth/signal.h"

namespace kit::synth {
namespace {

// Staying below half the sample rate keeps sin(w) in Biquad::Update positive, and with it alpha,
// which the filter needs to be stable.
float SafeCutoff(float hz) { return std::clamp(hz, 10.f, kSampleRate * 0.45f); }

}  // namespace

OnePole::OnePole(FilterType type, float hz) : type_(type) { SetCutoff(hz); }

void OnePole::SetCutoff(float hz) { a_ = 1 - std::exp(-2 * std::numbers::pi_v<float> * SafeCutoff(hz) / kSampleRate); }

// The high pass is what the low pass leaves over. BandPass and None return the input unchanged.
float OnePole::Process(float in) {
    low_ += (in - low_) * a_;
    switch (type_) {
        case FilterType::LowPass: return low_;
        case FilterType::HighPass: return in - low_;
        default: return in;
    }
}

Biquad::Biquad(FilterType type, float hz, float q) : type_(type), hz_(SafeCutoff(hz)), q_(std::max(q, 0.1f)) {
    Update();
}

// Compares with the cutoff last worked out, not the last one asked for, so small steps add up:
// from 1000 Hz, 1004 changes nothing and 1006 triggers an update.
void Biquad::SetCutoff(float hz) {
    hz_ = SafeCutoff(hz);
    // Half a percent is far below what anyone hears, and saves the trigonometry on most samples of a sweep.
    if (std::abs(hz_ - set_hz_) > set_hz_ * 0.005f) Update();
}

void Biquad::Update() {
    set_hz_ = hz_;
    const float w = 2 * std::numbers::pi_v<float> * hz_ / kSampleRate;
    const float cosw = std::cos(w);
    const float alpha = std::sin(w) / (2 * q_);
    const float a0 = 1 + alpha;
    switch (type_) {
        case FilterType::LowPass:
            // These sum to 2 * (1 - cosw), as do the undivided a terms with a0, so a steady input
            // passes at gain 1.
            b0_ = (1 - cosw) / 2;
            b1_ = 1 - cosw;
            b2_ = b0_;
            break;
        case FilterType::HighPass:
            b0_ = (1 + cosw) / 2;
            b1_ = -(1 + cosw);
            b2_ = b0_;
            break;
        case FilterType::BandPass:  // peak gain 1
            b0_ = alpha;
            b1_ = 0;
            b2_ = -alpha;
            break;
        case FilterType::None:
            // Becomes exactly 1 after the division by a0 below, so the input passes through.
            b0_ = a0;
            b1_ = b2_ = 0;
            a1_ = a2_ = 0;
            break;
    }
    if (type_ != FilterType::None) {
        a1_ = -2 * cosw;
        a2_ = 1 - alpha;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ /= a0;
    a2_ /= a0;
}

float Biquad::Process(float in) {
    // Transposed direct form II: steady while the coefficients move.
    const float out = b0_ * in + z1_;
    // Must come before z2_ is overwritten, as it needs the value from the previous sample.
    z1_ = b1_ * in - a1_ * out + z2_;
    z2_ = b2_ * in - a2_ * out;
    return out;
}

}  // namespace kit::synth
