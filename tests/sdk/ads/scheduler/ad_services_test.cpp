/*
 * Takes the ad scheduler through its whole life with fake services: reading the configuration,
 * waiting for privacy and blockers, loading with back-off, showing, and reporting the result. The
 * usual order is Configure, Register, Start, then a frame in which the slots load; a show then
 * runs until the service calls AdCompleted, and the owner hears of it on a later frame. Scheduler
 * state is static, so tests that loop over cases relaunch the app between passes. Timing is
 * checked by running simulated seconds and reading the times the fake recorded.
 */
#include "sdk/ads/scheduler/ad_services.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/object.h"
#include "sdk/ads/services/ad_reporting_slots.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/privacy/privacy_settings.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/sdk_debug.h"
#include "tests/sdk/ads/support/ads_fixture.h"

namespace tests {
namespace {

using Kestrune::AdLocationKeyword;

// RewardedConfig serves this keyword with a single video slot on network 17, so most tests need no
// location of their own.
const AdLocationKeyword& kRewarded = AdLocation::KEYWORD_WATCH_AD_BUTTON;

class AdServicesTest : public AdsTest {
protected:
    // Creates the callback owner on first use and returns the same one afterwards, so all results
    // of a test collect in one list. The engine object owns it and the fixture keeps only a plain
    // pointer: a test that destroys the object must also reset the pointer.
    CallbackOwner& Owner() { return owner ? *owner : *(owner = &engine::NewObject("Shop").Add<CallbackOwner>()); }

