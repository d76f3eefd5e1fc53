/*
 * Runs FirebaseWrapper and FirebaseAdTrackingListener against a fake SDK that turns each logged
 * event into one line of text, so a single comparison checks names, parameters and their order.
 * The fixture puts the fake in place before a test creates the wrapper object. A test then creates
 * the wrapper, runs frames so the posted dependency answer arrives, supplies a configuration and
 * lets time pass until the wrapper has polled it. Events are read from the fake a frame or more
 * after they were raised.
 */
#include "sdk/analytics/firebase/firebase_wrapper.h"

#include <gtest/gtest.h>

#include "engine/core/main_thread.h"
#include "engine/core/object.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using namespace Kestrune;

std::string Describe(const FirebaseParameter& parameter) {
    return parameter.name + "=" +
           std::visit(
               [](const auto& value) -> std::string {
                   // The branch has to be chosen at compile time: with a plain if, returning a
                   // number as std::string would not compile for the numeric alternatives.
                   if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                       return value;
                   } else {
                       return fmt::format("{}", value);
                   }
               },
               parameter.value);
}

struct RecordingFirebase : IFirebaseSdk {
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
        // The answer is posted instead of given inside the call, so the wrapper is not ready until
        // a later frame. The status is copied at this moment, so a test must set it before the
        // wrapper asks.
        engine::MainThread::Post([done, status = status] { done(status); });
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override {
        std::string line = name;
        for (const auto& parameter : parameters) line += " " + Describe(parameter);
        events.push_back(line);
    }
    DependencyStatus status = DependencyStatus::Available;
    // Empty until the wrapper decides, so a comparison with false also fails when the wrapper said
    // nothing at all.
    std::optional<bool> collecting;
    std::vector<std::string> events;
};

class FirebaseWrapperTest : public SdkTest {
protected:
    FirebaseWrapperTest() {
        SavedData::Init();
        sdk = std::make_shared<RecordingFirebase>();
        FirebaseSdk::Set(sdk);
        FirebaseAdTrackingListener::Init();
    }

    // The list is pasted into the JSON as it is, so it must not contain quotes. The country is de,
    // so the default list "us" leaves collection on and "de;us" turns it off. A failed ASSERT here
    // leaves only this helper; the calling test goes on.
    void Start(const std::string& disabled_countries = "us") {
        engine::NewObject("FirebaseWrapper").Add<FirebaseWrapper>();
        RunFrames(2);
        ASSERT_TRUE(AppConfig::InitData(R"({"info":{"country":"de"},"settings":{"ga_disabled_countries":")" +
                                        disabled_countries + R"("}})"));
        // A little over a second, to outlast the wait between two polls of the configuration.
        RunSeconds(1.1);
        ASSERT_TRUE(FirebaseWrapper::is_initialized());
    }

    // Reports one finished ad the way the game would, as a total and as a count for the day held
    // in the fixture. The data pointer refers to the parameter and dies with this call, while the
    // tests read the events a frame later.
    void Impression(int count, std::optional<ImpressionData> data = std::nullopt) {
        const std::string text = std::to_string(count);
        const std::shared_ptr<FirebaseAdTrackingListener> listener = std::make_shared<FirebaseAdTrackingListener>();
        listener->TrackAdImpressionEvent("OrvaAds", "video", text, "gift", data ? &*data : nullptr);
        listener->TrackAdDayImpressionEvents(day, "OrvaAds", "video", text);
    }

    std::shared_ptr<RecordingFirebase> sdk;
    int day = 0;
};

