#pragma once

// The base of every ad network adapter: its state, the slots bound to it, the bookkeeping of the show in progress,
// the rule that decides whether a show counts as watched, the 5-second failsafe and the one reporting step for ad
// events. The scheduler owns the adapters for the life of the process and calls them on the main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event_list.h"
#include "engine/core/time.h"
#include "sdk/core/config/app_config_records.h"
#include "sdk/core/services/impression_data.h"

namespace Kestrune {

class AdData;
class AdLocation;
class InGameAdUnit;
struct AdPreferences;
struct AdShowParameters;

class AdService : public std::enable_shared_from_this<AdService> {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_ENABLED = 1;
    static constexpr int STATE_SHOWING_AD = 2;

    static constexpr float AD_FAILED_TIMEOUT_ANDROID = 5.0f;  // seconds of running frames

    static constexpr const char* EVENT_INITIALIZED = "initialized";
    static constexpr const char* EVENT_REQUEST = "request";
    static constexpr const char* EVENT_LOADED = "load";
    static constexpr const char* EVENT_SHOW = "show";
    static constexpr const char* EVENT_REVENUE = "revenue";
    static constexpr const char* EVENT_CLICK = "click";
    static constexpr const char* EVENT_FINISHED = "finished";

    // Network ids of the configuration. Only the publisher's service and the test network have adapters here.
    static constexpr int SERVICE_CHARTBOOST = 1, SERVICE_INMOBI = 2, SERVICE_SUPER_AWESOME = 3, SERVICE_KIDOZ = 4,
                         SERVICE_AD_MOB = 5, SERVICE_APP_LOVIN = 6, SERVICE_IRONSOURCE = 7, SERVICE_FYBER = 8,
                         SERVICE_AERSERV = 9, SERVICE_AD_COLONY = 10, SERVICE_HEYZAP = 11, SERVICE_OGURY = 12,
                         SERVICE_FLYMOB = 13, SERVICE_REVMOB = 14, SERVICE_VUNGLE = 15, SERVICE_ENGINE_ADS = 16,
                         SERVICE_ORVAADS = 17, SERVICE_POPJAM = 18, SERVICE_PLAYABLE = 19, SERVICE_STARTAPP = 20,
                         SERVICE_HUAWEI = 21, SERVICE_GRAVITE = 22, SERVICE_MINTEGRAL = 23, SERVICE_ODEEO_PLAYON = 24,
                         SERVICE_PLAYWIRE = 25, SERVICE_FACEBOOK = 26, SERVICE_PANGLE = 27, SERVICE_NO_FILL = 28,
                         SERVICE_ORGANIC = 29, SERVICE_AD_WORDS = 30, SERVICE_SANPCHAT = 31, SERVICE_LIFTOFF = 32,
                         SERVICE_ORVAADS_CUSTOM = 33, SERVICE_APPLE_SEARCH_ADS = 34, SERVICE_GOOGLE_ADS = 35,
                         SERVICE_APP_BRODA = 36, SERVICE_IRONSOURCE_CROSS_PROMO = 37,
                         SERVICE_IRONSOURCE_DIRECT_DEALS = 38, SERVICE_REKLAMUP = 39, SERVICE_A4G = 40,
                         SERVICE_AD_ACTION = 41, SERVICE_ADVERTY = 42, SERVICE_GADSME = 52, SERVICE_META_MEDIATION = 53,
                         SERVICE_TEST_ADS = 100;

    AdService();
    virtual ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    virtual void SetData(const AppConfigAdNetwork& data);
    virtual void LogSDKVersions() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual std::vector<std::string> GetVersions() { return {}; }
    // Throws when the network cannot start; the scheduler then leaves it unbound.
    virtual void Init() {}
    virtual bool LoadAd(const std::shared_ptr<AdData>& /*ad*/, const AdPreferences& /*preferences*/) { return true; }
    virtual void HidePanelAd(bool /*show_animation*/) {}
    virtual void HideBannerAd() {}
    // The base keeps the show's bookkeeping; subclasses call it first.
    virtual bool ShowAd(const std::shared_ptr<AdData>& ad);
    virtual bool ShowInGameAd(const std::shared_ptr<AdData>& ad, const AdShowParameters& parameters);
    virtual void Update();

    // Slot transitions for every bound slot of the type, and of the key unless it is null.
    void SetAdLoaded(const std::optional<std::string>& key, const std::string& type);
    void SetAdCached(const std::optional<std::string>& key, const std::string& type);
    void SetAdEmpty(const std::optional<std::string>& key, const std::string& type);
    void SetAdFailedToLoad(const std::optional<std::string>& key, const std::string& type);
    void SetAdShown(const std::optional<std::string>& /*key*/, const std::string& /*type*/) {}
    // -1 when no slot matches.
    int GetAdState(const std::optional<std::string>& key, const std::string& type) const;

    bool CanShowAd(const std::shared_ptr<AdData>& ad) const;
    void AdStarted() { ad_started = true; }
    void AdCompleted(bool completed);
    void TrackEvent(const std::string& event_type, const std::shared_ptr<AdLocation>& location,
                    const std::string& ad_type, const ImpressionData* impression_data, bool track_to_third_parties);
    static void UpdateSessionAdStats(const std::string& event_type, const std::string& ad_type);
    void SetAdImpressionRate(std::optional<AppConfigAdImpressionRate> rate) { ad_impression_rate = std::move(rate); }
    bool TryGetImpressionRate(const std::string& ad_type, double& rate) const;

    int state = STATE_DISABLED;
    std::optional<std::string> title;  // from the configuration; events are reported only once it is set
    int service_id = 0;
    std::vector<std::shared_ptr<AdData>> ads;
    std::shared_ptr<AdLocation> location_showing;
    std::shared_ptr<AdData> ad_showing;
    bool ad_started = false;
    bool ad_completed = false;
    float ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;  // seconds
    int max_interstitial_attempts = -1;
    int max_interstitial_video_attempts = -1;
    int max_rewarded_video_attempts = -1;
    int max_panel_attempts = -1;
    int max_banner_attempts = -1;
    int max_in_game_attempts = -1;
    bool test_mode = false;
    engine::WallTime ad_show_start{};
    std::optional<AppConfigAdImpressionRate> ad_impression_rate;

protected:
    virtual void OnAddInGameAdUnit(engine::Ref<InGameAdUnit> /*ad_unit*/) {}
    virtual void OnRemoveInGameAdUnit(engine::Ref<InGameAdUnit> /*ad_unit*/) {}

private:
    template <class F>
    void ForMatching(const std::optional<std::string>& key, const std::string& type, F change);

    engine::ListenerId add_unit_listener;
    engine::ListenerId remove_unit_listener;
};

// Attribution hooks of the ad networks; nothing to do for these.
class AdNetworksAttribution {
public:
    static void Register() {}
    static void UpdateConversionValue(int /*value*/) {}
};

}  // namespace Kestrune
