/*
 * Builds the HUD's fishing, throw and eat buttons, all hidden at first, and gives their addresses
 * to the UISystem on the same HUD object. The throw and eat buttons are made without a position: a
 * small component on the HUD sets it at its first update, and again when the map's counters move
 * in or out of the bottom row.
 */
#include "content/screens/hand_buttons.h"

#include "content/screens/building_screen.h"
#include "content/screens/game_ui.h"
#include "content/screens/hud_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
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

namespace {

// Left of the corner's zoom buttons and hammer: along the bottom, or above the map's counters where they run there.
class HandButtonsFit final : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> buttons;  // from the right

private:
    void OnUpdate() override {
        using namespace hud_layout;
        const bool raised = CountersInRow();
        // raised_ starts false and may already match, so placed_ is what lets the first update
        // through; after that the buttons move just when the counters change place.
        if (placed_ && raised == raised_) return;
        placed_ = true;
        raised_ = raised;
        const float bottom = HandButtonsBottom();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const float right = RightCornerWith(static_cast<int>(i)) + kGap;
            // Placed by the bottom right corner, the anchor.
            if (buttons[i]) buttons[i]->Place({1, 0}, {-right, bottom}, {kHandButton, kHandButton});
        }
    }
    bool placed_ = false;
    bool raised_ = false;
};

}  // namespace

float HandButtonsBottom() {
    using namespace hud_layout;
    return kMargin + (CountersInRow() ? kCounterRow + kGap : 0);
}

void BuildItemButtons(engine::Object& hud) {
    // The UISystem must be on the HUD before this runs, or the buttons are built but stay unknown
    // to it.
    const engine::Ref<game::UISystem> system = hud.Get<game::UISystem>();
    const game_ui::Place place{{1, 0}, {}, {hud_layout::kHandButton, hud_layout::kHandButton}};
    engine::Button& eat = game_ui::RoundButton(hud, "EatButton", place, game_ui::colors::kBerry, "😋", 72);
    eat.object().SetActive(false);
    engine::Button& toss = game_ui::RoundButton(hud, "ThrowButton", place, game_ui::colors::kSun, "🤾", 72);
    auto& touch = toss.object().Add<game::UITouchButton>();
    toss.object().SetActive(false);
    // The order is the place: the throw button, index 0, stands rightmost, and the eat button,
    // index 1, to its left.
    hud.Add<HandButtonsFit>().buttons = {toss.object().Get<engine::RectTransform>(),
                                         eat.object().Get<engine::RectTransform>()};
    if (system) {
        system->m_throwButton = &touch;
        system->m_eatButton = &eat;
    }
}

}  // namespace content
