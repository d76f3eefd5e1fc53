// The analytics as a player's device produces them: the service's server on loopback, the real app headless.

#include <algorithm>

#include "app/stand_ins/analytics_services.h"
#include "sdk/analytics/quorlet/quorlet_wrapper.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/gift_picker.h"
#include "tests/support/analytics_server.h"

namespace tests {
namespace {

using Kestrune::SavedData;

class AnalyticsJourney : public GiftPickerJourney {
protected:
    AnalyticsJourney() {
        engine::Json config = server.StandardConfig();
        for (engine::Json& rule : config["defaultEvents"].items()) {
            if (rule["ev"].AsString() == "fps")
                rule["pr"].Append(engine::Json::Object{{"k", "tracked_on"}, {"v", "60"}});
        }
        server.ServeConfig(config);
    }

    void LaunchWithServer() { Launch({.server = server.base()}); }

    bool Accepted(const std::string& name, int times = 1) {
        const auto names = server.AcceptedNames();
        return std::count(names.begin(), names.end(), name) >= times;
    }

    int IndexOf(const std::string& name) {
        const auto names = server.AcceptedNames();
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    }

    // Three taps in the middle of the screen, a while after start.
    void PlayABit() {
        for (int i = 0; i < 3; ++i) TapAt(ScreenCenter());
        Wait(5);
    }

