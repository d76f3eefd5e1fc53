// The SDK's start as a player meets it: the intro, the hand-over to the game, the configuration from wherever it
// comes, the privacy page and a launch link.

#include <fmt/format.h>
#include <httplib.h>

#include <mutex>

#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "engine/platform/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/core/abtest/ab_testing.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

// The game's start screen, which the loader hands over to and which offers the privacy page.
constexpr const char* kStartScreen = "StartScreen";

// Gives an empty string while no such object exists. A search for expected words then fails, but a
// check that some character is absent would pass on its own.
std::string BrowserText() {
    const Ref<Object> text = Scenes::FindByName("BrowserText");
    return text ? text->Get<Text>()->GetText() : std::string();
}

class SdkStartJourney : public Journey {
protected:
    // Not static, so the lambdas that call it capture the fixture through [&].
    bool OnStartScreen() { return Scenes::ActiveName() == kStartScreen; }
};

TEST_F(SdkStartJourney, FirstLaunchOfflineShowsTheIntroThenTheGameAndKeepsTheSaveAcrossALaunch) {
    Launch();
    EXPECT_TRUE(IsOnScreen("Emblem"));
    EXPECT_FALSE(OnStartScreen());
    WaitFrames(6);
    EXPECT_TRUE(Scenes::FindByName("IntroCanvas")->Get<AudioSource>()->IsPlaying());  // the chime
    // Counted by hand because the length is checked below. The count starts after the six frames
    // above, and the limit of 5 ends the loop if the start screen never comes.
    double waited = 0;
    while (!OnStartScreen() && waited < 5) {
        WaitFrames();
        waited += kFrame;
    }
    ASSERT_TRUE(OnStartScreen());
    EXPECT_LE(waited, 1.6);  // the intro lasts at most 1.5 s
    EXPECT_FALSE(log.Has("no receiver takes clip event"));
    EXPECT_TRUE(log.Has("Config loaded from: embedded"));
    EXPECT_EQ(Kestrune::AppConfig::info.country, "XX");
    EXPECT_TRUE(Kestrune::AppConfig::using_embedded_config());
    EXPECT_TRUE(Kestrune::AppConfig::settings->ads_enabled);
    EXPECT_EQ(Kestrune::SavedData::session_num(), 1);

    // No screen writes a big value yet: the store takes it as the game would.
    const std::string big(100000, 'p');
    Kestrune::SavedData::SetString("big_value", big);
    // A copy that outlives the relaunch. It must hold a value, since two empty ids would also
    // compare equal below.
    const auto id = Kestrune::SavedData::player_id();
    ASSERT_TRUE(id.has_value());

    Relaunch();
    ASSERT_TRUE(WaitUntil([&] { return OnStartScreen(); }, 5));
    EXPECT_EQ(Kestrune::SavedData::session_num(), 2);
    EXPECT_EQ(Kestrune::SavedData::player_id(), id);
    EXPECT_EQ(Kestrune::SavedData::GetString("big_value"), big);
    // The quotes are part of the search, so a longer key that merely contains these words does not
    // match.
    EXPECT_NE(engine::Files::ReadText(engine::Files::DataPath("saved_data.json"))->find("\"session_num\""),
              std::string::npos);
}

TEST_F(SdkStartJourney, ThePrivacyPageOpensClosesAndOpensAgain) {
    Launch();
    ASSERT_TRUE(WaitUntil([&] { return OnStartScreen(); }, 5));
    for (int time = 0; time < 2; ++time) {
        ASSERT_TRUE(Tap("PrivacyButton"));
        ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(Scenes::FindByName("BrowserText")); }, 2));
        EXPECT_TRUE(IsOnScreen("BrowserText"));
        EXPECT_NE(BrowserText().find("keeps your game on this device"), std::string::npos) << BrowserText();
        // A '<' left in the text would mean that the page's markup is shown as words.
        EXPECT_EQ(BrowserText().find('<'), std::string::npos);
        ASSERT_TRUE(Tap("BrowserClose"));
        ASSERT_TRUE(WaitUntil([&] { return !Scenes::FindByName("BrowserPanel"); }, 2));
        // The closed callback comes from the plugin's thread; a child's next tap is always later than that.
        ASSERT_TRUE(WaitForThreads([&] { return log.Count("OnBrowserClosed") == time + 1; }));
    }
    EXPECT_TRUE(IsOnScreen("PrivacyButton"));
}

TEST_F(SdkStartJourney, ALaunchLinkReachesItsRoute) {
    Launch({.launch_url = "pebblebrook://open/privacy"});
    ASSERT_TRUE(WaitUntil([&] { return OnStartScreen(); }, 5));
    // Nothing is tapped here: the link alone has to open the page.
    ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(Scenes::FindByName("BrowserText")); }, 2));
    EXPECT_TRUE(IsOnScreen("BrowserClose"));
}

