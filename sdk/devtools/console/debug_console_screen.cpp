/*
 * Builds the console's object tree in code and joins its parts by reference. BuildDebugConsole
 * works from the canvas inwards: the tap area, the container with the tab manager and its strip,
 * the info label, then the command field. The component that ties them together comes near the
 * end, because it is handed references to the objects made before it. BuildStrip builds the top
 * bar and returns its menu object, which the caller stores in the tab manager.
 */
#include "sdk/devtools/console/debug_console_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "sdk/devtools/console/action_button.h"
#include "sdk/devtools/console/console.h"
#include "sdk/devtools/console/console_input.h"
#include "sdk/devtools/console/console_templates.h"
#include "sdk/devtools/console/console_widgets.h"
#include "sdk/devtools/console/custom_tabs_and_commands.h"
#include "sdk/devtools/console/debug_console.h"
#include "sdk/devtools/integration_tests/integration_test_controller.h"

namespace Kestrune::Utils::Debug::Console {

using namespace engine;

namespace {

constexpr float kStripHeight = 44;   // canvas units
constexpr float kFieldHeight = 50;   // the bottom edge of every tab
constexpr float kTapAreaSize = 120;  // canvas units, in the top right corner

Object& BuildStrip(Object& console_object, Console& console) {
    Object& strip = console_object.AddChild("Strip");
    // Anchored to the top edge at both ends, so the strip follows the container's width and hangs
    // 44 units down from the top.
    Widgets::SetOffsets(RectOf(strip), {0, 1}, {1, 1}, {0, -kStripHeight}, {0, 0});

    Widgets::LabelledButton show_hide = Widgets::Button(strip, "ShowHideButtons", "Tabs", 110, kStripHeight - 4);
    RectOf(show_hide.button->object()).Place({0, 0.5f}, {4, 0}, {110, kStripHeight - 4});
    show_hide.button->on_click.Add(console, &Console::ShowHideButtons);

    Object& badge = show_hide.button->object().AddChild("Warning");
    RectOf(badge).Place({1, 1}, {-2, -2}, {14, 14});
    console.warningImage = badge.Add<Image>();
    // The badge overlaps the button's corner; without raycasts it does not take the taps meant for
    // the button.
    console.warningImage->SetRaycastTarget(false);

    Object& view = strip.AddChild("NavigationView");
    // The left inset clears the button, which starts at 4 and is 110 wide, plus a gap of 4. The
    // right inset keeps the tap area free. In a strip 800 units wide the view gets 800 - 118 - 120
    // = 562.
    Widgets::SetOffsets(RectOf(view), {0, 0}, {1, 1}, {118, 0}, {-kTapAreaSize, 0});
    view.Add<Image>().SetColor(Color::Hex(0x000000, 0.2f));
    view.Add<Mask>();
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.SetOptions({.vertical = false, .movement = ScrollMovement::Clamped, .inertia = false});
    Object& menu = view.AddChild("NavigationMenu");
    // Pinned to the view's left edge with no width of its own. The size fitter below takes the
    // width from the laid-out children, so the menu grows to the right and can become wider than
    // the view, which then scrolls it.
    RectOf(menu).SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f}).SetSizeDelta({0, 0});
    menu.Add<LineLayout>(true).SetOptions({.padding = {2, 2, 2, 2},
                                           .spacing = 4,
                                           .child_alignment = Alignment::MiddleLeft,
                                           .expand_width = false,
                                           .expand_height = false});
    menu.Add<ContentSizeFitter>().SetFit(FitMode::PreferredSize, FitMode::Unconstrained);
    scroll.content = RectOf(menu);
    return menu;
}

}  // namespace

void BuildDebugConsole(Object& root) {
    root.Add<Canvas>().SetScreen({.sort_order = kConsoleSortOrder});
    RectOf(root);

    Object& tap_area = root.AddChild("TapArea");
    RectOf(tap_area).Place({1, 1}, {0, 0}, {kTapAreaSize, kTapAreaSize});
    tap_area.Add<ActionButton>().rect_transform = RectOf(tap_area);

    // The tap area and the command field are children of the root, not of this container, so the
    // container's active state does not affect them.
    Object& container = Widgets::Panel(root, "ConsoleContainer");
    Object& console_object = container.AddChild("Console");
    RectOf(console_object).Stretch();
    Console& console = console_object.Add<Console>();
    console.button_template = Templates::TabButton();
    console.navigation_menu = BuildStrip(console_object, console);
    Object& tab_area = console_object.AddChild("TabArea");
    RectOf(tab_area).Stretch();
    console.tab_area = tab_area;

    Text& info = Widgets::Label(container, "GameInfo", "", 13);
    // Fills the 52 units under the strip, from 44 to 96 below the top, and stops short of the tap
    // area, which reaches down to 120.
    Widgets::SetOffsets(RectOf(info.object()), {0, 1}, {1, 1}, {8, -96}, {-kTapAreaSize, -kStripHeight});

    Object& holder = root.AddChild("Input");
    Widgets::SetOffsets(RectOf(holder), {0, 0}, {1, 0}, {0, 0}, {0, kFieldHeight});
    TextField& field = Widgets::Field(holder, "InputField", "Command");

    // Its attempts count down while the console is closed, so the verdicts wait when it opens.
    root.Add<IntegrationTestController>();
    // The references are assigned after Add returns, so nothing that runs during Add may rely on
    // them. Any new reference field has to be filled in here too.
    DebugConsole& debug_console = root.Add<DebugConsole>();
    debug_console.console = console;
    debug_console.input = holder.Add<Input>();
    debug_console.input_field = field;
    debug_console.consoleContainer = container;
    debug_console.txtGameInfo = info;
    debug_console.tab_ads = Templates::AdsTab();
    debug_console.tab_versions = Templates::VersionsTab();
    debug_console.tab_logs = Templates::LogsTab();
    debug_console.tab_stats = Templates::StatsTab();
    debug_console.tab_sdk_debugging = Templates::SDKDebuggingTab();
    debug_console.tab_sdk_debugging_logs = Templates::SDKDebuggingLogsTab();
    debug_console.tab_integration_tests = Templates::IntegrationTestsTab();
    debug_console.tab_saved_data = Templates::SavedDataTab();
    debug_console.tab_general = Templates::GeneralTab();
    debug_console.tab_ab = Templates::ABTab();
    // The sample of how a package adds a tab and a command of its own, for testers to try.
    root.AddChild("CustomTabsAndCommands").Add<CustomTabsAndCommands>().tab = Templates::SampleTab();
}

}  // namespace Kestrune::Utils::Debug::Console
