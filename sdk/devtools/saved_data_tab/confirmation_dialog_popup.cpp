/*
 * Shows a question and runs the callback of the button pressed, then hides itself.
 */
#include "sdk/devtools/saved_data_tab/confirmation_dialog_popup.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"

void ConfirmationDialogPopup::Present(std::string _label, std::string _cancel_label, std::string _confirm_label,
                                      engine::Callback<> _on_cancel, engine::Callback<> _on_confirm) {
    if (label) label->SetText(std::move(_label));
    if (cancel_label) cancel_label->SetText(std::move(_cancel_label));
    if (confirm_label) confirm_label->SetText(std::move(_confirm_label));
    object().SetActive(true);
    on_cancel = std::move(_on_cancel);
    on_confirm = std::move(_on_confirm);
}

void ConfirmationDialogPopup::Cancel() {
    // Taken out and cleared before the call, so the stored callback is already given up while its
    // code runs. The confirm callback stays stored until the next Present.
    const engine::Callback<> callback = std::move(on_cancel);
    on_cancel = {};
    callback();
    object().SetActive(false);
}

void ConfirmationDialogPopup::Confirm() {
    const engine::Callback<> callback = std::move(on_confirm);
    on_confirm = {};
    callback();
    // Hidden after the callback, so the dialog is still active while the callback runs.
    object().SetActive(false);
}
