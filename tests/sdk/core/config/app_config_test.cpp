/*
 * Takes AppConfig through its load and checks which source wins: the primary host, the mirror, the
 * cached file or the packaged copy. Tests put their files, assets and URLs in place, call Init,
 * and where the load itself matters step frames so that ConfigDriver moves the state on. AppConfig
 * is static, so results are read straight from it, and log lines naming the source tell the paths
 * apart. The fixture starts offline; tests that download switch that off and run a ConfigServer.
 */
#include "sdk/core/config/app_config.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/object.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/java.h"
#include "engine/platform/text_assets.h"
#include "sdk/core/files/file_wrapper.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/analytics_slots.h"
#include "sdk/core/settings/sdk_settings.h"
#include "sdk/core/utils/generator_constants.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::AppConfig;

// What the entry component does for the configuration every frame.
class ConfigDriver : public engine::Component {
    void OnUpdate() override { AppConfig::Update(); }
};

class AppConfigTest : public SdkTest {
protected:
    AppConfigTest() {
        // Holds until a test calls SetOffline(false), so no test depends on a connection it did
        // not ask for.
        engine::Http::SetOffline(true);
        // The request names the device language, which the tools plugin reports.
        engine::Java::Register({.name = "com.kestrune.tools.ToolsBridge",
                                .static_methods = {{"getDeviceLanguage", [](const engine::JavaArgs&) {
                                                        return engine::JavaValue(std::string("en-GB"));
                                                    }}}});
        Kestrune::SavedData::Init();
        NewObject("FileWrapper").Add<Kestrune::FileWrapper>();
        NewObject("Driver").Add<ConfigDriver>();
        // Counts announcements, so a test can tell a single one from a repeat, or from none after
        // a failed load.
        AppConfig::OnConfigInitialized.Add([this] { ++applied; });
    }
    // The asset and the Java class are registered by name through static calls, so the fixture has
    // to take them out itself. Otherwise the next test could find this one's packaged copy.
    ~AppConfigTest() override {
        engine::TextAssets::Unregister(AppConfig::CONFIG_FILE_NAME_ANDROID);
        engine::Java::Unregister("com.kestrune.tools.ToolsBridge");
    }

    // Steps frames until the state leaves STATE_LOADING, whether loaded or failed; callers check
    // the outcome themselves. A failed ASSERT in a helper returns only from the helper, so the
    // caller still runs on after a timeout.
    void RunUntilSettled() {
        ASSERT_TRUE(RunUntil([] { return AppConfig::state() != AppConfig::STATE_LOADING; }, 2));
    }

    int applied = 0;
};

TEST_F(AppConfigTest, OfflineABrokenCacheMovesOnToThePackagedCopyOnce) {
    WriteFile(DataFile("app_config.json"), "{ broken");
    engine::TextAssets::Register(
        std::string(AppConfig::CONFIG_FILE_NAME_ANDROID),
        R"({"info":{"country":"DE","bundle_id":"b"},"settings":{"rewarded_ads_enabled":true}})");
    AppConfig::Init();
    RunUntilSettled();
    EXPECT_EQ(AppConfig::state(), AppConfig::STATE_LOADED);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(log.Count("Config loaded from: embedded"), 1);
    EXPECT_TRUE(AppConfig::using_embedded_config());
    // The packaged text says DE, but from this source the country must read XX, while its settings
    // are taken as they stand. The cached copy in a later test keeps its own country.
    EXPECT_EQ(AppConfig::info.country, "XX");
    EXPECT_TRUE(AppConfig::settings->rewarded_ads_enabled);
    // Nothing downloaded, so nothing cached over the broken copy.
    EXPECT_EQ(ReadFile(DataFile("app_config.json")), "{ broken");
}

// There is neither a cached file nor an asset here, so the load must end in STATE_FAILED with
// nothing announced. The URL index has to be back at 0, or the retry would begin at the mirror.
TEST_F(AppConfigTest, WithNothingToFallBackOnItFailsAndRetriesFromThePrimaryAfterThirtySeconds) {
    Kestrune::SdkSettings::Current().config_url_primary = "https://config.example/";
    Kestrune::SdkSettings::Current().config_url_mirror = "https://mirror.example/";
    AppConfig::Init();
    RunUntilSettled();
    EXPECT_EQ(AppConfig::state(), AppConfig::STATE_FAILED);
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(AppConfig::url_index, 0);
    // 29 seconds stays short of the retry, and 29 + 1.5 = 30.5 passes it. The second round goes
    // through both URLs again, so each has been logged twice by then.
    RunSeconds(29);
    EXPECT_EQ(AppConfig::state(), AppConfig::STATE_FAILED);
    RunSeconds(1.5);
    EXPECT_EQ(log.Count("Loading config: " + AppConfig::config_urls[0]), 2);
    EXPECT_EQ(log.Count("Loading config: " + AppConfig::config_urls[1]), 2);
}

