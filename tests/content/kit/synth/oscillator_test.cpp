#include "content/kit/synth/oscillator.h"

#include <gtest/gtest.h>

#include "content/kit/synth/signal.h"
#include "tests/support/sound_measures.h"

namespace kit::synth {
namespace {

using tests::CrossingHz;
using tests::ToneLevel;

Signal Sound(Oscillator oscillator, float hz, int count = kSampleRate) {
    Signal out(count);
    for (float& sample : out) sample = oscillator.Next(hz);
    return out;
}

TEST(OscillatorTest, EveryWaveHasItsPitchStartsAtZeroAndStaysInRange) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
        SCOPED_TRACE(static_cast<int>(wave));
        const Signal out = Sound(Oscillator(wave), 440);
        EXPECT_NEAR(CrossingHz(out, kSampleRate), 440, 2);
        EXPECT_LT(std::abs(out[0]), 0.05f);
        EXPECT_LT(tests::PeakOf(out), 1.2f);
    }
}

TEST(OscillatorTest, BandLimitedSawKeepsItsHarmonicsAndFoldsLittleBack) {
    // A naive saw at 5 kHz folds its sixth harmonic (30 kHz) back to 14.1 kHz at almost a sixth of the fundamental.
    const Signal saw = Sound(Oscillator(Wave::Saw), 5000);
    const float fundamental = ToneLevel(saw, 5000, kSampleRate);
    EXPECT_GT(ToneLevel(saw, 10000, kSampleRate), fundamental * 0.3f);
    EXPECT_LT(ToneLevel(saw, 44100 - 30000, kSampleRate), fundamental * 0.05f);
}

TEST(OscillatorTest, PulseWidthShapesTheHarmonics) {
    // A square has no even harmonics; a quarter-width pulse does.
    const Signal square = Sound(Oscillator(Wave::Square), 500);
    const Signal pulse = Sound(Oscillator(Wave::Pulse, 0.25f), 500);
    EXPECT_LT(ToneLevel(square, 1000, kSampleRate), 0.01f);
    EXPECT_GT(ToneLevel(pulse, 1000, kSampleRate), 0.2f);
    // Centred: no constant offset either way.
    double sum = 0;
    for (float sample : pulse) sum += sample;
    EXPECT_NEAR(sum / pulse.size(), 0, 0.01);
}

// The share of a signal's energy in its changes: high for white noise, low for brown.
float Roughness(NoiseColor color) {
    Noise noise(color, 3);
    Signal out(kSampleRate);
    for (float& sample : out) sample = noise.Next();
    Signal steps(out.size() - 1);
    for (std::size_t i = 0; i + 1 < out.size(); ++i) steps[i] = out[i + 1] - out[i];
    return tests::RmsOf(steps) / tests::RmsOf(out);
}

TEST(NoiseTest, ColoursGetDarkerAndTheSameSeedRepeats) {
    const float white = Roughness(NoiseColor::White);
    const float pink = Roughness(NoiseColor::Pink);
    const float brown = Roughness(NoiseColor::Brown);
    EXPECT_NEAR(white, std::sqrt(2.f), 0.05f);
    EXPECT_LT(pink, white * 0.8f);
    EXPECT_LT(brown, pink * 0.5f);

    Noise a(NoiseColor::Pink, 42), b(NoiseColor::Pink, 42), c(NoiseColor::Pink, 43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const float x = a.Next();
        EXPECT_EQ(x, b.Next());
        differs |= x != c.Next();
    }
    EXPECT_TRUE(differs);
}

TEST(PluckedStringTest, IsInTuneAndDiesAwayInItsDecayTime) {
    for (float hz : {110.f, 440.f, 1318.5f}) {
        SCOPED_TRACE(hz);
        PluckedString string(hz, 0.5f, 0.5f);
        Signal out(kSampleRate);
        for (float& sample : out) sample = string.Next();
        const float period = kSampleRate / hz;
        const Signal early(out.begin() + 2000, out.begin() + 8000);
        const float measured = tests::PeriodOf(early, int(period * 0.8f), int(period * 1.2f) + 2);
        // Within 5 cents.
        EXPECT_NEAR(1200 * std::log2(period / measured), 0, 5);
        // 60 dB down after the decay time, so about -30 dB halfway.
        const float start = tests::RmsOf(out, 0, 2000);
        const float half = tests::RmsOf(out, SampleCount(0.25f) - 1000, SampleCount(0.25f) + 1000);
        EXPECT_NEAR(20 * std::log10(half / start), -30, 8);
    }
}

}  // namespace
}  // namespace kit::synth
