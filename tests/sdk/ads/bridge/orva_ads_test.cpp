/*
 * Tests the bridge between the game and the native ads plugin, in both directions. Outgoing calls
 * end in FakeAdsPlugin, which records them as text to be compared with the expected list; incoming
 * callbacks are engine messages posted to the host object by name, which OrvaAds turns into
 * events. A test usually makes a host, binds it with InitNativeBridge and clears the record, so
 * that what follows stands alone. Init is a separate, later step, and much of the behavior tested
 * here depends on which of the two has happened.
 */
#include "sdk/ads/bridge/orva_ads.h"

#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "sdk/ads/bridge/orva_ads_android.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "tests/sdk/ads/support/fake_ads_plugin.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::Ads::OrvaAds;
using Kestrune::Ads::OrvaAdsEvent;

class OrvaAdsTest : public SdkTest {
protected:
    // Runs a frame so that the new component has had its start before a test uses it. The name
    // matters: it is what the plugin is given to send its callbacks to.
    OrvaAds& Host(const std::string& name = "AdsHost") {
        OrvaAds& host = engine::NewObject(name).Add<OrvaAds>();
        RunFrames(1);
        return host;
    }

    // Made anew with the fixture for each test, so recorded calls do not carry over from one test
    // to the next.
    FakeAdsPlugin plugin;
};

// The whole list is compared, so a missing, extra or reordered call fails, and so do two callback
// names swapped within a group. The groups do not share one order: the interstitial group has
// Clicked before Closed, while the video groups have Closed and Completed first.
TEST_F(OrvaAdsTest, BindingRegistersTheHostsNameWithEveryCallbackGroupInThePluginsOrder) {
    Host().InitNativeBridge();
    const std::vector<std::string> expected = {
        "getInstance(Activity)",
        "setStaticEvents(AdsHost,OnInterstitialLoadedCallback,OnInterstitialOpenedCallback,"
        "OnInterstitialClickedCallback,OnInterstitialClosedCallback,OnInterstitialNoFillCallback,"
        "OnInterstitialErrorCallback,OnInterstitialCachedCallback)",
        "setVideoInterstitialEvents(AdsHost,OnInterstitialVideoLoadedCallback,OnInterstitialVideoOpenedCallback,"
        "OnInterstitialVideoClosedCallback,OnInterstitialVideoCompletedCallback,OnInterstitialVideoClickedCallback,"
        "OnInterstitialVideoNoFillCallback,OnInterstitialVideoErrorCallback,OnInterstitialVideoCachedCallback)",
        "setVideoEvents(AdsHost,OnRewardedVideoLoadedCallback,OnRewardedVideoOpenedCallback,"
        "OnRewardedVideoClosedCallback,OnRewardedVideoCompletedCallback,OnRewardedVideoClickedCallback,"
        "OnRewardedVideoNoFillCallback,OnRewardedVideoErrorCallback,OnRewardedVideoCachedCallback)",
        "setPlayableEvents(AdsHost,OnPlayableLoadedCallback,OnPlayableOpenedCallback,OnPlayableClosedCallback,"
        "OnPlayableCompletedCallback,OnPlayableClickedCallback,OnPlayableNoFillCallback,OnPlayableErrorCallback,"
        "OnPlayableCachedCallback)",
        "setPanelEvents(AdsHost,OnPanelLoadedCallback,OnPanelShowCallback,OnPanelClickCallback,"
        "OnPanelNoFillCallback,OnPanelErrorCallback)",
        "setProductionAppIdRequest(AdsHost,RequestProductionAppId)",
        "setConversionModelUpdate(AdsHost,OnConversionModelUpdateCallback)",
        "setLoggedMessageEvent(AdsHost,OnLoggedNativeMessageCallback)",
    };
    EXPECT_EQ(plugin.Calls(), expected);
}

