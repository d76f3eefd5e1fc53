/*
 * Adapts the native ad plugin to the scheduler's AdService interface. Init brings the host up,
 * pushes the settings, subscribes to the plugin's callbacks and only then marks the adapter
 * enabled. LoadAd and ShowAd pick the host call for the slot's type, full-screen types from a
 * table; the outcome comes back as events, which OnEvent matches against a second table to update
 * slots and tracking. The methods share lastAdData, the slot last asked to load for each type, and
 * completed, which remembers from opening to closing whether the ad counts as finished.
 */
#include "sdk/ads/orva_ads/orva_ads_wrapper.h"

#include <array>

#include <fmt/format.h>

#include "sdk/ads/bridge/orva_ads.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/ads/services/ad_reporting_slots.h"
#include "sdk/ads/slots/ad_data.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/services/sdk_debug.h"
#include "sdk/core/utils/build_classes.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune::Ads {

// Static, so a listener can be added before an adapter exists; OnConversionModelUpdated raises it.
Kestrune::Utils::ConcurrentEvent<const ConversionModel&> OrvaAdsWrapper::ConversionModelUpdatedEvent;

namespace {

const BuildClassRegistration kBuildClass{"Kestrune.Ads.OrvaAdsWrapper"};

using Id = OrvaAdsEvent::EventId;

void SdkLog(const std::string& text) { SDKDebug::Log(SDKDebug::ServiceName::OrvaAds, text); }

// The four full-screen types answer alike; their events differ only in ids, slot types and wording.
struct FullScreenGroup {
    const char* type;
    const char* words;
    // Rewarded video and interstitial video each list both of their types, so one loaded event
    // marks slots of either.
    std::vector<const char*> loaded_types;  // loaded and cached mark these
    bool completed_on_open;                 // an interstitial counts from the moment it opens
    // Groups fills these by position, in this order and not the enum's, where INTERSTITIAL_CLICKED
    // comes before INTERSTITIAL_CLOSED. A swap would still compile, since the ids share one type.
    Id loaded, opened, closed, clicked, nofill, error, cached;
    // Empty for the plain interstitial, which has no completed callback and relies on
    // completed_on_open.
    std::optional<Id> completed;
};

// Built on first use and then kept. The panel is absent because it has no opened, closed or cached
// callbacks; OnEvent handles it apart.
const std::array<FullScreenGroup, 4>& Groups() {
    static const std::array<FullScreenGroup, 4> groups = {{
        {AdData::TYPE_INTERSTITIAL,
         "interstitial",
         {AdData::TYPE_INTERSTITIAL},
         true,
         Id::INTERSTITIAL_LOADED,
         Id::INTERSTITIAL_OPENED,
         Id::INTERSTITIAL_CLOSED,
         Id::INTERSTITIAL_CLICKED,
         Id::INTERSTITIAL_NOFILL,
         Id::INTERSTITIAL_ERROR,
         Id::INTERSTITIAL_CACHED,
         std::nullopt},
        {AdData::TYPE_INTERSTITIAL_VIDEO,
         "interstitial video",
         {AdData::TYPE_VIDEO, AdData::TYPE_INTERSTITIAL_VIDEO},
         false,
         Id::INTERSTITIAL_VIDEO_LOADED,
         Id::INTERSTITIAL_VIDEO_OPENED,
         Id::INTERSTITIAL_VIDEO_CLOSED,
         Id::INTERSTITIAL_VIDEO_CLICKED,
         Id::INTERSTITIAL_VIDEO_NOFILL,
         Id::INTERSTITIAL_VIDEO_ERROR,
         Id::INTERSTITIAL_VIDEO_CACHED,
         Id::INTERSTITIAL_VIDEO_COMPLETED},
        {AdData::TYPE_VIDEO,
         "video",
         {AdData::TYPE_VIDEO, AdData::TYPE_INTERSTITIAL_VIDEO},
         false,
         Id::REWARDED_VIDEO_LOADED,
         Id::REWARDED_VIDEO_OPENED,
         Id::REWARDED_VIDEO_CLOSED,
         Id::REWARDED_VIDEO_CLICKED,
         Id::REWARDED_VIDEO_NOFILL,
         Id::REWARDED_VIDEO_ERROR,
         Id::REWARDED_VIDEO_CACHED,
         Id::REWARDED_VIDEO_COMPLETED},
        {AdData::TYPE_PLAYABLE,
         "playable",
         {AdData::TYPE_PLAYABLE},
         false,
         Id::PLAYABLE_LOADED,
         Id::PLAYABLE_OPENED,
         Id::PLAYABLE_CLOSED,
         Id::PLAYABLE_CLICKED,
         Id::PLAYABLE_NOFILL,
         Id::PLAYABLE_ERROR,
         Id::PLAYABLE_CACHED,
         Id::PLAYABLE_COMPLETED},
    }};
    return groups;
}

constexpr const char* kTimeoutError = "TIMEOUT_ERROR";

// What a load call and a show call do for each type the plugin serves.
struct TypeCalls {
    const char* type;
    const char* load_log;
    // Pointers to host methods, called on the host found at the time of the request, so the table
    // itself holds no instance.
    void (OrvaAds::*load)();
    const char* show_log;
    void (OrvaAds::*show)();
    void (OrvaAds::*show_cached)();
    std::vector<const char*> emptied;  // by a plain show; empty: only the shown slot
};

const std::array<TypeCalls, 4>& FullScreenCalls() {
    static const std::array<TypeCalls, 4> calls = {{
        {AdData::TYPE_INTERSTITIAL,
         "OrvaAds: Load interstitial ad",
         &OrvaAds::LoadInterstitial,
         "OrvaAds: Show interstitial ad",
         &OrvaAds::ShowInterstitial,
         &OrvaAds::ShowCachedInterstitial,
         {}},
        {AdData::TYPE_INTERSTITIAL_VIDEO,
         "OrvaAds: Load interstitial video ad",
         &OrvaAds::LoadInterstitialVideo,
         "OrvaAds: Show interstitial video ad",
         &OrvaAds::ShowInterstitialVideo,
         &OrvaAds::ShowCachedInterstitialVideo,
         {AdData::TYPE_VIDEO, AdData::TYPE_INTERSTITIAL_VIDEO}},
        {AdData::TYPE_VIDEO,
         "OrvaAds: Load video ad",
         &OrvaAds::LoadRewardedVideo,
         "OrvaAds: Show video ad",
         &OrvaAds::ShowRewardedVideo,
         &OrvaAds::ShowCachedRewardedVideo,
         {AdData::TYPE_VIDEO, AdData::TYPE_INTERSTITIAL_VIDEO}},
        {AdData::TYPE_PLAYABLE,
         "OrvaAds: Load playable ad",
         &OrvaAds::LoadPlayable,
         "OrvaAds: Show playable ad",
         &OrvaAds::ShowPlayable,
         &OrvaAds::ShowCachedPlayable,
         {AdData::TYPE_PLAYABLE}},
    }};
    return calls;
}

OrvaAds& Host() {
    // A missing host fails here, which stops the adapter's set-up.
    return *OrvaAds::instance();
}

}  // namespace

