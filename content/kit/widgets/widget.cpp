/*
 * Builds styled objects under the content of the widget it is called on and returns a handle on
 * the new object, whose own content is often the raised face, so that later widgets nest on that.
 * A builder first has its root placed and sized, reads the size back where radii or inner parts
 * depend on it, then adds parts from back to front, since later siblings draw over earlier ones.
 * Click and switch actions are bound afterwards through the handle, which looks the component up
 * on the object, not on the content. A portrait and its later picture are tied together by child
 * names.
 */
#include "content/kit/widgets/widget.h"

#include "content/kit/widgets/pop.h"
#include "content/kit/widgets/widget_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace kit {

using namespace engine;
using namespace detail;

namespace {

constexpr FaceStyle kButtonFace{.radius = 30, .outline = 4, .lip = 8};
constexpr float kGap = 12;  // between a picture and its word

// A dimmed, deeper version of a colour: what locked and disabled things show.
Color Deeper(Color color, float amount) { return palette::Shade(color, amount); }

}  // namespace

Widget::Widget(Object& object) : Widget(object, object) {}
Widget::Widget(Object& object, Object& content) : object_(object), content_(content) {}

// Both accessors dereference their Ref, so the object must still exist; test the handle as a bool
// first where that is in doubt.
Object& Widget::object() const { return *object_; }
Object& Widget::content() const { return *content_; }
RectTransform& Widget::Rect() const { return RectOf(*object_); }

Widget Widget::Panel(const PanelOptions& options) {
    Object& root = PlacedChild(content(), "Panel", options.place, {720, 440}, Vec2(kMinTarget));
    const auto face = AddFatFace(root, options.color, {.radius = options.radius, .outline = 5, .lip = 9}, 10);
    // Sits on the root, so rim, face and whatever is later put on the face pop in as one.
    if (options.pop_in) root.Add<Pop>();
    return Widget(root, face.face);
}

Widget Widget::Title(std::string text, Color color) {
    constexpr float kHeight = 80;
    constexpr float kTextSize = 40;
    const float text_width = PreferredTextWidth(text, {.size = kTextSize});
    // The ribbon grows with its text but not below 300: a 150-unit title needs 260 and gets 300, a
    // 250-unit one gets 360. Measured here because the text is moved away further down.
    const float width = std::max(300.f, text_width + 110);
    // Anchor and pivot are both the parent's top centre, so moving up by half the height leaves 40
    // units above the edge and 40 below it.
    Object& ribbon =
        PlacedChild(content(), "Title", {.anchor = {0.5f, 1}, .position = {0, kHeight / 2}}, {width, kHeight});
    // The ends fold back behind the band, notched like a real ribbon.
    const Color back = Deeper(color, 0.35f);
    const Color fold = Deeper(color, 0.6f);
    // Added before the band so that the band covers the inner 26 units of both ends. The type is
    // written engine::Rect because Widget::Rect, a method, hides the plain name in here.
    AddDrawing(ribbon, "Ends", [back, fold](UiGeometry& out, const engine::Rect& r) {
        for (const float side : {-1.f, 1.f}) {
            const float edge = side < 0 ? r.x : r.Max().x;
            // `side` mirrors one set of offsets. On the right, with the edge at 300, the end runs
            // from 274 to 346 and its notch reaches in to 326; on the left the same distances go
            // the other way.
            const float inner = edge - side * 26;
            const float outer = edge + side * 46;
            const float low = r.y - 18;
            const float high = r.y + r.height - 24;
            const float notch = edge + side * 26;
            const Vec2 mid{notch, (low + high) / 2};
            AddTriangle(out, {inner, low}, {outer, low}, mid, back);
            AddTriangle(out, {inner, low}, mid, {inner, high}, back);
            AddTriangle(out, mid, {outer, high}, {inner, high}, back);
            AddTriangle(out, {inner, high}, {outer, high}, {inner, high + 4}, back);
            // The fold where the end tucks under the band.
            AddTriangle(out, {edge - side * 26, r.y + 2}, {edge - side * 26, low}, {edge + side * 4, r.y + 2}, fold);
        }
    });
    const auto face = AddFatFace(ribbon, color, {.radius = 22, .outline = 4, .lip = 7}, 3);
    Object& label = face.face.AddChild("Label");
    RectOf(label).Stretch().SetSizeDelta({-40, -10}).SetAnchoredPosition({0, 3});
    AddText(label, std::move(text), kTextSize, widget_colors::kLight);
    AddTextShadow(label, color);
    return Widget(ribbon, face.face);
}

