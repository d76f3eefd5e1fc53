/*
 * Settles on start whether a mini-game entry is open, from the saved flag of its scene, and on a
 * click either moves to that scene or plays the lock's animation. Init has to supply the UI before
 * a click can lead anywhere.
 */
#include "game/minigames/podium/minigame_button.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "game/core/hud/minigames_ui.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

void MinigameButton::Init(Ref<MinigamesUI> ui) { minigames_ui = ui; }

void MinigameButton::OnStart() {
    if (lock_obj) lock_animator = lock_obj->Get<engine::Animator>();
    if (game_icon && icon_image) game_icon->SetSprite(*icon_image);
    const std::string key = engine::EnumName(goto_scene) + SCENE_SAVE_KEY;
    // A scene with no saved key reads as 0, so it counts as not visited.
    const bool visited = Kestrune::SavedData::GetIntOrDefault(key, 0) == 1;
    // The runner needs no visit, so even a new save has one entry open.
    state =
        visited || goto_scene == SceneList::SCENE_INDEX::RUNNER_MINIGAME ? LOCK_STATE::UNLOCKED : LOCK_STATE::LOCKED;
    if (lock_obj) lock_obj->SetActive(state == LOCK_STATE::LOCKED);
}

void MinigameButton::ClickButton() {
    if (state == LOCK_STATE::UNLOCKED) {
        if (minigames_ui) minigames_ui->TransitToMinigame(goto_scene);
        return;
    }
    if (lock_animator) lock_animator->SetTrigger("play");
}

}  // namespace game