// Both copies parse and differ only in country, so FR can have come only from the file.
TEST_F(AppConfigTest, TheCachedCopyServesBeforeThePackagedOne) {
    WriteFile(DataFile("app_config.json"), R"({"info":{"country":"FR"}})");
    engine::TextAssets::Register(std::string(AppConfig::CONFIG_FILE_NAME_ANDROID), R"({"info":{"country":"DE"}})");
    AppConfig::Init();
    RunUntilSettled();
    EXPECT_TRUE(log.Has("Config loaded from: cached"));
    EXPECT_EQ(AppConfig::info.country, "FR");
    EXPECT_FALSE(AppConfig::using_embedded_config());
}

TEST_F(AppConfigTest, UrlsPostfixAndAccountFollowTheBuild) {
    Kestrune::SdkSettings& build = Kestrune::SdkSettings::Current();
    build.config_url_primary = "https://config.example/";
    build.config_url_mirror = "https://mirror.example/";
    build.account_prefixes[1] = "com.nettle.";
    build.account_prefixes[3] = "com.quill.";
    build.last_account_listed_bundle_id = "com.other.listed";
    AppConfig::Init();
    // The postfix is the end of the bundle id from its last dot: com.pebblebrook.test gives .test.
    EXPECT_EQ(AppConfig::bundle_id_postfix, ".test");
    // With a start position of 0, rfind can match only at the beginning, so 0 means the URL starts
    // with this text. What follows lang= is left open.
    EXPECT_EQ(AppConfig::config_urls[0].rfind("https://config.example/com.pebblebrook.test.android.json?lang=", 0), 0u);
    EXPECT_EQ(AppConfig::config_urls[1].find("production_app_id"), std::string::npos);
    // The second Init rebuilds the URLs from the current values, so the id shows up in the query
    // only after it. The constant is static, so it is set to "0" below to keep 55 from reaching
    // later tests.
    Kestrune::GeneratorConstants::PRODUCTION_APP_ID = "55";
    AppConfig::Init();
    EXPECT_NE(AppConfig::config_urls[1].find("&production_app_id=55"), std::string::npos);
    Kestrune::GeneratorConstants::PRODUCTION_APP_ID = "0";

    struct Case {
        const char* bundle;
        int account;
    };
    // The first two match the prefixes in slots 1 and 3 and return the slot number.
    // com.other.listed matches neither prefix but equals the listed bundle id, which also gives 3.
    // An id that matches nothing gives 0, with or without a dot.
    for (const Case c : {Case{"com.nettle.game", 1}, Case{"com.quill.x", 3}, Case{"com.other.listed", 3},
                         Case{"com.unknown", 0}, Case{"nodot", 0}}) {
        EXPECT_EQ(AppConfig::GetCurrentAppAcount(c.bundle), c.account) << c.bundle;
    }
}

TEST_F(AppConfigTest, ABundleWithoutADotKeepsTheFreePostfix) {
    // Has to come before Init, which works out the postfix.
    engine::Device::SetApp({.bundle_id = "nodot"});
    AppConfig::Init();
    EXPECT_EQ(AppConfig::bundle_id_postfix, ".free");
}

// A configuration host and its mirror on loopback. The primary can be made to hang until released.
class ConfigServer {
public:
    ConfigServer() {
        server_.Get(R"(/primary/.*)", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock guard(lock_);
            // The wait releases lock_ while it sleeps, so Hang and the mirror's handler can still
            // take it. The condition is tested first, so an answer that is not held back goes out
            // at once.
            released_.wait(guard, [this] { return !hang_; });
            response.set_content(primary_body, "application/json");
        });
        server_.Get(R"(/mirror/.*)", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard guard(lock_);
            response.set_content(mirror_body, "application/json");
        });
        server_.set_keep_alive_max_count(1);  // no idle connection holds up the stop
        // The port is bound on this thread before the listener starts, so port_ is already known
        // when the URLs below are built. Create the server before AppConfig::Init, which reads
        // those URLs.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        Kestrune::SdkSettings::Current().config_url_primary = fmt::format("http://127.0.0.1:{}/primary/", port_);
        Kestrune::SdkSettings::Current().config_url_mirror = fmt::format("http://127.0.0.1:{}/mirror/", port_);
    }
    // The order matters: a handler still waiting would keep the server from finishing, so it is
    // released first. Stopping then ends listen_after_bind, and only after that can the join
    // return.
    ~ConfigServer() {
        Hang(false);
        server_.stop();
        thread_.join();
    }
    void Hang(bool hang) {
        {
            // Changing the flag under the lock keeps a handler from missing it between its test
            // and its sleep. The block ends before the notification, so a woken handler need not
            // wait for this thread to let go.
            const std::lock_guard guard(lock_);
            hang_ = hang;
        }
        released_.notify_all();
    }

    // Set before the first request.
    std::string primary_body = R"({"info":{"bundle_id":"primary","production_app_id":"31"}})";
    std::string mirror_body = R"({"info":{"bundle_id":"mirror"}})";

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex lock_;
    std::condition_variable released_;
    bool hang_ = false;
};

