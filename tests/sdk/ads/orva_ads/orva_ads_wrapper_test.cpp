/*
 * Tests the adapter between the ad scheduler and a native ads plugin, with a fake plugin that
 * records the calls it gets. Calls go down from the scheduler through the adapter and the host
 * object to the plugin; the answers come back as named engine messages posted to that host. The
 * adapter turns them into slot states, show results and analytics reports, which the fixture
 * stores as lines of text. The host must exist before the scheduler starts, because the adapter
 * binds to it during start-up. Most tests then load the slots, ask for a show and post callbacks
 * in the order a real show would send them.
 */
#include "sdk/ads/orva_ads/orva_ads_wrapper.h"

#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "sdk/ads/bridge/orva_ads.h"
#include "sdk/ads/services/ad_reporting_slots.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/sdk_debug.h"
#include "tests/sdk/ads/support/ads_fixture.h"
#include "tests/sdk/ads/support/fake_ads_plugin.h"

namespace tests {
namespace {

using Kestrune::Ads::OrvaAds;
using Kestrune::Ads::OrvaAdsWrapper;

// The publisher's adapter on the scheduler, talking to a plugin through the bridge host; the test sends the plugin's
// callbacks as the engine messages they are.
class OrvaAdsWrapperTest : public AdsTest {
protected:
    // Installs the reporting hooks before any test starts the scheduler, so reports made during
    // start-up are recorded too. Tests that care only about later ones clear the list first.
    OrvaAdsWrapperTest() {
        Kestrune::SavedData::Init();
        Kestrune::AdAnalyticsSlots::track_ad_impressions = [this](const std::string& title, const std::string& event,
                                                                  const auto& location, const std::string& type,
                                                                  const Kestrune::ImpressionData* record, int mask) {
            // One line holds title, event, keyword, type, value and mask, as in "OrvaAds show
            // watch_ad_button video 0.02 7". A missing location prints as "-" and a missing record
            // as -1.
            reports.push_back(fmt::format("{} {} {} {} {} {}", title, event,
                                          location ? location->keyword->getKeyword() : "-", type,
                                          record ? record->value : -1, mask));
        };
        Kestrune::AdAnalyticsSlots::track_ad_loaded = [this](int, bool success, const std::string& reason, int attempt,
                                                             const std::string& network, const std::string& format) {
            // Load results go to a list of their own as success, reason, attempt, network and
            // format, for example "false player crashed 0 OrvaAds video".
            loads.push_back(fmt::format("{} {} {} {} {}", success, reason, attempt, network, format));
        };
        Kestrune::AdAnalyticsSlots::track_ad_click = [this](const std::string& network, const std::string& source,
                                                            const std::string& format, const std::string& keyword) {
            // Clicks share the list with impressions, so the order between the two can be checked.
            // The brackets keep an empty source or keyword visible in the line.
            reports.push_back(fmt::format("click {} [{}] {} [{}]", network, source, format, keyword));
        };
    }

    // Ads on, the publisher's network, a rewarded and an interstitial location and a panel.
    void StartWithHost(bool with_host = true) {
        auto configuration = RewardedConfig();
        configuration->ad_networks[0].title = "OrvaAds";
        configuration->settings.interstitial_ads_enabled = true;
        configuration->ads->push_back(
            {.keyword = "dressup_item", .location_id = 2, .ad = {ConfiguredAd(17, "iv", "interstitial_video")}});
        configuration->ads->push_back(
            {.keyword = "tool_unlock", .location_id = 3, .ad = {ConfiguredAd(17, "i", "interstitial")}});
        configuration->ads->push_back(
            {.keyword = "start_panel", .location_id = 4, .ad = {ConfiguredAd(17, "p", "panel")}});
        configuration->ads->push_back(
            {.keyword = "in_game", .location_id = 5, .ad = {ConfiguredAd(17, "g", "in_game")}});
        // The rates stand under "all", so they apply whatever country the test runs with. The
        // video rate of 0.02 and the panel rate of 0.001 turn up again as the value in the
        // expected reports.
        configuration->settings.ad_rates_by_ad_network =
            std::vector<Kestrune::AppConfigSettingsAdImpressionRateByNetwork>{
                {.ad_service_id = 17, .rates_by_country = {{.country = "all", .video = 0.02, .panel = 0.001}}}};
        // Runs on the finished configuration and before it is handed over, so a test can override
        // any setting made above. It has to be assigned before StartWithHost is called.
        mutate(*configuration);
        Configure(configuration);
        // The object's name must match the one Callback posts to, and it must exist before Start,
        // or the adapter fails to bind and is left out.
        if (with_host) engine::NewObject("AdsHost").Add<OrvaAds>();
        OrvaAdsWrapper::RegisterAdService();
        Start();
        // The cast is not checked at run time; it holds because this adapter is the only one
        // registered here. Without a host the list is empty and at(0) would throw, hence the
        // condition.
        if (with_host) adapter = std::static_pointer_cast<OrvaAdsWrapper>(AdServices::ad_services.at(0));
    }

