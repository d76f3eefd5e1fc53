/*
 * Drives the developer console through the screen as a tester would: seven taps in the corner and
 * an access code open it, and tabs, fields and buttons are then found by object name and tapped.
 * The fixture's helpers do the entering, tab switching and label reading, and the tests compare
 * what is shown with saved data, the log, files in the data folder or a loopback snapshot server.
 * Relaunch() starts the app again on the same data, which shows what was really stored. Game time
 * is waited for with Wait and WaitUntil, worker threads and the network with WaitForThreads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/scenes.h"
#include "engine/platform/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/devtools/console/debug_console.h"
#include "tests/journeys/support/gift_picker.h"
#include "tests/sdk/devtools/snapshots/snapshot_server.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using Kestrune::Utils::Debug::Console::DebugConsole;

// The app is given the digest of this text, while the tests type the text itself.
constexpr const char* kCode = "journey access code";
// The hidden area is the screen's top right corner.
constexpr Vec2 kCorner{1240, 690};
// Real seconds to wait for the loopback server: past the client's own limit of 30 for one exchange.
constexpr double kNetwork = 40;

class ConsoleJourney : public GiftPickerJourney {
protected:
    // An empty server leaves the option blank, which suits the tests that never go online.
    static app::Options WithCode(std::string server = {}) {
        return {.server = std::move(server), .console_digest = DebugConsole::ComputeHash(kCode)};
    }
    void LaunchWithCode(std::string server = {}) { Launch(WithCode(std::move(server))); }

    // An ASSERT in a helper ends the helper and not the test, so callers check ConsoleShown() or a
    // label afterwards. The same holds for OpenTab and the lambdas below.
    void EnterCode(const std::string& code) {
        for (int i = 0; i < 7; ++i) TapAt(kCorner);
        ASSERT_TRUE(Tap("InputField"));
        Type(code);
        PressKey(Key::Return);
    }
    bool ConsoleShown() { return IsOnScreen("ConsoleContainer"); }
    // What a label on screen reads.
    static std::string TextOf(const std::string& name) {
        const auto found = Scenes::FindByName(name);
        // A missing label becomes readable text, so a comparison fails with the label's name
        // instead of dereferencing null.
        if (!found) return "<missing " + name + ">";
        // The name may belong to the text object itself or to a button whose caption is a child
        // called "Text".
        const auto text = found->Get<Text>() ? found->Get<Text>() : found->FindDescendant("Text")->Get<Text>();
        return text->GetText();
    }
    // The strip scrolls: drag it until the button is inside its view.
    void OpenTab(const std::string& name) {
        if (!Scenes::FindByName("Button-" + name)) {  // the strip's buttons are hidden
            ASSERT_TRUE(Tap("ShowHideButtons"));
        }
        const Rect view = Scenes::FindByName("NavigationView")->Get<RectTransform>()->ScreenRect();
        // Measured anew on each call, because every drag moves the button.
        const auto button = [&] { return Scenes::FindByName("Button-" + name)->Get<RectTransform>()->ScreenRect(); };
        const float y = view.y + view.height / 2;
        // A button past the right edge is brought in by dragging 400 pixels to the left, from 40
        // inside the edge to 440 inside. Ten drags are the limit, so a strip that will not move
        // ends in a failed Tap and not in an endless loop.
        for (int i = 0; i < 10 && button().x + button().width > view.x + view.width; ++i) {
            Drag({view.x + view.width - 40, y}, {view.x + view.width - 440, y}, 0.3);
        }
        // The other direction serves a button left of the view, either scrolled away for an
        // earlier tab or overshot by the loop above.
        for (int i = 0; i < 10 && button().x < view.x; ++i) Drag({view.x + 40, y}, {view.x + 440, y}, 0.3);
        ASSERT_TRUE(Tap("Button-" + name));
    }
    // The names the online list shows, from the top; each row reads its date and then its name.
    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        const auto load = Scenes::FindByName("LoadOnline");
        if (!load) return names;
        for (const Ref<Object>& row : load->Parent()->Parent()->Children()) {
            const std::string label = row->FindDescendant("Label")->Get<Text>()->GetText();
            // The pattern is 20 characters long, 10 for the date, 8 for the time and 2 spaces, so
            // the name starts at index 20. Taking the smaller length keeps substr from throwing on
            // a shorter label, which then gives an empty name.
            names.push_back(label.substr(std::min(label.size(), std::string_view("yyyy-MM-dd HH:mm:ss ").size())));
        }
        return names;
    }
    // A file that cannot be opened reads as an empty string, so a search in it finds nothing and
    // the expectation fails.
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
    // A wrong code puts the field away as well, so the next attempt starts again with the seven
    // taps.
    EXPECT_FALSE(IsOnScreen("InputField"));

    EnterCode(kCode);
    EXPECT_TRUE(ConsoleShown());
    EXPECT_TRUE(IsOnScreen("GameInfo"));

    // Closed with its command, it stays closed across a relaunch; left open, it comes back open.
    ASSERT_TRUE(Tap("InputField"));
    // Inside the console, the field of the same name takes commands instead of the code.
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
    // Ads comes a second time at the end: that scrolls the strip back to its start and leaves open
    // the tab that the checks below read.
    for (const std::string name : {"Ads", "Versions", "Logs", "Stats", "SDK Debugging", "SDK Debugging Logs",
                                   "Integration tests", "Saved Data", "General", "A/B", "OrvaAds", "Quorlet", "Ads"}) {
        SCOPED_TRACE(name);
        OpenTab(name);
        EXPECT_TRUE(IsOnScreen("Tab-" + name));
    }
    // The Ads tab lists the shared slots of the packaged configuration, with their live state.
    ASSERT_TRUE(IsOnScreen("SlotTitle"));
    EXPECT_TRUE(TextOf("SlotTitle").starts_with("Pebblebrook ad break, type: ")) << TextOf("SlotTitle");
    EXPECT_EQ(TextOf("ConsentAgeInfo"), "Age over kids protection limit: False\nConsent to collect data: False");
    // The slot loads while the game runs, so its state is waited for and not read once.
    EXPECT_TRUE(WaitUntil([&] { return TextOf("SlotState") == "Loaded"; }));

    OpenTab("Stats");
    // No ad has been shown since this launch on fresh data, so the total is 0.
    EXPECT_EQ(TextOf("TotalAdsShown"), "Total Ads Shown: 0");
    EXPECT_TRUE(TextOf("ForcedAdsTimeout").starts_with("Forced Ads Timeout: ")) << TextOf("ForcedAdsTimeout");
    EXPECT_EQ(TextOf("ForcedAdsTimeout").find("Not Initialized"), std::string::npos);

    OpenTab("Versions");
    EXPECT_TRUE(IsOnScreen("Tab-Versions"));

    // The plugin's filters: a blank one is refused, a real one comes back in the plugin's list.
    OpenTab("OrvaAds");
    ASSERT_TRUE(Tap("AdFilterField"));
    // Spaces alone count as blank, which a check for zero length would miss.
    Type("   ");
    ASSERT_TRUE(Tap("AddFilter"));
    EXPECT_EQ(TextOf("ActionMessage"), "Ad Filter cannot be empty.");
    ASSERT_TRUE(Tap("AdFilterField"));
    Type("animals");
    ASSERT_TRUE(Tap("AddFilter"));
    EXPECT_EQ(TextOf("ActionMessage"), "Successfully added filter.");
    // The success message comes at once, but the filter shows up in the plugin's list later.
    EXPECT_TRUE(WaitUntil([&] { return TextOf("AdFilters").find("animals") != std::string::npos; }));

    OpenTab("Quorlet");
    EXPECT_TRUE(TextOf("UserId").starts_with("User ID: ")) << TextOf("UserId");

    OpenTab("Versions");
    // Saved Data was opened in the loop above, so this shows that a tab's content goes when
    // another one opens.
    EXPECT_FALSE(IsOnScreen("Tab-Saved Data"));

    // This build's own self-tests tell the truth and pass.
    OpenTab("Integration tests");
    // The self-tests run in game time and need these seconds before their summary is final.
    Wait(6);
    EXPECT_EQ(Scenes::FindByName("TestsStatus")->Get<Text>()->GetText(), "All integration tests passed");
    EXPECT_TRUE(IsOnScreen("IntegrationTestEntry"));

    OpenTab("Logs");
    ASSERT_TRUE(Tap("SaveLogs"));
    std::optional<fs::path> exported;
    // Written on a worker thread, which a busy machine may keep waiting for longer than the game's time runs.
    ASSERT_TRUE(WaitForThreads([&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(data_folder.path())) {
            // The middle of the file's name is left open: the search goes by its ending, and the
            // last check of this test by its beginning.
            if (entry.path().filename().string().ends_with("_logs.txt")) exported = entry.path();
        }
        return exported.has_value();
    }));
    EXPECT_NE(Read(*exported).find("Kestrune Base: 2.1.111"), std::string::npos);
    EXPECT_NE(Read(*exported).find("Kestrune OrvaAds: 2.1.23 December 08, 2025"), std::string::npos);
    EXPECT_TRUE(exported->filename().string().starts_with("_com.pebblebrook.town_"));
}

// The sample package's tab and command are there for a tester: the tab says what the command takes, and the
// command answers a call without its one argument.
TEST_F(ConsoleJourney, TheSampleTabAndCommandAnswerATester) {
    LaunchWithCode();
    EnterCode(kCode);
    OpenTab("TAB_NAME");
    EXPECT_TRUE(IsOnScreen("Tab-TAB_NAME"));
    EXPECT_EQ(TextOf("Help"), "cmd_name <value>: Changes some variable");
    EXPECT_EQ(log.Count("TAB_NAME shown"), 1);
    // Opening another tab is what hides the sample one; each of the two events is logged exactly
    // once.
    OpenTab("Logs");
    EXPECT_EQ(log.Count("TAB_NAME hidden"), 1);

    const auto enter = [&](const char* command) {
        ASSERT_TRUE(Tap("InputField"));
        Type(command);
        PressKey(Key::Return);
    };
    // The counts add up over the test. One argument is accepted, so the count stays 0; none brings
    // it to 1, and two bring it to 2.
    enter("cmd_name 5");
    EXPECT_EQ(log.Count("This command uses 1 argument"), 0);
    enter("cmd_name");
    EXPECT_EQ(log.Count("This command uses 1 argument"), 1);
    enter("cmd_name 5 6");
    EXPECT_EQ(log.Count("This command uses 1 argument"), 2);
}

// The switch leaves the earlier locations in place with their slots, which the plugin keeps filled; so a tester
// switches the publisher's network off in the Ads tab, whose rows were made before the switch, and the test network
// serves the offers.
TEST_F(ConsoleJourney, ShortenTimersRunsARewardedOfferThroughTheTestNetwork) {
    OpenThePicker(WithCode());
    // OpenThePicker asserts inside a helper, so a failure there has to be looked for here, or the
    // test would run on without a picker.
    if (HasFatalFailure()) return;
    EnterCode(kCode);
    OpenTab("Ads");
    // The first slot must have loaded before the switch, so that it is a filled slot which is
    // turned off below.
    ASSERT_TRUE(WaitUntil([&] { return TextOf("SlotState") == "Loaded"; }));
    OpenTab("Stats");
    ASSERT_TRUE(Tap("ShortenTimers"));
    EXPECT_EQ(TextOf("ShortenTimers"), "Restore Timers");
    OpenTab("Ads");
    // The first row still describes the earlier location, so the SlotSwitch tapped next belongs to
    // that one.
    EXPECT_TRUE(TextOf("SlotTitle").starts_with("Pebblebrook ad break, type: video")) << TextOf("SlotTitle");
    ASSERT_TRUE(Tap("SlotSwitch"));
    WaitFrames(2);
    // The button names what a tap would do next: "Enable" means that the slot is now off.
    EXPECT_EQ(TextOf("SlotSwitch"), "Enable");
    // The console has to be closed before the present is tapped, since it lies over the game.
    ASSERT_TRUE(Tap("InputField"));
    Type("close");
    PressKey(Key::Return);
    ASSERT_FALSE(ConsoleShown());

    // The test network loads its slots in half a second.
    Wait(1);
    TapPresent("GINGER");
    WaitFrames(6);
    // The two checks together tell which network served the offer: the test ad is up and the other
    // card is not.
    EXPECT_TRUE(IsOnScreen("TestAd"));
    EXPECT_FALSE(IsOnScreen("AdBreak"));
    ASSERT_TRUE(Tap("Button-Completed"));
    WaitFrames(3);
    EXPECT_FALSE(IsOnScreen("TestAd"));
    // The saved value is there within a few frames, while the padlock may take up to 1.5 seconds
    // to go from the screen.
    EXPECT_EQ(Kestrune::SavedData::GetInt("GINGER_char_unlocked", 0), 1) << "the watched ad took no padlock off";
    EXPECT_TRUE(WaitUntil([] { return !Padlocked("GINGER"); }, 1.5)) << "the padlock stayed on";
    EXPECT_EQ(Poofs(), 1) << "the reward came other than once";

    EnterCode(kCode);
    OpenTab("Stats");
    // Closing and reopening the console keeps the statistics: the one ad watched above is counted
    // once.
    EXPECT_EQ(TextOf("RewardedVideosShown"), "Rewarded Videos Shown: 1");
    OpenTab("Ads");
    EXPECT_EQ(TextOf("LastAdInfo"),
              "Last completed ad info:\nAd network: Test ads\nAd type: video\nReward given: True\n");
}

TEST_F(ConsoleJourney, AnAssignedABVariantIsSavedAcrossARelaunch) {
    LaunchWithCode();
    EnterCode(kCode);
    OpenTab("A/B");
    ASSERT_TRUE(Tap("CustomTestField"));
    // Test and variant get different numbers, so labels that were swapped would fail the checks.
    Type("7");
    ASSERT_TRUE(Tap("CustomVariantField"));
    Type("2");
    ASSERT_TRUE(Tap("AssignCustom"));
    WaitFrames(2);
    EXPECT_EQ(TextOf("CurrentTestId"), "7");
    EXPECT_EQ(TextOf("CurrentVariantId"), "2");

    Relaunch();
    // The console was left open, so it returns by itself and the code is not entered again.
    ASSERT_TRUE(ConsoleShown());
    OpenTab("A/B");
    WaitFrames(2);
    EXPECT_EQ(TextOf("CurrentTestId"), "7");
    EXPECT_EQ(TextOf("CurrentVariantId"), "2");
}

TEST_F(ConsoleJourney, ThePerformancePopUpDragsExpandsAndSurvivesARelaunch) {
    LaunchWithCode();
    EnterCode(kCode);
    OpenTab("General");
    ASSERT_TRUE(Tap("PerformancePopUpSwitch"));
    ASSERT_TRUE(IsOnScreen("Performance PopUp"));
    // The position is an optional; the assertion above makes it fit to dereference.
    const Vec2 before = *ScreenPositionOf("Performance PopUp");
    ASSERT_TRUE(DragFrom("Performance PopUp", before + Vec2{-300, -60}, 0.5));
    const Vec2 after = *ScreenPositionOf("Performance PopUp");
    // More than 200 of the 300 pixels dragged is enough, so the test does not depend on the exact
    // place where the pop-up settles.
    EXPECT_LT(after.x - before.x, -200);
    ASSERT_TRUE(Tap("ExpandCollapse"));
    // The bands are shown and hidden through the alpha of a canvas group above them, so finding
    // the object alone would prove nothing.
    EXPECT_GT(Scenes::FindByName("Bands")->GetInParents<CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(Scenes::FindByName("ExpandCollapse")->FindDescendant("Text")->Get<Text>()->GetText(), "Collapse");

    // Expanded, it reaches over the command field.
    ASSERT_TRUE(Tap("ExpandCollapse"));
    // Either way of hiding passes, off the screen or at alpha 0. The left side is tested first, so
    // the lookup on the right runs only when the object is there.
    EXPECT_FALSE(IsOnScreen("Bands") && Scenes::FindByName("Bands")->GetInParents<CanvasGroup>()->Alpha() > 0);

    // Closed, the console leaves the pop-up up; after a relaunch the saved switch brings it back.
    ASSERT_TRUE(Tap("InputField"));
    Type("close");
    PressKey(Key::Return);
    EXPECT_FALSE(ConsoleShown());
    EXPECT_TRUE(IsOnScreen("Performance PopUp"));
    Relaunch();
    Wait(0.5);
    EXPECT_TRUE(IsOnScreen("Performance PopUp"));
    EXPECT_TRUE(IsOnScreen("FrameRate"));
}

TEST_F(ConsoleJourney, TheFrameTimeStripComesFromTheGeneralTabAndATapInTheCornerHidesAndShowsIt) {
    LaunchWithCode();
    EnterCode(kCode);
    OpenTab("General");
    ASSERT_TRUE(Tap("ShowFrameTimeMonitor"));
    WaitFrames(2);
    // Looks the strip up again on each call. The search goes from the canvas down because a hidden
    // strip must still be found to read its state, and without a canvas the result is an empty
    // reference.
    const auto strip = [] {
        const Ref<Object> canvas = Scenes::FindByName("PerformanceMonitorCanvas");
        return canvas ? canvas->FindDescendant("Mask") : Ref<Object>();
    };
    ASSERT_TRUE(strip());
    EXPECT_TRUE(strip()->IsActive());

    // It stays with the console closed, and the corner above the game's own buttons switches the strip.
    ASSERT_TRUE(Tap("InputField"));
    Type("close");
    PressKey(Key::Return);
    EXPECT_FALSE(ConsoleShown());
    // Screen positions count upwards from the bottom, so on a screen 720 pixels high this is 8
    // pixels below the top edge.
    constexpr Vec2 kTopLeft{30, 712};
    TapAt(kTopLeft);
    EXPECT_FALSE(strip()->IsActive());
    // A tap in the middle must leave the strip hidden; without this step, a strip that any tap
    // switches would pass.
    TapAt({640, 360});
    EXPECT_FALSE(strip()->IsActive());
    TapAt(kTopLeft);
    EXPECT_TRUE(strip()->IsActive());
}

TEST_F(ConsoleJourney, ASnapshotBringsTheOldProgressBackAfterAResetAndARelaunch) {
    fs::create_directories(data_folder.path());
    // Written before the launch so that the app starts with this progress; the folder is made
    // first because no app has run yet to create it.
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
    // Shows that the reset really emptied the data; otherwise the check after Load would pass
    // without Load doing anything.
    EXPECT_EQ(Kestrune::SavedData::GetString("progress"), "");
    ASSERT_TRUE(Tap("Load"));
    EXPECT_EQ(Kestrune::SavedData::GetString("progress"), "level 3");

    Relaunch();
    EXPECT_EQ(Kestrune::SavedData::GetString("progress"), "level 3");
    // The value is stored as the text "120" and still reads as a number after the snapshot and the
    // relaunch.
    EXPECT_EQ(Kestrune::SavedData::GetInt("coins"), 120);
    EXPECT_TRUE(ConsoleShown());
}

TEST_F(ConsoleJourney, TheServerKeepsASnapshotAfterALoginAndBadArchivesLoseNothing) {
    SnapshotServer server;
    fs::create_directories(data_folder.path());
    std::ofstream(data_folder.path() / "saved_data.json") << R"({"pairs":[{"k":"progress","v":"level 3"}]})";
    LaunchWithCode(server.Base());
    EnterCode(kCode);
    OpenTab("Saved Data");
    ASSERT_TRUE(IsOnScreen("LoginForm"));

    // Fills in both fields on each call, so it serves the refused login and the accepted one
    // alike.
    const auto log_in = [&](const std::string& password) {
        ASSERT_TRUE(Tap("UsernameField"));
        Type(SnapshotServer::kUser);
        ASSERT_TRUE(Tap("PasswordField"));
        Type(password);
        ASSERT_TRUE(Tap("LoginButton"));
    };
    log_in("a wrong password");
    // The answer comes over a socket in real time, so the wait is in real seconds and not in game
    // time.
    ASSERT_TRUE(WaitForThreads(
        [&] { return Scenes::FindByName("LoginInfo")->Get<Text>()->GetText() == "Authentication failed."; }, kNetwork));
    log_in(SnapshotServer::kPassword);
    ASSERT_TRUE(WaitForThreads([&] { return !IsOnScreen("LoginForm"); }, kNetwork));

    ASSERT_TRUE(Tap("NewSnapshotOnline"));
    ASSERT_TRUE(Tap("NameFieldOnline"));
    Type("level three");
    ASSERT_TRUE(Tap("ConfirmOnline"));
    // Listed again once the server has answered the upload.
    ASSERT_TRUE(WaitForThreads([&] { return Listed() == std::vector<std::string>{"level three"}; }, kNetwork));
    // The list on screen is the client's view; this asks the server itself, which must hold
    // exactly one copy.
    EXPECT_EQ(server.Stored().count("level three"), 1u);

    // Both archives are put straight into the server's store, past the app's own upload. The first
    // has an entry whose path leads out of its folder, the second starts like a zip but cannot be
    // read as one.
    server.Put("climbs out", StoredZip({{"saved_data.json", "{}"}, {"../escaped.txt", "x"}}));
    server.Put("corrupt", "PK this is no archive");
    ASSERT_TRUE(Tap("ResetSavedDataOnline"));
    ASSERT_EQ(Kestrune::SavedData::GetString("progress"), "");
    ASSERT_TRUE(Tap("RefreshOnline"));
    // One snapshot uploaded above and two put in directly make three rows.
    ASSERT_TRUE(WaitForThreads([&] { return Listed().size() == 3; }, kNetwork));
    // By name from A, a row apart.
    ASSERT_TRUE(Tap("SortByOnline"));
    ASSERT_TRUE(Tap("Item 0"));
    ASSERT_TRUE(Tap("SortOrderOnline"));
    ASSERT_TRUE(Tap("Item 0"));
    // The taps below go by position, so the order has to be certain before the first of them.
    ASSERT_EQ(Listed(), (std::vector<std::string>{"climbs out", "corrupt", "level three"}));
    // Every row's button has the same name, so the lookup gives the top one and the others are
    // reached by stepping down from it.
    const std::optional<Vec2> top = ScreenPositionOf("LoadOnline");
    ASSERT_TRUE(top);
    Vec2 row = *top;
    constexpr float kRowStep = 48;  // pixels at 1280x720
    const auto status = [] { return Scenes::FindByName("StatusOnline")->Get<Text>()->GetText(); };

    // Announced before the loop, because the loads in it are what log this error.
    log.ExpectError("ZipUtils::Extract");
    // The loop taps at the top row and then 48 pixels lower. It leaves row 96 pixels below the
    // top, on "level three", for the tap that follows.
    for (const std::string name : {"climbs out", "corrupt"}) {
        TapAt(row);
        ASSERT_TRUE(WaitForThreads([&] { return status() == "Failed to load '" + name + "'"; }, kNetwork)) << status();
        EXPECT_EQ(Kestrune::SavedData::GetString("progress"), "");
        // This is where "../escaped.txt" would land if it were unpacked relative to the data
        // folder.
        EXPECT_FALSE(fs::exists(data_folder.path().parent_path() / "escaped.txt"));
        row.y -= kRowStep;
    }
    TapAt(row);
    // After two refused archives, the good snapshot still loads in the same session.
    ASSERT_TRUE(WaitForThreads([&] { return status() == "Loaded 'level three' snapshot"; }, kNetwork)) << status();
    EXPECT_EQ(Kestrune::SavedData::GetString("progress"), "level 3");
    // The relaunch shows that the loaded progress was written to disk and not just held in memory.
    Relaunch();
    EXPECT_EQ(Kestrune::SavedData::GetString("progress"), "level 3");
}

}  // namespace
}  // namespace tests
