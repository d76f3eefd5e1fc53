#pragma once

// Opening pages for the player. UrlOpener shows one URL at a time in the in-app browser and falls back to the
// packaged offline page when there is no connection; PrivacyPolicyController shows the privacy policy, through a
// handler the game may install or else through UrlOpener; OrvaURLHandler hands a URL to the system. Main thread.

#include <memory>
#include <string>
#include <string_view>

#include "sdk/core/browser/orva_in_app_browser.h"

namespace Kestrune {

class UrlOpener {
public:
    // A URL open through the opener; cleared only when the browser reports that it closed.
    static bool state();
    static IABrowser::DisplayOptions options_navigation_enabled();
    static IABrowser::DisplayOptions options_navigation_disabled();

    // Ignored while a URL is open, even another one.
    static void Show(const std::string& url);

    // The offline page's path with the target as its "redirectUrl" query.
    static std::string GetNoWifiUrl(std::string_view redirectUrl);

private:
    static void OnBrowserFinishedLoadingWithError(const std::string& url, const std::string& error);
    static void OnBrowserFinishedLoading(const std::string& url);
    static void OnBrowserClosed();
};

class ICustomPrivacyHandler {
public:
    virtual ~ICustomPrivacyHandler() = default;
    virtual void Show() = 0;
};

class PrivacyPolicyController {
public:
    static std::shared_ptr<ICustomPrivacyHandler> CustomPrivacyPolicyHandler;

    // The built-in pages of the four accounts come from the build's SdkSettings.
    static std::string PRIVACY_POLICY_KESTRUNE();
    static std::string PRIVACY_POLICY_NETTLEWISP();
    static std::string PRIVACY_POLICY_CORVASANT();
    static std::string PRIVACY_POLICY_QUILLMERE();

    static void Show();
    // The configured link, else the account's built-in page.
    static std::string GetPrivacyPolicyURL();
};

class OrvaURLHandler {
public:
    // A store page or the system browser; false when the system refused it.
    static bool OpenAppStore(const std::string& url);
};

}  // namespace Kestrune