TEST_F(OrvaAdsTest, LoadsAndShowsWaitForInitWhileSettingsGoThroughAtOnce) {
    OrvaAds& host = Host();
    host.InitNativeBridge();
    plugin.Clear();
    // These two come before Init and must leave no trace. The list after Init holds one load and
    // one show, those made after it, so the early ones are not replayed either.
    host.LoadRewardedVideo();
    host.ShowPanel(true);
    OrvaAds::orvaAds().SetInstalledAppTracking(true);
    OrvaAds::orvaAds().SetCacheVideoLimit(4);
    EXPECT_EQ(plugin.Calls(), (std::vector<std::string>{"setInstallAppTracking(true)", "setCacheVideoLimit(4)"}));

    plugin.Clear();
    host.Init();
    // The second Init must add nothing: the expected list has a single init.
    host.Init();
    host.LoadRewardedVideo();
    // The offset is kept on the AdServices side and reaches the plugin as an argument of the next
    // showPanel.
    Kestrune::AdServices::SetPanelAdOffset({12, -3});
    host.ShowPanel(true);
    host.HidePanel(false);
    EXPECT_EQ(plugin.Calls(), (std::vector<std::string>{"init(Context)", "loadRewardedVideo(Context)",
                                                        "showPanel(Activity,Context,true,Offset(12,-3))",
                                                        "hidePanel(Activity,Context,false)"}));
}

// Shows that a caller waiting for an answer is not left hanging when there is no plugin: Init
// completes the pending requests with empty values, and direct reads fall back to no model and
// capping enabled.
TEST_F(OrvaAdsTest, WithoutABoundPluginNothingIsCalledYetInitStillReleasesTheWaiters) {
    OrvaAds& host = Host();
    OrvaAds::AddFilter("kids");
    auto filters = OrvaAds::GetFilters();
    auto campaign = OrvaAds::GetTargetAdCampaign();
    EXPECT_FALSE(filters.IsDone());
    host.Init();  // never bound, as in the editor
    host.LoadRewardedVideo();
    EXPECT_TRUE(plugin.Calls().empty());
    // Fatal, because the Get below is meaningful on a finished request alone.
    ASSERT_TRUE(filters.IsDone());
    EXPECT_TRUE(filters.Get().empty());
    EXPECT_EQ(campaign.Get(), "");
    EXPECT_FALSE(OrvaAds::orvaAds().GetConversionModel());
    EXPECT_TRUE(static_cast<Kestrune::Ads::OrvaAdsAndroid&>(OrvaAds::orvaAds()).GetIsCappingEnabled());
}

// Before Init these requests are held back, and Init then sends them in the order they were made,
// after its own call. Once Init has run they go through immediately.
TEST_F(OrvaAdsTest, FiltersAndCampaignReachThePluginOnlyAfterInit) {
    OrvaAds& host = Host();
    host.InitNativeBridge();
    plugin.Clear();
    OrvaAds::AddFilter("calm");
    OrvaAds::SetTargetAdCampaign("42");
    auto filters = OrvaAds::GetFilters();
    // Bound but not yet initialized: binding alone does not let the requests through.
    EXPECT_TRUE(plugin.Calls().empty());
    host.Init();
    EXPECT_EQ(plugin.Calls(), (std::vector<std::string>{"init(Context)", "addFilter(calm)", "setTargetAdCampaign(42)",
                                                        "getFilters()"}));
    EXPECT_TRUE(filters.Get().empty());  // the plugin answered null

    plugin.Clear();
    plugin.filters = std::vector<std::string>{"calm", "slow"};
    OrvaAds::RemoveFilter("slow");  // after Init: within the call
    // No frame is run in between, which shows that the removal was not put off.
    EXPECT_EQ(plugin.Calls(), std::vector<std::string>{"removeFilter(slow)"});
    EXPECT_EQ(OrvaAds::GetFilters().Get(), (std::vector<std::string>{"calm", "slow"}));
}