void OrvaAdsWrapper::RegisterAdService() { AdServices::RegisterAdService(std::make_shared<OrvaAdsWrapper>()); }

OrvaAdsWrapper::OrvaAdsWrapper() {
    service_id = SERVICE_ORVAADS;
    // Subscribed here rather than in Init, so that native messages raised while Init runs are
    // logged too.
    subscriptions.emplace_back(&OrvaAds::OnLoggedNativeMessage,
                               OrvaAds::OnLoggedNativeMessage.Add([](const OrvaAdsEvent& event) {
                                   SdkLog(fmt::format("OrvaAds (native): {0}", event.data()));
                               }));
}

OrvaAdsWrapper::~OrvaAdsWrapper() {
    // The plugin's events are static and can outlive the adapter, while the handlers from
    // Subscribe hold a bare this; removing them keeps a later callback from reaching a destroyed
    // object.
    for (const auto& [event, id] : subscriptions) event->Remove(id);
}

// The order matters: the native bridge comes up before the settings are pushed, and the state
// turns enabled last, so an exception on the way leaves the adapter not enabled.
void OrvaAdsWrapper::Init() {
    SDKDebug::InitDebugService(SDKDebug::ServiceName::OrvaAds);
    OrvaAds& host = Host();
    host.InitNativeBridge();
    if (!shared_data_name.empty()) host.InitSharedData(shared_data_name);
    host.Init();
    // Either test mode or the config flag turns debug on; with no config loaded, only test mode
    // counts.
    const bool debug = AppConfig::settings && AppConfig::settings->orva_ads_debug_enabled;
    host.SetDebugMode(SDKDebug::IsServiceInTestMode(SDKDebug::ServiceName::OrvaAds) || debug);
    PushSettings();
    Subscribe();
    // Comes after PushSettings, because that is what passes the plugin its install tracking URL.
    if (SavedData::first_run()) host.TrackInstall();
    SdkLog("OrvaAds: Initialization sucessful");
    engine::StartTask(AddDebugConsoleTab(CONSOLE_TAB_ATTEMPTS));
    state = STATE_ENABLED;
}

