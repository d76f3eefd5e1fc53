/*
 * Reaches the Java plugin through static calls and drops those whose handles are missing.
 * InitNativeBridge fetches the activity, the context and the plugin instance in that order, then
 * registers the host object's name with the method names the plugin should call on it. Until it
 * succeeds, and in the editor, commands do nothing and queries return empty values. The names
 * registered here must match those in OrvaAds::Callbacks(), because the host finds its event by
 * name.
 */
#include "sdk/ads/bridge/orva_ads_android.h"

#include "engine/platform/device.h"
#include "sdk/ads/bridge/ads_utils.h"
#include "sdk/ads/bridge/conversion_model.h"

namespace Kestrune::Ads {
namespace {

// Method names in the order the plugin takes them for each group.
const std::vector<std::string> kStaticEvents = {std::string(Utils::METHOD_NAME_EVENT_INTERSTITIAL_LOADED),
                                                std::string(Utils::METHOD_NAME_EVENT_INTERSTITIAL_OPENED),
                                                std::string(Utils::METHOD_NAME_EVENT_INTERSTITIAL_CLICKED),
                                                std::string(Utils::METHOD_NAME_EVENT_INTERSTITIAL_CLOSED),
                                                std::string(Utils::METHOD_NAME_EVENT_INTERSTITIAL_NO_FILL),
                                                std::string(Utils::METHOD_NAME_EVENT_INTERSTITIAL_ERROR),
                                                std::string(Utils::METHOD_NAME_EVENT_INTERSTITIAL_CACHED)};

}  // namespace

// Has no gate of its own, which lets InitNativeBridge use it to obtain the instance; other callers
// test the handles first. The call goes to the class, so nativeBridge is never the receiver and
// serves only as the sign that the plugin is ready.
engine::JavaValue OrvaAdsAndroid::Call(std::string_view method, const engine::JavaArgs& args) {
    return engine::Java::CallStatic(Utils::ANDROID_NATIVE_BRIDGE_CLASS, method, args);
}

void OrvaAdsAndroid::Send(std::string_view method, engine::JavaValue value) {
    if (nativeBridge) Call(method, {std::move(value)});
}

void OrvaAdsAndroid::CallWithContext(std::string_view method) {
    if (nativeBridge && context) Call(method, {context});
}

// Flattens the names into positional arguments after the object name: seven interstitial names
// make a call with eight arguments. Order and count must therefore match the Java method's
// parameters.
void OrvaAdsAndroid::Register(std::string_view method, const std::string& object,
                              const std::vector<std::string>& methods) {
    if (!nativeBridge || !activity) return;
    engine::JavaArgs args{object};
    for (const std::string& name : methods) args.emplace_back(name);
    Call(method, args);
}

void OrvaAdsAndroid::InitNativeBridge(const std::string& _obj_name) {
    // The handles stay null in the editor, which turns the later gated calls into no-ops.
    if (engine::Device::IsEditor()) return;
    // The handles read before a failure stay set; the failure goes to the caller.
    activity =
        engine::JavaAs<engine::JavaRef>(engine::Java::GetStatic(Utils::ENGINE_ACTIVITY_CLASS, "currentActivity"));
    if (!activity) throw engine::JavaError("the current activity is null");
    // Not checked like the activity: with a null context the registrations below still go out,
    // while calls that pass the context are skipped.
    context = activity->CallAs<engine::JavaRef>("getApplicationContext");
    // Assigned last of the three, so if getInstance throws on the first bind the gates stay closed
    // even though activity and context are set.
    nativeBridge = engine::JavaAs<engine::JavaRef>(Call("getInstance", {activity}));
    // Registrations are gated on both nativeBridge and activity, so they have to follow the
    // assignments above.
    SetStaticEvents(_obj_name, kStaticEvents);
    // Builds the eight names shared by the video-like groups: "RewardedVideo" gives
    // "OnRewardedVideoLoadedCallback" first and "OnRewardedVideoCachedCallback" last. Clicked
    // comes after closed and completed here, unlike in kStaticEvents, so the two orders cannot be
    // swapped.
    const auto video_like = [](std::string_view group) {
        const std::string prefix = "On" + std::string(group);
        return std::vector<std::string>{prefix + "LoadedCallback",  prefix + "OpenedCallback",
                                        prefix + "ClosedCallback",  prefix + "CompletedCallback",
                                        prefix + "ClickedCallback", prefix + "NoFillCallback",
                                        prefix + "ErrorCallback",   prefix + "CachedCallback"};
    };
    SetVideoInterstitialEvents(_obj_name, video_like("InterstitialVideo"));
    SetVideoEvents(_obj_name, video_like("RewardedVideo"));
    SetPlayableEvents(_obj_name, video_like("Playable"));
    SetPanelEvents(
        _obj_name,
        {std::string(Utils::METHOD_NAME_EVENT_PANEL_LOADED), std::string(Utils::METHOD_NAME_EVENT_PANEL_SHOW),
         std::string(Utils::METHOD_NAME_EVENT_PANEL_CLICK), std::string(Utils::METHOD_NAME_EVENT_PANEL_NO_FILL),
         std::string(Utils::METHOD_NAME_EVENT_PANEL_ERROR)});
    SetProductionAppIdRequest(_obj_name, std::string(Utils::METHOD_NAME_PRODUCTION_APP_ID_REQUEST));
    SetConversionModelUpdated(_obj_name, std::string(Utils::METHOD_NAME_CONVERSION_MODEL_UPDATE));
    SetLoggedMessageEvent(_obj_name, std::string(Utils::METHOD_NAME_LOGGED_MESSAGE_EVENT));
}

std::vector<std::string> OrvaAdsAndroid::GetFilters() {
    if (!nativeBridge) return {};
    // A null from Java becomes an empty list, so the caller cannot tell it from having no filters
    // or no plugin.
    return engine::JavaAs<std::optional<std::vector<std::string>>>(Call("getFilters", {}))
        .value_or(std::vector<std::string>{});
}

std::string OrvaAdsAndroid::GetTargetAdCampaign() {
    if (!nativeBridge) return {};
    return engine::JavaAs<std::optional<std::string>>(Call("getTargetAdCampaign", {})).value_or("");
}

std::optional<ConversionModel> OrvaAdsAndroid::GetConversionModel() {
    if (!nativeBridge) return std::nullopt;
    const auto text = engine::JavaAs<std::optional<std::string>>(Call("getConversionModelJson", {}));
    // Only a null string is turned away here; any other text, even an empty one, goes to Parse.
    return text ? ConversionModel::Parse(*text) : std::nullopt;
}

// The panel calls pass the activity ahead of the context, so they test all three handles and
// cannot go through CallWithContext.
void OrvaAdsAndroid::LoadPanel() {
    if (nativeBridge && activity && context) Call("loadPanel", {activity, context});
}

void OrvaAdsAndroid::ShowPanel(bool _animated, AdOffset _offset) {
    // The offset is turned into a Java object only after the gate, so no Java object is made
    // without a plugin.
    if (nativeBridge && activity && context)
        Call("showPanel", {activity, context, _animated, Extensions::AdOffsetExtensions::ToJavaObject(_offset)});
}

void OrvaAdsAndroid::HidePanel(bool _animated) {
    if (nativeBridge && activity && context) Call("hidePanel", {activity, context, _animated});
}

void OrvaAdsAndroid::Print(const std::string& _tag, const std::string& _message) {
    if (nativeBridge) Call("print", {_tag, _message});
}

void OrvaAdsAndroid::SetStaticEvents(const std::string& _object, const std::vector<std::string>& _methods) {
    Register("setStaticEvents", _object, _methods);
}

// The plugin's naming differs by group: interstitial video goes to setVideoInterstitialEvents,
// while rewarded video goes to the plain setVideoEvents below.
void OrvaAdsAndroid::SetVideoInterstitialEvents(const std::string& _object, const std::vector<std::string>& _methods) {
    Register("setVideoInterstitialEvents", _object, _methods);
}

void OrvaAdsAndroid::SetVideoEvents(const std::string& _object, const std::vector<std::string>& _methods) {
    Register("setVideoEvents", _object, _methods);
}

void OrvaAdsAndroid::SetPlayableEvents(const std::string& _object, const std::vector<std::string>& _methods) {
    Register("setPlayableEvents", _object, _methods);
}

void OrvaAdsAndroid::SetPanelEvents(const std::string& _object, const std::vector<std::string>& _methods) {
    Register("setPanelEvents", _object, _methods);
}

// Registered for the plugin's sake although OrvaAds has no event for it, so OnMessage answers
// false when it arrives.
void OrvaAdsAndroid::SetProductionAppIdRequest(const std::string& _object,
                                               const std::string& _production_app_id_request) {
    Register("setProductionAppIdRequest", _object, {_production_app_id_request});
}

void OrvaAdsAndroid::SetConversionModelUpdated(const std::string& _object,
                                               const std::string& _conversion_model_updated) {
    Register("setConversionModelUpdate", _object, {_conversion_model_updated});
}

void OrvaAdsAndroid::SetLoggedMessageEvent(const std::string& _object,
                                           const std::string& _logged_message_event_method) {
    Register("setLoggedMessageEvent", _object, {_logged_message_event_method});
}

bool OrvaAdsAndroid::GetIsCappingEnabled() {
    // The short circuit keeps Java from being called without a plugin.
    return !nativeBridge || engine::JavaAs<bool>(Call("getIsCappingEnabled", {}));
}

}  // namespace Kestrune::Ads

namespace Kestrune::Ads::Extensions {

// The fields are set by name, so the Java class must have x and y. The casts fix both values as
// 32-bit integers, the size of a Java int.
engine::JavaRef AdOffsetExtensions::ToJavaObject(AdOffset offset) {
    engine::JavaRef object = engine::Java::New(JAVA_CLASS_AD_OFFSET);
    object->SetField("x", static_cast<std::int32_t>(offset.x));
    object->SetField("y", static_cast<std::int32_t>(offset.y));
    return object;
}

}  // namespace Kestrune::Ads::Extensions
