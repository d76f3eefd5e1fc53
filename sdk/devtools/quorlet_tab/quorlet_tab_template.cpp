// The event-analytics service's console tab, loaded by name when the service starts.

#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "sdk/devtools/console/console_templates.h"
#include "sdk/devtools/console/console_widgets.h"
#include "sdk/devtools/quorlet_tab/quorlet_tab_controller.h"

namespace Kestrune::QuorletPackage {

using namespace engine;
namespace Widgets = Utils::Debug::Console::Widgets;

namespace {

// Used for the header's height and for the inset of the list, so the two move together.
constexpr float kHeader = 48;  // canvas units

// Builds the tab and hands its parts to the controller, which finds its texts, field and list only
// through the references set here.
void BuildQuorletTab(Object& root) {
    RectOf(root).Stretch();
    QuorletTabController& tab = root.Add<QuorletTabController>();
    // The console's own log row serves as prototype, so rules look like log entries and
    // CreateEventEntry finds the LogEntry it needs.
    tab.eventEntry = Utils::Debug::Console::Templates::LogRow();

    Object& header = root.AddChild("Header");
    // Anchored along the top edge, so the header keeps its 48 units whatever the height of the
    // tab.
    Widgets::SetOffsets(RectOf(header), {0, 1}, {1, 1}, {0, -kHeader}, {0, 0});
    header.Add<LineLayout>(true).SetOptions({.padding = {6, 6, 4, 4},
                                             .spacing = 10,
                                             .child_alignment = Alignment::MiddleLeft,
                                             .expand_width = false,
                                             .expand_height = false});
    // The bare prefix is a placeholder until OnInitialized writes the id behind it.
    Widgets::LabelledButton user = Widgets::Button(header, "UserId", "User ID: ", 420, 40);
    user.label->SetAlignment(Alignment::MiddleLeft);
    user.button->on_click.Bind(tab, &QuorletTabController::OnClickUserId);
    tab.userIDText = user.label;
    Text& title = Widgets::Label(header, "PercentageTitle", "User percentage", 18);
    title.object().Add<LayoutElement>().SetWidth({.min = 150, .preferred = 150}).SetHeight({.preferred = 40});
    Object& box = header.AddChild("PercentageFieldBox");
    RectOf(box).SetSizeDelta({160, 38});
    // Equal minimum and preferred sizes keep the box from being squeezed when the header is
    // narrow.
    box.Add<LayoutElement>().SetWidth({.min = 160, .preferred = 160}).SetHeight({.min = 38, .preferred = 38});
    TextField& field = Widgets::Field(box, "PercentageField", "0..1");
    // The lambda drops the text the event passes, since SetCurrentValue reads the field itself.
    field.on_end_edit.Bind(tab, [&tab](const std::string&) { tab.SetCurrentValue(); });
    tab.percentageInputField = field;

    Object& list_area = root.AddChild("RulesArea");
    // Fills the tab from 52 units below its top, 48 for the header and a gap of 4.
    Widgets::SetOffsets(RectOf(list_area), {0, 0}, {1, 1}, {0, 0}, {0, -kHeader - 4});
    // The controller needs the list's content object, under which the entries are created, and not
    // the list as a whole.
    tab.eventContentsParent = Widgets::VerticalList(list_area, "Rules").content;
}

// The tab is loaded by this name, so renaming it here means renaming it where it is loaded.
const Template kQuorletTab{"DebugConsole_ContentQuorlet", BuildQuorletTab};

}  // namespace

}  // namespace Kestrune::QuorletPackage