// Works on a copy of the config, or on default settings where none is loaded, so the plugin gets a
// full set of values either way. A new setting needs its own line here to reach the plugin.
void OrvaAdsWrapper::PushSettings() {
    const AppConfigSettings s = AppConfig::settings.value_or(AppConfigSettings{});
    INativeBridge& bridge = OrvaAds::orvaAds();
    bridge.SetCacheIdleTimeout(s.orva_ads_cache_idle_timeout);
    bridge.SetCacheFailedTimeout(s.orva_ads_cache_failed_timeout);
    bridge.SetCacheHandleTimeout(s.orva_ads_cache_handle_timeout);
    bridge.SetConnectionTimeout(s.orva_ads_connection_timeout);
    bridge.SetVastUrl(s.orva_ads_get_vast_url);
    bridge.SetCacheStaticLimit(s.orva_ads_cache_static_limit);
    bridge.SetCacheVideoLimit(s.orva_ads_cache_video_limit);
    bridge.SetCachePanelLimit(s.orva_ads_cache_panel_limit);
    bridge.SetCachedAdsQueueLimit(s.orva_ads_queue_limit);
    bridge.SetAutoCacheStaticState(s.orva_ads_auto_cache_static_enabled);
    bridge.SetAutoCacheVideoState(s.orva_ads_auto_cache_video_enabled);
    bridge.SetAutoCachePanelState(s.orva_ads_auto_cache_panel_enabled);
    bridge.SetCachedAdsQueueState(s.orva_ads_queue_enabled);
    bridge.SetInstallTrackingUrl(s.orva_ads_install_tracking_url);
    bridge.SetCloseableVideo(s.orva_ads_closable_video_enabled);
    bridge.InterstitialVideoDuration(s.orva_ads_video_interstitial_duration);
    bridge.SetSingularEnabled(s.orva_ads_singular_enabled);
    bridge.SetCampaignCappingState(s.orva_ads_capping_campaign_capping_enabled);
    bridge.SetCreativeCappingState(s.orva_ads_capping_creative_capping_enabled);
    bridge.SetGameCappingState(s.orva_ads_capping_game_capping_enabled);
    bridge.SetCampaignInRowCappingState(s.orva_ads_campaigns_in_a_row_capping_enabled);
    bridge.SetCreativeInRowCappingState(s.orva_ads_capping_creative_in_a_row_capping_enabled);
    bridge.SetGameInRowCappingState(s.orva_ads_capping_game_in_a_row_capping_enabled);
    bridge.SetCampaignMaxLoadsCappingState(s.orva_ads_capping_max_campaigns_per_session_capping_enabled);
    bridge.SetCreativeMaxLoadsCappingState(s.orva_ads_capping_max_creatives_per_session_capping_enabled);
    bridge.SetGameMaxLoadsCappingState(s.orva_ads_capping_max_game_per_session_capping_enabled);
    bridge.SetCampaignsCappedByAdType(s.orva_ads_capping_campaigns_capped_by_ad_type);
    bridge.SetCreativeCappedByAdType(s.orva_ads_capping_creatives_capped_by_ad_type);
    bridge.SetGamesCappedByAdType(s.orva_ads_capping_games_by_ad_type);
    bridge.SetCampaignsInRowLimit(s.orva_ads_capping_limit_campaigns_in_a_row);
    bridge.SetCreativeInRowLimit(s.orva_ads_capping_limit_creatives_in_a_row);
    bridge.SetGameInRowLimit(s.orva_ads_capping_limit_games_in_row);
    bridge.SetCappingPerCampaign(s.orva_ads_capping_by_campaign_limit);
    bridge.SetCappingPerCreative(s.orva_ads_capping_by_creative_limit);
    bridge.SetCappingPerGame(s.orva_ads_capping_by_game_limit);
    bridge.SetInstalledAppTracking(s.orva_ads_installed_apps_tracking_enabled);
}

