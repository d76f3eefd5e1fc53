/*
 * Makes simple UI pieces out of one shared, generated texture. Rounded puts a tinted, sliced image
 * on an object, Box makes a placed child, and Label adds text; PushButton stacks these into a
 * shadow, an outline, a face and a caption. Only the outline's image is left to take taps, since
 * the other layers switch off their raycast target.
 */
#include "content/screens/ui_parts.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content::ui {
namespace {

// Both the corner radius in the texture and the slice border in Rounded, which must agree or the
// curve would be stretched.
constexpr int kCornerPixels = 24;

// The cache holds only a weak reference: the texture lives as long as someone uses it, and is
// painted again if asked for after that.
std::shared_ptr<engine::Texture> RoundedTexture() {
    static std::weak_ptr<engine::Texture> kept;
    if (auto texture = kept.lock()) return texture;
    // Two corners and a flat middle of 4 pixels, 52 in total; the middle is what slicing
    // stretches.
    constexpr int kSize = kCornerPixels * 2 + 4;
    auto texture = engine::Texture::Painted(kSize, kSize, [](engine::Texture& texture) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Distance outside the inner square whose corners are rounded off.
                const float dx = std::max(0.f, std::abs(x + 0.5f - kSize / 2.f) - (kSize / 2.f - kCornerPixels));
                const float dy = std::max(0.f, std::abs(y + 0.5f - kSize / 2.f) - (kSize / 2.f - kCornerPixels));
                // Alpha falls from one to zero across the rim. The corner pixel has dx = dy =
                // 23.5, a distance of about 33.2, and is clear; the middle of a side has 23.5 and
                // 0, and is opaque.
                const float alpha = std::clamp(kCornerPixels + 0.5f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                texture.SetPixel(x, y, engine::Color{1, 1, 1, alpha});
            }
        }
    });
    kept = texture;
    return texture;
}

}  // namespace

engine::Image& Rounded(engine::Object& object, engine::Color color) {
    engine::Image& image = object.Add<engine::Image>();
    const float border = kCornerPixels;
    image.SetSprite(engine::Sprite::Whole(RoundedTexture(), {border, border, border, border}));
    image.SetType(engine::ImageType::Sliced);
    image.SetColor(color);
    return image;
}

engine::Object& Box(engine::Object& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                    engine::Vec2 size) {
    engine::Object& box = parent.AddChild(std::move(name));
    box.Add<engine::RectTransform>().Place(anchor, position, size);
    return box;
}

void Label(engine::Object& object, std::string text, float size, engine::Color color) {
    engine::Text& label = object.Add<engine::Text>();
    label.SetText(std::move(text));
    // The text may shrink to fit its box, but not below 22.
    label.SetStyle({.size = size, .alignment = engine::Alignment::MiddleCenter, .best_fit = true, .min_size = 22});
    label.SetColor(color);
    label.SetRaycastTarget(false);
}

engine::Object& PushButton(engine::Object& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size, std::string label, engine::Color face) {
    // The shadow is a sibling added before the button, so it lies behind it. It does not follow
    // when the returned object is moved, hidden or destroyed.
    engine::Object& shadow = Box(parent, name + "Shadow", anchor, position + engine::Vec2{0, -6}, size);
    Rounded(shadow, engine::Color::Hex(0x3a2f4a, 0.35f)).SetRaycastTarget(false);
    engine::Object& button = Box(parent, std::move(name), anchor, position, size);
    Rounded(button, kInk);
    // Taking 10 off the size leaves a 5-unit rim of ink as the outline: a 200 by 80 button has a
    // 190 by 70 face and a 176 by 64 label.
    engine::Object& inner = Box(button, "Face", {0.5f, 0.5f}, {0, 0}, size - engine::Vec2{10, 10});
    Rounded(inner, face).SetRaycastTarget(false);
    engine::Object& text = Box(inner, "Label", {0.5f, 0.5f}, {0, 0}, size - engine::Vec2{24, 16});
    Label(text, std::move(label), 30, kInk);
    // Needs the image that Rounded added to the button above.
    button.Add<engine::Button>().target_graphic = button.Get<engine::Image>();
    return button;
}

}  // namespace content::ui
