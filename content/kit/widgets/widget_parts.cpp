/*
 * Builds the pieces that widgets are put together from: placed children, rimmed faces, text, emoji
 * and shapes made of triangles. The builders add to an object the caller passes in and mostly
 * return references into that tree. Anything pressable starts with AddFatFace, because
 * MakePressable and AddDip work on the FatFace it returns. Drawings are deferred: AddDrawing
 * stores a function, which fills the geometry later through helpers such as AddDisc and
 * AddTriangle.
 */
#include "content/kit/widgets/widget_parts.h"

#include "content/kit/widgets/press_dip.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace kit::detail {

using namespace engine;

namespace {
constexpr float kShadowBlur = 7;
}

Color RimColor(Color face) { return palette::Shade(face, 0.7f); }

// Width and height are settled apart. An axis at zero or less in the place takes the usual size,
// and the least size comes last, so it lifts given and usual sizes alike. A place of {0, 44} with
// usual {100, 60} and least {120, 40} gives {100, 44}, then {120, 44}.
Object& PlacedChild(Object& parent, std::string name, const Place& place, Vec2 usual, Vec2 least) {
    Object& child = parent.AddChild(std::move(name));
    const Vec2 size{place.size.x > 0 ? place.size.x : usual.x, place.size.y > 0 ? place.size.y : usual.y};
    const Vec2 placed = glm::max(size, least);
    RectOf(child).Place(place.anchor, place.position, placed);
    // In a row or column the group places it, at the size it was given.
    if (parent.Get<LayoutGroup>()) {
        child.Add<LayoutElement>().SetWidth({placed.x, placed.x, 0}).SetHeight({placed.y, placed.y, 0});
    }
    return child;
}

FatFace AddFatFace(Object& root, Color color, const FaceStyle& style, float drop, bool hits) {
    Object& shadow = root.AddChild("Shadow");
    // The rectangle grows by the blur on every side and then moves down. With a drop of 8 it
    // reaches 15 units below the root, while its top edge lies 1 unit under the root's top.
    RectOf(shadow).Stretch(-kShadowBlur).SetAnchoredPosition({0, -drop});
    Image& blot = shadow.Add<Image>();
    blot.SetSprite(RoundedSprites::Shadow(style.radius, kShadowBlur)).SetType(ImageType::Sliced);
    blot.SetColor(widget_colors::kShadow);
    blot.SetRaycastTarget(false);

    // The body is the rim, in a deep shade of the face's own colour as the palette shades everything; it is what
    // dips, carrying the face inside it.
    Object& body = root.AddChild("Face");
    RectOf(body).Stretch();
    Image& rim = body.Add<Image>();
    rim.SetSprite(RoundedSprites::Plain(style.radius)).SetType(ImageType::Sliced);
    rim.SetColor(RimColor(color));
    // The rim shows as a band around the fill, so it takes the same setting; otherwise a tap on
    // the band would behave unlike one on the face.
    rim.SetRaycastTarget(hits);

    Object& fill = body.AddChild("Fill");
    RectOf(fill).Stretch(style.outline);
    Image& image = fill.Add<Image>();
    image.SetSprite(RoundedSprites::Face(style)).SetType(ImageType::Sliced);
    image.SetColor(color);
    image.SetRaycastTarget(hits);
    // Fill goes first and body last. Both are plain objects, so swapping them would still compile
    // but put content on the rim.
    return {fill, image, body};
}

