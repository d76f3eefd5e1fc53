#pragma once

// The simulated test network's scene side: it shows the test screen for each test ad, closes it when one of its two
// buttons is pressed, and keeps the test panel's rectangle. One live instance; a second removes itself. The test
// screen carries TestAdsReferences (its two texts) and TestAdsEvents (what its buttons call).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace engine {
class Text;
class Texture;
}  // namespace engine

namespace Kestrune {

class TestAdsReferences : public engine::Component {
public:
    engine::Ref<engine::Text> textAdLocationName;
    engine::Ref<engine::Text> textAdTypeName;
};

class TestAdsEvents : public engine::Component {
public:
    void CloseCompleted();
    void CloseNotCompleted();
};

class TestAdsController : public engine::Component {
public:
    static engine::Ref<TestAdsController> instance();

    // Builds the test screen; by default a plain full-screen card with the two buttons.
    engine::Recipe test_ad_template;
    bool showPanel = false;
    engine::Ref<TestAdsReferences> testAdsReferences;
    std::function<void(bool)> close_callback;
    std::shared_ptr<engine::Texture> texture;  // one opaque red pixel
    engine::Vec2 position{};
    engine::Vec2 panelAdSize{85, 110};  // reference pixels
    engine::Vec2 offset{10, 10};        // reference pixels from the screen's corner
    float multiplier = 1;

    void SetCloseCallback(std::function<void(bool)> callback) { close_callback = std::move(callback); }
    void ShowAd(const std::string& ad_type, const std::string& ad_location);
    void CloseAd(bool completed);
    void ShowPanelAd() { showPanel = true; }
    void HidePanelAd() { showPanel = false; }

    static void BuildDefaultTestScreen(engine::Object& root);

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<engine::Object> screen;
};

}  // namespace Kestrune
