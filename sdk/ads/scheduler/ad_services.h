#pragma once

// The one place through which the game asks for an ad. From the app configuration it binds the registered network
// adapters, builds the locations and shared slots, keeps every slot preloaded with back-off, paces forced ads, picks
// the best ready slot for a keyword, mutes the game while a full-screen ad covers it and calls the caller back once,
// on a later frame, with whether the ad counts as watched. Static, main thread only; the SDK's entry component calls
// Init once and Update every frame. Nothing of it is saved.
//
//   AdServices::ShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON, {*this, &CharLockUI::UnlockChar});
//
// False means no ad and no callback, ever. True for a full-screen ad means exactly one callback on a later frame,
// unless the 60-second watchdog ends the show first: then the callback waits until the scheduler is disabled or the
// next show replaces it. A callback whose owner died is dropped unheard.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/event_list.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "sdk/ads/slots/ad_location.h"
#include "sdk/ads/slots/ad_parameters.h"
#include "sdk/core/config/app_config_records.h"

namespace engine {
class Camera;
}

namespace Kestrune {

class AdData;
class AdService;
class InGameAdUnit;

using OnAdFinished = engine::Callback<bool>;

// Lets outside code hold back the reading of the configuration.
class IAdServiceInitBlocker {
public:
    virtual ~IAdServiceInitBlocker() = default;
    virtual bool ShouldBlock() = 0;
};

class AdServices {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_LOADING_CONFIG = 1;
    static constexpr int STATE_WAITING_FOR_PRIVACY_SETTINGS = 2;
    static constexpr int STATE_ENABLED = 3;
    static constexpr int STATE_SHOWING_AD = 4;

    static constexpr float SHOWING_STATE_WATCHDOG = 60;  // seconds of running frames
    static constexpr int DEFAULT_NEXT_AD_DELAY = 90;     // seconds, until the configuration is read

    static bool ShowAd(const AdLocationKeyword& _location, OnAdFinished _onAdFinishedCallback = {},
                       const AdShowParameters* _parameters = nullptr);
    static bool CanShowAd(const AdLocationKeyword& _location, bool _skipNoFill = false);
    static bool RewardedAdsEnabled();

    static int state();
    static void setState(int value);  // the same value changes nothing

    static void HidePanelAd(bool _show_animation);
    static void HideBannerAd();
    static void SetPanelAdOffset(AdOffset _offset) { panel_offset = _offset; }
    static AdOffset GetPanelAdOffset() { return panel_offset; }
    static void SetAdLoadPreferences(const AdPreferences& preferences);
    static void AddInitBlocker(std::shared_ptr<IAdServiceInitBlocker> _blocker);
    static const std::vector<std::shared_ptr<AdLocation>>& AdLocations() { return ad_locations; }
    static engine::Ref<engine::Camera> MainCamera();
    static void SetMainCamera(engine::Ref<engine::Camera> camera);

    // For the SDK.
    static void Init();
    static void Update();
    static void OnApllicationPause(bool _paused);
    static void InvokeImpressionEvent();
    static void AddInGameAdUnit(engine::Ref<InGameAdUnit> unit);
    static void RemoveInGameAdUnit(engine::Ref<InGameAdUnit> unit);
    static const std::set<engine::Handle>& GetInGameAdUnits() { return in_game_ad_units; }
    // Switches every configured location to the simulated test network; does nothing before a configuration.
    static void SetupTestAds();
    // The rate record for a network in a country: the country's own, else one for "all", else none.
    static std::optional<AppConfigAdImpressionRate> GetAdImpressionRate(const std::string& country, int ad_service_id);
    // A start-up hook of an adapter: bound when the configuration is read.
    static void RegisterAdService(std::shared_ptr<AdService> service);
    // Back to disabled, without telling anyone; for the reset between launches.
    static void ResetState();

    static engine::EventList<engine::Ref<InGameAdUnit>> OnAddInGameAdUnit;
    static engine::EventList<engine::Ref<InGameAdUnit>> OnRemoveInGameAdUnit;
    static engine::EventList<> OnAdImpression;
    static engine::EventList<int> OnStateChange;
    static engine::EventList<engine::Ref<engine::Camera>> OnCameraChange;

    static std::vector<std::shared_ptr<AdData>> unique_ads;
    static std::vector<std::shared_ptr<AdService>> unintialized_ad_services;
    static std::vector<std::shared_ptr<AdService>> ad_services;
    static std::vector<std::shared_ptr<AdLocation>> ad_locations;
    static std::set<engine::Handle> in_game_ad_units;
    static std::map<std::string, std::vector<int>> ad_priorities;
    static std::optional<AdPreferences> ad_load_preferences;
    static std::shared_ptr<AdService> active_service;
    static double forced_ads_timeout;  // seconds; forced ads only while below 0
    static int next_ad_delay;          // seconds
    static bool ad_completed;
    static bool muted;
    static bool game_sounds_muted;
    static int interstitials_shown, interstitial_videos_shown, rewarded_videos_shown, playables_shown,
        in_game_ads_shown, total_shown;
    static float adShowingStateTimer;  // seconds
    static engine::WallTime start_show_ad;
    static AdOffset panel_offset;
    static std::vector<std::shared_ptr<IAdServiceInitBlocker>> initBlockers;
    static OnAdFinished onAdFinishedCallback;
    static bool ad_services_initialized;

private:
    static void ReadAppConfig();
    static void BindNetworks();
    static void AddConfiguredLocations();
    static void PreloadAds(float dt);
    static bool IsAnyBlockerBlocking();
    static void InvokeAdFinishedCallback();
    static void ResetForcedAdTimeout();
    static bool CanShowForcedAd() { return forced_ads_timeout < 0; }
    static void CheckIfLocationIsCorrect(const std::string& keyword);
    static std::vector<std::shared_ptr<AdLocation>> SelectLocations(const std::string& keyword);
    static bool IsReady(const AdLocation& location);

    static int internalState;
    static engine::Ref<engine::Camera> mainCamera;
};

}  // namespace Kestrune
