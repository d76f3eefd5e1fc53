/*
 * Shows the analytics user's id and percentage and lists the configuration's event rules as log
 * entries. Enabling the tab fills it at once and again whenever the wrapper reports that it is
 * initialized. The rules are added once, when a configuration is there, while id and percentage
 * are refreshed each time. Taps on the id and edits of the percentage go from the tab back to the
 * clipboard and the wrapper.
 */
#include "sdk/devtools/quorlet_tab/quorlet_tab_controller.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "sdk/analytics/quorlet/quorlet_config.h"
#include "sdk/analytics/quorlet/quorlet_wrapper.h"
#include "sdk/core/utils/math_utils.h"
#include "sdk/devtools/log_tabs/log_entry.h"

namespace Kestrune::QuorletPackage {

using engine::Ref;

void QuorletTabController::OnEnable() {
    // Called directly as well as on the event, because the wrapper may have been initialized
    // before the tab was opened.
    OnInitialized();
    // Through a Ref: the event may be raised after the tab is gone.
    const Ref<QuorletTabController> self(*this);
    subscription_ = QuorletWrapper::OnInitialized().Add([self] {
        if (self) self->OnInitialized();
    });
}

void QuorletTabController::OnDisable() {
    // Pairs with the Add in OnEnable, so that opening the tab again does not leave two
    // subscriptions.
    QuorletWrapper::OnInitialized().Remove(subscription_);
    subscription_ = 0;
}

void QuorletTabController::OnInitialized() {
    if (userIDText) userIDText->SetText("User ID: " + std::to_string(QuorletWrapper::UserID()));
    if (percentageInputField) {
        std::string percentage = QuorletWrapper::UserPercentageString();
        // Cut to ten characters: 0.123456789012 is shown as 0.12345678.
        if (percentage.size() > PERCENTAGE_LENGTH) percentage.resize(PERCENTAGE_LENGTH);
        percentageInputField->SetText(percentage, false);
    }
    GenerateCurrentEventsText();
}

void QuorletTabController::GenerateCurrentEventsText() {
    // Without a configuration the flag stays false, so the next call tries again. Once it is set,
    // reopening the tab does not list the rules twice.
    if (eventsAdded || !QuorletWrapper::IsInitialized() || !QuorletWrapper::Config()) return;
    const QuorletConfig& config = *QuorletWrapper::Config();
    for (const EventConfig& rule : config.defaultEvents) CreateEventEntry(sb_, rule);
    for (const EventConfig& rule : config.customEvents) CreateEventEntry(sb_, rule);
    eventsAdded = true;
}

void QuorletTabController::WriteEventText(std::string& _sb, const EventConfig& _event) {
    // Clearing keeps the string's storage in practice, so one buffer serves all the rules in turn.
    _sb.clear();
    _sb += _event.ev;
    _sb += "\nEnabled: ";
    _sb += _event.en ? "True" : "False";
    _sb += "\nMaximum times event can be tracked: ";
    // A negative limit stands for no limit, while 0 is printed as 0.
    _sb += _event.mts < 0 ? std::string("infinite") : std::to_string(_event.mts);
    _sb += "\nMaximum amount of additional parameters: " + std::to_string(_event.mp);
    // fmt prints a floating-point value in its shortest form, 0.5 where std::to_string would give
    // 0.500000.
    _sb += "\nPercentage of events tracked: " + fmt::format("{}", _event.p);
    if (!_event.pr.empty()) {
        _sb += "\nCustom Parameters: \n";
        for (const auto& parameter : _event.pr) _sb += "  '" + parameter.k + "': '" + parameter.v + "'\n";
    }
}

void QuorletTabController::CreateEventEntry(std::string& _sb, const EventConfig& _event) {
    if (!eventEntry || !eventContentsParent) return;
    WriteEventText(_sb, _event);
    // The prototype has to carry a LogEntry on its top object. If it does not, the row is still
    // made but gets no text.
    const Ref<Utils::Debug::Console::LogEntry> entry =
        engine::Instantiate(eventEntry, eventContentsParent).Get<Utils::Debug::Console::LogEntry>();
    if (entry) entry->Init(_sb);
}

void QuorletTabController::OnClickUserId() {
    engine::Clipboard::SetText(std::to_string(QuorletWrapper::UserID()));
    if (userIDText) userIDText->SetText("User ID copied");
    // The routine puts the id back, so the notice is on show for about a second.
    StartRoutine(RestoreUserIdText());
}

engine::Routine QuorletTabController::RestoreUserIdText() {
    co_await engine::RealSeconds(1);
    // Label and id are looked up afresh after the wait, as either may have changed in the
    // meantime.
    if (userIDText) userIDText->SetText("User ID: " + std::to_string(QuorletWrapper::UserID()));
}

void QuorletTabController::SetCurrentValue() {
    if (!percentageInputField) return;
    // Bound to the end of editing, so the wrapper gets one value per edit and not one per
    // keystroke.
    QuorletWrapper::SetUserEventsPercentage(Utils::MathUtils::ParseDouble(percentageInputField->GetText(), 0));
}

}  // namespace Kestrune::QuorletPackage
