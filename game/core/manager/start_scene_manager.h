#pragma once

// The start screen: start, privacy policy and the progress reset with its confirmation.

#include "game/core/engine_names.h"

namespace game {

class PopUpWindow;

class StartSceneManager : public Component {
public:
    Ref<engine::Button> m_startBtn;
    Ref<engine::Button> m_resetBtn;
    Ref<engine::Button> m_resetData;
    Ref<engine::Button> m_resetCancel;
    Ref<PopUpWindow> m_popup;

    void ShowPrivacyPolicy();
    // Wipes saved progress, the world-change log and the album.
    void ResetSavedData();
};

}  // namespace game