Widget Widget::Area(const Place& place, std::string name) {
    // Without a size of its own the area takes the parent's current size as a fixed one; it does
    // not stretch with the parent later.
    return Widget(PlacedChild(content(), std::move(name), place, content().Get<RectTransform>()->Size()));
}

namespace {

// Shared by Row and Column, which differ only in direction. The line is its own content, so
// widgets made through the returned handle become the children it lays out.
Widget Line(Object& parent, const Place& place, float spacing, bool horizontal) {
    Object& line = PlacedChild(parent, horizontal ? "Row" : "Column", place, parent.Get<RectTransform>()->Size());
    line.Add<LineLayout>(horizontal)
        .SetOptions({.spacing = spacing,
                     .child_alignment = Alignment::MiddleCenter,
                     .expand_width = false,
                     .expand_height = false});
    return Widget(line);
}

}  // namespace

Widget Widget::Row(const Place& place, float spacing) { return Line(content(), place, spacing, true); }
Widget Widget::Column(const Place& place, float spacing) { return Line(content(), place, spacing, false); }

Widget Widget::Label(std::string text, const LabelOptions& options) {
    const float size = std::max(options.size, kMinText);
    // One line is 1.5 times the text size, so 30 gives 45 units; the width is floored so that a
    // narrow parent cannot make it negative.
    const Vec2 usual{std::max(content().Get<RectTransform>()->Size().x - 48, kMinTarget), size * 1.5f};
    Object& object = PlacedChild(content(), "Label", options.place, usual);
    // Without a width of its own it spans the parent as laid out: a scene's build makes it before any layout has run.
    if (options.place.size.x <= 0 && !content().Get<LayoutGroup>()) {
        // Anchors at 0 and 1 tie the width to the parent's, less 48, whatever that turns out to
        // be. Under a layout group the fixed usual width stays, as the group arranges its children
        // itself.
        RectTransform& rect = RectOf(object);
        rect.SetAnchors({0, options.place.anchor.y}, {1, options.place.anchor.y});
        rect.SetSizeDelta({-48, rect.SizeDelta().y});
    }
    AddText(object, std::move(text), size, options.color, options.alignment);
    if (options.shadow)
        AddTextShadow(object, content().Get<Image>() ? content().Get<Image>()->GetColor() : widget_colors::kInk);
    return Widget(object);
}

Widget Widget::Icon(std::string emoji, const Place& place) {
    // Only the place's height counts here; a width given alone leaves the emoji at 64.
    const float size = place.size.y > 0 ? place.size.y : 64;
    Text& icon = AddEmoji(content(), std::move(emoji), size, place.anchor, place.position);
    return Widget(icon.object());
}

Widget Widget::Portrait(std::string emoji, const Place& place) {
    Object& root = PlacedChild(content(), "Portrait", place, {180, 180});
    // Half the shorter side, so a 200 x 160 slot gets a radius of 80. The ring below is inset by 9
    // and its radius is 9 less, which keeps the two curves concentric.
    const float radius = std::min(RectOf(root).SizeDelta().x, RectOf(root).SizeDelta().y) / 2;
    const auto frame = AddFatFace(root, palette::kSky, {.radius = radius, .outline = 5, .lip = 0}, 8);
    Object& ring = frame.face.AddChild("Ring");
    RectOf(ring).Stretch(9);
    Image& inner = ring.Add<Image>();
    inner.SetSprite(RoundedSprites::Plain(radius - 9)).SetType(ImageType::Sliced);
    inner.SetColor(palette::Lighten(palette::kSky, 0.45f));
    inner.SetRaycastTarget(false);
    Text& face = AddEmoji(frame.face, std::move(emoji), radius * 1.15f);
    // SetPortrait finds the emoji by this name to replace it, so the two must stay in step.
    face.object().name = "Picture";
    return Widget(root, frame.face);
}