    CallbackOwner* owner = nullptr;
};

TEST_F(AdServicesTest, ReadsTheConfigurationOnceItHasLoadedAndEnablesItself) {
    // Keeps the configuration back until ApplyConfig, which makes the loading state visible. Until
    // then the default delay applies and every show is refused.
    hold_config = true;
    Configure(RewardedConfig());
    auto service = Register();
    Start();
    EXPECT_EQ(AdServices::state(), AdServices::STATE_LOADING_CONFIG);
    EXPECT_EQ(AdServices::next_ad_delay, AdServices::DEFAULT_NEXT_AD_DELAY);
    EXPECT_FALSE(AdServices::ShowAd(kRewarded));
    EXPECT_TRUE(AdServices::RewardedAdsEnabled());  // also while loading

    ApplyConfig();
    RunFrames(1);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    EXPECT_TRUE(AdServices::ad_services_initialized);
    ASSERT_EQ(AdServices::ad_locations.size(), 1u);
    EXPECT_EQ(service->state, AdService::STATE_ENABLED);
    EXPECT_EQ(*service->title, "Net");
}

// Each case breaks one link in the chain from settings to network to adapter to ad, and any one of
// them leaves nothing to serve. The scheduler is already disabled when Start returns, so no frame
// is needed.
TEST_F(AdServicesTest, DisablesItselfWhenAdsAreOffOrNothingBinds) {
    const struct {
        const char* name;
        std::function<void(AdConfig&)> change;
    } cases[] = {
        {"ads off", [](AdConfig& c) { c.settings.ads_enabled = false; }},
        {"network disabled", [](AdConfig& c) { c.ad_networks[0].settings.enabled = false; }},
        {"no adapter for the network", [](AdConfig& c) { c.ad_networks[0].ad_network_id = 5; }},
        {"only disabled ads", [](AdConfig& c) { (*c.ads)[0].ad[0].enabled = false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so the changes do not add up.
        auto configuration = RewardedConfig();
        c.change(*configuration);
        Configure(configuration);
        Register();
        Start();
        EXPECT_EQ(AdServices::state(), AdServices::STATE_DISABLED);
        EXPECT_FALSE(AdServices::RewardedAdsEnabled());
        RelaunchApp();
    }
}

TEST_F(AdServicesTest, WaitsForPrivacyAndForEveryBlocker) {
    struct Blocker : Kestrune::IAdServiceInitBlocker {
        bool block = true;
        bool ShouldBlock() override { return block; }
    };
    auto blocker = std::make_shared<Blocker>();
    // A null blocker is accepted and must not hold up the start or crash the later polling.
    AdServices::AddInitBlocker(nullptr);
    AdServices::AddInitBlocker(blocker);
    Configure(RewardedConfig());
    Register();
    // Set before Start, so the scheduler finds the wait in place when it reaches the privacy step.
    Kestrune::PrivacySettings::WaitForPrivacySettings(true, false);
    Start();
    EXPECT_EQ(AdServices::state(), AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS);
    // Unlocking is only half of the privacy condition; the settings must also have been collected.
    // Even then the blocker still holds the scheduler back.
    Kestrune::PrivacySettings::UnlockPrivacyInit();
    RunFrames(2);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS);
    Kestrune::PrivacySettings::PrivacySettingsCollected();
    RunFrames(2);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS);
    // Nothing tells the scheduler about this change. It asks the blockers again while it waits, so
    // one frame is enough to go on.
    blocker->block = false;
    RunFrames(1);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
}

TEST_F(AdServicesTest, AnUnansweredLoadTimesOutAndRetriesWithTheBackOff) {
    Configure(RewardedConfig());
    auto service = Register();
    service->answer = FakeAdService::Answer::None;
    Start();
    // With gaps of 13, 16 and 22 s the loads start at about 0, 13, 29 and 51 s, so a minute is
    // long enough for the four that are compared.
    RunSeconds(60);
    ASSERT_GE(service->loads.size(), 4u);
    // 10 s of loading, then waits of 3, 6 and 12 s.
    const double expected[] = {13, 16, 22};
    for (int i = 0; i < 3; ++i) {
        // Loads can start only on a frame, so each gap may be off by a frame at either end.
        EXPECT_NEAR(service->loads[i + 1].at - service->loads[i].at, expected[i], 2 * kFrame) << i;
    }
}

TEST_F(AdServicesTest, NoFillRetriesAfterThreeSixTwelveAndTwentyFourSeconds) {
    Configure(RewardedConfig());
    auto service = Register();
    service->answer = FakeAdService::Answer::NoFill;
    Start();
    // A no-fill is answered at once, so the gaps are the waits alone and the loads fall at about
    // 0, 3, 9, 21 and 45 s. That makes five within 50 s.
    RunSeconds(50);
    ASSERT_EQ(service->loads.size(), 5u);
    const double expected[] = {3, 6, 12, 24};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(service->loads[i + 1].at - service->loads[i].at, expected[i], 2 * kFrame) << i;
    }
    EXPECT_FALSE(AdServices::ShowAd(kRewarded, Owner().Callback()));
    RunFrames(2);
    // A refused show drops its callback: the caller learns of it from the return value only.
    EXPECT_TRUE(Owner().results.empty());
}

// The limit counts all load attempts, the first included, so 0 means that no request is ever sent.
// Without a limit, 40 s of no-fill would give four loads, at about 0, 3, 9 and 21 s; a limit of 2
// stops after the second.
TEST_F(AdServicesTest, AttemptLimitsStopTheLoads) {
    for (const int limit : {0, 2}) {
        SCOPED_TRACE(limit);
        auto configuration = RewardedConfig();
        configuration->ad_networks[0].settings.max_rewarded_video_attempts = limit;
        Configure(configuration);
        auto service = Register();
        service->answer = FakeAdService::Answer::NoFill;
        Start();
        RunSeconds(40);
        EXPECT_EQ(service->loads.size(), static_cast<std::size_t>(limit));
        RelaunchApp();
    }
}

TEST_F(AdServicesTest, AShowCallsBackOnceOnALaterFrameAndMutesMeanwhile) {
    Configure(RewardedConfig());
    auto service = Register();
    Start();
    RunFrames(1);
    ASSERT_TRUE(AdServices::CanShowAd(kRewarded));
    ASSERT_TRUE(AdServices::ShowAd(kRewarded, Owner().Callback()));
    EXPECT_EQ(AdServices::state(), AdServices::STATE_SHOWING_AD);
    EXPECT_FALSE(AdServices::ShowAd(kRewarded, Owner().Callback()));  // refused, and never called
    RunFrames(1);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.f);

    service->AdCompleted(true);
    // AdCompleted only notes the result. The callback runs from the scheduler's next frame, so
    // game code is never called from inside the service's own call.
    EXPECT_TRUE(Owner().results.empty());
    RunFrames(1);
    EXPECT_EQ(Owner().results, std::vector<bool>{true});
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    EXPECT_EQ(AdServices::active_service, nullptr);
    // A few more frames give the sound time to come back, and would reveal a callback delivered
    // twice.
    RunFrames(3);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.f);
    EXPECT_EQ(Owner().results.size(), 1u);
    EXPECT_EQ(AdServices::rewarded_videos_shown, 0);  // counted by the adapter's reports, not by the scheduler
}

