/*
 * Holds the texts that the C++ and Java sides must spell alike, and declares the conversion of a
 * panel offset to its Java object. Calls into the plugin use the method names in
 * kNativeBridgeMethods; events come back under the callback names in Utils, which INativeBridge's
 * event setters accept as strings together with an object name. These names travel as plain text,
 * so the compiler cannot check them against the Java side: a misspelt one builds and fails only at
 * run time. A rename therefore has to be made on both sides at once.
 */
#pragma once

// The names that the bridge and the native ad plugin share: Java classes and the callback method names registered
// with the plugin, which are also the names of the host's message handlers.

#include <string_view>

#include "engine/platform/java.h"
#include "sdk/ads/slots/ad_parameters.h"

namespace Kestrune::Ads {

// Serves as a named scope and needs no instance. Static constexpr members are implicitly inline
// since C++17, so several source files can include them without duplicate definitions. Each value
// views a string literal, which lives as long as the program, so a view may be kept. INativeBridge
// takes std::string, and a string_view does not convert to that implicitly, so callers have to
// construct the string.
struct Utils {
    // Written with dots, as Java source spells it; JNI's own FindClass expects slashes instead, as
    // in com/kestrune/ads/AdsBridge. A Java build step that strips or renames classes has to keep
    // this one, because a lookup by text is no reference that such a step can see.
    static constexpr std::string_view ANDROID_NATIVE_BRIDGE_CLASS = "com.kestrune.ads.AdsBridge";
    // Lives in a different package from the two plugin classes, so moving the plugin to another
    // package leaves this name alone.
    static constexpr std::string_view ENGINE_ACTIVITY_CLASS = "com.pebblebrook.engine.EnginePlayer";
    // The text differs from the constant's own name, so search for both when tracing where the
    // object is used.
    static constexpr std::string_view ORVA_ADS_OBJECT_NAME = "Kestrune";

