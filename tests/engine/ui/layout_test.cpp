/*
 * Checks that layout groups and size fitters give children the rectangles that padding, spacing,
 * expansion and alignment call for. Each test builds a small tree on a canvas, lets a frame lay it
 * out, and compares screen rectangles with sums worked out by hand. Preferred sizes travel up from
 * texts and layout elements to their groups, and final sizes travel down, which the nested and
 * wrapped cases exercise. The screen has y pointing up, so a first row or line has the highest y.
 */
#include "engine/ui/layout.h"

#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tests {
namespace {

using LayoutTest = UiTest;

// The child states just a preferred size; what it is given depends on the parent group's options.
Object& Sized(Object& parent, std::string name, float width, float height) {
    Object& child = parent.AddChild(std::move(name));
    RectOf(child);
    child.Add<LayoutElement>().SetWidth({.preferred = width}).SetHeight({.preferred = height});
    return child;
}

TEST_F(LayoutTest, ARowSharesItsWidthAndPlacesByAlignment) {
    Object& canvas = MakeCanvas();
    Object& row = Box(canvas, "Row", {100, 100, 500, 100});
    // True lays the children side by side, and false stacks them, as the column tests do.
    LineLayout& layout = row.Add<LineLayout>(true);
    layout.SetOptions({.padding = {10, 10, 10, 10}, .spacing = 5});
    Object* children[] = {&Sized(row, "A", 100, 40), &Sized(row, "B", 100, 40), &Sized(row, "C", 100, 40)};
    RunFrames();

    // 480 inside the padding, 470 without the gaps: 170 beyond the preferred widths, shared out.
    const float width = 100 + 170 / 3.f;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Each child is about 156.67 wide, so they start at 110, 271.67 and 433.33. Expansion also
        // stretches the height to 100 - 20 = 80, past the preferred 40.
        ExpectRectNear(RectOf(*children[i]).ScreenRect(), {110 + i * (width + 5), 110, width, 80});
    }

    layout.SetOptions({.padding = {10, 10, 10, 10},
                       .spacing = 5,
                       .child_alignment = Alignment::MiddleCenter,
                       .expand_width = false,
                       .expand_height = false});
    RunFrames();
    // 310 used of 480: 85 on each side; 40 high in the middle of 80.
    ExpectRectNear(RectOf(*children[0]).ScreenRect(), {195, 130, 100, 40});
    // Two steps of 100 + 5 from the first child: 195 + 210 = 405.
    ExpectRectNear(RectOf(*children[2]).ScreenRect(), {405, 130, 100, 40});

    // Ignored and inactive children are left where they are.
    children[1]->Get<LayoutElement>()->SetIgnored(true);
    children[2]->SetActive(false);
    RunFrames();
    // One child of 100 remains in 480, which leaves 190 on each side: 110 + 190 = 300.
    ExpectRectNear(RectOf(*children[0]).ScreenRect(), {300, 130, 100, 40});
    // The child's 100 and the padding's 20. The two skipped children add neither width nor gaps.
    EXPECT_FLOAT_EQ(layout.Measure(0).preferred, 120);
}

TEST_F(LayoutTest, AColumnOfTextsFitsItsHeightToThem) {
    Object& canvas = MakeCanvas();
    Object& column = canvas.AddChild("Column");
    // Anchor and pivot are both at the top left, so the column's top stays at 720 - 50 = 670 while
    // its height grows downwards from 0.
    RectOf(column).SetAnchors({0, 1}, {0, 1}).SetPivot({0, 1}).SetAnchoredPosition({50, -50}).SetSizeDelta({300, 0});
    column.Add<LineLayout>(false).SetOptions({.padding = {0, 0, 20, 20}, .spacing = 10, .expand_height = false});
    // The width must stay at 300 because the texts wrap to it, and their heights, which the fitter
    // adds up, follow from that wrapping.
    column.Add<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    Text* texts[3];
    const char* lines[] = {"Hello", "A much longer line that has to wrap at least once or twice here", "Bye"};
    for (int i = 0; i < 3; ++i) {
        Object& child = column.AddChild("Text");
        RectOf(child);
        texts[i] = &child.Add<Text>().SetText(lines[i]);
    }
    RunFrames();

    // 20 of padding at the top and bottom, and two gaps of 10 between three texts.
    float expected = 40 + 20;
    for (Text* text : texts) expected += text->PreferredHeight(300);
    // Makes sure that the long line really wraps; otherwise heights that depend on width would go
    // untested.
    EXPECT_GT(texts[1]->PreferredHeight(300), 2 * texts[0]->PreferredHeight(300));
    EXPECT_NEAR(RectOf(column).Size().y, expected, 0.01f);
    // Each text got the whole width and its own height, in order from the top.
    const Rect first = RectOf(texts[0]->object()).ScreenRect();
    const Rect second = RectOf(texts[1]->object()).ScreenRect();
    EXPECT_NEAR(first.width, 300, 0.01f);
    EXPECT_NEAR(first.Max().y, 720 - 50 - 20, 0.01f);
    EXPECT_NEAR(second.Max().y, first.y - 10, 0.01f);
    EXPECT_NEAR(second.height, texts[1]->PreferredHeight(300), 0.01f);

    // The change shows within the same frame.
    texts[2]->SetText("Bye\nfor\nnow");
    // Lays the canvases out directly, without a frame.
    Canvas::UpdateAll();
    float grown = 40 + 20;
    for (Text* text : texts) grown += text->PreferredHeight(300);
    EXPECT_GT(grown, expected + 20);
    EXPECT_NEAR(RectOf(column).Size().y, grown, 0.01f);
}

