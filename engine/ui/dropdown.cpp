/*
 * Shows the picked option as a caption and, on a click, builds a separate canvas with a scrolling
 * list of the options. The reference list_ is what says whether the list is open: Show sets it,
 * and Hide destroys the canvas and clears it. An item's button goes through Pick, which closes the
 * list and then sets the value, while a press elsewhere reaches only Hide. SetOptions and SetValue
 * keep value_ a valid index, or 0 without options, and the caption and the list index options_
 * with it unchecked.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// Over every other canvas.
constexpr int kListSortOrder = 30000;

// The variable left is where the label's room begins: 16 without an image, and with one at an item
// height of 72 the icon's side is 56, so it becomes 16 + 56 + 12 = 84. Neither icon nor label is a
// raycast target, which leaves the item's background to take the press.
void DefaultItem(Object& item, const DropdownOption& option, const DropdownListStyle& style) {
    float left = 16;
    if (option.image) {
        Object& icon = item.AddChild("Image");
        const float side = style.item_height - 16;
        RectOf(icon)
            .SetAnchors({0, 0.5f}, {0, 0.5f})
            .SetPivot({0, 0.5f})
            .SetAnchoredPosition({left, 0})
            .SetSizeDelta({side, side});
        icon.Add<Image>().SetSprite(*option.image).SetPreserveAspect(true).SetRaycastTarget(false);
        left += side + 12;
    }
    Object& label = item.AddChild("Label");
    RectOf(label).Stretch().SetAnchoredPosition({(left - 16) / 2 + 8, 0}).SetSizeDelta({-left - 16, 0});
    Text& text = label.Add<Text>();
    text.SetText(option.text)
        .SetStyle({.size = style.text_size, .alignment = Alignment::MiddleLeft, .best_fit = true})
        .SetRaycastTarget(false);
    text.SetColor(style.text_color);
}

}  // namespace

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    options_ = std::move(options);
    // A value past the new end moves to the last option, 4 becoming 2 when three remain, and
    // on_value_changed does not hear of it.
    value_ = options_.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options_.size()) - 1);
    // An open list still shows the old options, and its buttons hold indices into them.
    if (IsOpen()) Hide();
    ShowCaption();
}

void Dropdown::SetValue(int value, bool notify) {
    value = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    // Compared after clamping, so asking for 9 while the last of three options is picked changes
    // nothing and notifies nobody.
    if (value == value_) return;
    value_ = value;
    ShowCaption();
    // Invoked last, so listeners find the new value and caption in place.
    if (notify) on_value_changed.Invoke(value_);
}

void Dropdown::ShowCaption() {
    const DropdownOption* option = options_.empty() ? nullptr : &options_[value_];
    if (caption) caption->SetText(option ? option->text : std::string());
    if (caption_image) {
        // Disabled for an option without an image, or the previous option's sprite would stay on
        // show.
        caption_image->SetEnabled(option && option->image);
        if (option && option->image) caption_image->SetSprite(*option->image);
    }
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsRunning() || !IsInteractable()) return;
    if (IsOpen()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    if (IsOpen() || options_.empty()) return;
    const Ref<Canvas> own = RectOf(object()).GetCanvas();
    if (!own || own->Mode() != CanvasMode::Screen) return;
    const DropdownListStyle& style = list_style;

    Object& root = NewObject("Dropdown List");
    root.layer = object().layer;
    // Taking over the dropdown's own canvas options keeps the scaling alike, so lengths divided by
    // its scale factor below fit the list's canvas.
    ScreenCanvas screen = own->ScreenOptions();
    screen.sort_order = kListSortOrder;
    root.Add<Canvas>().SetScreen(screen);
    RectOf(root);
    list_ = root;

    // A press anywhere outside the list closes it.
    Object& blocker = root.AddChild("Blocker");
    // Added before the panel, so it lies beneath it and gets only the presses that miss the panel.
    RectOf(blocker).Stretch();
    // Invisible, but there to be hit.
    blocker.Add<Image>().SetColor(Color{0, 0, 0, 0});
    blocker.Add<Button>().on_click.Add(*this, [this] { Hide(); });

    // Under the dropdown, or over it when there is no room below.
    const float scale = own->ScaleFactor();
    const Rect anchor = RectOf(object()).ScreenRect();
    // Five options at the default style need 5 * 72 + 2 * 6 = 372 units; ten would need 732 and
    // are cut to 400, the rest being reached by scrolling.
    const float content_height = options_.size() * style.item_height + 2 * style.padding;
    const float height = std::min(content_height, style.max_height);
    const float below = anchor.y / scale;
    // Without full room below, the larger side wins. At scale 2 on a screen 1080 high, a dropdown
    // from y 200 to 280 has 100 units below and 400 above, so a list of 372 opens upwards.
    const bool downwards = below >= height || below >= Screen::Height() / scale - anchor.Max().y / scale;
    Object& panel = root.AddChild("Panel");
    RectOf(panel)
        .SetAnchors({0, 0}, {0, 0})
        .SetPivot({0, downwards ? 1.f : 0.f})
        .SetAnchoredPosition({anchor.x / scale, downwards ? anchor.y / scale : anchor.Max().y / scale})
        .SetSizeDelta({anchor.width / scale, height});
    panel.Add<Image>().SetColor(style.panel_color);
    panel.Add<Mask>();
    ScrollView& scroll = panel.Add<ScrollView>();
    scroll.SetOptions({.horizontal = false, .movement = ScrollMovement::Clamped});

    Object& content = panel.AddChild("Content");
    // Hangs from the panel's top edge at its full height; the panel's mask hides what reaches past
    // it.
    RectOf(content).SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, content_height});
    content.Add<LineLayout>(false).SetOptions({.padding = {style.padding, style.padding, style.padding, style.padding},
                                               .control_height = true,
                                               .expand_height = false});
    scroll.content = RectOf(content);

    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        Object& item = content.AddChild("Item " + std::to_string(i));
        RectOf(item);
        item.Add<LayoutElement>().SetHeight({.preferred = style.item_height});
        Image& background = item.Add<Image>();
        background.SetColor(i == value_ ? style.selected_color : style.item_color);
        Button& button = item.Add<Button>();
        button.target_graphic = background;
        button.on_click.Add(*this, [this, i] { Pick(i); });
        if (style.build_item) {
            style.build_item(item, options_[i], i == value_);
        } else {
            DefaultItem(item, options_[i], style);
        }
    }
    // Scrolled so that the picked option shows.
    if (content_height > height && options_.size() > 1) {
        // Position 1 is the top and 0 the bottom: option 3 of ten, counted from 0, gives 1 - 3 /
        // 9, about 0.67. The test for more than one option keeps the divisor above zero.
        scroll.SetNormalizedPosition({0, 1 - static_cast<float>(value_) / (options_.size() - 1)});
    }
}

void Dropdown::Hide() {
    if (!list_) return;
    Destroy(list_);
    list_ = nullptr;
}

void Dropdown::Pick(int index) {
    // Closed first, so that listeners to the value find the list gone. Picking the current option
    // just closes it.
    Hide();
    SetValue(index);
}

void Dropdown::OnStart() {
    Selectable::OnStart();
    ShowCaption();
}

void Dropdown::OnDisable() {
    // The list is a root object of its own, not a child, so it would otherwise stay on screen
    // without its dropdown.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace engine
