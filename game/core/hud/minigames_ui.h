#pragma once

// The mini-game chooser opened from the HUD.

#include "game/core/engine_names.h"
#include "game/core/manager/scene_list.h"

namespace game {

class MinigameButton;

class MinigamesUI : public Component {
public:
    static inline Ref<MinigamesUI> instance;

    // Found by the name "minigamesUIToggle".
    Ref<engine::Button> m_toggle;
    Ref<engine::Button> m_toggleOff;
    std::vector<Ref<MinigameButton>> m_tennisMinigames;
    // Bool "Enabled".
    Ref<engine::Animator> m_animator;

    static void Init();
    void SetMinigameActive(bool state);
    // Closes the chooser, starts the transition and reports the game start.
    void TransitToMinigame(SceneList::SCENE_INDEX scene);
};

}  // namespace game
