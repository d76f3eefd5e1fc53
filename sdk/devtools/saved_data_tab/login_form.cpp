#include "sdk/devtools/saved_data_tab/login_form.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "sdk/core/utils/orva_logger.h"
#include "sdk/devtools/snapshots/game_snapshot_controller.h"

namespace Kestrune::Utils::Debug::Console {

using SavedDataManager::GameSnapshotController;
using SavedDataManager::Message;
namespace Data = SavedDataManager::Data;

namespace {
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}
}  // namespace

void LoginForm::OnCreate() {
    if (login_button) login_button->on_click.Add(*this, &LoginForm::OnSubmitForm);
}

void LoginForm::OnEnable() {
    GameSnapshotController::NotAuthenticatedActionEvent.Add(*this, &LoginForm::OnNotAuthenticatedAction);
    ResetInputFields();
    ResetInfoText();
}

void LoginForm::OnDisable() {
    GameSnapshotController::NotAuthenticatedActionEvent.Remove(*this);
    ResetInputFields();
    ResetInfoText();
}

void LoginForm::Show(const std::optional<Message>& _message) {
    object().SetActive(true);
    if (_message) SetInfoText(*_message);
}

bool LoginForm::ValidateInput(const std::string& _username, const std::string& _password) {
    return !Blank(_username) && !Blank(_password);
}

void LoginForm::OnSubmitForm() {
    const std::string username = username_input ? username_input->GetText() : std::string();
    const std::string password = password_input ? password_input->GetText() : std::string();
    SetInfoText("Authenticating...", Message::Type::Info);
    if (!ValidateInput(username, password)) {
        SetInfoText("Username/password cannot be empty.", Message::Type::Error);
        return;
    }
    GameSnapshotController::Authenticate(username, password,
                                         GameSnapshotController::LoginCallback(*this, &LoginForm::OnLoginAnswer));
}

void LoginForm::OnLoginAnswer(const std::optional<Data::LoginResponse>& _response) {
    if (!_response) {
        SetInfoText("Failed communicating with server.", Message::Type::Error);
    } else if (_response->status == Data::ResponseCodes::STATUS_SUCCESS) {
        SetInfoText("Authenticated successfully.", Message::Type::Success);
        LoggedInEvent.Invoke();
        StartRoutine(HideSoon());
    } else if (_response->status == Data::ResponseCodes::STATUS_FAILED) {
        SetInfoText("Authentication failed.", Message::Type::Error);
        ResetInputFields();
    } else {
        SetInfoText("Unhandled response from server.", Message::Type::Error);
        OrvaLogger::LogWarning("Unhandled login response with status: " + _response->status);
    }
}

engine::Routine LoginForm::HideSoon() {
    co_await engine::RealSeconds(HIDE_DELAY);
    object().SetActive(false);
}

void LoginForm::SetInfoText(const std::string& _message, Message::Type _type) {
    if (!info_message) return;
    info_message->SetColor(Message::ColorOf(_type));
    info_message->SetText(_message);
}

void LoginForm::ResetInfoText() {
    if (!info_message) return;
    info_message->SetText("");
    info_message->SetColor({1, 1, 1, 1});
}

void LoginForm::ResetInputFields() {
    if (username_input) username_input->SetText("", false);
    if (password_input) password_input->SetText("", false);
}

}  // namespace Kestrune::Utils::Debug::Console
