/*
 * Checks how a recipe turns into sound: first the pitch curve alone, then whole renders measured
 * from their samples. The render tests cut time windows out of the signal and measure level,
 * zero-crossing pitch or the strength of one tone, so they pin down what is heard rather than how
 * it is made. The layer test also sends its recipe through MakeClip and expects the very same
 * samples as a direct Render.
 */
#include "content/kit/synth/sound_recipe.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/sound_measures.h"

namespace kit::synth {
namespace {

// With a glide set, the slide ends there whatever the duration: 0.05 s into a 0.1 s glide from 200
// to 800 Hz gives 400. The wobble case waits five whole 0.2 s cycles plus a quarter; 100 cents is
// one semitone, so about 466.2 Hz.
TEST(PitchTest, GlidesExponentiallyAndWobblesByItsCents) {
    struct Case {
        Pitch pitch;
        float time, duration, hz;
    };
    const Case cases[] = {
        {{.hz = 200}, 0.5f, 1, 200},
        {{.hz = 200, .to_hz = 800}, 0.5f, 1, 400},  // half way in time is half way in octaves
        {{.hz = 200, .to_hz = 800}, 2, 1, 800},
        {{.hz = 200, .to_hz = 800, .glide = 0.1f}, 0.05f, 1, 400},
        {{.hz = 200, .to_hz = 800, .glide = 0.1f}, 0.5f, 1, 800},
        // A quarter of the way through a 5 Hz wobble is its top, once it has faded in.
        {{.hz = 440, .vibrato_hz = 5, .vibrato_cents = 100}, 0.05f + 0.2f * 5, 10, 440 * std::pow(2.f, 1 / 12.f)},
        {{.hz = 440, .vibrato_hz = 5, .vibrato_cents = 100, .vibrato_delay = 1}, 0.9f, 10, 440},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.pitch.At(c.time, c.duration), c.hz, 0.01f) << c.time;
}

// The release comes after the length, so the second layer ends at 0.5 + 0.2 + 0.01 = 0.71 s.
TEST(SoundRecipeTest, LayersSoundWhereTheyArePlacedAndTheWholeIsNormalised) {
    const SoundRecipe recipe{.layers = {{.source = Tone{},
                                         .pitch = {.hz = 440},
                                         .envelope = {.attack = 0.01f, .sustain = 1, .release = 0.01f},
                                         .length = 0.2f},
                                        {.source = Tone{.wave = Wave::Triangle},
                                         .pitch = {.hz = 880},
                                         .envelope = {.attack = 0.01f, .sustain = 1, .release = 0.01f},
                                         .start = 0.5f,
                                         .length = 0.2f,
                                         .gain = 0.5f}}};
    const Signal out = Render(recipe);
    EXPECT_NEAR(float(out.size()), 0.71f * kSampleRate, 50);
    EXPECT_NEAR(Peak(out), DbToGain(-3), 1e-5f);
    // The first layer has died away by 0.21 s and the second starts at 0.5 s, so this window must
    // be silent.
    EXPECT_LT(tests::RmsOf(out, SampleCount(0.25f), SampleCount(0.45f)), 1e-6f);
    // Both cuts stay 0.02 s inside their note, clear of the attack and release ramps that would
    // disturb the measures.
    const Signal first(out.begin() + SampleCount(0.02f), out.begin() + SampleCount(0.18f));
    const Signal second(out.begin() + SampleCount(0.52f), out.begin() + SampleCount(0.68f));
    EXPECT_NEAR(tests::CrossingHz(first, kSampleRate), 440, 10);
    EXPECT_NEAR(tests::CrossingHz(second, kSampleRate), 880, 15);
    // The triangle at half the gain peaks at half the sine's.
    EXPECT_NEAR(tests::PeakOf(second) / tests::PeakOf(first), 0.5f, 0.02f);

    const auto clip = MakeClip("two notes", recipe);
    // Samples may be read only after Wait.
    EXPECT_FALSE(clip->IsReady());
    clip->Wait();
    EXPECT_EQ(std::get<std::vector<float>>(clip->pcm().samples), out);
    EXPECT_EQ(clip->Channels(), 1);
}

TEST(SoundRecipeTest, BellsStartRichAndRingOutPure) {
    // A carrier at 500 Hz bent at 1750 Hz: sidebands at 2250 and 1250 Hz fade as the bending does.
    const Signal bell = RenderLayers({{.source = Fm{.ratio = 3.5f, .index = 3, .index_decay = 0.1f},
                                       .pitch = {.hz = 500},
                                       .envelope = {.attack = 0.001f, .sustain = 1},
                                       .length = 1}});
    const Signal early(bell.begin(), bell.begin() + SampleCount(0.05f));
    const Signal late(bell.begin() + SampleCount(0.6f), bell.begin() + SampleCount(0.65f));
    // Dividing by the carrier's level cancels the overall loudness, leaving only the change in
    // timbre.
    const auto sideband_share = [](const Signal& part) {
        return tests::ToneLevel(part, 2250, kSampleRate) / tests::ToneLevel(part, 500, kSampleRate);
    };
    EXPECT_GT(sideband_share(early), 0.5f);
    EXPECT_LT(sideband_share(late), 0.05f);
}

}  // namespace
}  // namespace kit::synth
