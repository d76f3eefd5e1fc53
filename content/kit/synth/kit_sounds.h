#pragma once

#include "content/kit/synth/song.h"
#include "content/kit/synth/sound_recipe.h"

// The sounds that every screen uses, and the first music track; each is registered in the sound library under the
// name in its comment.
namespace kit::synth::sounds {

SoundRecipe UiTap();          // "ui_tap"
SoundRecipe UiBack();         // "ui_back"
SoundRecipe PopIn();          // "pop_in"
SoundRecipe Coin();           // "coin"
SoundRecipe RewardSparkle();  // "reward_sparkle"
SoundRecipe FootstepGrass();  // "footstep_grass"
SoundRecipe Whoosh();         // "whoosh"
Song Meadow();                // "music_meadow"

}  // namespace kit::synth::sounds
