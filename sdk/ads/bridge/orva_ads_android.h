/*
 * Maps the platform-neutral ad interface onto the Android plugin's method names. Most operations
 * are one-line forwards through Send or CallWithContext, chosen by whether the Java method takes a
 * single value or the context. InitNativeBridge must succeed before they have an effect, since it
 * alone sets the handles those helpers test. A skipped call reports nothing to the caller.
 */
#pragma once

// The ad bridge on Android: each operation is one static call on the plugin's bridge class, made only while the
// handles it needs are set; the plugin's callbacks come back as engine messages by name. Owned by the bridge host
// for the process.

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/java.h"
#include "sdk/ads/bridge/native_bridge.h"

namespace Kestrune::Ads {

// The strings are the plugin's own method names, looked up at run time, so a misspelt one still
// compiles and fails only when called. Check the Java side before changing a string or an argument
// type.
class OrvaAdsAndroid : public INativeBridge {
public:
    // Takes the name of the object that is to receive the callbacks. Throws if there is no current
    // activity; does nothing in the editor.
    void InitNativeBridge(const std::string& _obj_name) override;
    // Returns quietly when the plugin is not bound, so OrvaAds::Init cannot tell and marks itself
    // initialised all the same.
    void Init() override { CallWithContext("init"); }
    // The bool converts to a Java value as it is passed to Send, as do the ints and strings below.
    // A setting sent before the bind is lost, not stored for later.
    void SetDebugMode(bool _status) override { Send("setDebugMode", _status); }
    // This and the three timeouts after it pass the number through unchanged, with no range check
    // here.
    void SetCacheIdleTimeout(int _limit) override { Send("setCacheIdleTimeout", _limit); }
    void SetCacheFailedTimeout(int _limit) override { Send("setCacheFailedTimeout", _limit); }
    void SetCacheHandleTimeout(int _limit) override { Send("setCacheHandleTimeout", _limit); }
    void SetConnectionTimeout(int _limit) override { Send("setConnectionTimeout", _limit); }
    void SetVastUrl(const std::string& _url) override { Send("setVastUrl", _url); }
    // Does nothing on Android, so OrvaAds::InitSharedData has no effect there.
    void InitSharedData(const std::string&) override {}
    // Called directly, this is dropped when unbound; OrvaAds::AddFilter waits for Init before it
    // gets here.
    void AddFilter(const std::string& _filter) override { Send("addFilter", _filter); }
    void RemoveFilter(const std::string& _filter) override { Send("removeFilter", _filter); }
    // Empty when the plugin is unbound or returns null.
    std::vector<std::string> GetFilters() override;
    void SetTargetAdCampaign(const std::string& _campaign_id) override { Send("setTargetAdCampaign", _campaign_id); }
    std::string GetTargetAdCampaign() override;
    // Has no value when the plugin is unbound or returns null.
    std::optional<ConversionModel> GetConversionModel() override;
    // The cache limits and the switches after them are independent calls: turning a switch off
    // does not touch the matching limit here.
    void SetCacheStaticLimit(int _limit) override { Send("setCacheStaticLimit", _limit); }
    void SetCacheVideoLimit(int _limit) override { Send("setCacheVideoLimit", _limit); }
    void SetCachePanelLimit(int _limit) override { Send("setCachePanelLimit", _limit); }
    void SetCachedAdsQueueLimit(int _limit) override { Send("setCachedAdsQueueLimit", _limit); }
    void SetAutoCacheStaticState(bool _state) override { Send("setAutoCacheStaticState", _state); }
    void SetAutoCacheVideoState(bool _state) override { Send("setAutoCacheVideoState", _state); }
    void SetAutoCachePanelState(bool _state) override { Send("setAutoCachePanelState", _state); }
    void SetCachedAdsQueueState(bool _state) override { Send("setCachedAdsQueueState", _state); }
    // Load and show calls need the context as well as the bridge handle. Nothing comes back from
    // the call itself; the outcome arrives later as a callback message.
    void LoadInterstitial() override { CallWithContext("loadInterstitial"); }
    void ShowInterstitial() override { CallWithContext("showInterstitial"); }
    void ShowCachedInterstitial() override { CallWithContext("showCachedInterstitial"); }
    void LoadInterstitialVideo() override { CallWithContext("loadInterstitialVideo"); }
    void ShowInterstitialVideo() override { CallWithContext("showInterstitialVideo"); }
    void ShowCachedInterstitialVideo() override { CallWithContext("showCachedInterstitialVideo"); }
    // Takes only the number, so unlike the load and show calls around it, it works without a
    // context.
    void InterstitialVideoDuration(int _duration) override { Send("interstitialVideoDuration", _duration); }
    void LoadRewardedVideo() override { CallWithContext("loadRewardedVideo"); }
    void ShowRewardedVideo() override { CallWithContext("showRewardedVideo"); }
    void ShowCachedRewardedVideo() override { CallWithContext("showCachedRewardedVideo"); }
    void SetCloseableVideo(bool _state) override { Send("setCloseableVideo", _state); }
    void LoadPlayable() override { CallWithContext("loadPlayable"); }
    void ShowPlayable() override { CallWithContext("showPlayable"); }
    void ShowCachedPlayable() override { CallWithContext("showCachedPlayable"); }
    // Panel calls also pass the activity, so they are written out in the source file instead of
    // using CallWithContext.
    void LoadPanel() override;
    void ShowPanel(bool _animated, AdOffset _offset) override;
    void HidePanel(bool _animated) override;
    // The capping switches each set one flag in the plugin; this class keeps no copy, so their
    // state cannot be read back from here.
    void SetCampaignCappingState(bool _state) override { Send("setCampaignCappingState", _state); }
    void SetCreativeCappingState(bool _state) override { Send("setCreativeCappingState", _state); }
    void SetGameCappingState(bool _state) override { Send("setGameCappingState", _state); }
    void SetCampaignInRowCappingState(bool _state) override { Send("setCampaignInRowCappingState", _state); }
    void SetCreativeInRowCappingState(bool _state) override { Send("setCreativeInRowCappingState", _state); }
    void SetGameInRowCappingState(bool _state) override { Send("setGameInRowCappingState", _state); }
    void SetCampaignMaxLoadsCappingState(bool _state) override { Send("setCampaignMaxLoadsCappingState", _state); }
    void SetCreativeMaxLoadsCappingState(bool _state) override { Send("setCreativeMaxLoadsCappingState", _state); }
    void SetGameMaxLoadsCappingState(bool _state) override { Send("setGameMaxLoadsCappingState", _state); }
    void SetCampaignsCappedByAdType(bool _state) override { Send("setCampaignsCappedByAdType", _state); }
    void SetCreativeCappedByAdType(bool _state) override { Send("setCreativeCappedByAdType", _state); }
    void SetGamesCappedByAdType(bool _state) override { Send("setGamesCappedByAdType", _state); }
    // Limits for the switches above, also passed on unchecked. Setting a limit does not turn its
    // switch on from this side.
    void SetCampaignsInRowLimit(int _limit) override { Send("setCampaignsInRowLimit", _limit); }
    void SetCreativeInRowLimit(int _limit) override { Send("setCreativeInRowLimit", _limit); }
    void SetGameInRowLimit(int _limit) override { Send("setGameInRowLimit", _limit); }
    void SetCappingPerCampaign(int _limit) override { Send("setCappingPerCampaign", _limit); }
    void SetCappingPerCreative(int _limit) override { Send("setCappingPerCreative", _limit); }
    void SetCappingPerGame(int _limit) override { Send("setCappingPerGame", _limit); }
    // The plugin's method says "Install", not "Installed".
    void SetInstalledAppTracking(bool _value) override { Send("setInstallAppTracking", _value); }
    // Has two arguments, so it tests the handle itself instead of using Send.
    void Print(const std::string& _tag, const std::string& _message) override;
    // Does nothing on Android, so OrvaAds::TrackInstall has no effect there.
    void TrackInstall() override {}
    void SetInstallTrackingUrl(const std::string& _tracking_url) override {
        Send("setInstallTrackingUrl", _tracking_url);
    }
    void SetSingularEnabled(bool _enabled) override { Send("setSingularEnabled", _enabled); }
    // Takes seven names in the order loaded, opened, clicked, closed, no fill, error, cached. The
    // plugin receives them by position, so a wrong order would report one callback as another.
    void SetStaticEvents(const std::string& _object, const std::vector<std::string>& _methods) override;
    // This and the next two take eight names: loaded, opened, closed, completed, clicked, no fill,
    // error, cached.
    void SetVideoInterstitialEvents(const std::string& _object, const std::vector<std::string>& _methods) override;
    void SetVideoEvents(const std::string& _object, const std::vector<std::string>& _methods) override;
    void SetPlayableEvents(const std::string& _object, const std::vector<std::string>& _methods) override;
    // Takes five names: loaded, show, click, no fill, error.
    void SetPanelEvents(const std::string& _object, const std::vector<std::string>& _methods) override;
    // Shares its name with the delegate overload further down; the two-string form is the one that
    // registers anything on Android.
    void SetProductionAppIdRequest(const std::string& _object, const std::string& _production_app_id_request) override;
    // The plugin's method has no final "d".
    void SetConversionModelUpdated(const std::string& _object, const std::string& _conversion_model_updated) override;
    void SetLoggedMessageEvent(const std::string& _object, const std::string& _logged_message_event_method) override;
    // The registration by name carries the callbacks on Android.
    void SetInterstitialEventCallbacks(const std::vector<EventCallbackDelegate>&) override {}
    // Empty on purpose, like the rest of this group: forwarding these too would give a callback a
    // second route into OrvaAds::OnCallback and raise its event twice.
    void SetInterstitialVideoEventCallbacks(const std::vector<EventCallbackDelegate>&) override {}
    void SetRewardedVideoEventCallbacks(const std::vector<EventCallbackDelegate>&) override {}
    void SetPlayableEventCallbacks(const std::vector<EventCallbackDelegate>&) override {}
    void SetPanelEventCallbacks(const std::vector<EventCallbackDelegate>&) override {}
    void SetProductionAppIdRequest(EventCallbackDelegate) override {}
    void SetConversionModelUpdated(EventCallbackDelegate) override {}
    void SetMessageLoggedEventCallback(EventCallbackDelegate) override {}

