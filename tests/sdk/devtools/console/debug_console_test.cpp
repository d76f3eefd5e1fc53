#include "sdk/devtools/console/debug_console.h"

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "sdk/devtools/console/action_button.h"
#include "sdk/devtools/console/console.h"
#include "sdk/devtools/console/console_button.h"
#include "sdk/devtools/console/console_templates.h"
#include "sdk/devtools/console/custom_tabs_and_commands.h"
#include "sdk/devtools/integration_tests/content_integration_test.h"
#include "sdk/devtools/log_tabs/content_text.h"
#include "sdk/devtools/log_tabs/log_entry.h"
#include "sdk/devtools/saved_data_tab/content_saved_data.h"
#include "sdk/devtools/sdk_debugging/content_sdk_debugging.h"
#include "sdk/devtools/service_tabs/content_ab.h"
#include "sdk/devtools/service_tabs/content_ads.h"
#include "sdk/devtools/service_tabs/content_general.h"
#include "sdk/devtools/service_tabs/content_stats.h"
#include "tests/sdk/devtools/devtools_fixture.h"

namespace tests {
namespace {

using console::DebugConsole;
using console::LogEntry;

std::vector<std::string> RowsOf(const console::ContentText& tab) {
    std::vector<std::string> rows;
    for (const Ref<Object>& row : tab.transform_content_list->Children())
        rows.push_back(row->Get<LogEntry>()->full_text);
    return rows;
}

class DebugConsoleTest : public DevToolsTest {};

TEST_F(DebugConsoleTest, SevenTapsInARowRevealTheFieldAndAPressOutsideStartsAgain) {
    EXPECT_FALSE(FieldShown());
    TapTimes(kTapArea, 6);
    TapAt(kOutside);
    TapTimes(kTapArea, 6);
    RunFrames();
    EXPECT_FALSE(FieldShown());
    TapAt(kTapArea);
    RunFrames();
    EXPECT_TRUE(FieldShown());
    EXPECT_TRUE(Dc().input_active());
    EXPECT_EQ(console::ActionButton::ActionCounted, 0);
}

TEST_F(DebugConsoleTest, TheCodeOpensAndAnythingElseClosesTheField) {
    struct Case {
        std::string entered;
        bool opens;
    };
    for (const Case& c :
         {Case{std::string(kCode) + " more", false}, Case{"wrong", false}, Case{"", false}, Case{kCode, true}}) {
        SCOPED_TRACE(c.entered);
        TapTimes(kTapArea, 7);
        RunFrames();
        ASSERT_TRUE(FieldShown());
        Enter(c.entered);
        EXPECT_EQ(DebugConsole::console_open(), c.opens);
        EXPECT_EQ(FieldShown(), c.opens);
        EXPECT_EQ(Kestrune::SavedData::GetInt(DebugConsole::KEY_SAVED_STATE, -1), c.opens ? 1 : 0);
    }
    EXPECT_TRUE(Dc().consoleContainer->IsActive());
}

TEST_F(DebugConsoleTest, TheFieldGoesAfterFifteenSecondsOfRealTimeWhateverTheTimeScale) {
    Time::SetScale(0);
    TapTimes(kTapArea, 7);
    RunFrames();
    ASSERT_TRUE(FieldShown());
    RunSeconds(14.5);
    EXPECT_TRUE(FieldShown());
    RunSeconds(0.6);
    EXPECT_FALSE(FieldShown());
    EXPECT_FALSE(Dc().input_active());
    EXPECT_EQ(Kestrune::SavedData::GetInt(DebugConsole::KEY_SAVED_STATE, -1), 0);
    Time::SetScale(1);
}

TEST_F(DebugConsoleTest, ALockedCommandRunsWithTheWholeTextAndLeavesTheCountdownRunning) {
    std::vector<std::string> received;
    DebugConsole::AddCommand("peek", "Peeks",
                             console::DebugConsoleCommand::CommandCallback(
                                 kNoOwner, [&](const std::string& text) { received.push_back(text); }),
                             true);
    TapTimes(kTapArea, 7);
    RunFrames();
    Enter("peek at this");
    EXPECT_EQ(received, std::vector<std::string>{"peek at this"});
    EXPECT_TRUE(FieldShown());
    EXPECT_FALSE(DebugConsole::console_open());
    RunSeconds(15.5);
    EXPECT_FALSE(FieldShown());
}

TEST_F(DebugConsoleTest, OpenCommandsAreCaseSensitiveAndHelpListsThemInOrder) {
    DebugConsole::AddCommand("alpha", "First added", {}, false);
    DebugConsole::AddCommand("zeta", "Last", {}, false);
    Unlock();
    ASSERT_TRUE(DebugConsole::console_open());
    DebugConsole::AddCommand("alpha", "Replaced", {}, false);  // keeps its place
    Enter("help me please");
    Enter("Help");
    Enter("");
    const std::vector<std::string> rows = RowsOf(*Tabs().content_logs);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 2],
              "List of all available commands:\n'performance' - Enables performance graph\n'close' - Closes "
              "console\n'help' - List of all commands\n'cmd_name' - Changes some variable\n'alpha' - "
              "Replaced\n'zeta' - Last");
    EXPECT_EQ(rows.back(), "Command 'Help' not found, use 'help' to get all commands");

