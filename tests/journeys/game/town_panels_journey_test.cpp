// The town's panels cover the corner buttons beneath them: with the pause panel or the mini-game chooser open, the
// photo button can be neither seen nor tapped.

#include "engine/core/scenes.h"
#include "tests/journeys/support/town_start.h"

namespace tests {
namespace {

class TownPanelsJourney : public TownJourney {};

TEST_F(TownPanelsJourney, ThePausePanelAndTheChooserCoverThePhotoButton) {
    FreshInstallToTown();
    const std::optional<Vec2> photo_button = ScreenPositionOf("PhotoModeButton");
    ASSERT_TRUE(photo_button) << "no photo button in the town";
    const auto photo_mode_opens = [&] {
        TapAt(*photo_button);
        Wait(0.3);
        return IsOnScreen("Shutter");
    };

    ASSERT_TRUE(Tap("PauseButton"));
    Wait(0.5);
    ASSERT_TRUE(IsOnScreen("PauseBody"));
    EXPECT_FALSE(photo_mode_opens()) << "the photo button lies above the pause panel";
    ASSERT_TRUE(Tap("ResumeButton"));
    Wait(0.5);
    ASSERT_TRUE(ScreenPositionOf("PhotoModeButton")) << "the photo button did not come back after the pause";

    ASSERT_TRUE(Tap("minigamesUIToggle"));
    Wait(0.5);
    ASSERT_TRUE(IsOnScreen("MinigamesBody"));
    EXPECT_FALSE(photo_mode_opens()) << "the photo button lies above the mini-game chooser";
    ASSERT_TRUE(Tap("MinigamesClose"));
    Wait(0.5);

    // Outside the panels it still opens photo mode, whose own buttons lie above the HUD.
    ASSERT_TRUE(photo_mode_opens());
    EXPECT_TRUE(IsOnScreen("LeavePhotoMode"));
    ASSERT_TRUE(Tap("LeavePhotoMode"));
}

}  // namespace
}  // namespace tests
