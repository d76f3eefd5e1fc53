#include "sdk/core/browser/orva_in_app_browser_android.h"

#include "engine/platform/device.h"
#include "sdk/core/tools/tools_utils.h"

namespace Kestrune::IABrowser {
namespace {

std::string Text(const engine::JavaArgs& args, std::size_t index) {
    return engine::JavaAs<std::optional<std::string>>(index < args.size() ? args[index] : engine::JavaValue{})
        .value_or("");
}

}  // namespace

OrvaInAppBrowserAndroid::OrvaInAppBrowserAndroid(std::weak_ptr<IOrvaInAppBrowserListener> listener) {
    if (engine::Device::IsEditor()) return;
    // A build without the plugin answers nothing rather than fail every caller.
    if (!engine::Java::HasClass(ANDROID_BRIDGE_CLASS)) return;
    bridge_class = std::string(ANDROID_BRIDGE_CLASS);
    Call("setDelegate", {MakeListenerProxy(std::move(listener))});
    Call("setActivity", {engine::Java::GetStatic(Tools::Utils::ENGINE_PLAYER_CLASS, "currentActivity")});
}

engine::JavaRef OrvaInAppBrowserAndroid::MakeListenerProxy(std::weak_ptr<IOrvaInAppBrowserListener> weak) {
    return std::make_shared<engine::JavaProxy>(
        std::string(ANDROID_LISTENER_INTERFACE),
        [weak](std::string_view method, const engine::JavaArgs& args) -> engine::JavaValue {
            const std::shared_ptr<IOrvaInAppBrowserListener> alive = weak.lock();
            if (!alive) return {};
            IOrvaInAppBrowserListener& listener = *alive;
            if (method == "onBrowserJSCallback") {
                listener.OnBrowserJSCallback(Text(args, 0));
            } else if (method == "onBrowserFinishedLoading") {
                listener.OnBrowserFinishedLoading(Text(args, 0));
            } else if (method == "onBrowserStartedLoading") {
                listener.OnBrowserStartedLoading(Text(args, 0));
            } else if (method == "onBrowserHttpResponse") {
                listener.OnBrowserHttpResponse(Text(args, 0), Text(args, 1));
            } else if (method == "onBrowserFinishedLoadingWithError") {
                listener.OnBrowserFinishedLoadingWithError(Text(args, 0), Text(args, 1));
            } else if (method == "onBrowserClosed") {
                listener.OnBrowserClosed();
            } else {
                throw engine::JavaError("IBrowserEventListener has no method " + std::string(method));
            }
            return {};
        });
}

engine::JavaRef OrvaInAppBrowserAndroid::ToJava(const DisplayOptions& options) {
    engine::JavaRef object = engine::Java::New(ANDROID_OPTIONS_CLASS);
    object->SetField("navigation_enabled", options.navigation_enabled);
    object->SetField("input_html_tags_enabled", options.input_html_tags_enabled);
    return object;
}

void OrvaInAppBrowserAndroid::Call(std::string_view method, const engine::JavaArgs& args) {
    if (bridge_class) engine::Java::CallStatic(*bridge_class, method, args);
}

void OrvaInAppBrowserAndroid::OpenURL(const std::string& url, const DisplayOptions& options) {
    if (bridge_class) Call("openURL", {url, ToJava(options)});
}
void OrvaInAppBrowserAndroid::OpenLocalFile(const std::string& relative_file_path, const DisplayOptions& options) {
    if (bridge_class) Call("openURL", {std::string(ANDROID_ASSET_PREFIX) + relative_file_path, ToJava(options)});
}
void OrvaInAppBrowserAndroid::LoadHTML(const std::string& html, const DisplayOptions& options) {
    if (bridge_class) Call("loadHTML", {html, ToJava(options)});
}
void OrvaInAppBrowserAndroid::CloseBrowser() { Call("closeBrowser"); }
void OrvaInAppBrowserAndroid::ExecuteJS(const std::string& js_command) { Call("executeJS", {js_command}); }
void OrvaInAppBrowserAndroid::ClearCache() { Call("clearCache"); }
void OrvaInAppBrowserAndroid::SetDisplayOptions(const DisplayOptions& options) {
    if (bridge_class) Call("setDisplayOptions", {ToJava(options)});
}
bool OrvaInAppBrowserAndroid::IsInAppBrowserOpened() {
    return bridge_class && engine::Java::CallStaticAs<bool>(*bridge_class, "isInAppBrowserOpened");
}
void OrvaInAppBrowserAndroid::ShowSubview(int top, int bottom, int left, int right) {
    Call("showSubview", {top, bottom, left, right});
}
void OrvaInAppBrowserAndroid::OpenSubviewUrl(const std::string& url) { Call("loadSubviewUrl", {url}); }
void OrvaInAppBrowserAndroid::OpenSubviewHtml(const std::string& html) { Call("loadSubviewHtml", {html}); }
void OrvaInAppBrowserAndroid::ResizeSubview(int top, int bottom, int left, int right) {
    Call("resizeSubview", {top, bottom, left, right});
}
void OrvaInAppBrowserAndroid::HideSubView(bool clearCache) { Call("hideSubview", {clearCache}); }

}  // namespace Kestrune::IABrowser