TEST_F(AdServicesTest, ACallbackWhoseOwnerDiedIsDroppedUnheard) {
    Configure(RewardedConfig());
    auto service = Register();
    Start();
    RunFrames(1);
    ASSERT_TRUE(AdServices::ShowAd(kRewarded, Owner().Callback()));
    engine::DestroyNow(engine::Ref<engine::Object>(&Owner().object()));
    // The component died with its object, so the pointer is cleared to keep Owner() from returning
    // it.
    owner = nullptr;
    service->AdCompleted(true);
    // The result has nobody to go to, yet the show must still be closed, or the scheduler would
    // refuse every later one.
    RunFrames(1);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
}

TEST_F(AdServicesTest, AShowAskedForInsideTheCallbackIsRefusedAndAThrowingCallbackIsLogged) {
    Configure(RewardedConfig());
    auto service = Register();
    Start();
    RunFrames(1);
    // Starts as true so that the test also fails if the callback never runs; only a refused inner
    // show turns it false.
    bool inner = true;
    ASSERT_TRUE(AdServices::ShowAd(kRewarded, {engine::kNoOwner, [&inner](bool) {
                                                   inner = AdServices::ShowAd(kRewarded);
                                                   throw std::runtime_error("handler broke");
                                               }}));
    service->AdCompleted(false);
    // Announced before the frame that runs the callback, since the exception is caught and logged
    // there.
    log.ExpectError("handler broke");
    RunFrames(1);
    EXPECT_FALSE(inner);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    // The stored callback is cleared even though it threw, so it cannot be called a second time.
    EXPECT_FALSE(AdServices::onAdFinishedCallback);
}

// The service never reports an end here. Nothing is delivered by 4.8 s, and by 5.2 s the show has
// ended as watched, so a player does not lose the reward because a callback failed to arrive.
TEST_F(AdServicesTest, TheFailsafeEndsASilentShowAsWatchedAfterFiveSeconds) {
    Configure(RewardedConfig());
    Register();
    Start();
    RunFrames(1);
    ASSERT_TRUE(AdServices::ShowAd(kRewarded, Owner().Callback()));
    RunSeconds(4.8);
    EXPECT_TRUE(Owner().results.empty());
    RunSeconds(0.4);
    EXPECT_EQ(Owner().results, std::vector<bool>{true});
}

TEST_F(AdServicesTest, TheWatchdogLeavesTheShowButKeepsTheCallbackForTheNextDisable) {
    Configure(RewardedConfig());
    auto service = Register();
    // Turns off the five-second failsafe of the service, which would otherwise end the show long
    // before the scheduler's own watchdog does.
    service->failsafe = false;
    Start();
    RunFrames(1);
    ASSERT_TRUE(AdServices::ShowAd(kRewarded, Owner().Callback()));
    RunSeconds(59.5);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_SHOWING_AD);
    // The watchdog fires between 59.5 and 60.5 s. It frees the scheduler but has no result to
    // give, so the callback stays stored and unheard.
    RunSeconds(1);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    EXPECT_TRUE(Owner().results.empty());
    // Entering the disabled state delivers the kept callback with false, so its owner does get an
    // answer in the end.
    AdServices::setState(AdServices::STATE_DISABLED);
    RunFrames(2);
    EXPECT_EQ(Owner().results, std::vector<bool>{false});
}

TEST_F(AdServicesTest, ForcedAdsArePacedByTheFirstAndNextDelays) {
    auto configuration = RewardedConfig();
    configuration->settings.interstitial_ads_enabled = true;
    configuration->settings.first_ad_delay = 30;
    configuration->settings.next_ad_delay = 60;
    configuration->ads->push_back(
        {.keyword = "between_scenes", .location_id = 2, .ad = {ConfiguredAd(17, "inter", "interstitial")}});
    Configure(configuration);
    auto service = Register();
    Start();
    // The first delay is 30 s from the start: the ad is still held back at 29 s and allowed at
    // 30.5 s.
    RunSeconds(29);
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));
    RunSeconds(1.5);
    EXPECT_TRUE(AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));

    // A rewarded show pushes the forced timer up as well.
    ASSERT_TRUE(AdServices::ShowAd(kRewarded));
    service->AdCompleted(true);
    RunFrames(2);
    // After the rewarded show the 60 s delay applies. Two frames and 59 s stay just below it, and
    // the next 1.5 s go past it.
    RunSeconds(59);
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));
    RunSeconds(1.5);
    EXPECT_TRUE(AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));
}

