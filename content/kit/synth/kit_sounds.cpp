/*
 * Describes sounds as data. Each effect function returns a recipe of layers, which pair a source
 * with a pitch, envelope, filter and timing, while the music function returns a song whose parts
 * are pattern texts. Nothing is rendered while these are built: the table at the end pairs each
 * name with a lambda that builds the description, renders it and converts it to PCM when called.
 * Note names go through NoteHz, so a misspelt one throws at that moment.
 */
#include "content/kit/synth/kit_sounds.h"

#include <string>

#include "content/kit/synth/instruments.h"
#include "content/kit/synth/notes.h"
#include "content/kit/synth/sound_library.h"
#include "content/kit/synth/sound_recipe.h"

namespace kit::synth::sounds {

// A soft wooden blip that drops a little in pitch: small, round, over in a blink.
SoundRecipe UiTap() {
    // The second layer starts an octave above the first, 2500 against 1250 Hz, and with its
    // shorter glide, decay and length it colours only the onset.
    return {.layers = {
                {.source = Tone{},
                 .pitch = {.hz = 1250, .to_hz = 820, .glide = 0.04f},
                 .envelope = {.attack = 0.0015f, .decay = 0.07f, .curve = 5},
                 .length = 0.06f},
                {.source = Tone{.wave = Wave::Triangle},
                 .pitch = {.hz = 2500, .to_hz = 1700, .glide = 0.02f},
                 .envelope = {.attack = 0.001f, .decay = 0.025f, .curve = 5},
                 .length = 0.02f,
                 .gain = 0.25f},
            }};
}

// Two soft notes stepping down, as going back should.
SoundRecipe UiBack() {
    const auto note = [](float start, const char* name) {
        return Layer{.source = Tone{.wave = Wave::Triangle},
                     .pitch = {.hz = NoteHz(name)},
                     .envelope = {.attack = 0.003f, .decay = 0.11f, .curve = 4},
                     .filter = {.type = FilterType::LowPass, .hz = 2400},
                     .start = start,
                     .length = 0.1f};
    };
    // G5 to C5 is a fifth down, 784 to 523 Hz. The second note starts at 0.07 while the first has
    // a length of 0.1, so they overlap and sound joined.
    return {.layers = {note(0, "G5"), note(0.07f, "C5")}, .reverb = 0.08f, .room = {.size = 0.15f}};
}

// A bubble that rises as it swells: for panels and items that pop into view.
SoundRecipe PopIn() {
    // The noise starts at 0.07, just before the 0.08 glide reaches 1100 Hz, so the tick lands at
    // the top of the rise. Change the two together.
    return {.layers =
                {
                    {.source = Tone{},
                     .pitch = {.hz = 260, .to_hz = 1100, .glide = 0.08f},
                     .envelope = {.attack = 0.004f, .decay = 0.12f, .curve = 4},
                     .length = 0.13f},
                    {.source = NoiseBurst{.seed = 5},
                     .envelope = {.attack = 0.003f, .decay = 0.02f},
                     .filter = {.type = FilterType::BandPass, .hz = 1800, .q = 2.5f},
                     .start = 0.07f,
                     .length = 0.01f,
                     .gain = 0.5f},
                },
            .reverb = 0.1f,
            .room = {.size = 0.15f}};
}

// Two bright notes, the second ringing: a little chime for each coin.
SoundRecipe Coin() {
    // Length and decay are parameters because the first note must be cut short and the second left
    // to ring.
    const auto note = [](float start, const char* name, float length, float decay) {
        return Layer{.source = Tone{.wave = Wave::Pulse, .pulse_width = 0.3f},
                     .pitch = {.hz = NoteHz(name)},
                     .envelope = {.attack = 0.002f, .decay = decay, .curve = 4},
                     .filter = {.type = FilterType::LowPass, .hz = 4200},
                     .start = start,
                     .length = length,
                     .gain = 0.6f};
    };
    const auto shine = [](float start, const char* name) {
        return Layer{.source = Fm{.ratio = 2, .index = 1, .index_decay = 0.1f},
                     .pitch = {.hz = NoteHz(name)},
                     .envelope = {.attack = 0.002f, .decay = 0.45f, .curve = 5},
                     .start = start,
                     .length = 0.4f,
                     .gain = 0.5f};
    };
    // B5 to E6 is a fourth up. The second note waits until 0.075, just past the first one's length
    // of 0.07, and the FM layer shares its start and pitch so that the two fuse into one ringing
    // note.
    return {.layers = {note(0, "B5", 0.07f, 0.09f), note(0.075f, "E6", 0.35f, 0.4f), shine(0.075f, "E6")},
            .reverb = 0.15f};
}

// Bells climbing a bright chord with a shimmer of air over them, and an echo: the big "well done".
SoundRecipe RewardSparkle() {
    SoundRecipe recipe{.echo_delay = 0.12f, .echo_feedback = 0.35f, .echo_mix = 0.35f, .reverb = 0.3f};
    // A C major chord from its fifth, about 784 to 2093 Hz. The loop's bound of 5 must match the
    // number of names here.
    const char* notes[] = {"G5", "C6", "E6", "G6", "C7"};
    // Starts run 0, 0.065, 0.13, 0.195 and 0.26. With a length of 0.45 each, the first bell is
    // still sounding when the last comes in, so the climb builds into a whole chord.
    for (int i = 0; i < 5; ++i) {
        recipe.layers.push_back({.source = Fm{.ratio = 3.5f, .index = 1.2f, .index_decay = 0.12f},
                                 .pitch = {.hz = NoteHz(notes[i])},
                                 .envelope = {.attack = 0.002f, .decay = 0.5f, .curve = 5},
                                 .start = 0.065f * i,
                                 .length = 0.45f,
                                 .gain = 0.7f});
    }
    // The high-pass keeps the air above the fundamental of the top bell, and the slow attack lets
    // it swell in while the bells climb.
    recipe.layers.push_back({.source = NoiseBurst{.color = NoiseColor::White, .seed = 9},
                             .envelope = {.attack = 0.12f, .decay = 0.4f, .curve = 3},
                             .filter = {.type = FilterType::HighPass, .hz = 7000, .to_hz = 9000},
                             .length = 0.15f,
                             .gain = 0.12f});
    return recipe;
}

// A soft crunch of grass under a small shoe: two rustles and a gentle thud.
SoundRecipe FootstepGrass() {
    // The band falls to 0.6 of where it starts, for example from 2600 to 1560 Hz. Each call takes
    // its own seed so that the two rustles are not the same noise twice.
    const auto rustle = [](float start, std::uint32_t seed, float hz, float gain) {
        return Layer{.source = NoiseBurst{.color = NoiseColor::Pink, .seed = seed},
                     .envelope = {.attack = 0.006f, .decay = 0.08f, .curve = 4},
                     .filter = {.type = FilterType::BandPass, .hz = hz, .to_hz = hz * 0.6f, .q = 0.9f},
                     .start = start,
                     .length = 0.05f,
                     .gain = gain};
    };
    // The second rustle starts halfway through the first one's length, lower and quieter, so the
    // pair is heard as one step.
    return {.layers = {
                rustle(0, 3, 2600, 1),
                rustle(0.025f, 4, 1700, 0.7f),
                {.source = Tone{},
                 .pitch = {.hz = 130, .to_hz = 80},
                 .envelope = {.attack = 0.004f, .decay = 0.06f, .curve = 4},
                 .length = 0.04f,
                 .gain = 0.3f},
            }};
}

// Air rushing past: noise through a band that sweeps up and fades.
SoundRecipe Whoosh() {
    // In both layers the length is attack plus decay: 0.16 + 0.26 = 0.42 and 0.12 + 0.22 = 0.34.
    // Keep that sum when retiming either.
    return {.layers = {
                {.source = NoiseBurst{.color = NoiseColor::Pink, .seed = 17},
                 .envelope = {.attack = 0.16f, .decay = 0.26f, .curve = 3},
                 .filter = {.type = FilterType::BandPass, .hz = 450, .to_hz = 2600, .q = 1.3f},
                 .length = 0.42f},
                {.source = NoiseBurst{.color = NoiseColor::Brown, .seed = 19},
                 .envelope = {.attack = 0.12f, .decay = 0.22f, .curve = 3},
                 .filter = {.type = FilterType::LowPass, .hz = 500},
                 .length = 0.34f,
                 .gain = 0.5f},
            }};
}

// A sunny walk in C: sixteen bars of I V vi IV with a turn-around, melody on a plucked string, bells in the second
// half, a soft bass and pad, and a light kit.
Song Meadow() {
    using namespace instruments;
    // Eight tokens a bar, eighth notes, make 128 for the sixteen bars. A token added or dropped
    // would shift all that follows it against the other parts. With the root at C4, 5 is G4 and 1'
    // is C5.
    const std::string melody =
        "5 - 1' - 3' - 2' 1' | 2' - 7 - 5 - . . | 6 - 1' - 3' - 1' 6 | 4' - 3' - 2' - . . | "
        "5 - 1' - 3' - 5' - | 4' - 3' - 2' - 7 - | 1' - 2' 3' 4' - 6 - | 5 - - - . . . . | "
        "6 - 1' - 4' - 3' - | 3' - 2' - 1' - 5 - | 2' - 5' - 4' 3' 2' - | 1' - 6 - 3' - . . | "
        "4' - 4' 3' 2' - 1' - | 3' - 5' - 1'' - . . | 7 - 2' - 5' - 4' - | 3' - - - 1' - . .";
    // Quarter notes, four tokens a bar. The eight silent bars are written out because a pattern
    // shorter than the song starts over: the bells alone would play in the first half too. Repeat
    // ends in a space, which keeps the last rest apart from the first bell.
    const std::string bells =
        Repeat(". . . .", 8) +
        "1'' . 6' . | 5' . 3' . | 7' . 5' . | 1'' . 6' . | 4' . 6' . | 5' . 1'' . | 7' . 2'' . | 1'' . . .";
    // Each bar plays the chord's root, then the fifth above it, then the root. The fifth of 5, is
    // 2 without a comma, since it lies past the next root of the scale.
    const std::string first_half =
        "1, - . 1, 5, - 1, . | 5, - . 5, 2 - 5, . | 6, - . 6, 3 - 6, . | 4, - . 4, 1 - 4, . |"
        "1, - . 1, 5, - 1, . | 5, - . 5, 2 - 5, . | 4, - . 4, 1 - 4, . | 5, - . 5, 2 - 5, . |";
    const std::string second_half =
        "4, - . 4, 1 - 4, . | 1, - . 1, 5, - 1, . | 5, - . 5, 2 - 5, . | 6, - . 6, 3 - 6, . |"
        "4, - . 4, 1 - 4, . | 1, - . 1, 5, - 1, . | 5, - . 5, 2 - 5, . | 1, - . 1, 5, - 1, .";
    // One chord a bar in the same order as the bass, so a change of harmony must be made in both.
    // The rest at the very end lets the pad go a beat before the loop comes round.
    const std::string pad =
        "1+3+5 - - - | 5,+7,+2 - - - | 6,+1+3 - - - | 4,+6,+1 - - - | 1+3+5 - - - | 5,+7,+2 - - - | 4,+6,+1 - - - |"
        "5,+7,+2 - - - | 4,+6,+1 - - - | 1+3+5 - - - | 5,+7,+2 - - - | 6,+1+3 - - - | 4,+6,+1 - - - | 1+3+5 - - - |"
        "5,+7,+2 - - - | 1+3+5 - - .";
    // 16 bars of 4 beats at 112 bpm last about 34.3 seconds. Parts without steps_per_beat use its
    // default of 2, so the one-bar drum patterns have eight tokens and repeat sixteen times: kick
    // on beats 1 and 3, snare on 2 and 4, hat between the beats. The shaker counts sixteenths, so
    // 8 * 4 groups of four fill eight bars: silent in the first half, playing in the second, where
    // the bells come in.
    return {
        .bpm = 112,
        .bars = 16,
        .scale = Scale::Major("C4"),
        .parts = {
            {.name = "melody", .instrument = PluckLead(), .pattern = melody, .gain = 0.9f, .pan = 0.1f, .reverb = 0.3f},
            {.name = "bells",
             .instrument = Bell(),
             .pattern = bells,
             .steps_per_beat = 1,
             .gain = 0.3f,
             .pan = -0.3f,
             .reverb = 0.5f},
            {.name = "bass",
             .instrument = SoftBass(),
             .pattern = first_half + second_half,
             .gain = 0.7f,
             .reverb = 0.05f},
            {.name = "pad",
             .instrument = WarmPad(),
             .pattern = pad,
             .steps_per_beat = 1,
             .gain = 0.16f,
             .pan = -0.15f,
             .reverb = 0.4f},
            {.name = "kick", .instrument = Kick(), .pattern = "x . . . x . . .", .gain = 0.55f, .reverb = 0},
            {.name = "snare",
             .instrument = Snare(),
             .pattern = ". . o . . . o .",
             .gain = 0.3f,
             .pan = 0.05f,
             .reverb = 0.15f},
            {.name = "hat", .instrument = Hat(), .pattern = ". o . o . o . x", .gain = 0.18f, .pan = 0.3f},
            {.name = "shaker",
             .instrument = Shaker(),
             .pattern = Repeat(". . . .", 8 * 4) + Repeat("o x o x", 8 * 4),
             .steps_per_beat = 4,
             .gain = 0.12f,
             .pan = -0.35f,
             .reverb = 0.1f},
        }};
}

namespace {

engine::Pcm Effect(const SoundRecipe& recipe) { return ToPcm(Render(recipe)); }

// The lambdas capture nothing and do their work when called, so the table itself costs no
// synthesis at start-up. Names must be unique, as SoundLibrary::Add throws on a second use of one.
const SoundEntry kSounds[] = {
    {"ui_tap", [] { return Effect(UiTap()); }},
    {"ui_back", [] { return Effect(UiBack()); }},
    {"pop_in", [] { return Effect(PopIn()); }},
    {"coin", [] { return Effect(Coin()); }},
    {"reward_sparkle", [] { return Effect(RewardSparkle()); }},
    {"footstep_grass", [] { return Effect(FootstepGrass()); }},
    {"whoosh", [] { return Effect(Whoosh()); }},
    {"music_meadow", [] { return ToPcm(RenderSong(Meadow())); }},
};

}  // namespace
}  // namespace kit::synth::sounds
