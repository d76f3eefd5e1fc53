/*
 * Runs sines and a square wave through the filters and measures what comes out. Gain turns the
 * output into one number per frequency, which the first test compares with a range for each filter
 * type. The second test moves the cutoff at each sample instead, because a recursive filter can
 * grow without bound when its coefficients change while it holds state.
 */
#include "content/kit/synth/filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "content/kit/synth/signal.h"
#include "tests/support/sound_measures.h"

namespace kit::synth {
namespace {

// How loud a sine at `hz` comes out, once the filter has settled.
template <class Filter>
float Gain(Filter filter, float hz) {
    Signal out;
    for (int i = 0; i < kSampleRate / 4; ++i) {
        const float in = std::sin(2 * std::numbers::pi_v<float> * hz * i / kSampleRate);
        const float sample = filter.Process(in);
        // Drops the first eighth of a second, where the filter's start-up would disturb the level.
        if (i > kSampleRate / 8) out.push_back(sample);
    }
    // A sine of amplitude 1 has an RMS of 0.707, so the factor of root two makes an unchanged sine
    // read as 1.
    return tests::RmsOf(out) * std::numbers::sqrt2_v<float>;
}

TEST(FilterTest, PassesAndStopsWhereTheTypeSays) {
    struct Case {
        FilterType type;
        float hz;
        float gain_min, gain_max;
    };
    // Cutoff at 1 kHz throughout.
    for (const Case& c : std::initializer_list<Case>{{FilterType::LowPass, 100, 0.95f, 1.05f},
                                                     {FilterType::LowPass, 1000, 0.65f, 0.75f},
                                                     {FilterType::LowPass, 10000, 0, 0.02f},
                                                     {FilterType::HighPass, 100, 0, 0.02f},
                                                     {FilterType::HighPass, 10000, 0.95f, 1.05f},
                                                     {FilterType::BandPass, 1000, 0.95f, 1.05f},
                                                     {FilterType::BandPass, 100, 0, 0.15f},
                                                     {FilterType::BandPass, 10000, 0, 0.15f},
                                                     {FilterType::None, 10000, 0.99f, 1.01f}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at " << c.hz);
        const float gain = Gain(Biquad(c.type, 1000), c.hz);
        EXPECT_GE(gain, c.gain_min);
        EXPECT_LE(gain, c.gain_max);
    }
    // A one-pole falls gently: 3 dB at the cutoff.
    EXPECT_NEAR(Gain(OnePole(FilterType::LowPass, 1000), 1000), 0.707f, 0.05f);
    EXPECT_GT(Gain(OnePole(FilterType::HighPass, 1000), 10000), 0.9f);
}

TEST(FilterTest, SweepsWithoutBlowingUpEvenPastTheEnds) {
    Biquad filter(FilterType::LowPass, 50, 4);
    float peak = 0;
    for (int i = 0; i < kSampleRate; ++i) {
        // The exponent climbs from 1 to 5, which takes the cutoff past half the sample rate, 22.05
        // kHz, about 84% of the way through.
        filter.SetCutoff(std::pow(10.f, 1 + 4.f * i / kSampleRate));  // 10 Hz to 100 kHz
        peak = std::max(peak, std::abs(filter.Process(i % 50 < 25 ? 1.f : -1.f)));
    }
    EXPECT_TRUE(std::isfinite(peak));
    EXPECT_LT(peak, 8.f);
}

}  // namespace
}  // namespace kit::synth