TEST_F(LayoutTest, NestedGroupsSettleInOneFrame) {
    // Rows down the whole screen, each sharing its width between two cells.
    Object& canvas = MakeCanvas();
    canvas.Add<LineLayout>(false).SetOptions({.padding = {20, 20, 20, 20}, .spacing = 10});
    std::vector<Object*> cells;
    for (int row = 0; row < 2; ++row) {
        Object& line = canvas.AddChild("Row");
        RectOf(line);
        // The cells state no size of their own, so all the room they get comes from expansion.
        line.Add<LineLayout>(true).SetOptions({.spacing = 40});
        for (int i = 0; i < 2; ++i) {
            cells.push_back(&line.AddChild("Cell"));
            RectOf(*cells.back());
        }
    }
    RunFrames();
    // 1240 wide less the gap, halved; 680 high less the gap, halved.
    ExpectRectNear(RectOf(*cells[0]).ScreenRect(), {20, 365, 600, 335});
    // The last cell is at the lower right: x = 20 + 600 + 40. The upper row starts at 20 + 335 +
    // 10 = 365.
    ExpectRectNear(RectOf(*cells[3]).ScreenRect(), {660, 20, 600, 335});
}

TEST_F(LayoutTest, ALabelCanGrowToItsText) {
    Object& canvas = MakeCanvas();
    Object& label = Box(canvas, "Label", {100, 100, 10, 10});
    Text& text = label.Add<Text>().SetText("Well done!");
    text.SetStyle({.size = 40, .line_spacing = 1.5f});
    label.Add<ContentSizeFitter>().SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
    RunFrames();
    const Vec2 one_line = RectOf(label).Size();
    EXPECT_NEAR(one_line.x, text.PreferredWidth(), 0.01f);
    // The height is measured at the fitted width, so a width too small for the text would show up
    // as an extra line.
    EXPECT_NEAR(one_line.y, text.PreferredHeight(one_line.x), 0.01f);
    EXPECT_FALSE(text.Layout().truncated);

    text.SetText("Well done!\nAgain?");
    RunFrames();
    // The second line adds one line spacing's worth: 1.5 times the font's line height.
    const float added = RectOf(label).Size().y - one_line.y;
    // Back at the default spacing, two lines less one line give the plain line height. The growth
    // was measured first, under the old style, and a width of 1000 leaves the newline as the sole
    // break.
    text.SetStyle({.size = 40});
    EXPECT_NEAR(added, 1.5f * (text.PreferredHeight(1000) - PreferredTextHeight("x", {.size = 40}, 1000)), 0.01f);
}

TEST_F(LayoutTest, AGridFillsRowsFromItsStartCorner) {
    Object& canvas = MakeCanvas();
    Object& grid_object = Box(canvas, "Grid", {0, 0, 400, 400});
    GridLayout& grid = grid_object.Add<GridLayout>();
    // Padding is given as left, right, top, bottom, so here it is 10 at the left and 10 at the
    // top.
    grid.SetOptions({.padding = {10, 0, 10, 0},
                     .cell_size = {100, 50},
                     .spacing = {10, 20},
                     .constraint = GridConstraint::FixedColumns,
                     .constraint_count = 2});
    std::vector<Object*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(&grid_object.AddChild("Cell"));
        RectOf(*cells.back());
    }
    RunFrames();
    // Rows go down from the top: y = 400 - 10 - 50 - row * 70.
    const Vec2 expected[] = {{10, 340}, {120, 340}, {10, 270}, {120, 270}, {10, 200}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ExpectRectNear(RectOf(*cells[i]).ScreenRect(), {expected[i].x, expected[i].y, 100, 50});
    }
    EXPECT_FLOAT_EQ(grid.Measure(0).preferred, 10 + 210);
    // Five cells in two columns need three rows, with two gaps between them.
    EXPECT_FLOAT_EQ(grid.Measure(1).preferred, 10 + 3 * 50 + 2 * 20);

    // Starting from the current options keeps the padding, cell size and spacing, so the numbers
    // below still rest on them.
    GridLayoutOptions flexible = grid.Options();
    flexible.constraint = GridConstraint::Flexible;
    flexible.start_corner = GridCorner::LowerLeft;
    grid.SetOptions(flexible);
    RunFrames();
    // Three fit across 390; rows from the bottom: the first row is the lower of two.
    ExpectRectNear(RectOf(*cells[0]).ScreenRect(), {10, 400 - 10 - 50 - 70, 100, 50});
    // Three columns take 320, and a fourth would need 430. The fourth cell therefore opens the
    // second row, which lies above the first, while the block as a whole still hangs from the top
    // padding.
    ExpectRectNear(RectOf(*cells[3]).ScreenRect(), {10, 400 - 10 - 50, 100, 50});
}

}  // namespace
}  // namespace tests
