#include "content/screens/game_ui.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content::game_ui {

namespace {

using engine::Color;
using engine::Object;
using engine::RectTransform;
using engine::Vec2;

// Panels use a small texture; big blobs a large circle, so that their edges stay crisp when stretched.
constexpr int kPanelSize = 64;
constexpr float kPanelRadius = 24;  // texture pixels
constexpr int kBlobSize = 512;
constexpr float kBlobRadius = 255;

std::shared_ptr<engine::Texture> MakeRoundedTexture(int size, float radius) {
    auto texture = std::make_shared<engine::Texture>(size, size);
    const float half = size / 2.f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance outside a rounded square, with a pixel of soft edge.
            const float dx = std::max(std::abs(x + 0.5f - half) - (half - radius), 0.f);
            const float dy = std::max(std::abs(y + 0.5f - half) - (half - radius), 0.f);
            const float outside = std::sqrt(dx * dx + dy * dy) - radius;
            texture->SetPixel(x, y, Color{1, 1, 1, std::clamp(0.5f - outside, 0.f, 1.f)});
        }
    }
    texture->MarkChanged();
    return texture;
}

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

engine::Sprite RoundedSprite(float corner_radius) {
    static const std::shared_ptr<const engine::Texture> panel = MakeRoundedTexture(kPanelSize, kPanelRadius);
    static const std::shared_ptr<const engine::Texture> blob = MakeRoundedTexture(kBlobSize, kBlobRadius);
    const bool big = corner_radius > 2 * kPanelRadius;
    const float radius = big ? kBlobRadius : kPanelRadius;
    return {.texture = big ? blob : panel,
            .border = {radius, radius, radius, radius},
            .pixels_per_unit = radius / corner_radius};
}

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
    Rounded(face, fill);
    return panel;
}

engine::Text& Label(Object& parent, std::string text, float size, Color color) {
    Object& object = parent.AddChild("Label");
    object.Add<RectTransform>().Stretch(6);
    auto& label = object.Add<engine::Text>();
    label.SetText(std::move(text)).SetSize(size).SetAlignment(engine::Alignment::MiddleCenter);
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
    Object& face = *panel.Find("Face");
    button.on_press_changed.Add(button, [&face, &panel](bool pressed) {
        face.Get<RectTransform>()->SetAnchoredPosition({0, pressed ? -5.f : 0.f});
        panel.Find("Label")->Get<RectTransform>()->SetAnchoredPosition({0, pressed ? -5.f : 0.f});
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
    return button;
}

}  // namespace content::game_ui