TEST_F(AdServicesTest, APriorityListPromotesEachOfItsNetworksOnceThenIsUsedUp) {
    auto configuration = RewardedConfig();
    configuration->ad_networks.push_back(ConfiguredNetwork(5, "Other"));
    (*configuration->ads)[0].ad = {ConfiguredAd(5, "five", "video", 0), ConfiguredAd(17, "seventeen", "video", 1)};
    // By the ads' own priorities network 5 would come first, with 0 against 1. The list overrides
    // that once per entry, so {17, 17} gives two shows to network 17, and the third falls back to
    // network 5.
    configuration->settings.ad_priorities =
        std::vector<Kestrune::AppConfigAdPriorities>{{.type = "video", .ad_networks = {17, 17}}};
    Configure(configuration);
    auto seventeen = Register(17);
    auto five = Register(5);
    Start();
    std::vector<int> shown_by;
    for (int i = 0; i < 3; ++i) {
        // Gives the slot emptied by the previous show time to load again before the next one is
        // asked for.
        RunFrames(2);
        ASSERT_TRUE(AdServices::ShowAd(kRewarded)) << i;
        // Read before AdCompleted, because active_service goes back to null once the show has
        // ended.
        shown_by.push_back(AdServices::active_service->service_id);
        AdServices::active_service->AdCompleted(true);
        RunFrames(1);
    }
    EXPECT_EQ(shown_by, (std::vector<int>{17, 17, 5}));
    // The subscript adds an empty entry if the type is missing, so this holds whether the used-up
    // list was emptied or removed.
    EXPECT_TRUE(AdServices::ad_priorities["video"].empty());
}

TEST_F(AdServicesTest, AKeywordWithOnlyDisabledAdsIsReportedOnEveryRefusal) {
    auto configuration = RewardedConfig();
    configuration->ads->push_back(
        {.keyword = "reward_coins", .location_id = 2, .ad = {ConfiguredAd(17, "k", "video", 0, false)}});
    Configure(configuration);
    Register();
    std::vector<std::string> overlay, reported;
    Kestrune::SDKDebug::Slots::show_error_text = [&](const std::string& text) { overlay.push_back(text); };
    Kestrune::AdAnalyticsSlots::track_ad_misconfiguration = [&](const std::string& keyword, const auto& ads) {
        // Counts the ads configured under the keyword, disabled ones included, so the expected
        // text is "reward_coins:1".
        reported.push_back(keyword + ":" + std::to_string(ads.size()));
    };
    Start();
    log.ExpectError("App config does not contain any enabled ads for 'reward_coins' keyword");
    // CanShowAd and ShowAd each report the bad configuration themselves, which gives the two
    // overlay texts and two reports expected below.
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_REWARD_COINS));
    EXPECT_FALSE(AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS));
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_TIMED_GIFT));  // not configured: nothing reported
    EXPECT_EQ(overlay, (std::vector<std::string>(2, "Ad Services Error. Check Console!")));
    EXPECT_EQ(reported, (std::vector<std::string>(2, "reward_coins:1")));
}

TEST_F(AdServicesTest, AKidsOnlyNetworkIsSkippedBehindTheAgeFlag) {
    auto configuration = RewardedConfig();
    configuration->ad_networks[0].settings.allow_no_comp = false;
    Configure(configuration);
    Kestrune::SavedData::Init();
    // Stored before Start, since the networks are sorted out during start-up. With this flag at 1
    // and allow_no_comp false the network is skipped, so no slot is made and its service stays
    // disabled.
    Kestrune::SavedData::SetInt(Kestrune::PrivacySettings::AGE_OVER_KIDS_PROTECTION_LIMIT_KEY, 1);
    auto service = Register();
    Start();
    EXPECT_EQ(AdServices::state(), AdServices::STATE_DISABLED);
    EXPECT_TRUE(AdServices::unique_ads.empty());
    EXPECT_EQ(service->state, AdService::STATE_DISABLED);
}

