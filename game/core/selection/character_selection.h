#pragma once

// The 3D gift picker's camera: zooms in on the chosen character and moves on to the resume scene.

#include "game/core/engine_names.h"

namespace game {

class CharacterSelection : public Component {
public:
    static constexpr float ZOOM_TARGET = 10.0f;  // field of view at the end of the zoom

    static inline Ref<CharacterSelection> itself;

    Ref<Object> m_selectionParticle;
    // The prompt, hidden once a character is chosen.
    Ref<Object> m_text;

    // Chooses that character and zooms in.
    void SelectChar(Ref<Object> _charToSelect);
};

}  // namespace game
