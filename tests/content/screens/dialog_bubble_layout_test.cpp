// The Mayor's talk on the map, from 4:3 to 21:9: the bubble either covers the bottom corners' buttons whole or
// leaves them clear, so that no sliver of them peeks out at its ends; and the tap a child gives the talk's arrow after
// its last line, or its answer to a question, where the finger was presses none of the buttons that come back as the
// talk closes, those of an apple in the hand included; nor does the bubble cover the faces of those who talk.

#include <fmt/format.h>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/player/player_controller.h"
#include "game/world/objects/pickable_item.h"
#include "tests/journeys/support/mission_play.h"

namespace tests {
namespace {

class DialogBubbleLayoutTest : public MissionJourney {};

// To within rounding.
bool Within(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.01f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.Max().x <= outer.Max().x + kSlack &&
           inner.Max().y <= outer.Max().y + kSlack;
}

TEST_F(DialogBubbleLayoutTest, TheBubbleCoversTheCornerButtonsWholeOrLeavesThemClear) {
    // Beside the Mayor, who has the first mission's second step.
    ASSERT_TRUE(LaunchReturning({.position = Vec3{-8.5f, 0, 2}, .zoom = 3, .mission = {{0, 1}}}));
    Wait(2);
    const Ref<Object> mayor = Scenes::FindByName("Mayor");
    ASSERT_TRUE(mayor);
    TapWorld(*mayor, 0.6f);
    ASSERT_TRUE(WaitUntil([] { return Talking(); }, 15)) << "never got to the Mayor";
    const Ref<Object> bubble = game::DialogUI::itself->m_dialogBubble;
    for (const Vec2& shape : {Vec2{960, 720}, Vec2{1024, 768}, Vec2{1152, 720}, Vec2{1280, 720}, Vec2{1680, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        Wait(0.5);
        ASSERT_TRUE(Talking());
        const Rect shown = bubble->Get<RectTransform>()->ScreenRect();
        EXPECT_TRUE(Within(shown, {0, 0, shape.x, shape.y})) << "the bubble runs off the screen";
        for (const char* name : {"minigamesUIToggle", "BuildToggleButton"}) {
            const Ref<Object> button = Scenes::FindByName(name);
            ASSERT_TRUE(button && button->IsActive()) << name << " is not on the map during the talk";
            // As drawn: its rim stands a few units out round its rectangle.
            const Rect rect = button->Get<RectTransform>()->ScreenRect();
            const float rim = 4 * shape.y / 720;
            const Rect drawn{rect.x - rim, rect.y - rim, rect.width + 2 * rim, rect.height + 2 * rim};
            EXPECT_TRUE(Within(drawn, shown) || !shown.Overlaps(drawn))
                << name << " peeks out from under the bubble, which spans " << shown.x << ".." << shown.x + shown.width
                << ", " << shown.y << ".." << shown.y + shown.height;
        }
    }
}

struct Shape {
    int width;
    int height;
};

class TalkArrowTest : public MissionJourney, public testing::WithParamInterface<Shape> {
protected:
    void StartAt(Vec3 position) {
        const Shape shape = GetParam();
        ASSERT_TRUE(LaunchReturning({.position = position, .zoom = 2, .mission = {{0, 1}}}));
        Screen::Resize(shape.width, shape.height);
        Wait(2);
    }
    void StartTalkWith(const char* name) {
        const Ref<Object> who = Scenes::FindByName(name);
        ASSERT_TRUE(who && Approach(who, 0.6f)) << name << " is out of reach";
        TapWorld(*who, 0.6f);
        ASSERT_TRUE(WaitUntil([] { return Talking(); }, 15)) << "never got to " << name;
        Wait(1);  // the bubble pops in
    }
    // Taps on through the talk where its arrow stands, and once more after the last line, as a child does: that tap
    // zooms nothing, and where the arrow stood no button has come back.
    void TapThroughTheArrow() {
        const Rect arrow = Scenes::FindByName("DialogNext")->Get<RectTransform>()->ScreenRect();
        for (int line = 0; line < 8 && Talking(); ++line) {
            Line();
            TapAt(arrow.Center());
        }
        ASSERT_FALSE(Talking());
        const int zoom = game::PlayerCameraController::itself->currentZoomIndex;
        Wait(1.5);  // the HUD's buttons are back
        ExpectNothingToPressOn(arrow, "the arrow");
        TapAt(arrow.Center());
        Wait(1);
        EXPECT_EQ(game::PlayerCameraController::itself->currentZoomIndex, zoom) << "the tap after the talk zoomed";
    }
    static bool Holding() { return Player()->Get<game::PlayerController>()->ReturnIfItemIsPicked(); }
    // The apple under the tree by the home, in the hand.
    void PickUpTheApple() {
        StartAt({-13, 0, -3});
        Ref<Object> apple;
        for (const Ref<game::PickableItem>& item : Scenes::FindAll<game::PickableItem>()) {
            if (item->itemType == game::PickableItem::ITEM_TYPE::APPLE && !item->object().Parent() &&
                Length(item->object().Position() - Vec3{-12, 0, -1.5f}) < 1)
                apple = &item->object();
        }
        ASSERT_TRUE(apple) << "no apple under the tree by the home";
        TapWorld(*apple, 0.12f);
        ASSERT_TRUE(WaitUntil(Holding, 15)) << "did not pick up the apple";
        Wait(1);
    }
    static void ExpectNothingToPressOn(const Rect& rect, const char* what) {
        for (const Vec2& point : {rect.Center(), rect.Min() + Vec2(8), rect.Max() - Vec2(8),
                                  Vec2{rect.x + 8, rect.Max().y - 8}, Vec2{rect.Max().x - 8, rect.y + 8}}) {
            const Ref<Object> under = UiEvents::HitTest(point);
            EXPECT_FALSE(under) << "where " << what << " stood, at " << point.x << "," << point.y << ", lies "
                                << (under ? under->name : "");
        }
    }
};

TEST_P(TalkArrowTest, TheTapAfterTheLastLineWhereTheArrowStoodPressesNoButton) {
    StartAt({-8.5f, 0, 2});
    StartTalkWith("Mayor");
    TapThroughTheArrow();
}

// A talk that opens while the hand holds an apple (as a mission's talk does when the pick-up ends its step) brings
// the apple's buttons back as it closes.
TEST_P(TalkArrowTest, WithAnAppleInHandTheTapAfterTheLastLinePressesNoButton) {
    ASSERT_NO_FATAL_FAILURE(PickUpTheApple());
    game::DialogUI& dialog = *game::DialogUI::itself;
    dialog.SetDialogTexts("", {"Yum, an apple!", "Shall we find another?"});
    dialog.SetDialogUIActive(true, nullptr, {}, {}, {}, true);
    Wait(1);  // the bubble pops in
    TapThroughTheArrow();
    EXPECT_TRUE(Holding() && IsOnScreen("ThrowButton") && IsOnScreen("EatButton"))
        << "the apple's buttons did not come back";
}

// A question asked while the hand holds an apple: the answers leave room for the line, and stand clear of where the
// apple's throw and eat buttons come back.
TEST_P(TalkArrowTest, WithAnAppleInHandTheAnswersStandClearOfItsButtons) {
    ASSERT_NO_FATAL_FAILURE(PickUpTheApple());
    game::DialogUI& dialog = *game::DialogUI::itself;
    dialog.SetDialogTexts("", {"Shall we find another apple?"});
    dialog.SetDialogUIActive(true, nullptr, {}, {engine::kNoOwner, [] {}}, {engine::kNoOwner, [] {}}, true);
    Wait(1);  // the bubble pops in
    ASSERT_TRUE(IsOnScreen("DialogYes") && IsOnScreen("DialogNo")) << "no answers to the question";
    const Rect yes = Scenes::FindByName("DialogYes")->Get<RectTransform>()->ScreenRect();
    const Rect no = Scenes::FindByName("DialogNo")->Get<RectTransform>()->ScreenRect();
    const Rect text = dialog.m_dialogText->object().Get<RectTransform>()->ScreenRect();
    EXPECT_GE(text.width, 200 * GetParam().height / 720.f) << "the line is squeezed to " << text.width;
    for (const Rect& answer : {yes, no}) EXPECT_FALSE(answer.Overlaps(text)) << "an answer covers the line";
    ASSERT_TRUE(Tap("DialogNo"));
    ASSERT_TRUE(WaitUntil([] { return !Talking(); }, 3));
    Wait(1.5);  // the apple's buttons are back
    ASSERT_TRUE(IsOnScreen("ThrowButton") && IsOnScreen("EatButton")) << "the apple's buttons did not come back";
    ExpectNothingToPressOn(yes, "Yes");
    ExpectNothingToPressOn(no, "No");
}

// The mechanic's offer of a race, turned down: the answers stand clear of the corner's buttons while asked, and
// none comes back where they stood.
TEST_P(TalkArrowTest, TheTalksAnswersStandClearOfTheCornersButtons) {
    StartAt({-8.5f, 0, 2});
    StartTalkWith("Zoom");
    ASSERT_TRUE(WaitUntil([&] { return IsOnScreen("DialogYes"); }, 5)) << "the mechanic offers no race";
    const Rect yes = Scenes::FindByName("DialogYes")->Get<RectTransform>()->ScreenRect();
    const Rect no = Scenes::FindByName("DialogNo")->Get<RectTransform>()->ScreenRect();
    for (const char* name : {"BuildToggleButton", "minigamesUIToggle"}) {
        const Rect corner = Scenes::FindByName(name)->Get<RectTransform>()->ScreenRect();
        for (const Rect& answer : {yes, no}) EXPECT_FALSE(answer.Overlaps(corner)) << "an answer lies on " << name;
    }
    ASSERT_TRUE(Tap("DialogNo"));
    ASSERT_TRUE(WaitUntil([] { return !Talking(); }, 3));
    Wait(1.5);  // the HUD's buttons are back
    ExpectNothingToPressOn(yes, "Yes");
    ExpectNothingToPressOn(no, "No");
}

// A face as the camera shows it: the screen box of the head's drawn bounds.
Rect FaceOnScreen(const Object& who) {
    const Ref<Object> head = who.FindDescendant("Head");
    EXPECT_TRUE(head) << who.name << " has no head";
    Vec2 low{1e9f}, high{-1e9f};
    if (!head) return {};
    for (const Ref<MeshRenderer>& renderer : head->GetAllInChildren<MeshRenderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner{i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                              i & 4 ? bounds.max.z : bounds.min.z};
            const Vec3 seen = Camera::Main()->WorldToScreenPoint(corner);
            low = glm::min(low, Vec2{seen.x, seen.y});
            high = glm::max(high, Vec2{seen.x, seen.y});
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Whoever talks, and the child listening, keep their faces clear of the bubble and on the screen, from whichever side
// the child walked up (the nearer of the two stands lower in the picture), and on a slow device as on a quick one.
TEST_P(TalkArrowTest, TheBubbleLeavesTheTalkersFacesInSight) {
    for (const double frame : {kFrame, 1 / 6.0})
        for (const Vec3& from : {Vec3{-14, 0, 2.5f}, Vec3{-16.5f, 0, -0.5f}, Vec3{-16.5f, 0, 4.5f}}) {
            SCOPED_TRACE(fmt::format("from {}, {}, {} frames a second", from.x, from.z, std::lround(1 / frame)));
            Quit();
            SetFrameTime(kFrame);
            StartAt(from);
            SetFrameTime(frame);
            StartTalkWith("MrBubbles");
            Wait(2);  // the camera settles on the two
            const Rect bubble = Scenes::FindByName("Bubble")->Get<RectTransform>()->ScreenRect();
            for (const char* name : {"MrBubbles", "Player"}) {
                const Rect face = FaceOnScreen(*Scenes::FindByName(name));
                EXPECT_FALSE(face.Overlaps(bubble))
                    << "the bubble covers " << name << "'s face, which spans " << face.y << ".." << face.Max().y;
                EXPECT_LE(face.Max().y, GetParam().height) << name << "'s head leaves the top of the picture";
            }
        }
}

// With an apple in hand the bubble last laid itself out above the apple's buttons, at 4:3 high over the screen's
// middle; the talk puts the apple away, and the bubble drops back to the bottom after the close-up began. Before, the
// close-up stayed framed for the high bubble and the child's head left the top of the picture.
TEST_P(TalkArrowTest, WithAnAppleInHandTheCloseUpLeavesBothFacesInSight) {
    ASSERT_NO_FATAL_FAILURE(PickUpTheApple());
    StartTalkWith("Zoom");
    Wait(2);  // the camera settles on the two
    const Rect bubble = Scenes::FindByName("Bubble")->Get<RectTransform>()->ScreenRect();
    for (const char* name : {"Zoom", "Player"}) {
        const Rect face = FaceOnScreen(*Scenes::FindByName(name));
        EXPECT_FALSE(face.Overlaps(bubble)) << "the bubble covers " << name << "'s face";
        EXPECT_LE(face.Max().y, GetParam().height)
            << name << "'s head leaves the top of the picture, spanning " << face.y << ".." << face.Max().y;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TalkArrowTest, testing::Values(Shape{960, 720}, Shape{1280, 720}, Shape{1680, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace tests
