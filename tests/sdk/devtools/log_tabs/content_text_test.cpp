#include "sdk/devtools/log_tabs/content_text.h"

#include <gtest/gtest.h>

#include "engine/platform/clipboard.h"
#include "engine/platform/files.h"
#include "engine/ui/text.h"
#include "sdk/devtools/log_tabs/log_entry.h"
#include "tests/sdk/devtools/devtools_fixture.h"

namespace tests {
namespace {

using console::ContentText;
using console::LogEntry;

class ContentTextTest : public DevToolsTest {
protected:
    ContentTextTest() {
        Unlock();
        Logs().ChangePauseState();  // keeps the fixture's own lines out, then lets messages flow again
        Logs().ChangePauseState();
    }
    static ContentText& Logs() { return *Tabs().content_logs; }
    static int Rows() { return Logs().transform_content_list->ChildCount(); }
    static LogEntry& LastRow() {
        Object& list = *Logs().transform_content_list;
        return *list.Child(list.ChildCount() - 1).Get<LogEntry>();
    }
    void ShowLogsTab() { Tabs().ShowCustomTab(Logs().object()); }
};

TEST_F(ContentTextTest, ARepeatedMessageFoldsIntoOneRowWithACounter) {
    const int before = Rows();
    for (int i = 0; i < 5; ++i) {
        Log::Info("same again");
        RunFrames();
    }
    EXPECT_EQ(Rows(), before + 1);
    EXPECT_EQ(LastRow().counter, 5);
    EXPECT_EQ(LastRow().counter_text->GetText(), "5");

    Log::Write(LogLevel::Info, "same again", "another trace\n");
    RunFrames();
    EXPECT_EQ(Rows(), before + 2);
    EXPECT_EQ(LastRow().counter, 1);
}

TEST_F(ContentTextTest, OnlyTheNewestRowsStayWhenTheTabIsShown) {
    Logs().rows_limit = 3;
    const int before = Rows();
    for (int i = 0; i < 6; ++i) Logs().AddLog("row " + std::to_string(i), console::LogType::Log, -1);
    EXPECT_EQ(Rows(), before + 6);  // trimmed only while shown
    ShowLogsTab();
    RunFrames();
    ASSERT_EQ(Rows(), 3);
    EXPECT_EQ(Logs().transform_content_list->Child(0).Get<LogEntry>()->full_text, "row 3");
}

TEST_F(ContentTextTest, AFoldAfterItsRowWasTrimmedStartsANewRow) {
    Logs().rows_limit = 1;
    Log::Info("folded");
    RunFrames();
    Logs().AddLog("pushes it out", console::LogType::Log, -1);
    ShowLogsTab();
    RunFrames();
    Log::Info("folded");
    RunFrames(2);
    EXPECT_EQ(LastRow().full_text.substr(0, 7), "folded\n");
}

TEST_F(ContentTextTest, RowsShowTheirFirstLineCutAtAHundredCharacters) {
    const std::string hundred(100, 'a');
    struct Case {
        std::string text;
        std::string shown;
    };
    for (const Case& c :
         {Case{hundred + "\nmore", hundred + "..."}, Case{std::string(99, 'b') + "\nmore", std::string(99, 'b')},
          Case{"no break", "no break"}, Case{"\nstarts with one", "\nstarts with one"},
          Case{std::string(150, 'c'), std::string(100, 'c') + "..."},
          Case{"é" + std::string(99, 'd') + "x", "é" + std::string(99, 'd') + "..."}}) {
        EXPECT_EQ(LogEntry::ShortText(c.text), c.shown) << c.text;
    }
}

TEST_F(ContentTextTest, PausedLogsDropMessagesAndCopyingLeavesThemOut) {
    Logs().ChangePauseState();
    EXPECT_EQ(Logs().stop_button_text->GetText(), "Continue Logs");
    const int before = Rows();
    Log::Info("while paused");
    RunFrames();
    EXPECT_EQ(Rows(), before);
    Logs().CopyLogs(false);
    EXPECT_EQ(Clipboard::GetText().find("while paused"), std::string::npos);
    EXPECT_EQ(Clipboard::GetText().find("AdServices.state: "), std::string::npos);
    Logs().ChangePauseState();
    Log::Info("flowing again");
    RunFrames();
    Logs().CopyLogs(false);
    EXPECT_NE(Clipboard::GetText().find("flowing again"), std::string::npos);
    EXPECT_NE(Clipboard::GetText().find("AdServices.state: 0"), std::string::npos);
}

TEST_F(ContentTextTest, SavedLogsReportWhereTheyWentOrThatTheyFailed) {
    Log::Info("worth keeping");
    RunFrames();
    Logs().SaveLogs(false);
    const std::filesystem::path file = Files::DataPath(ContentText::ExportFileName(false));
    ASSERT_TRUE(RunUntilDone([&] { return log.Has("Logs were saved in: "); }));
    EXPECT_NE(ReadFile(file).find("worth keeping"), std::string::npos);

    // A folder where the file should go makes the write fail.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "blocker");
    log.ExpectError("Logs could not be saved in: ");
    Logs().SaveLogs(false);
    ASSERT_TRUE(RunUntilDone([&] { return log.Has("Logs could not be saved in: "); }));
    EXPECT_EQ(log.Count("Logs were saved in: "), 1);
}

TEST_F(ContentTextTest, TheExportIsNamedAfterTheBundleAndTheMinute) {
    const std::string name = ContentText::ExportFileName(true);
    EXPECT_TRUE(name.starts_with("_com.pebblebrook.test_"));
    EXPECT_TRUE(name.ends_with("_sdk_logs.txt"));
    EXPECT_EQ(name.size(), std::string("_com.pebblebrook.test_HH:mm_sdk_logs.txt").size());
}

}  // namespace
}  // namespace tests
