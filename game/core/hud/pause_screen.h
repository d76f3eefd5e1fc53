#pragma once

// The pause panel with sound and music switches, home and resume; in interiors its corner button leads back
// instead of pausing.

#include "game/core/engine_names.h"
#include "game/core/manager/scene_list.h"

namespace game {

class PauseScreen : public Component {
public:
    static inline Ref<PauseScreen> itself;

    // The corner button leads back instead of pausing.
    bool isInterior = false;
    // Triggers "Enable" and "Disable".
    Ref<engine::Animator> m_pauseScreen;
    Ref<engine::Button> m_toggleButton;
    Ref<engine::Button> m_resumeButton;
    Ref<engine::Button> m_homeButton;
    Ref<Object> m_panel;
    Ref<engine::Button> m_toggleSound;
    Ref<engine::Button> m_toggleMusic;
    SpriteRef m_soundOnSprite, m_soundOffSprite, m_musicOnSprite, m_musicOffSprite, m_backBtn;

    static void Init();
    static void SetPauseScreenActive(bool state);
    static void RefreshSoundAndMusicIndicator(bool toggleSound, bool toggleMusic);
    // Time scale 0; bound in the scene.
    void StopTime();
    Ref<engine::Button> ReturnToggle() const;
    // Where the home button leads: the start screen from the map or the resume scene, else the car picker (always
    // while the resume scene is the tutorial).
    static SceneList::SCENE_INDEX HomeScene();

private:
    // In interiors: back to the car picker, which forwards to the resume scene.
    void Back();
    // To the start screen from the map or the resume scene, else to the car picker.
    void Home();
};

}  // namespace game
