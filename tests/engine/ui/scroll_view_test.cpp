/*
 * Drives a masked list with simulated fingers, the wheel and a scrollbar, and checks how far its
 * content has moved. The fixture builds a canvas, a window, a taller content and one button row,
 * so the tests share one geometry: 1000 of content in a window of 300 leaves 700 to scroll. The
 * tests choose their options, feed input, run frames and then read the offset, the bar or the
 * click count.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tests {
namespace {

// A 400 x 300 window at (100, 100) on a 400 x 1000 list that starts at its top.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        Object& canvas = MakeCanvas();
        Object& view = Box(canvas, "View", {100, 100, 400, 300});
        view.Add<Image>();
        view.Add<Mask>();
        scroll = view.Add<ScrollView>();
        Object& content = view.AddChild("Content");
        // Stretched across the window and hung by its top edge, so the anchored y is 0 when the
        // tops meet and grows as the list moves up.
        RectOf(content).SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 1000});
        scroll->content = RectOf(content);
        Object& row = Box(content, "Row", {0, 0, 400, 100});
        RectOf(row).SetAnchors({0, 1}, {0, 1}).SetPivot({0, 1}).SetAnchoredPosition({0, -150});
        button = row.Add<Button>();
        button->target_graphic = row.Add<Image>();
        button->on_click.Bind({kNoOwner, [this] { ++clicks; }});
        RunFrames();
    }

    float Offset() const { return scroll->content->AnchoredPosition().y; }

    Ref<ScrollView> scroll;
    Ref<Button> button;
    int clicks = 0;
};

TEST_F(ScrollViewTest, ASmallMoveClicksAndALongOneScrollsInstead) {
    scroll->SetOptions({.inertia = false});
    // The row spans y 50..150 of the window's 100..400: screen y 150..250.
    Drag({300, 200}, {304, 204}, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(Offset(), 0);

    // The whole 100 pixels of travel reach the offset, including those spent before the drag
    // began. The scroll view takes over the press, so the button lets go without a click.
    Drag({300, 200}, {300, 300}, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_NEAR(Offset(), 100, 0.01f);
}

TEST_F(ScrollViewTest, ClampedStopsAtBothEnds) {
    scroll->SetOptions({.horizontal = false, .movement = ScrollMovement::Clamped, .inertia = false});
    Drag({300, 200}, {300, 100}, 4);  // pulls the top edge down
    EXPECT_FLOAT_EQ(Offset(), 0);
    // Four pulls of 260 make 1040, more than the 700 there is, so the clamp has to end them at
    // 700.
    for (int i = 0; i < 4; ++i) Drag({300, 120}, {300, 380}, 4);
    EXPECT_NEAR(Offset(), 700, 0.01f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-4f);
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(Offset(), 0, 0.01f);
}

TEST_F(ScrollViewTest, ElasticGivesWayAndSpringsBack) {
    scroll->SetOptions({.horizontal = false, .inertia = false});
    // The finger stays down, so the stretch is read before the spring closes it: less than the 150
    // pulled, but not zero.
    Drag({300, 300}, {300, 150}, 5, false);
    EXPECT_LT(Offset(), 0);
    EXPECT_GT(Offset(), -150);
    Release({300, 150});
    RunSeconds(1);
    EXPECT_NEAR(Offset(), 0, 0.01f);
}

TEST_F(ScrollViewTest, InertiaCarriesOnAfterAFlickAndTheWheelScrolls) {
    scroll->SetOptions({.horizontal = false, .movement = ScrollMovement::Clamped});
    Drag({300, 150}, {300, 350}, 4);
    const float at_release = Offset();
    RunSeconds(0.5);
    EXPECT_GT(Offset(), at_release + 10);
    RunSeconds(5);
    EXPECT_FLOAT_EQ(scroll->Velocity().y, 0);

    // Back at the top with no speed left, the offset is the wheel's work alone.
    scroll->SetNormalizedPosition({0, 1});
    InputFeed::Scroll(-2, {300, 200});  // towards the player: down the list
    RunFrames(2);
    EXPECT_NEAR(Offset(), 2 * scroll->Options().scroll_sensitivity, 0.01f);
}

TEST_F(ScrollViewTest, WhatIsScrolledOutOfTheWindowCannotBeTapped) {
    scroll->SetOptions({.horizontal = false, .movement = ScrollMovement::Clamped, .inertia = false});
    scroll->SetNormalizedPosition({0, 0.9f});  // the row moves up by 70, to screen y 220..320
    RunFrames();
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
    scroll->SetNormalizedPosition({0, 0.5f});  // up by 350: drawn at 500..600, above the window
    RunFrames();
    // The point still lies in the row's own rectangle, so the window's mask is what has to stop
    // the tap.
    Tap({300, 550});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AScrollbarShowsAndSetsThePosition) {
    Object& canvas = *scroll->object().Parent();
    Object& bar_object = Box(canvas, "Bar", {520, 100, 30, 300});
    bar_object.Add<Image>();
    Scrollbar& bar = bar_object.Add<Scrollbar>();
    bar.handle_rect = RectOf(bar_object.AddChild("Handle"));
    scroll->vertical_scrollbar = bar;
    scroll->SetOptions({.horizontal = false, .movement = ScrollMovement::Clamped, .inertia = false});
    RunFrames();  // starts listening
    EXPECT_NEAR(bar.HandleSize(), 0.3f, 1e-4f);
    EXPECT_NEAR(bar.Value(), 1, 1e-4f);
    // The handle's lower edge is the value times the free track: 1 * (1 - 0.3) = 0.7.
    EXPECT_NEAR(bar.handle_rect->AnchorMin().y, 0.7f, 1e-4f);

    Drag({300, 150}, {300, 290}, 4);
    EXPECT_NEAR(bar.Value(), 1 - 140 / 700.f, 1e-4f);

    // The bar's middle: a handle of 0.3 centred there is at 0.5.
    Tap({535, 250});
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-4f);
    EXPECT_NEAR(Offset(), 350, 0.01f);
}

}  // namespace
}  // namespace tests
