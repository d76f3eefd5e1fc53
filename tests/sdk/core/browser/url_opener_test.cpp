/*
 * Drives the URL opener, the browser bridge, the privacy policy and the web view against a
 * registered Java class that records calls instead of showing pages. The first use of the bridge
 * hands over a listener and the activity, so a test's first page is usually call number 2. Tests
 * answer through that listener, as the plugin would, and the effects appear once a frame has run.
 */
#include "sdk/core/browser/url_opener.h"

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/platform/http.h"
#include "engine/platform/java.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/browser/orva_in_app_browser_android.h"
#include "sdk/core/browser/ui_web_view.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/settings/sdk_settings.h"
#include "tests/sdk/support/sdk_fixture.h"

namespace tests {
namespace {

using Kestrune::UrlOpener;
using Kestrune::IABrowser::OrvaInAppBrowser;
using Kestrune::IABrowser::OrvaInAppBrowserAndroid;

// The browser plugin as the bridge reaches it: every call recorded, the listener kept for callbacks.
struct RecordedCall {
    std::string method;
    engine::JavaArgs args;
};

class UrlOpenerTest : public SdkTest {
protected:
    // The engine's player class must offer a current activity, because the bridge passes one on.
    // The options class needs no behaviour: its fields are read back from the recorded arguments.
    UrlOpenerTest() {
        engine::Java::Register(
            {.name = "com.pebblebrook.engine.EnginePlayer",
             .static_fields = {{"currentActivity", std::make_shared<engine::JavaObject>("android.app.Activity")}}});
        engine::Java::Register({.name = std::string(OrvaInAppBrowserAndroid::ANDROID_OPTIONS_CLASS)});
        engine::JavaClass bridge{.name = std::string(OrvaInAppBrowserAndroid::ANDROID_BRIDGE_CLASS)};
        for (const char* method : {"setDelegate", "setActivity", "openURL", "loadHTML", "closeBrowser", "executeJS",
                                   "clearCache", "setDisplayOptions", "isInAppBrowserOpened", "showSubview",
                                   "loadSubviewUrl", "loadSubviewHtml", "resizeSubview", "hideSubview"}) {
            // `method` is captured by value and points to a string literal, so it stays valid
            // after the loop. `this` is captured as well, which ties the registered class to the
            // fixture's lifetime.
            bridge.static_methods[method] = [this, method](const engine::JavaArgs& args) -> engine::JavaValue {
                if (std::string_view(method) == "setDelegate") listener = engine::JavaArg<engine::JavaRef>(args, 0);
                calls.push_back({method, args});
                // The one method whose answer matters to a caller; the others return nothing.
                if (std::string_view(method) == "isInAppBrowserOpened") return true;
                return {};
            };
        }
        engine::Java::Register(std::move(bridge));
    }
    ~UrlOpenerTest() override {
        // The bridge's functions point into this fixture, so they are unregistered before it goes.
        engine::Java::Unregister(OrvaInAppBrowserAndroid::ANDROID_BRIDGE_CLASS);
        engine::Java::Unregister(OrvaInAppBrowserAndroid::ANDROID_OPTIONS_CLASS);
        engine::Java::Unregister("com.pebblebrook.engine.EnginePlayer");
    }

    // What the plugin would call, from its own thread, and the frame that delivers it.
    void PluginCalls(std::string_view method, const engine::JavaArgs& args = {}) {
        // The listener is null until the bridge has been used once, so a test must open or show
        // something first.
        listener->Call(method, args);
        RunFrames();
    }

    std::vector<std::string> Methods() const {
        std::vector<std::string> names;
        for (const RecordedCall& call : calls) names.push_back(call.method);
        return names;
    }
    // Throws if the argument is not text, which fails the test instead of comparing something
    // else.
    std::string Text(std::size_t call, std::size_t arg) const { return std::get<std::string>(calls[call].args[arg]); }
    // The argument is the options object given with the call; the flag is read from its field.
    bool Navigation(std::size_t call, std::size_t arg) const {
        return std::get<bool>(std::get<engine::JavaRef>(calls[call].args[arg])->GetField("navigation_enabled"));
    }

