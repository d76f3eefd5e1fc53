/*
 * Opens one web page at a time in the in-app browser, with a packaged page in its place when there
 * is no connection, and picks the privacy policy address to show. Show subscribes to the browser's
 * events and then opens the page; a connection error switches to the offline page; the first
 * non-packaged page to finish loading ends the load handling and applies the configured navigation
 * setting; closing allows the next Show. The open flag, handler ids and cached options are shared
 * in one static state.
 */
#include "sdk/core/browser/url_opener.h"

#include <optional>

#include "engine/core/static_reset.h"
#include "engine/platform/device.h"
#include "engine/platform/system_browser.h"
#include "engine/platform/url.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/settings/sdk_settings.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune {

// While set, it takes over the showing of the policy entirely; a static reset drops it.
std::shared_ptr<ICustomPrivacyHandler> PrivacyPolicyController::CustomPrivacyPolicyHandler;

namespace {

using Id = std::uint64_t;

struct OpenerState {
    bool open = false;
    // Made on first use, from the default options of that moment.
    std::optional<IABrowser::DisplayOptions> navigation_enabled;
    std::optional<IABrowser::DisplayOptions> navigation_disabled;
    Id error_handler = 0;
    Id finished_handler = 0;
    Id closed_handler = 0;
};
OpenerState opener;

const engine::StaticReset kReset{[] {
    opener = {};
    PrivacyPolicyController::CustomPrivacyPolicyHandler.reset();
}};

void MakeOptions() {
    // Both variants are made together, so testing one is enough. They differ only in navigation;
    // the other options stay as the defaults were at first use, until the next static reset.
    if (opener.navigation_enabled) return;
    IABrowser::DisplayOptions options = IABrowser::DisplayOptions::GetDefaultOptions();
    options.navigation_enabled = true;
    opener.navigation_enabled = options;
    options.navigation_enabled = false;
    opener.navigation_disabled = options;
}

bool IsConnectionError(std::string_view error) {
    // Compared as whole strings, so an error with other text around the code does not match.
    return error == "net::ERR_INTERNET_DISCONNECTED" || error == "net::ERR_NAME_NOT_RESOLVED" ||
           error == "net::ERR_CONNECTION_TIMED_OUT" || error == "net::ERR_CONNECTION_ABORTED";
}

}  // namespace

bool UrlOpener::state() { return opener.open; }

IABrowser::DisplayOptions UrlOpener::options_navigation_enabled() {
    MakeOptions();
    return *opener.navigation_enabled;
}

IABrowser::DisplayOptions UrlOpener::options_navigation_disabled() {
    MakeOptions();
    return *opener.navigation_disabled;
}

std::string UrlOpener::GetNoWifiUrl(std::string_view redirectUrl) {
    // Escaped so that a "?" or "&" inside the target address stays part of this one query value.
    return "PrivacyPolicy/PrivacyPolicyNoWifi.html?redirectUrl=" + engine::UriEscape(redirectUrl);
}

void UrlOpener::Show(const std::string& url) {
    // While a page is open, a further call is ignored, even for another address.
    if (opener.open) return;
    opener.open = true;
    MakeOptions();
    auto& browser = IABrowser::OrvaInAppBrowser::instance();
    // A browser closed before its page finished loading leaves the error and finished handlers
    // subscribed, since closing removes only its own. Removing the old ids first keeps each
    // handler from running twice per event.
    browser.BrowserFinishedLoadingWithErrorEvent.Remove(opener.error_handler);
    browser.BrowserFinishedLoadingEvent.Remove(opener.finished_handler);
    browser.BrowserClosedEvent.Remove(opener.closed_handler);
    opener.error_handler = browser.BrowserFinishedLoadingWithErrorEvent.Add(&OnBrowserFinishedLoadingWithError);
    opener.finished_handler = browser.BrowserFinishedLoadingEvent.Add(&OnBrowserFinishedLoading);
    opener.closed_handler = browser.BrowserClosedEvent.Add(&OnBrowserClosed);
    if (engine::Device::InternetReachable()) {
        // Opens with the default options, so navigation follows the configuration of this moment.
        browser.OpenURL(url);
    } else {
        // Navigation is on here whatever the configuration says, since the offline page is handed
        // the wanted address to lead back to. OnBrowserFinishedLoading puts the configured setting
        // back once a remote page has loaded.
        browser.OpenLocalFile(GetNoWifiUrl(url), *opener.navigation_enabled);
    }
}

