#pragma once

// The pause panel's switch pictures, drawn here: a speaker and a note, each with sound waves when on and a cross
// when off, so that a child who cannot read sees the state; and the big buttons' marks.

#include <memory>

#include "engine/ui/image.h"

namespace content::game_ui {

struct SwitchIcons {
    std::shared_ptr<const engine::Sprite> sound_on, sound_off, music_on, music_off, back;
    // Cream on the big buttons.
    std::shared_ptr<const engine::Sprite> play, pause;
    // Cream marks for yes, close and throw away.
    std::shared_ptr<const engine::Sprite> yes, no, bin;
    // The zoom buttons'.
    std::shared_ptr<const engine::Sprite> plus, minus;
};

const SwitchIcons& Icons();

}  // namespace content::game_ui