    std::vector<RecordedCall> calls;
    engine::JavaRef listener;
};

TEST_F(UrlOpenerTest, OfflineTheOfflinePageOpensWithTheEscapedTargetAndOnlyOneShowAtATime) {
    engine::Http::SetOffline(true);
    UrlOpener::Show("https://privacy.example/policy?a=1&b=2");
    UrlOpener::Show("https://other.example/");
    // The second Show leaves no trace, because the first page is still open.
    ASSERT_EQ(Methods(), (std::vector<std::string>{"setDelegate", "setActivity", "openURL"}));
    // The target is percent-encoded, so its own "?" and "&" do not break up the query of the
    // offline page.
    EXPECT_EQ(Text(2, 0),
              "file:///android_asset/PrivacyPolicy/PrivacyPolicyNoWifi.html?redirectUrl="
              "https%3A%2F%2Fprivacy.example%2Fpolicy%3Fa%3D1%26b%3D2");
    EXPECT_TRUE(Navigation(2, 1));
    EXPECT_TRUE(UrlOpener::state());

    PluginCalls("onBrowserClosed");
    EXPECT_FALSE(UrlOpener::state());
    UrlOpener::Show("https://other.example/");
    // One more call, the page itself: the listener and the activity are handed over once and not
    // again.
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(UrlOpenerTest, OnlyConnectionErrorsReplaceThePageWithTheOfflineOne) {
    engine::Http::SetOffline(false);
    UrlOpener::Show("https://privacy.example/");
    ASSERT_EQ(Text(2, 0), "https://privacy.example/");
    EXPECT_FALSE(Navigation(2, 1));  // no configuration: no navigation

    PluginCalls("onBrowserFinishedLoadingWithError",
                {std::string("https://privacy.example/"), std::string("net::ERR_SSL_PROTOCOL_ERROR")});
    // A certificate problem is not a lost connection, so the page stays and no call is added.
    EXPECT_EQ(calls.size(), 3u);
    PluginCalls("onBrowserFinishedLoadingWithError",
                {std::string("https://privacy.example/"), std::string("net::ERR_NAME_NOT_RESOLVED")});
    // Two calls are added: the failed page is closed, then the offline one is opened.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[3].method, "closeBrowser");
    EXPECT_EQ(Text(4, 0).rfind("file:///android_asset/PrivacyPolicy/PrivacyPolicyNoWifi.html?redirectUrl=", 0), 0u);
    // Closing in order to switch pages does not count as the user leaving, so the opener still
    // reports an open page.
    EXPECT_TRUE(UrlOpener::state());
}

TEST_F(UrlOpenerTest, ThePageFinishingAppliesTheConfiguredNavigationButAPackagedPageDoesNot) {
    engine::Http::SetOffline(false);
    UrlOpener::Show("https://privacy.example/");
    const std::size_t opened = calls.size();
    // A packaged page finishing must neither apply the options nor use up the handlers, since the
    // real target is still to come.
    PluginCalls("onBrowserFinishedLoading", {std::string("file:///android_asset/PrivacyPolicy/x.html")});
    EXPECT_EQ(calls.size(), opened);
    // A remote address that merely carries "file:///" is the target page.
    PluginCalls("onBrowserFinishedLoading", {std::string("https://privacy.example/?next=file:///x")});
    ASSERT_EQ(calls.size(), opened + 1);
    EXPECT_EQ(calls.back().method, "setDisplayOptions");
    EXPECT_FALSE(Navigation(calls.size() - 1, 0));
    // The error and finished handlers are gone now.
    PluginCalls("onBrowserFinishedLoadingWithError",
                {std::string("https://privacy.example/"), std::string("net::ERR_INTERNET_DISCONNECTED")});
    PluginCalls("onBrowserFinishedLoading", {std::string("https://privacy.example/b")});
    // The error would otherwise have brought up the offline page, and the second finish would have
    // set the options again.
    EXPECT_EQ(calls.size(), opened + 1);
}

TEST_F(UrlOpenerTest, TheBridgeShapesEachCallAsThePluginExpects) {
    OrvaInAppBrowser& browser = OrvaInAppBrowser::instance();
    // The path is put behind the asset prefix with its query left as it is.
    browser.OpenLocalFile("Pages/a.html?x=1");
    browser.LoadHTML("<p>hi</p>");
    browser.Show(1, 2, 3, 4);
    browser.Resize(5, 6, 7, 8);
    browser.Hide();
    EXPECT_TRUE(browser.IsInAppBrowserOpened());
    ASSERT_EQ(Methods(), (std::vector<std::string>{"setDelegate", "setActivity", "openURL", "loadHTML", "showSubview",
                                                   "resizeSubview", "hideSubview", "isInAppBrowserOpened"}));
    EXPECT_EQ(Text(2, 0), "file:///android_asset/Pages/a.html?x=1");
    // The two pages get different options objects, so a change to one cannot reach the other.
    EXPECT_NE(std::get<engine::JavaRef>(calls[2].args[1]), std::get<engine::JavaRef>(calls[3].args[1]));
    EXPECT_EQ(calls[4].args, (engine::JavaArgs{1, 2, 3, 4}));
    EXPECT_EQ(calls[5].args, (engine::JavaArgs{5, 6, 7, 8}));
    EXPECT_EQ(calls[6].args, (engine::JavaArgs{false}));

    std::vector<std::string> seen;
    browser.BrowserHttpResponseEvent.Add(
        [&](const std::string& url, const std::string& status) { seen.push_back(url + " " + status); });
    // Called directly on the listener, without running a frame, so the moment before delivery can
    // be checked.
    listener->Call("onBrowserHttpResponse", {std::string("https://a.example/"), std::string("404")});
    EXPECT_TRUE(seen.empty());  // raised on the main thread, in the next frame
    RunFrames();
    EXPECT_EQ(seen, std::vector<std::string>{"https://a.example/ 404"});
}

TEST_F(UrlOpenerTest, ThePolicyIsTheConfiguredLinkElseTheAccountsPageElseACustomHandler) {
    Kestrune::SdkSettings& build = Kestrune::SdkSettings::Current();
    for (int account = 0; account < 4; ++account) build.privacy_policy_urls[account] = fmt::format("page{}", account);
    // With four different pages set, "page0" shows that the first account is the one used by
    // default.
    EXPECT_EQ(Kestrune::PrivacyPolicyController::GetPrivacyPolicyURL(), "page0");
    Kestrune::AppConfig::settings.emplace();
    EXPECT_EQ(Kestrune::PrivacyPolicyController::GetPrivacyPolicyURL(), "page0");  // an empty link
    Kestrune::AppConfig::settings->privacy_policy_link = "https://configured.example/";
    EXPECT_EQ(Kestrune::PrivacyPolicyController::GetPrivacyPolicyURL(), "https://configured.example/");

    struct Counting : Kestrune::ICustomPrivacyHandler {
        int shown = 0;
        void Show() override { ++shown; }
    };
    auto custom = std::make_shared<Counting>();
    Kestrune::PrivacyPolicyController::CustomPrivacyPolicyHandler = custom;
    // A handler takes over the showing even though a link is configured, and the browser bridge is
    // not touched.
    Kestrune::PrivacyPolicyController::Show();
    EXPECT_EQ(custom->shown, 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(UrlOpenerTest, AWebViewPinsTheSubviewToItsRectangleAndOnlyOneOwnsIt) {
    using Kestrune::IABrowser::UIWebView;
    Screen::Resize(1000, 500);
    Object& canvas = NewObject("Canvas");
    // The reference size equals the screen size, so one canvas unit is one pixel and the expected
    // margins can be read off directly.
    canvas.Add<Canvas>().SetScreen({.reference_size = {1000, 500}});
    Object& view = canvas.AddChild("View");
    // Kept inactive while it is put together, so the web view first wakes with its rectangle
    // already in place.
    view.SetActive(false);
    view.Add<RectTransform>().SetAnchors({0.5f, 0}, {1, 1}).SetSizeDelta({0, 0});  // the right half
    UIWebView& web = view.Add<UIWebView>();
    view.SetActive(true);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].method, "showSubview");
    // The arguments are margins in the order top, bottom, left, right. The right half of a
    // 1000-pixel screen starts 500 from the left and touches the other three edges.
    EXPECT_EQ(calls[2].args, (engine::JavaArgs{0, 0, 500, 0}));
    EXPECT_EQ(UIWebView::currentInstance().get(), &web);

    Object& second = canvas.AddChild("Second");
    second.Add<UIWebView>();
    // The first view still owns the subview, so the newcomer switches its own object off and the
    // owner is left alone.
    EXPECT_FALSE(second.IsActiveSelf());
    EXPECT_TRUE(log.Has("Only one instance can be active at the time. Disabling latest..."));

    std::vector<std::string> values;
    web.OnJsValueReceived.Add([&](const std::string& value) { values.push_back(value); });
    PluginCalls("onBrowserJSCallback", {std::string("ping")});
    EXPECT_EQ(values, std::vector<std::string>{"ping"});

    // Moves the view to the lower left quarter. Anchors count from the bottom, so that leaves 250
    // free above and 500 to the right.
    view.Get<RectTransform>()->SetAnchors({0, 0}, {0.5f, 0.5f}).SetSizeDelta({0, 0});
    RunFrames();
    EXPECT_EQ(calls.back().method, "resizeSubview");
    EXPECT_EQ(calls.back().args, (engine::JavaArgs{250, 0, 0, 500}));
    view.SetActive(false);
    // No frame is needed: deactivating hides the subview at once and gives up ownership.
    EXPECT_EQ(calls.back().method, "hideSubview");
    EXPECT_FALSE(UIWebView::currentInstance());
    // The screen size is shared by the tests, so it is not left at 1000 by 500.
    Screen::Resize(1280, 720);
}

}  // namespace
}  // namespace tests