    Enter("close");
    EXPECT_FALSE(DebugConsole::console_open());
    EXPECT_FALSE(Dc().consoleContainer->IsActive());
}

TEST_F(DebugConsoleTest, AnOpenConsoleReopensAfterARestartAndAClosedOneStaysClosed) {
    Unlock();
    Kestrune::SavedData::Save();
    Restart();
    EXPECT_TRUE(DebugConsole::console_open());
    EXPECT_TRUE(FieldShown());
    Enter("close");
    Kestrune::SavedData::Save();
    Restart();
    EXPECT_FALSE(DebugConsole::console_open());
    EXPECT_FALSE(FieldShown());
}

TEST_F(DebugConsoleTest, MessagesLoggedWhileClosedShowInOrderWhenItOpens) {
    Log::Info("first line");
    Log::Warning("second line");
    RunFrames(3);
    EXPECT_TRUE(RowsOf(*Tabs().content_logs).empty());
    Unlock();
    std::vector<std::string> rows = RowsOf(*Tabs().content_logs);
    const auto first =
        std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.starts_with("first line\n"); });
    const auto second =
        std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.starts_with("second line\n"); });
    ASSERT_NE(first, rows.end());
    ASSERT_NE(second, rows.end());
    EXPECT_LT(first, second);
    // The empty stack trace runs straight into the scene name.
    EXPECT_TRUE(first->starts_with("first line\n" + Scenes::ActiveName() + "\n"));
}

TEST_F(DebugConsoleTest, ASixthAccessDigestIsRefused) {
    for (int i = 0; i < 4; ++i) DebugConsole::AddHashKey(DebugConsole::ComputeHash("extra " + std::to_string(i)));
    EXPECT_EQ(DebugConsole::HashKeys().size(), 5u);
    DebugConsole::AddHashKey(DebugConsole::ComputeHash("one too many"));
    RunFrames();
    EXPECT_TRUE(log.Has("Can`t add more than 5 hashKeys"));
    EXPECT_EQ(DebugConsole::HashKeys().size(), 5u);

    TapTimes(kTapArea, 7);
    RunFrames();
    Enter("extra 3");
    EXPECT_TRUE(DebugConsole::console_open());
}

TEST_F(DebugConsoleTest, TheDigestIsSha512InLowerCaseHex) {
    EXPECT_EQ(DebugConsole::ComputeHash("abc"),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423"
              "643ce80e2a9ac94fa54ca49f");
}

TEST_F(DebugConsoleTest, AnErrorColoursTheLogsBadgeRedAndALaterWarningLeavesIt) {
    Unlock();
    console::ConsoleButton& logs = *Tabs().LogsConsoleButton();
    Log::Warning("careful");
    RunFrames();
    EXPECT_TRUE(logs.WarningEnabled());
    EXPECT_EQ(logs.WarningColor(), console::Console::kYellow);
    log.ExpectError("broken");
    Log::Error("broken");
    RunFrames();
    Log::Warning("careful again");
    RunFrames();
    EXPECT_EQ(logs.WarningColor(), console::Console::kRed);
    EXPECT_TRUE(logs.HasError);
    EXPECT_TRUE(Tabs().warningImage->object().IsActiveSelf());
    EXPECT_EQ(Tabs().warningImage->GetColor(), console::Console::kRed);
    Tabs().ClearIndicator();
    EXPECT_FALSE(Tabs().warningImage->object().IsActiveSelf());
}

