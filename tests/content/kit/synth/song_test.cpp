/*
 * Follows music from its notation to its samples: note names and scale degrees become frequencies,
 * patterns become steps, and whole songs become stereo loops. The render tests use a plain sine as
 * their instrument, so pitch can be read from zero crossings and loudness from RMS over a stretch
 * of time. They pick tempos that put notes at round times, which lets them check by position where
 * a note sounds, where it is silent and what wraps round the end.
 */
#include "content/kit/synth/song.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "content/kit/synth/instruments.h"
#include "content/kit/synth/sound_recipe.h"
#include "tests/support/sound_measures.h"

namespace kit::synth {
namespace {

TEST(NotesTest, NamesAndDegreesGiveTheirFrequencies) {
    struct Case {
        const char* name;
        float hz;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"A4", 440}, {"C4", 261.63f}, {"A#4", 466.16f}, {"Bb4", 466.16f}, {"C0", 16.35f}, {"E6", 1318.51f}}) {
        EXPECT_NEAR(NoteHz(c.name), c.hz, 0.01f) << c.name;
    }
    // Empty, without an octave, with a digit too many, or with a letter that is not a capital from
    // A to G: each throws.
    for (const char* bad : {"", "H4", "A", "A44", "a4", "C#"}) EXPECT_THROW(NoteHz(bad), std::invalid_argument) << bad;

    const Scale c_major = Scale::Major("C4");
    struct Degree {
        int degree, sharps, octaves;
        const char* note;
    };
    // Degrees count from 1 and run on through the octaves: 8 is the root an octave up, 0 the note
    // just below the root and -6 the root an octave down. Sharps shift by semitones, so 3 with -1
    // is Eb.
    for (const Degree& d : std::initializer_list<Degree>{{1, 0, 0, "C4"},
                                                         {5, 0, 0, "G4"},
                                                         {7, 0, 0, "B4"},
                                                         {8, 0, 0, "C5"},
                                                         {0, 0, 0, "B3"},
                                                         {-6, 0, 0, "C3"},
                                                         {3, -1, 0, "Eb4"},
                                                         {4, 1, 1, "F#5"},
                                                         {6, 0, -1, "A3"}}) {
        EXPECT_NEAR(c_major.DegreeHz(d.degree, d.sharps, d.octaves), NoteHz(d.note), 0.01f) << d.note;
    }
    EXPECT_NEAR(Scale::Pentatonic("C4").DegreeHz(4), NoteHz("G4"), 0.01f);
}

TEST(PatternTest, ReadsEveryKindOfStep) {
    const Scale scale = Scale::Major("C4");
    const std::vector<Step> steps = ParsePattern("1 - - . | 5' b3, 1+3+5 x o C#4 -", scale);
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_EQ(steps[0].hz, std::vector<float>{NoteHz("C4")});
    EXPECT_EQ(steps[0].steps, 3);
    // Each hold keeps an entry of its own with no notes, besides lengthening the note before it,
    // so indices still match positions in the pattern; the bar line takes no entry.
    for (int rest : {1, 2, 3, 10}) EXPECT_TRUE(steps[rest].hz.empty()) << rest;
    EXPECT_NEAR(steps[4].hz.at(0), NoteHz("G5"), 0.01f);
    EXPECT_NEAR(steps[5].hz.at(0), NoteHz("Eb3"), 0.01f);
    ASSERT_EQ(steps[6].hz.size(), 3u);
    EXPECT_NEAR(steps[6].hz[2], NoteHz("G4"), 0.01f);
    // An unpitched hit has one frequency of 0, which sets it apart from a rest, whose list is
    // empty; x is at full velocity and o at half.
    EXPECT_EQ(steps[7].hz, std::vector<float>{0});
    EXPECT_EQ(steps[7].velocity, 1);
    EXPECT_EQ(steps[8].velocity, 0.5f);
    EXPECT_EQ(steps[9].steps, 2);
    // A hold after a rest holds nothing.
    EXPECT_EQ(ParsePattern(". - 1", scale)[0].steps, 1);

    for (const char* bad : {"1 y", "1++3", "5'x", "#", "H2"}) {
        EXPECT_THROW(ParsePattern(bad, scale), std::invalid_argument) << bad;
    }
}

