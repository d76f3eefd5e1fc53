#include "content/screens/hand_buttons.h"

#include "content/screens/game_ui.h"
#include "engine/ui/button.h"
#include "game/core/hud/ui_system.h"
#include "game/minigames/ui/ui_touch_button.h"

namespace content {

engine::Object& BuildFishingButton(engine::Object& hud) {
    engine::Button& button =
        game_ui::RoundButton(hud, "FishingButton", {{1, 0}, {-110, 120}, {170, 170}}, game_ui::colors::kSea, "🎣", 84);
    auto& touch = button.object().Add<game::UITouchButton>();
    button.object().SetActive(false);
    if (const engine::Ref<game::UISystem> system = hud.Get<game::UISystem>()) system->m_fishing_button = &touch;
    return button.object();
}

void BuildItemButtons(engine::Object& hud) {
    const engine::Ref<game::UISystem> system = hud.Get<game::UISystem>();
    engine::Button& eat =
        game_ui::RoundButton(hud, "EatButton", {{1, 0}, {-260, 110}, {140, 140}}, game_ui::colors::kBerry, "😋", 72);
    eat.object().SetActive(false);
    engine::Button& toss =
        game_ui::RoundButton(hud, "ThrowButton", {{1, 0}, {-100, 110}, {140, 140}}, game_ui::colors::kSun, "🤾", 72);
    auto& touch = toss.object().Add<game::UITouchButton>();
    toss.object().SetActive(false);
    if (system) {
        system->m_throwButton = &touch;
        system->m_eatButton = &eat;
    }
}

}  // namespace content