    // Sends a plugin event by method name and runs one frame, so its effects can be read on
    // return. Every call therefore also moves the clock on by a frame, which counts in the timed
    // tests.
    void Callback(const std::string& method, const std::string& text = {}) {
        engine::PostMessage("AdsHost", method, text);
        RunFrames(1);
    }

    // Gives the first slot of that type, or null when none is configured. Callers use the result
    // unchecked, so they may ask only for types that StartWithHost sets up.
    std::shared_ptr<AdData> Slot(const std::string& type) {
        for (const auto& slot : AdServices::unique_ads) {
            if (slot->type == type) return slot;
        }
        return nullptr;
    }

    // The scheduler asks for every slot, and the plugin answers with its loaded callbacks.
    void LoadAll() {
        // The first frame lets the scheduler send its load requests, so the slots are loading when
        // the answers arrive. No callback is sent for interstitial_video because the rewarded one
        // fills it too.
        RunFrames(1);
        for (const char* method :
             {"OnRewardedVideoLoadedCallback", "OnInterstitialLoadedCallback", "OnPanelLoadedCallback"}) {
            Callback(method);
        }
    }

    // Does nothing by default, so tests without special settings can leave it alone.
    std::function<void(AdConfig&)> mutate = [](AdConfig&) {};
    FakeAdsPlugin plugin;
    // Stays null when the fixture is started without a host.
    std::shared_ptr<OrvaAdsWrapper> adapter;
    std::vector<std::string> reports;
    std::vector<std::string> loads;
};

TEST_F(OrvaAdsWrapperTest, StartUpBindsThePluginAndPushesEverySettingInOrder) {
    mutate = [](AdConfig& c) {
        c.settings.orva_ads_debug_enabled = true;
        c.settings.orva_ads_cache_video_limit = 3;
        c.settings.orva_ads_get_vast_url = "https://vast.example.test";
    };
    StartWithHost();
    EXPECT_EQ(adapter->state, AdService::STATE_ENABLED);
    const std::vector<std::string>& calls = plugin.Calls();
    const auto init = std::find(calls.begin(), calls.end(), "init(Context)");
    ASSERT_NE(init, calls.end());
    // The half-open range takes the 37 calls right after init. With the first and the last one
    // pinned below, a setting added or dropped in between moves setInstallAppTracking away from
    // the end and fails the test.
    const std::vector<std::string> settings(init + 1, init + 38);
    EXPECT_EQ(settings.front(), "setDebugMode(true)");
    EXPECT_EQ(settings[1], "setCacheIdleTimeout(0)");
    EXPECT_EQ(settings[5], "setVastUrl(https://vast.example.test)");
    EXPECT_EQ(settings[7], "setCacheVideoLimit(3)");
    EXPECT_EQ(settings.back(), "setInstallAppTracking(true)");
    // Then the preload pass asks for every type the plugin serves.
    RunFrames(1);
    EXPECT_EQ(plugin.CallsTo("load").size(), 4u);
    EXPECT_EQ(plugin.CallsTo("loadRewardedVideo"), std::vector<std::string>{"loadRewardedVideo(Context)"});
}

TEST_F(OrvaAdsWrapperTest, WithoutAHostTheAdapterIsLeftOutAndTheSchedulerDisables) {
    // Has to be announced before StartWithHost, since the error is logged while the scheduler
    // starts. With its only adapter left out, the scheduler then has nothing to serve and disables
    // itself.
    log.ExpectError("Failed to add ad service ID: OrvaAds with error:");
    StartWithHost(false);
    EXPECT_TRUE(AdServices::ad_services.empty());
    EXPECT_EQ(AdServices::state(), AdServices::STATE_DISABLED);
}

// A rewarded show counts as watched when the plugin reports completion, or without that once it
// has been open long enough; the limit lies between the 8 s and the 11 s case. An interstitial
// counts as watched even after 2 s.
TEST_F(OrvaAdsWrapperTest, WhatCountsAsWatched) {
    const struct {
        const char* name;
        const char* type;
        std::vector<const char*> before_close;
        double seconds;
        bool expected;
    } cases[] = {
        {"rewarded, completed, 8 s",
         "video",
         {"OnRewardedVideoOpenedCallback", "OnRewardedVideoCompletedCallback"},
         8,
         true},
        {"rewarded, not completed, 8 s", "video", {"OnRewardedVideoOpenedCallback"}, 8, false},
        {"rewarded, not completed, 11 s", "video", {"OnRewardedVideoOpenedCallback"}, 11, true},
        {"interstitial, 2 s", "interstitial", {"OnInterstitialOpenedCallback"}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithHost();
        LoadAll();
        auto& owner = engine::NewObject("Owner").Add<CallbackOwner>();
        // Compares as std::string, since comparing the char pointers would compare addresses and
        // not text.
        const bool rewarded = std::string(c.type) == "video";
        ASSERT_TRUE(AdServices::ShowAd(rewarded ? AdLocation::KEYWORD_WATCH_AD_BUTTON : AdLocation::KEYWORD_TOOL_UNLOCK,
                                       owner.Callback()));
        for (const char* method : c.before_close) Callback(method);
        // A close keeps the show from the failsafe; the wall clock runs with the frames.
        adapter->ad_failed_timeout = 1e9f;
        // Ending by failsafe would answer true, as the scheduler's own tests show, and so hide the
        // false expected after 8 s without completion. That is why the timeout is raised before
        // this wait.
        RunSeconds(c.seconds);
        Callback(rewarded ? "OnRewardedVideoClosedCallback" : "OnInterstitialClosedCallback");
        // Results are handed over on a frame after the one that ends the show, so one more frame
        // runs before they are read.
        RunFrames(1);
        EXPECT_EQ(owner.results, std::vector<bool>{c.expected});
        // The next case needs a new scheduler, host and adapter. The relaunch comes after the
        // constructor's SavedData::Init, so that call is repeated here.
        RelaunchApp();
        Kestrune::SavedData::Init();
    }
}

TEST_F(OrvaAdsWrapperTest, ATimeOutErrorLeavesTheShowUpAndAnyOtherErrorEndsIt) {
    StartWithHost();
    LoadAll();
    auto& owner = engine::NewObject("Owner").Add<CallbackOwner>();
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON, owner.Callback()));
    Callback("OnRewardedVideoOpenedCallback");
    // The error code is followed by more text, so the adapter cannot compare the whole message
    // with the code. The show stays up, and only the second, different error ends it as not
    // watched.
    Callback("OnRewardedVideoErrorCallback", "TIMEOUT_ERROR after 30 s");
    EXPECT_EQ(adapter->state, AdService::STATE_SHOWING_AD);
    Callback("OnRewardedVideoErrorCallback", "player crashed");
    RunFrames(1);
    EXPECT_EQ(owner.results, std::vector<bool>{false});
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    // The error that ends the show is also reported as a failed load of the video format, with the
    // plugin's text as the reason.
    EXPECT_EQ(loads.back(), "false player crashed 0 OrvaAds video");
}

// The rewarded and interstitial video types share the plugin's loaded and cached events, so one
// callback updates both slots. No-fill is not shared: it touches only the type it names. The plain
// interstitial has events of its own.
TEST_F(OrvaAdsWrapperTest, VideoEventsReachTheirTwinTypeWhereThePluginSharesThem) {
    StartWithHost();
    RunFrames(1);
    Callback("OnRewardedVideoLoadedCallback");
    EXPECT_EQ(Slot("video")->state, AdData::STATE_LOADED);
    EXPECT_EQ(Slot("interstitial_video")->state, AdData::STATE_LOADED);
    EXPECT_EQ(Slot("interstitial")->state, AdData::STATE_LOADING);

    Callback("OnRewardedVideoNoFillCallback");  // emptied, and asked again at once
    EXPECT_NE(Slot("video")->state, AdData::STATE_LOADED);
    EXPECT_EQ(Slot("interstitial_video")->state, AdData::STATE_LOADED);

    // Sent from the interstitial side this time, to show that the sharing works in both
    // directions.
    Callback("OnInterstitialVideoCachedCallback");
    EXPECT_TRUE(Slot("video")->is_ad_cached);
    EXPECT_TRUE(Slot("interstitial_video")->is_ad_cached);
    Callback("OnInterstitialCachedCallback");
    EXPECT_TRUE(Slot("interstitial")->is_ad_cached);
    // The cached flag and the load state are separate: a slot can be cached while it is still
    // loading.
    EXPECT_EQ(Slot("interstitial")->state, AdData::STATE_LOADING);
}

TEST_F(OrvaAdsWrapperTest, ACachedShowKeepsTheSlotAndAPlainShowEmptiesBothVideoTypes) {
    StartWithHost();
    RunFrames(1);
    Callback("OnRewardedVideoCachedCallback");  // cached, still loading
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON));
    // The cached flag alone is enough for a show and selects the plugin's cached call. The slot
    // stays in loading, so the answer to the request still under way can fill it later.
    EXPECT_EQ(plugin.CallsTo("showCachedRewardedVideo").size(), 1u);
    EXPECT_EQ(Slot("video")->state, AdData::STATE_LOADING);
    // Ends the first show without a plugin callback. The frame after it brings the scheduler back
    // from its showing state; until then the second ShowAd would be refused.
    adapter->AdCompleted(false);
    RunFrames(1);

    Callback("OnRewardedVideoLoadedCallback");
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON));
    EXPECT_EQ(plugin.CallsTo("showRewardedVideo"), std::vector<std::string>{"showRewardedVideo(Context)"});
    // Read before another frame runs, because the scheduler soon asks again for an empty slot.
    // Both types are emptied since they were filled by the same loaded event.
    EXPECT_EQ(Slot("video")->state, AdData::STATE_EMPTY);
    EXPECT_EQ(Slot("interstitial_video")->state, AdData::STATE_EMPTY);
}

