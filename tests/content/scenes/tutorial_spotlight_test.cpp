// The spotlight over the real HUD: taps reach the lit button through the hole and nothing else while it shows.

#include "content/screens/hud_screen.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"
#include "game/core/dialog/tutorial_ui.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::TutorialUI;

class TutorialSpotlightTest : public GameTest {
protected:
    TutorialSpotlightTest() {
        content::BuildHud();
        RunFrames(2);
    }
    static Vec2 Middle(std::string_view name) {
        return Scenes::FindByName(name)->Get<RectTransform>()->ScreenRect().Center();
    }
    // Where the hand that shows is drawn.
    static Rect Hand() {
        const Ref<Text> hand = Scenes::FindByName("SpotlightFinger")->GetInChildren<Text>();
        return hand ? hand->object().Get<RectTransform>()->ScreenRect() : Rect{};
    }
    static bool Hits(Vec2 pixel, std::string_view name) {
        const Ref<Object> hit = UiEvents::HitTest(pixel);
        return hit && hit->IsWithin(*Scenes::FindByName(name, Search::IncludeInactive));
    }
};

TEST_F(TutorialSpotlightTest, TheHoleLetsTapsThroughToTheLitButtonOnlyWhileItShows) {
    const Vec2 pause = Middle("PauseButton");
    const Vec2 games = Middle("minigamesUIToggle");
    TutorialUI::Init();
    ASSERT_TRUE(TutorialUI::itself);
    EXPECT_FALSE(Hits(games, "Shade")) << "the shade holds taps back before it is turned on";
    EXPECT_FALSE(TutorialUI::itself->m_fill->IsActiveSelf());

    TutorialUI::itself->SetTutorialFillActive({Scenes::FindByName("PauseButton")}, true);
    RunSeconds(0.5);
    EXPECT_TRUE(Hits(pause, "PauseButton")) << "the lit button cannot be tapped through the hole";
    EXPECT_TRUE(Hits(games, "Shade")) << "a button outside the hole can still be tapped";
    EXPECT_TRUE(Hits(engine::Screen::Size() / 2.f, "Shade"));
    // The ring and the hand stand on the button, the fingertip a third of its width under its middle.
    const Rect ring = Scenes::FindByName("SpotlightFill")->Get<RectTransform>()->ScreenRect();
    EXPECT_NEAR(ring.Center().x, pause.x, 1);
    EXPECT_NEAR(ring.Center().y, pause.y, 1);
    const float width = Scenes::FindByName("PauseButton")->Get<RectTransform>()->ScreenRect().width;
    EXPECT_GT(ring.width, width) << "the ring does not go round the button";
    const Rect finger = Scenes::FindByName("SpotlightFinger")->Get<RectTransform>()->ScreenRect();
    EXPECT_NEAR(finger.Center().y, pause.y - width / 3, 1);
    EXPECT_LT(Hand().Center().y, pause.y) << "the hand from below covers the button's middle";

    // At the foot of the screen the hand comes down from above, and its fingertip stops over the button's middle,
    // so that the hand leaves the button's picture in sight, as the eat button's face.
    TutorialUI::itself->SetTutorialFillActive({Scenes::FindByName("minigamesUIToggle")}, true);
    RunSeconds(0.5);
    const float games_width = Scenes::FindByName("minigamesUIToggle")->Get<RectTransform>()->ScreenRect().width;
    const Rect lower = Scenes::FindByName("SpotlightFinger")->Get<RectTransform>()->ScreenRect();
    EXPECT_NEAR(lower.Center().y, games.y + games_width / 3, 1);
    EXPECT_GT(Hand().Min().y, games.y) << "the hand from above covers the button's middle";

    TutorialUI::itself->SetTutorialFillActive({}, false);
    RunSeconds(0.5);
    EXPECT_FALSE(Hits(games, "Shade")) << "the shade still holds taps back after it was turned off";
    EXPECT_FALSE(TutorialUI::itself->m_fill->IsActiveSelf());
}

}  // namespace
}  // namespace tests
