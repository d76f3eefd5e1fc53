#pragma once

// The in-app browser: a singleton facade over the platform's browser bridge that turns the plugin's callbacks, which
// arrive on plugin threads, into six events raised on the main thread. Created on first use, which must be on the
// main thread; lives until the app shuts down.

#include <memory>
#include <optional>
#include <string>

#include "sdk/core/utils/concurrent_event.h"

namespace Kestrune::IABrowser {

struct DisplayOptions {
    bool navigation_enabled = false;  // the page may follow links
    bool input_html_tags_enabled = false;

    // Navigation as the configuration's allow_webview_navigation says (false before one is loaded).
    static DisplayOptions GetDefaultOptions();
};

// What the plugin calls back, on its own threads.
class IOrvaInAppBrowserListener {
public:
    virtual ~IOrvaInAppBrowserListener() = default;
    virtual void OnBrowserJSCallback(const std::string& callback) = 0;
    virtual void OnBrowserFinishedLoading(const std::string& url) = 0;
    virtual void OnBrowserStartedLoading(const std::string& url) = 0;
    virtual void OnBrowserHttpResponse(const std::string& url, const std::string& status_code) = 0;
    virtual void OnBrowserFinishedLoadingWithError(const std::string& url, const std::string& error) = 0;
    virtual void OnBrowserClosed() = 0;
};

// The platform bridge. Subview margins are pixels, in the order top, bottom, left, right.
class IOrvaInAppBrowser {
public:
    virtual ~IOrvaInAppBrowser() = default;
    virtual void OpenURL(const std::string& url, const DisplayOptions& options) = 0;
    virtual void OpenLocalFile(const std::string& file_name, const DisplayOptions& options) = 0;
    virtual void LoadHTML(const std::string& html, const DisplayOptions& options) = 0;
    virtual void CloseBrowser() = 0;
    virtual void ExecuteJS(const std::string& js_command) = 0;
    virtual void ClearCache() = 0;
    virtual void SetDisplayOptions(const DisplayOptions& options) = 0;
    virtual bool IsInAppBrowserOpened() = 0;
    virtual void ShowSubview(int top, int bottom, int left, int right) = 0;
    virtual void OpenSubviewUrl(const std::string& url) = 0;
    virtual void OpenSubviewHtml(const std::string& html) = 0;
    virtual void ResizeSubview(int top, int bottom, int left, int right) = 0;
    virtual void HideSubView(bool clearCache) = 0;
};

class OrvaInAppBrowser : public IOrvaInAppBrowserListener {
public:
    // Handlers may be added and removed from any thread; they run on the main thread.
    Utils::ConcurrentEvent<> BrowserClosedEvent;
    Utils::ConcurrentEvent<const std::string&> BrowserFinishedLoadingEvent;
    Utils::ConcurrentEvent<const std::string&, const std::string&> BrowserFinishedLoadingWithErrorEvent;
    Utils::ConcurrentEvent<const std::string&, const std::string&> BrowserHttpResponseEvent;
    Utils::ConcurrentEvent<const std::string&> BrowserJSCallbackEvent;
    Utils::ConcurrentEvent<const std::string&> BrowserStartedLoadingEvent;

    // Creates the singleton and its Android bridge on first use; a failure of the bridge propagates.
    static OrvaInAppBrowser& instance();
    static IOrvaInAppBrowser* browser();

    void OpenURL(const std::string& url, std::optional<DisplayOptions> options = std::nullopt);
    void OpenLocalFile(const std::string& file_name, std::optional<DisplayOptions> options = std::nullopt);
    void LoadHTML(const std::string& html, std::optional<DisplayOptions> options = std::nullopt);
    void CloseBrowser();
    void ClearCache();
    void ExecuteJS(const std::string& js_command);
    void SetDisplayOptions(const DisplayOptions& options);
    bool IsInAppBrowserOpened();
    void Show(int top, int bottom, int left, int right);
    void Resize(int top, int bottom, int left, int right);
    // Keeps the cache.
    void Hide();
    void OpenSubviewUrl(const std::string& url);
    void OpenSubviewHtml(const std::string& html);

    void OnBrowserJSCallback(const std::string& callback) override;
    void OnBrowserFinishedLoading(const std::string& url) override;
    void OnBrowserStartedLoading(const std::string& url) override;
    void OnBrowserHttpResponse(const std::string& url, const std::string& status_code) override;
    void OnBrowserFinishedLoadingWithError(const std::string& url, const std::string& error) override;
    void OnBrowserClosed() override;

private:
    std::unique_ptr<IOrvaInAppBrowser> bridge_;
};

}  // namespace Kestrune::IABrowser
