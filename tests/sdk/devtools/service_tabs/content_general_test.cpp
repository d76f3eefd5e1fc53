/*
 * Checks the General tab of the debug console: the game speed field and its step buttons, the
 * switch of the performance pop-up, and the build information with its copy button. The fixture
 * unlocks the console and opens the tab, and the tests act through taps and typed text. Time's
 * scale is global, so the tests that change it set it back to 1 at the end.
 */
#include "sdk/devtools/service_tabs/content_general.h"

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/devtools/performance/performance_pop_up.h"
#include "tests/sdk/devtools/devtools_fixture.h"

namespace tests {
namespace {

using console::ContentGeneral;

class GeneralTabTest : public DevToolsTest {
protected:
    GeneralTabTest() {
        Unlock();
        Tap(*Dc().object().FindDescendant("ShowHideButtons"));
        Tabs().ShowCustomTab(TabNamed("General"));
        RunFrames();
        tab = TabNamed("General")->Get<ContentGeneral>();
    }
    void TypeSpeed(const std::string& text) { EnterInto(*tab->gameSpeedInput, text); }
    Ref<ContentGeneral> tab;
};

// Speeds are held between 0.25 and 5, so 10 gives 5 and 0.1 gives 0.25. The rows build on each
// other: the three that are no number expect 0.25 because the row before them left it there. A
// comma counts as the decimal point, so "1,5" gives 1.5.
TEST_F(GeneralTabTest, TypedSpeedsAreClampedAndWhatIsNoNumberIsIgnored) {
    for (const auto& [typed, scale] : std::vector<std::pair<std::string, float>>{
             {"10", 5.f}, {"0.1", 0.25f}, {"NaN", 0.25f}, {"", 0.25f}, {"fast", 0.25f}, {"1,5", 1.5f}}) {
        // Emptied first, so that the field holds nothing but the typed text.
        tab->gameSpeedInput->SetText("", false);
        TypeSpeed(typed);
        EXPECT_FLOAT_EQ(Time::Scale(), scale) << typed;
    }
    // Hidden and shown again, the field still works.
    Tap(Tabs().GetButtonForTab("Logs")->object());
    Tabs().ShowCustomTab(TabNamed("General"));
    RunFrames();
    tab->gameSpeedInput->SetText("", false);
    TypeSpeed("2");
    EXPECT_FLOAT_EQ(Time::Scale(), 2);
    Time::SetScale(1);
}

TEST_F(GeneralTabTest, TheStepButtonsAddTheirStepAndStayInRange) {
    // Close enough to the limit that a whole step would pass it, so the result shows the clamp and
    // not the step's size. The same holds for 0.3 and the lower limit.
    Time::SetScale(4.9f);
    Tap(*tab->object().FindDescendant("FasterButton"));
    EXPECT_FLOAT_EQ(Time::Scale(), 5);
    EXPECT_EQ(tab->gameSpeedInput->GetText(), "5.00");
    Time::SetScale(0.3f);
    Tap(*tab->object().FindDescendant("SlowerButton"));
    EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
    Time::SetScale(1);
}

TEST_F(GeneralTabTest, TheSwitchIsSavedAndBringsThePopUpBackAfterARestart) {
    EXPECT_EQ(tab->performanceMonitorEnableButtonText->GetText(), "Enable Pop Up");
    Tap(tab->performanceMonitorEnableButton->object());
    EXPECT_EQ(tab->performanceMonitorEnableButtonText->GetText(), "Disable Pop Up");
    ASSERT_TRUE(Scenes::Find<Kestrune::PerformanceMonitor::PerformancePopUp>());
    // Saved before the restart, since the pop-up can come back only if the switch was stored.
    Kestrune::SavedData::Save();
    Restart();
    EXPECT_TRUE(Scenes::Find<Kestrune::PerformanceMonitor::PerformancePopUp>());
    EXPECT_TRUE(console::DebugConsole::console_open());
}

TEST_F(GeneralTabTest, BuildInformationIsShownAndCopied) {
    EXPECT_EQ(tab->buildInfoText->GetText(), ContentGeneral::BuildInfo());
    Tap(*tab->object().FindDescendant("CopyInfo"));
    EXPECT_EQ(Clipboard::GetText(), ContentGeneral::BuildInfo());
    EXPECT_EQ(tab->copyInfoText->GetText(), "Copied!");
    // The confirmation is temporary. By 3.1 seconds the label has to be back.
    RunSeconds(3.1);
    EXPECT_EQ(tab->copyInfoText->GetText(), "Copy Info");
}

}  // namespace
}  // namespace tests
