#include "sdk/devtools/saved_data_tab/create_snapshot_popup.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/text_field.h"

namespace Kestrune::Utils::Debug::Console {

void CreateSnapshotPopup::OnEnable() {
    if (cancel_button) cancel_button->on_click.Add(*this, &CreateSnapshotPopup::OnCanceled);
    if (confirm_button) confirm_button->on_click.Add(*this, &CreateSnapshotPopup::OnConfirmed);
    if (input_field) input_field->on_value_changed.Add(*this, &CreateSnapshotPopup::OnInputChanged);
}

void CreateSnapshotPopup::OnDisable() {
    if (cancel_button) cancel_button->on_click.Remove(*this);
    if (confirm_button) confirm_button->on_click.Remove(*this);
    if (input_field) input_field->on_value_changed.Remove(*this);
}

void CreateSnapshotPopup::OnInputChanged(const std::string& _input_text) {
    input_text = _input_text;
    if (confirm_button) confirm_button->SetInteractable(ValidateInput(_input_text));
}

bool CreateSnapshotPopup::ValidateInput(std::string_view _text) {
    const bool blank =
        std::all_of(_text.begin(), _text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    if (blank) return false;
    return _text.find_first_of(invalid_chars) == std::string_view::npos;
}

void CreateSnapshotPopup::OnConfirmed() { ConfirmedEvent.Invoke(input_text); }

void CreateSnapshotPopup::OnCanceled() { CanceledEvent.Invoke(); }

}  // namespace Kestrune::Utils::Debug::Console