TEST_F(OrvaAdsWrapperTest, APanelShowsWithoutCoveringTheGameAndIsReportedOnItsShowEvent) {
    StartWithHost();
    LoadAll();
    // False does not mean the panel was refused: it is shown, as the plugin call below proves, but
    // it never puts the scheduler or the adapter into a showing state and has no result to wait
    // for.
    EXPECT_FALSE(AdServices::ShowAd(AdLocation::KEYWORD_START_PANEL));
    EXPECT_EQ(adapter->state, AdService::STATE_ENABLED);
    EXPECT_EQ(plugin.CallsTo("showPanel"), std::vector<std::string>{"showPanel(Activity,Context,true,Offset(0,0))"});
    // Drops anything reported so far, so that the single line expected below can only come from
    // the show event and not from the ShowAd call.
    reports.clear();
    Callback("OnPanelShowCallback");
    EXPECT_EQ(reports, std::vector<std::string>{"OrvaAds show start_panel panel 0.001 7"});
    AdServices::HidePanelAd(false);
    EXPECT_EQ(plugin.CallsTo("hidePanel"), std::vector<std::string>{"hidePanel(Activity,Context,false)"});

    // At quit a scene's panel controller may outlive the host; its hide then reaches nothing and fails nothing.
    engine::DestroyNow(engine::Scenes::FindByName("AdsHost"));
    AdServices::HidePanelAd(false);
    // Still the one call from before the host was destroyed.
    EXPECT_EQ(plugin.CallsTo("hidePanel").size(), 1u);
}

