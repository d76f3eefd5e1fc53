#include "sdk/devtools/frame_time_monitor/performance_monitor.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

class FrameTimeMonitorTest : public EngineTest {
protected:
    FrameTimeMonitorTest() {
        NewObject("Holder").Add<PerformanceMonitor>();
        RunFrames(2);
        monitor = Scenes::Find<PerformanceMonitor>();
    }
    static bool Green(const Texture& texture, int x, int y) { return texture.GetPixel(x, y).g > 0.9f; }
    Ref<PerformanceMonitor> monitor;
};

TEST_F(FrameTimeMonitorTest, ItMovesOntoOneCanvasOfItsOwn) {
    ASSERT_TRUE(monitor);
    EXPECT_TRUE(monitor->created);
    EXPECT_EQ(monitor->object().name, "PerformanceMonitorCanvas");
    NewObject("Second").Add<PerformanceMonitor>();
    RunFrames(2);
    EXPECT_EQ(Scenes::FindAll<PerformanceMonitor>(Search::IncludeInactive).size(), 1u);
    int canvases = 0;
    for (const Ref<Object>& root : Scenes::Roots()) canvases += root->name == "PerformanceMonitorCanvas" ? 1 : 0;
    EXPECT_EQ(canvases, 1);
}

TEST_F(FrameTimeMonitorTest, AColumnIsFilledInProportionToTheFrameTime) {
    const int column = monitor->msCount;
    const std::shared_ptr<Texture> texture = monitor->currentTexture;
    Application::Frame(0.2);  // beyond maxDeltaTime
    EXPECT_TRUE(Green(*texture, column, texture->Height() - 1));
    Application::Frame(0.0001);
    EXPECT_TRUE(Green(*texture, column + 1, 0));
    EXPECT_FALSE(Green(*texture, column + 1, 1));
}

TEST_F(FrameTimeMonitorTest, OnlyAFreshTouchInTheTopLeftCornerTogglesTheStrip) {
    Ref<Object> strip = monitor->rectMask2D;
    ASSERT_TRUE(strip->IsActiveSelf());
    InputFeed::TouchDown(0, {40, 700});
    RunFrames();
    EXPECT_FALSE(strip->IsActiveSelf());
    RunFrames(3);  // the same touch held on
    EXPECT_FALSE(strip->IsActiveSelf());
    InputFeed::TouchUp(0, {40, 700});
    RunFrames();
    InputFeed::TouchDown(0, {400, 700});
    RunFrames();
    InputFeed::TouchUp(0, {400, 700});
    RunFrames();
    EXPECT_FALSE(strip->IsActiveSelf());
    InputFeed::TouchDown(0, {10, 719});
    RunFrames();
    EXPECT_TRUE(strip->IsActiveSelf());
}

}  // namespace
}  // namespace tests
