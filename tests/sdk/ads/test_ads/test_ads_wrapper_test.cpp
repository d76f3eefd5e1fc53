/*
 * Checks the switch from real ad networks to the built-in test network, which draws its own screen
 * instead of calling a plugin. Most cases start the scheduler with a silent fake network, call
 * SetupTestAds and then follow the rebuilt slots through loading, showing and closing. The switch
 * needs a configuration with locations and a TestAdsController in the scene, and the first two
 * cases cover what happens when either is absent.
 */
#include "sdk/ads/test_ads/test_ads_wrapper.h"

#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/ui/text.h"
#include "sdk/ads/test_ads/test_ads_controller.h"
#include "tests/sdk/ads/support/ads_fixture.h"

namespace tests {
namespace {

using Kestrune::TestAdsController;
using Kestrune::TestAdsWrapper;

class TestAdsTest : public AdsTest {
protected:
    // The scheduler on network 17, switched to the test network as the console's button does.
    void StartAndSwitch() {
        auto configuration = RewardedConfig();
        configuration->ads->push_back(
            {.keyword = "reward_coins", .location_id = 2, .ad = {ConfiguredAd(17, "other_video_key", "video")}});
        configuration->ads->push_back(
            {.keyword = "timed_gift", .location_id = 3, .ad = {ConfiguredAd(17, "p", "playable")}});
        Configure(configuration);
        // The controller has to exist before SetupTestAds is called, or the switch is refused.
        engine::NewObject("Kestrune").Add<TestAdsController>();
        network = Register();
        // The fake network never answers a load, so in these tests a slot becomes loaded through
        // the test network alone.
        network->answer = FakeAdService::Answer::None;
        Start();
        AdServices::SetupTestAds();
        // The switch adds the test network at the end of the list. The cast is unchecked and
        // relies on the switch having succeeded.
        test_network = std::static_pointer_cast<TestAdsWrapper>(AdServices::ad_services.back());
    }

    // Returns the first slot of the type, or null when there is none. After the switch a type has
    // one slot, so the first is the one wanted.
    std::shared_ptr<AdData> Slot(const std::string& type) {
        for (const auto& slot : AdServices::unique_ads) {
            if (slot->type == type) return slot;
        }
        return nullptr;
    }

