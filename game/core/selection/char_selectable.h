#pragma once

// The tap target on each character of the gift picker, with a collider on the same object.

#include "game/core/engine_names.h"

namespace game {

class CharLockUI;
class Skin;

class CharSelectable : public Component {
public:
    // Triggers "unlocked", "clicked", "open", "sneak"; states "Gift_Idle" and "Gift_Open".
    Ref<engine::Animator> gift_animator;
    Ref<CharLockUI> char_lock;

    void Clicked();

    Ref<engine::Animator> char_animator;
    Ref<Skin> player_skin;

private:
    void OnStart() override;
};

}  // namespace game