TEST_F(DebugConsoleTest, TheTabStripIsReachedThroughItsButtonAndEachTabOpensAlone) {
    Unlock();
    Ref<Object> logs_button = Tabs().LogsConsoleButton()->object();
    EXPECT_FALSE(logs_button->IsActive());
    Tap(*Tabs().navigation_menu->Parent()->Parent()->Find("ShowHideButtons"));
    ASSERT_TRUE(logs_button->IsActive());
    for (const Ref<console::ConsoleButton>& button : Tabs().custom_tabs_buttons) {
        SCOPED_TRACE(button->buttonName);
        button->OnClick.Invoke();  // the strip scrolls past the screen's width; journeys drag it
        RunFrames();
        int shown = 0;
        for (const Ref<Object>& tab : Tabs().custom_tabs) shown += tab->IsActive() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(Tabs().custom_tabs[&button - &Tabs().custom_tabs_buttons[0]]->IsActive());
    }
}

TEST_F(DebugConsoleTest, EveryDefaultTabIsKeptInItsFieldInStripOrder) {
    console::Console& tabs = Tabs();
    const Ref<engine::Component> fields[] = {tabs.content_ads,
                                             tabs.content_versions,
                                             tabs.content_logs,
                                             tabs.content_stats,
                                             tabs.content_sdk_debugging,
                                             tabs.content_sdk_debugging_logs,
                                             tabs.content_integration_tests,
                                             tabs.content_saved_data,
                                             tabs.content_general,
                                             tabs.content_ab};
    ASSERT_GE(tabs.custom_tabs.size(), std::size(fields));
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        SCOPED_TRACE(tabs.custom_tabs_buttons[i]->buttonName);
        ASSERT_TRUE(fields[i]);
        Ref<Object> holder = fields[i]->object();
        while (holder && holder != tabs.custom_tabs[i]) holder = holder->Parent();
        EXPECT_TRUE(holder) << "the field holds a component of another tab";
    }
}

TEST_F(DebugConsoleTest, AddedTabsAreNamedAndRemovedByName) {
    Ref<Object> tab = DebugConsole::AddTab("Extra", console::Templates::VersionsTab());
    EXPECT_EQ(tab->name, "Tab-Extra");
    ASSERT_TRUE(Tabs().GetButtonForTab("Extra"));
    EXPECT_EQ(Tabs().GetButtonForTab("Extra")->object().name, "Button-Extra");
    DebugConsole::RemoveTab("Extra");
    RunFrames();
    EXPECT_FALSE(tab);
    EXPECT_FALSE(Tabs().GetButtonForTab("Extra"));
}

TEST_F(DebugConsoleTest, TheHiddenAreaLetsTheGameHaveItsTaps) {
    Object& game = NewObject("GameCanvas");
    game.Add<Canvas>().SetScreen();
    RectOf(game);
    Object& corner = game.AddChild("CornerButton");
    RectOf(corner).Place({1, 1}, {0, 0}, {120, 120});
    corner.Add<Image>();
    int clicks = 0;
    corner.Add<Button>().on_click.Add(Callback<>(kNoOwner, [&] { ++clicks; }));
    RunFrames();
    TapTimes(kTapArea, 3);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(console::ActionButton::ActionCounted, 3);
}

TEST_F(DebugConsoleTest, APackageAddsItsTabAndCommand) {
    NewObject("Sample").Add<console::CustomTabsAndCommands>().tab = console::Templates::VersionsTab();
    RunFrames();
    ASSERT_TRUE(Tabs().GetButtonForTab("TAB_NAME"));
    Unlock();
    Enter("cmd_name one two");
    Enter("cmd_name one");
    RunFrames();
    EXPECT_EQ(log.Count("This command uses 1 argument"), 1);
}

TEST_F(DebugConsoleTest, TheVersionsTabHasARowPerPackage) {
    const std::vector<std::string> rows = RowsOf(*Tabs().content_versions);
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Kestrune Base: 2.1.111 December 17, 2025\n"), rows.end());
}

}  // namespace
}  // namespace tests