// Works on a handle from Portrait, whose content holds the Ring child used at the end. It can be
// called again: the new disc takes the name Picture too, so the next call removes it in turn.
void Widget::SetPortrait(std::shared_ptr<const Texture> picture) const {
    if (const Ref<Object> old = content().Find("Picture")) DestroyNow(old);
    // A disc cut from the middle of the picture, so that it fills the round frame.
    CustomGraphic& disc = AddDrawing(content(), "Picture", [picture](UiGeometry& out, const engine::Rect& r) {
        constexpr int kSides = 40;
        out.UseTexture(picture);
        const Vec2 center = r.Center();
        const float radius = std::min(r.width, r.height) / 2 - 10;
        // A fan around the centre. Texture coordinates go half a unit out from the middle, so the
        // disc touches the picture's four edges, and a square picture keeps its proportions.
        const auto middle = out.AddVertex(center, {0.5f, 0.5f}, {});
        std::uint32_t previous = 0;
        for (int i = 0; i <= kSides; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / kSides;
            const Vec2 direction{std::cos(angle), std::sin(angle)};
            const auto rim = out.AddVertex(center + direction * radius, Vec2(0.5f) + direction * 0.5f, {});
            // The first rim point has no predecessor to join. The loop runs to kSides inclusive,
            // so the last point falls on the first again and 40 triangles close the circle.
            if (i > 0) out.AddTriangle(middle, previous, rim);
            previous = rim;
        }
    });
    // Puts the disc straight above the ring, below other children that the face has gained since,
    // such as a badge.
    disc.object().SetSiblingIndex(content().Find("Ring")->SiblingIndex() + 1);
}

Widget Widget::Button(std::string icon, std::string label, const ButtonOptions& options) {
    const float text_size = std::max(options.text_size, kMinText);
    const bool picture = options.coin || !icon.empty();
    const float icon_size = picture ? options.icon_size : 0;
    const float label_width = label.empty() ? 0 : PreferredTextWidth(label, {.size = text_size});
    const float gap = !picture || label.empty() ? 0 : kGap;
    // An icon of 48 counts as 52.8 for some air around it; with the gap of 12 and a 120-unit word
    // the content is 184.8, and the usual button width 256.8.
    const float content_width = icon_size * 1.1f + gap + label_width;
    Object& root = PlacedChild(content(), label.empty() ? "IconButton" : "Button", options.place,
                               {std::max(200.f, content_width + 72), 96}, Vec2(kMinTarget));
    const bool round = label.empty();
    // Read back from the rect, because the place's size may be zero and the usual size used
    // instead.
    const float height = RectOf(root).SizeDelta().y;
    const FaceStyle style = round ? FaceStyle{.radius = height / 2, .outline = 4, .lip = 8} : kButtonFace;
    const auto face = AddFatFace(root, options.color, style);
    MakePressable(root, face);

    // Picture and word sit side by side, centred together, a little above the lip.
    const float width = RectOf(root).SizeDelta().x;
    const float room = width - 40;
    // Left end of the pair, measured from the face's centre. In the 256.8-wide example it starts
    // at -92.4, the picture is centred at -66 and the word begins at -27.6.
    float left = -std::min(content_width, room) / 2;
    if (picture) {
        const Vec2 at{left + icon_size * 0.55f, 3};
        if (options.coin) {
            AddCoin(face.face, icon_size, {0.5f, 0.5f}, at);
        } else {
            AddEmoji(face.face, std::move(icon), icon_size, {0.5f, 0.5f}, at);
        }
        left += icon_size * 1.1f + gap;
    }
    if (!label.empty()) {
        Object& word = face.face.AddChild("Label");
        // The word may use only what is left of the room. A 160-wide button has 120: the word
        // starts at 4.8 and its box shrinks from 124 to 55.2. The floor of 1 keeps the width
        // positive when the picture takes it all.
        const float word_width = std::max(std::min(label_width + 4, room / 2 - left), 1.f);
        RectOf(word).Place({0.5f, 0.5f}, {left + word_width / 2, 4}, {word_width, height - 24});
        AddText(word, std::move(label), text_size, widget_colors::kLight);
        AddTextShadow(word, options.color);
    }
    return Widget(root, face.face);
}

Widget Widget::IconButton(std::string icon, const ButtonOptions& options) {
    ButtonOptions round = options;
    // Left to Button, an unsized icon would get the usual width of at least 200 and come out as a
    // pill, not a circle.
    if (round.place.size == Vec2()) round.place.size = {96, 96};
    return Button(std::move(icon), {}, round);
}