    // Not part of the interface; nothing here calls them.
    void SetIsCappingEnabled(bool _state) { Send("setIsCappingEnabled", _state); }
    bool GetIsCappingEnabled();  // true without a plugin
    // Goes through Send like the settings above, so it is dropped until the plugin is bound.
    void SetProductionAppId(const std::string& _production_app_id) { Send("setProductionAppId", _production_app_id); }
    void SetPlatformName(const std::string& _platform_name) { Send("setPlatformName", _platform_name); }

private:
    // A call that needs only the bridge handle.
    void Send(std::string_view method, engine::JavaValue value);
    // One that passes the context first.
    void CallWithContext(std::string_view method);
    // A registration, which also needs the activity.
    void Register(std::string_view method, const std::string& object, const std::vector<std::string>& methods);
    // Ungated: test the handles before calling it, except to fetch the instance itself.
    engine::JavaValue Call(std::string_view method, const engine::JavaArgs& args);

    // Set by InitNativeBridge and not cleared by this class. Non-null means the plugin is bound,
    // which is what the gated calls test.
    engine::JavaRef nativeBridge;
    // The activity that was current at the bind. It is not refreshed when the current activity
    // changes; only another InitNativeBridge reads it again.
    engine::JavaRef activity;
    // The application context, taken from the activity, so it is set only after the activity has
    // been found.
    engine::JavaRef context;
};

}  // namespace Kestrune::Ads
