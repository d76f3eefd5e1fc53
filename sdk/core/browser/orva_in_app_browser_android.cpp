/*
 * Translates each browser operation into a static call on the plugin's Java class, and each Java
 * callback into a call on the listener. Whether bridge_class holds a name decides everything: it
 * is set only outside the editor and when the plugin's class is present, and without it commands
 * do nothing and the opened query gives false. Callbacks are matched by method name and forwarded
 * on the thread they arrive on.
 */
#include "sdk/core/browser/orva_in_app_browser_android.h"

#include "engine/platform/device.h"
#include "sdk/core/tools/tools_utils.h"

namespace Kestrune::IABrowser {
namespace {

// An argument that is missing from the list is treated like an empty Java value, and text that is
// absent becomes an empty string, so the handlers get a valid string either way.
std::string Text(const engine::JavaArgs& args, std::size_t index) {
    return engine::JavaAs<std::optional<std::string>>(index < args.size() ? args[index] : engine::JavaValue{})
        .value_or("");
}

}  // namespace

OrvaInAppBrowserAndroid::OrvaInAppBrowserAndroid(std::weak_ptr<IOrvaInAppBrowserListener> listener) {
    if (engine::Device::IsEditor()) return;
    // A build without the plugin answers nothing rather than fail every caller.
    if (!engine::Java::HasClass(ANDROID_BRIDGE_CLASS)) return;
    // Must be set before the calls below, since Call does nothing while it is empty.
    bridge_class = std::string(ANDROID_BRIDGE_CLASS);
    // The proxy holds the listener weakly. The listener owns this bridge, so a strong reference
    // held on the plugin's side would keep the facade alive after its reset.
    Call("setDelegate", {std::make_shared<OrvaInAppBrowserListenerProxy>(std::move(listener))});
    Call("setActivity", {engine::Java::GetStatic(Tools::Utils::ENGINE_PLAYER_CLASS, "currentActivity")});
}

OrvaInAppBrowserAndroid::OrvaInAppBrowserListenerProxy::OrvaInAppBrowserListenerProxy(
    std::weak_ptr<IOrvaInAppBrowserListener> listener)
    : engine::JavaProxy(std::string(ANDROID_LISTENER_INTERFACE),
                        [listener](std::string_view method, const engine::JavaArgs& args) {
                            return Forward(listener, method, args);
                        }) {}

engine::JavaValue OrvaInAppBrowserAndroid::OrvaInAppBrowserListenerProxy::Forward(
    const std::weak_ptr<IOrvaInAppBrowserListener>& weak, std::string_view method, const engine::JavaArgs& args) {
    using Listener = IOrvaInAppBrowserListener;
    using Handler = void (*)(Listener&, const engine::JavaArgs&);
    // The names must equal the Java interface's method names exactly. The lambdas capture nothing,
    // so they convert to plain function pointers and the table can be constexpr.
    static constexpr std::pair<std::string_view, Handler> kCallbacks[] = {
        {"onBrowserJSCallback", [](Listener& l, const engine::JavaArgs& a) { l.OnBrowserJSCallback(Text(a, 0)); }},
        {"onBrowserFinishedLoading",
         [](Listener& l, const engine::JavaArgs& a) { l.OnBrowserFinishedLoading(Text(a, 0)); }},
        {"onBrowserStartedLoading",
         [](Listener& l, const engine::JavaArgs& a) { l.OnBrowserStartedLoading(Text(a, 0)); }},
        {"onBrowserHttpResponse",
         [](Listener& l, const engine::JavaArgs& a) { l.OnBrowserHttpResponse(Text(a, 0), Text(a, 1)); }},
        {"onBrowserFinishedLoadingWithError",
         [](Listener& l, const engine::JavaArgs& a) { l.OnBrowserFinishedLoadingWithError(Text(a, 0), Text(a, 1)); }},
        {"onBrowserClosed", [](Listener& l, const engine::JavaArgs&) { l.OnBrowserClosed(); }},
    };
    for (const auto& [name, handler] : kCallbacks) {
        if (name != method) continue;
        // The lock keeps the listener alive until the handler returns, even if its owner lets go
        // of it on another thread meanwhile. If it is already gone, the callback still counts as
        // handled and returns an empty value.
        if (const std::shared_ptr<Listener> listener = weak.lock()) handler(*listener, args);
        return {};
    }
    // Reached only for a name outside the table, whether or not the listener still lives.
    throw engine::JavaError("IBrowserEventListener has no method " + std::string(method));
}

engine::JavaRef OrvaInAppBrowserAndroid::ToJava(const DisplayOptions& options) {
    engine::JavaRef object = engine::Java::New(ANDROID_OPTIONS_CLASS);
    // Fields are set by name, so these strings must match the Java class.
    object->SetField("navigation_enabled", options.navigation_enabled);
    object->SetField("input_html_tags_enabled", options.input_html_tags_enabled);
    return object;
}

void OrvaInAppBrowserAndroid::Call(std::string_view method, const engine::JavaArgs& args) {
    // The commands without options rely on this one test.
    if (bridge_class) engine::Java::CallStatic(*bridge_class, method, args);
}

void OrvaInAppBrowserAndroid::OpenURL(const std::string& url, const DisplayOptions& options) {
    // Tested here as well as in Call, because the arguments are built first: ToJava would
    // otherwise create an object of a plugin class that may not be there.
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
    // Asks the plugin each time; no open flag is kept on this side.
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
