/*
 * Opens pages through the SDK's in-app browser and checks the events that come back, the text on
 * screen and what reaches the system browser. The fixture turns each browser event into one string
 * in a shared list, so order, address and error are compared together. A test opens its pages,
 * waits in WaitForEvents for the number of events it expects, and then compares the list.
 */
#include "app/stand_ins/browser_plugin.h"

#include "app/stand_ins/android_player.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/platform/system_browser.h"
#include "engine/platform/text_assets.h"
#include "engine/ui/text.h"
#include "sdk/core/browser/orva_in_app_browser.h"
#include "tests/support/engine_fixture.h"

namespace tests {
namespace {

using Kestrune::IABrowser::OrvaInAppBrowser;

class BrowserPluginTest : public EngineTest {
protected:
    BrowserPluginTest() {
        app::RegisterAndroidPlayer();
        app::RegisterBrowserPlugin();
        // Recording lets the second test read back the addresses handed to the system browser.
        SystemBrowser::SetRecording(true);
        OrvaInAppBrowser& browser = OrvaInAppBrowser::instance();
        browser.BrowserStartedLoadingEvent.Add([this](const std::string& url) { events.push_back("started " + url); });
        browser.BrowserFinishedLoadingEvent.Add(
            [this](const std::string& url) { events.push_back("finished " + url); });
        browser.BrowserFinishedLoadingWithErrorEvent.Add([this](const std::string& url, const std::string& error) {
            events.push_back("error " + url + " " + error);
        });
        browser.BrowserClosedEvent.Add([this] { events.push_back("closed"); });
    }

    // The callbacks come from the plugin's thread, a frame or so later.
    void WaitForEvents(std::size_t count) {
        // The limit is in real time, since the plugin's thread does not follow the game's clock.
        // Running out of time is not reported here; the caller's comparison of the events fails
        // instead.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (events.size() < count && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::vector<std::string> events;
};

TEST_F(BrowserPluginTest, APackagedPageShowsAsTextUntilClosed) {
    TextAssets::Register("Pages/hello.html",
                         "<html><head><title>T</title><script>var x = 1 < 2;</script></head><body><h1>Hi &amp; "
                         "welcome</h1>\n<p>Two\n words</p></body></html>");
    // The query stays in the reported addresses but plays no part in finding the page, which is
    // registered without it.
    OrvaInAppBrowser::instance().OpenLocalFile("Pages/hello.html?x=1");
    WaitForEvents(2);
    EXPECT_EQ(events, (std::vector<std::string>{"started file:///android_asset/Pages/hello.html?x=1",
                                                "finished file:///android_asset/Pages/hello.html?x=1"}));
    const Ref<Object> text = Scenes::FindByName("BrowserText");
    ASSERT_TRUE(text);
    // Title and script are dropped, even with a bare < in the script. The entity becomes &, a
    // blank line sets the heading off, and the line break within the paragraph folds into one
    // space.
    EXPECT_EQ(text->Get<Text>()->GetText(), "Hi & welcome\n\nTwo words");
    EXPECT_TRUE(OrvaInAppBrowser::instance().IsInAppBrowserOpened());

    OrvaInAppBrowser::instance().CloseBrowser();
    WaitForEvents(3);
    EXPECT_EQ(events.back(), "closed");
    EXPECT_FALSE(OrvaInAppBrowser::instance().IsInAppBrowserOpened());
    RunFrames();
    EXPECT_FALSE(Scenes::FindByName("BrowserPanel"));
    // Takes the page out again so that it is not left registered for other tests.
    TextAssets::Unregister("Pages/hello.html");
}

TEST_F(BrowserPluginTest, WebAddressesGoToTheSystemBrowserAndMissingPagesFail) {
    OrvaInAppBrowser::instance().OpenURL("https://privacy.example/a?b=c d");
    OrvaInAppBrowser::instance().OpenLocalFile("Pages/missing.html");
    // Three events belong to the web address (started, finished, closed) and two to the missing
    // page (started, error).
    WaitForEvents(5);
    EXPECT_EQ(SystemBrowser::Recorded(), std::vector<std::string>{"https://privacy.example/a?b=c d"});
    EXPECT_EQ(events, (std::vector<std::string>{
                          "started https://privacy.example/a?b=c d", "finished https://privacy.example/a?b=c d",
                          "closed", "started file:///android_asset/Pages/missing.html",
                          "error file:///android_asset/Pages/missing.html net::ERR_FILE_NOT_FOUND"}));
    EXPECT_FALSE(Scenes::FindByName("BrowserPanel"));
}

}  // namespace
}  // namespace tests
