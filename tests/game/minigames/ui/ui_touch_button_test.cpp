/*
 * These tests feed touches to a screen button and count its three events: down, held and up. The
 * button compares touch positions with a cached screen rectangle, which does not follow a moved
 * button until CalBounds() is called. A release belongs to the finger whose press the button last
 * recorded, wherever that finger is lifted. Each input change needs a frame before the button's
 * state and the counters show it.
 */
#include "game/minigames/ui/ui_touch_button.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using game::UITouchButton;
using State = UITouchButton::BUTTON_STATE;

// A 200 x 100 button in the middle of a 1280 x 720 screen: x 540..740, y 310..410.
constexpr Vec2 kInside{600, 350};
// Lies inside the button as well, apart from kInside, to give a second finger its own spot.
constexpr Vec2 kInsideToo{700, 380};
constexpr Vec2 kOutside{100, 100};

class UITouchButtonTest : public EngineTest {
protected:
    UITouchButtonTest() {
        Object& canvas = NewObject("Canvas");
        // The reference size equals the screen size, so canvas units and pixels are the same and
        // the rectangle above can be used directly.
        canvas.Add<Canvas>().SetScreen({.reference_size = {1280, 720}, .match = 1});
        Object& object = canvas.AddChild("Button");
        RectOf(object).Place({0.5f, 0.5f}, {}, {200, 100});
        button = &object.Add<UITouchButton>();
        button->OnTouch.Add({kNoOwner, [this] { ++stays; }});
        button->OnTouchDown.Add({kNoOwner, [this] { ++downs; }});
        button->OnTouchUp.Add({kNoOwner, [this] { ++ups; }});
        // A frame runs so that the button has its rectangle before a test sends the first touch.
        RunFrames();
    }

    Ref<UITouchButton> button;
    int stays = 0, downs = 0, ups = 0;
};

TEST_F(UITouchButtonTest, BoundsAreTheScreenRectangleAndStrict) {
    EXPECT_TRUE(button->InBounds(541, 311));
    EXPECT_TRUE(button->InBounds(739, 409));
    // One point on each of the four edges: a touch exactly on the border counts as outside.
    for (const Vec2& edge : {Vec2{540, 350}, Vec2{740, 350}, Vec2{600, 310}, Vec2{600, 410}}) {
        EXPECT_FALSE(button->InBounds(edge.x, edge.y)) << edge.x << ", " << edge.y;
    }
}

TEST_F(UITouchButtonTest, APressHeldAndLiftedElsewhereRaisesEachEventAndFollowsThePointer) {
    InputFeed::TouchDown(0, kInside);
    RunFrames();
    EXPECT_EQ(downs, 1);
    // The frame of the press raises the held event too, so two more frames make three.
    EXPECT_EQ(stays, 1);
    EXPECT_EQ(button->state, State::TOUCH);

    RunFrames(2);
    EXPECT_EQ(stays, 3);
    EXPECT_EQ(downs, 1);

    InputFeed::TouchMove(0, kOutside);
    RunFrames();
    EXPECT_EQ(button->state, State::NONE);
    EXPECT_EQ(stays, 3);

    InputFeed::TouchUp(0, kOutside);
    RunFrames();
    // The finger was lifted outside, yet the release counts because its press began on the button.
    // The next frame must not raise it again.
    EXPECT_EQ(ups, 1);
    RunFrames();
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(button->state, State::NONE);
}

TEST_F(UITouchButtonTest, ATouchThatSlidesOnIsOverItButNeverWentDown) {
    InputFeed::TouchDown(0, kOutside);
    RunFrames();
    InputFeed::TouchMove(0, kInside);
    RunFrames();
    EXPECT_EQ(button->state, State::TOUCH);
    // Being over the button is enough for the held event, but the press began elsewhere, so
    // neither down nor up is raised.
    EXPECT_EQ(stays, 1);
    EXPECT_EQ(downs, 0);
    InputFeed::TouchUp(0, kInside);
    RunFrames(2);
    EXPECT_EQ(ups, 0);
}

TEST_F(UITouchButtonTest, TwoFingersOnItCountTwiceAndOnlyTheLaterDownOneLifts) {
    InputFeed::TouchDown(0, kInside);
    InputFeed::TouchDown(1, kInsideToo);
    RunFrames();
    // The held event is raised for each finger on the button, so one frame with two fingers adds
    // two.
    EXPECT_EQ(stays, 2);
    EXPECT_EQ(downs, 2);

    // The first finger's down was replaced by the second's, so its release is not the button's.
    InputFeed::TouchUp(0, kInside);
    RunFrames();
    EXPECT_EQ(ups, 0);
    // The second finger still rests on the button, which keeps it in the touched state.
    EXPECT_EQ(button->state, State::TOUCH);
    InputFeed::TouchUp(1, kInsideToo);
    RunFrames();
    EXPECT_EQ(ups, 1);
}

TEST_F(UITouchButtonTest, AMovedButtonKeepsItsOldRectangleUntilBoundsAreComputedAgain) {
    RectOf(button->object()).SetAnchoredPosition({400, 0});  // now x 940..1140
    InputFeed::TouchDown(0, kInside);
    RunFrames();
    // The button is drawn elsewhere by now, but x = 600 still lies in the cached 540 to 740.
    EXPECT_EQ(downs, 1);
    InputFeed::TouchUp(0, kInside);
    RunFrames(2);

    // From here the rectangle spans x 940 to 1140, so the touch at 600 misses and the down count
    // stays at 1.
    button->CalBounds();
    InputFeed::TouchDown(0, kInside);
    RunFrames();
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(button->InBounds(1000, 350));
}

TEST_F(UITouchButtonTest, DisablingItLetsGo) {
    InputFeed::TouchDown(0, kInside);
    RunFrames();
    ASSERT_EQ(button->state, State::TOUCH);
    button->SetEnabled(false);
    // The state falls back at once, without a frame and with the finger still down.
    EXPECT_EQ(button->state, State::NONE);
}

}  // namespace
}  // namespace tests
