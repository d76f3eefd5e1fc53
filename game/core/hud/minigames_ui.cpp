#include "game/core/hud/minigames_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/sound/analytics_wrapper.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/podium/minigame_button.h"
#include "game/world/missions/event_tracker.h"

namespace game {

void MinigamesUI::Init() {
    const Ref<Object> screen = engine::Templates::Load("MiniGameScreen");
    if (!screen || !UISystem::itself) return;
    instance = engine::Instantiate(screen, &UISystem::itself->object()).Get<MinigamesUI>();
    if (!instance) return;
    MinigamesUI& chooser = *instance;
    if (chooser.m_toggleOff) {
        chooser.m_toggleOff->on_click.Add(chooser, [&chooser] {
            SoundEffects::PlayInScene(&SoundEffects::popup_out);
            chooser.SetMinigameActive(false);
        });
    }
    chooser.m_animator = chooser.object().Get<engine::Animator>();
    chooser.SetMinigameActive(false);
    for (const Ref<MinigameButton>& entry : chooser.m_tennisMinigames) {
        if (entry) entry->minigames_ui = instance;
    }
    if (const Ref<Object> toggle = engine::Scenes::FindByName("minigamesUIToggle")) {
        chooser.m_toggle = toggle->Get<engine::Button>();
        // The tap counts for a mission that points at the button, as the build toggle's does.
        if (chooser.m_toggle)
            chooser.m_toggle->on_click.Add(chooser, [&chooser, toggle] {
                chooser.SetMinigameActive(true);
                if (toggle) EventTracker::CallEvent({EventTracker::EVENT_TYPE::CLICK, toggle});
            });
    }
}

void MinigamesUI::SetMinigameActive(bool state) {
    if (m_animator) m_animator->SetBool("Enabled", state);
    if (state) {
        UISystem::currentMenuState = UISystem::MENU_STATE::MINIGAME_MENU;
        SoundEffects::PlayInScene(&SoundEffects::popup_in);
    } else {
        UISystem::currentMenuState = UISystem::MENU_STATE::NONE;
    }
}

void MinigamesUI::TransitToMinigame(SceneList::SCENE_INDEX scene) {
    SetMinigameActive(false);
    // The target becomes the resume scene first, as a doorway does, so that a scene which redirects to the resume
    // scene (the car picker) does not bounce the player back.
    SceneList::SetSceneData({.isSet = true, .lastSceneIndex = scene});
    if (GameManager::itself) GameManager::itself->TransitionToNextScene(static_cast<int>(scene));
    AnalyticsWrapper::TrackGameStart(engine::EnumName(scene));
}

}  // namespace game