TEST_F(FirebaseWrapperTest, EventsWaitForTheConfigurationAndMilestonesFollowTheCount) {
    engine::NewObject("FirebaseWrapper").Add<FirebaseWrapper>();
    // Raised before the wrapper is ready, so it has to be held back. It must come out exactly once
    // after the configuration arrives.
    FirebaseWrapper::TrackEvent("shop", "buy", "hat", 2.5);
    RunSeconds(3);
    EXPECT_TRUE(sdk->events.empty());  // no configuration yet
    ASSERT_TRUE(AppConfig::InitData(R"({"info":{"country":"de"},"settings":{"ga_disabled_countries":"us"}})"));
    RunSeconds(2.1);  // within about a second of its poll
    EXPECT_EQ(sdk->collecting, true);
    EXPECT_EQ(sdk->events, std::vector<std::string>{"custom_event category=shop action=buy label=hat value=2.5"});

    struct Case {
        int day;
        int count;
        std::vector<std::string> events;
    };
    // Count 20 is a milestone of both series on day 0. Count 8 raises only the 24h event, and day
    // -1 still gets it. Count 15 on day 3 raises neither, leaving the two plain events.
    const Case cases[] = {
        {0,
         20,
         {"ad_finished ad_network=OrvaAds ad_type=video finished_count=20", "ad_finished_20", "ad_impression_day day=0",
          "ad_finished_24h_20"}},
        {3, 15, {"ad_finished ad_network=OrvaAds ad_type=video finished_count=15", "ad_impression_day day=3"}},
        {-1,
         8,
         {"ad_finished ad_network=OrvaAds ad_type=video finished_count=8", "ad_impression_day day=-1",
          "ad_finished_24h_8"}},
    };
    for (const Case& item : cases) {
        // Each row compares the full list, so lines of the row before must be gone.
        sdk->events.clear();
        day = item.day;
        Impression(item.count);
        RunFrames(1);
        EXPECT_EQ(sdk->events, item.events) << item.count;
    }
}

TEST_F(FirebaseWrapperTest, TheImpressionRecordCarriesAWhitelistedCurrencyAndBypassesTheGate) {
    Start("de;us");  // the country is gated off
    EXPECT_EQ(sdk->collecting, false);
    // Passing data adds a direct ad_impression record to the finished and day events. The latter
    // two go through the gate and are dropped here.
    Impression(10, ImpressionData{.ad_platform = "max",
                                  .ad_source = "net",
                                  .ad_unit_name = "unit",
                                  .ad_format = "REWARDED",
                                  .currency = "eur",
                                  .value = 0.02});
    RunFrames(1);
    // Only the direct record reaches the SDK, which was told not to collect.
    EXPECT_EQ(sdk->events, std::vector<std::string>{"ad_impression ad_platform=max ad_source=net ad_unit_name=unit "
                                                    "ad_format=REWARDED currency=EUR value=0.02"});
    // Letter case is ignored and the result is upper case. An empty or unlisted code gives USD
    // instead of being passed on.
    const std::pair<const char*, const char*> currencies[] = {
        {"eur", "EUR"}, {"JPY", "JPY"}, {"", "USD"}, {"XYZ", "USD"}, {"usd ", "USD"}};
    for (const auto& [given, used] : currencies) EXPECT_EQ(FirebaseWrapper::WhitelistedCurrency(given), used);
}

TEST_F(FirebaseWrapperTest, AnImpressionWithDataTellsTheRevenueInTheFinishedEvent) {
    Start();
    Impression(3, ImpressionData{.ad_platform = "max",
                                 .ad_source = "net",
                                 .ad_unit_name = "unit",
                                 .ad_format = "INTER",
                                 .currency = "GBP",
                                 .value = 0.5});
    RunFrames(1);
    // Guards the indexing below. More than two lines are allowed because Impression also raises
    // the day event, which this test leaves unchecked.
    ASSERT_GE(sdk->events.size(), 2u);
    EXPECT_EQ(sdk->events[0],
              "ad_finished ad_network=OrvaAds ad_type=video finished_count=3 ad_platform=max ad_source=net "
              "ad_unit_name=unit ad_format=INTER currency=USD revenue=0.5");
    EXPECT_EQ(sdk->events[1],
              "ad_impression ad_platform=max ad_source=net ad_unit_name=unit ad_format=INTER "
              "currency=GBP value=0.5");
}

TEST_F(FirebaseWrapperTest, AFailedDependencyCheckLeavesTheWrapperAsleep) {
    log.ExpectError("Could not resolve all Firebase dependencies: UnavailableMissing");
    // Must come before the wrapper is created, since the fake copies the status when it is asked.
    sdk->status = DependencyStatus::UnavailableMissing;
    engine::NewObject("FirebaseWrapper").Add<FirebaseWrapper>();
    FirebaseWrapper::LogEvent("shop");
    ASSERT_TRUE(AppConfig::InitData(R"({"settings":{"ga_disabled_countries":"us"}})"));
    // Longer than the wait that releases held events in the first test, so the silence comes from
    // the failed check and not from too little time.
    RunSeconds(3);
    EXPECT_FALSE(FirebaseWrapper::is_initialized());
    EXPECT_TRUE(sdk->events.empty());
}

}  // namespace
}  // namespace tests
