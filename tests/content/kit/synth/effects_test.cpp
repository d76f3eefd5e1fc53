/*
 * Feeds clicks, constant signals and short hand-made ones through the effects and checks the
 * result by its energy or its exact samples. The click is what makes echo and reverb measurable:
 * whatever sounds after its first samples was added by the effect. The effects on whole signals
 * change them in place and may lengthen or shorten them, so the tests work out positions with
 * SampleCount and read sizes afterwards.
 */
#include "content/kit/synth/effects.h"

#include <gtest/gtest.h>

#include "tests/support/sound_measures.h"

namespace kit::synth {
namespace {

Signal Click(int length) {
    Signal out(length, 0.f);
    out[0] = 1;
    return out;
}

TEST(EffectsTest, EchoRepeatsDarkerAndQuieter) {
    Signal signal = Click(100);
    Echo(signal, 0.1f, 0.5f, 1);
    const int gap = SampleCount(0.1f);
    const auto energy_near = [&](int at) { return tests::RmsOf(signal, at, at + 50); };
    EXPECT_GT(energy_near(gap), 0.01f);
    EXPECT_NEAR(energy_near(2 * gap) / energy_near(gap), 0.5f, 0.15f);
    EXPECT_LT(energy_near(gap / 2), 1e-6f);
    // Long enough for the repeats to fade out.
    EXPECT_LT(std::abs(signal.back()), 1e-3f);
}

TEST(EffectsTest, ReverbRingsOnThenFadesWithinItsTail) {
    Signal signal = Click(100);
    Reverb(signal, 1);
    Room room;
    EXPECT_NEAR(float(signal.size()), 100 + room.Tail() * kSampleRate, 2);
    const float early = tests::RmsOf(signal, SampleCount(0.05f), SampleCount(0.15f));
    const float late = tests::RmsOf(signal, signal.size() - SampleCount(0.1f));
    EXPECT_GT(early, 1e-3f);
    EXPECT_LT(late, early * 0.01f);

    // Larger rooms ring longer.
    EXPECT_GT(Room({.size = 0.9f}).Tail(), Room({.size = 0.2f}).Tail());
}

TEST(EffectsTest, LimitingLeavesQuietSamplesAndNeverReachesFullScale) {
    struct Case {
        float in, min, max;
    };
    for (const Case& c : std::initializer_list<Case>{
             {0.5f, 0.5f, 0.5f}, {-0.8f, -0.8f, -0.8f}, {0.95f, 0.85f, 0.95f}, {4, 0.99f, 1}, {-50, -1, -0.99f}}) {
        const float out = SoftLimit(c.in);
        EXPECT_GE(out, c.min) << c.in;
        EXPECT_LE(out, c.max) << c.in;
    }
    // Smooth through the knee.
    EXPECT_NEAR(SoftLimit(0.8001f), 0.8001f, 1e-4f);
}

TEST(EffectsTest, EdgesFadeAndNormalisingHitsThePeak) {
    Signal signal(1000, 0.9f);
    FadeEdges(signal);
    EXPECT_EQ(signal.front(), 0);
    EXPECT_LT(std::abs(signal.back()), 1e-3f);
    EXPECT_EQ(signal[500], 0.9f);

    Normalize(signal, -3);
    EXPECT_NEAR(Peak(signal), DbToGain(-3), 1e-6f);
    Signal silence(10, 0.f);
    Normalize(silence);
    EXPECT_EQ(Peak(silence), 0);

    Signal left(10, 0.1f), right(10, -0.4f);
    // One gain serves both channels, so their balance survives: the louder peak of 0.4 needs a
    // gain of 2.5 to reach 1, which takes 0.1 to 0.25.
    Normalize(left, right, 0);
    EXPECT_FLOAT_EQ(Peak(right), 1);
    EXPECT_FLOAT_EQ(Peak(left), 0.25f);
}

TEST(EffectsTest, TrimmingCutsOnlyTheQuietEnd) {
    Signal signal{0.f, 1.f, 0.5f, 0.0001f, 0.f, 0.f};
    // -60 dB is a level of 0.001, so 0.0001 goes with the zeros after it, while the zero at the
    // start stays.
    TrimTail(signal, -60);
    EXPECT_EQ(signal, (Signal{0.f, 1.f, 0.5f}));
}

}  // namespace
}  // namespace kit::synth
