// The town's panels cover the corner buttons beneath them: with the pause panel or the mini-game chooser open, the
// photo button can be neither seen nor tapped. In a race the pause panel covers the race's own screen too.

#include "engine/core/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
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

// The zoom slider stands up the screen's right edge, and sliding up it zooms in.
TEST_F(TownPanelsJourney, SlidingUpThePhotoZoomZoomsIn) {
    FreshInstallToTown();
    ASSERT_TRUE(Tap("PhotoModeButton"));
    Wait(0.3);
    const std::optional<Vec2> track = ScreenPositionOf("ZoomSlider");
    ASSERT_TRUE(track) << "photo mode shows no zoom slider";
    const Ref<engine::Slider> slider = engine::Scenes::FindByName("ZoomSlider")->Get<engine::Slider>();
    ASSERT_TRUE(slider);
    EXPECT_NEAR(slider->NormalizedValue(), 0, 1e-3f);
    Drag(*track - Vec2(0, 150), *track + Vec2(0, 150), 0.5);
    Wait(0.2);
    EXPECT_GT(slider->NormalizedValue(), 0.8f);
}

// The minimap stands beside the pause button, where the open panel's home button reaches under it: the panel is drawn
// over it and the home button takes the whole of its own face.
TEST_F(TownPanelsJourney, InARaceThePausePanelLiesOverTheMinimap) {
    FreshInstallToCarPicker();
    ASSERT_TRUE(Tap("PlayButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kRace && PlayerCar(); }, 15));
    Wait(4);  // the countdown
    ASSERT_TRUE(Tap("PauseButton"));
    Wait(0.5);
    ASSERT_TRUE(IsOnScreen("PauseBody"));
    const Ref<Object> minimap = Scenes::FindByName("Minimap");
    const Ref<Object> home = Scenes::FindByName("HomeButton");
    ASSERT_TRUE(minimap && minimap->Parent() && home);
    const Rect map = minimap->Parent()->Get<RectTransform>()->ScreenRect();
    const Rect both = map.Intersection(home->Get<RectTransform>()->ScreenRect());
    ASSERT_TRUE(both.width > 0 && both.height > 0) << "the home button no longer reaches under the minimap";

    TapAt(both.Center());
    EXPECT_TRUE(WaitUntil([] { return ActiveScene() != kRace; }, 5))
        << "the home button's corner under the minimap did not leave the race";
}

}  // namespace
}  // namespace tests