    std::shared_ptr<FakeAdService> network;
    std::shared_ptr<TestAdsWrapper> test_network;
};

TEST_F(TestAdsTest, SwitchingBeforeAnyConfigurationDoesNothing) {
    engine::NewObject("Kestrune").Add<TestAdsController>();
    // In the first pass no configuration is set and the scheduler sees the empty document. In the
    // second, ads are enabled and a network is listed, but the location list is absent.
    for (const bool with_config : {false, true}) {
        SCOPED_TRACE(with_config);
        if (with_config) {
            auto configuration = RewardedConfig();
            configuration->ads.reset();  // a configuration without locations
            Configure(configuration);
        }
        Start();
        AdServices::SetupTestAds();
        EXPECT_TRUE(AdServices::ad_services.empty());
        EXPECT_TRUE(AdServices::unique_ads.empty());
    }
}

TEST_F(TestAdsTest, SwitchingWithoutAControllerLeavesTheSchedulerAsItWas) {
    Configure(RewardedConfig());
    Register();
    Start();
    // The error is announced before the call that logs it. After the refusal the one network and
    // its one slot must still be there.
    log.ExpectError("the test network needs a TestAdsController");
    AdServices::SetupTestAds();
    EXPECT_EQ(AdServices::ad_services.size(), 1u);
    EXPECT_EQ(AdServices::unique_ads.size(), 1u);
}

TEST_F(TestAdsTest, EveryLocationGetsOneSlotPerTypeSharedByEveryAdapter) {
    StartAndSwitch();
    ASSERT_EQ(AdServices::ad_services.size(), 2u);
    EXPECT_EQ(*test_network->title, "Test ads");
    ASSERT_EQ(AdServices::unique_ads.size(), 2u);  // one video slot, one playable
    const auto video = Slot("video");
    EXPECT_EQ(video->ad_service.lock(), test_network);
    EXPECT_EQ(video->max_attempts, -1);
    // Two locations use video, but the network must hold the shared slot once and not once per
    // location.
    EXPECT_EQ(std::count(network->ads.begin(), network->ads.end(), video), 1);
    // The earlier locations keep their old slots; the new ones after them share the one video slot, or none.
    ASSERT_EQ(AdServices::ad_locations.size(), 6u);
    // The three configured locations are listed twice: indexes 0 to 2 are the earlier entries and
    // 3 to 5 the new ones. Index 3 is watch_ad_button and index 4 is reward_coins, the second to
    // ask for video.
    EXPECT_NE(AdServices::ad_locations[0]->ad, video);
    EXPECT_EQ(AdServices::ad_locations[3]->ad, video);
    EXPECT_NE(AdServices::ad_locations[4]->ad, video);  // its slot was dropped: never showable

    // The other network's events still reach the shared slot.
    network->SetAdCached(std::nullopt, "video");
    EXPECT_TRUE(video->is_ad_cached);

    AdServices::SetupTestAds();
    EXPECT_EQ(AdServices::ad_services.size(), 3u);  // outside the editor a second switch binds another
}

TEST_F(TestAdsTest, AVideoLoadsHalfASecondAfterItIsAskedAndAPlayableNever) {
    StartAndSwitch();
    // One frame is enough for the scheduler to ask for the loads. The checks at 0.45 and 0.55
    // seconds then lie on either side of the half second.
    RunFrames(1);
    EXPECT_EQ(Slot("video")->state, AdData::STATE_LOADING);
    RunSeconds(0.45);
    EXPECT_EQ(Slot("video")->state, AdData::STATE_LOADING);
    RunSeconds(0.1);
    EXPECT_EQ(Slot("video")->state, AdData::STATE_LOADED);

    EXPECT_EQ(Slot("playable")->state, AdData::STATE_LOADING);
    // Just over ten seconds have now passed since the playable was asked for, so the load has
    // timed out and counts as one failure. One failure means a wait of three seconds, and after
    // 3.1 the slot is loading again.
    RunSeconds(9.5);
    EXPECT_EQ(Slot("playable")->state, AdData::STATE_EMPTY);
    EXPECT_EQ(Slot("playable")->attempt, 1);
    RunSeconds(3.1);
    EXPECT_EQ(Slot("playable")->state, AdData::STATE_LOADING);
}

TEST_F(TestAdsTest, TheTestScreenShowsWhatAndWhereAndItsButtonsDecide) {
    // The second and third cases press the same button. After 2 seconds the ad counts as not
    // finished and after 12 as finished, so the time on the screen matters as well as the button.
    const struct {
        const char* button;
        double seconds;
        bool expected;
    } cases[] = {{"Button-Completed", 2, true}, {"Button-NotCompleted", 2, false}, {"Button-NotCompleted", 12, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.seconds));
        StartAndSwitch();
        // A second is longer than the half second a video takes to load, so the shared slot is
        // ready to show.
        RunSeconds(1);
        auto& owner = engine::NewObject("Owner").Add<CallbackOwner>();
        EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_REWARD_COINS));  // its slot was dropped
        ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON, owner.Callback()));
        RunFrames(1);
        const auto screen = TestAdsController::instance()->testAdsReferences;
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->textAdLocationName->GetText(), "watch_ad_button");
        EXPECT_EQ(screen->textAdTypeName->GetText(), "video");
        RunSeconds(c.seconds);  // no failsafe on the test network
        EXPECT_EQ(AdServices::state(), AdServices::STATE_SHOWING_AD);
        ASSERT_TRUE(Tap(c.button));
        RunFrames(1);
        EXPECT_EQ(owner.results, std::vector<bool>{c.expected});
        EXPECT_FALSE(engine::Scenes::FindByName("TestAd"));
        // Each case starts the scheduler and makes the switch from the beginning, so the app is
        // relaunched to drop the state of the case before.
        RelaunchApp();
    }
}

TEST_F(TestAdsTest, APanelHoldsTheShowingStateForOneFrame) {
    auto configuration = RewardedConfig();
    configuration->ads->push_back({.keyword = "start_panel", .location_id = 2, .ad = {ConfiguredAd(17, "p", "panel")}});
    Configure(configuration);
    engine::NewObject("Kestrune").Add<TestAdsController>();
    // The panel must come from the test network, so the fake one is kept silent here too.
    Register()->answer = FakeAdService::Answer::None;
    Start();
    AdServices::SetupTestAds();
    RunSeconds(1);
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_START_PANEL));
    EXPECT_TRUE(TestAdsController::instance()->showPanel);
    // This is read before any frame has run; the next frame gives the state back, so a panel does
    // not block the scheduler as a full-screen ad does.
    EXPECT_EQ(AdServices::state(), AdServices::STATE_SHOWING_AD);
    RunFrames(1);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    AdServices::HidePanelAd(false);
    EXPECT_FALSE(TestAdsController::instance()->showPanel);
}

}  // namespace
}  // namespace tests
