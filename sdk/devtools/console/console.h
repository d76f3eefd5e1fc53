#pragma once

// The console's tab manager: the strip of tab buttons, the tab area and the console-wide warning badge. Owned by the
// "Console" object inside the console's container; the tabs and buttons it makes are children of its tab area and
// strip, and it keeps Refs to them in creation order.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "sdk/devtools/console/debug_log.h"

namespace engine {
class Image;
}

namespace Kestrune::Utils::Debug::Console {

class ConsoleButton;
class ContentText;
class ContentSDKDebugging;
class ContentAds;
class ContentStats;
class ContentIntegrationTest;
class ContentSavedData;
class ContentGeneral;
class ContentAB;

class Console : public engine::Component {
public:
    engine::Ref<engine::Image> warningImage;
    engine::Ref<engine::Object> navigation_menu;
    engine::Ref<engine::Object> tab_area;
    engine::Ref<engine::Object> button_template;  // a prototype carrying a ConsoleButton

    engine::Ref<ContentAds> content_ads;
    engine::Ref<ContentText> content_versions;
    engine::Ref<ContentText> content_logs;
    engine::Ref<ContentStats> content_stats;
    engine::Ref<ContentSDKDebugging> content_sdk_debugging;
    engine::Ref<ContentText> content_sdk_debugging_logs;
    engine::Ref<ContentIntegrationTest> content_integration_tests;
    engine::Ref<ContentSavedData> content_saved_data;
    engine::Ref<ContentGeneral> content_general;
    engine::Ref<ContentAB> content_ab;

    std::vector<engine::Ref<engine::Object>> custom_tabs;
    std::vector<engine::Ref<ConsoleButton>> custom_tabs_buttons;

    bool logsActive = true;
    bool buttons_enabled = false;
    bool has_errors = false;

    // Instantiates the tab (a prototype) as "Tab-<name>" and its button as "Button-<name>".
    engine::Ref<engine::Object> AddTab(std::string _name, engine::Ref<engine::Object> _tab);
    void RemoveTab(std::string_view _name);
    engine::Ref<ConsoleButton> GetButtonForTab(std::string_view _tabName) const;
    engine::Ref<ConsoleButton> LogsConsoleButton();

    void HandleLog(const DebugLog& _log);
    void LogVersion(const std::string& _text);

    void ShowCustomTab(engine::Ref<engine::Object> _cutom_tab);
    void HideAllTabs();
    void ShowHideButtons();
    void ClearIndicator();
    void UpdateWarningImage();

    static constexpr engine::Color kRed{1, 0, 0, 1};
    static constexpr engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};

private:
    void OnCreate() override;
    void UpdateSizes();

    engine::Ref<ConsoleButton> logsConsoleButton;
};

}  // namespace Kestrune::Utils::Debug::Console
