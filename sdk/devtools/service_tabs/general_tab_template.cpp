/*
 * Builds the General tab in code: a column of rows whose widgets are stored in, or bound to, the
 * ContentGeneral component on the root. That component is added before the rows because they fill
 * its fields and their handlers refer to it. Captions set here are mostly starting values that the
 * component overwrites once it runs. The builders are wrapped in named templates, and GeneralTab
 * hands out the tab's prototype.
 */
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "sdk/devtools/console/console_templates.h"
#include "sdk/devtools/console/console_widgets.h"
#include "sdk/devtools/frame_time_monitor/performance_monitor.h"
#include "sdk/devtools/performance/performance_pop_up_template.h"
#include "sdk/devtools/service_tabs/content_general.h"

namespace Kestrune::Utils::Debug::Console::Templates {

using namespace engine;

namespace {

constexpr float kRow = 44;  // canvas units
constexpr float kSpeedStep = 0.25f;

void BuildHitbox(Object& root) {
    // The parent is the marked button, so filling it makes the tint cover that button's rectangle.
    RectOf(root).Stretch();
    Image& image = root.Add<Image>();
    image.SetColor(Color::Hex(0xff3b30, 0.35f));
    // The mark is drawn over the button; without this it would catch the clicks meant for it.
    image.SetRaycastTarget(false);
}

const Template kHitbox{"Kestrune/Console/Hitbox", BuildHitbox};

Object& Row(Object& parent, std::string name) { return Widgets::Row(parent, std::move(name), kRow, false); }

Text& RowLabel(Object& row, std::string name, std::string text, float width) {
    Text& label = Widgets::Label(row, std::move(name), std::move(text), 18);
    // Equal minimum and preferred widths keep the label from shrinking, so the controls of rows
    // with the same label width line up.
    label.object().Add<LayoutElement>().SetWidth({.min = width, .preferred = width}).SetHeight({.preferred = kRow});
    return label;
}

void BuildGeneralTab(Object& root) {
    RectOf(root).Stretch();
    ContentGeneral& tab = root.Add<ContentGeneral>();
    tab.popUpTemplate = PerformanceMonitor::PerformancePopUpTemplate();
    // Only the prototypes are stored here; ContentGeneral instantiates them when the pop-up or the
    // marks are asked for.
    tab.hitboxTemplate = kHitbox.Prototype();
    Object& column = root.AddChild("Column");
    RectOf(column).Stretch(8);
    column.Add<LineLayout>(false).SetOptions({.spacing = 10, .expand_height = false});

    Object& pop_up = Row(column, "PopUpRow");
    RowLabel(pop_up, "PopUpLabel", "Performance pop-up", 220);
    // OnEnable replaces this caption according to the saved flag and also attaches the click
    // handler, which is why none is bound here.
    Widgets::LabelledButton toggle = Widgets::Button(pop_up, "PerformancePopUpSwitch", "Enable Pop Up", 200, 40);
    tab.performanceMonitorEnableButton = toggle.button;
    tab.performanceMonitorEnableButtonText = toggle.label;

    Object& speed = Row(column, "SpeedRow");
    RowLabel(speed, "SpeedLabel", "Game speed", 220);
    Widgets::Button(speed, "SlowerButton", "-", 60, 40).button->on_click.Bind(tab, [&tab] {
        tab.DecreaseGameSpeed(-kSpeedStep);
    });
    Object& field_box = speed.AddChild("SpeedFieldBox");
    RectOf(field_box).SetSizeDelta({120, 40});
    // The box carries the fixed 120 by 40 size for the row's layout, and the field is built inside
    // it.
    field_box.Add<LayoutElement>().SetWidth({.min = 120, .preferred = 120}).SetHeight({.min = 40, .preferred = 40});
    tab.gameSpeedInput = Widgets::Field(field_box, "GameSpeedField", "1");
    Widgets::Button(speed, "FasterButton", "+", 60, 40).button->on_click.Bind(tab, [&tab] {
        tab.IncreaseGameSpeed(kSpeedStep);
    });

    // The older frame-time monitor, placed here off: the button switches its object on, and from then on it keeps
    // its own canvas for the rest of the run.
    Object& monitor = root.AddChild("FrameTimeMonitor");
    // The leading colons select the class in the global namespace, whatever a nearer scope calls
    // PerformanceMonitor.
    monitor.Add<::PerformanceMonitor>();
    monitor.SetActive(false);
    Object& frame_times = Row(column, "FrameTimesRow");
    RowLabel(frame_times, "FrameTimesLabel", "Frame-time strip", 220);
    Widgets::Button(frame_times, "ShowFrameTimeMonitor", "Show", 200, 40).button->on_click.Bind(monitor, [&monitor] {
        monitor.SetActive(true);
    });

    Object& areas = Row(column, "AreasRow");
    RowLabel(areas, "AreasLabel", "Button click areas", 220);
    Widgets::Button(areas, "ShowButtonAreas", "Show", 200, 40)
        .button->on_click.Bind(tab, &ContentGeneral::TryShowAllButtonsClickArea);

    Object& build = column.AddChild("BuildInfo");
    RectOf(build).SetSizeDelta({0, 80});
    // BuildInfo returns three lines; at text size 16 they fit into 80 units as long as none of
    // them wraps.
    build.Add<LayoutElement>().SetHeight({.min = 80, .preferred = 80});
    tab.buildInfoText = Widgets::Label(build, "BuildInfoText", "", 16);
    tab.buildInfoText->SetAlignment(Alignment::UpperLeft);
    Object& copy_row = Row(column, "CopyRow");
    Widgets::LabelledButton copy = Widgets::Button(copy_row, "CopyInfo", "Copy Info", 160, 40);
    copy.button->on_click.Bind(tab, &ContentGeneral::CopyInfo);
    // CopyInfo changes this caption for three seconds, then RestoreCopyLabel writes "Copy Info"
    // back, so a new caption has to be changed there too.
    tab.copyInfoText = copy.label;
}

const Template kGeneralTab{"Kestrune/Console/Tabs/General", BuildGeneralTab};

}  // namespace

Ref<Object> GeneralTab() { return kGeneralTab.Prototype(); }

}  // namespace Kestrune::Utils::Debug::Console::Templates
