/*
 * Runs the road of a rewarded ad from the scheduler to the on-screen card and back to the game.
 * Each test begins with Launch, which puts settings, adapter, saved data and scene objects in
 * place in a fixed order, and the tests that show an ad then wait in Ready. ShowAd takes the
 * callback that the Shop component makes, and the component's results list records the outcome:
 * true for an ad watched through, false for a skipped one, no entry when nothing was shown. The
 * tests read that list beside the scheduler's state, the listener's volume and the AdBreak object.
 */
#include "app/stand_ins/ads_plugin.h"

#include "app/build_settings.h"
#include "app/stand_ins/android_player.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/platform/text_assets.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "sdk/ads/bridge/orva_ads.h"
#include "sdk/ads/orva_ads/orva_ads_wrapper.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/ads/slots/ad_data.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using Kestrune::AdLocation;
using Kestrune::AdServices;

// Stands in for the SDK's entry component, which drives the scheduler every frame.
class SchedulerDriver : public engine::Component {
    // Ties the scheduler to the fixture's frames, so that loads and state changes move on while a
    // test runs them.
    void OnUpdate() override { AdServices::Update(); }
};

// Answers are kept in the order they arrive and are not cleared between offers, so a second answer
// to one offer shows up as an extra entry.
class Shop : public engine::Component {
public:
    std::vector<bool> results;
    // The lambda captures this, so it is paired with the component as its owner and must not run
    // once the Shop is gone.
    Kestrune::OnAdFinished Finished() {
        return {*this, [this](bool watched) { results.push_back(watched); }};
    }
};

// The SDK's ad road on the desktop's plugin, as the app starts it: the packaged ad settings, the publisher's adapter
// and the host object of the loader scene.
class AdsPluginTest : public EngineTest {
protected:
    void Launch(const app::AdsPluginOptions& plugin = {}, bool ads_on = true) {
        engine::Files::SetDataFolder(data_folder.path());
        app::ApplyBuildSettings({});
        app::RegisterAndroidPlayer();
        app::RegisterAdsPlugin(plugin);
        Kestrune::Ads::OrvaAdsWrapper::RegisterAdService();
        Kestrune::SavedData::Init();
        // The packaged configuration, as the app configuration applies it offline.
        const auto packaged = engine::TextAssets::Load(Kestrune::AppConfig::CONFIG_FILE_NAME_ANDROID);
        ASSERT_TRUE(packaged);
        ASSERT_TRUE(Kestrune::AppConfig::InitData(*packaged));
        // Set after InitData has applied the packaged configuration and before AdServices::Init,
        // so that the test's choice is the one in place when the scheduler starts.
        Kestrune::AppConfig::settings->ads_enabled = ads_on;
        engine::NewObject("OrvaAds").Add<Kestrune::Ads::OrvaAds>();
        engine::NewObject("Kestrune").Add<SchedulerDriver>();
        AdServices::Init();
        shop = &engine::NewObject("Shop").Add<Shop>();
        // One frame runs here so that a test can read the scheduler's state straight after Launch.
        RunFrames(1);
    }

    // Frames have to run during the wait, because the scheduler moves on in SchedulerDriver's
    // update. The same wait serves for the first ad and for the one after a skip.
    bool Ready() {
        return RunUntil([] { return AdServices::CanShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON); }, 2);
    }

    // Gives the centre in the screen pixels that TapAt takes. It is empty when there is no such
    // object or the object has no RectTransform, so callers check it before use.
    std::optional<engine::Vec2> Where(std::string_view name) {
        const auto found = engine::Scenes::FindByName(name);
        const auto rect = found ? found->Get<engine::RectTransform>() : nullptr;
        if (!rect) return std::nullopt;
        return rect->ScreenRect().Center();
    }

    // Press and release fall in different frames, so the UI sees the touch go down in one and up
    // in the next. The second frame lets the click be handled before the caller checks its effect.
    void TapAt(engine::Vec2 pixel) {
        engine::InputFeed::TouchDown(0, pixel);
        RunFrames(1);
        engine::InputFeed::TouchUp(0, pixel);
        RunFrames(1);
    }

    Shop* shop = nullptr;
};

TEST_F(AdsPluginTest, AWatchedAdMutesTheGameAndRewardsOnce) {
    Launch();
    ASSERT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    ASSERT_TRUE(AdServices::RewardedAdsEnabled());
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON, shop->Finished()));
    RunFrames(2);
    EXPECT_TRUE(engine::Scenes::FindByName("AdBreak"));
    EXPECT_EQ(engine::AudioListener::Volume(), 0.f);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_SHOWING_AD);

    // The card runs on unscaled time: a paused game does not hold it up.
    engine::Time::SetScale(0);
    RunSeconds(3.2);
    engine::Time::SetScale(1);
    EXPECT_FALSE(engine::Scenes::FindByName("AdBreak"));
    EXPECT_EQ(shop->results, std::vector<bool>{true});
    RunFrames(2);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.f);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
    // Checked again after the extra frames, so that a second callback for the same ad would fail
    // here.
    EXPECT_EQ(shop->results.size(), 1u);
}