void OrvaAdsWrapper::Subscribe() {
    const auto handle = [this](const OrvaAdsEvent& event) { OnEvent(event); };
    for (const OrvaAds::Callback& callback : OrvaAds::Callbacks()) {
        // A callback without an event has nothing to listen to, and the constructor already
        // handles logged messages; a second handler would log them twice.
        if (!callback.event || callback.id == Id::LOGGED_MESSAGE) continue;
        subscriptions.emplace_back(callback.event, callback.event->Add(handle));
    }
}

// Starts a load for an empty slot. True means only that the request went out; a loaded, no-fill or
// error event tells the outcome. A slot in another state, or a type the plugin does not serve,
// gives false.
bool OrvaAdsWrapper::LoadAd(const std::shared_ptr<AdData>& ad, const AdPreferences& /*preferences*/) {
    if (ad->state != AdData::STATE_EMPTY) return false;
    // Kept by type for TrackQuorletAdLoadEvent, because events name a type and not a slot; a newer
    // request for the same type replaces the older slot.
    lastAdData[ad->type] = ad;
    try {
        // Inside the try, so that an exception from the host lookup or the load call ends in a log
        // line and false.
        OrvaAds& host = Host();
        if (ad->type == AdData::TYPE_PANEL) {
            SdkLog("OrvaAds: Load panel ad");
            // Marked before the plugin call, so that a callback raised during the call is not
            // overwritten by the loading mark.
            ad->SetStartedLoading();
            host.LoadPanel();
            return true;
        }
        for (const TypeCalls& calls : FullScreenCalls()) {
            if (ad->type != calls.type) continue;
            SdkLog(calls.load_log);
            ad->SetStartedLoading();
            (host.*calls.load)();
            return true;
        }
        return false;
    } catch (const std::exception& error) {
        OrvaLogger::Log(std::string("OrvaAds LoadAd exception: ") + error.what());
        return false;
    }
}