TEST_F(OrvaAdsWrapperTest, EarlyReportsWithoutALocationOrAShowGoOutWithoutAKeyword) {
    StartWithHost();
    reports.clear();
    // Before any show: nothing to name.
    Callback("OnRewardedVideoClickedCallback");
    Callback("OnInterstitialErrorCallback", "no network");
    Callback("OnPlayableNoFillCallback");
    EXPECT_EQ(reports, (std::vector<std::string>{"OrvaAds click - video -1 7", "click OrvaAds [] video []"}));
    EXPECT_EQ(loads, std::vector<std::string>{"false no network 0 OrvaAds interstitial"});  // playable never asked
}

TEST_F(OrvaAdsWrapperTest, AShowIsReportedWithItsRateAndCountedOnce) {
    int counted = 0;
    // Installed before the start, so an impression counted too early would also show up in the
    // total.
    Kestrune::AdAnalyticsSlots::increase_ad_impression_counter = [&] { ++counted; };
    StartWithHost();
    LoadAll();
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON));
    reports.clear();
    // The opened event, not ShowAd, makes the report and raises the counters. The value 0.02 is
    // the video rate set under "all" in StartWithHost.
    Callback("OnRewardedVideoOpenedCallback");
    EXPECT_EQ(reports, std::vector<std::string>{"OrvaAds show watch_ad_button video 0.02 7"});
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(AdServices::rewarded_videos_shown, 1);
    EXPECT_EQ(AdServices::total_shown, 1);
}