TEST_F(AdsPluginTest, ASkippedAdGivesNothingAndTheNextTapGetsANewAd) {
    Launch();
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON, shop->Finished()));
    // One second falls inside the card's run, so the ad is on screen and unfinished when Skip is
    // tapped.
    RunSeconds(1);
    const auto skip = Where("Skip");
    ASSERT_TRUE(skip);
    TapAt(*skip);
    RunFrames(2);
    EXPECT_FALSE(engine::Scenes::FindByName("AdBreak"));
    // A skip still answers the offer, with false, so the caller is not left waiting.
    EXPECT_EQ(shop->results, std::vector<bool>{false});
    EXPECT_EQ(engine::AudioListener::Volume(), 1.f);

    ASSERT_TRUE(Ready());
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON, shop->Finished()));
    RunFrames(2);
    EXPECT_TRUE(engine::Scenes::FindByName("AdBreak"));
    RunSeconds(3.5);
    // The list carries over from the first offer: false from the skip, then true from the ad left
    // to run out.
    EXPECT_EQ(shop->results, (std::vector<bool>{false, true}));
}

TEST_F(AdsPluginTest, TheCardTakesEveryTapMeantForTheGame) {
    Launch();
    // Anchors from {0, 0} to {1, 1} with no size delta stretch the button over the whole screen,
    // so the corner tapped below lies on it.
    auto& game_ui = engine::BuildObject("GameButton", [](engine::Object& root) {
        root.Add<engine::Canvas>().SetScreen();
        root.Add<engine::RectTransform>().SetAnchors({0, 0}, {1, 1}).SetSizeDelta({0, 0});
        root.Add<engine::Image>();
        root.Add<engine::Button>();
    });
    int clicks = 0;
    game_ui.Get<engine::Button>()->on_click.Add({engine::kNoOwner, [&clicks] { ++clicks; }});
    RunFrames(1);
    const engine::Vec2 corner{40, 40};
    TapAt(corner);
    // The tap has to count once without an ad; otherwise the unchanged count further down would
    // prove nothing.
    ASSERT_EQ(clicks, 1);

    ASSERT_TRUE(Ready());
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON, shop->Finished()));
    RunFrames(2);
    TapAt(corner);
    EXPECT_EQ(clicks, 1);
    // An unchanged count could also come from a tap that went astray. The hit test shows that what
    // lies at this point belongs to the card.
    EXPECT_TRUE(engine::UiEvents::HitTest(corner)->IsWithin(*engine::Scenes::FindByName("AdBreak")));
}

TEST_F(AdsPluginTest, WithoutFillOffersDoNothingAndLoadsBackOff) {
    Launch({.fill = false});
    std::shared_ptr<Kestrune::AdData> video;
    // The loop does not stop at a match, so the last slot of this type would be the one taken.
    for (const auto& slot : AdServices::unique_ads) {
        if (slot->type == "video") video = slot;
    }
    ASSERT_TRUE(video);
    // Loads at 0, 3, 9 and 21 seconds, each answered with no fill.
    const struct {
        // The gaps between loads double: 3, 6, then 12 seconds. Each row looks one second after a
        // load, so at 10 seconds the loads at 0, 3 and 9 have been made and the count is 3.
        double at;
        int attempts;
    } checks[] = {{1, 1}, {4, 2}, {10, 3}, {22, 4}};
    double now = 0;
    for (const auto& check : checks) {
        // The table holds times from the start while RunSeconds takes a span, so the runs are 1,
        // 3, 6 and 12 seconds long.
        RunSeconds(check.at - now);
        now = check.at;
        EXPECT_EQ(video->attempt, check.attempts) << check.at;
        EXPECT_FALSE(AdServices::ShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON, shop->Finished()));
    }
    RunFrames(2);
    EXPECT_TRUE(shop->results.empty());
    EXPECT_FALSE(engine::Scenes::FindByName("AdBreak"));
}

TEST_F(AdsPluginTest, WithAdsOffTheSchedulerDisablesItselfAndOffersHide) {
    Launch({}, false);
    EXPECT_EQ(AdServices::state(), AdServices::STATE_DISABLED);
    EXPECT_FALSE(AdServices::RewardedAdsEnabled());
    EXPECT_FALSE(AdServices::ShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON, shop->Finished()));
}

TEST_F(AdsPluginTest, ThePluginKeepsTheConsolesFiltersAndCampaign) {
    Launch();
    Kestrune::Ads::OrvaAds::AddFilter("calm");
    Kestrune::Ads::OrvaAds::AddFilter("slow");
    // The filter added first is the one removed, so the list that is left shows that the named
    // entry went and the other stayed.
    Kestrune::Ads::OrvaAds::RemoveFilter("calm");
    Kestrune::Ads::OrvaAds::SetTargetAdCampaign("7");
    // The filters are read twice, from the plugin's side here and back through the SDK's bridge
    // below, so a value lost in either direction shows.
    EXPECT_EQ(app::AdsPluginFilters(), std::vector<std::string>{"slow"});
    EXPECT_EQ(app::AdsPluginTargetCampaign(), "7");
    EXPECT_EQ(Kestrune::Ads::OrvaAds::GetFilters().Get(), std::vector<std::string>{"slow"});
    const auto model = Kestrune::Ads::OrvaAds::instance()->GetConversionModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->ad_type, "video");
}

}  // namespace
}  // namespace tests
