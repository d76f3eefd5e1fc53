/*
 * Checks what the wrapper asks of the Singular SDK, and in what order, through an implementation
 * that records calls instead of making them. The fixture installs the recorder, hooks up the
 * wrapper and the ad tracking, and creates the component. Loading a configuration then decides
 * between starting the SDK and stopping all tracking. Calls, events and revenues go into separate
 * lists, so order can be compared within a list but not between them.
 */
#include "sdk/analytics/singular/singular_wrapper.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "sdk/analytics/singular/singular_sdk.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using namespace Kestrune;

// A distinctive text, so finding it in the log can only mean that the secret was written there.
constexpr const char* kSecret = "s3cr3t-never-shown";

struct RecordingSingular : ISingularSdk {
    void SetSessionTimeout(int seconds) override { calls.push_back("timeout " + std::to_string(seconds)); }
    void SetApiKey(const std::string& key) override { calls.push_back("key " + key); }
    // Kept out of `calls`, so the secret is compared on its own and the expected call lists do not
    // contain it.
    void SetApiSecret(const std::string& secret) override { secret_given = secret; }
    // Answers by the secret alone; a missing key makes no difference to this recorder.
    bool ApiKeyAndSecretSet() const override { return !secret_given.empty(); }
    void StopAllTracking() override {
        stopped = true;
        calls.push_back("stop");
    }
    bool IsAllTrackingStopped() const override { return stopped; }
    void ResumeAllTracking() override {
        stopped = false;
        calls.push_back("resume");
    }
    void SetGlobalProperty(const std::string& key, const std::string& value, bool overrideExisting) override {
        calls.push_back(fmt::format("property {}={} {}", key, value, overrideExisting));
    }
    void LimitDataSharing(bool limit) override { calls.push_back(fmt::format("limit {}", limit)); }
    void TrackingUnder13() override { calls.push_back("under 13"); }
    void InitializeSingularSdk() override { calls.push_back("initialise"); }
    void Event(const std::string& name, const Arguments& arguments) override {
        std::string line = name;
        // Arguments are written in the container's iteration order, which the expected lines have
        // to follow.
        for (const auto& [key, value] : arguments) line += " " + key + "=" + value;
        events.push_back(line);
    }
    void AdRevenue(const SingularAdData& data) override {
        // An absent placement or network is written as "-", which sets it apart from one that is
        // present but empty.
        revenues.push_back(fmt::format("{} {} {} placement={} network={}", data.ad_platform, data.currency,
                                       data.revenue, data.placement_name.value_or("-"),
                                       data.network_name.value_or("-")));
    }
    void SetConversionValueUpdatedHandler(std::function<void(int value)> handler) override {
        // Held so that a test can raise the update itself, as the SDK would.
        conversion_value_updated = std::move(handler);
    }
    bool stopped = false;
    std::string secret_given;
    std::function<void(int value)> conversion_value_updated;
    std::vector<std::string> calls, events, revenues;
};

class SingularWrapperTest : public SdkTest {
protected:
    SingularWrapperTest() {
        SavedData::Init();
        sdk = std::make_shared<RecordingSingular>();
        // The recorder is in place before the wrapper is hooked up and created, so their first
        // calls already reach it.
        SingularSdk::Set(sdk);
        // The wrapper reacts to the configuration being loaded, so it is registered here, before a
        // test can call Configure.
        SingularWrapper::AddInitEvent();
        SingularAdTracking::Init();
        engine::NewObject("SingularWrapper").Add<SingularWrapper>();
    }

    // The values are pasted into the JSON without escaping, so they must not contain quotes or
    // backslashes. A failed assertion leaves this helper but not the calling test.
    void Configure(const std::string& key, const std::string& secret) {
        ASSERT_TRUE(AppConfig::InitData(R"({"settings":{"singular_api_key":")" + key + R"(","singular_api_secret":")" +
                                        secret + R"("}})"));
    }

    std::shared_ptr<RecordingSingular> sdk;
};

TEST_F(SingularWrapperTest, StartsWithTheConfiguredKeysOnceAndSendsTheAppOpen) {
    // Starting from a stopped SDK is what makes "resume" appear in the expected calls.
    sdk->stopped = true;
    Configure("key-1", kSecret);
    Configure("key-2", kSecret);  // the handler has gone
    ASSERT_TRUE(SingularWrapper::is_initialized());
    // Worked out from the memory of the machine running the test, so the expected property holds
    // on any of them.
    const std::string ram = std::to_string(SingularWrapper::RamGigabytes(engine::Device::SystemMemoryMegabytes()));
    // The whole list is compared: the settings come before "initialise", and "key-2" appears
    // nowhere because the second configuration is ignored.
    EXPECT_EQ(sdk->calls,
              (std::vector<std::string>{"timeout 43200", "resume", "key key-1", "property ram=" + ram + " true",
                                        "limit true", "under 13", "initialise"}));
    EXPECT_EQ(sdk->secret_given, kSecret);
    EXPECT_EQ(sdk->events, std::vector<std::string>{"app_open"});
    EXPECT_FALSE(log.Has(kSecret));
}