TEST_F(OrvaAdsWrapperTest, PluginEventsAndNativeMessagesReachTheSdkLog) {
    std::vector<std::string> lines;
    Kestrune::SDKDebug::Slots::log = [&](Kestrune::SDKDebug::ServiceName service, const std::string& text) {
        // The hook receives lines from every SDK service, so others are filtered out to keep
        // back() and the full comparison exact.
        if (service == Kestrune::SDKDebug::ServiceName::OrvaAds) lines.push_back(text);
    };
    StartWithHost();
    RunFrames(1);
    // The panel is the last type to log a load request in the first pass; the in_game slot
    // configured after it adds no line.
    EXPECT_EQ(lines.back(), "OrvaAds: Load panel ad");
    lines.clear();
    Callback("OnInterstitialVideoErrorCallback", "no codec");
    Callback("OnPanelNoFillCallback");
    Callback("OnLoggedNativeMessageCallback", "cache warmed");
    // The hook writes to a local vector. It is removed before that vector goes away, so that log
    // lines written while the test is torn down cannot reach it.
    Kestrune::SDKDebug::Slots::log = nullptr;
    EXPECT_EQ(lines, (std::vector<std::string>{"OrvaAds: Event interstitial video ad error with message: no codec",
                                               "OrvaAds: Event panel ad no fill", "OrvaAds (native): cache warmed"}));
}

TEST_F(OrvaAdsWrapperTest, TheConsoleTabWaitsFiveSecondsForAConsole) {
    std::vector<std::string> tabs;
    bool console = false;
    Kestrune::SDKDebug::Slots::console_exists = [&] { return console; };
    Kestrune::SDKDebug::Slots::replace_tab = [&](const std::string& name, const std::string& recipe) {
        tabs.push_back(name + " " + recipe);
    };
    StartWithHost();
    // The console is missing for the first 3.5 s and appears inside the five-second wait, so by
    // 4.5 s the tab has been added, and only once.
    RunSeconds(3.5);
    console = true;
    RunSeconds(1);
    EXPECT_EQ(tabs, std::vector<std::string>{"OrvaAds DebugConsole_ContentOrvaAds"});

    // The relaunch starts the wait from zero with no console present.
    RelaunchApp();
    Kestrune::SavedData::Init();
    tabs.clear();
    console = false;
    StartWithHost();
    // Six seconds go past the limit. The console that turns up afterwards is ignored, which shows
    // that the adapter has stopped looking for it.
    RunSeconds(6);
    console = true;
    RunSeconds(2);
    EXPECT_TRUE(tabs.empty());
}

}  // namespace
}  // namespace tests
