#pragma once

// The browser bridges: on Android every operation is a static call on the browser plugin's bridge class, and the
// plugin's callbacks come back through a listener proxy on its own threads; the dummy does nothing, for runs
// without the plugin.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/java.h"
#include "sdk/core/browser/orva_in_app_browser.h"

namespace Kestrune::IABrowser {

class OrvaInAppBrowserAndroid : public IOrvaInAppBrowser {
public:
    static constexpr std::string_view ANDROID_BRIDGE_CLASS = "com.kestrune.browser.BrowserBridge";
    static constexpr std::string_view ANDROID_LISTENER_INTERFACE = "com.kestrune.browser.IBrowserEventListener";
    static constexpr std::string_view ANDROID_OPTIONS_CLASS = "com.kestrune.browser.data.BrowserDisplayOptions";
    static constexpr std::string_view ANDROID_ASSET_PREFIX = "file:///android_asset/";

    // Hands the plugin a proxy for the listener and the current activity; reading the activity may fail, and that
    // propagates. Without the plugin's class every call does nothing.
    explicit OrvaInAppBrowserAndroid(std::weak_ptr<IOrvaInAppBrowserListener> listener);

    void OpenURL(const std::string& url, const DisplayOptions& options) override;
    void OpenLocalFile(const std::string& relative_file_path, const DisplayOptions& options) override;
    void LoadHTML(const std::string& html, const DisplayOptions& options) override;
    void CloseBrowser() override;
    void ExecuteJS(const std::string& js_command) override;
    void ClearCache() override;
    void SetDisplayOptions(const DisplayOptions& options) override;
    bool IsInAppBrowserOpened() override;
    void ShowSubview(int top, int bottom, int left, int right) override;
    void OpenSubviewUrl(const std::string& url) override;
    void OpenSubviewHtml(const std::string& html) override;
    void ResizeSubview(int top, int bottom, int left, int right) override;
    void HideSubView(bool clearCache) override;

    // A fresh plugin-side options object for every call.
    static engine::JavaRef ToJava(const DisplayOptions& options);
    // The plugin's listener interface, forwarding each callback at once, on the plugin's thread, to `listener`
    // while it lives: the plugin may call after the app has shut down.
    class OrvaInAppBrowserListenerProxy : public engine::JavaProxy {
    public:
        explicit OrvaInAppBrowserListenerProxy(std::weak_ptr<IOrvaInAppBrowserListener> listener);

    private:
        static engine::JavaValue Forward(const std::weak_ptr<IOrvaInAppBrowserListener>& listener,
                                         std::string_view method, const engine::JavaArgs& args);
    };

private:
    void Call(std::string_view method, const engine::JavaArgs& args = {});

    std::optional<std::string> bridge_class;
};

class OrvaInAppBrowserDummy : public IOrvaInAppBrowser {
public:
    void OpenURL(const std::string&, const DisplayOptions&) override {}
    void OpenLocalFile(const std::string&, const DisplayOptions&) override {}
    void LoadHTML(const std::string&, const DisplayOptions&) override {}
    void CloseBrowser() override {}
    void ExecuteJS(const std::string&) override {}
    void ClearCache() override {}
    void SetDisplayOptions(const DisplayOptions&) override {}
    bool IsInAppBrowserOpened() override { return false; }
    void ShowSubview(int, int, int, int) override {}
    void OpenSubviewUrl(const std::string&) override {}
    void OpenSubviewHtml(const std::string&) override {}
    void ResizeSubview(int, int, int, int) override {}
    void HideSubView(bool) override {}
};

}  // namespace Kestrune::IABrowser
