/*
 * Each function returns a callable that renders one note or hit from layers of source, pitch,
 * envelope and filter. Velocity scales the gain of every layer alike, so the balance between
 * layers stays the same at any loudness. Melodic instruments use the pitch and length they are
 * given; the drums leave both parameters unnamed and fix their own.
 */
#include "content/kit/synth/instruments.h"

#include "content/kit/synth/sound_recipe.h"

namespace kit::synth::instruments {

// Brightness is captured by value, so the instrument can outlive this call. Sustain 1 keeps the
// string layer's envelope flat until release, leaving the fade to the pluck's own decay. The sine
// body has sustain 0 and is gone after about 0.36 s, however long the note is held.
Instrument PluckLead(float brightness) {
    return [brightness](float hz, float seconds, float velocity) {
        return RenderLayers({
            {.source = Pluck{.brightness = brightness, .decay = 1.2f},
             .pitch = {.hz = hz},
             .envelope = {.attack = 0.002f, .sustain = 1, .release = 0.15f},
             .filter = {.type = FilterType::LowPass, .hz = 5000},
             .length = seconds,
             .gain = velocity},
            // A round sine body under the string, so the tune carries on small speakers.
            {.source = Tone{},
             .pitch = {.hz = hz},
             .envelope = {.attack = 0.005f, .decay = 0.35f, .release = 0.1f},
             .length = seconds,
             .gain = 0.35f * velocity},
        });
    };
}

// The ratio is not a whole number, so the partials fall outside the harmonic series, as in struck
// metal. With sustain 0 a long note dies away by itself after 1.4 s; one of 0.5 s is let go at
// about 0.16 and fades over another 0.4 s.
Instrument Bell() {
    return [](float hz, float seconds, float velocity) {
        return RenderLayers({
            {.source = Fm{.ratio = 3.5f, .index = 2.2f, .index_decay = 0.25f},
             .pitch = {.hz = hz},
             .envelope = {.attack = 0.002f, .decay = 1.4f, .release = 0.4f, .curve = 5},
             .length = seconds,
             .gain = velocity},
        });
    };
}

// Both layers sustain, so a held note keeps sounding: the triangle settles at 0.6 of the velocity
// and the sine at 0.6 * 0.7 = 0.42.
Instrument SoftBass() {
    return [](float hz, float seconds, float velocity) {
        return RenderLayers({
            {.source = Tone{.wave = Wave::Triangle},
             .pitch = {.hz = hz},
             .envelope = {.attack = 0.008f, .decay = 0.25f, .sustain = 0.6f, .release = 0.08f},
             .filter = {.type = FilterType::LowPass, .hz = 1400, .to_hz = 500},
             .length = seconds,
             .gain = velocity},
            {.source = Tone{},
             .pitch = {.hz = hz},
             .envelope = {.attack = 0.01f, .decay = 0.3f, .sustain = 0.7f, .release = 0.08f},
             .length = seconds,
             .gain = 0.6f * velocity},
        });
    };
}

// The attack takes 0.35 s, so shorter notes never reach full level: one of 0.175 s gets to half
// and then fades for 0.7 s. Allow for that overlap when notes follow each other closely.
Instrument WarmPad() {
    return [](float hz, float seconds, float velocity) {
        return RenderLayers({
            {.source = Tone{.wave = Wave::Saw, .detune = 8},
             .pitch = {.hz = hz, .vibrato_hz = 4.5f, .vibrato_cents = 6, .vibrato_delay = 0.3f},
             .envelope = {.attack = 0.35f, .decay = 0.6f, .sustain = 0.75f, .release = 0.7f, .curve = 3},
             .filter = {.type = FilterType::LowPass, .hz = 900, .to_hz = 1500, .q = 0.6f},
             .length = seconds,
             .gain = velocity},
        });
    };
}

// The falling sine is the body and the noise, over within 0.06 s, the click at its start. The
// body's decay would end at 0.282 s but the length is 0.25 s, so the release takes over at under
// 1% of full level and ends the sound at 0.3 s.
Instrument Kick() {
    return [](float, float, float velocity) {
        return RenderLayers({
            {.source = Tone{},
             .pitch = {.hz = 150, .to_hz = 50, .glide = 0.09f},
             .envelope = {.attack = 0.002f, .decay = 0.28f, .release = 0.05f, .curve = 5},
             .length = 0.25f,
             .gain = velocity},
            {.source = NoiseBurst{.seed = 7},
             .envelope = {.attack = 0.001f, .decay = 0.012f},
             .filter = {.type = FilterType::LowPass, .hz = 1800},
             .length = 0.01f,
             .gain = 0.2f * velocity},
        });
    };
}

Instrument Snare() {
    return [](float, float, float velocity) {
        return RenderLayers({
            {.source = NoiseBurst{.seed = 11},
             .envelope = {.attack = 0.002f, .decay = 0.16f, .curve = 5},
             .filter = {.type = FilterType::BandPass, .hz = 2600, .to_hz = 1800, .q = 0.8f},
             .length = 0.15f,
             .gain = velocity},
            {.source = Tone{.wave = Wave::Triangle},
             .pitch = {.hz = 200, .to_hz = 160},
             .envelope = {.attack = 0.002f, .decay = 0.09f, .curve = 5},
             .length = 0.08f,
             .gain = 0.45f * velocity},
        });
    };
}

// High-passed noise alone, finished at 0.09 s: 0.04 s of length and the default release.
Instrument Hat() {
    return [](float, float, float velocity) {
        return RenderLayers({
            {.source = NoiseBurst{.seed = 23},
             .envelope = {.attack = 0.001f, .decay = 0.045f, .curve = 5},
             .filter = {.type = FilterType::HighPass, .hz = 7500},
             .length = 0.04f,
             .gain = velocity},
        });
    };
}

// The attack of 12 ms, against 1 ms for the hat, makes the noise swell in rather than strike. A
// raised attack needs a longer `length` too, or the release starts before the peak.
Instrument Shaker() {
    return [](float, float, float velocity) {
        return RenderLayers({
            {.source = NoiseBurst{.seed = 31},
             .envelope = {.attack = 0.012f, .decay = 0.06f, .curve = 3},
             .filter = {.type = FilterType::BandPass, .hz = 6500, .q = 1.4f},
             .length = 0.06f,
             .gain = velocity},
        });
    };
}

}  // namespace kit::synth::instruments
