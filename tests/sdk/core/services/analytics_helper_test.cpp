/*
 * Checks how ad impressions and ad revenue travel from AnalyticsHelper to the registered hooks,
 * and when GoogleAnalytics agrees to send. The fixture registers one recording hook per tracker in
 * three hook lists, and the hooks write what they receive as text into one shared list that the
 * tests compare. The counts and day numbers in those lines come from saved data, so the order of
 * shows within a test and the restarts over the same data folder affect the expected text.
 */
#include "sdk/core/services/analytics_helper.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "sdk/analytics/hub/google_analytics.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/ad_stats_slots.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using namespace Kestrune;
using namespace std::chrono;

// What every hook heard, as short lines.
struct Heard {
    std::vector<std::string> lines;
};

// One object serves all three hook interfaces, so impression, revenue and day lines land in a
// single list in the order they were raised. The Heard is held by reference and must outlive every
// call to the hook.
class RecordingHook : public AnalyticsHelper::IOnTrackAdImpressionEvent,
                      public AnalyticsHelper::IOnTrackAdRevenueEvent,
                      public AnalyticsHelper::IOnTrackAdDayImpressionEvents {
public:
    RecordingHook(AnalyticsHelper::Trackers tracker, Heard& heard) : tracker_(tracker), heard_(heard) {}
    AnalyticsHelper::Trackers GetTracker() const override { return tracker_; }
    void TrackAdImpressionEvent(const std::string& network, const std::string& adType, const std::string& count,
                                const OptionalText& keyword, const ImpressionData* data) override {
        // Each line starts with the tracker's number, and a missing keyword or missing impression
        // data is written as "-". "2 impression OrvaAds video 3 gift -" is tracker 2, the third
        // counted ad, keyword gift, no data.
        heard_.lines.push_back(fmt::format("{} impression {} {} {} {} {}", int(tracker_), network, adType, count,
                                           keyword.value_or("-"), data ? data->ad_source : "-"));
    }
    void TrackAdRevenueEvent(const std::string&, const std::string& adType, const OptionalText& count,
                             const OptionalText& keyword, const ImpressionData& data) override {
        heard_.lines.push_back(fmt::format("{} revenue {} {} {} {}", int(tracker_), adType, count.value_or("-"),
                                           keyword.value_or("-"), data.value));
    }
    void TrackAdDayImpressionEvents(int days, const std::string&, const std::string&,
                                    const std::string& count) override {
        // Network and ad type are dropped here, so "4 day 0 2" reads as tracker 4, day 0, count 2.
        heard_.lines.push_back(fmt::format("{} day {} {}", int(tracker_), days, count));
    }

private:
    AnalyticsHelper::Trackers tracker_;
    Heard& heard_;
};

class AnalyticsHelperTest : public SdkTest {
protected:
    AnalyticsHelperTest() { Start(); }

    // Runs once from the constructor and again after each relaunch. The day test expects a single
    // line per show, so it relies on the restart having dropped the hooks registered earlier.
    void Start() {
        SavedData::Init();
        for (auto tracker : {AnalyticsHelper::firebase, AnalyticsHelper::singular, AnalyticsHelper::quorlet}) {
            auto hook = std::make_shared<RecordingHook>(tracker, heard);
            AnalyticsHelper::onTrackAdImpressionEvents().push_back(hook);
            AnalyticsHelper::onTrackAdRevenueEvents().push_back(hook);
            AnalyticsHelper::onTrackAdDayImpressionEvents().push_back(hook);
        }
        AdStatsSlots::invoke_impression_event = [this] { ++impression_events; };
    }

    // The same data folder, with the wall clock starting at `start`.
    void LaunchAt(engine::WallTime start) {
        // The engine is shut down before it is launched again, and the data folder and app details
        // are set in between. Keeping the folder is what lets the first launch time and the ad
        // count carry over.
        engine::Application::Shutdown();
        engine::Files::SetDataFolder(data_folder.path());
        engine::Device::SetApp({.bundle_id = "com.pebblebrook.test", .version = "1.2.3", .build_number = "7"});
        engine::Application::Launch({.first_scene = -1, .wall_start = start});
        heard.lines.clear();
        Start();
    }

    // The counter goes up before the event is tracked, so the reported count includes the ad being
    // shown and the first show reports 1.
    void Show(const std::string& adType, int mask, const OptionalText& keyword = "gift") {
        AnalyticsHelper::IncreaseAdImpressionCounter();
        AnalyticsHelper::TrackAdImpressions("OrvaAds", "show", keyword, adType, nullptr, mask);
    }

    // The slot is static and its lambda captures this, so it is emptied before the fixture goes
    // away.
    ~AnalyticsHelperTest() override { AdStatsSlots::invoke_impression_event = {}; }

    Heard heard;
    int impression_events = 0;
};

