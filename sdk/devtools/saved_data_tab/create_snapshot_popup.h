#pragma once

// The name pop-up of the Saved Data tab: a field whose text must make a file name, with confirm and cancel. Showing
// and hiding it belong to the tab's buttons. Owned by its object in the tab.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event_list.h"

namespace engine {
class Button;
class TextField;
}  // namespace engine

namespace Kestrune::Utils::Debug::Console {

class CreateSnapshotPopup : public engine::Component {
public:
    // What the platform forbids in file names (NUL and '/'), and the backslash.
    static constexpr std::string_view invalid_chars{"\0/\\", 3};

    engine::EventList<const std::string&> ConfirmedEvent;
    engine::EventList<> CanceledEvent;

    engine::Ref<engine::Button> cancel_button;
    engine::Ref<engine::Button> confirm_button;
    engine::Ref<engine::TextField> input_field;
    std::string input_text;

    void OnConfirmed();
    void OnCanceled();
    void OnInputChanged(const std::string& _input_text);
    static bool ValidateInput(std::string_view _text);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Kestrune::Utils::Debug::Console
