/*
 * Builds and removes the full-screen test ad and keeps the panel's scaled rectangle up to date.
 * The first controller created registers itself as the current one, and the buttons' event
 * component finds it through instance(). ShowAd builds a screen and fills in its two texts; a
 * button press then goes through TestAdsEvents to CloseAd, which removes the screen and passes the
 * outcome to the close callback. Panel ads build no screen here: they only raise a flag that
 * OnUpdate reads.
 */
#include "sdk/ads/test_ads/test_ads_controller.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/static_reset.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/services/sdk_debug.h"

namespace Kestrune {
namespace {

// Empty until the first controller's OnCreate, so users of instance() test the result before
// calling through it.
engine::Ref<TestAdsController> current;

// Screen length at which the panel's sizes apply unscaled, measured along the longer side.
constexpr float kReferenceWidth = 1280;

// Size delta and anchored position are zeroed so that the anchors alone, given as fractions of the
// parent, decide the rectangle.
engine::RectTransform& Place(engine::Object& object, engine::Vec2 anchor_min, engine::Vec2 anchor_max) {
    auto& rect = object.Add<engine::RectTransform>();
    rect.SetAnchors(anchor_min, anchor_max).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
    return rect;
}

engine::Text& AddLabel(engine::Object& parent, const std::string& name, engine::Vec2 min, engine::Vec2 max,
                       float size) {
    engine::Object& child = parent.AddChild(name);
    Place(child, min, max);
    auto& text = child.Add<engine::Text>();
    text.SetSize(size);
    return text;
}

}  // namespace

engine::Ref<TestAdsController> TestAdsController::instance() { return current; }

void TestAdsEvents::CloseCompleted() {
    if (const auto controller = TestAdsController::instance()) controller->CloseAd(true);
}

void TestAdsEvents::CloseNotCompleted() {
    if (const auto controller = TestAdsController::instance()) controller->CloseAd(false);
}

void TestAdsController::OnCreate() {
    // A later controller leaves before touching current, so the first one keeps its callback and
    // its open screen.
    if (current) {
        engine::Destroy(engine::Ref<engine::Component>(this));
        return;
    }
    current = this;
    // Unscaled starting value; OnUpdate replaces it with one that takes the multiplier into
    // account.
    position = engine::Screen::Size() - panelAdSize - offset;
    texture = std::make_shared<engine::Texture>(1, 1);
    texture->SetPixel(0, 0, engine::Color{1, 0, 0, 1});
    texture->MarkChanged();
}

void TestAdsController::OnUpdate() {
    if (!showPanel || !SDKDebug::Slots::ConsoleOpen()) return;
    const engine::Vec2 size = engine::Screen::Size();
    // The longer side is used, so turning the device does not change the scale. At 1920 by 1080
    // the multiplier is 1.5 and the position becomes 1920 - 95 * 1.5 = 1777.5 and 1080 - 120 * 1.5
    // = 900.
    multiplier = std::max(size.x, size.y) / kReferenceWidth;
    position = size - (panelAdSize + offset) * multiplier;
}

void TestAdsController::ShowAd(const std::string& ad_type, const std::string& ad_location) {
    screen = &engine::BuildObject("TestAd", test_ad_template ? test_ad_template : BuildDefaultTestScreen);
    testAdsReferences = screen->Get<TestAdsReferences>();
    // A custom template without TestAdsReferences still gets its screen; only the texts are left
    // as the template made them. Each text is optional too.
    if (!testAdsReferences) return;
    if (testAdsReferences->textAdLocationName) testAdsReferences->textAdLocationName->SetText(ad_location);
    if (testAdsReferences->textAdTypeName) testAdsReferences->textAdTypeName->SetText(ad_type);
}

void TestAdsController::CloseAd(bool completed) {
    engine::Destroy(screen);
    // The screen is dropped before the callback runs, so a callback that shows another ad does not
    // have its new screen cleared here.
    screen = {};
    if (close_callback) close_callback(completed);
}

// Also the pattern for a custom template: TestAdsReferences on the root lets ShowAd fill in the
// texts, and something must lead to CloseAd, as TestAdsEvents does here.
void TestAdsController::BuildDefaultTestScreen(engine::Object& root) {
    // A tester's screen, plain on purpose: what is shown where, and the two ways out.
    root.Add<engine::Canvas>().SetScreen({.sort_order = 1000});
    Place(root, {0, 0}, {1, 1});
    root.Add<engine::Image>().SetColor(engine::Color{0.15f, 0.17f, 0.22f, 0.96f});
    auto& references = root.Add<TestAdsReferences>();
    auto& events = root.Add<TestAdsEvents>();
    AddLabel(root, "Title", {0.1f, 0.75f}, {0.9f, 0.9f}, 48).SetText("Test ad");
    references.textAdTypeName = &AddLabel(root, "Type", {0.1f, 0.6f}, {0.9f, 0.7f}, 32);
    references.textAdLocationName = &AddLabel(root, "Location", {0.1f, 0.48f}, {0.9f, 0.58f}, 32);
    // The buttons call the events component on the root of this same screen. The lambda captures
    // locals by reference, so it must not outlive this function.
    const auto add_button = [&](const std::string& name, const std::string& label, engine::Vec2 min, engine::Vec2 max,
                                void (TestAdsEvents::*action)()) {
        engine::Object& button_object = root.AddChild(name);
        Place(button_object, min, max);
        button_object.Add<engine::Image>().SetColor(engine::Color{0.3f, 0.5f, 0.8f, 1});
        button_object.Add<engine::Button>().on_click.Bind(events, action);
        AddLabel(button_object, "Label", {0, 0}, {1, 1}, 30).SetText(label);
    };
    add_button("Button-Completed", "Close completed", {0.1f, 0.15f}, {0.45f, 0.3f}, &TestAdsEvents::CloseCompleted);
    add_button("Button-NotCompleted", "Close not completed", {0.55f, 0.15f}, {0.9f, 0.3f},
               &TestAdsEvents::CloseNotCompleted);
}

}  // namespace Kestrune