// A sine that rings for `ring` seconds after its note.
Instrument Ringing(float ring) {
    // Copies ring, because the instrument is called after this function has returned.
    return [ring](float hz, float seconds, float velocity) {
        return RenderLayers({{.source = Tone{},
                              .pitch = {.hz = hz},
                              .envelope = {.attack = 0.005f, .sustain = 1, .release = ring, .curve = 2},
                              .length = seconds,
                              .gain = velocity}});
    };
}

// The largest step between neighbouring samples away from the loop point, and the one across it.
std::pair<float, float> Steps(const Signal& signal) {
    float inside = 0;
    for (std::size_t i = 1; i < signal.size(); ++i) inside = std::max(inside, std::abs(signal[i] - signal[i - 1]));
    return {inside, std::abs(signal.front() - signal.back())};
}

TEST(SongTest, LastNoteRingsOnOverTheStartSoTheLoopHasNoSeam) {
    // Two bars of 120 bpm: the only note is the last step, so all that sounds at the start is what rang past the end.
    const Song song{.bpm = 120,
                    .bars = 2,
                    .scale = Scale::Major("A3"),
                    .parts = {{.name = "tone", .instrument = Ringing(0.5f), .pattern = ". . . . . . . 1", .pan = 0.5f}},
                    .reverb_size = 0.3f};
    const StereoSignal loop = RenderSong(song);
    // Eight beats of half a second: the loop is exactly the song's 4 s, with no room added for the
    // ringing.
    ASSERT_EQ(loop.left.size(), std::size_t(SampleCount(4)));
    ASSERT_EQ(loop.right.size(), loop.left.size());
    EXPECT_GT(tests::RmsOf(loop.left, 0, SampleCount(0.1f)), 0.05f);
    // Only 44 cycles fit into 0.2 s, so one miscounted cycle already shifts the result by 5 Hz.
    EXPECT_NEAR(tests::CrossingHz(Signal(loop.left.begin(), loop.left.begin() + SampleCount(0.2f)), kSampleRate), 220,
                12);
    for (const Signal* channel : {&loop.left, &loop.right}) {
        const auto [inside, across] = Steps(*channel);
        EXPECT_LE(across, inside);
    }
    // Panned right, and no louder than -3 dBFS.
    EXPECT_GT(tests::RmsOf(loop.right), tests::RmsOf(loop.left) * 1.5f);
    EXPECT_NEAR(std::max(Peak(loop.left), Peak(loop.right)), DbToGain(-3), 1e-4f);

    const engine::Pcm pcm = ToPcm(loop);
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.FrameCount(), loop.left.size());
    EXPECT_NEAR(pcm.At(1), loop.right[0], 1.f / 32767);
    EXPECT_FALSE(pcm.IsFloat());
}

TEST(SongTest, NotesLandOnTheirStepsAndHoldsLengthenThem) {
    const Scale scale = Scale::Major("C4");
    // Without reverb and with a release of 0.01 s, the windows can demand silence just after a
    // note.
    const auto render = [&](const char* pattern) {
        return RenderSong(
                   {.bpm = 60,
                    .bars = 1,
                    .scale = scale,
                    .parts = {{.instrument = Ringing(0.01f), .pattern = pattern, .steps_per_beat = 1, .reverb = 0}}})
            .left;
    };
    // One step a second: the note sounds in its second only.
    const Signal short_note = render(". 5 . .");
    EXPECT_LT(tests::RmsOf(short_note, 0, SampleCount(0.95f)), 1e-4f);
    EXPECT_GT(tests::RmsOf(short_note, SampleCount(1.1f), SampleCount(1.9f)), 0.1f);
    EXPECT_LT(tests::RmsOf(short_note, SampleCount(2.1f), SampleCount(3)), 1e-4f);
    EXPECT_NEAR(
        tests::CrossingHz(Signal(short_note.begin() + SampleCount(1.1f), short_note.begin() + SampleCount(1.9f)),
                          kSampleRate),
        NoteHz("G4"), 3);
    // The hold carries the note through the third second, where the short one was silent.
    const Signal held = render(". 5 - .");
    EXPECT_GT(tests::RmsOf(held, SampleCount(2.1f), SampleCount(2.9f)), 0.1f);
}

}  // namespace
}  // namespace kit::synth
