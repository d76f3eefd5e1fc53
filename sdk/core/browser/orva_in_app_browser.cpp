/*
 * Passes browser commands straight down to the platform bridge on the caller's thread, and carries
 * the plugin's callbacks the other way: each is posted to the main thread and raised there as an
 * event. The facade owns the bridge, while the bridge gets only a weak reference back, so dropping
 * the single instance lets both go and late callbacks find nobody.
 */
#include "sdk/core/browser/orva_in_app_browser.h"

#include "engine/core/main_thread.h"
#include "engine/core/static_reset.h"
#include "sdk/core/browser/orva_in_app_browser_android.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune::IABrowser {
namespace {

std::shared_ptr<OrvaInAppBrowser> privateInstance;
const engine::StaticReset kReset{[] { privateInstance.reset(); }};

// Posted work finds the facade again on the main thread: it may be gone after a relaunch.
template <class F>
void Post(F raise) {
    // The instance is looked up when the work runs, not when it is posted. If it has been replaced
    // in between, the event goes to the new one; if there is none, it is dropped.
    engine::MainThread::Post([raise = std::move(raise)] {
        if (privateInstance) raise(*privateInstance);
    });
}

}  // namespace

DisplayOptions DisplayOptions::GetDefaultOptions() {
    // Without settings the first test already gives false.
    return {.navigation_enabled = AppConfig::settings && AppConfig::settings->allow_webview_navigation,
            .input_html_tags_enabled = false};
}

OrvaInAppBrowser& OrvaInAppBrowser::instance() {
    if (!privateInstance) {
        // Built in two steps because the bridge needs a weak reference to the facade, which exists
        // only once a shared pointer owns it.
        auto created = std::make_shared<OrvaInAppBrowser>();
        created->bridge_ = std::make_unique<OrvaInAppBrowserAndroid>(created);
        // Stored only when the bridge is complete: if its constructor throws, no half-made
        // instance remains and the next call tries again.
        privateInstance = std::move(created);
    }
    return *privateInstance;
}

// Unlike instance(), this creates nothing: it gives null until the facade exists.
IOrvaInAppBrowser* OrvaInAppBrowser::browser() { return privateInstance ? privateInstance->bridge_.get() : nullptr; }

void OrvaInAppBrowser::OpenURL(const std::string& url, std::optional<DisplayOptions> options) {
    // Options passed in replace the defaults as a whole; they are not merged. The defaults are
    // read at each call, so a configuration loaded later counts from the next opening.
    bridge_->OpenURL(url, options.value_or(DisplayOptions::GetDefaultOptions()));
}
void OrvaInAppBrowser::OpenLocalFile(const std::string& file_name, std::optional<DisplayOptions> options) {
    bridge_->OpenLocalFile(file_name, options.value_or(DisplayOptions::GetDefaultOptions()));
}
void OrvaInAppBrowser::LoadHTML(const std::string& html, std::optional<DisplayOptions> options) {
    bridge_->LoadHTML(html, options.value_or(DisplayOptions::GetDefaultOptions()));
}
void OrvaInAppBrowser::CloseBrowser() { bridge_->CloseBrowser(); }
void OrvaInAppBrowser::ClearCache() { bridge_->ClearCache(); }
void OrvaInAppBrowser::ExecuteJS(const std::string& js_command) { bridge_->ExecuteJS(js_command); }
void OrvaInAppBrowser::SetDisplayOptions(const DisplayOptions& options) { bridge_->SetDisplayOptions(options); }
bool OrvaInAppBrowser::IsInAppBrowserOpened() { return bridge_->IsInAppBrowserOpened(); }
void OrvaInAppBrowser::Show(int top, int bottom, int left, int right) {
    bridge_->ShowSubview(top, bottom, left, right);
}
void OrvaInAppBrowser::Resize(int top, int bottom, int left, int right) {
    bridge_->ResizeSubview(top, bottom, left, right);
}
void OrvaInAppBrowser::Hide() { bridge_->HideSubView(false); }
void OrvaInAppBrowser::OpenSubviewUrl(const std::string& url) {
    OrvaLogger::Log(url);
    bridge_->OpenSubviewUrl(url);
}
void OrvaInAppBrowser::OpenSubviewHtml(const std::string& html) { bridge_->OpenSubviewHtml(html); }

void OrvaInAppBrowser::OnBrowserJSCallback(const std::string& callback) {
    // The text is captured by value because the caller's reference may be gone by the time the
    // main thread runs this. The other callbacks do the same.
    Post([callback](OrvaInAppBrowser& self) { self.BrowserJSCallbackEvent.Invoke(callback); });
}
void OrvaInAppBrowser::OnBrowserFinishedLoading(const std::string& url) {
    Post([url](OrvaInAppBrowser& self) { self.BrowserFinishedLoadingEvent.Invoke(url); });
}
void OrvaInAppBrowser::OnBrowserStartedLoading(const std::string& url) {
    Post([url](OrvaInAppBrowser& self) { self.BrowserStartedLoadingEvent.Invoke(url); });
}
void OrvaInAppBrowser::OnBrowserHttpResponse(const std::string& url, const std::string& status_code) {
    Post([url, status_code](OrvaInAppBrowser& self) { self.BrowserHttpResponseEvent.Invoke(url, status_code); });
}
void OrvaInAppBrowser::OnBrowserFinishedLoadingWithError(const std::string& url, const std::string& error) {
    Post([url, error](OrvaInAppBrowser& self) { self.BrowserFinishedLoadingWithErrorEvent.Invoke(url, error); });
}
void OrvaInAppBrowser::OnBrowserClosed() {
    Post([](OrvaInAppBrowser& self) { self.BrowserClosedEvent.Invoke(); });
}

}  // namespace Kestrune::IABrowser
