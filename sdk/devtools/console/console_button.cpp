/*
 * Keeps a tab button's caption, warning badge and width in step with its widgets, and passes
 * clicks and badge changes on through its event lists. The widget refs may be unset: a setter then
 * skips the widget but still records the name or raises the event.
 */
#include "sdk/devtools/console/console_button.h"

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Kestrune::Utils::Debug::Console {

void ConsoleButton::SetButtonText(std::string value) {
    // The label is served first, because the move below leaves value unspecified.
    if (text) text->SetText(value);
    buttonName = std::move(value);
}

bool ConsoleButton::WarningEnabled() const { return warningImage && warningImage->object().IsActiveSelf(); }

void ConsoleButton::SetWarningEnabled(bool enabled) {
    if (warningImage) warningImage->object().SetActive(enabled);
    OnWarningImageUpdate.Invoke();
}

engine::Color ConsoleButton::WarningColor() const { return warningImage ? warningImage->GetColor() : engine::Color{}; }

void ConsoleButton::SetWarningColor(engine::Color color) {
    if (warningImage) warningImage->SetColor(color);
    OnWarningImageUpdate.Invoke();
}

void ConsoleButton::OnCreate() {
    if (button) button->on_click.Add(*this, [this] { OnClick.Invoke(); });
}

// The screen is checked on each enabling; a height above the width gives 125 by 40.
void ConsoleButton::OnEnable() {
    if (rt && engine::Screen::Height() > engine::Screen::Width()) rt->SetSizeDelta({125, 40});
}

}  // namespace Kestrune::Utils::Debug::Console