TEST_F(SingularWrapperTest, WithoutASecretAllTrackingStopsAndNothingIsSent) {
    Configure("key-1", "");
    EXPECT_FALSE(SingularWrapper::is_initialized());
    // Stopping is the one call made: no key is handed over and the SDK is not initialised.
    EXPECT_EQ(sdk->calls, std::vector<std::string>{"stop"});
    // Even an explicit request for the event is dropped while the wrapper has not started.
    SingularWrapper::AppOpenEvent();
    EXPECT_TRUE(sdk->events.empty());
}

TEST_F(SingularWrapperTest, AConversionValueUpdateFromTheSdkIsLogged) {
    Configure("key-1", kSecret);
    ASSERT_TRUE(sdk->conversion_value_updated);
    sdk->conversion_value_updated(12);
    EXPECT_TRUE(log.Has("Singular updated conversion value to 12"));
}

TEST(SingularRamTest, MemoryIsGivenInWholeGigabytesRoundedHalfToEven) {
    // Divided by 1024, 3584 is 3.5 and goes to the even 4, while 2560 is 2.5 and goes to the even
    // 2. 512 is 0.5, which would round to 0, but the result is never below 1.
    const std::pair<long long, int> cases[] = {{3584, 4}, {2560, 2}, {512, 1}, {0, 1}, {8192, 8}};
    for (const auto& [megabytes, gigabytes] : cases) EXPECT_EQ(SingularWrapper::RamGigabytes(megabytes), gigabytes);
}

TEST_F(SingularWrapperTest, OnAFirstRunTheFirstOpenWaitsFiveSecondsOfGameTime) {
    Configure("key-1", kSecret);
    // With the scale at 0 game time stands still, so ten real seconds bring the first open no
    // nearer.
    engine::Time::SetScale(0);
    RunSeconds(10);
    EXPECT_FALSE(SingularWrapper::first_open_tracked());
    engine::Time::SetScale(1);
    // 4.9 seconds stay short of the five and a further 0.2 pass them. The last ten seconds show
    // that the event is not repeated.
    RunSeconds(4.9);
    EXPECT_FALSE(SingularWrapper::first_open_tracked());
    RunSeconds(0.2);
    EXPECT_TRUE(SingularWrapper::first_open_tracked());
    RunSeconds(10);
    EXPECT_EQ(sdk->events, (std::vector<std::string>{"app_open", "first_open"}));
}

TEST_F(SingularWrapperTest, ShownAdsSendTheirMilestonesAndRevenue) {
    SingularAdTracking tracking;
    // Revenue goes to the SDK even before it has started.
    const ImpressionData data{
        .ad_placement = "", .ad_platform = "max", .ad_source = "net", .currency = "USD", .value = 0.5};
    tracking.TrackAdImpressionEvent("OrvaAds", "video", "1", "gift", &data);
    EXPECT_TRUE(sdk->events.empty());
    // The empty placement arrives as an absent one, hence "-". The missing "ad_finished" event
    // shows that events, unlike revenue, wait for the start.
    EXPECT_EQ(sdk->revenues, std::vector<std::string>{"max USD 0.5 placement=- network=net"});

    Configure("key-1", kSecret);
    // Drops the "app_open" sent by the start.
    sdk->events.clear();
    struct Case {
        int day;
        std::string count;
        std::vector<std::string> events;
    };
    // The 24-hour milestone for 8 ads fires on day 0 and not on day 1. The one for 30 does not
    // depend on the day and fires on day 5 too. Ten ads on day 0 reach both kinds.
    const Case cases[] = {
        {0, "8", {"ad_finished ad_network=OrvaAds ad_type=video finished_count=8", "ad_finished_24h_8"}},
        {1, "8", {"ad_finished ad_network=OrvaAds ad_type=video finished_count=8"}},
        {5, "30", {"ad_finished ad_network=OrvaAds ad_type=video finished_count=30", "ad_finished_30"}},
        {0,
         "10",
         {"ad_finished ad_network=OrvaAds ad_type=video finished_count=10", "ad_finished_10", "ad_finished_24h_10"}},
    };
    for (const Case& item : cases) {
        sdk->events.clear();
        // Without impression data the milestones are still sent. The plain event and milestone
        // come from this call and the 24-hour one from the next, which fixes the expected order.
        tracking.TrackAdImpressionEvent("OrvaAds", "video", item.count, "gift", nullptr);
        tracking.TrackAdDayImpressionEvents(item.day, "OrvaAds", "video", item.count);
        EXPECT_EQ(sdk->events, item.events) << item.day << " " << item.count;
    }
}

}  // namespace
}  // namespace tests
