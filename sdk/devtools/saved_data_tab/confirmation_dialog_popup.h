#pragma once

// A question with a cancel and a confirm button, shown over the Saved Data tab. Owned by its object in the tab; it
// keeps its two callbacks until the next Present.

#include <string>

#include "engine/core/callback.h"
#include "engine/core/component.h"

namespace engine {
class Text;
}

class ConfirmationDialogPopup : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> cancel_label;
    engine::Ref<engine::Text> confirm_label;
    engine::Callback<> on_cancel;
    engine::Callback<> on_confirm;

    void Present(std::string _label, std::string _cancel_label, std::string _confirm_label,
                 engine::Callback<> _on_cancel, engine::Callback<> _on_confirm);
    void Cancel();
    void Confirm();
};
