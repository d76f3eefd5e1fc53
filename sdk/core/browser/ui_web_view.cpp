/*
 * Ties the shared embedded web view to one UI element at a time. Enabling claims ownership, shows
 * the view at the element's margins and subscribes to script callbacks; each late update compares
 * the rectangle with the last one placed; disabling undoes all of it. The static owner decides
 * which element may do this.
 */
#include "sdk/core/browser/ui_web_view.h"

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/browser/orva_in_app_browser.h"
#include "sdk/core/utils/orva_logger.h"

namespace Kestrune::IABrowser {
namespace {

engine::Ref<UIWebView> owner;

}  // namespace

engine::Ref<UIWebView> UIWebView::currentInstance() { return owner; }

void UIWebView::SetLink(const std::string& url) { OrvaInAppBrowser::instance().OpenSubviewUrl(url); }

void UIWebView::SetHtml(const std::string& html) { OrvaInAppBrowser::instance().OpenSubviewHtml(html); }

std::array<int, 4> UIWebView::Margins() {
    const engine::Ref<engine::RectTransform> rect = object().Get<engine::RectTransform>();
    // Remembered for OnLateUpdate's comparison. Without a rect transform the whole screen is used,
    // so all margins are 0.
    placed_ = rect ? rect->ScreenRect() : engine::Rect{0, 0, engine::Screen::Size().x, engine::Screen::Size().y};
    const engine::Vec2 low = placed_.Min(), high = placed_.Max();
    worldCorner = {low, engine::Vec2{low.x, high.y}, high, engine::Vec2{high.x, low.y}};
    const engine::Vec2 size = placed_.Size();
    minCorner = low;
    // On a 1080 by 1920 screen, a rectangle at (100, 200) of size 800 by 600 leaves 180 on the
    // right and 1120 on top, so the result is 1120, 200, 100, 180.
    maxCorner = {engine::Screen::Size().x - low.x - size.x, engine::Screen::Size().y - low.y - size.y};
    return {static_cast<int>(maxCorner.y), static_cast<int>(minCorner.y), static_cast<int>(minCorner.x),
            static_cast<int>(maxCorner.x)};
}

void UIWebView::OnEnable() {
    if (owner && owner.get() != this) {
        OrvaLogger::LogWarning("Only one instance can be active at the time. Disabling latest...");
        // The owner is still the first element, so the test in OnDisable keeps this one from
        // hiding the first one's view.
        object().SetActive(false);
        return;
    }
    owner = this;
    const auto [top, bottom, left, right] = Margins();
    OrvaInAppBrowser& browser = OrvaInAppBrowser::instance();
    browser.Show(top, bottom, left, right);
    js_subscription_ =
        browser.BrowserJSCallbackEvent.Add([self = engine::Ref<UIWebView>(this)](const std::string& value) {
            if (self) self->OnJsValueReceived.Invoke(value);
        });
}

void UIWebView::OnDisable() {
    if (owner.get() != this) return;
    OrvaInAppBrowser& browser = OrvaInAppBrowser::instance();
    browser.BrowserJSCallbackEvent.Remove(js_subscription_);
    browser.Hide();
    owner = {};
}

void UIWebView::OnLateUpdate() {
    if (owner.get() != this) return;
    // Copied first, because Margins overwrites placed_.
    const engine::Rect before = placed_;
    const auto [top, bottom, left, right] = Margins();
    // An element that stays put costs no plugin call per frame.
    if (placed_ != before) {
        OrvaInAppBrowser::instance().Resize(top, bottom, left, right);
    }
}

}  // namespace Kestrune::IABrowser
