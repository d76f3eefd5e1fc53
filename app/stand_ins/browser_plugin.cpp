/*
 * Answers the SDK's static Java calls for an in-app browser by showing packaged pages or given
 * HTML in a panel, and by passing other addresses to the system browser. The bridge lambdas unpack
 * their arguments and forward them to one shared plugin object, which changes the panel at once on
 * the calling thread and queues its callbacks for a second thread. The listener is the state both
 * threads touch, so it sits behind a lock, while the panel belongs to the main thread alone.
 */
#include "app/stand_ins/browser_plugin.h"

#include <mutex>
#include <string>

#include "content/kit/showcase.h"
#include "content/screens/ui_parts.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/platform/java.h"
#include "engine/platform/system_browser.h"
#include "engine/platform/text_assets.h"
#include "engine/platform/workers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/browser/orva_in_app_browser_android.h"

namespace app {
namespace {

using Bridge = Kestrune::IABrowser::OrvaInAppBrowserAndroid;
using engine::JavaArgs;
using engine::JavaValue;

// A missing argument and a null one both come out as an empty string, so the bridge methods need
// not check the argument count.
std::string Text(const JavaArgs& args, std::size_t index) {
    return engine::JavaAs<std::optional<std::string>>(index < args.size() ? args[index] : JavaValue{}).value_or("");
}

// The readable text of a page: tags dropped, blocks on lines of their own, the common entities decoded. Scripts and
// the head's title are left out.
std::string PageText(std::string_view html) {
    // Built in one pass over the page. "<p>Hi  &amp; bye</p>" becomes "Hi & bye": the second space
    // is dropped, the entity decoded, and the break added by the closing tag trimmed at the end.
    std::string text;
    std::size_t i = 0;
    while (i < html.size()) {
        if (html[i] == '<') {
            const std::size_t end = html.find('>', i);
            // A tag that is never closed ends the text here, and what was gathered so far is kept.
            if (end == std::string_view::npos) break;
            std::string tag(html.substr(i + 1, end - i - 1));
            // The cast to unsigned char matters: std::tolower is undefined for negative values,
            // which bytes of UTF-8 text can be where char is signed.
            for (char& c : tag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const auto skip_to = [&](std::string_view closing) {
                const std::size_t close = html.find(closing, end);
                // With no closing tag the position jumps to the end of the page, so the rest is
                // dropped and the loop still ends.
                return close == std::string_view::npos ? html.size() : close + closing.size();
            };
            if (tag.starts_with("script")) {
                i = skip_to("</script>");
                continue;
            }
            if (tag.starts_with("title")) {
                i = skip_to("</title>");
                continue;
            }
            if (tag == "/p" || tag == "/h1" || tag == "/h2" || tag == "br" || tag == "/li") text += "\n\n";
            i = end + 1;
            continue;
        }
        if (html[i] == '&') {
            static constexpr std::pair<std::string_view, char> kEntities[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
            bool decoded = false;
            for (const auto& [entity, c] : kEntities) {
                // The whole entity is stepped over, so its result is not decoded again: "&amp;lt;"
                // gives the text "&lt;". An ampersand that starts none of these entities falls
                // through and is kept as it stands.
                if (html.substr(i).starts_with(entity)) {
                    text += c;
                    i += entity.size();
                    decoded = true;
                    break;
                }
            }
            if (decoded) continue;
        }
        // Source line breaks are only spacing.
        const char c = html[i] == '\n' ? ' ' : html[i];
        // A space is skipped at the very start and after another space or a break, so "a", a
        // space, a line break and "b" join up as "a b".
        if (!(c == ' ' && (text.empty() || text.back() == ' ' || text.back() == '\n'))) text += c;
        ++i;
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// Lives as long as the program. lock_ covers listener_ only; panel_ and open_ are used without it
// and must stay on the main thread.
class BrowserPlugin {
public:
    void SetListener(engine::JavaRef listener) {
        const std::lock_guard guard(lock_);
        listener_ = std::move(listener);
    }

    // From the plugin's own thread.
    void Raise(std::string method, engine::JavaArgs args) {
        // One serial queue carries all callbacks, so they reach the listener in the order they
        // were raised. The listener is looked up when the job runs, not when it is queued; with
        // none set by then, the callback is dropped.
        thread_.Push([this, method = std::move(method), args = std::move(args)] {
            engine::JavaRef listener;
            {
                const std::lock_guard guard(lock_);
                // Copied under the lock and called after it is released, because std::mutex is not
                // recursive and a listener that led back to SetListener on this thread would
                // block.
                listener = listener_;
            }
            if (listener) listener->Call(method, args);
        });
    }

    void Open(const std::string& url) {
        Raise("onBrowserStartedLoading", {url});
        if (url.starts_with(Bridge::ANDROID_ASSET_PREFIX)) {
            std::string path = url.substr(Bridge::ANDROID_ASSET_PREFIX.size());
            // Cuts off the query, which is no part of the file's name: "page.html?lang=en" loads
            // "page.html". Without a question mark find gives npos and the path stays whole.
            path = path.substr(0, path.find('?'));
            const std::optional<std::string> page = engine::TextAssets::Load(path);
            if (!page) {
                // A page that can't be loaded leaves any panel already showing as it was.
                Raise("onBrowserFinishedLoadingWithError", {url, std::string("net::ERR_FILE_NOT_FOUND")});
                return;
            }
            ShowPanel(PageText(*page));
            Raise("onBrowserFinishedLoading", {url});
            return;
        }
        // The desktop's in-app browser is the system's: the page opens there and this one is done with it.
        if (!engine::SystemBrowser::Open(url)) {
            Raise("onBrowserFinishedLoadingWithError", {url, std::string("net::ERR_CONNECTION_ABORTED")});
            return;
        }
        Raise("onBrowserFinishedLoading", {url});
        // No panel was made for this address, so no close button could raise this later; it is
        // sent here so that each successful open also ends in a close.
        Raise("onBrowserClosed", {});
    }

    void LoadHtml(const std::string& html) {
        ShowPanel(PageText(html));
        // Handed-over HTML has no address of its own, so a fixed one is reported, and no started
        // event comes first.
        Raise("onBrowserFinishedLoading", {std::string("about:blank")});
    }

    // Also from the panel's own close button, so the panel goes at the frame's end.
    void Close() {
        // Read before open_ is cleared, so closing twice raises the closed event once.
        const bool was_open = IsOpen();
        if (panel_) engine::Destroy(panel_);
        open_ = false;
        if (was_open) Raise("onBrowserClosed", {});
    }

    // The flag turns false as soon as Close runs, though the panel object lives on until the
    // frame's end.
    bool IsOpen() const { return open_ && panel_; }

    // Main thread: the bridge is called from the game's thread.
    void ShowPanel(const std::string& text) {
        namespace ui = content::ui;
        // The old panel goes at once, not at the frame's end, so two never overlap. Its
        // replacement raises no closed event.
        if (panel_) engine::DestroyNow(panel_);
        engine::Object& root = engine::NewObject("BrowserPanel");
        engine::Scenes::KeepAcrossLoads(root);
        root.Add<engine::Canvas>().SetScreen({.sort_order = 800});
        root.Add<engine::Image>().SetColor(engine::Color::Hex(0x2b2340, 0.6f));  // swallows taps behind it
        // As big as the screen allows, so that the page's text keeps a size to read at every shape of screen.
        engine::Object& card = ui::Box(root, "BrowserCard", {0.5f, 0.5f}, {0, 0}, {});
        card.Get<engine::RectTransform>()->Stretch(24);
        ui::Rounded(card, ui::kInk);
        engine::Object& paper = ui::Box(card, "Paper", {0.5f, 0.5f}, {0, 0}, {});
        paper.Get<engine::RectTransform>()->Stretch(6);
        ui::Rounded(paper, ui::kPaper);
        // Clear of the close button in the top right corner.
        engine::Object& body = ui::Box(paper, "BrowserText", {0.5f, 0.5f}, {0, 0}, {});
        // The anchors span the paper, so the size is relative to it: 200 narrower and 70 lower.
        // With a centred pivot the shift of -70 and -5 leaves margins of 30 on the left, 170 on
        // the right, 40 at the top and 30 at the bottom.
        body.Get<engine::RectTransform>()
            ->SetAnchors({0, 0}, {1, 1})
            .SetSizeDelta({-200, -70})
            .SetAnchoredPosition({-70, -5});
        engine::Text& label = body.Add<engine::Text>();
        label.SetText(text);
        label.SetStyle({.size = 26, .alignment = engine::Alignment::UpperLeft, .best_fit = true, .min_size = 22});
        label.SetColor(ui::kInk);
        label.SetRaycastTarget(false);
        engine::Object& close = ui::PushButton(card, "BrowserClose", {1, 1}, {-64, -64}, {96, 96}, "✖", ui::kBerry);
        // Bound without an owner; capturing this is sound because the plugin is a static object
        // that outlasts its panels.
        close.Get<engine::Button>()->on_click.Bind({engine::kNoOwner, [this] { Close(); }});
        panel_ = &root;
        open_ = true;
    }

private:
    std::mutex lock_;
    engine::JavaRef listener_;
    engine::Ref<engine::Object> panel_;
    bool open_ = false;
    // Declared last, so it is destroyed first, while the lock and listener its jobs use still
    // exist.
    engine::SerialQueue thread_{"browser plugin"};
};

BrowserPlugin& Plugin() {
    static BrowserPlugin plugin;
    return plugin;
}

JavaValue Nothing(const JavaArgs&) { return {}; }

const kit::ShowcaseScreen kPanelShowcase{"browser-offline-page", [] {
                                             const auto page =
                                                 engine::TextAssets::Load("PrivacyPolicy/PrivacyPolicyNoWifi.html");
                                             // Goes straight to the panel, so no callbacks are
                                             // raised; a missing page shows an empty panel.
                                             Plugin().ShowPanel(PageText(page.value_or("")));
                                         }};

}  // namespace

void RegisterBrowserPlugin() {
    engine::Java::Register({.name = std::string(Bridge::ANDROID_OPTIONS_CLASS),
                            .fields = {{"navigation_enabled", false}, {"input_html_tags_enabled", false}}});
    engine::JavaClass bridge{.name = std::string(Bridge::ANDROID_BRIDGE_CLASS)};
    bridge.static_methods = std::map<std::string, engine::JavaStaticMethod, std::less<>>{
        {"setDelegate",
         [](const JavaArgs& args) {
             Plugin().SetListener(engine::JavaArg<engine::JavaRef>(args, 0));
             return JavaValue{};
         }},
        {"setActivity",
         [](const JavaArgs& args) {
             // The activity is only checked for presence and not kept, since nothing here needs
             // it.
             if (!engine::JavaArg<engine::JavaRef>(args, 0)) throw engine::JavaError("setActivity: no activity");
             return JavaValue{};
         }},
        {"openURL",
         [](const JavaArgs& args) {
             Plugin().Open(Text(args, 0));
             return JavaValue{};
         }},
        {"loadHTML",
         [](const JavaArgs& args) {
             Plugin().LoadHtml(Text(args, 0));
             return JavaValue{};
         }},
        {"closeBrowser",
         [](const JavaArgs&) {
             Plugin().Close();
             return JavaValue{};
         }},
        {"isInAppBrowserOpened", [](const JavaArgs&) { return JavaValue(Plugin().IsOpen()); }},
        {"executeJS", Nothing},
        {"clearCache", Nothing},
        {"setDisplayOptions", Nothing},
        {"showSubview", Nothing},
        {"loadSubviewUrl", Nothing},
        {"loadSubviewHtml", Nothing},
        {"resizeSubview", Nothing},
        {"hideSubview", Nothing},
    };
    engine::Java::Register(std::move(bridge));
}

}  // namespace app
