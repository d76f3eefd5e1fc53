/*
 * Samples envelopes at chosen times and checks the level that comes back. One test walks a single
 * envelope through its stages; the other steps through several at the sample rate and looks for
 * jumps, which would be heard as clicks. At and End take the same note length, and the release
 * begins there rather than at a time set in the envelope.
 */
#include "content/kit/synth/envelope.h"

#include <gtest/gtest.h>

#include "content/kit/synth/signal.h"

namespace kit::synth {
namespace {

TEST(EnvelopeTest, PassesThroughItsStages) {
    const Envelope adsr{.attack = 0.01f, .hold = 0.02f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    struct Case {
        float time;
        float level;
    };
    // Held for half a second.
    for (const Case& c : std::initializer_list<Case>{{-1, 0},
                                                     {0, 0},
                                                     {0.005f, 0.5f},
                                                     {0.01f, 1},
                                                     {0.025f, 1},
                                                     {0.13f, 0.5f},
                                                     {0.4f, 0.5f},
                                                     {0.7f, 0},
                                                     {2, 0}}) {
        // The attack ends at 0.01 s, the hold at 0.03 s and the decay at 0.13 s; the release runs
        // from 0.5 s to 0.7 s.
        EXPECT_NEAR(adsr.At(c.time, 0.5f), c.level, 1e-4f) << c.time;
    }
    EXPECT_FLOAT_EQ(adsr.End(0.5f), 0.7f);
}

TEST(EnvelopeTest, NeverStepsEvenWhenReleasedEarlyOrGivenZeroTimes) {
    for (const Envelope& envelope : {Envelope{.attack = 0, .decay = 0, .sustain = 1, .release = 0},
                                     Envelope{.attack = 0.2f, .decay = 0.3f, .sustain = 0.4f, .release = 0.1f},
                                     Envelope{.attack = 0.002f, .decay = 0.5f, .curve = 8}}) {
        // Released in the middle of the attack, too.
        for (float length : {0.05f, 0.3f}) {
            float last = 0;
            float biggest = 0;
            // Runs 100 samples beyond the end, so that the last level read must be silence.
            for (int i = 0; i < SampleCount(envelope.End(length)) + 100; ++i) {
                const float level = envelope.At(float(i) / kSampleRate, length);
                biggest = std::max(biggest, std::abs(level - last));
                last = level;
            }
            EXPECT_EQ(last, 0);
            // A millisecond's ramp at the least: no jump bigger than 1/44 of full level.
            EXPECT_LT(biggest, 0.025f);
        }
    }
}

}  // namespace
}  // namespace kit::synth