TEST_F(SdkStartJourney, ABadLaunchLinkIsDroppedAndTheGameStarts) {
    // Set before the launch, because the link is handed over with it.
    log.ExpectError("is not an absolute link");
    Launch({.launch_url = "not a link"});
    ASSERT_TRUE(WaitUntil([&] { return OnStartScreen(); }, 5));
    EXPECT_FALSE(Scenes::FindByName("BrowserPanel"));
}

// One A/B test that takes everyone, with one variant.
constexpr const char* kServedConfig = R"({"info":{"bundle_id":"com.pebblebrook.town","country":"DE",
  "production_app_id":"0"},"settings":{"ads_enabled":true,"ab_tests":{"enabled_countries":"ALL","tests":[
  {"test_id":41,"percentage":1.0,"enabled_countries":"ALL","variants":[{"variant_id":7,"parameters":"a\"b"}]}]}}})";

// Three launches share the stored files: the first fills the cache from the mirror, the second has
// no server and reads that cache, and the third gets an error from both addresses and must still
// end up with the cached values.
TEST_F(SdkStartJourney, TheMirrorServesWhenThePrimaryIsDownThenTheCacheServesOfflineAndErrorsChangeNothing) {
    httplib::Server server;
    std::mutex lock;
    int primary_calls = 0;
    bool failing = false;
    // The handlers run on the server's threads while the test reads and changes the same
    // variables, so both sides take the lock.
    server.Get(R"(/config/.*)", [&](const httplib::Request&, httplib::Response& response) {
        const std::lock_guard guard(lock);
        ++primary_calls;
        response.status = 503;
    });
    server.Get(R"(/config-mirror/.*)", [&](const httplib::Request&, httplib::Response& response) {
        const std::lock_guard guard(lock);
        if (failing) {
            response.status = 500;
            // A well-formed configuration with ads switched off: if the body of an error were
            // applied, the ads_enabled check of the third launch would show it.
            response.set_content(R"({"settings":{"ads_enabled":false}})", "application/json");
        } else {
            response.set_content(kServedConfig, "application/json");
        }
    });
    // Binding comes first, so the port is known before the serving thread starts and the address
    // can be built from it.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    const std::string address = fmt::format("http://127.0.0.1:{}", port);

    Launch({.server = address});
    ASSERT_TRUE(WaitForThreads([] { return Kestrune::AppConfig::state() == Kestrune::AppConfig::STATE_LOADED; }, 10));
    EXPECT_TRUE(log.Has("Config loaded from: " + address + "/config-mirror/com.pebblebrook.town.android.json"));
    EXPECT_EQ(Kestrune::ABTesting::test_id, 41);
    EXPECT_EQ(Kestrune::ABTesting::variant_id, 7);
    ASSERT_TRUE(WaitForThreads(
        [] { return engine::Files::Exists(engine::Files::DataPath(Kestrune::AppConfig::CONFIG_FILE_NAME_XML)); }));
    const auto cached = [] { return engine::Files::ReadText(engine::Files::DataPath("app_config.json")); };
    // Compared with the whole served text, so the cache has to hold it exactly as sent, line
    // breaks included.
    ASSERT_TRUE(WaitForThreads([&] { return cached() == std::string(kServedConfig); }, 10));

    Quit();
    Launch();  // offline
    ASSERT_TRUE(WaitUntil([] { return Kestrune::AppConfig::state() == Kestrune::AppConfig::STATE_LOADED; }, 2));
    EXPECT_TRUE(log.Has("Config loaded from: cached"));
    // The embedded configuration gives "XX" in the first test, so "DE" can only come from the
    // cache here.
    EXPECT_EQ(Kestrune::AppConfig::info.country, "DE");
    EXPECT_EQ(Kestrune::ABTesting::state(), Kestrune::ABTesting::STATE_ENABLED);
    EXPECT_EQ(Kestrune::ABTesting::test_id, 41);
    // The three characters a"b: the backslash in the served JSON is an escape and is gone after
    // parsing, also when the text comes from the cache.
    EXPECT_EQ(Kestrune::ABTesting::variant_parameters, "a\"b");

    {
        // The block frees the lock before the next launch; a handler would otherwise wait on it
        // and never answer.
        const std::lock_guard guard(lock);
        failing = true;
    }
    Quit();
    Launch({.server = address});
    ASSERT_TRUE(WaitForThreads([] { return Kestrune::AppConfig::state() == Kestrune::AppConfig::STATE_LOADED; }, 10));
    EXPECT_TRUE(Kestrune::AppConfig::settings->ads_enabled);  // the error's body was not applied
    EXPECT_EQ(cached(), std::string(kServedConfig));
    EXPECT_EQ(Kestrune::ABTesting::test_id, 41);
    Quit();
    // Stopping makes listen_after_bind return, which lets the join finish. The join has to come
    // before the thread object is destroyed, as destroying a running one ends the program.
    server.stop();
    serving.join();
    {
        const std::lock_guard guard(lock);
        // One call each from the first and third launches; the offline one adds none, and a retry
        // of the primary would raise the count.
        EXPECT_EQ(primary_calls, 2);
    }
}

}  // namespace
}  // namespace tests
