// The spotlight over the real HUD: taps reach the lit button through the hole and nothing else while it shows.

#include "content/screens/hud_screen.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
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

// How far the ring reaches from its middle on screen, inside and out, from the geometry it draws.
struct Reach {
    Vec2 middle;
    float inside = 1e9f, outside = 0;
};

Reach ReachOf(const Graphic& ring) {
    UiGeometry geometry;
    ring.Populate(geometry, 1);
    const Mat4 to_screen = ring.Transform().GetCanvas()->CanvasToOutput() * ring.Transform().ToCanvas();
    Reach reach{.middle = ring.Transform().ScreenRect().Center()};
    for (const UiGeometry::Part& part : geometry.Parts()) {
        for (const UiVertex& vertex : part.vertices) {
            const float away =
                Length(Vec2(to_screen * Vec4(vertex.position.x, vertex.position.y, 0, 1)) - reach.middle);
            reach.inside = std::min(reach.inside, away);
            reach.outside = std::max(reach.outside, away);
        }
    }
    return reach;
}

TEST_F(TutorialSpotlightTest, TheRingRoundThePauseButtonBreathesOnScreenAndClearOfItsSides) {
    TutorialUI::Init();
    ASSERT_TRUE(TutorialUI::itself);
    for (const Vec2& size : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        RunFrames(2);
        TutorialUI::itself->SetTutorialFillActive({Scenes::FindByName("PauseButton")}, true);
        RunSeconds(0.5);  // faded in
        const Rect pause = Scenes::FindByName("PauseButton")->Get<RectTransform>()->ScreenRect();
        const Ref<Graphic> ring = TutorialUI::itself->m_fill->Find("Ring")->Get<Graphic>();
        float widest = 0, narrowest = 1e9f;
        for (int frame = 0; frame < 80; ++frame) {  // more than a breath
            RunFrames(1);
            const Reach reach = ReachOf(*ring);
            widest = std::max(widest, reach.outside);
            narrowest = std::min(narrowest, reach.outside);
            const float room =
                std::min({reach.middle.x, reach.middle.y, size.x - reach.middle.x, size.y - reach.middle.y});
            EXPECT_LE(reach.outside, room - 2) << "the ring touches the screen's edge at frame " << frame;
            EXPECT_GE(reach.inside, pause.width / 2) << "the ring cuts into the button at frame " << frame;
        }
        EXPECT_GT(widest, narrowest + 1) << "the ring does not breathe";
        TutorialUI::itself->SetTutorialFillActive({}, false);
        RunSeconds(0.5);
    }
}

}  // namespace
}  // namespace tests
