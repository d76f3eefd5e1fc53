#include "content/screens/game_ui.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/kit/widgets/rounded_sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/sound/sound_effects.h"

namespace content::game_ui {

namespace {

using engine::Color;
using engine::Object;
using engine::RectTransform;
using engine::Vec2;

engine::Image& Rounded(Object& object, Color color) {
    auto& image = object.Add<engine::Image>();
    image.SetSprite(RoundedSprite()).SetType(engine::ImageType::Sliced);
    image.SetColor(color);
    return image;
}

void Apply(Object& object, const Place& place) {
    object.Add<RectTransform>().Place(place.anchor, place.position, place.size);
}

Color Darker(Color color) { return Color{color.r * 0.62f, color.g * 0.55f, color.b * 0.6f, color.a}; }

}  // namespace

engine::Sprite RoundedSprite(float corner_radius) { return kit::RoundedSprites::Plain(corner_radius); }

Object& Canvas(std::string name, int sort_order) {
    Object& root = engine::NewObject(std::move(name));
    root.layer = engine::Layer::Ui();
    root.Add<engine::Canvas>().SetScreen({.sort_order = sort_order});
    return root;
}

Object& Panel(Object& parent, std::string name, Place place, Color fill) {
    Object& panel = parent.AddChild(std::move(name));
    Apply(panel, place);
    Object& shadow = panel.AddChild("Shadow");
    shadow.Add<RectTransform>().Stretch(-4).SetAnchoredPosition({6, -10});
    Rounded(shadow, colors::kShadow).SetRaycastTarget(false);
    Object& outline = panel.AddChild("Outline");
    outline.Add<RectTransform>().Stretch(-5);
    Rounded(outline, Darker(fill));
    Object& face = panel.AddChild("Face");
    face.Add<RectTransform>().Stretch(0);
    auto& face_image = face.Add<engine::Image>();
    face_image.SetSprite(kit::RoundedSprites::Face({.radius = 24, .outline = 0})).SetType(engine::ImageType::Sliced);
    face_image.SetColor(fill);
    return panel;
}

engine::Text& Label(Object& parent, std::string text, float size, Color color) {
    Object& object = parent.AddChild("Label");
    object.Add<RectTransform>().Stretch(6);
    auto& label = object.Add<engine::Text>();
    label.SetText(std::move(text)).SetSize(size).SetAlignment(engine::Alignment::MiddleCenter);
    // A line that does not fit its box would not be drawn at all: shrink it instead, as badges and icons need.
    engine::TextStyle style = label.Style();
    style.best_fit = true;
    label.SetStyle(style);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& RoundButton(Object& parent, std::string name, Place place, Color fill, std::string label,
                            float label_size) {
    Object& panel = Panel(parent, std::move(name), place, fill);
    Label(panel, std::move(label), label_size);
    // The face is the hit target, so a tap on the outline counts too.
    auto& button = panel.Add<engine::Button>();
    // Every tap is heard; a handler that plays the same tap in the same frame adds nothing.
    button.on_click.Bind(button, [] { game::SoundEffects::PlayInScene(&game::SoundEffects::ui_click); });
    Object& face = *panel.Find("Face");
    button.on_press_changed.Add(button, [&face, &panel](bool pressed) {
        // A button held while its screen goes is let go with its parts already gone.
        const Vec2 dip{0, pressed ? -5.f : 0.f};
        if (const engine::Ref<RectTransform> rect = face.Get<RectTransform>()) rect->SetAnchoredPosition(dip);
        const engine::Ref<Object> label = panel.Find("Label");
        if (const engine::Ref<RectTransform> rect = label ? label->Get<RectTransform>() : nullptr)
            rect->SetAnchoredPosition(dip);
    });
    return button;
}

engine::Button& IconButton(Object& parent, std::string name, Place place, Color fill,
                           const std::shared_ptr<const engine::Sprite>& icon) {
    engine::Button& button = RoundButton(parent, std::move(name), place, fill, "");
    Object& picture = button.object().Find("Label")->AddChild("Icon");
    picture.Add<RectTransform>().Stretch(std::min(place.size.x, place.size.y) * 0.12f);
    auto& image = picture.Add<engine::Image>();
    image.SetSprite(*icon).SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    // The picture is what a switch such as sound on and off swaps.
    button.target_graphic = &image;
    return button;
}

}  // namespace content::game_ui
