/*
 * Turns the tab's button and field events into changes of the performance pop-up, the engine's
 * time scale and the click-area overlay. The saved flag, not the pop-up object, decides what a
 * click on the switch does, and the caption follows it. Typed and stepped speeds are both clamped,
 * then the resulting scale is written back into the field, so the field shows what is in force.
 * Listeners are added on enable and removed on disable, so the two methods must stay paired.
 */
#include "sdk/devtools/service_tabs/content_general.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "sdk/core/entry/kestrune.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/utils/generator_constants.h"
#include "sdk/core/utils/math_utils.h"
#include "sdk/devtools/console/console_input.h"
#include "sdk/devtools/console/debug_console.h"

namespace Kestrune::Utils::Debug::Console {

using engine::Ref;

// Only a stored 1 counts as on. With no entry the default 0 applies, so the pop-up stays off until
// it is switched on.
bool ContentGeneral::PopUpEnabled() { return SavedData::GetIntOrDefault(SAVED_DATA_KEY, 0) == 1; }

void ContentGeneral::SetPopUpEnabled(bool _enabled) { SavedData::SetInt(SAVED_DATA_KEY, _enabled ? 1 : 0); }

std::string ContentGeneral::BuildInfo() {
    return "Build Generator: '" + GeneratorConstants::GENERATOR_NAME + "'\nBranch: '" +
           GeneratorConstants::BRANCH_NAME + "'\nCommit id: '" + GeneratorConstants::COMMIT_ID + "'";
}

void ContentGeneral::OnCreate() { ShowSpeed(fmt::format("{}", engine::Time::Scale())); }

void ContentGeneral::Init() {
    if (PopUpEnabled()) EnablePopUp();
    if (performanceMonitorEnableButtonText) {
        performanceMonitorEnableButtonText->SetText(std::string(PopUpEnabled() ? TEXT_ENABLED : TEXT_DISABLED));
    }
    // The command calls EnablePopUp without storing the flag, so the button's caption and the next
    // Init are not affected by it.
    DebugConsole::AddCommand("performance", "Enables performance graph",
                             DebugConsoleCommand::CommandCallback(*this, &ContentGeneral::EnablePopUp), true);
}

void ContentGeneral::OnEnable() {
    if (performanceMonitorEnableButton) performanceMonitorEnableButton->on_click.Add(*this, &ContentGeneral::OnClick);
    if (performanceMonitorEnableButtonText) {
        performanceMonitorEnableButtonText->SetText(std::string(PopUpEnabled() ? TEXT_ENABLED : TEXT_DISABLED));
    }
    if (buildInfoText) buildInfoText->SetText(BuildInfo());
    if (gameSpeedInput) gameSpeedInput->on_end_edit.Add(*this, &ContentGeneral::ChangeGameSpeed);
}

void ContentGeneral::OnDisable() {
    if (performanceMonitorEnableButton) performanceMonitorEnableButton->on_click.Remove(*this);
    if (gameSpeedInput) gameSpeedInput->on_end_edit.Remove(*this);
}

// The object is made on the first successful call and reused afterwards. With no template or no
// console input nothing is made, and the call does nothing. The unused argument gives the method
// the shape the command callback needs.
void ContentGeneral::EnablePopUp(const std::string&) {
    if (!popUp && popUpTemplate && DebugConsole::instance && DebugConsole::instance->input) {
        const Ref<engine::Object> beside = DebugConsole::instance->input->object().Parent();
        popUp = engine::Instantiate(popUpTemplate, beside);
    }
    if (popUp) popUp->SetActive(true);
}

void ContentGeneral::DisablePopUp() {
    if (popUp) popUp->SetActive(false);
}

void ContentGeneral::OnClick() {
    if (PopUpEnabled()) {
        DisablePopUp();
        SetPopUpEnabled(false);
        if (performanceMonitorEnableButtonText) performanceMonitorEnableButtonText->SetText(std::string(TEXT_DISABLED));
    } else {
        EnablePopUp();
        SetPopUpEnabled(true);
        if (performanceMonitorEnableButtonText) performanceMonitorEnableButtonText->SetText(std::string(TEXT_ENABLED));
    }
}

void ContentGeneral::CopyInfo() {
    if (copyInfoText) copyInfoText->SetText("Copied!");
    engine::Clipboard::SetText(BuildInfo());
    StartRoutine(RestoreCopyLabel());
}

engine::Routine ContentGeneral::RestoreCopyLabel() {
    co_await engine::Seconds(3);
    if (copyInfoText) copyInfoText->SetText("Copy Info");
}

// Text that is empty or no number (NaN included) changes nothing.
void ContentGeneral::ChangeGameSpeed(const std::string& _value) {
    if (_value.empty()) return;
    // NaN marks a failed parse because it can't be mistaken for a typed speed. It has to be caught
    // before the clamp, which would pass it through, since its comparisons with NaN are all false.
    const float parsed = MathUtils::ParseFloat(_value, std::nanf(""));
    if (std::isnan(parsed)) return;
    // Typing 10 gives 5 and typing 0 gives 0.25, so the field can't stop the game.
    engine::Time::SetScale(std::clamp(parsed, MIN_SPEED, MAX_SPEED));
    ShowSpeed(fmt::format("{}", engine::Time::Scale()));
}

void ContentGeneral::UpdateGameSpeed(float _delta) {
    engine::Time::SetScale(std::clamp(engine::Time::Scale() + _delta, MIN_SPEED, MAX_SPEED));
    // Two fixed decimals here: a step back to 1 reads "1.00", while typing 1 reads "1".
    ShowSpeed(fmt::format("{:.2f}", engine::Time::Scale()));
}

void ContentGeneral::ShowSpeed(std::string text) {
    if (gameSpeedInput) gameSpeedInput->SetText(std::move(text), false);
}

void ContentGeneral::TryShowAllButtonsClickArea() {
    // Marks of the previous call go first, so a repeated click replaces the overlay instead of
    // stacking a second one. Buttons created later stay unmarked until the next call.
    for (auto hitbox = hitboxes.rbegin(); hitbox != hitboxes.rend(); ++hitbox) engine::DestroyNow(*hitbox);
    hitboxes.clear();
    if (!hitboxTemplate) return;
    const Ref<engine::Object> console_root =
        DebugConsole::instance ? Ref<engine::Object>(DebugConsole::instance->object()) : Ref<engine::Object>();
    for (const Ref<engine::Button>& button : engine::Scenes::FindAll<engine::Button>()) {
        // The console's own buttons are left out. With no console instance the root is empty, and
        // each button found gets a mark.
        if (console_root && button->object().IsWithin(*console_root)) continue;
        hitboxes.push_back(engine::Instantiate(hitboxTemplate, button->object()));
    }
}

}  // namespace Kestrune::Utils::Debug::Console
