/*
 * Opens and closes the pause panel, flips the saved sound and music switches, and leads the player
 * out of the scene. Init finds the panel, wires its buttons and then closes it; until it has run,
 * SetPauseScreenActive does nothing. Opening leaves the time scale alone, since stopping is
 * StopTime's part, while closing and Home both set it back to 1. Back and Home leave through
 * GameManager, except in the path race, which is handed to NewRaceManager.
 */
#include "game/core/hud/pause_screen.h"

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/hud/button_sprite.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/race/new_race_manager.h"
#include "game/world/missions/event_tracker.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using S = SceneList::SCENE_INDEX;

void Transition(S scene) {
    if (GameManager::itself) GameManager::itself->TransitionToNextScene(static_cast<int>(scene));
}

}  // namespace

void PauseScreen::Init() {
    itself = engine::Scenes::Find<PauseScreen>(engine::Search::IncludeInactive);
    if (!itself) return;
    PauseScreen& pause = *itself;
    pause.m_pauseScreen = pause.object().Get<engine::Animator>();
    if (pause.m_toggleButton) {
        if (pause.isInterior) {
            SetButtonSprite(pause.m_toggleButton, pause.m_backBtn);
            pause.m_toggleButton->on_click.Add(pause, &PauseScreen::Back);
        } else {
            pause.m_toggleButton->on_click.Add(pause, [] { SetPauseScreenActive(true); });
        }
    }
    if (pause.m_resumeButton) pause.m_resumeButton->on_click.Add(pause, [] { SetPauseScreenActive(false); });
    if (pause.m_toggleSound)
        pause.m_toggleSound->on_click.Add(pause, [] { RefreshSoundAndMusicIndicator(true, false); });
    if (pause.m_toggleMusic)
        pause.m_toggleMusic->on_click.Add(pause, [] { RefreshSoundAndMusicIndicator(false, true); });
    if (pause.m_homeButton) pause.m_homeButton->on_click.Add(pause, &PauseScreen::Home);
    SetPauseScreenActive(false);
    RefreshSoundAndMusicIndicator(false, false);
}

void PauseScreen::SetPauseScreenActive(bool state) {
    if (!itself) return;
    PauseScreen& pause = *itself;
    if (state) {
        if (pause.m_pauseScreen) pause.m_pauseScreen->SetTrigger("Enable");
        pause.object().SetAsLastSibling();
        UISystem::currentMenuState = UISystem::MENU_STATE::PAUSE;
        SoundEffects::PlayInScene(&SoundEffects::popup_in);
        return;
    }
    // With the panel missing or already inactive the call ends here, so time scale, menu state and
    // sound stay as they are.
    if (!pause.m_panel || !pause.m_panel->IsActive()) return;
    engine::Time::SetScale(1);
    // Another panel may have written its own state since; clearing that would mark it as closed
    // while it is open.
    if (UISystem::currentMenuState == UISystem::MENU_STATE::PAUSE)
        UISystem::currentMenuState = UISystem::MENU_STATE::NONE;
    if (pause.m_pauseScreen) pause.m_pauseScreen->SetTrigger("Disable");
    SoundEffects::PlayInScene(&SoundEffects::popup_out);
}

void PauseScreen::RefreshSoundAndMusicIndicator(bool toggleSound, bool toggleMusic) {
    // A key not saved yet counts as 1, on. Only 1 is on, so any other stored value shows the off
    // picture and flips to 1.
    const int sound = Kestrune::SavedData::GetIntOrDefault(SoundEffects::SOUND_KEY, 1);
    const int music = Kestrune::SavedData::GetIntOrDefault(SoundEffects::MUSIC_KEY, 1);
    if (itself) {
        SetButtonSprite(itself->m_toggleSound, sound == 1 ? itself->m_soundOnSprite : itself->m_soundOffSprite);
        SetButtonSprite(itself->m_toggleMusic, music == 1 ? itself->m_musicOnSprite : itself->m_musicOffSprite);
    }
    if (toggleSound) Kestrune::SavedData::SetInt(SoundEffects::SOUND_KEY, sound == 1 ? 0 : 1);
    if (toggleMusic) Kestrune::SavedData::SetInt(SoundEffects::MUSIC_KEY, music == 1 ? 0 : 1);
    // The pictures above were chosen from the values before the flip, so a second pass reads the
    // saved ones again: sound 1 is drawn as on, saved as 0, then redrawn as off. It passes false
    // twice and so goes no deeper.
    if (toggleSound || toggleMusic) RefreshSoundAndMusicIndicator(false, false);
    if (GameManager::itself && GameManager::itself->sound_effects)
        GameManager::itself->sound_effects->RefreshSettings();
}

void PauseScreen::StopTime() { engine::Time::SetScale(0); }

Ref<engine::Button> PauseScreen::ReturnToggle() const { return m_toggleButton; }

void PauseScreen::Back() { Transition(S::CAR_SELECTION); }

// With the tennis game as resume scene, home leads from tennis or the map to the start screen, and
// from another activity to the car picker. Without a GameManager the current scene counts as the
// map.
S PauseScreen::HomeScene() {
    const S resume = SceneList::ReturnSceneData().lastSceneIndex;
    const S current = GameManager::itself ? GameManager::itself->scene_type : S::MAIN_MAP;
    const bool home = resume != S::TUTORIAL && (current == S::MAIN_MAP || current == resume);
    return home ? S::START_SCREEN : S::CAR_SELECTION;
}

void PauseScreen::Home() {
    // Comes before the early returns, so that each path below starts with time running.
    engine::Time::SetScale(1);
    if (!GameManager::itself) return;
    // The path race leaves by its own rule, which counts as finishing it.
    if (GameManager::itself->scene_type == S::RACE_MINIGAME && NewRaceManager::itself) {
        NewRaceManager::itself->LeaveRace();
        return;
    }
    // Leaving an activity from here still counts as finishing it, for the mission that waits on it.
    std::optional<EventTracker::EVENT_TYPE> finished;
    switch (GameManager::itself->scene_type) {
        case S::ZUM_ZUM_MINIGAME: finished = EventTracker::EVENT_TYPE::FINISH_ZUMZUM; break;
        case S::TENNIS_MINIGAME: finished = EventTracker::EVENT_TYPE::FINISH_TENNIS_ACITVITY; break;
        default: break;
    }
    GameManager::OnTransitionToSceneDelegate callback;
    // The type is copied into the lambda, since the local is gone once Home returns. Scenes
    // without a finish event pass an empty callback.
    if (finished) callback = {engine::kNoOwner, [type = *finished] { EventTracker::CallEvent({type, {}}); }};
    GameManager::itself->TransitionToNextScene(static_cast<int>(HomeScene()), std::move(callback));
}

}  // namespace game
