#pragma once

// One entry of the mini-game chooser: unlocked once its scene has been visited.

#include "game/core/engine_names.h"
#include "game/core/manager/scene_list.h"

namespace game {

class MinigamesUI;

class MinigameButton : public Component {
public:
    enum class LOCK_STATE { LOCKED = 0, UNLOCKED = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(LOCK_STATE, LOCKED, UNLOCKED)

    // A scene's unlock key is its SCENE_INDEX name followed by this.
    static constexpr const char* SCENE_SAVE_KEY = "_scene_unlocked";

    LOCK_STATE state = LOCK_STATE::LOCKED;
    SceneList::SCENE_INDEX goto_scene = SceneList::SCENE_INDEX::TENNIS_MINIGAME;
    Ref<MinigamesUI> minigames_ui;
    Ref<Object> lock_obj;
    Ref<engine::Animator> lock_animator;
    SpriteRef icon_image;
    Ref<engine::Image> game_icon;

    void Init(Ref<MinigamesUI> ui);
    // Unlocked: to the mini-game; locked: the lock's "play".
    void ClickButton();

private:
    void OnStart() override;
};

}  // namespace game