Widget Widget::CloseButton(const Place& place) {
    Object& root = PlacedChild(content(), "Close", place, {80, 80}, Vec2(kMinTarget));
    const float radius = RectOf(root).SizeDelta().y / 2;
    const auto face = AddFatFace(root, widget_colors::kStop, {.radius = radius, .outline = 4, .lip = 7}, 6);
    MakePressable(root, face);
    AddDrawing(face.face, "Cross", [](UiGeometry& out, const engine::Rect& r) {
        const Vec2 c = r.Center() + Vec2(0, 3);
        const float arm = r.width * 0.2f;
        for (const float side : {-1.f, 1.f}) {
            // The two passes flip the sign of the vertical arm, giving one rising and one falling
            // stroke.
            AddStroke(out, c + Vec2(-arm, -arm * side), c + Vec2(arm, arm * side), r.width * 0.15f,
                      widget_colors::kLight);
        }
    });
    return Widget(root, face.face);
}

Widget Widget::Card(const CardOptions& options) {
    Object& root = PlacedChild(content(), "Card", options.place, {180, 220}, Vec2(kMinTarget));
    const auto face = AddFatFace(root, options.color, {.radius = 28, .outline = 4, .lip = 8});
    MakePressable(root, face);
    const Vec2 size = RectOf(root).SizeDelta();

    Object& well = face.face.AddChild("Well");
    // Hangs from the top edge and spans the width. A 220-high card gets a 144-high well; the 76
    // left over hold the 12 above it, the name's 44 and the 12 below that, with a little between.
    RectOf(well)
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetAnchoredPosition({0, -12})
        .SetSizeDelta({-24, size.y - 76});
    Image& hollow = well.Add<Image>();
    hollow.SetSprite(RoundedSprites::Plain(22)).SetType(ImageType::Sliced);
    hollow.SetColor(options.locked ? Deeper(widget_colors::kPanelInset, 0.25f) : widget_colors::kPanelInset);
    hollow.SetRaycastTarget(false);
    // Takes the tighter of width and height: a 180 x 220 card gives min(120, 110), so 110.
    const float picture = std::min(size.x - 60, size.y - 110);
    Text& icon = AddEmoji(well, options.icon, picture);
    if (options.locked) icon.SetColor(Color{}.WithAlpha(0.45f));

    Object& name = face.face.AddChild("Label");
    RectOf(name).SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 12}).SetSizeDelta({-20, 44});
    AddText(name, options.name, 26, widget_colors::kInk);

    // Badges sit on the corners, over the edge, where a thumb does not hide them.
    const auto badge = [&](std::string badge_name, Color color, Vec2 anchor) -> Object& {
        Object& holder =
            PlacedChild(face.face, std::move(badge_name), {.anchor = anchor, .position = {0, 0}}, {60, 60});
        // The badge's pivot is its own matching corner, so 14 units outwards let it stick out by
        // that much and overlap the card with the rest. Being on the face, it moves with it.
        RectOf(holder).SetAnchoredPosition({anchor.x > 0.5f ? 14.f : -14.f, 14});
        return AddFatFace(holder, color, {.radius = 30, .outline = 3, .lip = 5}, 4).face;
    };
    if (options.locked) AddEmoji(badge("Padlock", widget_colors::kGold, {1, 1}), "🔒", 34, {0.5f, 0.5f}, {0, 2});
    if (options.ticked) {
        // The tick gives up the right corner to the padlock when a card is both locked and ticked.
        Object& tick = badge("Tick", widget_colors::kGo, options.locked ? Vec2{0, 1} : Vec2{1, 1});
        AddDrawing(tick, "Mark", [](UiGeometry& out, const engine::Rect& r) {
            const Vec2 c = r.Center() + Vec2(0, 2);
            const float s = r.width * 0.2f;
            const float w = r.width * 0.14f;
            // A short stroke down, then a long one up from the same point. On a 50-unit face:
            // (-11, 1) to (-3, -8) to (12, 9) from the centre.
            AddStroke(out, c + Vec2(-1.1f * s, 0.1f * s), c + Vec2(-0.3f * s, -0.8f * s), w, widget_colors::kLight);
            AddStroke(out, c + Vec2(-0.3f * s, -0.8f * s), c + Vec2(1.2f * s, 0.9f * s), w, widget_colors::kLight);
        });
    }
    return Widget(root, face.face);
}

Widget& Widget::OnClick(Callback<> action) {
    // Needs a handle whose object carries a button, as Button, IconButton, CloseButton and Card
    // return. Written engine::Button because Widget::Button hides the plain name.
    object().Get<engine::Button>()->on_click.Bind(std::move(action));
    return *this;
}

Widget& Widget::OnSwitch(Callback<bool> action) {
    // For handles from Switch, which puts the toggle on the root object.
    object().Get<Toggle>()->on_value_changed.Bind(std::move(action));
    return *this;
}

}  // namespace kit