    AnalyticsServer server;
};

TEST_F(AnalyticsJourney, AFreshInstallOpensThenStartsASessionAndARelaunchIsTheSameUserAgain) {
    LaunchWithServer();
    ASSERT_TRUE(WaitForThreads([&] { return Accepted("first_open") && Accepted("app_open"); }));
    EXPECT_LT(IndexOf("first_open"), IndexOf("app_open"));
    EXPECT_FALSE(Accepted("session_start"));
    PlayABit();
    ASSERT_TRUE(WaitForThreads([&] { return Accepted("session_start"); }));
    EXPECT_GT(IndexOf("session_start"), IndexOf("app_open"));

    const auto records = server.AcceptedRecords();
    const engine::Json first = records[IndexOf("first_open")];
    EXPECT_EQ(first["sn"].AsString(), "1");
    EXPECT_EQ(first["aid"].AsString(), "0");
    EXPECT_EQ(first["did"].AsString().empty(), false);
    const std::string user = first["uid"].AsString();
    EXPECT_EQ(SavedData::GetInt("quorlet_first_open_event_sent"), 2);
    // The packaged configuration has no attribution keys: that service is told to stop and hears nothing.
    EXPECT_TRUE(app::SingularStandIn().stopped);
    EXPECT_TRUE(app::SingularStandIn().events.empty());

    const std::size_t before = server.AcceptedRecords().size();
    Relaunch();
    ASSERT_TRUE(WaitForThreads([&] { return server.AcceptedRecords().size() > before && Accepted("app_open", 2); }));
    PlayABit();
    ASSERT_TRUE(WaitForThreads([&] { return Accepted("session_start", 2); }));
    const auto again = server.AcceptedRecords();
    for (std::size_t i = before; i < again.size(); ++i) {
        EXPECT_NE(again[i]["ev"].AsString(), "first_open");
        EXPECT_EQ(again[i]["uid"].AsString(), user);
        EXPECT_EQ(again[i]["sn"].AsString(), "2");
    }
}

TEST_F(AnalyticsJourney, WhenTheServerFailsTheEventsWaitAndLeaveWithTheNextSend) {
    server.SetTrackStatus(500);
    LaunchWithServer();
    // The first open, the app open and the configuration event fail, in one batch or two, and wait in the cache.
    ASSERT_TRUE(WaitForThreads([&] {
        return server.Posts() >= 1 && engine::Http::InFlight() == 0 &&
               Kestrune::QuorletPackage::QuorletWrapper::CachedEventCount() >= 3;
    })) << server.Posts()
        << " posts, " << Kestrune::QuorletPackage::QuorletWrapper::CachedEventCount() << " cached";
    EXPECT_TRUE(server.AcceptedRecords().empty());

    server.SetTrackStatus(200);
    PlayABit();  // the session start is the next send
    ASSERT_TRUE(WaitForThreads([&] { return Accepted("session_start"); }));
    const auto names = server.AcceptedNames();
    for (const char* name : {"first_open", "app_open", "quorlet_config", "session_start"}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
    }
    EXPECT_EQ(Kestrune::QuorletPackage::QuorletWrapper::CachedEventCount(), 0);
    // The first open left with its first JSON, which is then forgotten. Its tracker's callback had been dropped when
    // the record went back to the cache, so the installation still counts it as unsent: the next run sends a first
    // open again, with session number 1.
    ASSERT_TRUE(WaitForThreads([] { return !SavedData::HasKey("quorlet_cached_event_first_open"); }));
    EXPECT_EQ(SavedData::GetInt("quorlet_first_open_event_sent"), 1);
    Relaunch();
    ASSERT_TRUE(WaitForThreads([&] { return Accepted("first_open", 2); }));
    const auto records = server.AcceptedRecords();
    const auto again = std::find_if(records.rbegin(), records.rend(),
                                    [](const engine::Json& record) { return record["ev"].AsString() == "first_open"; });
    ASSERT_NE(again, records.rend());
    EXPECT_EQ((*again)["sn"].AsString(), "1");
    ASSERT_TRUE(WaitForThreads([] { return SavedData::GetInt("quorlet_first_open_event_sent") == 2; }));
}

TEST_F(AnalyticsJourney, FrameRatesAreReportedAndTheAdsPerMinuteRecordIsSaved) {
    LaunchWithServer();
    ASSERT_TRUE(WaitForThreads([&] { return Accepted("app_open"); }));
    Wait(61);
    ASSERT_TRUE(WaitForThreads([&] { return Accepted("fps"); }));
    const engine::Json fps = server.AcceptedRecords()[IndexOf("fps")]["ep"];
    EXPECT_EQ(fps["t"].AsString(), "60");
    EXPECT_EQ(fps["sf"].AsString(), "60");
    EXPECT_EQ(fps["mf"].AsString(), "60");
    Relaunch();
    EXPECT_EQ(SavedData::GetJSON("AdsPerMinute"), "1|0|0|0|0");
}

TEST_F(AnalyticsJourney, TheOutsideServicesStartFromTheDownloadedConfigurationAndTheSecretStaysHidden) {
    constexpr const char* kSecret = "attribution-secret-9f3c";
    server.ServeAppConfig(std::string(R"({"info":{"bundle_id":"com.pebblebrook.town","country":"DE"},"settings":{)") +
                          R"("ads_enabled":true,"ga_disabled_countries":"us","singular_api_key":"key-5",)" +
                          R"("singular_api_secret":")" + kSecret + R"("}})");
    LaunchWithServer();
    ASSERT_TRUE(WaitForThreads([] { return app::SingularStandIn().initialized; }));
    EXPECT_TRUE(app::SingularStandIn().key_set);
    EXPECT_TRUE(app::SingularStandIn().secret_set);
    EXPECT_TRUE(app::SingularStandIn().under_13);
    Wait(5.5);
    std::vector<std::string> sent;
    for (const auto& event : app::SingularStandIn().events) sent.push_back(event.name);
    EXPECT_EQ(sent, (std::vector<std::string>{"app_open", "first_open"}));
    // The outside analytics service collects: the country is not in the disabled list.
    ASSERT_TRUE(WaitForThreads([] { return app::FirebaseStandIn().collection_enabled == true; }));
    EXPECT_FALSE(log.Has(kSecret));
}

TEST_F(AnalyticsJourney, AWatchedAdGivesItsImpressionAndFinish) {
    OpenThePicker({.server = server.base()});
    if (HasFatalFailure()) return;
    // The start screen's panel may have been shown on the way, and counts.
    const int shown_before = SavedData::GetInt("total_ads_finished");
    TapPresent("GINGER");
    ASSERT_TRUE(WaitForThreads([] { return SavedData::GetInt("GINGER_char_unlocked", 0) == 1; }, 10))
        << "the watched ad took no padlock off";
    EXPECT_EQ(Poofs(), 1) << "the reward came other than once";
    ASSERT_TRUE(WaitForThreads([&] { return Accepted("ad_impression") && Accepted("ad_finished"); }));
    const auto records = server.AcceptedRecords();
    const engine::Json impression = records[IndexOf("ad_impression")]["ep"];
    EXPECT_EQ(impression["f"].AsString(), "video");
    EXPECT_EQ(impression["t"].AsString(), std::to_string(shown_before + 1));  // the installation's count
    EXPECT_EQ(impression["i"].AsString(), "1");
    EXPECT_EQ(records[IndexOf("ad_finished")]["ep"]["f"].AsString(), "video");
    EXPECT_EQ(SavedData::GetInt("total_ads_finished"), shown_before + 1);
}

}  // namespace
}  // namespace tests
