// "intro_chime": the publisher's logo. A water drop, three soft plucks climbing like stepping stones and a bell
// that rings them out, over about a second.

#include "content/kit/synth/instruments.h"
#include "content/kit/synth/notes.h"
#include "content/kit/synth/sound_library.h"
#include "content/kit/synth/sound_recipe.h"

namespace content {
namespace {

using namespace kit::synth;

SoundRecipe IntroChime() {
    SoundRecipe recipe{.echo_delay = 0.16f, .echo_feedback = 0.25f, .echo_mix = 0.25f, .reverb = 0.25f};
    // The drop: a round tone that rises quickly as it lands.
    recipe.layers.push_back({.source = Tone{},
                             .pitch = {.hz = 420, .to_hz = 1300, .glide = 0.07f},
                             .envelope = {.attack = 0.003f, .decay = 0.1f, .curve = 4},
                             .length = 0.1f,
                             .gain = 0.5f});
    const char* steps[] = {"C5", "E5", "G5"};
    for (int i = 0; i < 3; ++i) {
        recipe.layers.push_back({.source = Tone{.wave = Wave::Triangle},
                                 .pitch = {.hz = NoteHz(steps[i])},
                                 .envelope = {.attack = 0.003f, .decay = 0.22f, .curve = 4},
                                 .filter = {.type = FilterType::LowPass, .hz = 3000},
                                 .start = 0.16f + 0.13f * i,
                                 .length = 0.2f,
                                 .gain = 0.7f});
    }
    recipe.layers.push_back({.source = Fm{.ratio = 3.5f, .index = 0.9f, .index_decay = 0.2f},
                             .pitch = {.hz = NoteHz("C6")},
                             .envelope = {.attack = 0.004f, .decay = 0.7f, .curve = 5},
                             .start = 0.55f,
                             .length = 0.6f,
                             .gain = 0.6f});
    return recipe;
}

const SoundEntry kIntroChime{"intro_chime", [] { return ToPcm(Render(IntroChime())); }};

}  // namespace
}  // namespace content
