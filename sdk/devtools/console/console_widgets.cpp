/*
 * Builds the console's basic interface pieces as children of a given parent: panels, labels,
 * buttons, text fields, rows and scrolling lists. Each builder creates an object, sizes it, adds
 * its components and returns what callers may want to adjust further. Button and Field make their
 * captions with Label, so a change to the label defaults reaches them as well.
 */
#include "sdk/devtools/console/console_widgets.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

namespace Kestrune::Utils::Debug::Console::Widgets {

using namespace engine;

// The size delta is the size relative to the anchored span, and the position is that of the pivot.
// For offsets (6, 2) and (-130, -4) the delta is (-136, -6); with a centred pivot the position
// becomes (6 - 68, 2 - 3), or (-62, -1). The pivot is read here, so set it before calling.
void SetOffsets(RectTransform& rect, Vec2 anchor_min, Vec2 anchor_max, Vec2 offset_min, Vec2 offset_max) {
    rect.SetAnchors(anchor_min, anchor_max);
    const Vec2 pivot = rect.Pivot();
    rect.SetSizeDelta(offset_max - offset_min);
    rect.SetAnchoredPosition(offset_min + (offset_max - offset_min) * pivot);
}

Object& Panel(Object& parent, std::string name, Color color) {
    Object& panel = parent.AddChild(std::move(name));
    RectOf(panel).Stretch();
    panel.Add<Image>().SetColor(color);
    return panel;
}

Text& Label(Object& parent, std::string name, std::string text, float size) {
    Object& object = parent.AddChild(std::move(name));
    RectOf(object).Stretch();
    Text& label = object.Add<Text>();
    label.SetStyle({.size = size, .alignment = Alignment::MiddleLeft});
    label.SetColor(kTextColor);
    label.SetText(std::move(text));
    // Lets taps through to whatever lies beneath, so a caption does not block its own button or
    // row.
    label.SetRaycastTarget(false);
    return label;
}

LabelledButton Button(Object& parent, std::string name, std::string text, float width, float height) {
    Object& object = parent.AddChild(std::move(name));
    RectOf(object).SetSizeDelta({width, height});
    object.Add<LayoutElement>()
        .SetWidth({.min = width, .preferred = width})
        .SetHeight({.min = height, .preferred = height});
    LabelledButton made;
    made.image = object.Add<Image>();
    made.image->SetColor(kButton);
    made.button = object.Add<engine::Button>();
    made.button->target_graphic = made.image;
    Text& label = Label(object, "Text", std::move(text));
    label.SetAlignment(Alignment::MiddleCenter);
    RectOf(label.object()).Stretch(4);
    made.label = label;
    return made;
}

// The typed text and the hint are two labels over the same area. Both replace the near-white label
// colour, which would hardly show on the light field background.
TextField& Field(Object& parent, std::string name, std::string placeholder, bool password) {
    Object& object = parent.AddChild(std::move(name));
    RectOf(object).Stretch();
    object.Add<Image>().SetColor(kField);
    TextField& field = object.Add<TextField>();
    field.SetOptions({.password = password});
    Text& text = Label(object, "Text", "");
    text.SetColor(Color::Hex(0x202020));
    RectOf(text.object()).Stretch(6);
    field.text_component = text;
    Text& hint = Label(object, "Placeholder", std::move(placeholder));
    hint.SetColor(Color::Hex(0x808080));
    RectOf(hint.object()).Stretch(6);
    field.placeholder = hint;
    return field;
}

ScrollList VerticalList(Object& parent, std::string name, float spacing) {
    Object& view = parent.AddChild(std::move(name));
    RectOf(view).Stretch();
    view.Add<Image>().SetColor(Color::Hex(0x000000, 0.25f));
    // Keeps rows that have scrolled out of the view from being drawn over its neighbours.
    view.Add<Mask>();
    ScrollList list;
    list.view = view.Add<ScrollView>();
    list.view->SetOptions({.horizontal = false, .movement = ScrollMovement::Clamped, .inertia = false});
    Object& content = view.AddChild("Content");
    // The column hangs from the view's top edge with its pivot there, so it grows downwards and
    // the first row stays in place when the fitter below raises its height. The anchors span the
    // full width, so the fitter leaves the width alone.
    RectOf(content).SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
    content.Add<LineLayout>(false).SetOptions({.padding = {4, 4, 4, 4}, .spacing = spacing, .expand_height = false});
    content.Add<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    list.view->content = RectOf(content);
    list.content = content;
    return list;
}

Object& Row(Object& parent, std::string name, float height, bool padded) {
    Object& row = parent.AddChild(std::move(name));
    RectOf(row).SetSizeDelta({0, height});
    row.Add<LayoutElement>().SetHeight({.min = height, .preferred = height});
    LineLayoutOptions options{
        .spacing = 8, .child_alignment = Alignment::MiddleLeft, .expand_width = false, .expand_height = false};
    // The padding comes out of the row's height: a padded row of 40 leaves 36 units between its
    // upper and lower margins.
    if (padded) options.padding = {4, 4, 2, 2};
    row.Add<LineLayout>(true).SetOptions(options);
    return row;
}

}  // namespace Kestrune::Utils::Debug::Console::Widgets
