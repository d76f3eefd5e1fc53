#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "sdk/devtools/console/console_templates.h"
#include "sdk/devtools/console/console_widgets.h"
#include "sdk/devtools/saved_data_tab/confirmation_dialog_popup.h"
#include "sdk/devtools/saved_data_tab/content_saved_data.h"
#include "sdk/devtools/saved_data_tab/create_snapshot_popup.h"
#include "sdk/devtools/saved_data_tab/login_form.h"
#include "sdk/devtools/saved_data_tab/saved_data_snapshot_entry.h"

namespace Kestrune::Utils::Debug::Console::Templates {

using namespace engine;

namespace {

constexpr float kBarHeight = 44;     // canvas units
constexpr float kStatusHeight = 30;  // canvas units

Dropdown& SmallDropdown(Object& parent, std::string name) {
    Object& object = parent.AddChild(std::move(name));
    RectOf(object).SetSizeDelta({88, 38});
    object.Add<LayoutElement>().SetWidth({.min = 88, .preferred = 88}).SetHeight({.min = 38, .preferred = 38});
    Image& image = object.Add<Image>();
    image.SetColor(Widgets::kButton);
    Dropdown& dropdown = object.Add<Dropdown>();
    dropdown.target_graphic = image;
    dropdown.caption = Widgets::Label(object, "Caption", "", 16);
    RectOf(dropdown.caption->object()).Stretch(6);
    dropdown.list_style.item_height = 36;
    dropdown.list_style.text_size = 16;
    dropdown.list_style.max_height = 120;
    return dropdown;
}

// A box in the middle of the tab, over everything in it, hidden until asked for.
Object& Popup(Object& parent, std::string name, Vec2 size) {
    Object& shade = Widgets::Panel(parent, std::move(name), Color::Hex(0x000000, 0.5f));
    Object& box = Widgets::Panel(shade, "Box", Color::Hex(0x2c323b));
    RectOf(box).Place({0.5f, 0.5f}, {0, 0}, size);
    shade.SetActive(false);
    return box;
}

void BuildSnapshotRow(Object& root, const std::string& suffix) {
    RectOf(root).SetSizeDelta({0, 44});
    root.Add<LayoutElement>().SetHeight({.min = 44, .preferred = 44});
    root.Add<Image>().SetColor(Color::Hex(0xffffff, 0.06f));
    Text& label = Widgets::Label(root, "Label", "", 17);
    Widgets::SetOffsets(RectOf(label.object()), {0, 0}, {1, 1}, {10, 0}, {-240, 0});
    Widgets::LabelledButton load = Widgets::Button(root, "Load" + suffix, "Load", 100, 36);
    RectOf(load.button->object()).Place({1, 0.5f}, {-124, 0}, {100, 36});
    Widgets::LabelledButton remove = Widgets::Button(root, "Delete" + suffix, "Delete", 100, 36);
    RectOf(remove.button->object()).Place({1, 0.5f}, {-8, 0}, {100, 36});

    SavedDataSnapshotEntry& entry = root.Add<SavedDataSnapshotEntry>();
    entry.label = label;
    load.button->on_click.Bind(entry, &SavedDataSnapshotEntry::OnClickLoad);
    remove.button->on_click.Bind(entry, &SavedDataSnapshotEntry::OnClickDelete);
}

const Template kSnapshotRow{"Kestrune/Console/SnapshotRow", [](Object& root) { BuildSnapshotRow(root, ""); }};
const Template kOnlineSnapshotRow{"Kestrune/Console/OnlineSnapshotRow",
                                  [](Object& root) { BuildSnapshotRow(root, "Online"); }};

ConfirmationDialogPopup& BuildConfirmation(Object& tab, const std::string& suffix) {
    Object& box = Popup(tab, "ConfirmationDialog" + suffix, {520, 170});
    ConfirmationDialogPopup& dialog = box.Parent()->Add<ConfirmationDialogPopup>();
    Text& label = Widgets::Label(box, "Label", "", 20);
    label.SetAlignment(Alignment::MiddleCenter);
    Widgets::SetOffsets(RectOf(label.object()), {0, 0}, {1, 1}, {12, 60}, {-12, -10});
    Widgets::LabelledButton cancel = Widgets::Button(box, "CancelDelete" + suffix, "Cancel", 150, 44);
    RectOf(cancel.button->object()).Place({0.5f, 0}, {-90, 12}, {150, 44});
    Widgets::LabelledButton confirm = Widgets::Button(box, "ConfirmDelete" + suffix, "Delete", 150, 44);
    RectOf(confirm.button->object()).Place({0.5f, 0}, {90, 12}, {150, 44});
    dialog.label = label;
    dialog.cancel_label = cancel.label;
    dialog.confirm_label = confirm.label;
    cancel.button->on_click.Bind(dialog, &ConfirmationDialogPopup::Cancel);
    confirm.button->on_click.Bind(dialog, &ConfirmationDialogPopup::Confirm);
    return dialog;
}

CreateSnapshotPopup& BuildNamePopup(Object& tab, const std::string& suffix) {
    Object& box = Popup(tab, "CreateSnapshotPopup" + suffix, {520, 190});
    Object& shade = *box.Parent();
    CreateSnapshotPopup& popup = box.Add<CreateSnapshotPopup>();
    Text& title = Widgets::Label(box, "Title", "Snapshot name", 20);
    Widgets::SetOffsets(RectOf(title.object()), {0, 1}, {1, 1}, {14, -44}, {-14, -8});
    Object& field_area = box.AddChild("FieldArea");
    Widgets::SetOffsets(RectOf(field_area), {0, 1}, {1, 1}, {14, -100}, {-14, -52});
    popup.input_field = Widgets::Field(field_area, "NameField" + suffix, "Name");
    Widgets::LabelledButton cancel = Widgets::Button(box, "Cancel" + suffix, "Cancel", 150, 44);
    RectOf(cancel.button->object()).Place({0.5f, 0}, {-90, 14}, {150, 44});
    Widgets::LabelledButton confirm = Widgets::Button(box, "Confirm" + suffix, "Save", 150, 44);
    RectOf(confirm.button->object()).Place({0.5f, 0}, {90, 14}, {150, 44});
    popup.cancel_button = cancel.button;
    popup.confirm_button = confirm.button;
    Ref<Object> shade_ref = shade;
    popup.ConfirmedEvent.Bind(popup, [shade_ref](const std::string&) { shade_ref->SetActive(false); });
    popup.CanceledEvent.Bind(popup, [shade_ref] { shade_ref->SetActive(false); });
    return popup;
}

LoginForm& BuildLoginForm(Object& panel) {
    Object& shade = Widgets::Panel(panel, "LoginForm", Color::Hex(0x1e2228));
    LoginForm& form = shade.Add<LoginForm>();
    Object& box = shade.AddChild("Box");
    RectOf(box).Place({0.5f, 0.5f}, {0, 40}, {440, 260});
    Text& title = Widgets::Label(box, "Title", "Snapshot server login", 20);
    Widgets::SetOffsets(RectOf(title.object()), {0, 1}, {1, 1}, {0, -36}, {0, 0});
    Object& user = box.AddChild("UserArea");
    Widgets::SetOffsets(RectOf(user), {0, 1}, {1, 1}, {0, -90}, {0, -44});
    form.username_input = Widgets::Field(user, "UsernameField", "User name");
    Object& password = box.AddChild("PasswordArea");
    Widgets::SetOffsets(RectOf(password), {0, 1}, {1, 1}, {0, -144}, {0, -98});
    form.password_input = Widgets::Field(password, "PasswordField", "Password", true);
    Widgets::LabelledButton login = Widgets::Button(box, "LoginButton", "Log In", 160, 44);
    RectOf(login.button->object()).Place({0.5f, 1}, {0, -154}, {160, 44});
    form.login_button = login.button;
    Text& info = Widgets::Label(box, "LoginInfo", "", 17);
    info.SetAlignment(Alignment::MiddleCenter);
    Widgets::SetOffsets(RectOf(info.object()), {0, 0}, {1, 0}, {0, 0}, {0, 50});
    form.info_message = info;
    return form;
}

void BuildPanel(Object& tab, SavedDataManager::SnapshotStorageType kind, Vec2 anchor_min, Vec2 anchor_max) {
    const bool online = kind == SavedDataManager::SnapshotStorageType::Online;
    const std::string suffix = online ? "Online" : "";
    Object& panel_object = tab.AddChild(online ? "Panel-Online" : "Panel-Local");
    Widgets::SetOffsets(RectOf(panel_object), anchor_min, anchor_max, {online ? 4.f : 0.f, 0},
                        {online ? 0.f : -4.f, 0});
    ContentSavedData& panel = panel_object.Add<ContentSavedData>();
    panel.storage_type = kind;
    panel.row_template = online ? kOnlineSnapshotRow.Prototype() : kSnapshotRow.Prototype();

    Object& bar = panel_object.AddChild("Toolbar" + suffix);
    Widgets::SetOffsets(RectOf(bar), {0, 1}, {1, 1}, {0, -kBarHeight}, {0, 0});
    bar.Add<LineLayout>(true).SetOptions({.padding = {4, 4, 3, 3},
                                          .spacing = 6,
                                          .child_alignment = Alignment::MiddleLeft,
                                          .expand_width = false,
                                          .expand_height = false});
    panel.sort_parameter_dropdown = SmallDropdown(bar, "SortBy" + suffix);
    panel.sort_order_dropdown = SmallDropdown(bar, "SortOrder" + suffix);
    Widgets::LabelledButton refresh = Widgets::Button(bar, "Refresh" + suffix, "Refresh", 90, 38);
    refresh.button->on_click.Bind(panel, &ContentSavedData::OnRefreshEntriesClicked);
    panel.refresh_entries_button = refresh.button;
    Widgets::Button(bar, "ResetSavedData" + suffix, "Reset Data", 110, 38)
        .button->on_click.Bind(panel, &ContentSavedData::OnResetClicked);
    Widgets::LabelledButton create =
        Widgets::Button(bar, "NewSnapshot" + suffix, online ? "Upload" : "Snapshot", 130, 38);

    Text& status = Widgets::Label(panel_object, "Status" + suffix, "", 17);
    Widgets::SetOffsets(RectOf(status.object()), {0, 1}, {1, 1}, {8, -kBarHeight - kStatusHeight}, {-8, -kBarHeight});
    panel.info_text = status;

    Object& list_area = panel_object.AddChild("ListArea");
    Widgets::SetOffsets(RectOf(list_area), {0, 0}, {1, 1}, {0, 0}, {0, -kBarHeight - kStatusHeight});
    panel.snapshots_group = Widgets::VerticalList(list_area, "List").content;

    panel.popup = BuildConfirmation(panel_object, suffix);
    CreateSnapshotPopup& name_popup = BuildNamePopup(panel_object, suffix);
    panel.create_snapshot_popup = name_popup;
    Ref<CreateSnapshotPopup> popup_ref = name_popup;
    create.button->on_click.Bind(panel, [popup_ref] {
        popup_ref->input_field->SetText("", false);
        popup_ref->input_text.clear();
        popup_ref->confirm_button->SetInteractable(false);
        popup_ref->object().Parent()->SetActive(true);
    });
    if (online) panel.login_screen = BuildLoginForm(panel_object);
}

void BuildSavedDataTab(Object& root) {
    RectOf(root).Stretch();
    BuildPanel(root, SavedDataManager::SnapshotStorageType::Local, {0, 0}, {0.5f, 1});
    BuildPanel(root, SavedDataManager::SnapshotStorageType::Online, {0.5f, 0}, {1, 1});
}

const Template kSavedDataTab{"Kestrune/Console/Tabs/SavedData", BuildSavedDataTab};

}  // namespace

Ref<Object> SavedDataTab() { return kSavedDataTab.Prototype(); }

}  // namespace Kestrune::Utils::Debug::Console::Templates
