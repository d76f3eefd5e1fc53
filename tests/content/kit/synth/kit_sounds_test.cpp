/*
 * Checks the finished sounds as the library hands them out: their level, their edges, the music's
 * loop, their repeatability and how different they are from one another. Samples fetches a clip by
 * name, waits until it is made and returns its values interleaved, and the tests build on that.
 * Render and RenderSong make the same sounds directly from their recipes, as the reference to
 * compare with. For the comparison between sounds, PrintOf boils each one down to a few numbers
 * and Distinct judges two such prints.
 */
#include "content/kit/synth/kit_sounds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/kit/synth/filter.h"
#include "content/kit/synth/sound_library.h"
#include "tests/support/sound_measures.h"

namespace kit::synth {
namespace {

const char* const kEffects[] = {"ui_tap", "ui_back", "pop_in", "coin", "reward_sparkle", "footstep_grass", "whoosh"};
const char* const kMusic = "music_meadow";

// A missing or failed clip is recorded as a failure here but does not stop the calling test, which
// gets an empty vector if the clip is missing.
std::vector<float> Samples(const char* name) {
    const auto clip = SoundLibrary::Clip(name);
    EXPECT_TRUE(clip) << name;
    if (!clip) return {};
    clip->Wait();
    EXPECT_FALSE(clip->Failed()) << name;
    const engine::Pcm& pcm = clip->pcm();
    std::vector<float> samples(pcm.FrameCount() * pcm.channels);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = pcm.At(i);
    return samples;
}

float Db(float gain) { return 20 * std::log10(gain); }

TEST(KitSoundsTest, EffectsPeakAtMinusThreeAndStartAndEndInSilence) {
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        const auto clip = SoundLibrary::Clip(name);
        const std::vector<float> samples = Samples(name);
        // An assertion, not an expectation, because front and back below need at least one sample.
        ASSERT_FALSE(samples.empty());
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_NEAR(Db(tests::PeakOf(samples)), -3, 0.05f);
        EXPECT_LT(std::abs(samples.front()), 1e-3f);
        EXPECT_LT(std::abs(samples.back()), 1e-3f);
        // Short enough to answer a tap, long enough to be heard.
        EXPECT_GT(clip->Length(), 0.05f);
        EXPECT_LT(clip->Length(), 2.f);
    }
}

TEST(KitSoundsTest, MusicLastsSixteenBarsAndLoopsWithoutASeam) {
    const Song song = sounds::Meadow();
    EXPECT_GE(song.bars, 16);
    std::set<std::string> parts;
    for (const Part& part : song.parts) parts.insert(part.name);
    for (const char* needed : {"melody", "bass", "kick", "snare", "hat"}) EXPECT_TRUE(parts.contains(needed)) << needed;

    const auto clip = SoundLibrary::Clip(kMusic);
    const std::vector<float> samples = Samples(kMusic);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_NEAR(clip->Length(), song.Seconds(), 1e-3f);
    EXPECT_NEAR(Db(tests::PeakOf(samples)), -3, 0.05f);
    for (int channel : {0, 1}) {
        const std::vector<float> one = tests::Channel(samples, channel);
        float inside = 0;
        for (std::size_t i = 1; i < one.size(); ++i) inside = std::max(inside, std::abs(one[i] - one[i - 1]));
        // When the clip loops, its last sample is followed by its first, so that step may be no
        // larger than the largest one inside.
        EXPECT_LE(std::abs(one.front() - one.back()), inside) << channel;
        // The first play starts from silence, too, so what rings over the start must be quiet.
        EXPECT_LT(std::abs(one.front()), 0.02f) << channel;
    }

    // Played twice over without a break, the second time round is what the loop holds.
    Song twice = song;
    twice.bars *= 2;
    const StereoSignal played = RenderSong(twice);
    // The samples alternate left and right, so half their count is the number of frames in one
    // pass.
    const std::size_t loop = samples.size() / 2;
    float worst = 0;
    for (std::size_t i = 0; i < loop; ++i) {
        worst = std::max(worst, std::abs(samples[2 * i] - played.left[loop + i]));
        worst = std::max(worst, std::abs(samples[2 * i + 1] - played.right[loop + i]));
    }
    EXPECT_LT(worst, 1e-4f);
}

TEST(KitSoundsTest, TheSameRecipeGivesTheSameSamples) {
    const auto same = [](const SoundRecipe& recipe, const char* name) {
        EXPECT_EQ(Render(recipe), Render(recipe)) << name;
        EXPECT_EQ(Render(recipe), Samples(name)) << name;
    };
    same(sounds::UiTap(), "ui_tap");
    same(sounds::UiBack(), "ui_back");
    same(sounds::PopIn(), "pop_in");
    same(sounds::Coin(), "coin");
    same(sounds::RewardSparkle(), "reward_sparkle");
    same(sounds::FootstepGrass(), "footstep_grass");
    same(sounds::Whoosh(), "whoosh");
    // Called for its wait: the clip's samples are read directly in the next line.
    Samples(kMusic);
    EXPECT_EQ(ToPcm(RenderSong(sounds::Meadow())).samples, SoundLibrary::Clip(kMusic)->pcm().samples);
}

// How a sound spends its energy: across octave bands, and over its first half second.
struct Print {
    std::vector<float> bands;
    std::vector<float> shape;
    float seconds = 0;
};

Print PrintOf(const std::vector<float>& mono) {
    Print print{.seconds = float(mono.size()) / kSampleRate};
    for (float hz = 125; hz < 16000; hz *= 2) {
        // A new filter for each band, so none starts with the ringing of the last; the centres run
        // from 125 Hz to 8 kHz, seven in all.
        Biquad band(FilterType::BandPass, hz, 1.4f);
        Signal out(mono.size());
        for (std::size_t i = 0; i < mono.size(); ++i) out[i] = band.Process(mono[i]);
        print.bands.push_back(tests::RmsOf(out));
    }
    for (int slice = 0; slice < 10; ++slice) {
        const std::size_t from = SampleCount(0.05f) * slice;
        print.shape.push_back(tests::RmsOf(mono, from, from + SampleCount(0.05f)));
    }
    return print;
}

// The cosine of the angle between two lists of the same length, so loudness drops out: {1, 2} and
// {2, 4} give 1, {1, 0} and {0, 1} give 0. If either is all zeros the answer is 1, so silence
// alone never counts as a difference.
float Likeness(const std::vector<float>& a, const std::vector<float>& b) {
    double dot = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        dot += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return aa > 0 && bb > 0 ? static_cast<float>(dot / std::sqrt(aa * bb)) : 1.f;
}

// Two sounds are told apart by their colour, their shape in time or their length.
bool Distinct(const Print& a, const Print& b) {
    // The logarithm treats longer and shorter alike: 0.2 s against 0.35 s and the reverse both
    // pass the factor of 1.5.
    return Likeness(a.bands, b.bands) < 0.95f || Likeness(a.shape, b.shape) < 0.95f ||
           std::abs(std::log(a.seconds / b.seconds)) > std::log(1.5f);
}

TEST(KitSoundsTest, EachSoundIsItsOwn) {
    std::vector<Print> prints;
    for (const char* name : kEffects) prints.push_back(PrintOf(Samples(name)));
    prints.push_back(PrintOf(tests::Channel(Samples(kMusic), 0)));
    // A sound against itself must not count as distinct, or the checks below would prove nothing.
    EXPECT_FALSE(Distinct(prints[0], prints[0]));
    for (std::size_t a = 0; a < prints.size(); ++a) {
        for (std::size_t b = a + 1; b < prints.size(); ++b) {
            EXPECT_TRUE(Distinct(prints[a], prints[b])) << a << " and " << b;
        }
    }
    // Every name here is registered: the gallery lists them all.
    for (const char* name : kEffects) EXPECT_TRUE(SoundLibrary::Has(name)) << name;
    EXPECT_TRUE(SoundLibrary::Has(kMusic));
}

}  // namespace
}  // namespace kit::synth
