#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/scenes.h"
#include "engine/platform/files.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/devtools/console/debug_console.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using Kestrune::Utils::Debug::Console::DebugConsole;

constexpr const char* kCode = "journey access code";
// The hidden area is the screen's top right corner.
constexpr Vec2 kCorner{1240, 690};

class ConsoleJourney : public Journey {
protected:
    void LaunchWithCode() { Launch({.console_digest = DebugConsole::ComputeHash(kCode)}); }

    void EnterCode(const std::string& code) {
        for (int i = 0; i < 7; ++i) TapAt(kCorner);
        ASSERT_TRUE(Tap("InputField"));
        Type(code);
        PressKey(Key::Return);
    }
    bool ConsoleShown() { return IsOnScreen("ConsoleContainer"); }
    void OpenTab(const std::string& name) {
        if (!IsOnScreen("Button-" + name)) {
            ASSERT_TRUE(Tap("ShowHideButtons"));
        }
        ASSERT_TRUE(Tap("Button-" + name));
    }
    static std::string Read(const fs::path& path) {
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }
};

TEST_F(ConsoleJourney, SevenTapsAndTheCodeOpenTheConsoleAndAWrongCodeDoesNot) {
    LaunchWithCode();
    EXPECT_FALSE(IsOnScreen("InputField"));
    EnterCode("not the code");
    EXPECT_FALSE(ConsoleShown());
    EXPECT_FALSE(IsOnScreen("InputField"));

    EnterCode(kCode);
    EXPECT_TRUE(ConsoleShown());
    EXPECT_TRUE(IsOnScreen("GameInfo"));

    // Closed with its command, it stays closed across a relaunch; left open, it comes back open.
    ASSERT_TRUE(Tap("InputField"));
    Type("close");
    PressKey(Key::Return);
    EXPECT_FALSE(ConsoleShown());
    Relaunch();
    EXPECT_FALSE(ConsoleShown());
    EnterCode(kCode);
    Relaunch();
    EXPECT_TRUE(ConsoleShown());
}

TEST_F(ConsoleJourney, EveryTabOpensAndTheLogsExport) {
    LaunchWithCode();
    EnterCode(kCode);
    for (const std::string name : {"Versions", "Logs", "SDK Debugging", "SDK Debugging Logs", "Saved Data"}) {
        SCOPED_TRACE(name);
        OpenTab(name);
        EXPECT_TRUE(IsOnScreen("Tab-" + name));
    }
    OpenTab("Versions");
    EXPECT_FALSE(IsOnScreen("Tab-Saved Data"));

    OpenTab("Logs");
    ASSERT_TRUE(Tap("SaveLogs"));
    std::optional<fs::path> exported;
    ASSERT_TRUE(WaitUntil([&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(data_folder.path())) {
            if (entry.path().filename().string().ends_with("_logs.txt")) exported = entry.path();
        }
        return exported.has_value();
    }));
    EXPECT_NE(Read(*exported).find("Kestrune Base: 2.1.111"), std::string::npos);
    EXPECT_TRUE(exported->filename().string().starts_with("_com.pebblebrook.town_"));
}

TEST_F(ConsoleJourney, ASnapshotBringsTheOldProgressBackAfterAResetAndARelaunch) {
    fs::create_directories(data_folder.path());
    std::ofstream(data_folder.path() / "saved_data.json")
        << R"({"pairs":[{"k":"progress","v":"level 3"},{"k":"coins","v":"120"}]})";
    LaunchWithCode();
    EnterCode(kCode);
    OpenTab("Saved Data");
    ASSERT_TRUE(Tap("NewSnapshot"));
    ASSERT_TRUE(Tap("NameField"));
    Type("before the reset");
    ASSERT_TRUE(Tap("Confirm"));
    ASSERT_TRUE(IsOnScreen("Load"));

    ASSERT_TRUE(Tap("ResetSavedData"));
    EXPECT_EQ(Kestrune::SavedData::GetString("progress"), "");
    ASSERT_TRUE(Tap("Load"));
    EXPECT_EQ(Kestrune::SavedData::GetString("progress"), "level 3");

    Relaunch();
    EXPECT_EQ(Kestrune::SavedData::GetString("progress"), "level 3");
    EXPECT_EQ(Kestrune::SavedData::GetInt("coins"), 120);
    EXPECT_TRUE(ConsoleShown());
}

}  // namespace
}  // namespace tests
