/*
 * Checks the ads and stats tabs of the debug console, their text helpers and the self-test of the
 * ad bridge. The first two tests call formatting code directly and need no scene. The rest run on
 * the ads fixture: a test sets up a configuration, registers a fake network and starts the
 * scheduler, and builds the tab from its template before or after that, depending on which state
 * it wants to see first. The scheduler's state, services and counters are static on AdServices, so
 * the tests set them there and let a frame pass before reading the tab's texts.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/ads/bridge/orva_ads_package.h"
#include "sdk/ads/test_ads/test_ads_controller.h"
#include "sdk/devtools/console/console_templates.h"
#include "sdk/devtools/service_tabs/content_ads.h"
#include "sdk/devtools/service_tabs/content_stats.h"
#include "sdk/devtools/service_tabs/number_format.h"
#include "tests/sdk/ads/support/ads_fixture.h"

namespace tests {
namespace {

namespace console = Kestrune::Utils::Debug::Console;
using console::AdServiceData;
using Result = Kestrune::IntegrationTestResult::Result;

// Loads left are the maximum less the attempts made, so 3 and 1 give 2. An attempt of -1 still
// gives 3, not 4, and a maximum of -1 reads as unlimited. The preload time appears only for an
// empty slot that has loads left. An empty slot with none left waits for the next session, and a
// loading or loaded slot shows 0.00s whatever its timeout.
TEST(AdSlotTitleTest, ShowsTheLoadBudgetAndTheNextLoad) {
    auto service = std::make_shared<AdService>();
    service->title = "Net";
    struct Case {
        int max_attempts, attempt, state;
        double preload_timeout;
        const char* expected;
    };
    for (const Case& c : {
             Case{-1, 2, AdData::STATE_EMPTY, 1.5,
                  "Net, type: video, max load attempts: unlimited, loads left: unlimited, next load: 1.5s."},
             Case{3, 1, AdData::STATE_EMPTY, 6,
                  "Net, type: video, max load attempts: 3, loads left: 2, next load: 6s."},
             Case{3, -1, AdData::STATE_EMPTY, 0.125 + 0.005,
                  "Net, type: video, max load attempts: 3, loads left: 3, next load: 0.13s."},
             Case{3, 3, AdData::STATE_EMPTY, 24,
                  "Net, type: video, max load attempts: 3, loads left: 0, next load: next session."},
             Case{3, 3, AdData::STATE_LOADING, 24,
                  "Net, type: video, max load attempts: 3, loads left: 0, next load: 0.00s."},
             Case{-1, 0, AdData::STATE_LOADED, 3,
                  "Net, type: video, max load attempts: unlimited, loads left: unlimited, next load: 0.00s."},
         }) {
        // A new slot for each case keeps state from one row out of the next.
        AdData slot(17, "video", "video", AdData::TYPE_VIDEO, nullptr);
        slot.SetAdService(service);
        slot.max_attempts = c.max_attempts;
        slot.attempt = c.attempt;
        slot.state = c.state;
        slot.preload_timeout = c.preload_timeout;
        EXPECT_EQ(AdServiceData::Title(slot), c.expected);
    }
}

// Rounding comes before the sign and the trailing zeros are settled: 59.0666 becomes 59.07, 3 has
// no decimals, and -0.001 ends as plain 0 with no minus. Without the second argument the leading
// zero is kept.
TEST(ConsoleNumberTest, AtMostTwoDecimalsAndTheLeadingZeroOnlyWhenAsked) {
    EXPECT_EQ(console::UpToTwoDecimals(0.5, false), ".5");
    EXPECT_EQ(console::UpToTwoDecimals(0.5), "0.5");
    EXPECT_EQ(console::UpToTwoDecimals(59.0666, false), "59.07");
    EXPECT_EQ(console::UpToTwoDecimals(3, false), "3");
    EXPECT_EQ(console::UpToTwoDecimals(-0.95), "-0.95");
    EXPECT_EQ(console::UpToTwoDecimals(-0.001), "0");
}

class ServiceTabsTest : public AdsTest {
protected:
    // Puts an instance of the template under a new canvas and runs frames before handing back the
    // component, so that the caller reads texts the tab has already had a chance to fill in.
    template <class Tab>
    Tab& Make(Ref<Object> prototype) {
        Object& canvas = NewObject("Canvas");
        canvas.Add<Canvas>().SetScreen({});
        Object& tab = Instantiate(prototype, canvas);
        RunFrames();
        return *tab.Get<Tab>();
    }
    static std::string TextOf(Object& root, const char* name) {
        return root.FindDescendant(name)->Get<Text>()->GetText();
    }
};

TEST_F(ServiceTabsTest, TheAdsTabWaitsForTheSchedulerThenListsItsSlots) {
    // Holding the configuration back keeps the scheduler waiting, which is the only way to see the
    // loading text here. ApplyConfig below lets it through.
    hold_config = true;
    Configure(RewardedConfig());
    const std::shared_ptr<FakeAdService> network = Register();
    Start();
    console::ContentAds& tab = Make<console::ContentAds>(console::Templates::AdsTab());
    EXPECT_EQ(tab.loadingAppConfigText->GetText(), "Loading AppConfig...");
    ApplyConfig();
    RunFrames(3);
    // An assertion, because the rows looked up below exist only once the wait is over. The loading
    // text is gone by then, so its reference tests false.
    ASSERT_FALSE(tab.waitingForAppConfig);
    EXPECT_FALSE(tab.loadingAppConfigText);
    EXPECT_EQ(tab.consentAgeInfo->GetText(), "Age over kids protection limit: False\nConsent to collect data: False");

    // The row is found through its title, whose parent carries the AdServiceData.
    Object& row = *tab.object().FindDescendant("SlotTitle")->Parent();
    AdServiceData& data = *row.Get<AdServiceData>();
    ASSERT_EQ(data.ad_data, AdServices::unique_ads.front());
    // A result of 0 from rfind with start 0 means the title begins with this text. The rest
    // depends on the load budget and is covered by the title test.
    EXPECT_EQ(TextOf(row, "SlotTitle").rfind("Net, type: video", 0), 0u);
    EXPECT_EQ(data.ad_state_button_text->GetText(), "Loaded");
    EXPECT_EQ(data.ad_state_button_image->GetColor(), AdServiceData::COLOR_GREEN);

    // Shown from the row: the adapter shows it, with no callback and no change of the scheduler's state.
    network->answer = FakeAdService::Answer::None;
    data.ShowAd();
    ASSERT_EQ(network->shows.size(), 1u);
    EXPECT_EQ(AdServices::active_service, network);
    EXPECT_EQ(network->location_showing, data.ad_data->ad_location.lock());
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    // The state is changed behind the row's back, so its texts are refreshed by hand before they
    // are compared.
    data.ad_data->state = AdData::STATE_LOADING;
    data.UpdateTexts();
    EXPECT_EQ(data.ad_state_button_text->GetText(), "Loading");
    EXPECT_EQ(data.ad_state_button_image->GetColor(), AdServiceData::COLOR_YELLOW);
    data.ShowAd();  // not loaded: nothing
    EXPECT_EQ(network->shows.size(), 1u);

    // The starting state is set explicitly so that the toggle has a known direction. Afterwards
    // the button's text names what the next press would do, Enable, while its red colour shows the
    // present state.
    network->state = AdService::STATE_ENABLED;
    data.TogleAdService();
    RunFrames();
    EXPECT_EQ(network->state, AdService::STATE_DISABLED);
    EXPECT_EQ(data.disable_button_text->GetText(), "Enable");
    EXPECT_EQ(data.disable_button_image->GetColor(), AdServiceData::COLOR_RED);
}

TEST_F(ServiceTabsTest, TheAdsTabSaysWhenAdsAreOff) {
    auto configuration = RewardedConfig();
    configuration->settings.ads_enabled = false;
    Configure(configuration);
    Register();
    Start();
    console::ContentAds& tab = Make<console::ContentAds>(console::Templates::AdsTab());
    RunFrames(2);
    // With ads switched off the wait never ends, so the tab keeps its message and the flag stays
    // true.
    EXPECT_TRUE(tab.waitingForAppConfig);
    EXPECT_EQ(tab.loadingAppConfigText->GetText(), "Ad services are disabled.");
}

TEST_F(ServiceTabsTest, TheStatsTabShowsTheCountersAndItsSwitchMovesOntoTheTestNetwork) {
    // Built before anything is configured, so that the text for an uninitialised scheduler can be
    // seen first. The same tab then has to pick up the live values.
    console::ContentStats& tab = Make<console::ContentStats>(console::Templates::StatsTab());
    EXPECT_EQ(tab.text_total_ads_shown_counter->GetText(), "Total Ads Shown: AdServices Not Initialized");
    Configure(RewardedConfig());
    Register();
    NewObject("Kestrune").Add<Kestrune::TestAdsController>();
    Start();
    // The tab reads the counters again as frames run, so writing the static fields is enough. The
    // timeout is printed without its leading zero: 0.5 becomes .5.
    AdServices::forced_ads_timeout = 0.5;
    AdServices::rewarded_videos_shown = 2;
    RunFrames();
    EXPECT_EQ(tab.text_forced_ads_timeout->GetText(), "Forced Ads Timeout: .5");
    EXPECT_EQ(tab.text_rewarded_show_counter->GetText(), "Rewarded Videos Shown: 2");
    // A negative timeout means the wait has run out, and words replace the number.
    AdServices::forced_ads_timeout = -1;
    RunFrames();
    EXPECT_EQ(tab.text_forced_ads_timeout->GetText(), "Forced Ads Timeout: Ready To Show");

    // The button is a switch. The first press cuts the delay between ads to 1 and leaves the test
    // network last in the service list. The second puts the label back and sends the scheduler to
    // loading its configuration again.
    tab.SetInterstitialTimer();
    EXPECT_EQ(tab.shortened_timers_text->GetText(), "Restore Timers");
    EXPECT_EQ(AdServices::next_ad_delay, 1);
    EXPECT_EQ(AdServices::ad_services.back()->service_id, AdService::SERVICE_TEST_ADS);
    tab.SetInterstitialTimer();
    EXPECT_EQ(tab.shortened_timers_text->GetText(), "Shorten Timers");
    EXPECT_EQ(AdServices::state(), AdServices::STATE_LOADING_CONFIG);
}

TEST_F(ServiceTabsTest, TheAdBridgeSelfTestWantsThePublishersNetworkEnabled) {
    Kestrune::OrvaAdsTest test;
    EXPECT_EQ(test.CheckIfPackagesWereAdded(), Result::Succeeded);
    EXPECT_EQ(test.CheckIfPackagesInitialised(), Result::Warning);  // the scheduler is disabled

    Configure(RewardedConfig());
    const std::shared_ptr<FakeAdService> network = Register();
    Start();
    EXPECT_EQ(test.CheckIfPackagesInitialised(), Result::Succeeded);
    // A service in the middle of showing an ad does not pass as initialised.
    network->state = AdService::STATE_SHOWING_AD;
    EXPECT_EQ(test.CheckIfPackagesInitialised(), Result::Failed);
    network->state = AdService::STATE_ENABLED;
    // Being enabled is not enough either: the check also looks at the service id and turns down
    // the test network.
    network->service_id = AdService::SERVICE_TEST_ADS;
    EXPECT_EQ(test.CheckIfPackagesInitialised(), Result::Failed);

    const auto& versions = OrvaAdsPackageVersions::packageVersions();
    // Asserted before indexing, since a shorter list would make the lines below read past its end.
    ASSERT_EQ(versions.size(), 3u);
    EXPECT_EQ(versions[0].ToString(), "Kestrune OrvaAds: 2.1.23 December 08, 2025");
    // The trailing space is expected: the date comes last in the text, and this entry shows none.
    EXPECT_EQ(versions[1].ToString(), "Google Exoplayer SDK: 2.12.1 ");
}

}  // namespace
}  // namespace tests