bool OrvaAdsWrapper::ShowAd(const std::shared_ptr<AdData>& ad) {
    // Read before the base class's ShowAd, which is handed the same slot. A loaded slot takes the
    // plain show even when an ad is also cached; a slot that is not loaded but has is_ad_cached
    // set takes show_cached.
    const bool cached = ad->state != AdData::STATE_LOADED && ad->is_ad_cached;
    AdService::ShowAd(ad);
    try {
        OrvaAds& host = Host();
        if (ad->type == AdData::TYPE_PANEL) {
            SdkLog("OrvaAds: Show panel ad");
            host.ShowPanel(true);
            return false;  // a panel never covers the game
        }
        for (const TypeCalls& calls : FullScreenCalls()) {
            if (ad->type != calls.type) continue;
            SdkLog(calls.show_log);
            state = STATE_SHOWING_AD;
            if (cached) {
                (host.*calls.show_cached)();
            } else {
                // Video and interstitial video are emptied together, as a load marks them
                // together: showing either one empties both types. The plain interstitial has no
                // list, so only the slot passed in is emptied. A cached show skips this step.
                if (calls.emptied.empty()) ad->SetEmpty();
                for (const char* type : calls.emptied) SetAdEmpty(std::nullopt, type);
                (host.*calls.show)();
            }
            return true;
        }
        return false;
    } catch (const std::exception& error) {
        OrvaLogger::Log(std::string("OrvaAds ShowAd exception: ") + error.what());
        return false;
    }
}

void OrvaAdsWrapper::HidePanelAd(bool show_animation) {
    SdkLog("OrvaAds: Hide panel ad");
    // A scene's panel goes when its scene does, and at quit the host may have gone first.
    const engine::Ref<OrvaAds> host = OrvaAds::instance();
    if (host) host->HidePanel(show_animation);
}

std::optional<ImpressionData> OrvaAdsWrapper::GetImpressionData(const std::string& ad_type) const {
    double rate = 0;
    // Without a known rate there is no record, and OnEvent then tracks the show with a null one.
    if (!TryGetImpressionRate(ad_type, rate)) return std::nullopt;
    ImpressionData data;
    data.ad_platform = "OrvaAds";
    data.ad_format = ad_type;
    data.currency = "USD";
    data.value = rate;
    return data;
}

// Reports the outcome of the last load of a type. Success is read from the slot's state, so
// OnEvent marks the slot loaded or empty before it calls this for a load or a no-fill. With no
// slot recorded for the type, or no reporter installed, it does nothing.
void OrvaAdsWrapper::TrackQuorletAdLoadEvent(const std::string& type, const std::string& loadFailReason) {
    const auto found = lastAdData.find(type);
    if (found == lastAdData.end() || !AdAnalyticsSlots::track_ad_loaded) return;
    const AdData& slot = *found->second;
    AdAnalyticsSlots::track_ad_loaded(slot.load_time, slot.state == AdData::STATE_LOADED, loadFailReason, slot.attempt,
                                      title.value_or(""), slot.type);
}

