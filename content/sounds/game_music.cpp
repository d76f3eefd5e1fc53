// The game's music beyond the meadow tune, the three ambient beds of the map and the talking babble, all loops made
// with the synthesiser and registered in the sound library.

#include <string>

#include "content/kit/synth/instruments.h"
#include "content/kit/synth/sound_library.h"
#include "content/kit/synth/sound_recipe.h"

namespace content::sounds {

namespace {

using namespace kit::synth;
using namespace kit::synth::instruments;

// Every loop falls quiet over its last beats, so that what rings over its seam is soft enough to start from.
const std::string kIntroHarp = "1 3 5 3 1 3 5 3 | 4, 6, 1 6, 4, 6, 1 6, | 6, 1 3 1 6, 1 3 1 |";
// Three bars of chords; Intro adds the fourth itself, because that bar has two endings, held in
// the first three rounds and cut short in the last. The harp line above is split in the same way.
const std::string kIntroPad = "1+3+5 - - - | 4,+6,+1 - - - | 6,+1+3 - - - |";

// Gentle and open, for the start screen and the pickers.
Song Intro() {
    // 16 bars of four beats at 96 a minute make a loop of 40 seconds. The pad gives a bar four
    // steps by setting one step per beat; the parts that leave that setting alone write eight
    // steps a bar. Harp, pad and shaker are written out to the full 16 bars, as four rounds of
    // four or 15 bars and one, because only their last bar may thin out. A change to `bars` has to
    // be carried into those counts.
    return {.bpm = 96,
            .bars = 16,
            .scale = Scale::Major("F4"),
            .parts = {
                {.name = "melody",
                 .instrument = Bell(),
                 .pattern = "1 - 3 - 5 - 3 - | 4 - 6 - 5 - - - | 3 - 5 - 1' - 6 - | 5 - - - . . . . | "
                            "6 - 5 - 4 - 3 - | 2 - 4 - 3 - 1 - | 2 - 3 - 4 - 7, - | 1 - - - . . . .",
                 .gain = 0.55f,
                 .reverb = 0.45f},
                {.name = "harp",
                 .instrument = PluckLead(0.4f),
                 .pattern = Repeat(kIntroHarp + " 5, 7, 2 7, 5, 7, 2 7,", 3) + kIntroHarp + " 5, 7, 2 7, 5, . . .",
                 .gain = 0.35f,
                 .pan = -0.25f,
                 .reverb = 0.35f},
                {.name = "bass",
                 .instrument = SoftBass(),
                 .pattern = "1, - . 1, 5, - . . | 4, - . 4, 1 - . . | 6, - . 6, 3 - . . | 5, - . 5, 2 - . .",
                 .gain = 0.6f,
                 .reverb = 0.05f},
                {.name = "pad",
                 .instrument = WarmPad(),
                 .pattern = Repeat(kIntroPad + " 5,+7,+2 - - -", 3) + kIntroPad + " 5,+7,+2 - . .",
                 .steps_per_beat = 1,
                 .gain = 0.15f,
                 .reverb = 0.5f},
                {.name = "shaker",
                 .instrument = Shaker(),
                 .pattern = Repeat(". o . o . o . x", 15) + ". o . o . o . .",
                 .gain = 0.1f,
                 .pan = 0.3f},
            }};
}

// The first three bars of each round, as in Intro, with the fourth left to Inside. Here that bar
// goes home to the chord on 1, where Intro stops on the chord on 5, so this tune sounds settled
// every four bars.
const std::string kInsidePad = "1+3+5 - - - | 4,+6,+1 - - - | 5,+7,+2 - - - |";

// Cosy and slow, for rooms and houses.
Song Inside() {
    // 64 beats at 88 a minute, about 43.6 seconds. The melody is eight bars long and ends on a
    // held 1 and four rests, which leaves the seam quiet. The kick's pattern covers two bars with
    // one stroke at the start of each, and the hat stays off the main beats, so the rhythm never
    // pushes.
    return {.bpm = 88,
            .bars = 16,
            .scale = Scale::Major("G4"),
            .parts = {
                {.name = "melody",
                 .instrument = PluckLead(0.3f),
                 .pattern = "3 - 2 1 2 - 3 - | 5 - 3 - 2 - . . | 1 - 2 3 4 - 3 - | 2 - - - . . . . | "
                            "3 - 2 1 2 - 3 - | 5 - 6 - 5 - 3 - | 2 - 3 - 2 - 7, - | 1 - - - . . . .",
                 .gain = 0.8f,
                 .pan = 0.1f,
                 .reverb = 0.3f},
                {.name = "bells",
                 .instrument = Bell(),
                 .pattern = ". . . . 5' . . . | . . . . 3' . . . | . . . . 1' . . . | . . . . 7 . . .",
                 .gain = 0.2f,
                 .pan = -0.3f,
                 .reverb = 0.5f},
                {.name = "bass",
                 .instrument = SoftBass(),
                 .pattern = "1, . 5, . 1, . 5, . | 4, . 1 . 4, . 1 . | 5, . 2 . 5, . 2 . | 1, . 5, . 1, . 5, .",
                 .gain = 0.6f,
                 .reverb = 0.05f},
                {.name = "pad",
                 .instrument = WarmPad(),
                 .pattern = Repeat(kInsidePad + " 1+3+5 - - -", 3) + kInsidePad + " 1+3+5 - . .",
                 .steps_per_beat = 1,
                 .gain = 0.14f,
                 .reverb = 0.45f},
                {.name = "kick", .instrument = Kick(), .pattern = "x . . . . . . . x . . . . . . .", .gain = 0.35f},
                {.name = "hat", .instrument = Hat(), .pattern = ". . o . . . o .", .gain = 0.12f, .pan = 0.3f},
            }};
}

// Three bars in running eighths that jump up on the third and seventh step. Minigame supplies the
// fourth bar, whose final round stops after five steps and leaves three rests before the seam.
const std::string kMinigameBass = "1, 1, 5, 1, 1, 1, 5, 1, | 4, 4, 1 4, 4, 4, 1 4, | 6, 6, 3 6, 6, 6, 3 6, |";
// Two bell notes to a bar. The closing bar that Minigame adds drops its second bell in the last
// round, since a bell struck there would still be ringing when the loop starts again.
const std::string kMinigameBells = "1' . . . 5' . . . | 6' . . . 3' . . . | 4' . . . 1' . . . |";

// Bouncy and quick, for the games.
Song Minigame() {
    // 64 beats at 132 a minute, about 29 seconds. The hat plays 15 equal bars and one that ends in
    // two rests, together with the melody's own two, so the drive lets go just before the loop
    // comes round. Bells and hat sit on opposite sides, and the bass and kick keep the middle.
    return {
        .bpm = 132,
        .bars = 16,
        .scale = Scale::Major("D4"),
        .parts = {
            {.name = "melody",
             .instrument = PluckLead(0.8f),
             .pattern = "1 1 3 5 1' - 5 - | 6 6 5 3 5 - . . | 4 4 6 1' 2' - 1' - | 7 - 5 - 2' - . . | "
                        "1 1 3 5 1' - 5 - | 6 6 5 3 1' - 6 - | 5 - 4 - 3 - 2 - | 1 - 5, - 1 - . .",
             .gain = 0.85f,
             .pan = 0.1f,
             .reverb = 0.2f},
            {.name = "bells",
             .instrument = Bell(),
             .pattern = Repeat(kMinigameBells + " 5' . . . 7 . . .", 3) + kMinigameBells + " 5' . . . . . . .",
             .gain = 0.18f,
             .pan = -0.35f,
             .reverb = 0.4f},
            {.name = "bass",
             .instrument = SoftBass(),
             .pattern = Repeat(kMinigameBass + " 5, 5, 2 5, 5, 5, 2 5,", 3) + kMinigameBass + " 5, 5, 2 5, 5, . . .",
             .gain = 0.6f,
             .reverb = 0.05f},
            {.name = "kick", .instrument = Kick(), .pattern = "x . x . x . x .", .gain = 0.5f, .reverb = 0},
            {.name = "snare", .instrument = Snare(), .pattern = ". . o . . . o .", .gain = 0.3f, .reverb = 0.15f},
            {.name = "hat",
             .instrument = Hat(),
             .pattern = Repeat("o o o o o o o x", 15) + "o o o o o o . .",
             .gain = 0.15f,
             .pan = 0.3f},
        }};
}

// The sea: slow swells of soft noise with a fizz of foam.
Instrument Wave() {
    // The pitch is ignored; only the note's length shapes the sound. The swell rises for 0.45 of
    // it and falls for 0.55, so a note of 4 seconds peaks at 1.8. The foam joins a tenth of the
    // way in at 0.15 of the level. Two seeds keep the layers from being the same noise, and as
    // they are fixed, notes of equal length sound alike.
    return [](float, float seconds, float velocity) {
        return RenderLayers({
            {.source = NoiseBurst{.color = NoiseColor::Pink, .seed = 401},
             .envelope = {.attack = seconds * 0.45f, .decay = seconds * 0.55f, .curve = 2},
             .filter = {.type = FilterType::LowPass, .hz = 700, .to_hz = 400},
             .length = seconds * 0.45f,
             .gain = velocity},
            {.source = NoiseBurst{.color = NoiseColor::White, .seed = 402},
             .envelope = {.attack = seconds * 0.4f, .decay = seconds * 0.3f, .curve = 2},
             .filter = {.type = FilterType::HighPass, .hz = 4000},
             .start = seconds * 0.1f,
             .length = seconds * 0.3f,
             .gain = 0.15f * velocity},
        });
    };
}

// A small bird: two quick rising chirps.
Instrument Chirp() {
    // The note's length is ignored: a bird call takes the same time however long its step is.
    return [](float hz, float, float velocity) {
        // Capturing by reference is fine because this helper is used up before the call returns.
        const auto chirp = [&](float start, float from) {
            return Layer{.source = Tone{},
                         .pitch = {.hz = from, .to_hz = from * 1.35f, .glide = 0.05f},
                         .envelope = {.attack = 0.005f, .decay = 0.06f, .curve = 3},
                         .start = start,
                         .length = 0.04f,
                         .gain = velocity * 0.5f};
        };
        // The second chirp starts 0.09 seconds later and a tenth higher. For a note of 1000 Hz the
        // first runs from 1000 to 1350 and the second from 1100 to 1485.
        return RenderLayers({chirp(0, hz), chirp(0.09f, hz * 1.1f)});
    };
}

// Air in the leaves.
Instrument Wind() {
    // Half the note to rise and half to fall, so a gust ends in silence by itself and the pattern
    // needs no rest between two of them. The band moves up from 500 to 900 Hz meanwhile, which
    // makes the air seem to pass by.
    return [](float, float seconds, float velocity) {
        return RenderLayers({{.source = NoiseBurst{.color = NoiseColor::Pink, .seed = 411},
                              .envelope = {.attack = seconds * 0.5f, .decay = seconds * 0.5f, .curve = 2},
                              .filter = {.type = FilterType::BandPass, .hz = 500, .to_hz = 900, .q = 0.8f},
                              .length = seconds * 0.5f,
                              .gain = velocity * 0.5f}});
    };
}

// Water over stones: a bloop that rises.
Instrument Burble() {
    // It starts an octave below the written note and reaches it within 0.04 seconds, so the
    // pattern gives the pitch where each bloop ends. The note's length plays no part.
    return [](float hz, float, float velocity) {
        return RenderLayers({{.source = Tone{},
                              .pitch = {.hz = hz * 0.5f, .to_hz = hz, .glide = 0.04f},
                              .envelope = {.attack = 0.004f, .decay = 0.05f, .curve = 3},
                              .length = 0.03f,
                              .gain = velocity * 0.3f}});
    };
}

Instrument Rush() {
    return [](float, float seconds, float velocity) {
        return RenderLayers({{.source = NoiseBurst{.color = NoiseColor::Brown, .seed = 421},
                              .envelope = {.attack = 0.3f, .sustain = 1, .release = 0.3f},
                              .filter = {.type = FilterType::BandPass, .hz = 600, .q = 0.6f},
                              .length = seconds,
                              .gain = velocity * 0.6f}});
    };
}

// One syllable of friendly nonsense: a hum through a vowel-like band.
Instrument Syllable() {
    // The pitch rises by about a whole tone while the band falls from 1200 to 800 Hz, and that
    // opposite motion is what sounds like a mouth. The layer takes only 0.6 of the note, so that
    // neighbouring syllables stay apart.
    return [](float hz, float seconds, float velocity) {
        return RenderLayers({{.source = Tone{.wave = Wave::Triangle},
                              .pitch = {.hz = hz, .to_hz = hz * 1.12f, .vibrato_hz = 7, .vibrato_cents = 20},
                              .envelope = {.attack = 0.01f, .decay = 0.06f, .sustain = 0.5f, .release = 0.03f},
                              .filter = {.type = FilterType::BandPass, .hz = 1200, .to_hz = 800, .q = 1.2f},
                              .length = seconds * 0.6f,
                              .gain = velocity}});
    };
}

// The beach's and the river's beds play at full volume where the player stands by the water, under the music.
Song Beach() {
    // 16 beats at 60 a minute, so a step is one second. The swells are written over five, four and
    // four steps with a rest after each; the uneven first one hides the repeat. The peak of -10
    // dB, about a third of full scale, leaves room for the music.
    return {.bpm = 60,
            .bars = 4,
            .scale = Scale::Major("C4"),
            .parts = {{.name = "waves",
                       .instrument = Wave(),
                       .pattern = "x - - - - . x - - - . x - - - .",
                       .steps_per_beat = 1,
                       .reverb = 0.4f}},
            .peak_db = -10};
}

// Six calls in 64 steps, at uneven distances so that no rhythm forms, over two gusts of eight
// beats. The last call comes early in the fourth bar, which leaves the birds silent across the
// seam. On a pentatonic scale the degrees run from 1 to 5 and 1' is the next octave; River and
// Babble are written to the same rule.
Song Forest() {
    return {.bpm = 60,
            .bars = 4,
            .scale = Scale::Pentatonic("C6"),
            .parts = {{.name = "birds",
                       .instrument = Chirp(),
                       .pattern = ". . . . 5 . . . . . . . . 3 . . | . . . . . . . . 1' . . . . . . . | "
                                  ". . 2 . . . . . . . . . . . 5 . | . . . . . . 3 . . . . . . . . .",
                       .steps_per_beat = 4,
                       .gain = 0.6f,
                       .reverb = 0.5f},
                      {.name = "wind",
                       .instrument = Wind(),
                       .pattern = "x - - - - - - - x - - - - - - -",
                       .steps_per_beat = 1,
                       .gain = 0.8f,
                       .reverb = 0.3f}}};
}

// The burble's steps are spaced by twos and threes against the even grid, which keeps it from
// turning into a tune, and it ends with three rests. The rush starts afresh on each bar and lets
// go one beat early in the last. Its peak is 2 dB below the beach's, as this sound has no pauses
// to rest the ear.
Song River() {
    return {.bpm = 60,
            .bars = 4,
            .scale = Scale::Pentatonic("C5"),
            .parts = {{.name = "burble",
                       .instrument = Burble(),
                       .pattern = "1 . 3 . . 5 . 2 . . 4 . 1' . . 3 | . 2 . . 5 . 1 . 3 . . 4 . . 2 . | "
                                  "5 . . 1 . 3 . . 2 . 1' . . 4 . . | 3 . 1 . . 5 . 2 . . 4 . 1 . . .",
                       .steps_per_beat = 4,
                       .reverb = 0.3f},
                      {.name = "rush",
                       .instrument = Rush(),
                       .pattern = "x - - - | x - - - | x - - - | x - - .",
                       .steps_per_beat = 1,
                       .reverb = 0.2f}},
            .peak_db = -12};
}

// Two bars at 150 a minute make 3.2 seconds, cut into 32 steps of a tenth of a second each.
// Syllables come mostly in twos and threes with a rest between them, like words, and the three
// rests at the end are the breath before the loop starts over.
Song Babble() {
    return {.bpm = 150,
            .bars = 2,
            .scale = Scale::Pentatonic("A4"),
            .parts = {{.name = "voice",
                       .instrument = Syllable(),
                       .pattern = "3 5 . 2 4 3 . 5 1' . 3 2 . 5 3 . | 2 4 . 3 1 . 5 3 . 2 4 . 1' . . .",
                       .steps_per_beat = 4,
                       .gain = 0.8f,
                       .reverb = 0.05f}}};
}

// Renders the whole song from its first beat on each call and hands back the samples; nothing is
// kept here, so a caller that needs the loop twice should hold on to the result.
engine::Pcm Loop(const Song& song) { return ToPcm(RenderSong(song)); }

// These are whole songs and not layered recipes, so an entry pairs its key with a function that
// returns finished samples. Wrapping the call in a lambda leaves the costly rendering to whoever
// invokes it. The keys have to match the names used to look the loops up.
const SoundEntry kMusic[] = {
    {"music_intro", [] { return Loop(Intro()); }},       {"music_inside", [] { return Loop(Inside()); }},
    {"music_minigame", [] { return Loop(Minigame()); }}, {"ambient_beach", [] { return Loop(Beach()); }},
    {"ambient_forest", [] { return Loop(Forest()); }},   {"ambient_river", [] { return Loop(River()); }},
    {"dialog_babble", [] { return Loop(Babble()); }},
};

}  // namespace

}  // namespace content::sounds
