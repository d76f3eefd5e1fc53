#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "content/kit/synth/effects.h"
#include "content/kit/synth/envelope.h"
#include "content/kit/synth/filter.h"
#include "content/kit/synth/oscillator.h"
#include "engine/audio/audio_clip.h"

namespace kit::synth {

// What a layer sounds from. Noise ignores the pitch; a pluck takes the pitch it starts with.
struct Tone {
    Wave wave = Wave::Sine;
    float pulse_width = 0.5f;  // 0..1, for Wave::Pulse
    float detune = 0;          // cents; a second voice this far above thickens the tone
};
struct NoiseBurst {
    NoiseColor color = NoiseColor::White;
    std::uint32_t seed = 1;
};
// Frequency modulation, for bells and chimes: a sine bent by another at `ratio` times its frequency.
struct Fm {
    float ratio = 3.5f;        // non-whole ratios ring like metal
    float index = 3;           // how far it bends at the start
    float index_decay = 0.3f;  // seconds for the bending to fade to a third, leaving a pure tone
};
struct Pluck {
    float brightness = 0.5f;  // 0..1
    float decay = 0.8f;       // seconds to fall by 60 dB
    std::uint32_t seed = 1;
};
using Source = std::variant<Tone, NoiseBurst, Fm, Pluck>;

// A frequency path: from `hz`, sliding exponentially to `to_hz` over `glide` seconds, with vibrato on top.
struct Pitch {
    float hz = 440;
    float to_hz = 0;  // 0 keeps hz
    float glide = 0;  // seconds; 0 slides over the layer's whole sound
    float vibrato_hz = 0;
    float vibrato_cents = 0;
    float vibrato_delay = 0;  // seconds before the vibrato fades in

    float At(float time, float duration) const;
};

// A filter whose cutoff slides exponentially from `hz` to `to_hz` over the layer's sound.
struct FilterPath {
    FilterType type = FilterType::None;
    float hz = 2000;
    float to_hz = 0;  // 0 keeps hz
    float q = 0.707f;
};

// One voice of a sound: a source, shaped by an envelope, a pitch path and a filter, placed at a time.
struct Layer {
    Source source;
    Pitch pitch;
    Envelope envelope;
    FilterPath filter;
    float start = 0;      // seconds into the sound
    float length = 0.1f;  // seconds held before the envelope's release
    float gain = 1;       // linear
};

// A whole effect: layers mixed, then an optional echo and room, then limited, faded at both ends and normalised.
//
//   SoundRecipe{.layers = {{.source = Fm{}, .pitch = {.hz = NoteHz("E6")}, .envelope = {.decay = 0.6f}}},
//               .reverb = 0.2f}
struct SoundRecipe {
    std::vector<Layer> layers;
    float echo_delay = 0;  // seconds; 0 is none
    float echo_feedback = 0.3f;
    float echo_mix = 0.3f;
    float reverb = 0;  // mix 0..1
    RoomSettings room;
    float peak_db = -3;
};

// The layers mixed and nothing else: what instruments build notes from.
Signal RenderLayers(const std::vector<Layer>& layers);
Signal Render(const SoundRecipe& recipe);
engine::Pcm ToPcm(Signal mono);
// A clip made on the audio worker when first played.
std::shared_ptr<engine::AudioClip> MakeClip(std::string name, SoundRecipe recipe);

// A row of a table of the game's named sounds.
struct NamedRecipe {
    const char* name;
    SoundRecipe (*make)();
};
// Puts the recipe in the sound library under its name, rendered on the audio worker when first asked for.
void AddToLibrary(const NamedRecipe& recipe);

}  // namespace kit::synth