// The model is read right after binding, with no Init, and each read takes the plugin's current
// text, so the test can change it between reads.
TEST_F(OrvaAdsTest, TheConversionModelIsReadAsJsonOrNotAtAll) {
    Host().InitNativeBridge();
    plugin.conversion_model_json = R"({"name":"Spring","keyword":"k","ad_type":"video",
                                       "levels":[{"keyword":"one","link":"https://example.test/1"}]})";
    const auto model = OrvaAds::orvaAds().GetConversionModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name, "Spring");
    ASSERT_EQ(model->levels.size(), 1u);
    EXPECT_EQ(model->levels[0].link, "https://example.test/1");
    // Two different failures: text that does not parse, and valid JSON whose top level is an array
    // instead of an object. Both must give an empty result, not an exception.
    for (const char* text : {"not json", "[1,2]"}) {
        plugin.conversion_model_json = text;
        EXPECT_FALSE(OrvaAds::orvaAds().GetConversionModel()) << text;
    }
}

TEST_F(OrvaAdsTest, CallbacksArriveAsMessagesAndRaiseTheirEventsWithTheTextUnchanged) {
    Host();
    std::vector<std::string> heard;
    // The first listener stores the event's address and the second compares its own with it, so
    // both must be handed the same object and not a copy each. This also relies on listeners
    // running in the order they were added.
    const OrvaAdsEvent* first = nullptr;
    OrvaAds::OnInterstitialCached.Add([&](const OrvaAdsEvent& event) {
        first = &event;
        heard.push_back("a:" + event.data());
    });
    OrvaAds::OnInterstitialCached.Add([&](const OrvaAdsEvent& event) {
        EXPECT_EQ(&event, first);
        heard.push_back("b:" + event.data());
    });
    OrvaAds::OnRewardedVideoError.Add([&](const OrvaAdsEvent& event) {
        EXPECT_EQ(event.id(), OrvaAdsEvent::EventId::REWARDED_VIDEO_ERROR);
        heard.push_back("error:" + event.data());
    });
    engine::PostMessage("AdsHost", "OnInterstitialCachedCallback", "");
    // The text has a colon and a space of its own and must arrive whole, not split into a code and
    // a message.
    engine::PostMessage("AdsHost", "OnRewardedVideoErrorCallback", "TIMEOUT_ERROR: slow");
    // An event without listeners must pass quietly and add nothing to `heard`.
    engine::PostMessage("AdsHost", "OnPanelShowCallback", "nobody listens");
    RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:", "b:", "error:TIMEOUT_ERROR: slow"}));

    // Nothing answers the production-app-id request.
    EXPECT_FALSE(OrvaAds::instance()->OnMessage("RequestProductionAppId", "x"));
}

TEST_F(OrvaAdsTest, ALaterHostDestroysItselfAndTheFirstKeepsItsName) {
    OrvaAds& first = Host();
    // The returned reference is dropped on purpose, as this host does not outlive the test's next
    // frames.
    Host("SecondHost");
    RunFrames(1);
    EXPECT_FALSE(engine::Scenes::FindByName("SecondHost"));
    EXPECT_EQ(OrvaAds::instance().get(), &first);
    // Renaming before the binding shows that the name is read from the object when
    // InitNativeBridge runs, not kept from its creation.
    first.object().name = "Renamed";
    first.InitNativeBridge();
    EXPECT_EQ(plugin.CallsTo("setLoggedMessageEvent"),
              std::vector<std::string>{"setLoggedMessageEvent(Renamed,OnLoggedNativeMessageCallback)"});
}

// With no host made, the call must throw at once, so a forgotten host is noticed during set-up and
// not later through callbacks that never come.
TEST_F(OrvaAdsTest, WithoutAHostTheSetUpFailsAtTheCall) { EXPECT_ANY_THROW(OrvaAds::instance()->InitNativeBridge()); }

}  // namespace
}  // namespace tests
