#pragma once

// The tennis panel over the HUD: a word for each point, the match's last word and the drag hint. Made from
// "UI/TennisPanel" by Init, once per scene.

#include "engine/core/routine.h"
#include "game/core/engine_names.h"

namespace game {

class TennisUI : public Component {
public:
    static constexpr const char* TEMPLATE = "UI/TennisPanel";
    static constexpr const char* WIN_GAME_QUOTE = "GOOD GAME!";
    static constexpr const char* LOSE_GAME_QUOTE = "YOU LOST!";
    static constexpr float ROUND_TEXT_SECONDS = 1.5f;

    static inline Ref<TennisUI> itself;

    std::vector<std::string> looseQuotes;
    std::vector<std::string> winQuotes;
    Ref<engine::Text> m_roundStateText;
    Ref<engine::Text> m_gameWonText;
    Ref<Object> m_tennisTutorial;

    static void Init();
    void WinRoundUI();
    void LooseRoundUI();
    void GameWinUI();
    void GameLostUI();
    void SetRoundTextStateActive(bool state);
    void SetTennisTutorialActive(bool state);

private:
    void ShowRoundText(const std::vector<std::string>& quotes);
    void ShowGameText(const char* quote);
    engine::Routine HideRoundTextLater();
};

}  // namespace game
