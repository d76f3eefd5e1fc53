/*
 * Carries out the bridge operations as static Java calls and routes plugin events to the live
 * tools component. Init must come first: SetUp gathers the activity, the context and the plugin
 * instance and attaches the listener. Until then, and in the editor, guarded commands do nothing
 * and guarded queries return a fixed fallback. Only GetDeviceLanguage reaches Java without that
 * set-up.
 */
#include "sdk/core/tools/orva_tools_android.h"

#include "engine/platform/device.h"
#include "sdk/core/install/install_tracker_data.h"
#include "sdk/core/tools/orva_tools.h"
#include "sdk/core/tools/tools_listener.h"
#include "sdk/core/tools/tools_utils.h"

namespace Kestrune {
namespace {

constexpr std::string_view kBridge = Tools::Utils::ANDROID_NATIVE_BRIDGE_CLASS;

}  // namespace

OrvaToolsAndroid::OrvaToolsAndroid() = default;
// Defined here, where tools_listener.h is included, because destroying the unique_ptr needs the
// complete listener type that the header only declares.
OrvaToolsAndroid::~OrvaToolsAndroid() = default;

engine::JavaValue OrvaToolsAndroid::Call(std::string_view method, const engine::JavaArgs& args) {
    // The call goes to the class, not to nativeBridge; that reference only marks that set-up got
    // an instance.
    return engine::Java::CallStatic(kBridge, method, args);
}

void OrvaToolsAndroid::SetUp(const std::string& event_object_name) {
    // Leaves the references empty, so Init stops after SetUp and Ready stays false.
    if (engine::Device::IsEditor()) return;
    activity =
        engine::JavaAs<engine::JavaRef>(engine::Java::GetStatic(Tools::Utils::ENGINE_PLAYER_CLASS, "currentActivity"));
    // The context and plugin instance below are both obtained through the activity, so set-up
    // can't go on without it.
    if (!activity) throw engine::JavaError("the current activity is null");
    context = activity->CallAs<engine::JavaRef>("getApplicationContext");
    nativeBridge = engine::JavaAs<engine::JavaRef>(Call("getInstance", {activity}));
    Call("setEventObjectName", {event_object_name});
    // Read once, here, so the component must have registered itself as the instance before it
    // calls Init.
    const engine::Ref<OrvaTools> tools = OrvaTools::instance();
    // Runs on the main thread, through the executor.
    listener = std::make_unique<Tools::IToolsListener>([tools](const std::string& data) {
        if (tools) tools->OnReceiveNativeEvent(data);
    });
    Call("setEventDispatcherListener", {listener->proxy()});
}

void OrvaToolsAndroid::Init(const std::string& event_object_name) {
    // References are gathered only while nativeBridge is empty, but a repeated Init still sends
    // "init" and the watchdog call again.
    if (!nativeBridge) SetUp(event_object_name);
    if (!nativeBridge) return;
    Call("init", {activity, context});
    // The cast fixes the argument as a 32-bit integer; the watchdog gets 3000 milliseconds.
    Call("initAnrWatchdog", {static_cast<std::int32_t>(WATCHDOG_TIMEOUT)});
}

void OrvaToolsAndroid::SetDebugMode(bool enabled) {
    if (Ready()) Call("setDebugMode", {enabled});
}

void OrvaToolsAndroid::SetValue(const std::string& key, const std::string& value) {
    if (Ready()) Call("setValue", {key, value});
}

std::string OrvaToolsAndroid::GetValue(const std::string& key, const std::string& default_value) {
    if (!Ready()) return default_value;
    const auto answer = engine::JavaAs<std::optional<std::string>>(Call("getValue", {key, default_value}));
    // An entry stored as an empty string can't be told from a missing one: both give the default.
    return answer && !answer->empty() ? *answer : default_value;
}

void OrvaToolsAndroid::RemoveValue(const std::string& key) {
    if (Ready()) Call("removeValue", {key});
}

bool OrvaToolsAndroid::ContainsDataInPackage(const std::string& data) {
    // Ready is tested first, so without the plugin the answer is false and no Java call is made.
    return Ready() && engine::JavaAs<bool>(Call("containsDataInPackage", {data}));
}

std::string OrvaToolsAndroid::GetDeviceLanguage() {
    // Skips Ready on purpose of its contract, which needs no set-up; a Java null becomes an empty
    // string.
    return engine::JavaAs<std::optional<std::string>>(engine::Java::CallStatic(kBridge, "getDeviceLanguage"))
        .value_or("");
}

void OrvaToolsAndroid::RequestDeviceId() {
    if (Ready()) Call("requestDeviceId");
}

void OrvaToolsAndroid::RequestInstallReferer() {
    if (Ready()) Call("requestInstallReferer");
}

void OrvaToolsAndroid::SetProductionAppId(const std::string& production_app_id) {
    if (Ready()) Call("setProductionAppId", {production_app_id});
}

void OrvaToolsAndroid::SetPlatformName(const std::string& platform_name) {
    if (Ready()) Call("setPlatformName", {platform_name});
}

void OrvaToolsAndroid::GetValueAsync(const std::string& key, const std::string& default_value) {
    if (Ready()) Call("getValueAsync", {key, default_value});
}

void OrvaToolsAndroid::SetValueAsync(const std::string& key, const std::string& value) {
    if (Ready()) Call("setValueAsync", {key, value});
}

void OrvaToolsAndroid::RemoveValueAsync(const std::string& key) {
    if (Ready()) Call("removeValueAsync", {key});
}

std::optional<std::string> OrvaToolsAndroid::GetInstalledAppsString() {
    // Not ready gives an empty string here, while a null from Java gives nullopt, so callers can
    // tell the two apart.
    if (!Ready()) return std::string();
    return engine::JavaAs<std::optional<std::string>>(Call("getInstalledAppsString"));
}

int OrvaToolsAndroid::GetCurrentlyUsedMemory() {
    // -1 can't be mistaken for a real amount of memory, so callers should test for it before
    // calculating.
    return Ready() ? engine::JavaAs<std::int32_t>(Call("getCurrentlyUsedMemory")) : -1;
}

int OrvaToolsAndroid::GetTotalAvailableMemory() {
    return Ready() ? engine::JavaAs<std::int32_t>(Call("getTotalAvailableMemory")) : -1;
}

std::optional<std::string> OrvaToolsAndroid::GetSharedPrefsValue(const std::string& /*key*/) {
    if (!Ready()) return std::nullopt;
    return engine::JavaAs<std::optional<std::string>>(Call("getSharedPrefsValue"));
}

std::optional<std::string> OrvaToolsAndroid::GetInstallTrackerByTarget(const std::string& target) {
    if (!Ready()) return std::nullopt;
    // Returns the plugin's raw JSON; OrvaTools::GetInstallTrackerByTarget parses it.
    return engine::JavaAs<std::optional<std::string>>(Call("getInstallTrackerByTarget", {target}));
}

void OrvaToolsAndroid::SaveInstallTracker(const InstallTrackerData& data) {
    // The tracker crosses to Java as one JSON string, so its fields must survive ToJson to be
    // stored.
    if (Ready()) Call("saveInstallTrackerData", {data.ToJson()});
}

void OrvaToolsAndroid::RemoveInstallTackerByTarget(const std::string& target) {
    if (Ready()) Call("removeInstallTrackerByTarget", {target});
}

void OrvaToolsAndroid::RemoveInstallTackerBySource(const std::string& source) {
    if (Ready()) Call("removeInstallTrackerBySource", {source});
}

void OrvaToolsAndroid::RemoveInstallTackerOlderThan(std::int64_t unix_seconds) {
    // Passed as a 64-bit value in seconds; a limit in milliseconds would lie far in the future and
    // match far more trackers.
    if (Ready()) Call("removeInstallTrackerOlderThan", {unix_seconds});
}

}  // namespace Kestrune