TEST_F(AnalyticsHelperTest, AnImpressionReachesTheHooksWithinTheMaskAndCountsFullScreenAdsOnce) {
    struct Case {
        int mask;
        std::string type;
        std::vector<std::string> lines;  // after the count
        int impression_events;
    };
    // The cases share one session and the count keeps rising, so they cannot be reordered without
    // changing the expected lines. The mask selects trackers by bit: 6 is 2 + 4, which leaves out
    // tracker 1. With mask 0 no hook is called, yet the playable ad still raises the scheduler's
    // event.
    const Case cases[] = {
        {7,
         "video",
         {"1 impression OrvaAds video 1 gift -", "2 impression OrvaAds video 1 gift -",
          "4 impression OrvaAds video 1 gift -", "1 day 0 1", "2 day 0 1", "4 day 0 1"},
         1},
        {6,
         "interstitial",
         {"2 impression OrvaAds interstitial 2 gift -", "4 impression OrvaAds interstitial 2 gift -", "2 day 0 2",
          "4 day 0 2"},
         1},
        // The scheduler's impression event does not depend on the mask.
        {3,
         "video",
         {"1 impression OrvaAds video 3 gift -", "2 impression OrvaAds video 3 gift -", "1 day 0 3", "2 day 0 3"},
         1},
        {7,
         "banner",
         {"1 impression OrvaAds banner 4 gift -", "2 impression OrvaAds banner 4 gift -",
          "4 impression OrvaAds banner 4 gift -", "1 day 0 4", "2 day 0 4", "4 day 0 4"},
         0},
        {7, "panel", {}, 0},  // counted, yet reaches no hook
        {0, "playable", {}, 1},
    };
    for (const Case& item : cases) {
        heard.lines.clear();
        impression_events = 0;
        Show(item.type, item.mask);
        EXPECT_EQ(heard.lines, item.lines) << item.mask << " " << item.type;
        EXPECT_EQ(impression_events, item.impression_events) << item.mask << " " << item.type;
    }
    // All six shows are counted, including the panel and the playable ad that no hook heard about.
    EXPECT_EQ(SavedData::GetInt("total_ads_finished"), 6);

    heard.lines.clear();
    // The full mask and a known ad type are used here, so only the "click" event type can explain
    // the silence.
    AnalyticsHelper::TrackAdImpressions("OrvaAds", "click", "gift", "video", nullptr, 7);
    EXPECT_TRUE(heard.lines.empty());
}

TEST_F(AnalyticsHelperTest, AnAdShownWithoutALocationIsReportedWithNone) {
    const ImpressionData data{.ad_source = "net"};
    AnalyticsHelper::IncreaseAdImpressionCounter();
    AnalyticsHelper::TrackAdImpressions("OrvaAds", "show", std::nullopt, "video", &data, 1);
    // An ad has been counted by now, so revenue carries the count 1. The data sets no value, which
    // prints as 0.
    AnalyticsHelper::TrackAdRevenueEvents("OrvaAds", "revenue", std::nullopt, "video", &data, 4);
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"1 impression OrvaAds video 1 - net", "1 day 0 1", "4 revenue video 1 - 0"}));
}

TEST_F(AnalyticsHelperTest, RevenueNeedsItsEventTypeAndImpressionData) {
    const ImpressionData data{.value = 0.25};
    // Each of the first two calls breaks just one condition, first the missing data and then the
    // wrong event type, while the mask admits every tracker.
    AnalyticsHelper::TrackAdRevenueEvents("OrvaAds", "revenue", "gift", "video", nullptr, 7);
    AnalyticsHelper::TrackAdRevenueEvents("OrvaAds", "show", "gift", "video", &data, 7);
    EXPECT_TRUE(heard.lines.empty());
    AnalyticsHelper::TrackAdRevenueEvents("OrvaAds", "revenue", "gift", "video", &data, 6);
    // The count is the saved text, missing while no ad was ever shown.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"2 revenue video - gift 0.25", "4 revenue video - gift 0.25"}));
}

TEST_F(AnalyticsHelperTest, DaysSinceInstallAreTruncatedTowardZeroAndNoneWhenNegative) {
    const engine::WallTime installed =
        engine::WallTime(seconds(static_cast<long long>(SavedData::first_launch_timestamp())));
    ASSERT_GT(SavedData::first_launch_timestamp(), 0);
    struct Case {
        engine::WallTime now;
        std::vector<std::string> days;
    };
    // With 24-hour days, 36 hours is 1.5 and becomes 1, 12 hours back is -0.5 and becomes 0, and
    // 48 hours back is -2, which reports nothing. The count in the second case is 2 because it
    // survives the relaunch.
    const Case cases[] = {
        {installed + hours(36), {"1 day 1 1"}},
        {installed - hours(12), {"1 day 0 2"}},  // a clock set back half a day still gives day 0
        {installed - hours(48), {}},
    };
    for (const Case& item : cases) {
        LaunchAt(item.now);
        Show("video", 1);
        std::vector<std::string> days;
        for (const auto& line : heard.lines) {
            // The same show also records an impression line, which is filtered out here.
            if (line.find(" day ") != std::string::npos) days.push_back(line);
        }
        EXPECT_EQ(days, item.days);
    }
}

TEST_F(AnalyticsHelperTest, TheCountryGateTurnsCollectionOffForListedCountriesAndAnEmptyList) {
    struct Case {
        bool settings;
        bool disabled;
        std::string countries;
        std::string country;
        bool collects;
    };
    // Without settings the answer is no, even for a country that is not listed. The list is split
    // at semicolons and compared without regard to case, so "lt" matches "LT" in "us;LT" while
    // "de" passes.
    const Case cases[] = {
        {false, false, "us", "de", false},   {true, true, "us", "de", false},    {true, false, "", "de", false},
        {true, false, "us;LT", "lt", false}, {true, false, "us;LT", "de", true}, {true, false, "us;LT", "LT", false},
    };
    for (const Case& item : cases) {
        // Each case starts from absent settings, so nothing set by the previous one can leak into
        // it.
        AppConfig::settings.reset();
        if (item.settings) {
            AppConfig::settings.emplace();
            AppConfig::settings->ga_disabled = item.disabled;
            AppConfig::settings->ga_disabled_countries = item.countries;
        }
        AppConfig::info.country = item.country;
        EXPECT_EQ(GoogleAnalytics::CanSendEvent(), item.collects) << item.countries << " " << item.country;
    }
    AppConfig::settings.reset();
}

}  // namespace
}  // namespace tests
