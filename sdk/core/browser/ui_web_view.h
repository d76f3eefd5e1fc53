#pragma once

// A UI element that pins the browser plugin's embedded web view to its own screen rectangle: the view shows while
// the element is enabled and follows its rectangle. At most one element owns the view at a time; a second one
// enabled meanwhile deactivates its object.

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "sdk/core/utils/concurrent_event.h"

namespace Kestrune::IABrowser {

class UIWebView : public engine::Component {
public:
    engine::Vec2 minCorner;  // pixels: the left and bottom margins
    engine::Vec2 maxCorner;  // pixels: the right and top margins
    std::array<engine::Vec2, 4> worldCorner{};

    // A page's script calling back, while this element owns the view.
    Utils::ConcurrentEvent<const std::string&> OnJsValueReceived;

    static engine::Ref<UIWebView> currentInstance();

    void SetLink(const std::string& url);
    void SetHtml(const std::string& html);

    // The margins for the element's rectangle now, in the order top, bottom, left, right.
    std::array<int, 4> Margins();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    engine::Rect placed_;
    Utils::ConcurrentEvent<const std::string&>::Id js_subscription_ = 0;
};

}  // namespace Kestrune::IABrowser
