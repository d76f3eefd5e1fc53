/*
 * Creates the tennis panel and shows its words: a random quote for each point, hidden again by a
 * timer, and a fixed last word that stays. Init fills the quote lists, and a round with an empty
 * list shows nothing.
 */
#include "game/minigames/tennis/tennis_ui.h"

#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/ui/text.h"
#include "game/core/hud/ui_system.h"

namespace game {

// Called again while the panel lives, it only hides the left button group.
void TennisUI::Init() {
    if (!itself) {
        const Prefab panel = engine::Templates::Load(TEMPLATE);
        if (panel) {
            Ref<Object> parent;
            if (UISystem::itself) parent = &UISystem::itself->object();
            itself = engine::Instantiate(panel, parent).Get<TennisUI>();
        }
        if (itself) {
            TennisUI& ui = *itself;
            if (ui.m_roundStateText) ui.m_roundStateText->object().SetActive(false);
            if (ui.m_gameWonText) ui.m_gameWonText->object().SetActive(false);
            ui.looseQuotes = {"Boo!", "Oh no!", "You lost!", "No luck!", "Fail!"};
            ui.winQuotes = {"Well done!", "Great!", "Win!", "Super!", "Ace!"};
        }
    }
    if (UISystem::itself) UISystem::itself->SetLeftSideGroupButtonsActive(false);
}

void TennisUI::ShowRoundText(const std::vector<std::string>& quotes) {
    if (!m_roundStateText || quotes.empty()) return;
    // The upper bound has to be exclusive: five quotes must give an index from 0 to 4.
    m_roundStateText->SetText(quotes[engine::Random().Int(0, static_cast<int>(quotes.size()))]);
    // Shown again from the start, so that its pop plays for each point.
    m_roundStateText->object().SetActive(false);
    m_roundStateText->object().SetActive(true);
    // Gone again before the next rally, whose ball it would hide; shown anew, the word ends the wait it started.
    m_roundStateText->StartRoutine(HideRoundTextLater());
}

engine::Routine TennisUI::HideRoundTextLater() {
    // Waits in real seconds, so a slowed game clock does not keep the word up longer.
    co_await engine::RealSeconds(ROUND_TEXT_SECONDS);
    SetRoundTextStateActive(false);
}

// The last word replaces the round's word and the drag hint, so that they do not share the screen.
// Nothing here hides it again.
void TennisUI::ShowGameText(const char* quote) {
    if (!m_gameWonText) return;
    m_gameWonText->SetText(quote);
    m_gameWonText->object().SetActive(true);
    SetRoundTextStateActive(false);
    SetTennisTutorialActive(false);
}

void TennisUI::WinRoundUI() { ShowRoundText(winQuotes); }
void TennisUI::LooseRoundUI() { ShowRoundText(looseQuotes); }
void TennisUI::GameWinUI() { ShowGameText(WIN_GAME_QUOTE); }
void TennisUI::GameLostUI() { ShowGameText(LOSE_GAME_QUOTE); }

void TennisUI::SetRoundTextStateActive(bool state) {
    if (m_roundStateText) m_roundStateText->object().SetActive(state);
}

void TennisUI::SetTennisTutorialActive(bool state) {
    if (m_tennisTutorial) m_tennisTutorial->SetActive(state);
}

}  // namespace game
