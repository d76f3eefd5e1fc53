/*
 * Exercises the player's save store with real files in a temporary data folder. Values set in
 * memory are written by a background thread to a main file, with temp and backup files beside it,
 * and are also mirrored in the engine's stored settings. Loading takes the first readable file and
 * falls back to the mirror, so a test that wants to prove one source must first remove the others.
 * Nearly all tests follow the same path: Init, set values, Save, WaitForWrites, then relaunch and
 * Init again. Looking at a file before WaitForWrites would race with the writer.
 */
#include "sdk/core/saved_data/saved_data.h"

#include <sys/resource.h>

#include <httplib.h>

#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/core/application.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/stored_settings.h"
#include "sdk/core/saved_data/saved_data_file.h"
#include "sdk/core/services/analytics_slots.h"
#include "sdk/core/settings/sdk_settings.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using namespace std::string_literals;
using Kestrune::SavedData;
using Kestrune::SavedDataFile;

class SavedDataTest : public SdkTest {
protected:
    SavedDataTest() {
        // Keeps the event as its name and its first parameter's value, for instance
        // "saved_data_recovered:file_does_not_exist".
        Kestrune::AnalyticsSlots::mobile_event = [this](const std::string& name, const Kestrune::EventParameters& p) {
            events.push_back(name + ":" + (p.empty() ? "" : p.front().second));
        };
    }
    // The slot is static and its lambda holds `this`, so it may not outlive the fixture.
    ~SavedDataTest() override { Kestrune::AnalyticsSlots::mobile_event = nullptr; }

    // Saves, waits for the file and opens the app again.
    void SaveAndReopen() {
        // A failed ASSERT here leaves only this helper and not the calling test, which goes on
        // with the failure noted.
        ASSERT_TRUE(SavedData::Save());
        // Save only queues the file, so the relaunch waits until it is on disk.
        SavedData::WaitForWrites();
        RelaunchApp();
        SavedData::Init();
    }

    std::vector<std::string> events;
};

TEST_F(SavedDataTest, FirstLaunchCreatesAUserAndWritesMainAndTemp) {
    SavedData::Init();
    SavedData::WaitForWrites();

    EXPECT_TRUE(SavedData::first_run());
    EXPECT_EQ(SavedData::session_num(), 1);
    ASSERT_TRUE(SavedData::player_id());
    const std::string& id = *SavedData::player_id();
    ASSERT_EQ(id.size(), 16u);
    // The first character that is no digit stands at index 3: the id opens with exactly three
    // digits and then a letter.
    EXPECT_EQ(id.find_first_not_of("0123456789"), 3u) << id;
    EXPECT_EQ(id.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << id;
    EXPECT_EQ(SavedData::first_launch_version_code(), 1002003);
    EXPECT_EQ(SavedData::last_launch_version_code(), 1002003);
    EXPECT_EQ(SavedData::GetInt("last_launch_version_code"), 1002003);
    EXPECT_TRUE(engine::Files::Exists(DataFile("saved_data.json")));
    EXPECT_TRUE(engine::Files::Exists(DataFile("saved_data_temp.json")));
    // Marks that the mirror in the stored settings has been filled and can be used for recovery.
    EXPECT_EQ(engine::StoredSettings::GetString("PlayerPref_has_backup"), "1");
    EXPECT_TRUE(log.Has("SavedData doesn't exist, creating new."));
}

TEST_F(SavedDataTest, RelaunchCountsTheSessionAndKeepsThePlayer) {
    SavedData::Init();
    const std::string id = *SavedData::player_id();
    SavedData::SetInt("coins", 12);
    SaveAndReopen();

    EXPECT_FALSE(SavedData::first_run());
    EXPECT_EQ(SavedData::session_num(), 2);
    EXPECT_EQ(*SavedData::player_id(), id);
    EXPECT_EQ(SavedData::GetInt("coins"), 12);
    EXPECT_EQ(SavedData::GetInt("session_num"), 2);

    // A new version: the property keeps the last launch's code, the key takes the running one.
    engine::Device::SetApp({.bundle_id = "com.pebblebrook.test", .version = "1.3.0"});
    // Forces a second load within the same run; a plain Init leaves a running store as it is.
    SavedData::Init(true);
    EXPECT_EQ(SavedData::last_launch_version_code(), 1002003);
    // The code gives each part of the version three decimal places: 1.3.0 becomes 1 * 1000000 + 3
    // * 1000 + 0 = 1003000, as 1.2.3 gives 1002003.
    EXPECT_EQ(SavedData::GetInt("last_launch_version_code"), 1003000);
    EXPECT_EQ(SavedData::first_launch_version_code(), 1002003);
}

TEST_F(SavedDataTest, ALongValueSurvivesARelaunch) {
    SavedData::Init();
    std::string long_value;
    // The letters run through the alphabet in turn, so a lost or swapped block would change the
    // text and not just its length.
    for (int i = 0; i < 100000; ++i) long_value += static_cast<char>('a' + i % 26);
    SavedData::SetString("long", long_value);
    SaveAndReopen();

    engine::StoredSettings::DeleteAll();  // the file alone must carry it
    EXPECT_EQ(SavedData::GetString("long"), long_value);
    EXPECT_GT(engine::Files::Size(DataFile("saved_data.json")), 100000);
}

// Quotes, backslashes and control characters used to make every later save fail validation while Save reported
// success.
TEST_F(SavedDataTest, EveryTextSurvivesAReload) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "value"},
        {"quote\"key", "a \"quoted\" value"},
        {"back\\slash", "C:\\games\\save"},
        {"controls", "tab\there\nline\r\x01\x1f end"s},
        {"nul", "a\0b"s},
        {"unicode", "Grüße, 世界 🐢"},
        {"json-like", "{not json \"at all\" \\ here"},
        {"trailing backslash", "{ends with \\"},
        {"empty value", ""},
    };
    SavedData::Init();
    // One save holds all the cases, so a single badly escaped value would spoil the file for the
    // others as well.
    for (const auto& [key, value] : cases) SavedData::SetString(key, value);
    SaveAndReopen();
    engine::StoredSettings::DeleteAll();

    // The default tells a lost key from the case whose value really is empty.
    for (const auto& [key, value] : cases) EXPECT_EQ(SavedData::GetString(key, "missing"), value) << key;
}