    // The seven names of the static interstitial, with no Completed among them. Clicked stands
    // before Closed here, while the video groups put it after Completed, so the order of one group
    // cannot be copied to another. That matters because INativeBridge takes each group as a list
    // in the plugin's order.
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_LOADED = "OnInterstitialLoadedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_OPENED = "OnInterstitialOpenedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_CLICKED = "OnInterstitialClickedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_CLOSED = "OnInterstitialClosedCallback";
    // In ad serving, no fill means that the request went through but no ad was available. It has
    // its own name apart from Error, so a handler can treat it as an ordinary outcome.
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_NO_FILL = "OnInterstitialNoFillCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_ERROR = "OnInterstitialErrorCallback";
    // Loaded and Cached are separate events, just as INativeBridge has both ShowInterstitial and
    // ShowCachedInterstitial. Handling one does not cover the other.
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_CACHED = "OnInterstitialCachedCallback";
    // The eight names of the interstitial video. They begin with the same "OnInterstitial" as the
    // static group, so code that sorts messages by prefix would mix the two; compare whole names,
    // or test for "OnInterstitialVideo" first.
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_LOADED = "OnInterstitialVideoLoadedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_OPENED = "OnInterstitialVideoOpenedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_CLOSED = "OnInterstitialVideoClosedCallback";
    // Closed and Completed are distinct, so the end of playback and the closing of the ad can be
    // told apart.
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_COMPLETED =
        "OnInterstitialVideoCompletedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_CLICKED =
        "OnInterstitialVideoClickedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_NO_FILL =
        "OnInterstitialVideoNoFillCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_ERROR = "OnInterstitialVideoErrorCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_CACHED = "OnInterstitialVideoCachedCallback";
    // Eight names with the same events in the same order as the interstitial video group. The
    // delegate setter for them is SetRewardedVideoEventCallbacks.
    static constexpr std::string_view METHOD_NAME_EVENT_REWARDED_VIDEO_LOADED = "OnRewardedVideoLoadedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_REWARDED_VIDEO_OPENED = "OnRewardedVideoOpenedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_REWARDED_VIDEO_CLOSED = "OnRewardedVideoClosedCallback";
    // With rewarded ads the reward normally hangs on completion, not on closing, so these two
    // handlers are not interchangeable.
    static constexpr std::string_view METHOD_NAME_EVENT_REWARDED_VIDEO_COMPLETED = "OnRewardedVideoCompletedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_REWARDED_VIDEO_CLICKED = "OnRewardedVideoClickedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_REWARDED_VIDEO_NO_FILL = "OnRewardedVideoNoFillCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_REWARDED_VIDEO_ERROR = "OnRewardedVideoErrorCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_REWARDED_VIDEO_CACHED = "OnRewardedVideoCachedCallback";
    // Eight names again, in the order of the two video groups, although a playable is registered
    // through its own setter.
    static constexpr std::string_view METHOD_NAME_EVENT_PLAYABLE_LOADED = "OnPlayableLoadedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PLAYABLE_OPENED = "OnPlayableOpenedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PLAYABLE_CLOSED = "OnPlayableClosedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PLAYABLE_COMPLETED = "OnPlayableCompletedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PLAYABLE_CLICKED = "OnPlayableClickedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PLAYABLE_NO_FILL = "OnPlayableNoFillCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PLAYABLE_ERROR = "OnPlayableErrorCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PLAYABLE_CACHED = "OnPlayableCachedCallback";
    // Only five names, with nothing for closing, completion or caching, so HidePanel has no
    // matching event here.
    static constexpr std::string_view METHOD_NAME_EVENT_PANEL_LOADED = "OnPanelLoadedCallback";
    // Panel events say Show and Click where the other groups say Opened and Clicked. A name put
    // together from the pattern of another group, such as "OnPanelOpenedCallback", would match
    // nothing in this list.
    static constexpr std::string_view METHOD_NAME_EVENT_PANEL_SHOW = "OnPanelShowCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PANEL_CLICK = "OnPanelClickCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PANEL_NO_FILL = "OnPanelNoFillCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PANEL_ERROR = "OnPanelErrorCallback";
    // Lacks the On prefix and Callback suffix of its neighbours, so code cannot recognise handlers
    // by that pattern alone. It is registered by itself, through SetProductionAppIdRequest, and
    // not as part of a group's list.
    static constexpr std::string_view METHOD_NAME_PRODUCTION_APP_ID_REQUEST = "RequestProductionAppId";
    // The spelling varies between layers: Update here and in the plugin's
    // setConversionModelUpdate, but Updated in INativeBridge's SetConversionModelUpdated.
    static constexpr std::string_view METHOD_NAME_CONVERSION_MODEL_UPDATE = "OnConversionModelUpdateCallback";
    // The text contains "LoggedNativeMessage" while the constant says LOGGED_MESSAGE, so a search
    // for one wording misses the other.
    static constexpr std::string_view METHOD_NAME_LOGGED_MESSAGE_EVENT = "OnLoggedNativeMessageCallback";
};

// Every static method of the plugin's bridge class that the bridge calls, so that a stand-in plugin answers them all.
inline constexpr std::string_view kNativeBridgeMethods[] = {"getInstance",
                                                            "init",
                                                            "setDebugMode",
                                                            "setCacheIdleTimeout",
                                                            "setCacheFailedTimeout",
                                                            "setCacheHandleTimeout",
                                                            "setConnectionTimeout",
                                                            "setVastUrl",
                                                            "addFilter",
                                                            "removeFilter",
                                                            "getFilters",
                                                            "setTargetAdCampaign",
                                                            "getTargetAdCampaign",
                                                            "getConversionModelJson",
                                                            "setCacheStaticLimit",
                                                            "setCacheVideoLimit",
                                                            "setCachePanelLimit",
                                                            "setCachedAdsQueueLimit",
                                                            "setAutoCacheStaticState",
                                                            "setAutoCacheVideoState",
                                                            "setAutoCachePanelState",
                                                            "setCachedAdsQueueState",
                                                            "loadInterstitial",
                                                            "showInterstitial",
                                                            "showCachedInterstitial",
                                                            "loadInterstitialVideo",
                                                            "showInterstitialVideo",
                                                            "showCachedInterstitialVideo",
                                                            "interstitialVideoDuration",
                                                            "loadRewardedVideo",
                                                            "showRewardedVideo",
                                                            "showCachedRewardedVideo",
                                                            "setCloseableVideo",
                                                            "loadPlayable",
                                                            "showPlayable",
                                                            "showCachedPlayable",
                                                            "loadPanel",
                                                            "showPanel",
                                                            "hidePanel",
                                                            "setCampaignCappingState",
                                                            "setCreativeCappingState",
                                                            "setGameCappingState",
                                                            "setCampaignInRowCappingState",
                                                            "setCreativeInRowCappingState",
                                                            "setGameInRowCappingState",
                                                            "setCampaignMaxLoadsCappingState",
                                                            "setCreativeMaxLoadsCappingState",
                                                            "setGameMaxLoadsCappingState",
                                                            "setCampaignsCappedByAdType",
                                                            "setCreativeCappedByAdType",
                                                            "setGamesCappedByAdType",
                                                            "setCampaignsInRowLimit",
                                                            "setCreativeInRowLimit",
                                                            "setGameInRowLimit",
                                                            "setCappingPerCampaign",
                                                            "setCappingPerCreative",
                                                            "setCappingPerGame",
                                                            "setInstallAppTracking",
                                                            "print",
                                                            "setInstallTrackingUrl",
                                                            "setSingularEnabled",
                                                            "setStaticEvents",
                                                            "setVideoInterstitialEvents",
                                                            "setVideoEvents",
                                                            "setPlayableEvents",
                                                            "setPanelEvents",
                                                            "setProductionAppIdRequest",
                                                            "setConversionModelUpdate",
                                                            "setLoggedMessageEvent",
                                                            "setIsCappingEnabled",
                                                            "getIsCappingEnabled",
                                                            "setProductionAppId",
                                                            "setPlatformName"};

}  // namespace Kestrune::Ads

namespace Kestrune::Ads::Extensions {

// The Java form of a panel offset: the plugin's offset class, made without arguments, with int fields "x" and "y".
struct AdOffsetExtensions {
    // Also in dotted form. The class, its constructor without arguments and its two field names
    // are all found by text, so a Java build has to keep each of them unchanged.
    static constexpr std::string_view JAVA_CLASS_AD_OFFSET = "com.kestrune.ads.AdsBridgeOffset";

    // Takes the offset by value, so the Java object is a snapshot: changing the caller's offset
    // afterwards does not move a panel.
    static engine::JavaRef ToJavaObject(AdOffset offset);
};

}  // namespace Kestrune::Ads::Extensions
