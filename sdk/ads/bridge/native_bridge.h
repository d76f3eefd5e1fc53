/*
 * Defines the abstract boundary between the bridge host and a platform's ad plugin.
 * InitNativeBridge comes first, since it binds the plugin that the other operations need;
 * settings, loading and showing then go out as separate calls. None of the load or show calls
 * returns a result, so outcomes come back as events, registered either by object and method name
 * or as delegates. Every operation except the destructor is pure virtual, so adding one obliges
 * each platform variant to implement it.
 */
#pragma once

// The native ad plugin as the bridge host sees it: one operation per plugin call. A platform variant implements it;
// without a reachable plugin each operation does nothing and gives its empty result.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/slots/ad_parameters.h"

// A handler in the form the plugin calls it: one text.
using EventCallbackDelegate = std::function<void(const std::string& _message)>;

namespace Kestrune {

// A declaration is enough to name the type in GetConversionModel's signature. Code that implements
// or calls that method has to include conversion_model.h, because std::optional needs the complete
// type.
struct ConversionModel;

namespace Ads {

class INativeBridge {
public:
    // Lets an owner delete a platform variant through a pointer to this interface.
    virtual ~INativeBridge() = default;

    // Binds the plugin and registers the object that its callbacks are addressed to.
    virtual void InitNativeBridge(const std::string& _obj_name) = 0;
    // Follows InitNativeBridge, because without a bound plugin it does nothing.
    virtual void Init() = 0;
    virtual void SetDebugMode(bool _status) = 0;
    // The timeouts are bare ints and the signatures carry no unit, so check the plugin's unit
    // before changing a value.
    virtual void SetCacheIdleTimeout(int _limit) = 0;
    virtual void SetCacheFailedTimeout(int _limit) = 0;
    virtual void SetCacheHandleTimeout(int _limit) = 0;
    virtual void SetConnectionTimeout(int _limit) = 0;
    virtual void SetVastUrl(const std::string& _url) = 0;
    // Has no entry in kNativeBridgeMethods, and neither has TrackInstall, so a missing Java method
    // of that name is no spelling slip.
    virtual void InitSharedData(const std::string& _suite_name) = 0;
    virtual void AddFilter(const std::string& _filter) = 0;
    virtual void RemoveFilter(const std::string& _filter) = 0;
    // An empty list can mean no filters or no reachable plugin; the caller cannot tell which. The
    // empty text from GetTargetAdCampaign is just as ambiguous.
    virtual std::vector<std::string> GetFilters() = 0;
    virtual void SetTargetAdCampaign(const std::string& _campaign_id) = 0;
    virtual std::string GetTargetAdCampaign() = 0;
    // The plugin's counterpart is getConversionModelJson, whose text ConversionModel::Parse can
    // turn into this optional.
    virtual std::optional<ConversionModel> GetConversionModel() = 0;
    virtual void SetCacheStaticLimit(int _limit) = 0;
    virtual void SetCacheVideoLimit(int _limit) = 0;
    virtual void SetCachePanelLimit(int _limit) = 0;
    virtual void SetCachedAdsQueueLimit(int _limit) = 0;
    virtual void SetAutoCacheStaticState(bool _state) = 0;
    virtual void SetAutoCacheVideoState(bool _state) = 0;
    virtual void SetAutoCachePanelState(bool _state) = 0;
    virtual void SetCachedAdsQueueState(bool _state) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowCachedInterstitial() = 0;
    virtual void LoadInterstitialVideo() = 0;
    virtual void ShowInterstitialVideo() = 0;
    virtual void ShowCachedInterstitialVideo() = 0;
    virtual void InterstitialVideoDuration(int _duration) = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void ShowCachedRewardedVideo() = 0;
    virtual void SetCloseableVideo(bool _state) = 0;
    virtual void LoadPlayable() = 0;
    virtual void ShowPlayable() = 0;
    virtual void ShowCachedPlayable() = 0;
    virtual void LoadPanel() = 0;
    virtual void ShowPanel(bool _animated, AdOffset _offset) = 0;
    virtual void HidePanel(bool _animated) = 0;
    // Capping comes in parallel sets for campaign, creative and game. Switches take a bool and
    // limits an int, through separate calls.
    virtual void SetCampaignCappingState(bool _state) = 0;
    virtual void SetCreativeCappingState(bool _state) = 0;
    virtual void SetGameCappingState(bool _state) = 0;
    virtual void SetCampaignInRowCappingState(bool _state) = 0;
    virtual void SetCreativeInRowCappingState(bool _state) = 0;
    virtual void SetGameInRowCappingState(bool _state) = 0;
    virtual void SetCampaignMaxLoadsCappingState(bool _state) = 0;
    virtual void SetCreativeMaxLoadsCappingState(bool _state) = 0;
    virtual void SetGameMaxLoadsCappingState(bool _state) = 0;
    virtual void SetCampaignsCappedByAdType(bool _state) = 0;
    virtual void SetCreativeCappedByAdType(bool _state) = 0;
    virtual void SetGamesCappedByAdType(bool _state) = 0;
    virtual void SetCampaignsInRowLimit(int _limit) = 0;
    virtual void SetCreativeInRowLimit(int _limit) = 0;
    virtual void SetGameInRowLimit(int _limit) = 0;
    virtual void SetCappingPerCampaign(int _limit) = 0;
    virtual void SetCappingPerCreative(int _limit) = 0;
    virtual void SetCappingPerGame(int _limit) = 0;
    // The Java method is spelt setInstallAppTracking, without the "ed".
    virtual void SetInstalledAppTracking(bool _value) = 0;
    virtual void Print(const std::string& _tag, const std::string& _message) = 0;
    virtual void TrackInstall() = 0;
    virtual void SetInstallTrackingUrl(const std::string& _tracking_url) = 0;
    virtual void SetSingularEnabled(bool _enabled) = 0;
    // The callback method names, in the plugin's order for each group.
    virtual void SetStaticEvents(const std::string& _object, const std::vector<std::string>& _methods) = 0;
    // A name's position in the list tells the plugin which event it serves, so a swapped pair
    // would deliver events to the wrong handlers.
    virtual void SetVideoInterstitialEvents(const std::string& _object, const std::vector<std::string>& _methods) = 0;
    virtual void SetVideoEvents(const std::string& _object, const std::vector<std::string>& _methods) = 0;
    virtual void SetPlayableEvents(const std::string& _object, const std::vector<std::string>& _methods) = 0;
    virtual void SetPanelEvents(const std::string& _object, const std::vector<std::string>& _methods) = 0;
    // Shares its name with the delegate form below; two strings select this overload, a single
    // callback the other.
    virtual void SetProductionAppIdRequest(const std::string& _object,
                                           const std::string& _production_app_id_request) = 0;
    virtual void SetConversionModelUpdated(const std::string& _object,
                                           const std::string& _conversion_model_updated) = 0;
    virtual void SetLoggedMessageEvent(const std::string& _object, const std::string& _logged_message_event_method) = 0;
    // The same callbacks as delegates, for platforms that call them directly.
    virtual void SetInterstitialEventCallbacks(const std::vector<EventCallbackDelegate>& _callbacks) = 0;
    // Position carries the meaning here as well. Calling an empty std::function throws
    // std::bad_function_call, and whatever a delegate captures by reference has to outlive its
    // registration.
    virtual void SetInterstitialVideoEventCallbacks(const std::vector<EventCallbackDelegate>& _callbacks) = 0;
    virtual void SetRewardedVideoEventCallbacks(const std::vector<EventCallbackDelegate>& _callbacks) = 0;
    virtual void SetPlayableEventCallbacks(const std::vector<EventCallbackDelegate>& _callbacks) = 0;
    virtual void SetPanelEventCallbacks(const std::vector<EventCallbackDelegate>& _callbacks) = 0;
    virtual void SetProductionAppIdRequest(EventCallbackDelegate _callback) = 0;
    virtual void SetConversionModelUpdated(EventCallbackDelegate _callback) = 0;
    virtual void SetMessageLoggedEventCallback(EventCallbackDelegate _callback) = 0;
};

}  // namespace Ads
}  // namespace Kestrune
