/*
 * Builds the object trees of the self-test tab and of a single result row, and stores in their
 * components the references those use at run time. The row is a template of its own: the tab holds
 * its prototype, and UpdateTestResult instantiates it for a verdict that has no row yet. The tab
 * itself is a toolbar across the top with a scrolling list below it.
 */
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/devtools/console/console_templates.h"
#include "sdk/devtools/console/console_widgets.h"
#include "sdk/devtools/integration_tests/content_integration_test.h"

namespace Kestrune::Utils::Debug::Console::Templates {

using namespace engine;

namespace {

// Both the toolbar's lower edge and the list's upper edge use this, so the two meet without a gap
// or an overlap.
constexpr float kBar = 44;  // canvas units

void BuildEntry(Object& root) {
    RectOf(root).SetSizeDelta({0, 40});
    // IntegrationTestEntry::FitHeight sets the row's height through this element and changes
    // nothing if it is absent; 40 holds only until the row starts.
    root.Add<LayoutElement>().SetHeight({.min = 24, .preferred = 40});
    Image& background = root.Add<Image>();
    background.SetColor(Color::Hex(0xffffff, 0.06f));
    Button& button = root.Add<Button>();
    button.target_graphic = background;
    Text& text = Widgets::Label(root, "Text", "", 16);
    text.SetAlignment(Alignment::UpperLeft);
    // The insets take 2 + 4 = 6 units of height and FitHeight adds 8, so a text 20 high gets a row
    // of 28 and a label area of 22.
    Widgets::SetOffsets(RectOf(text.object()), {0, 0}, {1, 1}, {8, 2}, {-8, -4});
    IntegrationTestEntry& entry = root.Add<IntegrationTestEntry>();
    entry.button = button;
    entry.text = text;
}

// Stands before kTab because the tab's builder takes this prototype, and globals within one source
// file are initialised from top to bottom.
const Template kEntry{"Kestrune/Console/IntegrationTestEntry", BuildEntry};

void BuildIntegrationTestsTab(Object& root) {
    RectOf(root).Stretch();
    ContentIntegrationTest& tab = root.Add<ContentIntegrationTest>();
    tab.rt = RectOf(root);
    tab.entry_template = kEntry.Prototype();

    Object& bar = root.AddChild("Toolbar");
    Widgets::SetOffsets(RectOf(bar), {0, 1}, {1, 1}, {0, -kBar}, {0, 0});
    // Buttons 38 high plus 3 of padding above and below fill the bar's 44 exactly.
    bar.Add<LineLayout>(true).SetOptions({.padding = {4, 4, 3, 3},
                                          .spacing = 6,
                                          .child_alignment = Alignment::MiddleLeft,
                                          .expand_width = false,
                                          .expand_height = false});
    Widgets::Button(bar, "PauseTests", "Pause", 110, 38)
        .button->on_click.Bind(tab, &ContentIntegrationTest::TogglePause);
    Widgets::Button(bar, "ClearTestsWarning", "Clear Warning", 150, 38)
        .button->on_click.Bind(tab, &ContentIntegrationTest::ClearWarningIndicator);
    Text& status = Widgets::Label(bar, "TestsStatus", "", 17);
    // The equal minimum and preferred width keeps the label's room steady while the countdown text
    // changes length.
    status.object().Add<LayoutElement>().SetWidth({.min = 500, .preferred = 500}).SetHeight({.preferred = 38});
    tab.status = status;

    Object& list_area = root.AddChild("ListArea");
    Widgets::SetOffsets(RectOf(list_area), {0, 0}, {1, 1}, {0, 0}, {0, -kBar});
    Widgets::ScrollList list = Widgets::VerticalList(list_area, "List");
    // Without these two references new verdicts would have no parent for their rows and the view
    // would not follow them.
    tab.scrollRect = list.view;
    tab.transform_content_list = list.content;
}

const Template kTab{"Kestrune/Console/Tabs/IntegrationTests", BuildIntegrationTestsTab};

}  // namespace

Ref<Object> IntegrationTestsTab() { return kTab.Prototype(); }

}  // namespace Kestrune::Utils::Debug::Console::Templates
