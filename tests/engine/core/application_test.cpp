/*
 * Checks the application's state from launch to shutdown: pause and focus notices, the quit
 * request, launch hooks, statics restored between runs, and the screen's size without a window.
 * Most tests start from the application the fixture has launched, and call Relaunch or Shutdown
 * themselves when they need to see what a new run resets. Enum naming is tested here too, without
 * the fixture.
 */
#include "engine/core/application.h"

#include <gtest/gtest.h>

#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/static_reset.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

// Records each notice as text, so one comparison checks both which notices came and in what order.
class Watcher : public Component {
public:
    std::vector<std::string> heard;

private:
    void OnAppPause(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
    void OnAppFocus(bool focused) override { heard.push_back(focused ? "focused" : "unfocused"); }
};

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, PauseAndFocusReachEveryComponentOnceForEachChange) {
    Watcher& first = NewObject("First").Add<Watcher>();
    Watcher& disabled = NewObject("Second").Add<Watcher>();
    // Unlike frame updates, these notices also go to disabled components.
    disabled.SetEnabled(false);
    Application::SetPaused(true);
    // Setting the same value again is no change, so it must add no second "paused".
    Application::SetPaused(true);
    Application::SetFocused(false);
    Application::SetPaused(false);
    const std::vector<std::string> expected{"paused", "unfocused", "resumed"};
    EXPECT_EQ(first.heard, expected);
    EXPECT_EQ(disabled.heard, expected);
    EXPECT_TRUE(Application::IsPaused() == false && Application::IsFocused() == false);
}

TEST_F(ApplicationTest, QuitIsARequestAndTheFrameRateIsOnlyStored) {
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    // Quit raises a flag and nothing more; the run goes on until something calls Shutdown.
    EXPECT_TRUE(Application::IsRunning());
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    // A new run drops the quit request and returns the frame rate from 30 to its default of 60.
    Relaunch();
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Application::TargetFrameRate(), 60);
}

int g_counter = 3;
std::string g_label = "initial";
bool g_reset_ran = false;
// Remembers the values the variables hold at this point, so it must stay below their definitions:
// statics in one source file are initialized from top to bottom.
const StaticReset kCounterReset{g_counter, g_label};
// The other form runs a function instead of restoring remembered values.
const StaticReset kFlagReset{[] { g_reset_ran = true; }};

TEST_F(ApplicationTest, ShutdownPutsStaticsBack) {
    g_counter = 99;
    g_label = "changed";
    // Cleared here because an earlier shutdown in the same program may already have set it.
    g_reset_ran = false;
    Relaunch();
    EXPECT_EQ(g_counter, 3);
    EXPECT_EQ(g_label, "initial");
    EXPECT_TRUE(g_reset_ran);
}

constexpr int kHookedScene = 9301;
// The scene's one object serves as a marker: finding "Made" tells a hook that the scene has been
// built.
const SceneRegistration kHooked{{kHookedScene, "Core Hooked", [] { NewObject("Made"); }}};

TEST_F(ApplicationTest, LaunchRunsItsHooksAroundTheFirstScene) {
    // The fixture's run has to end before this test can launch with its own options.
    Application::Shutdown();
    std::vector<std::string> seen;
    Application::Launch({
        .first_scene = kHookedScene,
        .before_first_scene = [&] { seen.push_back(Scenes::FindByName("Made") ? "before, made" : "before"); },
        .after_first_scene = [&] { seen.push_back(Scenes::FindByName("Made") ? "after, made" : "after"); },
    });
    // The first hook must not find the object and the second must, which places the scene's
    // loading between the two.
    EXPECT_EQ(seen, (std::vector<std::string>{"before", "after, made"}));
    EXPECT_EQ(Scenes::ActiveName(), "Core Hooked");
}

TEST_F(ApplicationTest, TheScreenHasASizeWithoutAWindow) {
    EXPECT_EQ(Screen::Size(), Vec2(1280, 720));
    EXPECT_EQ(Screen::CurrentOrientation(), Orientation::LandscapeLeft);
    Screen::Resize(2400, 1080);
    EXPECT_EQ(Screen::Width(), 2400);
    // Without a window to report cutouts, the safe area is the whole screen and follows the
    // resize.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 2400, 1080}));
}

enum class Fruit { Apple = 1, Pear = 5 };
BOOST_DESCRIBE_ENUM(Fruit, Apple, Pear)

TEST(EnumNames, NamesAndNumbers) {
    EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
    // A value with no enumerator is named by its number, while the reverse lookup below refuses
    // such a value with nullopt.
    EXPECT_EQ(EnumName(static_cast<Fruit>(3)), "3");
    EXPECT_EQ(EnumFromInt<Fruit>(5), Fruit::Pear);
    EXPECT_EQ(EnumFromInt<Fruit>(2), std::nullopt);
    EXPECT_EQ(EnumEntries<Fruit>().size(), 2u);
}

}  // namespace
}  // namespace tests
