#include "content/screens/hand_buttons.h"

#include "content/screens/game_ui.h"
#include "content/screens/hud_screen.h"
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
    using namespace hud_layout;
    // Left of the corner's zoom buttons and hammer, and above the map's counters where they run along the bottom.
    constexpr float kSize = 140;
    constexpr float kHeight = kMargin + kCounterRow + kGap + kSize / 2;
    constexpr float kToss = -(kRightCorner + kGap + kSize / 2);
    const engine::Ref<game::UISystem> system = hud.Get<game::UISystem>();
    engine::Button& eat = game_ui::RoundButton(
        hud, "EatButton", {{1, 0}, {kToss - kSize - kGap, kHeight}, {kSize, kSize}}, game_ui::colors::kBerry, "😋", 72);
    eat.object().SetActive(false);
    engine::Button& toss = game_ui::RoundButton(hud, "ThrowButton", {{1, 0}, {kToss, kHeight}, {kSize, kSize}},
                                                game_ui::colors::kSun, "🤾", 72);
    auto& touch = toss.object().Add<game::UITouchButton>();
    toss.object().SetActive(false);
    if (system) {
        system->m_throwButton = &touch;
        system->m_eatButton = &eat;
    }
}

}  // namespace content