Text& AddText(Object& object, std::string text, float size, Color color, Alignment alignment) {
    Text& label = object.Add<Text>();
    label.SetText(std::move(text));
    // Two cases meet here. A size above kMinText may shrink down to kMinText to fit; a smaller one
    // starts at kMinText and may shrink back to the size asked for. Were kMinText 20, a size of 40
    // would range from 20 to 40, and 14 from 14 to 20.
    label.SetStyle({.size = std::max(size, kMinText),
                    .alignment = alignment,
                    .best_fit = true,
                    .min_size = std::min(kMinText, size)});
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

void AddTextShadow(Object& text, Color ground) {
    Shadow& shadow = text.Add<Shadow>();
    shadow.effect_color = palette::Shade(ground, 0.55f).WithAlpha(0.75f);
    shadow.distance = {0, -3};
}

Text& AddEmoji(Object& parent, std::string emoji, float size, Vec2 anchor, Vec2 position) {
    Object& holder = parent.AddChild("Icon");
    // Colour glyphs reach a little past their em, so the box is a quarter larger.
    RectOf(holder).Place(anchor, position, Vec2(size * 1.25f));
    Text& text = AddText(holder, std::move(emoji), size, {}, Alignment::MiddleCenter);
    // AddText's fitting is undone here, so the glyph keeps its size and may spill out of the box
    // instead of shrinking.
    TextStyle style = text.Style();
    style.horizontal = HorizontalOverflow::Overflow;
    style.vertical = VerticalOverflow::Overflow;
    style.best_fit = false;
    text.SetStyle(style);
    return text;
}

Object& AddCoin(Object& parent, float size, Vec2 anchor, Vec2 position) {
    Object& holder = parent.AddChild("Coin");
    RectOf(holder).Place(anchor, position, Vec2(size));
    AddDrawing(holder, "Drawing", [](UiGeometry& out, const engine::Rect& r) {
        const Vec2 c = r.Center();
        const float radius = std::min(r.width, r.height) / 2;
        const Color gold = palette::kYellow;
        // Later discs cover earlier ones, so this one shows mostly as a crescent below. At radius
        // 50 it reaches 52 units under the centre and the next disc 46, while at the top it stops
        // at 44 and is hidden.
        AddDisc(out, c + Vec2(0, -radius * 0.08f), radius * 0.96f, palette::Shade(palette::kOrange, 0.45f));  // edge
        AddDisc(out, c, radius * 0.92f, palette::Shade(gold, 0.15f));
        AddDisc(out, c + Vec2(0, radius * 0.04f), radius * 0.74f, gold);
        // A five-pointed star in the middle, lighter than the coin.
        const Color star = palette::Lighten(gold, 0.55f);
        const Vec2 middle = c + Vec2(0, radius * 0.04f);
        // Turns are tenths of a circle: even ones are tips, odd ones notches. Each pass draws one
        // tip as two triangles with the notches beside it. For i = 0 the tip is at 90 degrees, the
        // notches at 126 and 54; turn -1 lands where turn 9 would.
        for (int i = 0; i < 5; ++i) {
            const auto at = [&](float turn, float length) {
                const float angle = kPi / 2 + turn * 2 * kPi / 10;
                return middle + Vec2(std::cos(angle), std::sin(angle)) * length;
            };
            const float outer = radius * 0.5f;
            const float inner = radius * 0.22f;
            AddTriangle(out, middle, at(2.f * i, outer), at(2.f * i + 1, inner), star);
            AddTriangle(out, middle, at(2.f * i - 1, inner), at(2.f * i, outer), star);
        }
    });
    return holder;
}

void AddTriangle(UiGeometry& out, Vec2 a, Vec2 b, Vec2 c, Color color) {
    out.UseTexture(nullptr);
    const auto i = out.AddVertex(a, {}, color);
    out.AddTriangle(i, out.AddVertex(b, {}, color), out.AddVertex(c, {}, color));
}

void AddDisc(UiGeometry& out, Vec2 center, float radius, Color color) {
    out.UseTexture(nullptr);
    constexpr int kSides = 20;
    const auto middle = out.AddVertex(center, {}, color);
    std::uint32_t first = 0;
    std::uint32_t previous = 0;
    for (int i = 0; i <= kSides; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kSides;
        // The last step reuses the first rim vertex, so the fan of 20 triangles closes without a
        // seam.
        const auto rim =
            i == kSides ? first : out.AddVertex(center + radius * Vec2(std::cos(angle), std::sin(angle)), {}, color);
        if (i == 0)
            first = rim;
        else
            out.AddTriangle(middle, previous, rim);
        previous = rim;
    }
}

void AddStroke(UiGeometry& out, Vec2 a, Vec2 b, float width, Color color) {
    const Vec2 along = Normalized(b - a);
    // This is half the width, at right angles to the stroke. From (0, 0) to (10, 0) at width 4 it
    // is (0, 2), and the end discs carry the stroke from x = -2 to 12.
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
    out.UseTexture(nullptr);
    out.AddQuad({a - side, b - side, b + side, a + side}, {Vec2(), Vec2(), Vec2(), Vec2()}, color);
    AddDisc(out, a, width / 2, color);
    AddDisc(out, b, width / 2, color);
}

CustomGraphic& AddDrawing(Object& parent, std::string name, std::function<void(UiGeometry&, const Rect&)> fill) {
    Object& object = parent.AddChild(std::move(name));
    RectOf(object).Stretch();
    CustomGraphic& drawing = object.Add<CustomGraphic>();
    // The function is kept and run later, so whatever it captures by reference has to outlive the
    // drawing.
    drawing.fill = std::move(fill);
    drawing.SetRaycastTarget(false);
    return drawing;
}

void AddDip(Object& root, Selectable& selectable, const FatFace& face) {
    PressDip& dip = root.Add<PressDip>();
    dip.button = selectable;
    // The body is handed over, not the inner face, so that rim and fill dip together.
    dip.face = RectOf(face.body);
}

engine::Button& MakePressable(Object& root, const FatFace& face) {
    engine::Button& button = root.Add<engine::Button>();
    button.target_graphic = face.image;
    // The dip shows the press; the tint only deepens it a little.
    button.colors.highlighted = Color{};
    button.colors.selected = Color{};
    button.colors.pressed = Color::Hex(0xe8e4f4);
    AddDip(root, button, face);
    return button;
}

}  // namespace kit::detail