void UrlOpener::OnBrowserFinishedLoadingWithError(const std::string& url, const std::string& error) {
    OrvaLogger::Log("~~~~~~~~~~~~~~~~~~~~~~~OnBrowserFinishedLoadingWithError");
    // Other errors leave the browser as it is, with the handlers still subscribed.
    if (!IsConnectionError(error)) return;
    auto& browser = IABrowser::OrvaInAppBrowser::instance();
    browser.CloseBrowser();
    OrvaLogger::Log("URL: " + url + "\n" + error);
    // The address that failed is passed on, so the offline page can point to it again.
    browser.OpenLocalFile(GetNoWifiUrl(url), options_navigation_enabled());
}

void UrlOpener::OnBrowserFinishedLoading(const std::string& url) {
    OrvaLogger::Log("~~~~~~~~~~~~~~~~~~~~~~~OnBrowserFinishedLoading");
    // A packaged page, such as the offline one, finishing is not the target finishing. Only the start counts: a
    // remote address may carry "file:///" in its query.
    if (url.starts_with("file:///")) return;
    auto& browser = IABrowser::OrvaInAppBrowser::instance();
    // The target has loaded, so later pages in this session neither bring up the offline page nor
    // reset the options. The closed handler stays, because it must still clear the open flag.
    browser.BrowserFinishedLoadingWithErrorEvent.Remove(opener.error_handler);
    browser.BrowserFinishedLoadingEvent.Remove(opener.finished_handler);
    // Read now, not when the page was opened, so a configuration applied meanwhile counts.
    const bool allow = AppConfig::settings && AppConfig::settings->allow_webview_navigation;
    browser.SetDisplayOptions(allow ? options_navigation_enabled() : options_navigation_disabled());
}

void UrlOpener::OnBrowserClosed() {
    OrvaLogger::Log("~~~~~~~~~~~~~~~~~~~~~~~OnBrowserClosed");
    IABrowser::OrvaInAppBrowser::instance().BrowserClosedEvent.Remove(opener.closed_handler);
    opener.open = false;
}

// This and the three below look the address up in the current SDK settings on each call, by
// account.
std::string PrivacyPolicyController::PRIVACY_POLICY_KESTRUNE() {
    return SdkSettings::Current().privacy_policy_urls[AppConfig::ACCOUNT_KESTRUNE];
}
std::string PrivacyPolicyController::PRIVACY_POLICY_NETTLEWISP() {
    return SdkSettings::Current().privacy_policy_urls[AppConfig::ACCOUNT_NETTLEWISP];
}
std::string PrivacyPolicyController::PRIVACY_POLICY_CORVASANT() {
    return SdkSettings::Current().privacy_policy_urls[AppConfig::ACCOUNT_CORVASANT];
}
std::string PrivacyPolicyController::PRIVACY_POLICY_QUILLMERE() {
    return SdkSettings::Current().privacy_policy_urls[AppConfig::ACCOUNT_QUILLMERE];
}

void PrivacyPolicyController::Show() {
    if (CustomPrivacyPolicyHandler) {
        CustomPrivacyPolicyHandler->Show();
        return;
    }
    UrlOpener::Show(GetPrivacyPolicyURL());
}

std::string PrivacyPolicyController::GetPrivacyPolicyURL() {
    // A link from the configuration wins over the account's own address; an empty one counts as
    // none.
    if (AppConfig::settings && !AppConfig::settings->privacy_policy_link.empty()) {
        return AppConfig::settings->privacy_policy_link;
    }
    switch (AppConfig::account()) {
        case AppConfig::ACCOUNT_NETTLEWISP: return PRIVACY_POLICY_NETTLEWISP();
        case AppConfig::ACCOUNT_CORVASANT: return PRIVACY_POLICY_CORVASANT();
        case AppConfig::ACCOUNT_QUILLMERE: return PRIVACY_POLICY_QUILLMERE();
        // Also serves any account not named above, so there is always a choice.
        default: return PRIVACY_POLICY_KESTRUNE();
    }
}

// Leaves the app for the system browser and returns its result; the in-app opener's state plays no
// part.
bool OrvaURLHandler::OpenAppStore(const std::string& url) { return engine::SystemBrowser::Open(url); }

}  // namespace Kestrune
