// The start panel as a player meets it: the start screen asks for it once the scheduler has one, and it goes with
// the screen; back on the start screen it comes up again.

#include "app/stand_ins/ads_plugin.h"
#include "engine/core/scenes.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

class StartPanelJourney : public Journey {
protected:
    static bool OnStartScreen() { return Scenes::ActiveName() == "StartScreen"; }
};

TEST_F(StartPanelJourney, ThePanelComesUpOnTheStartScreenAndGoesWithIt) {
    Launch();
    ASSERT_TRUE(WaitUntil(OnStartScreen, 5));
    ASSERT_TRUE(WaitUntil(app::AdsPluginPanelShown, 5)) << "the start screen never asked for its panel";

    ASSERT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(WaitUntil([] { return !OnStartScreen(); }, 5));
    EXPECT_FALSE(app::AdsPluginPanelShown()) << "the panel stayed up after the start screen went";

    Relaunch();
    ASSERT_TRUE(WaitUntil(OnStartScreen, 5));
    EXPECT_TRUE(WaitUntil(app::AdsPluginPanelShown, 5));
}

}  // namespace
}  // namespace tests
