#pragma once

// A furniture piece in the room; the house decoration shows or hides it.

#include "game/core/engine_names.h"

namespace game {

class CharModel;

class FurnitureItem : public Component {
public:
    // Unique among the pieces; the name in the saved lists.
    std::string itemName;
    Ref<CharModel> m_CharModel;
    // The appear animation; off at start for a piece already shown.
    Ref<engine::Animator> m_animator;

private:
    // Hides the piece unless it is chosen and free.
    void OnStart() override;
};

}  // namespace game