TEST_F(AdServicesTest, AnAdapterThatFailsToStartIsLeftOutWithItsInnerErrors) {
    Configure(RewardedConfig());
    auto service = Register();
    // Builds a chain of three exceptions from the inside out: "root" is wrapped by "middle", and
    // that by "no plugin". The log must list them from the outermost inwards, with each inner one
    // on its own line.
    try {
        try {
            try {
                throw std::runtime_error("root");
            } catch (...) {
                std::throw_with_nested(std::runtime_error("middle"));
            }
        } catch (...) {
            std::throw_with_nested(std::runtime_error("no plugin"));
        }
    } catch (...) {
        // current_exception returns the exception only inside a handler, so it is stored here for
        // the fake to raise when it is started.
        service->init_error = std::current_exception();
    }
    log.ExpectError(
        "Failed to add ad service ID: Net with error: no plugin\nInner Exception: middle\nInner Exception: root");
    Start();
    EXPECT_TRUE(AdServices::ad_services.empty());
    EXPECT_EQ(AdServices::state(), AdServices::STATE_DISABLED);
}

TEST_F(AdServicesTest, LocationsSharingNetworkKeyAndTypeShareOneSlot) {
    auto configuration = RewardedConfig();
    // Repeats the network, key and type of the rewarded location, so both keywords point to the
    // same slot and the ad is loaded only once.
    configuration->ads->push_back(
        {.keyword = "dressup_item", .location_id = 2, .ad = {ConfiguredAd(17, "video_key", "video")}});
    Configure(configuration);
    auto service = Register();
    Start();
    ASSERT_EQ(AdServices::ad_locations.size(), 2u);
    EXPECT_EQ(AdServices::ad_locations[0]->ad, AdServices::ad_locations[1]->ad);
    ASSERT_EQ(AdServices::unique_ads.size(), 1u);
    // A shared slot can name just one location, and the last one configured wins. The slot
    // therefore cannot tell which keyword is on screen; the service's location_showing does, and
    // it follows the keyword that was asked for.
    EXPECT_EQ(AdServices::unique_ads[0]->ad_location.lock(), AdServices::ad_locations[1]);
    RunFrames(1);
    ASSERT_TRUE(AdServices::ShowAd(kRewarded));
    EXPECT_EQ(service->location_showing, AdServices::ad_locations[0]);
}

TEST_F(AdServicesTest, AFullAppShowsOnlySoftLocations) {
    auto configuration = RewardedConfig();
    // Set before the start. With this postfix the rewarded location is refused although its ad has
    // loaded, while the panel still counts as available.
    Kestrune::AppConfig::bundle_id_postfix = ".full";
    configuration->ads->push_back({.keyword = "start_panel", .location_id = 2, .ad = {ConfiguredAd(17, "p", "panel")}});
    Configure(configuration);
    Register();
    Start();
    RunFrames(1);
    EXPECT_FALSE(AdServices::CanShowAd(kRewarded));
    EXPECT_TRUE(AdServices::CanShowAd(AdLocation::KEYWORD_START_PANEL));
    EXPECT_FALSE(AdServices::ShowAd(AdLocation::KEYWORD_START_PANEL));  // a panel answers false
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
}

TEST_F(AdServicesTest, ImpressionRatesByCountryThenAll) {
    auto configuration = RewardedConfig();
    Kestrune::AppConfigAdImpressionRate all{.country = "ALL", .video = 0.01};
    // One entry can name several countries, split at the semicolons and compared without regard to
    // case, so "us" and "DE" both match it.
    Kestrune::AppConfigAdImpressionRate some{.country = "de;;Us", .video = 0.05};
    configuration->settings.ad_rates_by_ad_network = std::vector<Kestrune::AppConfigSettingsAdImpressionRateByNetwork>{
        {.ad_service_id = 5, .rates_by_country = {some}}, {.ad_service_id = 17, .rates_by_country = {all, some}}};
    Configure(configuration);
    // The rates are read straight from the applied configuration; neither a service nor a started
    // scheduler is needed.
    ApplyConfig();
    const struct {
        const char* country;
        int network;
        double video;
    } cases[] = {{"us", 17, 0.05}, {"DE", 17, 0.05}, {"", 17, 0.05}, {"fr", 17, 0.01}, {"fr", 5, -1}, {"us", 9, -1}};
    // On network 17 "us" gets 0.05 although the general entry comes first in the list, so an exact
    // country beats "ALL" whatever the order. "fr" falls back to 0.01 there, but finds nothing on
    // network 5, which has no general entry. Network 9 is not listed at all.
    for (const auto& c : cases) {
        const auto rate = AdServices::GetAdImpressionRate(c.country, c.network);
        EXPECT_EQ(rate ? rate->video : -1, c.video) << c.country << " " << c.network;
    }
}

}  // namespace
}  // namespace tests
