/*
 * Builds the object trees behind the console's tab button, text tabs, SDK switches and sample tab.
 * Each Build function takes a root object, adds widgets to it and stores refs to them in the
 * component that drives the tree. A Template constant pairs the builder with a name, and the
 * exported functions hand out its prototype. A tab with rows fetches the row's prototype while it
 * is being built, so building the tab also calls for the row template.
 */
#include "sdk/devtools/console/console_templates.h"

#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "sdk/core/utils/orva_logger.h"
#include "sdk/devtools/console/console_button.h"
#include "sdk/devtools/console/console_widgets.h"
#include "sdk/devtools/console/custom_tabs_and_commands.h"
#include "sdk/devtools/log_tabs/content_text.h"
#include "sdk/devtools/log_tabs/log_entry.h"
#include "sdk/devtools/sdk_debugging/content_sdk_debugging.h"

namespace Kestrune::Utils::Debug::Console::Templates {

using namespace engine;

namespace {

// Used for both the toolbar's lower edge and the list's upper edge, so the two meet without
// overlapping. It also fits the toolbar's content exactly: 38 unit buttons with 3 units of padding
// above and below make 44. Change these numbers together.
constexpr float kToolbarHeight = 44;  // canvas units

// By LogType: Error, Assert, Warning, Log, Exception. Index 0 also colours plain rows (versions, SDK lines).
constexpr std::array<Color, 5> kLogColors = {Color{1, 1, 1, 1}, Color::Hex(0xff9a3c), Color::Hex(0xffe14d),
                                             Color{1, 1, 1, 1}, Color::Hex(0xff5a5a)};
// Same index order as the table above, but index 0 is red here, so errors stand out from plain log
// lines, which are light grey.
constexpr std::array<Color, 5> kCapturedColors = {Color::Hex(0xff5a5a), Color::Hex(0xff9a3c), Color::Hex(0xffe14d),
                                                  Color::Hex(0xe8e8e8), Color::Hex(0xff5a5a)};

void BuildTabButton(Object& root) {
    RectOf(root).SetSizeDelta({170, 38});
    root.Add<LayoutElement>().SetWidth({.min = 170, .preferred = 170}).SetHeight({.min = 38, .preferred = 38});
    Image& image = root.Add<Image>();
    image.SetColor(Widgets::kButton);
    Button& button = root.Add<Button>();
    button.target_graphic = image;
    Text& label = Widgets::Label(root, "Text", "", 16);
    label.SetAlignment(Alignment::MiddleCenter);
    RectOf(label.object()).Stretch(4);
    Object& badge = root.AddChild("Warning");
    RectOf(badge).Place({1, 1}, {-1, -1}, {12, 12});
    Image& badge_image = badge.Add<Image>();
    // The badge lies over the button's corner, and without this it would take the taps meant for
    // the button.
    badge_image.SetRaycastTarget(false);
    badge.SetActive(false);

    ConsoleButton& console_button = root.Add<ConsoleButton>();
    console_button.button = button;
    console_button.text = label;
    console_button.warningImage = badge_image;
    // The root's own rectangle, which ConsoleButton resizes on a portrait screen.
    console_button.rt = RectOf(root);
}

// The whole row is one button, with a smaller copy button on top of it. The entry component comes
// last because it is handed refs to widgets that must exist by then.
void BuildLogRow(Object& root) {
    RectOf(root).SetSizeDelta({0, Widgets::kRowHeight});
    root.Add<LayoutElement>().SetHeight({.min = 24, .preferred = Widgets::kRowHeight});
    Image& background = root.Add<Image>();
    background.SetColor(Color::Hex(0xffffff, 0.06f));
    Button& button = root.Add<Button>();
    button.target_graphic = background;

    Text& text = Widgets::Label(root, "Text", "", 15);
    text.SetAlignment(Alignment::UpperLeft);
    // The 130 units left free on the right hold the copy button and the counter: 6 + 64 is 70 for
    // the button, and 74 + 50 is 124 for the counter. Widening either one means raising this inset
    // too.
    Widgets::SetOffsets(RectOf(text.object()), {0, 0}, {1, 1}, {6, 2}, {-130, -4});

    Text& counter = Widgets::Label(root, "Counter", "1", 15);
    counter.SetAlignment(Alignment::MiddleCenter);
    counter.SetColor(Color::Hex(0x8fd3ff));
    RectOf(counter.object()).Place({1, 1}, {-74, -4}, {50, 30});
    counter.object().SetActive(false);

    Widgets::LabelledButton copy = Widgets::Button(root, "Copy", "Copy", 64, 30);
    copy.label->SetSize(14);
    RectOf(copy.button->object()).Place({1, 1}, {-6, -4}, {64, 30});

    LogEntry& entry = root.Add<LogEntry>();
    entry.button = button;
    entry.text = text;
    entry.counter_text = counter;
    entry.copy_button_text = copy.label;
    entry.rt = RectOf(root);
    copy.button->on_click.Add(entry, &LogEntry::CopyToClipboard);
}

// The defaults describe the Logs tab. Versions switches the toolbar off, and SDK Debugging Logs
// sets sdk_logs.
struct TextTabOptions {
    bool toolbar = true;
    bool sdk_logs = false;
};

// One builder serves three tabs, which differ in their toolbar, their colours and the flag passed
// on to copying and saving.
void BuildTextTab(Object& root, TextTabOptions options) {
    RectOf(root).Stretch();
    ContentText& tab = root.Add<ContentText>();
    tab.rt = RectOf(root);
    tab.row_template = LogRow();
    tab.isSDKLogs = options.sdk_logs;
    // The conditional binds last, so this reads as (toolbar and not sdk_logs). Logs passes and
    // gets the captured colours; Versions fails on the first half and SDK Debugging Logs on the
    // second, so both get the table whose index 0 is white.
    tab.log_colors = options.toolbar && !options.sdk_logs ? kCapturedColors : kLogColors;

    Object& list_area = root.AddChild("ListArea");
    Widgets::SetOffsets(RectOf(list_area), {0, 0}, {1, 1}, {0, 0}, {0, options.toolbar ? -kToolbarHeight : 0});
    Widgets::ScrollList list = Widgets::VerticalList(list_area, "List");
    tab.scrollRect = list.view;
    tab.transform_content_list = list.content;
    // A tab without a toolbar is complete here, and this builder leaves its stop_button_text
    // unset.
    if (!options.toolbar) return;

    Object& toolbar = root.AddChild("Toolbar");
    Widgets::SetOffsets(RectOf(toolbar), {0, 1}, {1, 1}, {0, -kToolbarHeight}, {0, 0});
    toolbar.Add<LineLayout>(true).SetOptions({.padding = {4, 4, 3, 3},
                                              .spacing = 6,
                                              .child_alignment = Alignment::MiddleLeft,
                                              .expand_width = false,
                                              .expand_height = false});
    // A local copy for the two lambdas below to capture by value, since options is gone once this
    // function returns.
    const bool sdk = options.sdk_logs;
    Widgets::LabelledButton pause = Widgets::Button(toolbar, "Pause", "Pause Logs", 150, 38);
    pause.button->on_click.Add(tab, &ContentText::ChangePauseState);
    // The tab keeps the caption so that it can be changed along with the pause state.
    tab.stop_button_text = pause.label;
    Widgets::Button(toolbar, "ClearWarning", "Clear Warning", 150, 38)
        .button->on_click.Add(tab, &ContentText::ClearWarningIndicator);
    Widgets::Button(toolbar, "CopyLogs", "Copy", 110, 38).button->on_click.Add(tab, [&tab, sdk] { tab.CopyLogs(sdk); });
    Widgets::Button(toolbar, "SaveLogs", "Save", 110, 38).button->on_click.Add(tab, [&tab, sdk] { tab.SaveLogs(sdk); });
}

void BuildSDKDebuggingRow(Object& root) {
    RectOf(root).SetSizeDelta({0, Widgets::kRowHeight + 4});
    root.Add<LayoutElement>().SetHeight({.min = Widgets::kRowHeight + 4, .preferred = Widgets::kRowHeight + 4});
    root.Add<Image>().SetColor(Color::Hex(0xffffff, 0.06f));
    Text& title = Widgets::Label(root, "Title", "", 18);
    // The title stops 180 units short of the right edge, which clears the switch: 160 wide plus
    // its 8 unit margin is 168. The row is 4 units taller than the switch, leaving 2 above and 2
    // below it.
    Widgets::SetOffsets(RectOf(title.object()), {0, 0}, {1, 1}, {10, 0}, {-180, 0});
    Widgets::LabelledButton toggle = Widgets::Button(root, "Switch", "Disabled", 160, Widgets::kRowHeight);
    RectOf(toggle.button->object()).Place({1, 0.5f}, {-8, 0}, {160, Widgets::kRowHeight});
    toggle.label->SetColor(Color::Hex(0x202020));

    SDKDebuggingEntry& entry = root.Add<SDKDebuggingEntry>();
    entry.textTitle = title;
    entry.textButton = toggle.label;
    entry.btn = toggle.button;
    entry.img = toggle.image;
}

// The list is left empty here. The component receives the row prototype, the column that rows go
// into and the scroll view around it.
void BuildSDKDebuggingTab(Object& root) {
    RectOf(root).Stretch();
    Widgets::ScrollList list = Widgets::VerticalList(root, "List");
    ContentSDKDebugging& tab = root.Add<ContentSDKDebugging>();
    tab.row_template = SDKDebuggingRow();
    tab.tList = list.content;
    tab.scroll_rect = list.view;
}

// What the sample's command takes, and a line in the logs each time the tab is shown or left.
void BuildSampleTab(Object& root) {
    RectOf(root).Stretch();
    Text& help = Widgets::Label(root, "Help", "cmd_name <value>: Changes some variable", 18);
    help.SetAlignment(Alignment::UpperLeft);
    Widgets::SetOffsets(RectOf(help.object()), {0, 0}, {1, 1}, {10, 10}, {-10, -10});
    // Sits on the tab's root, so switching the whole tab on or off is what raises the two lists.
    EventTrigger& trigger = root.Add<EventTrigger>();
    trigger.EnabledEvent.Bind(trigger, [] { OrvaLogger::Log("TAB_NAME shown"); });
    trigger.DisabledEvent.Bind(trigger, [] { OrvaLogger::Log("TAB_NAME hidden"); });
}

const Template kTabButton{"Kestrune/Console/TabButton", BuildTabButton};
const Template kLogRow{"Kestrune/Console/LogRow", BuildLogRow};
const Template kVersionsTab{"Kestrune/Console/Tabs/Versions",
                            [](Object& root) { BuildTextTab(root, {.toolbar = false}); }};
const Template kLogsTab{"Kestrune/Console/Tabs/Logs", [](Object& root) { BuildTextTab(root, {}); }};
const Template kSDKDebuggingLogsTab{"Kestrune/Console/Tabs/SDKDebuggingLogs",
                                    [](Object& root) { BuildTextTab(root, {.sdk_logs = true}); }};
// Defined ahead of the row template that its builder asks for. That works because builders run on
// first use and not while these constants are being set up.
const Template kSDKDebuggingTab{"Kestrune/Console/Tabs/SDKDebugging", BuildSDKDebuggingTab};
const Template kSDKDebuggingRow{"Kestrune/Console/SDKDebuggingRow", BuildSDKDebuggingRow};
const Template kSampleTab{"Kestrune/Console/Tabs/Sample", BuildSampleTab};

}  // namespace

Ref<Object> TabButton() { return kTabButton.Prototype(); }
Ref<Object> LogRow() { return kLogRow.Prototype(); }
Ref<Object> VersionsTab() { return kVersionsTab.Prototype(); }
Ref<Object> LogsTab() { return kLogsTab.Prototype(); }
Ref<Object> SDKDebuggingLogsTab() { return kSDKDebuggingLogsTab.Prototype(); }
Ref<Object> SDKDebuggingTab() { return kSDKDebuggingTab.Prototype(); }
Ref<Object> SDKDebuggingRow() { return kSDKDebuggingRow.Prototype(); }
Ref<Object> SampleTab() { return kSampleTab.Prototype(); }

}  // namespace Kestrune::Utils::Debug::Console::Templates
