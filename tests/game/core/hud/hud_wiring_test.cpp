// The HUD's buttons reach the camera rig and the player once the HUD is set up.

#include "engine/ui/button.h"
#include "game/core/hud/ui_system.h"
#include "game/minigames/ui/ui_touch_button.h"
#include "game/world/objects/pickable_item.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/player_scene.h"

namespace tests {
namespace {

using game::UISystem;
using State = game::PlayerController::PLAYER_STATE;

// The fixture takes the player scene's rig and player and adds a HUD with the two zoom buttons and
// the throw button, which are the controls these tests press.
class HudWiringTest : public PlayerScene {
protected:
    HudWiringTest() {
        Build();
        Object& root = NewObject("Hud");
        hud = &root.Add<UISystem>();
        hud->m_zoomInBtn = &root.AddChild("ZoomIn").Add<engine::Button>();
        hud->m_zoomOutBtn = &root.AddChild("ZoomOut").Add<engine::Button>();
        hud->m_throwButton = &root.AddChild("Throw").Add<game::UITouchButton>();
        // Init comes after the three buttons are assigned, and one more frame runs before a test
        // presses any of them.
        UISystem::Init();
        RunFrames(1);
    }
    Ref<UISystem> hud;
};

TEST_F(HudWiringTest, TheZoomButtonsStepTheRigAndStoreTheStep) {
    // The presses invoke the events directly, with no touch input. Zooming out raises the index:
    // from a start at 1, one press out gives 2, and two presses in give 1 and then 0.
    hud->m_zoomOutBtn->on_click.Invoke();
    EXPECT_EQ(rig->currentZoomIndex, 2);
    EXPECT_EQ(Kestrune::SavedData::GetInt("ZoomIndex"), 2);
    hud->m_zoomInBtn->on_click.Invoke();
    hud->m_zoomInBtn->on_click.Invoke();
    EXPECT_EQ(rig->currentZoomIndex, 0);
    EXPECT_EQ(Kestrune::SavedData::GetInt("ZoomIndex"), 0);
}

// PickItem is called on the item itself, so no tap or walk is involved. The player's held item and
// state, and the button's visibility, then have to change together at each step.
TEST_F(HudWiringTest, PickingUpShowsTheThrowButtonWhosePressAimsAndReleaseLetsGo) {
    Object& ball = NewObject("Ball", {1, 0.5f, 1});
    auto& item = ball.Add<game::PickableItem>();
    item.PickItem();
    ASSERT_EQ(player->ReturnPickedItem(), Ref<game::PickableItem>(&item));
    EXPECT_TRUE(hud->m_throwButton->object().IsActive()) << "no throw button for a held item";

    hud->m_throwButton->OnTouchDown.Invoke();
    EXPECT_EQ(player->playerState, State::THROWING);
    // Let go without a drag: the item is dropped, not thrown, and the button goes.
    hud->m_throwButton->OnTouchUp.Invoke();
    EXPECT_FALSE(player->ReturnIfItemIsPicked());
    EXPECT_EQ(player->playerState, State::IDLE);
    EXPECT_FALSE(hud->m_throwButton->object().IsActive());
}

}  // namespace
}  // namespace tests
