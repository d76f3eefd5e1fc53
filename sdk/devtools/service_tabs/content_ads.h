#pragma once

// The console's Ads tab: the configuration's and the ad scheduler's loading state, the privacy flags, the last
// completed ad, and one row per shared ad slot with its state, load budget and next load, a button that shows the
// slot's ad directly and one that switches its network on or off. Owned by its tab object; each row by its own.

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace Kestrune {
class AdData;
class AdLocation;
}  // namespace Kestrune

namespace Kestrune::Utils::Debug::Console {

class AdServiceData : public engine::Component {
public:
    static constexpr engine::Color COLOR_WHITE{1, 1, 1, 1};
    static constexpr engine::Color COLOR_YELLOW{1, 0.92156863f, 0.015686275f, 1};
    static constexpr engine::Color COLOR_GREEN{0, 1, 0, 1};
    static constexpr engine::Color COLOR_RED{1, 0, 0, 1};

    engine::Ref<engine::Text> title_text;
    engine::Ref<engine::Image> ad_state_button_image;
    engine::Ref<engine::Text> ad_state_button_text;
    engine::Ref<engine::Text> disable_button_text;
    engine::Ref<engine::Image> disable_button_image;
    // Kept alive here: the scheduler may drop the slot when it moves onto the test network.
    std::shared_ptr<AdData> ad_data;

    // The title line of a slot, as the row shows it.
    static std::string Title(const AdData& _ad);
    void UpdateTexts();
    // Bound to the row's buttons.
    void ShowAd();
    void TogleAdService();
    // A location for the slot under the console's own keyword; nothing in the tab uses it.
    static std::shared_ptr<AdLocation> GenerateDebugAdLocation(const std::shared_ptr<AdData>& _ad);

private:
    void OnUpdate() override;
};

class ContentAds : public engine::Component {
public:
    engine::Ref<engine::Object> status_text_template;
    engine::Ref<engine::Object> row_template;  // a prototype carrying an AdServiceData
    engine::Ref<engine::Object> scroll_panel;
    engine::Ref<engine::ScrollView> scroll_rect;
    engine::Ref<engine::Text> lastAdInfoText;
    engine::Ref<engine::Text> consentAgeInfo;

    engine::Ref<engine::Text> loadingAppConfigText;
    bool waitingForAppConfig = true;

    // The privacy flags' text.
    void UpdateInfo();
    void UpdateLastAdInfo(const std::string& _text);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void CreateRows();
};

}  // namespace Kestrune::Utils::Debug::Console