TEST_F(AppConfigTest, ThePrimaryServesTheDocumentWhichIsCachedWithItsCompanionAndReportedOnce) {
    engine::Http::SetOffline(false);
    ConfigServer server;
    std::vector<std::string> reports;
    Kestrune::AnalyticsSlots::track_config_loaded = [&](const std::string& source, int) { reports.push_back(source); };
    AppConfig::Init();
    ASSERT_TRUE(RunUntilDone([] { return AppConfig::state() == AppConfig::STATE_LOADED; }));
    Kestrune::AnalyticsSlots::track_config_loaded = nullptr;
    EXPECT_EQ(AppConfig::info.bundle_id, "primary");
    EXPECT_EQ(AppConfig::production_app_id, "31");
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(reports, std::vector<std::string>{AppConfig::config_urls[0]});
    // Both files are written on a worker, one after the other.
    const std::string json = R"({"info":{"bundle_id":"primary","production_app_id":"31"}})";
    // The companion holds just the id from the downloaded info, 31 here. It is compared byte for
    // byte, so a change of layout fails this test.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><data><settings><production_app_id>31</production_app_id>"
        "</settings></data>";
    // The state can reach loaded before the worker has finished, hence the wait for both contents.
    // If it runs out, the two checks below show which file differs.
    EXPECT_TRUE(RunUntilDone(
        [&] { return ReadFile(DataFile("app_config.json")) == json && ReadFile(DataFile("app_config.xml")) == xml; }));
    EXPECT_EQ(ReadFile(DataFile("app_config.json")), json);
    EXPECT_EQ(ReadFile(DataFile("app_config.xml")), xml);
}

TEST_F(AppConfigTest, APrimaryThatHangsForThirtySecondsGivesWayToTheMirror) {
    engine::Http::SetOffline(false);
    ConfigServer server;
    // Set before Init, so that the very first request already hangs.
    server.Hang(true);
    AppConfig::Init();
    // At 29.5 seconds the primary is still being waited for; at 29.5 + 1 = 30.5 the mirror has
    // taken over. That switch must not raise the fail counter.
    RunSeconds(29.5);
    EXPECT_EQ(AppConfig::state(), AppConfig::STATE_LOADING);
    EXPECT_EQ(AppConfig::url_index, 0);
    RunSeconds(1);
    EXPECT_EQ(AppConfig::url_index, 1);
    EXPECT_EQ(AppConfig::app_config_fail_counter, 0);
    ASSERT_TRUE(RunUntilDone([] { return AppConfig::state() == AppConfig::STATE_LOADED; }));
    EXPECT_EQ(AppConfig::info.bundle_id, "mirror");
    EXPECT_TRUE(log.Has("Config loaded from: " + AppConfig::config_urls[1]));
}

// Both hosts answer, but neither body parses, so the load must end at the copy cached earlier.
TEST_F(AppConfigTest, AnAnswerThatDoesNotParseIsNeverCached) {
    const std::string good = R"({"info":{"bundle_id":"good"}})";
    WriteFile(DataFile("app_config.json"), good);
    engine::Http::SetOffline(false);
    ConfigServer server;
    server.primary_body = "{ broken";
    server.mirror_body = "{\"info\": [";
    AppConfig::Init();
    ASSERT_TRUE(RunUntilDone([] { return AppConfig::state() == AppConfig::STATE_LOADED; }));
    EXPECT_TRUE(log.Has("Config loaded from: cached"));
    EXPECT_EQ(AppConfig::info.bundle_id, "good");
    // A few more frames give a wrongly started write the chance to show. The cached file must keep
    // its old text, and no companion may appear, since nothing usable was downloaded.
    RunFrames(5);
    EXPECT_EQ(ReadFile(DataFile("app_config.json")), good);
    EXPECT_FALSE(engine::Files::Exists(DataFile("app_config.xml")));
}

}  // namespace
}  // namespace tests
