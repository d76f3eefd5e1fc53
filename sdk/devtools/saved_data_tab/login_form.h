#pragma once

// The snapshot server's login form, over the online panel of the Saved Data tab until a login succeeds. It hands the
// password to the one login request and keeps no copy. Owned by its object in the tab.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "sdk/devtools/snapshots/game_snapshot.h"
#include "sdk/devtools/snapshots/snapshot_server_responses.h"

namespace engine {
class Button;
class Text;
class TextField;
}  // namespace engine

namespace Kestrune::Utils::Debug::Console {

class LoginForm : public engine::Component {
public:
    static constexpr float HIDE_DELAY = 0.5f;  // seconds after a successful login

    engine::EventList<> LoggedInEvent;
    engine::Ref<engine::TextField> username_input;
    engine::Ref<engine::TextField> password_input;
    engine::Ref<engine::Button> login_button;
    engine::Ref<engine::Text> info_message;

    void Show(const std::optional<SavedDataManager::Message>& _message = std::nullopt);
    void OnSubmitForm();
    static bool ValidateInput(const std::string& _username, const std::string& _password);
    void SetInfoText(const std::string& _message, SavedDataManager::Message::Type _type);
    void SetInfoText(const SavedDataManager::Message& _message) { SetInfoText(_message.text, _message.type); }
    void OnNotAuthenticatedAction(const SavedDataManager::Message& _message) { Show(_message); }
    void ResetInfoText();
    void ResetInputFields();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLoginAnswer(const std::optional<SavedDataManager::Data::LoginResponse>& _response);
    engine::Routine HideSoon();
};

}  // namespace Kestrune::Utils::Debug::Console
