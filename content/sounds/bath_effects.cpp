// The bath house's sounds: water running in and out, a bubbly loop, a sponge, a shower, and the toilet's lid, hop
// and flush. Water is soft filtered noise; the bubbles and plops are little sine blips.

#include "content/kit/synth/sound_library.h"
#include "content/kit/synth/sound_recipe.h"
#include "content/sounds/bath_sounds.h"
#include "engine/core/object.h"
#include "game/core/sound/sound_effects.h"

namespace content::sounds {

namespace {

using namespace kit::synth;

// Running water: pink noise through a band that wanders from `hz` to `to_hz`.
Layer Water(float hz, float to_hz, float length, float start = 0, float gain = 0.8f, std::uint32_t seed = 7) {
    return {.source = NoiseBurst{.color = NoiseColor::Pink, .seed = seed},
            .envelope = {.attack = 0.08f, .decay = length, .sustain = 0.7f, .release = 0.2f, .curve = 1},
            .filter = {.type = FilterType::BandPass, .hz = hz, .to_hz = to_hz, .q = 0.9f},
            .start = start,
            .length = length,
            .gain = gain};
}

// A bubble: a short upward sine chirp.
Layer Blip(float hz, float start, float gain = 0.35f) {
    return {.source = Tone{.wave = Wave::Sine},
            .pitch = {.hz = hz, .to_hz = hz * 1.8f},
            .envelope = {.attack = 0.002f, .decay = 0.05f, .curve = 3},
            .start = start,
            .length = 0.03f,
            .gain = gain};
}

SoundRecipe WithRoom(std::vector<Layer> layers, float reverb = 0.2f) {
    return {.layers = std::move(layers), .reverb = reverb, .room = {.size = 0.3f}};
}

// Bubbles spread over `length` seconds, pitched by a small fixed pattern so that a loop has no seam.
std::vector<Layer> Bubbles(float length, float base_hz, int count) {
    std::vector<Layer> layers;
    const float ratios[] = {1, 1.3f, 0.8f, 1.5f, 1.1f, 0.9f, 1.4f};
    for (int i = 0; i < count; ++i) {
        layers.push_back(Blip(base_hz * ratios[i % 7], length * static_cast<float>(i) / static_cast<float>(count)));
    }
    return layers;
}

// Each clip of the bath's sounds, by the name it has in the library.
struct BathClip {
    game::Clip game::BathSounds::*clip;
    NamedRecipe recipe;
};

const BathClip kClips[] = {
    {&game::BathSounds::bath_water_in,
     {"bath_water_in",
      [] {
          return WithRoom({Water(700, 1400, 0.7f), Blip(500, 0.05f, 0.3f), Blip(650, 0.3f, 0.3f)});
      }}},
    {&game::BathSounds::bath_water_loop,
     {"bath_water_loop", [] { return WithRoom({Water(900, 900, 2.0f, 0, 0.45f, 11)}, 0.15f); }}},
    {&game::BathSounds::bath_water_out,
     {"bath_water_out",
      [] {
          // Draining glugs: bubbles that fall in pitch, each lower than the last.
          std::vector<Layer> layers = {Water(1100, 350, 0.8f, 0, 0.6f, 13)};
          for (int i = 0; i < 4; ++i) {
              Layer glug = Blip(420 - 50.f * i, 0.12f + 0.16f * i, 0.45f);
              glug.pitch.to_hz = glug.pitch.hz * 0.6f;
              glug.envelope.decay = 0.08f;
              layers.push_back(glug);
          }
          return WithRoom(std::move(layers));
      }}},
    {&game::BathSounds::bath_jump_out,
     {"bath_jump_out",
      [] {
          std::vector<Layer> layers = {Water(1500, 600, 0.15f, 0, 0.6f, 17)};
          layers.push_back({.source = Tone{.wave = Wave::Sine},
                            .pitch = {.hz = 160, .to_hz = 90},
                            .envelope = {.attack = 0.003f, .decay = 0.12f, .curve = 3},
                            .start = 0.12f,
                            .length = 0.08f,
                            .gain = 0.7f});
          return WithRoom(std::move(layers), 0.1f);
      }}},
    {&game::BathSounds::bath_bubbles, {"bath_bubbles", [] { return WithRoom(Bubbles(1.6f, 700, 14), 0.25f); }}},
    {&game::BathSounds::bath_sponge,
     {"bath_sponge",
      [] {
          return WithRoom({Water(2400, 1800, 0.25f, 0, 0.35f, 19), Water(2200, 2800, 0.25f, 0.4f, 0.35f, 23)}, 0.1f);
      }}},
    {&game::BathSounds::bath_shower,
     {"bath_shower", [] { return WithRoom({Water(3200, 3000, 2.0f, 0, 0.4f, 29)}, 0.2f); }}},
    {&game::BathSounds::wc_lid,
     {"wc_lid",
      [] {
          return WithRoom({{.source = Tone{.wave = Wave::Triangle},
                            .pitch = {.hz = 520, .to_hz = 300},
                            .envelope = {.attack = 0.002f, .decay = 0.08f, .curve = 4},
                            .length = 0.04f,
                            .gain = 0.6f}},
                          0.15f);
      }}},
    {&game::BathSounds::wc_action,
     {"wc_action",
      [] {
          return WithRoom({Blip(420, 0, 0.5f), Blip(560, 0.12f, 0.4f)}, 0.15f);
      }}},
    {&game::BathSounds::wc_flush,
     {"wc_flush",
      [] {
          std::vector<Layer> layers = {Water(600, 1800, 0.5f, 0, 0.8f, 31), Water(1800, 500, 0.6f, 0.45f, 0.7f, 37)};
          for (Layer& bubble : Bubbles(0.5f, 500, 5)) {
              bubble.start += 0.7f;
              layers.push_back(bubble);
          }
          return WithRoom(std::move(layers), 0.3f);
      }}},
};

const bool kRegistered = [] {
    for (const BathClip& clip : kClips) AddToLibrary(clip.recipe);
    return true;
}();

}  // namespace

game::BathSounds& AddBathSounds(engine::Object& soundtrack) {
    auto& bath = soundtrack.AddChild("BathSounds").Add<game::BathSounds>();
    for (const BathClip& clip : kClips) bath.*clip.clip = SoundLibrary::Clip(clip.recipe.name);
    return bath;
}

}  // namespace content::sounds
