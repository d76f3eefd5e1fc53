// Every effect that the game's sound player names, made with the synthesiser. Each is registered in the sound
// library under the name the "Soundtrack" template asks for.

#include <initializer_list>
#include <string>

#include "content/kit/synth/notes.h"
#include "content/kit/synth/sound_library.h"
#include "content/kit/synth/sound_recipe.h"

namespace content::sounds {

namespace {

using namespace kit::synth;

// A soft note on a wave at `start`, ringing for `decay`.
Layer Note(const char* name, float start = 0, Wave wave = Wave::Triangle, float decay = 0.25f, float gain = 0.8f) {
    // One argument sets both times: the envelope decays over `decay` and the layer's length is 0.6
    // of it, so the default 0.25 gives 0.15 seconds. The low-pass at 4500 Hz takes the edge off
    // the bright waves, such as the pulse and square, that some callers ask for.
    return {.source = Tone{.wave = wave, .pulse_width = 0.35f},
            .pitch = {.hz = NoteHz(name)},
            .envelope = {.attack = 0.003f, .decay = decay, .curve = 4},
            .filter = {.type = FilterType::LowPass, .hz = 4500},
            .start = start,
            .length = decay * 0.6f,
            .gain = gain};
}

// An FM tone whose brightness dies before its loudness: the modulation fades over 0.12 seconds
// while the note rings for `decay`, so the strike is bright and the tail nearly pure. The ratio
// sets the colour. The default 3.5 is not a whole number, so the overtones fall between the
// harmonics and sound like metal; Clink goes up to 5.3, while stone_collect asks for 2, which
// keeps them harmonic.
Layer Bell(const char* name, float start = 0, float decay = 0.5f, float gain = 0.7f, float ratio = 3.5f) {
    return {.source = Fm{.ratio = ratio, .index = 1.4f, .index_decay = 0.12f},
            .pitch = {.hz = NoteHz(name)},
            .envelope = {.attack = 0.002f, .decay = decay, .curve = 5},
            .start = start,
            .length = decay * 0.8f,
            .gain = gain};
}

// A pitch slide: boings, bloops and zips.
Layer Glide(float hz, float to_hz, float length, float start = 0, Wave wave = Wave::Sine, float gain = 1) {
    // The envelope decays over the whole `length`, but the layer gets 0.7 of it, so a glide of
    // 0.12 has a layer length of 0.084. There is no vibrato argument: a caller that wants a wobble
    // keeps the returned layer and sets its pitch fields before passing it on.
    return {.source = Tone{.wave = wave},
            .pitch = {.hz = hz, .to_hz = to_hz},
            .envelope = {.attack = 0.004f, .decay = length, .curve = 3},
            .filter = {.type = FilterType::LowPass, .hz = 3500},
            .start = start,
            .length = length * 0.7f,
            .gain = gain};
}

// Filtered noise, the base of Click, Chop, Step, Boom and Whoosh. The seed picks the noise, so
// layers meant to sound like separate hits need different seeds. It is the last argument, after
// gain, attack and q, so a call that sets it has to spell those out too.
Layer Noise(NoiseColor color, FilterType type, float hz, float to_hz, float length, float start = 0, float gain = 1,
            float attack = 0.003f, float q = 1.2f, std::uint32_t seed = 1) {
    return {.source = NoiseBurst{.color = color, .seed = seed},
            .envelope = {.attack = attack, .decay = length, .curve = 4},
            .filter = {.type = type, .hz = hz, .to_hz = to_hz, .q = q},
            .start = start,
            .length = length * 0.5f,
            .gain = gain};
}

// A low, round bump under things that land or knock.
Layer Thud(float hz, float start = 0, float gain = 0.7f) {
    // The pitch drops to 0.55 of where it starts, so a thud of 100 Hz ends at 55. The time is
    // fixed at 0.12 seconds whatever the pitch, and only the start and the gain are left to the
    // caller.
    return Glide(hz, hz * 0.55f, 0.12f, start, Wave::Sine, gain);
}

// White noise cut down to 12 milliseconds, with an attack of only 1 so that the front stays sharp;
// the slower default attack would use up a quarter of it. `hz` places the band and so decides
// whether it reads as a tick or a knock. Calls that give no seed share the same burst.
Layer Click(float start = 0, float hz = 3500, float gain = 0.6f, std::uint32_t seed = 2) {
    return Noise(NoiseColor::White, FilterType::BandPass, hz, 0, 0.012f, start, gain, 0.001f, 2, seed);
}

// Gathers layers that already carry their own start times, so their order in the list does not set
// when they sound. The reverb is the one setting taken here; callers change echo or peak level on
// the returned recipe.
SoundRecipe Of(std::initializer_list<Layer> layers, float reverb = 0.1f) {
    return {.layers = layers, .reverb = reverb, .room = {.size = 0.2f}};
}

// Several clicks in a row: ratchets, reels and lids.
SoundRecipe Clicks(int count, float spacing, float hz, float thud_hz, std::uint32_t seed) {
    SoundRecipe recipe{.reverb = 0.08f, .room = {.size = 0.15f}};
    // The band moves through three steps, so that the row does not sound like one click copied: at
    // 900 Hz the clicks sit at 900, 936 and 972, then start over. The seed also goes up by one per
    // click. Click i starts at i * spacing, so three clicks 0.16 apart start at 0, 0.16 and 0.32.
    for (int i = 0; i < count; ++i) {
        recipe.layers.push_back(Click(i * spacing, hz * (1 + 0.04f * (i % 3)), 0.6f, seed + i));
        // A `thud_hz` of 0 means bare clicks, as the fishing reel and the new wheels use it.
        // Otherwise each click gets its own quieter thud at the same moment.
        if (thud_hz > 0) recipe.layers.push_back(Thud(thud_hz, i * spacing, 0.4f));
    }
    return recipe;
}

// An axe blow in three parts that start together: a pink band falling to 0.6 of its pitch (750 to
// 450 Hz) for the wood, a thud for the weight and a faint click for the edge. The click takes seed
// + 7, so seeds of neighbouring variants should leave room for it, as 81 and 91 do.
SoundRecipe Chop(float band, float thud_hz, float click_hz, std::uint32_t seed) {
    return Of({Noise(NoiseColor::Pink, FilterType::BandPass, band, band * 0.6f, 0.09f, 0, 1, 0.002f, 1.5f, seed),
               Thud(thud_hz), Click(0, click_hz, 0.4f, seed + 7)});
}

// The note and the seed are all that tells one variant from another; the short high-passed noise
// gives the chips and the thud at 110 Hz stays the same, so that the variants sound like one stone
// under one tool.
SoundRecipe Clink(const char* note, std::uint32_t seed) {
    return Of({Bell(note, 0, 0.18f, 0.5f, 5.3f),
               Noise(NoiseColor::White, FilterType::HighPass, 3000, 0, 0.05f, 0, 0.5f, 0.001f, 0.7f, seed),
               Thud(110, 0, 0.4f)});
}

// Two overlapping scuffs make the foot roll instead of tap. The second starts 0.02 seconds later,
// is 0.7 as long and sits where the first one's sweep ends: on grass the first falls from 2200 to
// 1540 Hz and the second starts at 1540. It takes seed + 1. Reverb is 0, which keeps steps dry and
// close when they follow each other quickly.
SoundRecipe Step(NoiseColor color, float band, float length, float thud_hz, std::uint32_t seed) {
    return Of({Noise(color, FilterType::BandPass, band, band * 0.7f, length, 0, 1, 0.005f, 0.9f, seed),
               Noise(color, FilterType::BandPass, band * 0.7f, 0, length * 0.7f, 0.02f, 0.6f, 0.005f, 0.9f, seed + 1),
               Thud(thud_hz, 0, 0.35f)},
              0);
}

// The very short slide from 200 to 45 Hz is the punch, the brown noise closing from 900 to 180 Hz
// is the rolling body, and `low` tunes the thud below them. Only the body follows `length`, so a
// longer boom keeps the same attack. Seeds `seed` and seed + 3 are used up here; callers that add
// crackles bring their own.
SoundRecipe Boom(float low, float length, std::uint32_t seed) {
    return Of({Glide(200, 45, 0.05f, 0, Wave::Sine, 0.8f),
               Noise(NoiseColor::Brown, FilterType::LowPass, 900, 180, length, 0, 1, 0.004f, 0.7f, seed),
               Thud(low, 0, 0.9f), Click(0.01f, 1800, 0.5f, seed + 3)},
              0.2f);
}

// The attack is 0.4 of the length, which makes the air swell up instead of hitting. It has to stay
// below the 0.5 that Noise uses for the layer's length, or the layer would end before its peak:
// for a whoosh of 0.4 seconds the attack is 0.16 and the layer 0.2.
SoundRecipe Whoosh(float from_hz, float to_hz, float length, std::uint32_t seed) {
    return Of({Noise(NoiseColor::Pink, FilterType::BandPass, from_hz, to_hz, length, 0, 1, length * 0.4f, 1.3f, seed)},
              0.05f);
}

// A little tune that says "well done", climbing the notes given.
SoundRecipe Fanfare(std::initializer_list<const char*> notes, float step, Wave wave) {
    SoundRecipe recipe{.echo_delay = 0.11f, .echo_feedback = 0.25f, .echo_mix = 0.25f, .reverb = 0.25f};
    int i = 0;
    for (const char* note : notes) {
        // The last note is held while the others are clipped short, which is what makes the tune
        // sound finished. With four notes 0.07 apart, the first three decay in 0.2 seconds and the
        // fourth, starting at 0.21, in 0.7.
        const bool last = i + 1 == static_cast<int>(notes.size());
        recipe.layers.push_back(Note(note, step * i, wave, last ? 0.7f : 0.2f, 0.7f));
        // A quieter bell doubles each note at the same start, so the tune sparkles whichever wave
        // the caller picks.
        recipe.layers.push_back(Bell(note, step * i, last ? 0.8f : 0.3f, 0.35f));
        ++i;
    }
    return recipe;
}

// Gentle notes stepping down: "oh no", never harsh.
SoundRecipe Aww(std::initializer_list<const char*> notes, float step) {
    SoundRecipe recipe{.reverb = 0.2f, .room = {.size = 0.3f}};
    int i = 0;
    for (const char* note : notes) {
        // Notes start `step` apart but decay over 0.35 seconds, longer than any step used here, so
        // each one melts into the next.
        Layer layer = Note(note, step * i++, Wave::Triangle, 0.35f, 0.8f);
        layer.pitch.vibrato_hz = 5;
        layer.pitch.vibrato_cents = 18;
        // Lowered from the 4500 Hz that Note sets, to take the brightness out; together with the
        // slow, narrow vibrato this gives the sulking voice.
        layer.filter.hz = 1800;
        recipe.layers.push_back(layer);
    }
    return recipe;
}

// A crowd made of ten narrow noise bands that enter 0.04 seconds apart. The start of the band
// cycles through five pitches while its end keeps climbing, so all of them rise, each by a
// different amount: the first goes from 900 to 1400 Hz, the last from 1540 to 2210. Each has its
// own seed, from 20 to 29, or the voices would fuse into one. The two glides on top are the
// whoops.
SoundRecipe Cheer() {
    SoundRecipe recipe{.reverb = 0.35f, .room = {.size = 0.5f}};
    for (int i = 0; i < 10; ++i) {
        const float at = 0.04f * i;
        recipe.layers.push_back(Noise(NoiseColor::Pink, FilterType::BandPass, 900 + 160.f * (i % 5), 1400 + 90.f * i,
                                      0.5f, at, 0.35f, 0.08f, 3, 20 + i));
    }
    recipe.layers.push_back(Glide(520, 880, 0.35f, 0.05f, Wave::Triangle, 0.3f));
    recipe.layers.push_back(Glide(660, 1040, 0.35f, 0.1f, Wave::Triangle, 0.25f));
    return recipe;
}

// The strings are lookup keys, so their spelling must match what asks for the sound: a key changed
// here has to be changed there too. Each one is paired with a function that builds its recipe.
// Numbers written as the last argument of noises and clicks are seeds, kept apart between
// neighbouring effects.
const NamedRecipe kEffects[] = {
    {"char_pickup_1",
     [] {
         return Of({Glide(380, 720, 0.12f, 0, Wave::Triangle), Click(0, 2600, 0.3f)});
     }},
    {"char_pickup_2",
     [] {
         return Of({Glide(460, 860, 0.1f, 0, Wave::Triangle), Note("E6", 0.06f, Wave::Sine, 0.1f, 0.3f)});
     }},
    {"ui_contruct", [] { return Clicks(3, 0.16f, 900, 180, 31); }},
    {"ui_build",
     [] {
         return Fanfare({"C5", "E5", "G5", "C6"}, 0.07f, Wave::Triangle);
     }},
    {"char_eats",
     [] {
         // Three bites 0.13 seconds apart, each a little quieter and with its own cutoff and seed,
         // then a contented hum that waits until 0.36, after the last bite has faded.
         return Of({Noise(NoiseColor::Brown, FilterType::LowPass, 1400, 0, 0.08f, 0, 1, 0.004f, 0.7f, 41),
                    Noise(NoiseColor::Brown, FilterType::LowPass, 1200, 0, 0.08f, 0.13f, 0.9f, 0.004f, 0.7f, 42),
                    Noise(NoiseColor::Brown, FilterType::LowPass, 1300, 0, 0.08f, 0.26f, 0.8f, 0.004f, 0.7f, 43),
                    Glide(320, 380, 0.25f, 0.36f, Wave::Sine, 0.35f)});
     }},
    {"popup_out",
     [] {
         return Of({Glide(1000, 280, 0.12f), Click(0, 1500, 0.3f)});
     }},
    {"fishing_start",
     [] {
         // The click lands at 0.3 seconds, near the end of the falling swish, as the line stops.
         return Of({Noise(NoiseColor::Pink, FilterType::BandPass, 2600, 700, 0.35f, 0, 1, 0.1f, 1.3f, 51),
                    Click(0.3f, 2500, 0.4f)});
     }},
    {"fishing_floater_hit",
     [] {
         return Of({Glide(900, 240, 0.1f),
                    Noise(NoiseColor::White, FilterType::BandPass, 1800, 900, 0.15f, 0.02f, 0.5f, 0.003f, 1, 52)});
     }},
    {"fishing_bite",
     [] {
         // The dips start 0.12 seconds apart and last 0.08, and that gap is what makes them read
         // as two tugs.
         return Of({Glide(620, 380, 0.08f), Glide(640, 400, 0.08f, 0.12f)});
     }},
    {"fishing_hooked",
     [] {
         return Fanfare({"E5", "G5", "B5"}, 0.05f, Wave::Pulse);
     }},
    {"fishing_waiting_to_pull", [] { return Clicks(6, 0.16f, 4200, 0, 61); }},
    {"fishing_pull",
     [] {
         Layer pull = Glide(300, 900, 0.55f, 0, Wave::Triangle, 0.8f);
         pull.pitch.vibrato_hz = 9;
         pull.pitch.vibrato_cents = 30;
         return Of({pull});
     }},
    {"fishing_catch",
     [] {
         // The splash is added to the finished fanfare at time 0, under its first note, so it also
         // takes on the echo and reverb that Fanfare set.
         SoundRecipe recipe = Fanfare({"G5", "C6", "E6"}, 0.08f, Wave::Sine);
         recipe.layers.push_back(
             Noise(NoiseColor::White, FilterType::BandPass, 2000, 800, 0.3f, 0, 0.5f, 0.004f, 0.9f, 71));
         return recipe;
     }},
    {"quest_complete",
     [] {
         return Fanfare({"C5", "E5", "G5", "C6", "E6"}, 0.09f, Wave::Pulse);
     }},
    {"wood_cutting_1", [] { return Chop(750, 130, 2200, 81); }},
    {"wood_cutting_2", [] { return Chop(480, 95, 1500, 91); }},
    {"tree_falls",
     [] {
         Layer creak = Glide(210, 90, 0.7f, 0, Wave::Saw, 0.35f);
         // This replaces the whole filter that Glide set, not just its cutoff: fields not named
         // here go back to their defaults. A saw is rich in overtones, and 700 Hz leaves the groan
         // of it without the buzz.
         creak.filter = {.type = FilterType::LowPass, .hz = 700};
         creak.pitch.vibrato_hz = 14;
         creak.pitch.vibrato_cents = 40;
         // The crash and the thud start at 0.7 seconds, exactly the creak's length. Change one and
         // the other two starts must follow.
         return Of({creak, Noise(NoiseColor::Brown, FilterType::LowPass, 600, 0, 0.4f, 0.7f, 1, 0.01f, 0.7f, 101),
                    Thud(90, 0.7f, 0.9f)},
                   0.25f);
     }},
    {"wood_collect",
     [] {
         return Of(
             {Note("A4", 0, Wave::Triangle, 0.12f), Note("D5", 0.08f, Wave::Triangle, 0.2f), Click(0, 1800, 0.3f)});
     }},
    {"stone_cutting_1", [] { return Clink("E6", 111); }},
    {"stone_cutting_2", [] { return Clink("C6", 121); }},
    {"stone_explodes",
     [] {
         SoundRecipe recipe = Boom(100, 0.45f, 131);
         // Five shards fly off after the bang, from 0.08 to 0.32 seconds, each 300 Hz higher than
         // the one before. Their seeds, 140 to 144, keep clear of the 131 and 134 that Boom uses.
         for (int i = 0; i < 5; ++i)
             recipe.layers.push_back(Click(0.08f + 0.06f * i, 2500 + 300.f * i, 0.35f, 140 + i));
         return recipe;
     }},
    {"stone_collect",
     [] {
         // Two pebbles knocking together as they go in the bag, then a glint.
         return Of({Noise(NoiseColor::Pink, FilterType::BandPass, 1700, 1300, 0.05f, 0, 0.9f, 0.001f, 2, 371),
                    Thud(170, 0, 0.5f),
                    Noise(NoiseColor::Pink, FilterType::BandPass, 2100, 1500, 0.05f, 0.09f, 0.8f, 0.001f, 2, 372),
                    Thud(150, 0.09f, 0.45f), Bell("B5", 0.17f, 0.35f, 0.5f, 2)});
     }},
    {"footstep_grass_2", [] { return Step(NoiseColor::Pink, 2200, 0.07f, 95, 151); }},
    {"footstep_sand_1", [] { return Step(NoiseColor::White, 4200, 0.1f, 70, 161); }},
    {"footstep_sand_2", [] { return Step(NoiseColor::White, 6000, 0.15f, 60, 171); }},
    {"footstep_wood_1",
     [] {
         return Of({Glide(240, 190, 0.07f, 0, Wave::Triangle, 0.6f), Click(0, 1500, 0.5f, 181)}, 0.05f);
     }},
    {"footstep_wood_2",
     [] {
         return Of({Glide(210, 170, 0.07f, 0, Wave::Triangle, 0.6f), Click(0, 1300, 0.5f, 191)}, 0.05f);
     }},
    {"car_enter",
     [] {
         return Of({Thud(150), Click(0, 1200, 0.6f, 201), Glide(300, 520, 0.15f, 0.12f, Wave::Triangle, 0.4f)});
     }},
    {"car_engine",
     [] {
         // Built by hand because the helpers above shape sounds that die away, while an engine has
         // to hold: sustain is 1 and no decay is given. The vibrato of 60 cents, 11 times a
         // second, is the chug, and the low-pass at 420 Hz muffles the pulse wave.
         Layer purr{.source = Tone{.wave = Wave::Pulse, .pulse_width = 0.3f},
                    .pitch = {.hz = 62, .vibrato_hz = 11, .vibrato_cents = 60},
                    .envelope = {.attack = 0.08f, .sustain = 1, .release = 0.1f},
                    .filter = {.type = FilterType::LowPass, .hz = 420},
                    .length = 1.1f,
                    .gain = 0.7f};
         return Of({purr}, 0);
     }},
    {"car_tyres",
     [] {
         // Every car of a race loops this same rumble, often in step with the others: at the usual peak four of
         // them together would go past full scale.
         // Low and gravelly, so that it reads as wheels on the road rather than a swish through the air.
         SoundRecipe recipe =
             Of({Noise(NoiseColor::Brown, FilterType::BandPass, 520, 420, 0.45f, 0, 0.8f, 0.03f, 1.2f, 211),
                 Noise(NoiseColor::Brown, FilterType::BandPass, 340, 300, 0.3f, 0.12f, 0.5f, 0.03f, 1.2f, 212)});
         // About 0.32 of full scale, so two cars exactly in step reach about 0.63.
         recipe.peak_db = -10;
         return recipe;
     }},
    {"cooking",
     [] {
         // A soft sizzle with crackles in it: a hiss above 5 kHz alone is shrill next to everything else.
         SoundRecipe recipe =
             Of({Noise(NoiseColor::Pink, FilterType::BandPass, 3400, 2600, 1.2f, 0, 0.55f, 0.08f, 0.8f, 221)}, 0);
         // The i % 2 term pushes every second crackle back by 0.03, so the gaps alternate between
         // 0.145 and 0.085 seconds and no beat can be heard: they start at 0.02, 0.165, 0.25,
         // 0.395, 0.48 and 0.625.
         for (int i = 0; i < 6; ++i)
             recipe.layers.push_back(
                 Click(0.02f + 0.115f * i + 0.03f * (i % 2), 2600 + 250.f * (i % 4), 0.35f, 222 + i));
         return recipe;
     }},
    {"building_starts",
     [] {
         // The bells come in at 0.3 and 0.38, over the tail of the 0.4 second whoosh, so that the
         // rise seems to arrive at them.
         SoundRecipe recipe = Whoosh(500, 2400, 0.4f, 231);
         recipe.layers.push_back(Bell("G5", 0.3f, 0.6f));
         recipe.layers.push_back(Bell("C6", 0.38f, 0.7f));
         return recipe;
     }},
    {"not_enought_resources",
     [] {
         return Aww({"E4", "C4"}, 0.18f);
     }},
    {"butterfly_catched",
     [] {
         return Of(
             {Bell("E6", 0, 0.4f), Bell("G6", 0.05f, 0.4f), Bell("B6", 0.1f, 0.5f), Bell("E7", 0.15f, 0.6f, 0.4f)},
             0.3f);
     }},
    {"photo_zoom",
     [] {
         Layer whir = Glide(420, 560, 0.8f, 0, Wave::Triangle, 0.35f);
         whir.pitch.vibrato_hz = 18;
         whir.pitch.vibrato_cents = 25;
         return Of({whir}, 0);
     }},
    {"photo_button",
     [] {
         return Of({Click(0, 2800, 0.6f, 241), Glide(900, 700, 0.05f, 0, Wave::Sine, 0.4f)}, 0.05f);
     }},
    {"photo_made",
     [] {
         // The shutter's two clicks and a short breath of air after them, kept under the shrill top.
         return Of({Click(0, 2200, 0.8f, 251), Click(0.07f, 1700, 0.7f, 252),
                    Noise(NoiseColor::Pink, FilterType::BandPass, 5000, 3500, 0.2f, 0.05f, 0.15f, 0.03f, 0.8f, 253)});
     }},
    {"photo_stored",
     [] {
         // The picture slides into the album, then one bell.
         return Of({Noise(NoiseColor::Pink, FilterType::BandPass, 1500, 4000, 0.16f, 0, 0.6f, 0.03f, 1.2f, 254),
                    Bell("A6", 0.14f, 0.6f, 0.7f, 2.4f)},
                   0.25f);
     }},
    {"tennis_hit_ball_1",
     [] {
         return Of({Glide(760, 320, 0.06f), Click(0, 2000, 0.6f, 261)}, 0.05f);
     }},
    {"tennis_hit_ball_2",
     [] {
         return Of({Glide(680, 300, 0.07f), Click(0, 1700, 0.6f, 271)}, 0.05f);
     }},
    {"tennis_ball_bounces", [] { return Of({Glide(520, 360, 0.07f, 0, Wave::Sine, 0.6f)}, 0.05f); }},
    {"tennis_misses", [] { return Whoosh(900, 300, 0.3f, 281); }},
    {"tennis_cheer", [] { return Cheer(); }},
    {"tennis_boo",
     [] {
         return Aww({"G4", "F4", "D4"}, 0.22f);
     }},
    {"tennis_win",
     [] {
         // "Ta-ta-ta-taaa": three quick notes and a held chord over a drum, not the scale that building climbs.
         SoundRecipe recipe{.echo_delay = 0.11f, .echo_feedback = 0.2f, .echo_mix = 0.2f, .reverb = 0.25f};
         // The quick notes start at 0, 0.11 and 0.22, which puts the chord at 0.33, on the next
         // step of the same beat. The chord, its bells and the drum all repeat that 0.33, so a new
         // tempo means changing them all.
         for (int i = 0; i < 3; ++i) recipe.layers.push_back(Note("G4", 0.11f * i, Wave::Pulse, 0.12f, 0.6f));
         // Three notes and three bells sound at once here, hence gains well below those of a
         // single note.
         for (const char* note : {"C5", "E5", "G5"}) {
             recipe.layers.push_back(Note(note, 0.33f, Wave::Pulse, 0.8f, 0.45f));
             recipe.layers.push_back(Bell(note, 0.33f, 0.7f, 0.25f));
         }
         recipe.layers.push_back(Thud(85, 0.33f, 0.9f));
         return recipe;
     }},
    {"tennis_lose",
     [] {
         return Aww({"G4", "E4", "C4"}, 0.25f);
     }},
    {"tennis_versus",
     [] {
         // The first thud lands as the whoosh ends, at 0.35, and the second follows a quarter of a
         // second later: one for each side.
         SoundRecipe recipe = Whoosh(400, 1800, 0.35f, 291);
         recipe.layers.push_back(Thud(90, 0.35f, 1));
         recipe.layers.push_back(Thud(90, 0.6f, 1));
         return recipe;
     }},
    {"podium_jump_up",
     [] {
         // A spring's boing up to the next step.
         Layer boing = Glide(260, 780, 0.22f, 0, Wave::Triangle);
         boing.pitch.vibrato_hz = 14;
         boing.pitch.vibrato_cents = 45;
         return Of({boing});
     }},
    {"podium_jump_down",
     [] {
         // A slide whistle down off the step, and the landing.
         Layer slide = Glide(620, 200, 0.3f, 0, Wave::Triangle, 0.8f);
         slide.pitch.vibrato_hz = 7;
         slide.pitch.vibrato_cents = 40;
         // The thud starts at 0.3 because that is the slide's length; the landing has to move with
         // it.
         return Of({slide, Thud(100, 0.3f, 0.8f)});
     }},
    {"podium_reward",
     [] {
         return Of({Bell("C6", 0, 0.3f), Bell("E6", 0.06f, 0.3f), Bell("G6", 0.12f, 0.5f)}, 0.3f);
     }},
    {"podium_reward_finished",
     [] {
         // The low three strike as one chord and the top C follows 0.05 seconds later, so that it
         // stands out. All four ring together for over a second, so each is held to a gain of 0.5.
         return Of({Bell("C5", 0, 1.2f, 0.5f), Bell("E5", 0, 1.2f, 0.5f), Bell("G5", 0, 1.2f, 0.5f),
                    Bell("C6", 0.05f, 1.4f, 0.5f)},
                   0.35f);
     }},
    {"boost_pick_up",
     [] {
         return Of({Glide(600, 1600, 0.14f, 0, Wave::Pulse, 0.6f), Bell("C7", 0.1f, 0.3f, 0.3f)});
     }},
    {"boost_rocket",
     [] {
         SoundRecipe recipe = Whoosh(300, 1500, 0.5f, 301);
         recipe.layers.push_back(
             Noise(NoiseColor::Brown, FilterType::LowPass, 500, 0, 0.5f, 0, 0.7f, 0.03f, 0.7f, 302));
         // The whistle of a toy rocket climbing away.
         recipe.layers.push_back(Glide(700, 2000, 0.45f, 0.03f, Wave::Triangle, 0.45f));
         return recipe;
     }},
    {"boost_speed",
     [] {
         Layer zip = Glide(300, 1500, 0.35f, 0, Wave::Saw, 0.5f);
         zip.filter = {.type = FilterType::LowPass, .hz = 1800};
         return Of({zip});
     }},
    {"boost_mine",
     [] {
         return Of({Glide(500, 160, 0.2f), Click(0, 1400, 0.4f, 311)});
     }},
    {"boost_rocket_explotion",
     [] {
         // A firework's bang: the boom, then crackles sparkling away.
         SoundRecipe recipe = Boom(120, 0.3f, 321);
         // Crackles from 0.12 to 0.37 seconds, cycling through 4500, 5000 and 5500 Hz, well above
         // the boom so that they are heard through it.
         for (int i = 0; i < 6; ++i)
             recipe.layers.push_back(Click(0.12f + 0.05f * i, 4500 + 500.f * (i % 3), 0.3f, 322 + i));
         recipe.layers.push_back(Bell("E7", 0.15f, 0.35f, 0.25f));
         return recipe;
     }},
    {"boost_bomb_explotion", [] { return Boom(80, 0.55f, 331); }},
    {"race_finish",
     [] {
         // The three notes fall at 0, 0.12 and 0.24; the drums go under the first and the last.
         SoundRecipe recipe = Fanfare({"C5", "G5", "C6"}, 0.12f, Wave::Pulse);
         recipe.layers.push_back(Thud(80, 0, 0.9f));
         recipe.layers.push_back(Thud(80, 0.24f, 0.9f));
         return recipe;
     }},
    {"game_countdown", [] { return Of({Note("A4", 0, Wave::Sine, 0.18f, 1)}, 0.05f); }},
    {"game_go",
     [] {
         // The same note name as game_countdown but an octave higher, and ringing for 0.45 seconds
         // instead of 0.18, so the "go" cannot be taken for one more count. The sine doubles the
         // triangle to give it body.
         return Of({Note("A5", 0, Wave::Triangle, 0.45f, 1), Note("A5", 0, Wave::Sine, 0.45f, 0.6f)}, 0.15f);
     }},
    {"zum_jump_in",
     [] {
         // A hop up and over into the box, its hollow bump and the rustle of its paper.
         return Of({Glide(330, 660, 0.12f, 0, Wave::Triangle, 0.8f),
                    Glide(660, 280, 0.12f, 0.12f, Wave::Triangle, 0.8f), Thud(120, 0.24f, 0.8f),
                    Noise(NoiseColor::Brown, FilterType::LowPass, 900, 300, 0.12f, 0.24f, 0.6f, 0.004f, 0.7f, 381)});
     }},
    {"zum_close_boxes", [] { return Clicks(3, 0.11f, 1100, 160, 341); }},
    {"zum_correct",
     [] {
         return Of({Bell("C6", 0, 0.3f), Bell("E6", 0.1f, 0.6f)}, 0.25f);
     }},
    {"zum_wrong",
     [] {
         // Two blunt tones, the second a little lower and longer, starting at 0.17 once the first
         // has had its 0.14 seconds. Triangles keep the refusal mild.
         Layer buzz = Glide(190, 170, 0.14f, 0, Wave::Triangle, 0.8f);
         Layer again = Glide(180, 160, 0.18f, 0.17f, Wave::Triangle, 0.8f);
         return Of({buzz, again});
     }},
    {"zum_empty",
     [] {
         // The echo is what says "empty": one dull note comes back every 0.14 seconds, each time
         // at about a third of the level before.
         SoundRecipe recipe = Of({Glide(260, 200, 0.1f, 0, Wave::Triangle, 0.7f)}, 0.2f);
         recipe.echo_delay = 0.14f;
         recipe.echo_feedback = 0.35f;
         recipe.echo_mix = 0.4f;
         return recipe;
     }},
    {"car_new_wheels",
     [] {
         // Five clicks without thuds, the last at 0.2 seconds, then the rising glide from 0.28 as
         // the wheel sits tight.
         SoundRecipe recipe = Clicks(5, 0.05f, 2600, 0, 351);
         recipe.layers.push_back(Glide(350, 700, 0.2f, 0.28f, Wave::Triangle, 0.7f));
         return recipe;
     }},
    {"car_new_color",
     [] {
         // The high-pass climbs from 3000 to 8000 Hz, so the hiss thins out as it goes, like a
         // spray can moving off, and the bells shine through it.
         return Of({Noise(NoiseColor::White, FilterType::HighPass, 3000, 8000, 0.4f, 0, 0.3f, 0.12f, 0.7f, 361),
                    Bell("E6", 0.15f, 0.4f, 0.5f), Bell("A6", 0.25f, 0.5f, 0.5f)},
                   0.3f);
     }},
    {"car_new_selected_1",
     [] {
         Layer vroom = Glide(80, 170, 0.45f, 0, Wave::Pulse, 0.7f);
         vroom.filter = {.type = FilterType::LowPass, .hz = 600};
         vroom.pitch.vibrato_hz = 13;
         vroom.pitch.vibrato_cents = 50;
         return Of({vroom}, 0.05f);
     }},
    {"car_new_selected_2",
     [] {
         return Of({Note("F4", 0, Wave::Square, 0.12f, 0.5f), Note("F4", 0.17f, Wave::Square, 0.18f, 0.5f)}, 0.1f);
     }},
};

// A namespace-scope constant used for its initialiser: the sounds are registered when this file's
// globals are set up, with no call from elsewhere. kEffects has to stay above it, since globals of
// one file are initialised in order. Registering therefore cannot count on anything that main sets
// up, and the file has to be linked in although it offers no function to call.
const bool kRegistered = [] {
    for (const NamedRecipe& effect : kEffects) AddToLibrary(effect);
    return true;
}();

}  // namespace

}  // namespace content::sounds
