/*
 * Builds the panel with its portrait, bubble and two buttons, and wires both buttons to one Dialog
 * component. That component takes the first answer, starts the exit and raises the matching event.
 */
#include "content/kit/widgets/dialog_panel.h"

#include "content/kit/widgets/pop.h"
#include "content/kit/widgets/screen.h"
#include "engine/core/object.h"

namespace kit {

namespace {

constexpr engine::Vec2 kPanelSize{880, 320};
constexpr engine::Vec2 kButtonSize{250, 96};
constexpr float kMargin = 36;

}  // namespace

void Dialog::Answer(bool accepted) {
    if (answered_) return;
    // Set before anything else, so a second tap while the panel is still shrinking, or an answer
    // from inside a listener, does nothing.
    answered_ = true;
    if (auto pop = object().Get<Pop>())
        pop->PopOut();
    else
        object().SetActive(false);
    (accepted ? on_accept : on_decline).Invoke();
}

DialogPanel AddDialogPanel(Widget parent, const DialogLine& line) {
    Widget panel = parent.Panel({.place = {.anchor = {0.5f, 0}, .position = {0, 28}, .size = kPanelSize}});
    panel.object().name = "Dialog";
    Dialog& dialog = panel.object().Add<Dialog>();
    panel.Title(line.speaker);
    Widget portrait =
        panel.Portrait(line.portrait, {.anchor = {0, 0.5f}, .position = {kMargin, 6}, .size = {190, 190}});
    // 36 + 190 + 34 = 260, which leaves the bubble 880 - 260 - 36 = 584 wide.
    const float bubble_left = kMargin + 190 + 34;
    panel.Bubble(line.line, {.place = {.anchor = {0, 1},
                                       .position = {bubble_left, -60},
                                       .size = {kPanelSize.x - bubble_left - kMargin, 112}},
                             .tail = TailSide::Left,
                             .tail_at = 0.45f});
    Widget accept = panel.Button(line.accept_icon, line.accept,
                                 {.place = {.anchor = {1, 0}, .position = {-kMargin, 30}, .size = kButtonSize}});
    accept.object().name = "Accept";
    // Sits one button width and a gap of 28 to the left of accept, so it follows a change of
    // `kButtonSize`.
    Widget decline =
        panel.Button(line.decline_icon, line.decline,
                     {.place = {.anchor = {1, 0}, .position = {-kMargin - kButtonSize.x - 28, 30}, .size = kButtonSize},
                      .color = widget_colors::kNeutral});
    decline.object().name = "Decline";
    accept.OnClick({dialog, [&dialog] { dialog.Answer(true); }});
    decline.OnClick({dialog, [&dialog] { dialog.Answer(false); }});
    // `dialog` is a reference to the component on the panel, so it must not be used once the panel
    // is destroyed.
    return {panel, portrait, accept, decline, dialog};
}

}  // namespace kit
