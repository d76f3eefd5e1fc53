/*
 * Creates, shows and removes the console's tabs, and passes log entries on to their view and to
 * the warning badges. AddTab pairs a tab with a button and wires the button's events back here, so
 * a click shows the tab and a warning change refreshes the shared badge. The two lists are
 * searched separately by name, the tabs under "Tab-" plus the name and the buttons under the bare
 * name.
 */
#include "sdk/devtools/console/console.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/devtools/console/console_button.h"
#include "sdk/devtools/console/console_widgets.h"
#include "sdk/devtools/log_tabs/content_text.h"

namespace Kestrune::Utils::Debug::Console {

using engine::Object;
using engine::Ref;

void Console::OnCreate() {
    UpdateSizes();
    UpdateWarningImage();
}

Ref<Object> Console::AddTab(std::string _name, Ref<Object> _tab) {
    Object& tab = engine::Instantiate(_tab, tab_area);
    tab.name = "Tab-" + _name;
    Object& button_object = engine::Instantiate(button_template, navigation_menu);
    button_object.name = "Button-" + _name;
    Ref<ConsoleButton> button = button_object.Get<ConsoleButton>();
    button->SetButtonText(_name);
    button->OnWarningImageUpdate.Add(*this, [this] { UpdateWarningImage(); });
    Ref<Object> tab_ref = tab;
    // The handler keeps a Ref, so if the tab is gone by the time of a click, ShowCustomTab hides
    // the others and shows nothing.
    button->OnClick.Add(*this, [this, tab_ref] { ShowCustomTab(tab_ref); });

    custom_tabs.push_back(tab_ref);
    custom_tabs_buttons.push_back(button);
    // The new button follows the strip's current state, while its tab stays hidden until it is
    // chosen.
    button_object.SetActive(buttons_enabled);
    tab.SetActive(false);
    UpdateSizes();
    return tab_ref;
}

void Console::RemoveTab(std::string_view _name) {
    const std::string tab_name = "Tab-" + std::string(_name);
    // Takes the first match only, so with duplicate names one call removes the earliest tab and
    // the earliest button.
    const auto tab = std::find_if(custom_tabs.begin(), custom_tabs.end(),
                                  [&](const Ref<Object>& each) { return each && each->name == tab_name; });
    if (tab != custom_tabs.end()) {
        // Destroyed before the erase, which invalidates the iterator.
        engine::Destroy(*tab);
        custom_tabs.erase(tab);
    }
    const auto button = std::find_if(custom_tabs_buttons.begin(), custom_tabs_buttons.end(),
                                     [&](const Ref<ConsoleButton>& each) { return each && each->buttonName == _name; });
    if (button != custom_tabs_buttons.end()) {
        engine::Destroy(Ref<Object>((*button)->object()));
        custom_tabs_buttons.erase(button);
        UpdateSizes();
    }
}

Ref<ConsoleButton> Console::GetButtonForTab(std::string_view _tabName) const {
    for (const Ref<ConsoleButton>& button : custom_tabs_buttons) {
        if (button && button->buttonName == _tabName) return button;
    }
    return {};
}

Ref<ConsoleButton> Console::LogsConsoleButton() {
    // Looked up again as long as the Ref is empty, so entries may arrive before the "Logs" tab has
    // been added.
    if (!logsConsoleButton) logsConsoleButton = GetButtonForTab("Logs");
    return logsConsoleButton;
}

void Console::HandleLog(const DebugLog& _log) {
    // When off, the entry is dropped entirely: no badge and no line in the log view.
    if (!logsActive) return;
    if (_log.type == LogType::Error || _log.type == LogType::Exception) {
        // Stays set until ClearIndicator, so a warning that follows an error cannot turn the red
        // mark yellow.
        has_errors = true;
        if (Ref<ConsoleButton> button = LogsConsoleButton()) {
            button->HasError = true;
            button->SetWarningColor(kRed);
            button->SetWarningEnabled(true);
        }
    } else if (_log.type == LogType::Warning && !has_errors) {
        if (Ref<ConsoleButton> button = LogsConsoleButton()) {
            button->HasError = false;
            button->SetWarningColor(kYellow);
            button->SetWarningEnabled(true);
        }
    }
    if (content_logs) content_logs->AddLog(_log);
}

void Console::LogVersion(const std::string& _text) {
    if (content_versions) content_versions->AddLog(_text, LogType::Error, -1);
}

void Console::ShowCustomTab(Ref<Object> _cutom_tab) {
    HideAllTabs();
    if (_cutom_tab) _cutom_tab->SetActive(true);
}

void Console::HideAllTabs() {
    for (const Ref<Object>& tab : custom_tabs) {
        if (tab) tab->SetActive(false);
    }
}

void Console::ShowHideButtons() {
    buttons_enabled = !buttons_enabled;
    for (const Ref<ConsoleButton>& button : custom_tabs_buttons) {
        if (button) button->object().SetActive(buttons_enabled);
    }
    // Hiding the strip closes the open tab too, as no button would be left to switch it. Showing
    // the strip again opens none.
    if (!buttons_enabled) HideAllTabs();
}

void Console::ClearIndicator() {
    has_errors = false;
    // Only the shared badge is hidden. The buttons keep their own warnings, so a later
    // UpdateWarningImage can bring it back.
    if (warningImage) warningImage->object().SetActive(false);
}

void Console::UpdateWarningImage() {
    if (!warningImage) return;
    warningImage->object().SetActive(false);
    // Each button with a warning overwrites the colour, and the first one with an error ends the
    // search. Yellow, red with an error, yellow therefore gives red; without errors the last
    // warning's colour stays.
    for (const Ref<ConsoleButton>& button : custom_tabs_buttons) {
        if (!button || !button->WarningEnabled()) continue;
        warningImage->object().SetActive(true);
        warningImage->SetColor(button->WarningColor());
        if (button->HasError) break;
    }
}

// Leaves room for the tab strip above and the command field below.
void Console::UpdateSizes() {
    for (const Ref<Object>& tab : custom_tabs) {
        if (!tab) continue;
        engine::RectTransform& rect = engine::RectOf(*tab);
        // Works out the right edge from position, size and pivot so that it can be passed on
        // below: x 10, size 200 and pivot 0.5 give 10 + 200 * 0.5 = 110.
        const float right = rect.AnchoredPosition().x + rect.SizeDelta().x * (1 - rect.Pivot().x);
        Widgets::SetOffsets(rect, rect.AnchorMin(), rect.AnchorMax(), {0, 50}, {right, -96});
    }
}

}  // namespace Kestrune::Utils::Debug::Console
