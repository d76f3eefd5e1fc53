/*
 * Tests three meters on simulated time: the frame rate per minute, the ads watched by certain
 * minutes of play, and the average frame rate of a location. Fake listeners and a fake Firebase
 * SDK write each report as text for comparison. The first two meters are updated by hand after
 * each frame, while the location meter is a component that runs with the engine's frames. Saved
 * data carries the state of the last two across RelaunchApp, after which SavedData::Init has to
 * run again before the meter is used. Hooks set by a fixture or test are cleared in the destructor
 * because they outlive it.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/ui/text.h"
#include "sdk/analytics/firebase/firebase_sdk.h"
#include "sdk/analytics/meters/ads_per_minute_tracker.h"
#include "sdk/analytics/meters/fps_tracker_controller.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/ad_stats_slots.h"
#include "sdk/core/services/quorlet_listener.h"
#include "sdk/core/services/sdk_debug.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using namespace Kestrune;

struct RecordingListener : IFPSTrackerListener {
    // Never holds a report back, so the calls show everything the controller wanted to send.
    bool CanSendEvent() override { return true; }
    void Track(int second, int totalFps, int minuteFps) override {
        calls.push_back(fmt::format("{} {} {}", second, totalFps, minuteFps));
    }
    std::vector<std::string> calls;
};

class FpsTrackerTest : public SdkTest {
protected:
    FpsTrackerTest() { FPSTrackerController::Init(); }

    // Each frame is paired with one Update, so the controller counts exactly the frames given
    // here.
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            engine::Application::Frame(seconds);
            FPSTrackerController::Update();
        }
    }
};

TEST_F(FpsTrackerTest, EachFullMinuteGivesTheRatesRoundedHalfToEven) {
    auto listener = std::make_shared<RecordingListener>();
    FPSTrackerController::SetFpsTracker(listener);
    // No pointer to this second listener is kept; the check on the first one's calls below shows
    // that it was not replaced.
    FPSTrackerController::SetFpsTracker(std::make_shared<RecordingListener>());  // the first one stays
    std::vector<std::string> raised;
    FPSTrackerController::FpsTracked().Add([&](std::int64_t minutes, int total, int minute) {
        raised.push_back(fmt::format("{} {} {}", minutes, total, minute));
    });

    // 1920 frames of 1/32 second make 60 seconds. One frame less is 59.96875 seconds, so no minute
    // is full yet.
    Frames(1920 - 1, 1.0 / 32);  // binary fractions of a second add up exactly
    EXPECT_TRUE(raised.empty());
    Frames(1, 1.0 / 32);
    EXPECT_EQ(raised, std::vector<std::string>{"1 32 32"});
    // 1770 frames in the next minute: 29.5 a second, which rounds to 30; then 1830 frames, 30.5, which does too.
    Frames(150, 1.0 / 16);
    // 150 frames of 1/16 second take 9.375 seconds and these 1620 take 50.625, which is 60
    // together. The total is then 3690 frames in 120 seconds, 30.75, reported as 31.
    Frames(1620, 1.0 / 32);
    Frames(90, 1.0 / 16);
    // Again 5.625 + 54.375 = 60 seconds. The total becomes 5520 frames in 180 seconds, about
    // 30.67, so it stays at 31.
    Frames(1740, 1.0 / 32);
    EXPECT_EQ(raised, (std::vector<std::string>{"1 32 32", "2 31 30", "3 31 30"}));
    // The listener is told the elapsed seconds where the event above carries minutes; the two
    // rates are the same.
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"60 32 32", "120 31 30", "180 31 30"}));
    EXPECT_EQ(FPSTrackerController::MinutesPassed(), 3);
}

struct RecordingFirebase : IFirebaseSdk {
    // The callback is never called, yet the tests below expect events, so the ads meter must not
    // depend on this answer.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)>) override {}
    void SetAnalyticsCollectionEnabled(bool) override {}
    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override {
        std::string line = name;
        for (const auto& parameter : parameters) {
            // Expects whole numbers only: std::get throws if a parameter holds another type, which
            // fails the test.
            line += " " + parameter.name + "=" + std::to_string(std::get<std::int64_t>(parameter.value));
        }
        events.push_back(line);
    }
    std::vector<std::string> events;
};

class AdsPerMinuteTest : public SdkTest {
protected:
    AdsPerMinuteTest() {
        firebase = std::make_shared<RecordingFirebase>();
        FirebaseSdk::Set(firebase);
        // Reads the member at each call, so a test can change the counts at any time, even after
        // Init.
        AdStatsSlots::show_counts = [this] { return counts; };
    }
    // The hook captures this fixture, so leaving it set would give later tests a dangling pointer.
    ~AdsPerMinuteTest() override { AdStatsSlots::show_counts = {}; }

    // Play time in steps of the longest frame, without the tracker.
    void Play(double minutes) {
        // SavedData::Update follows each frame so that the play time grows. The tracker is not
        // updated, so milestones can pass unnoticed until the next Tick.
        for (double played = 0; played < minutes * 60; played += 1.0 / 3) {
            engine::Application::Frame(1.0 / 3);
            SavedData::Update();
        }
    }
    void Tick() {
        engine::Application::Frame(1.0 / 60);
        AdsPerMinuteTracker::Update();
    }

    std::shared_ptr<RecordingFirebase> firebase;
    AdShowCounts counts;
};

TEST_F(AdsPerMinuteTest, AFirstRunIsTrackedAndPassedMilestonesGoOutOneAFrame) {
    SavedData::Init();
    AdsPerMinuteTracker::Init();
    ASSERT_TRUE(AdsPerMinuteTracker::IsEnabled());
    // Interstitials and interstitial videos are reported as one number, 10 + 4 = 14.
    counts = {.interstitials_shown = 10, .interstitial_videos_shown = 4, .rewarded_videos_shown = 3};
    Play(25);
    Tick();
    EXPECT_TRUE(firebase->events.empty());
    Play(105);  // 130 minutes in all, as after restored data
    // Three milestones, 30, 60 and 120, lie behind at 130 minutes. The fourth tick shows that
    // nothing follows the last of them.
    for (int i = 0; i < 4; ++i) Tick();
    EXPECT_EQ(firebase->events,
              (std::vector<std::string>{"ads_in_30_mins rewardedWatched=3 interstitialWatched=14 playableWatched=0",
                                        "ads_in_60_mins rewardedWatched=3 interstitialWatched=14 playableWatched=0",
                                        "ads_in_120_mins rewardedWatched=3 interstitialWatched=14 playableWatched=0"}));
    // The fields are the enabled flag, the last milestone sent, then interstitials, rewarded
    // videos and playables.
    EXPECT_EQ(SavedData::GetJSON("AdsPerMinute"), "1|120|14|3|0");

    // The next run goes on from the saved line, adding its own ads.
    SavedData::Save();
    // The write has to be finished before the relaunch, or the next run could miss the line.
    SavedData::WaitForWrites();
    RelaunchApp();
    SavedData::Init();
    AdsPerMinuteTracker::Init();
    // Counts start anew in each run and are added to the saved ones: rewarded 3 + 2 = 5, playables
    // 0 + 1 = 1, interstitials unchanged at 14.
    counts = {.rewarded_videos_shown = 2, .playables_shown = 1};
    ASSERT_TRUE(AdsPerMinuteTracker::data());
    EXPECT_EQ(AdsPerMinuteTracker::data()->lastMinuteTracked, 120);
    EXPECT_EQ(AdsPerMinuteTracker::data()->ToLine(), "1|120|14|5|1");
}

TEST_F(AdsPerMinuteTest, AnInstallationThatWasNotOnItsFirstRunIsNeverTracked) {
    SavedData::Init();
    // The tracker was not initialised in the first run, so the second finds saved data from an
    // earlier run but no line of its own.
    RelaunchApp();
    SavedData::Init();
    AdsPerMinuteTracker::Init();
    EXPECT_FALSE(AdsPerMinuteTracker::IsEnabled());
    // Past the 30 minute milestone, so an enabled tracker would have sent something.
    Play(31);
    Tick();
    EXPECT_TRUE(firebase->events.empty());
}

TEST(AdsPerMinuteDataTest, TheSavedLineHoldsFiveIntegers) {
    const auto data = AdsPerMinuteTrackerData::FromLine("1|60|14|3|0");
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->enabled);
    EXPECT_EQ(data->lastMinuteTracked, 60);
    EXPECT_EQ(data->totalInterstitials, 14);
    // Too few fields, too many, a field that is no number and an empty field each reject the whole
    // line; no field falls back to a default.
    for (const char* bad : {"", "1|60|14|3", "1|60|14|3|0|9", "1|x|14|3|0", "1||14|3|0"}) {
        EXPECT_FALSE(AdsPerMinuteTrackerData::FromLine(bad)) << bad;
    }
}

struct LocationListener : IQuorletBaseListener {
    void TrackConfigLoaded(const std::string&, int) override {}
    void TrackFPS(int, int, int) override {}
    void TrackLocationFPS(const std::string& location, int fps) override {
        reports.push_back(location + " " + std::to_string(fps));
    }
    void TrackCustomEvent(const std::string&, const OptionalText&, const OptionalText&, const OptionalText&,
                          std::optional<double>, std::function<void(int)>) override {}
    void TrackPageView(const std::string&, std::optional<int>) override {}
    void TrackAdLoaded(int, bool, const OptionalText&, int, const std::string&, const std::string&) override {}
    void TrackInstall(const InstallTrackerData&) override {}
    void TrackAdFinished(const std::string&, const OptionalText&, const std::string&, const OptionalText&) override {}
    void TrackAdClick(const std::string&, const OptionalText&, const std::string&, const OptionalText&) override {}
    void TrackAdMisconfiguration(const std::string&, const std::vector<AppConfigAd>&) override {}
    std::vector<std::string> reports;
};

class SceneFpsTest : public SdkTest {
protected:
    SceneFpsTest() { Prepare(); }
    ~SceneFpsTest() override { SDKDebug::Slots::console_exists = SDKDebug::Slots::console_open = {}; }

    // Kept apart from the constructor because it is needed again after RelaunchApp. The fresh
    // listener starts without reports, so anything in it belongs to the new run.
    void Prepare() {
        SavedData::Init();
        listener = std::make_shared<LocationListener>();
        QuorletListener::SetListener(listener);
    }
    void Place() { engine::NewObject("Meter").Add<SceneFPSTracker>().locationName = "meadow"; }

    std::shared_ptr<LocationListener> listener;
};

TEST_F(SceneFpsTest, ALocationIsMeasuredOnceForTheLifeOfTheInstallation) {
    Place();
    engine::NewObject("Second").Add<SceneFPSTracker>();
    // Measuring starts about 5 seconds after the meter is placed and lasts 10. The checks stand at
    // 4.9, 5.1 and 15.2 seconds, just before and after each change.
    RunSeconds(4.9);
    EXPECT_FALSE(SceneFPSTracker::instance()->measuringInProgress());
    RunSeconds(0.2);
    EXPECT_TRUE(SceneFPSTracker::instance()->measuringInProgress());
    RunSeconds(10.1);
    EXPECT_EQ(listener->reports, std::vector<std::string>{"meadow 60"});
    EXPECT_EQ(SavedData::GetInt("tracked FPS_meadow"), 1);
    EXPECT_FALSE(engine::Scenes::FindByName("Second")->Get<SceneFPSTracker>());  // a second meter removes itself

    SavedData::Save();
    SavedData::WaitForWrites();
    RelaunchApp();
    Prepare();
    Place();
    // Longer than the 15.2 seconds that produced a report in the first run, so an empty list means
    // the saved key stopped the measurement.
    RunSeconds(16);
    EXPECT_TRUE(listener->reports.empty());
    EXPECT_TRUE(log.Has("FPS already tracked in 'meadow'"));
}

TEST_F(SceneFpsTest, WithTheConsoleOpenTheResultIsOnlyShownForTenSeconds) {
    SDKDebug::Slots::console_exists = SDKDebug::Slots::console_open = [] { return true; };
    Place();
    RunSeconds(15.2);
    const auto shown = engine::Scenes::FindByName("FPS measure container");
    ASSERT_TRUE(shown);
    const auto text = shown->Find("Text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Get<engine::Text>()->GetText(), "<b>'meadow' average FPS: 60. Measure duration: 10s.</b>");
    EXPECT_TRUE(listener->reports.empty());
    // Without the key the location does not count as tracked, so a later run can still measure and
    // report it.
    EXPECT_FALSE(SavedData::HasKey("tracked FPS_meadow"));
    RunSeconds(10.1);
    // The text is switched off, not looked up again; the pointer from before stays usable.
    EXPECT_FALSE(text->IsActiveSelf());
}

}  // namespace
}  // namespace tests
