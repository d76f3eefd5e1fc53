/*
 * Finds the skin and animator below this object, then starts the lock, which needs both, and
 * passes taps on to it.
 */
#include "game/core/selection/char_selectable.h"

#include "engine/animation/animator.h"
#include "game/core/player/skin.h"
#include "game/core/selection/char_lock_ui.h"

namespace game {

void CharSelectable::OnStart() {
    player_skin = object().GetInChildren<Skin>(engine::Search::IncludeInactive);
    char_animator = object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    if (char_lock) char_lock->InitLock(player_skin, this);
}

void CharSelectable::Clicked() {
    if (char_lock) char_lock->CharClicked();
}

}  // namespace game
