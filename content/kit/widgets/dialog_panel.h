#pragma once

// A character speaking to the player across the bottom of the screen: their portrait and name, one short kind line
// in a speech bubble, and a yes and a not-now button. Answering pops the panel away and raises the answer at once,
// so whatever follows starts with the tap. Owned by the panel's object.

#include <string>

#include "content/kit/widgets/widget.h"
#include "engine/core/component.h"
#include "engine/core/event_list.h"

namespace kit {

struct DialogLine {
    std::string speaker = "Pip";
    std::string portrait = "🧒";  // until a picture is set on the portrait
    std::string line = "Hi! Can you find my red ball?";
    std::string accept_icon = "👍";
    std::string accept = "Yes!";
    std::string decline_icon = "✋";
    std::string decline = "Not now";
};

class Dialog final : public engine::Component {
public:
    engine::EventList<> on_accept;
    engine::EventList<> on_decline;

    // Pops the panel away and raises the answer; later answers are ignored.
    void Answer(bool accepted);

private:
    bool answered_ = false;
};

struct DialogPanel {
    Widget panel;
    Widget portrait;
    Widget accept;
    Widget decline;
    Dialog& dialog;
};

DialogPanel AddDialogPanel(Widget parent, const DialogLine& line = {});

}  // namespace kit
