#pragma once

// The host of the native ad plugin: a scene singleton (the first one stays across scene loads, later ones destroy
// their object) that owns the platform bridge, gates loads and shows on its initialisation, and turns the plugin's
// callbacks, which arrive as engine messages addressed to its object's name, into static events. The publisher's
// adapter and the console tab drive the plugin through it; nothing else calls the plugin.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/messages.h"
#include "sdk/ads/bridge/conversion_model.h"
#include "sdk/ads/bridge/native_bridge.h"
#include "sdk/ads/bridge/orva_ads_event.h"
#include "sdk/ads/bridge/pending_result.h"
#include "sdk/core/utils/concurrent_event.h"

namespace Kestrune::Ads {

using OrvaAdsEventHandler = Kestrune::Utils::ConcurrentEvent<const OrvaAdsEvent&>;

class OrvaAds : public engine::Component, public engine::MessageReceiver {
public:
    static engine::Ref<OrvaAds> instance();
    // Made with the class; never replaced.
    static INativeBridge& orvaAds();
    static bool is_initialized();
    // Completed with true by Init.
    static const CompletionSignal& initialization_completion();

    static OrvaAdsEventHandler OnInterstitialLoaded, OnInterstitialOpened, OnInterstitialClicked, OnInterstitialClosed,
        OnInterstitialNoFill, OnInterstitialError, OnInterstitialCached;
    static OrvaAdsEventHandler OnInterstitialVideoLoaded, OnInterstitialVideoOpened, OnInterstitialVideoClosed,
        OnInterstitialVideoCompleted, OnInterstitialVideoClicked, OnInterstitialVideoNoFill, OnInterstitialVideoError,
        OnInterstitialVideoCached;
    static OrvaAdsEventHandler OnRewardedVideoLoaded, OnRewardedVideoOpened, OnRewardedVideoClosed,
        OnRewardedVideoCompleted, OnRewardedVideoClicked, OnRewardedVideoNoFill, OnRewardedVideoError,
        OnRewardedVideoCached;
    static OrvaAdsEventHandler OnPlayableLoaded, OnPlayableOpened, OnPlayableClosed, OnPlayableCompleted,
        OnPlayableClicked, OnPlayableNoFill, OnPlayableError, OnPlayableCached;
    static OrvaAdsEventHandler OnPanelLoaded, OnPanelShow, OnPanelClick, OnPanelNoFill, OnPanelError;
    static OrvaAdsEventHandler OnConversionModelUpdate, OnLoggedNativeMessage;

    // One row per callback: its id, the handler's (and registered method's) name and the event it raises. The
    // production-app-id request has a row without an event: no handler answers it.
    struct Callback {
        OrvaAdsEvent::EventId id;
        std::string_view method;
        OrvaAdsEventHandler* event;
    };
    static const std::array<Callback, 39>& Callbacks();
    static OrvaAdsEventHandler* EventFor(OrvaAdsEvent::EventId id);

    // Set-up, in this order; the bridge must be bound before Init, or Init marks it initialised unheard.
    void InitNativeBridge();
    void Init();
    void SetEventCallbacks();

    // Ad calls: only once initialised.
    void LoadInterstitial();
    void ShowInterstitial();
    void ShowCachedInterstitial();
    void LoadInterstitialVideo();
    void ShowInterstitialVideo();
    void ShowCachedInterstitialVideo();
    void LoadRewardedVideo();
    void ShowRewardedVideo();
    void ShowCachedRewardedVideo();
    void LoadPlayable();
    void ShowPlayable();
    void ShowCachedPlayable();
    void LoadPanel();
    // At the scheduler's panel offset of the moment.
    void ShowPanel(bool _animated);
    void HidePanel(bool _animated);

    // Settings: forwarded at any time. The bridge itself is reached for these through orvaAds().
    void SetDebugMode(bool _state) { orvaAds().SetDebugMode(_state); }
    void InitSharedData(const std::string& _suite_name) { orvaAds().InitSharedData(_suite_name); }
    void TrackInstall() { orvaAds().TrackInstall(); }
    std::optional<ConversionModel> GetConversionModel() { return orvaAds().GetConversionModel(); }

    // Wait for Init, then reach the plugin; a query without a bridge completes empty.
    static void AddFilter(const std::string& _filter);
    static void RemoveFilter(const std::string& _filter);
    static void SetTargetAdCampaign(const std::string& _campaign_id);
    static PendingResult<std::vector<std::string>> GetFilters();
    static PendingResult<std::string> GetTargetAdCampaign();

    // A plugin callback by handler name.
    bool OnMessage(const std::string& method, const std::string& text) override;
    void OnCallback(OrvaAdsEvent::EventId id, const std::string& _message);

private:
    static OrvaAdsEvent ParseEvent(OrvaAdsEvent::EventId _event, const std::string& _message) {
        return OrvaAdsEvent(_event, _message);
    }
    void OnCreate() override;
    void ForwardAdCall(void (INativeBridge::*call)());
};

}  // namespace Kestrune::Ads
