#include "sdk/devtools/performance/performance_pop_up.h"

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/ui/rect_transform.h"
#include "sdk/devtools/performance/graph/graph.h"
#include "sdk/devtools/performance/graph/ui_line_renderer.h"
#include "sdk/devtools/performance/indicator.h"
#include "tests/sdk/devtools/devtools_fixture.h"

namespace tests {
namespace {

using Kestrune::PerformanceMonitor::PerformancePopUp;
using Kestrune::PerformanceMonitor::Graph::GraphVerticalSection;
using Kestrune::PerformanceMonitor::Graph::UILineRenderer;

TEST(PerformanceText, DigitsAreWrittenInPlace) {
    struct Case {
        int fps;
        std::string shown;
    };
    for (const Case& c : {Case{60, " 60"}, Case{5, " 05"}, Case{1234, "234"}, Case{100, "100"}}) {
        const std::string digits{PerformancePopUp::GetPlace(c.fps, 100, false),
                                 PerformancePopUp::GetPlace(c.fps, 10, true),
                                 PerformancePopUp::GetPlace(c.fps, 1, true)};
        EXPECT_EQ(digits, c.shown) << c.fps;
    }
    std::string five(5, '_');
    for (const auto& [value, shown] : std::vector<std::pair<int, std::string>>{
             {512, "  512"}, {3746, " 3746"}, {0, "    0"}, {123456, "23456"}, {100000, "    0"}}) {
        PerformancePopUp::WriteFiveDigits(five.data(), value);
        EXPECT_EQ(five, shown) << value;
    }
}

class PerformancePopUpTest : public DevToolsTest {
protected:
    PerformancePopUpTest() {
        TapTimes(kTapArea, 7);
        RunFrames();
        Enter("performance");
        pop_up = Scenes::Find<PerformancePopUp>();
    }
    Ref<PerformancePopUp> pop_up;
};

TEST_F(PerformancePopUpTest, TheLockedCommandShowsItWithoutTouchingTheSwitch) {
    ASSERT_TRUE(pop_up);
    EXPECT_TRUE(pop_up->object().IsActive());
    EXPECT_FALSE(console::DebugConsole::console_open());
    EXPECT_FALSE(Kestrune::SavedData::HasKey("orva_perfomance_monitor_enabled"));
    RunFrames(3);
    EXPECT_EQ(pop_up->FrameText(), "FPS:  59");  // a 60th of a second in floats is a hair over it
    EXPECT_EQ(pop_up->MemoryText().substr(0, 8), "Memory: ");
    EXPECT_EQ(pop_up->MemoryText().substr(31, 1), ".");
}

TEST_F(PerformancePopUpTest, ExpandingGrowsBothLinesAndCollapsingRestoresThem) {
    RunFrames();
    const float collapsed = RectOf(pop_up->object()).Size().y;
    const float line = RectOf(pop_up->frameIndicator->object()).Size().y;
    pop_up->ExpandCollapse();
    RunFrames();
    EXPECT_GT(RectOf(pop_up->frameIndicator->object()).Size().y, line);
    EXPECT_TRUE(pop_up->frameIndicator->GraphShown());
    pop_up->ExpandCollapse();
    RunFrames();
    EXPECT_FLOAT_EQ(RectOf(pop_up->frameIndicator->object()).Size().y, line);
    EXPECT_FLOAT_EQ(RectOf(pop_up->object()).Size().y, collapsed);
}

TEST_F(PerformancePopUpTest, DraggingMovesIt) {
    RunFrames();
    const Vec2 before = RectOf(pop_up->object()).ScreenRect().Center();
    const Vec2 grip = RectOf(*pop_up->object().Find("Header/Title")).ScreenRect().Center();
    InputFeed::TouchDown(0, grip);
    RunFrames();
    for (int i = 1; i <= 10; ++i) {
        InputFeed::TouchMove(0, grip + Vec2{20.f * i, -10.f * i});
        RunFrames();
    }
    InputFeed::TouchUp(0, grip + Vec2{200, -100});
    RunFrames();
    const Vec2 moved = RectOf(pop_up->object()).ScreenRect().Center() - before;
    // It follows from where the drag began, once the pointer has left its press.
    EXPECT_GT(moved.x, 150);
    EXPECT_LT(moved.y, -75);
}

TEST_F(PerformancePopUpTest, TheGraphKeepsOneSampleASlotAndMapsBandsOntoItsHeight) {
    UILineRenderer& line = *pop_up->frameIndicator->graph->lineRenderer;
    const float height = line.Height();
    ASSERT_GT(height, 0);
    // Bands from the top: up to 60, 30 and 15, each a third of the height.
    EXPECT_FLOAT_EQ(line.RecalculateValue(75), height);
    EXPECT_FLOAT_EQ(line.RecalculateValue(-3), 0);
    EXPECT_NEAR(line.RecalculateValue(15), height / 3, 1e-3f);
    EXPECT_NEAR(line.RecalculateValue(45), height * 2 / 3 + height / 6, 1e-3f);

    const float slot = line.minTimeForElement;
    RunSeconds(slot * 3);
    line.AddValue(30);
    const float newest = line.data.back().y;
    line.AddValue(60);  // less than a slot later: dropped
    EXPECT_FLOAT_EQ(line.data.back().y, newest);
}

}  // namespace
}  // namespace tests
