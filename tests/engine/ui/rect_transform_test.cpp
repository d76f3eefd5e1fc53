/*
 * Checks how rectangles are worked out from anchors, pivots, scale and rotation, and how little is
 * redone when something changes. CanvasLayout::Refresh reports whether it had work to do, so tests
 * call it after a change to see whether that change counted, and a second time to see that the
 * work was finished. Some tests read ScreenRect straight after a setter, with no frame between.
 * Others count calls into layout groups or set properties by name, as an animation would.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tests {
namespace {

using RectTransformTest = UiTest;

// One row of the table. The screen size and match fix the pixels per canvas unit, with 0 matching
// the width and 1 the height of a 1280 x 720 reference; the other fields place the box in those
// units.
struct PlacementCase {
    const char* name;
    Vec2 screen;
    float match;
    Vec2 anchor_min, anchor_max, pivot, position, size_delta;
    Rect expected;  // screen pixels
};

TEST_F(RectTransformTest, AnchorsAndPivotsFollowTheScreenSize) {
    // In the last row the anchors span the canvas, so a size of -20 leaves 10 units at each edge.
    // At 1024 / 1280 = 0.8 pixels a unit that is 8 pixels, and the width is 1024 - 16 = 1008.
    const PlacementCase cases[] = {
        {"top right at the reference size",
         {1280, 720},
         0.5f,
         {1, 1},
         {1, 1},
         {1, 1},
         {-20, -20},
         {200, 100},
         {1060, 600, 200, 100}},
        // 4:3 matching height: the canvas is 960 x 720 units at 1.0667 pixels each.
        {"top right at 4:3",
         {1024, 768},
         1,
         {1, 1},
         {1, 1},
         {1, 1},
         {-20, -20},
         {200, 100},
         {740 * 16 / 15.f, 600 * 16 / 15.f, 200 * 16 / 15.f, 100 * 16 / 15.f}},
        // 21:9 matching height: 1680 x 720 units at 1.5 pixels each.
        {"centre at 21:9",
         {2520, 1080},
         1,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {300, 100},
         {1035, 465, 450, 150}},
        // 21:9 matching width: 1280 x 548.6 units at 1.96875 pixels each.
        {"bottom strip at 21:9",
         {2520, 1080},
         0,
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 10},
         {-40, 80},
         {20 * 1.96875f, 10 * 1.96875f, 1240 * 1.96875f, 80 * 1.96875f}},
        {"inset stretch at 4:3", {1024, 768}, 0, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {8, 8, 1008, 752}},
    };
    Object& canvas = MakeCanvas();
    // One box serves all cases, so the loop has to set each placement value again; one left out
    // would carry over from the case before.
    Object& box = canvas.AddChild("Box");
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::Resize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        canvas.Get<Canvas>()->SetScreen({.match = c.match});
        RectOf(box).SetAnchors(c.anchor_min, c.anchor_max).SetPivot(c.pivot).SetAnchoredPosition(c.position);
        RectOf(box).SetSizeDelta(c.size_delta);
        RunFrames();
        ExpectRectNear(RectOf(box).ScreenRect(), c.expected, 0.02f);
    }
}

TEST_F(RectTransformTest, ScaleAndRotationTurnAboutThePivot) {
    Object& canvas = MakeCanvas();
    Object& panel = canvas.AddChild("Panel");
    // Centred on 1280 x 720, the panel starts at (440, 260), and the corner shares that point.
    RectOf(panel).Place({0.5f, 0.5f}, {}, {400, 200});
    Object& corner = panel.AddChild("Corner");
    RectOf(corner).Place({0, 0}, {}, {100, 50});

    ExpectRectNear(RectOf(corner).ScreenRect(), {440, 260, 100, 50});
    // Scaling works about the panel's centre, (640, 360), so its lower left moves to 640 - 400 =
    // 240 and 360 - 200 = 160, and the child doubles with it.
    RectOf(panel).SetLocalScale({2, 2, 1});
    ExpectRectNear(RectOf(corner).ScreenRect(), {240, 160, 200, 100});
    // The corner turns counter-clockwise about its own lower left, (240, 160). Its scaled height
    // of 100 now points to the left, so x becomes 140.
    RectOf(corner).SetLocalRotation(90);
    ExpectRectNear(RectOf(corner).ScreenRect(), {140, 160, 100, 200});
    EXPECT_NEAR(RectOf(corner).LocalRotation(), 90, 1e-3f);
}

TEST_F(RectTransformTest, LaysOutAgainOnlyWhenSomethingChanged) {
    Object& canvas_object = MakeCanvas();
    Canvas& canvas = *canvas_object.Get<Canvas>();
    Object& box = Box(canvas_object, "Box", {10, 10, 50, 50});
    RunFrames(2);
    EXPECT_FALSE(CanvasLayout::Refresh(canvas));
    RunFrames(3);
    EXPECT_FALSE(CanvasLayout::Refresh(canvas));

    // The steps run in order on the same box, and each must really alter something:
    // SetActive(true), for one, counts only because the step before it switched the box off.
    const std::function<void()> changes[] = {
        [&] {
            RectOf(box).SetAnchoredPosition({20, 20});
        },
        [&] { box.SetActive(false); },
        [&] { box.SetActive(true); },
        [&] {
            box.SetLocalScale({2, 2, 2});
        },  // straight on the object, as an animation would
        [&] { Screen::Resize(1024, 768); },
        [&] { box.AddChild("Child"); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(CanvasLayout::Refresh(canvas));
        // The first call did the work, so a second one without a new change must find none.
        EXPECT_FALSE(CanvasLayout::Refresh(canvas));
    }
    // Setting a value it already has changes nothing.
    RectOf(box).SetAnchoredPosition({20, 20});
    EXPECT_FALSE(CanvasLayout::Refresh(canvas));
}

// A canvas carried along in the world, and changes below an inactive object, leave its picture as it was.
TEST_F(RectTransformTest, WhatLeavesThePictureAsItWasLaysNothingOut) {
    Object& holder = NewObject("Holder");
    Object& canvas_object = holder.AddChild("Bubble");
    Canvas& canvas = canvas_object.Add<Canvas>().SetWorld({});
    RectOf(canvas_object).SetSizeDelta({200, 200});
    Object& box = Box(canvas_object, "Box", {10, 10, 50, 50});
    Object& hidden = Box(box, "Hidden", {0, 0, 10, 10});
    hidden.SetActive(false);
    RunFrames(2);
    ASSERT_FALSE(CanvasLayout::Refresh(canvas));

    // These move the canvas as a whole, and nothing inside it shifts relative to the canvas.
    holder.SetPosition({5, 1, 3});
    holder.SetRotation(AngleAxis(40, kUp));
    canvas_object.SetLocalPosition({0, 2, 0});
    EXPECT_FALSE(CanvasLayout::Refresh(canvas));
    // The object is inactive, so the changes are kept but have no effect on the layout until it is
    // switched on.
    RectOf(hidden).SetSizeDelta({30, 20});
    RectOf(hidden).SetAnchoredPosition({4, 4});
    EXPECT_FALSE(CanvasLayout::Refresh(canvas));
    Object& elsewhere = NewObject("Elsewhere").AddChild("Other");
    EXPECT_FALSE(CanvasLayout::Refresh(canvas)) << "a change in another tree";
    elsewhere.SetParent(&box, Keep::LocalPose);
    EXPECT_TRUE(CanvasLayout::Refresh(canvas)) << "but what joins it from there counts";
    // Leaving the tree counts as a change too, just as joining did.
    elsewhere.SetParent(nullptr);
    EXPECT_TRUE(CanvasLayout::Refresh(canvas));

    // The changes made while it was hidden show now. The middle of the 200 x 200 canvas is its
    // origin, so the corner is at -100 + 10 + 4 = -86, with the new size of 30 x 20.
    hidden.SetActive(true);
    EXPECT_TRUE(CanvasLayout::Refresh(canvas));
    ExpectRectNear(CanvasLayout::Bounds(RectOf(hidden).ToCanvas(), RectOf(hidden).LocalRect()), {-86, -86, 30, 20});
    // Its own turn is still its placement's.
    RectOf(box).SetLocalRotation(90);
    EXPECT_TRUE(CanvasLayout::Refresh(canvas));
}

// Counts how often the canvas asks it to arrange.
class CountingLayout : public LayoutGroup {
public:
    int arranged = 0;

    // Reports no sizes and, below, places nothing, so the group cannot disturb the rectangles it
    // is watching.
    LayoutSizes Measure(int) const override { return {}; }
    void Arrange(int) override { ++arranged; }
};

TEST_F(RectTransformTest, OnlySizeChangesRunTheLayoutGroups) {
    Object& canvas = MakeCanvas();
    Object& panel = Box(canvas, "Panel", {0, 0, 300, 300});
    CountingLayout& layout = panel.Add<CountingLayout>();
    Object& child = Box(panel, "Child", {0, 0, 50, 50});
    Image& image = child.Add<Image>();
    Object& other = MakeCanvas({}, "Other");
    CountingLayout& elsewhere = Box(other, "Panel", {0, 0, 300, 300}).Add<CountingLayout>();
    // Lets the first layout settle before the counters are cleared, so that what follows counts
    // later changes alone.
    RunFrames(2);
    layout.arranged = 0;
    elsewhere.arranged = 0;

    RunFrames(3);
    image.SetColor(Color::Hex(0xff8800));
    RunFrames();
    // A move leaves the child's size as it was, so its parent group has nothing to share out
    // again.
    RectOf(child).SetAnchoredPosition({10, 10});
    RunFrames();
    EXPECT_EQ(layout.arranged, 0);
    RectOf(child).SetSizeDelta({60, 60});
    RunFrames();
    EXPECT_EQ(layout.arranged, 2);     // once an axis
    EXPECT_EQ(elsewhere.arranged, 0);  // another canvas has nothing to redo
}

TEST_F(RectTransformTest, AnimatedPropertiesReachTheRectangleAndTheGraphic) {
    Object& canvas = MakeCanvas();
    Object& box = Box(canvas, "Box", {100, 100, 50, 50});
    Image& image = box.Add<Image>();
    // One component takes all these names, including those that belong to the rectangle on its
    // object. The values differ from one another, so a name wired to the wrong field would be
    // noticed.
    const std::pair<const char*, float> properties[] = {
        {"anchored.x", 300}, {"anchored.y", 200}, {"size.x", 80},    {"size.y", 40},
        {"scale.x", 2},      {"scale.y", 3},      {"scale.z", 4},    {"color.r", 0.1f},
        {"color.g", 0.2f},   {"color.b", 0.3f},   {"color.a", 0.4f}, {"fill", 0.5f},
    };
    for (const auto& [property, value] : properties) {
        SCOPED_TRACE(property);
        EXPECT_TRUE(image.SetAnimated(property, value));
        // Stops the test here if there is no value, because the next line dereferences the
        // optional.
        ASSERT_TRUE(image.GetAnimated(property).has_value());
        EXPECT_FLOAT_EQ(*image.GetAnimated(property), value);
    }
    // An unknown name is refused with false, and reading one gives an empty optional.
    EXPECT_FALSE(image.SetAnimated("colour.r", 1));
    EXPECT_FALSE(image.GetAnimated("nothing").has_value());

    EXPECT_EQ(image.GetColor(), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_FLOAT_EQ(image.Fill().amount, 0.5f);
    // Scaled 2 x 3 about the pivot at the bottom left.
    ExpectRectNear(RectOf(box).ScreenRect(), {300, 200, 160, 120});
}

}  // namespace
}  // namespace tests
