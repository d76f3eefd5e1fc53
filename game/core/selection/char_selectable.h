#pragma once

// The tap target on each character of the gift picker.

#include "game/core/engine_names.h"

namespace game {

class CharLockUI;

class CharSelectable : public Component {
public:
    // Triggers "unlocked", "clicked", "open", "sneak"; states "Gift_Idle" and "Gift_Open".
    Ref<engine::Animator> gift_animator;
    Ref<CharLockUI> char_lock;

    void Clicked();
};

}  // namespace game