TEST_F(SavedDataTest, JsonValuesReadTheSameBeforeAndAfterAReload) {
    const std::vector<std::string> cases = {
        R"({"name":"Rex","age":3})",
        R"({"line":"say \"hi\"","path":"C:\\pets"})",
        R"({"text":"tab\tnew\nline"})",
        R"({"emoji":"🐶"})",
    };
    SavedData::Init();
    for (std::size_t i = 0; i < cases.size(); ++i) SavedData::SetJSON("json" + std::to_string(i), cases[i]);
    // Read once from memory and, after the relaunch, once more from the file; both must give the
    // exact text that was set.
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(SavedData::GetJSON("json" + std::to_string(i)), cases[i]);
    SaveAndReopen();
    engine::StoredSettings::DeleteAll();

    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(SavedData::GetJSON("json" + std::to_string(i)), cases[i]);
}

TEST_F(SavedDataTest, ValuesThatRoundTripKeepTheirFormerBytes) {
    EXPECT_EQ(SavedDataFile::BuildText({}), "{\n\t\"pairs\":[\n\t]\n}");
    EXPECT_EQ(SavedDataFile::BuildText({{"a", "b"}, {"c", "d"}}),
              "{\n\t\"pairs\":[\n\t\t{\n\t\t\t\"k\":\"a\",\n\t\t\t\"v\":\"b\"\n\t\t},\n\t\t{\n\t\t\t\"k\":\"c\","
              "\n\t\t\t\"v\":"
              "\"d\"\n\t\t}\n\t]\n}");
    // A JSON value: bare quotes get a backslash, escaped ones stay.
    EXPECT_THAT(SavedDataFile::BuildText({{"j", R"({"a":"x","b":\"y\"})"}}),
                testing::HasSubstr(R"("v":"{\"a\":\"x\",\"b\":\"y\"}")"));
    // What the old form would break is escaped as JSON instead.
    EXPECT_THAT(SavedDataFile::BuildText({{"p", "say \"hi\""}}), testing::HasSubstr(R"("v":"say \"hi\"")"));
    // The value is six characters long, with a backslash and an n in the middle. The backslash is
    // doubled, since a single one would come back as a line feed; only an escaped quote may stay
    // as it is.
    EXPECT_THAT(SavedDataFile::BuildText({{"j", "{a\\nb}"}}), testing::HasSubstr(R"("v":"{a\\nb}")"));
}

TEST_F(SavedDataTest, TheFillerCountsUtf16Units) {
    // The filler brings a short file up to 100000 units.
    const std::string empty = SavedDataFile::AddFiller(SavedDataFile::BuildText({}));
    EXPECT_EQ(empty.size(), 100000u);
    // The text ends with its only "}", and the filler after it is one line feed followed by
    // spaces, which a JSON parser skips.
    EXPECT_EQ(empty.substr(empty.find('}') + 1, 2), "\n ");

    // The edges: one unit short gets just the line feed, while 100000 and 100001 units are left as
    // they are.
    EXPECT_EQ(SavedDataFile::AddFiller(std::string(99999, 'x')), std::string(99999, 'x') + "\n");
    EXPECT_EQ(SavedDataFile::AddFiller(std::string(100000, 'x')).size(), 100000u);
    EXPECT_EQ(SavedDataFile::AddFiller(std::string(100001, 'x')).size(), 100001u);
    // "é" is two bytes and one unit; "🐢" four bytes and two units.
    EXPECT_EQ(SavedDataFile::AddFiller("é").size(), 2u + 99999u);
    EXPECT_EQ(SavedDataFile::AddFiller("🐢").size(), 4u + 99998u);
}

TEST_F(SavedDataTest, ASecondSaveKeepsThePreviousOneAsBackup) {
    SavedData::Init();
    SavedData::WaitForWrites();
    // Taken after the first write has ended, as these bytes are what the next save must move into
    // the backup.
    const std::string first = ReadFile(DataFile("saved_data.json"));
    SavedData::SetInt("level", 2);
    SavedData::Save();
    SavedData::WaitForWrites();
    EXPECT_EQ(ReadFile(DataFile("saved_data_backup.json")), first);
    EXPECT_THAT(ReadFile(DataFile("saved_data.json")), testing::HasSubstr("\"k\":\"level\""));
    EXPECT_FALSE(engine::Files::Exists(DataFile("saved_data_temp.json")));  // consumed by the replace
}

// The candidates are read in the order main, temp, backup; each unreadable one is reported once.
TEST_F(SavedDataTest, ACorruptMainFileFallsBackToTheNextGoodFile) {
    for (const char* fallback : {"saved_data_temp.json", "saved_data_backup.json"}) {
        // The second round must not inherit values or a session count from the first, or the
        // expected session 2 would not hold.
        SavedData::Clear();
        SavedData::Init(true);
        SavedData::SetInt("level", 4);
        ASSERT_TRUE(SavedData::Save());
        SavedData::WaitForWrites();
        // The app is ended before the files are changed by hand, so no late write of its own can
        // undo the damage.
        Application::Shutdown();
        std::filesystem::remove(DataFile("saved_data_temp.json"));
        std::filesystem::remove(DataFile("saved_data_backup.json"));
        ASSERT_TRUE(engine::Files::Copy(DataFile("saved_data.json"), DataFile(fallback)));
        WriteFile(DataFile("saved_data.json"), "{\n\t\"pairs\":[ torn");

        RelaunchApp();
        engine::StoredSettings::DeleteAll();  // the values must come from the files
        log.ExpectError("SavedData::GetSavedData: Failed To read");
        // The log keeps the lines of the earlier round, so only the increase is compared.
        const int failures = log.Count("Failed To read");
        SavedData::Init();
        EXPECT_EQ(SavedData::GetInt("level", 0), 4) << fallback;
        EXPECT_EQ(SavedData::session_num(), 2) << fallback;
        // With a good temp file only the main one fails. With a good backup there are two
        // failures, the torn main file and the temp file, which was removed above: a missing
        // candidate counts too.
        const int reported = fallback == std::string("saved_data_temp.json") ? 1 : 2;
        EXPECT_EQ(SavedData::error_counter(), reported) << fallback;
        EXPECT_EQ(log.Count("Failed To read") - failures, reported) << fallback;
    }
}

TEST_F(SavedDataTest, SessionFiguresThatAreNoNumbersStartAgainAndKeepThePlayer) {
    // Valid JSON whose four session figures are not whole numbers: "many", "x", an empty text and
    // "1.0".
    WriteFile(DataFile("saved_data.json"),
              R"({"pairs":[{"k":"player_id","v":"P1"},{"k":"session_num","v":"many"},{"k":"total_play_time","v":"x"},)"
              R"({"k":"first_launch_version_code","v":""},{"k":"last_launch_version_code","v":"1.0"},)"
              R"({"k":"level","v":"4"}]})");
    RelaunchApp();
    SavedData::Init();
    // The unreadable count is taken as 0 and this launch adds one.
    EXPECT_EQ(SavedData::session_num(), 1);
    EXPECT_EQ(SavedData::GetString("player_id"), "P1");
    // One bad figure must not cost the player the other values of the same file.
    EXPECT_EQ(SavedData::GetInt("level", 0), 4);
    SaveAndReopen();
    EXPECT_EQ(SavedData::session_num(), 2);
    // The default of -1 would show a missing key, so 0 means that the play time was really written
    // again.
    EXPECT_EQ(SavedData::GetInt("total_play_time", -1), 0);
}

TEST_F(SavedDataTest, LostFilesAreRecoveredFromTheMirror) {
    SavedData::Init();
    const std::string id = *SavedData::player_id();
    SavedData::SetString("pet", "Rex");
    SavedData::SetDouble("speed", 2.5);
    ASSERT_TRUE(SavedData::Save());
    SavedData::WaitForWrites();
    Application::Shutdown();
    // All three candidates go, but the settings file stays, so only the mirror can supply the
    // values.
    for (const char* name : {"saved_data.json", "saved_data_temp.json", "saved_data_backup.json"}) {
        std::filesystem::remove(DataFile(name));
    }

    RelaunchApp();
    SavedData::Init();
    EXPECT_FALSE(SavedData::first_run());
    EXPECT_EQ(*SavedData::player_id(), id);
    // Recovery continues the old count instead of starting a new player at 1.
    EXPECT_EQ(SavedData::session_num(), 2);
    EXPECT_EQ(SavedData::GetString("pet"), "Rex");
    EXPECT_DOUBLE_EQ(SavedData::GetDouble("speed"), 2.5);
    EXPECT_THAT(events, testing::Contains("saved_data_recovered:file_does_not_exist"));
}

TEST_F(SavedDataTest, FilesFromBeforeTheMirrorFillIt) {
    // Written directly, without the store, so the stored settings know nothing of these pairs.
    WriteFile(DataFile("saved_data.json"),
              SavedDataFile::AddFiller(SavedDataFile::BuildText({{"player_id", "123ABCDEFGHIJKLM"}, {"gems", "9"}})));
    SavedData::Init();
    EXPECT_FALSE(SavedData::first_run());
    EXPECT_EQ(*SavedData::player_id(), "123ABCDEFGHIJKLM");
    // Init has copied the file's pairs into the mirror, so they could be recovered if the file
    // were lost later.
    EXPECT_EQ(engine::StoredSettings::GetString("gems"), "9");
}

// RLIMIT_FSIZE makes every write past the limit fail, as a full disk does; root ignores read-only folders.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Read first, as the destructor needs the earlier limit to put it back.
        getrlimit(RLIMIT_FSIZE, &previous_);
        // By default this signal ends the process. Once it is ignored, the write just fails with
        // an error that the code under test can handle.
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        // Only the soft limit is lowered; a process without special rights may raise that again up
        // to the hard limit.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the handler does, so no write can meet the low limit with the
        // deadly default action in place.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit previous_{};
    void (*old_handler_)(int) = nullptr;
};

TEST_F(SavedDataTest, AFullDiskKeepsTheLastGoodSave) {
    SavedData::Init();
    SavedData::SetInt("level", 3);
    ASSERT_TRUE(SavedData::Save());
    SavedData::WaitForWrites();
    const std::string good = ReadFile(DataFile("saved_data.json"));

    log.ExpectError("Failed writing");
    log.ExpectError("The stored settings were not saved");
    {
        // Room enough for a normal save of about 100000 bytes, but not for the value of 200000
        // characters below.
        const FileSizeLimit full(150000);
        SavedData::SetInt("level", 4);
        SavedData::SetString("big", std::string(200000, 'b'));
        // The result is not checked: the write fails later, in the background, and shows up as the
        // logged errors expected above.
        SavedData::Save();
        SavedData::WaitForWrites();
    }
    // The failed write never touched the main file, which still holds level 3 byte for byte.
    EXPECT_EQ(ReadFile(DataFile("saved_data.json")), good);

    // Settings lost too: the last good file still carries the progress.
    Application::Shutdown();
    // Without this the mirror could supply the values, and the test would not show that the file
    // is enough.
    std::filesystem::remove(DataFile("settings.json"));
    RelaunchApp();
    SavedData::Init();
    EXPECT_EQ(SavedData::GetInt("level"), 3);
}

TEST_F(SavedDataTest, QueuedWritesEndBeforeClear) {
    SavedData::Init();
    for (int i = 0; i < 5; ++i) {
        // Half a million characters per round make each save larger than the last, so writes are
        // likely still waiting when Clear is called.
        SavedData::SetString("big" + std::to_string(i), std::string(500000, 'x'));
        SavedData::Save();
    }
    SavedData::Clear();
    SavedData::WaitForWrites();
    // A queued write that ran after Clear would bring the file back.
    EXPECT_FALSE(engine::Files::Exists(DataFile("saved_data.json")));
    EXPECT_TRUE(SavedData::pairs().empty());
    EXPECT_TRUE(log.Has("Data cleared from saved_data.json"));

    // Still initialised: the next save writes the session figures back.
    const int session = SavedData::session_num();
    // The store is already running, so this neither loads nor creates anything and the pairs stay
    // empty.
    SavedData::Init();
    EXPECT_TRUE(SavedData::pairs().empty());
    SavedData::Save();
    // Clear dropped the pairs but not the session number held in memory, and Save puts it back
    // under its key.
    EXPECT_EQ(SavedData::GetInt("session_num"), session);
}

TEST_F(SavedDataTest, AForcedInitReadsTheLatestSave) {
    SavedData::Init();
    SavedData::SetString("stage", "old");
    SavedData::Save();
    SavedData::WaitForWrites();
    SavedData::SetString("stage", "new");
    // Four million characters keep the write of "new" busy, so the forced Init comes while the
    // file may still hold "old".
    SavedData::SetString("padding", std::string(4000000, 'p'));
    SavedData::Save();
    // Must let the queued write finish before it reads, or it would return the earlier save.
    SavedData::Init(true);
    EXPECT_EQ(SavedData::GetString("stage"), "new");
}

TEST_F(SavedDataTest, QuittingWritesTheLastSave) {
    SavedData::Init();
    SavedData::SetString("padding", std::string(4000000, 'p'));
    SavedData::SetString("last", "words");
    SavedData::Save();
    // There is no WaitForWrites here on purpose: shutting down has to finish the queue by itself.
    Application::Shutdown();
    EXPECT_THAT(ReadFile(DataFile("saved_data.json")), testing::HasSubstr("\"v\":\"words\""));
}

TEST_F(SavedDataTest, AutosaveFollowsTheFirstChange) {
    // The SDK's entry component advances the store every frame.
    const auto play = [](double seconds) {
        // Turns seconds into a whole number of frames, rounded, so that the time played is exact
        // to a frame.
        for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            Application::Frame(kFrame);
            SavedData::Update();
        }
    };
    SavedData::Init();
    SavedData::WaitForWrites();
    SavedData::SetInt("a", 1);
    play(0.5);
    SavedData::SetInt("b", 2);  // does not restart the timer
    play(0.4);
    SavedData::WaitForWrites();
    // 0.9 seconds after the first change nothing has been written yet.
    EXPECT_THAT(ReadFile(DataFile("saved_data.json")), testing::Not(testing::HasSubstr("\"k\":\"a\"")));
    // Brings the time since "a" to 1.1 seconds but since "b" only to 0.6, so the file can hold
    // both only if the first change alone started the timer.
    play(0.2);
    SavedData::WaitForWrites();
    EXPECT_THAT(ReadFile(DataFile("saved_data.json")), testing::HasSubstr("\"k\":\"b\""));
    // The sum of the three stretches, 0.5 + 0.4 + 0.2, counted by Update.
    EXPECT_NEAR(SavedData::total_play_time(), 1.1, 1e-6);
}

TEST_F(SavedDataTest, TypedValues) {
    SavedData::Init();
    SavedData::SetString("bad int", "twelve");
    // The default covers only a missing key. Text that is no number throws, and GetIntOrDefault is
    // the call that covers both.
    EXPECT_THROW(SavedData::GetInt("bad int", 5), std::invalid_argument);
    EXPECT_EQ(SavedData::GetIntOrDefault("bad int", 5), 5);
    EXPECT_EQ(SavedData::GetInt("missing", 5), 5);
    SavedData::SetInt("good int", -7);
    EXPECT_EQ(SavedData::GetIntOrDefault("good int", 5), -7);
    SavedData::SetString("comma", "1,000");
    // Reading stops at the comma, so "1,000" gives 1 and not 1000.
    EXPECT_DOUBLE_EQ(SavedData::GetDouble("comma"), 1.0);
    EXPECT_FALSE(SavedData::FindJSON("missing"));
    SavedData::DeleteKey("comma");
    EXPECT_FALSE(SavedData::HasKey("comma"));
}

TEST_F(SavedDataTest, SaveWithPairsNeedsTheSessionFigures) {
    SavedData::Init();
    log.ExpectError("Failed parsing save parameters");
    log.ExpectError("Failed saving data.");
    // The pairs hold a player id but none of the session figures, so Save refuses them and returns
    // false.
    EXPECT_FALSE(SavedData::Save(Kestrune::SavedPairs{{"player_id", "x"}}));
}

TEST_F(SavedDataTest, AMovedDataFolderIsReadWhereItWas) {
    SavedData::Init();
    SavedData::SetString("house", "blue");
    SaveAndReopen();
    TempFolder moved;
    engine::Files::SetDataFolder(moved.path());
    // This setting remembers the folder of the last launch. Pointing it at the old folder while
    // the data folder is already the new one plays the move.
    engine::StoredSettings::SetString("android_persistentDataPath", data_folder.path().string());
    // Removed from the mirror, so "blue" can come only from the file in the old folder.
    engine::StoredSettings::DeleteKey("house");
    SavedData::Init(true);
    EXPECT_THAT(events, testing::Contains("saved_data_recovered:data_path_changed"));
    EXPECT_EQ(SavedData::GetString("house"), "blue");
    // The new folder is remembered, so the next launch does not take it for another move.
    EXPECT_EQ(engine::StoredSettings::GetString("android_persistentDataPath"), moved.path().string());
    // All writing to the new folder ends before the old one is set again, as `moved` is destroyed
    // at the end of the test.
    SavedData::WaitForWrites();
    engine::StoredSettings::Save();
    engine::Files::SetDataFolder(data_folder.path());
}

TEST_F(SavedDataTest, UnreadableFilesAreReportedToTheApiHost) {
    httplib::Server server;
    std::mutex lock;
    std::vector<std::string> reports;
    server.Get("/v3/insert/temp_event", [&](const httplib::Request& request, httplib::Response& response) {
        // The handler runs on the server's threads while the test counts the reports on its own,
        // so both sides take the lock.
        const std::lock_guard guard(lock);
        reports.push_back(request.get_param_value("title") + "|" + request.get_param_value("bundle_id") + "|" +
                          request.get_param_value("param1") + "|" + request.get_param_value("param2") + "|" +
                          request.get_param_value("event_data"));
        response.set_content("ok", "text/plain");
    });
    // The system picks a free port, so the host setting can be made only after this call.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    // This test needs real requests, though they go no further than the local server.
    engine::Http::SetOffline(false);
    Kestrune::SdkSettings::Current().api_host = fmt::format("http://127.0.0.1:{}", port);

    for (const char* name : {"saved_data.json", "saved_data_temp.json", "saved_data_backup.json"}) {
        WriteFile(DataFile(name), "not json & more");
    }
    log.ExpectError("Failed To read");
    SavedData::Init();
    // Kept in a variable and checked only after the server has stopped: leaving the test with
    // `serving` still joinable would end the whole program.
    const bool arrived = RunUntilDone([&] {
        const std::lock_guard guard(lock);
        return reports.size() == 3;
    });
    server.stop();
    serving.join();

    ASSERT_TRUE(arrived);
    // The requests may arrive in any order.
    for (const char* name : {"saved_data.json ", "saved_data_temp.json ", "saved_data_backup.json "}) {
        // The parts stand in the order in which the handler joins them: title, bundle id, two
        // parameters and the message. The space after each name belongs to the message, so the
        // file name must end there.
        EXPECT_THAT(reports, testing::Contains(testing::AllOf(
                                 testing::StartsWith("test|com.pebblebrook.test|saved_data_error_v2|error_message|"
                                                     "SavedData::GetSavedData: Failed To read "),
                                 testing::HasSubstr(name))));
    }
    // One error for each of the three candidates, matching the number of reports.
    EXPECT_EQ(SavedData::error_counter(), 3);
    EXPECT_TRUE(SavedData::first_run());  // nothing parsed and no mirror: a new user
}

}  // namespace
}  // namespace tests
