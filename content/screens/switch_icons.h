#pragma once

// The pause panel's switch pictures, drawn here: a speaker and a note, each with sound waves when on and a cross
// when off, so that a child who cannot read sees the state.

#include <memory>

#include "engine/ui/image.h"

namespace content::game_ui {

struct SwitchIcons {
    std::shared_ptr<const engine::Sprite> sound_on, sound_off, music_on, music_off, back;
    // Cream on the big buttons.
    std::shared_ptr<const engine::Sprite> play, pause;
};

const SwitchIcons& Icons();

}  // namespace content::game_ui