void OrvaAdsWrapper::OnEvent(const OrvaAdsEvent& event) {
    const Id id = event.id();
    // Belongs to no ad type, so it is dealt with before the panel cases and the groups.
    if (id == Id::CONVERSION_MODEL_UPDATE) {
        OnConversionModelUpdated();
        return;
    }
    // Tracks against location_showing as it stands when the event arrives. The record points to a
    // local of the calling branch and may be null.
    const auto track = [this](const char* event_type, const std::string& type, const ImpressionData* record) {
        TrackEvent(event_type, location_showing, type, record, true);
    };
    const std::string panel = AdData::TYPE_PANEL;
    switch (id) {
        case Id::PANEL_LOADED:
            SdkLog("OrvaAds: Event panel ad loaded");
            SetAdLoaded(std::nullopt, panel);
            track(EVENT_LOADED, panel, nullptr);
            TrackQuorletAdLoadEvent(panel, "");
            return;
        case Id::PANEL_SHOW: {
            SdkLog("OrvaAds: Event panel ad show");
            const std::optional<ImpressionData> record = GetImpressionData(panel);
            track(EVENT_SHOW, panel, record ? &*record : nullptr);
            return;
        }
        case Id::PANEL_CLICK:
            SdkLog("OrvaAds: Event panel ad click");
            track(EVENT_CLICK, panel, nullptr);
            return;
        case Id::PANEL_NOFILL:
            SdkLog("OrvaAds: Event panel ad no fill");
            SetAdEmpty(std::nullopt, panel);
            TrackQuorletAdLoadEvent(panel, "nofill");
            return;
        case Id::PANEL_ERROR:
            SdkLog("OrvaAds: Event panel ad error");
            TrackQuorletAdLoadEvent(panel, "error");
            return;
        default: break;
    }
    // Ids differ between groups, so at most one branch of one group runs; an id found in none
    // falls out of the loop with no effect.
    for (const FullScreenGroup& group : Groups()) {
        const std::string type = group.type;
        const std::string prefix = std::string("OrvaAds: Event ") + group.words + " ad ";
        const std::string error_prefix = std::string("OrvaAds: Event ") + group.words + " ad error with message: ";
        if (id == group.loaded) {
            SdkLog(prefix + "loaded");
            for (const char* loaded : group.loaded_types) SetAdLoaded(std::nullopt, loaded);
            track(EVENT_LOADED, type, nullptr);
            TrackQuorletAdLoadEvent(type, "");
        } else if (id == group.opened) {
            SdkLog(prefix + "opened");
            const std::optional<ImpressionData> record = GetImpressionData(type);
            AdStarted();
            // Sets the verdict that the closed event passes on, so the previous ad's result does
            // not carry over. An interstitial opens with true and closes as completed; a rewarded
            // video opens with false and closes as completed only if its completed event came in
            // between.
            completed = group.completed_on_open;
            track(EVENT_SHOW, type, record ? &*record : nullptr);
        } else if (group.completed && id == *group.completed) {
            SdkLog(prefix + "completed");
            completed = true;
        } else if (id == group.clicked) {
            SdkLog(prefix + "clicked");
            track(EVENT_CLICK, type, nullptr);
        } else if (id == group.closed) {
            SdkLog(prefix + "closed");
            AdCompleted(completed);
            track(EVENT_FINISHED, type, nullptr);
        } else if (id == group.nofill) {
            SdkLog(prefix + "no fill");
            SetAdEmpty(std::nullopt, type);
            TrackQuorletAdLoadEvent(type, "nofill");
        } else if (id == group.error) {
            SdkLog(error_prefix + event.data());
            // A time-out is the plugin's own retry; the show goes on.
            if (event.data().find(kTimeoutError) == std::string::npos) AdCompleted(false);
            // Reported with the plugin's own text as the reason, time-outs included.
            TrackQuorletAdLoadEvent(type, event.data());
        } else if (id == group.cached) {
            SdkLog(prefix + "cached");
            for (const char* cached : group.loaded_types) SetAdCached(std::nullopt, cached);
        } else {
            continue;
        }
        return;
    }
}

void OrvaAdsWrapper::OnConversionModelUpdated() {
    SdkLog("OrvaAds: Conversion model updated");
    // With nobody listening, the host is not asked for the model. Otherwise handlers get a
    // default-built model when the host has none.
    if (!ConversionModelUpdatedEvent.HasHandlers()) return;
    const std::optional<ConversionModel> model = Host().GetConversionModel();
    ConversionModelUpdatedEvent.Invoke(model.value_or(ConversionModel{}));
}

// Waits for the console to exist, looking once a second and starting itself anew with one attempt
// fewer. With attempts at 3 it looks at about 0, 1 and 2 seconds, and the run started with 0 ends
// the search.
engine::Routine OrvaAdsWrapper::AddDebugConsoleTab(int attempts) {
    if (attempts <= 0) co_return;
    if (!SDKDebug::Slots::ConsoleExists()) {
        co_await engine::RealSeconds(1);
        engine::StartTask(AddDebugConsoleTab(attempts - 1));
        co_return;
    }
    try {
        // The hook may be unset, and then no tab is added; once a console exists there is no
        // further try either way.
        if (SDKDebug::Slots::replace_tab) SDKDebug::Slots::replace_tab("OrvaAds", "DebugConsole_ContentOrvaAds");
    } catch (const std::exception&) {
        // A tab that cannot be built is left out; the console works without it.
    }
}

}  // namespace Kestrune::Ads
