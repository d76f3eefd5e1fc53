// The widgets that show or change a value, and those that speak: bars, switches, counters, bubbles and bursts.

#include "content/kit/widgets/burst.h"
#include "content/kit/widgets/counter_badge.h"
#include "content/kit/widgets/pop.h"
#include "content/kit/widgets/progress_bar.h"
#include "content/kit/widgets/switch_knob.h"
#include "content/kit/widgets/ui_sound.h"
#include "content/kit/widgets/widget.h"
#include "content/kit/widgets/widget_parts.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace kit {

using namespace engine;
using namespace detail;

// Builds a dark track, a fill inset in it, and the component that moves the fill. `value` is a
// share from 0 to 1.
Widget Widget::ProgressBar(float value, const ProgressOptions& options) {
    Object& root = PlacedChild(content(), "Progress", options.place, {360, 44}, {88, 32});
    const Vec2 size = RectOf(root).SizeDelta();
    Object& track = root.AddChild("Track");
    RectOf(track).Stretch();
    Image& hollow = track.Add<Image>();
    hollow.SetSprite(RoundedSprites::Plain(size.y / 2)).SetType(ImageType::Sliced);
    hollow.SetColor(palette::Shade(widget_colors::kTrack, 0.2f));
    hollow.SetRaycastTarget(false);

    Object& fill_holder = track.AddChild("FillArea");
    RectOf(fill_holder).Stretch(5);
    Object& fill = fill_holder.AddChild("Fill");
    // The right anchor is the value itself, so at 0.6 the fill spans 60 percent of the inset area
    // at any bar width.
    RectOf(fill).SetAnchors({0, 0}, {value, 1}).SetSizeDelta({});
    Image& bright = fill.Add<Image>();
    // The fill's radius shrinks by the same 5 as its inset, so the curves stay parallel: a 44-high
    // bar has 22 outside and 17 inside. The lip is capped at a third of that, 3.7 on a 32-high
    // bar.
    const float inner = size.y / 2 - 5;
    bright.SetSprite(RoundedSprites::Face({.radius = inner, .outline = 2, .lip = std::min(5.f, inner / 3)}))
        .SetType(ImageType::Sliced);
    bright.SetColor(options.color);
    bright.SetRaycastTarget(false);

    // Qualified, because inside a Widget method the plain name means Widget::ProgressBar. The fill
    // is handed over before the first value is set.
    auto& bar = root.Add<kit::ProgressBar>();
    bar.fill = RectOf(fill);
    bar.SetValue(value, false);

    if (!options.label.empty()) {
        Object& label = root.AddChild("Label");
        RectOf(label).Stretch();
        // A 44-high bar gives 26.4; a 32-high one would give 19.2 and gets the minimum of 22.
        AddText(label, options.label, std::max(size.y * 0.6f, kMinText), widget_colors::kInk);
    }
    if (!options.icon.empty()) AddEmoji(root, options.icon, size.y * 1.3f, {0, 0.5f}, {-size.y * 0.5f, 0});
    return Widget(root);
}

Widget Widget::Switch(bool on, std::string icon_on, std::string icon_off, const Place& place) {
    Object& root = PlacedChild(content(), "Switch", place, {156, 84}, Vec2(kMinTarget));
    const float height = RectOf(root).SizeDelta().y;
    const auto track = AddFatFace(root, on ? widget_colors::kGo : widget_colors::kTrack,
                                  {.radius = height / 2, .outline = 4, .lip = 6}, 6);
    Toggle& toggle = root.Add<Toggle>();
    // SwitchKnob colours the track as the knob slides, so the toggle's own colour change is off;
    // otherwise two owners would set one colour.
    toggle.use_color_transition = false;
    toggle.SetIsOn(on, false);
    AddDip(root, toggle, track);

    const float knob_size = height - 18;
    Object& knob = track.face.AddChild("Knob");
    // Only the height offset of 3 lasts: SwitchKnob rewrites the anchors, pivot and horizontal
    // offset but keeps the vertical one.
    RectOf(knob).Place({0, 0.5f}, {0, 3}, Vec2(knob_size));
    const auto knob_face =
        AddFatFace(knob, widget_colors::kPanel, {.radius = knob_size / 2, .outline = 3, .lip = 5}, 4, false);
    Text& picture = AddEmoji(knob_face.face, on ? icon_on : icon_off, knob_size * 0.55f, {0.5f, 0.5f}, {0, 2});

    // The component reads these fields when it starts, to put the knob at the toggle's end without
    // a slide. The pictures are moved in last, after the first one has been copied for the text
    // above.
    SwitchKnob& look = root.Add<SwitchKnob>();
    look.toggle = toggle;
    look.knob = RectOf(knob);
    look.track = track.image;
    // The body's image is what shows as the rim, so the rim changes shade along with the track.
    look.track_rim = track.body.Get<Image>();
    look.picture = picture;
    look.picture_on = std::move(icon_on);
    look.picture_off = std::move(icon_off);
    look.track_on = widget_colors::kGo;
    look.track_off = widget_colors::kTrack;
    return Widget(root, track.face);
}

Widget Widget::Counter(int value, const CounterOptions& options) {
    Object& root = PlacedChild(content(), "Counter", options.place, {190, 72}, {120, 56});
    const Vec2 size = RectOf(root).SizeDelta();
    const auto face = AddFatFace(root, widget_colors::kPanel, {.radius = size.y / 2, .outline = 4, .lip = 5}, 6, false);
    Object& number = face.face.AddChild("Number");
    // Narrower by 0.9 of the height and shifted right by 0.35 of it. At 72 that leaves 57.6 units
    // on the left for the picture and 7.2 on the right.
    RectOf(number).Stretch().SetAnchoredPosition({size.y * 0.35f, 3}).SetSizeDelta({-size.y * 0.9f, -8});
    Text& text = AddText(number, {}, size.y * 0.55f, widget_colors::kInk);
    // Attached to the root, not the face, and moved left so that it hangs over the counter's end.
    RectTransform& picture =
        options.icon.empty() ? RectOf(AddCoin(root, size.y * 0.95f, {0, 0.5f}, {-size.y * 0.15f, 0}))
                             : AddEmoji(root, options.icon, size.y * 0.95f, {0, 0.5f}, {-size.y * 0.2f, 0}).Transform();

    CounterBadge& badge = root.Add<CounterBadge>();
    badge.number = text;
    badge.picture = picture;
    // The text was made empty, so the value is set last, once the badge knows its number and
    // picture.
    badge.SetValue(value);
    return Widget(root, face.face);
}

Widget Widget::Bubble(std::string line, const BubbleOptions& options) {
    constexpr float kTail = 38;  // how far the tail reaches out of the bubble
    constexpr float kOutline = 4;
    Object& root = PlacedChild(content(), "Bubble", options.place, {520, 150}, {160, 96});
    // Slightly darker than the bubble's colour, since a plain triangle carries none of the shading
    // that the face's sprite has.
    const Color body = widget_colors::kBubble * Color{0.94f, 0.94f, 0.94f, 1};
    const Color rim = RimColor(widget_colors::kBubble);
    const TailSide side = options.tail;
    const float along = options.tail_at;
    // The tail as a triangle from its base, inside the bubble by `inset`, to its tip `reach` out of it.
    const auto tail = [side, along](const engine::Rect& r, float inset, float reach, float half) {
        if (side == TailSide::Bottom) {
            const float x = r.x + r.width * along;
            return std::array<Vec2, 3>{Vec2{x - half, r.y + inset}, Vec2{x + half, r.y + inset},
                                       Vec2{x - half * 0.6f, r.y - reach}};
        }
        const float sign = side == TailSide::Left ? -1.f : 1.f;
        const float edge = side == TailSide::Left ? r.x : r.Max().x;
        const float y = r.y + r.height * along;
        return std::array<Vec2, 3>{Vec2{edge - sign * inset, y + half}, Vec2{edge - sign * inset, y - half},
                                   Vec2{edge + sign * reach, y - half * 0.7f}};
    };
    // The outline goes under the bubble and the body over it, so that the bubble's own outline opens for the tail.
    AddDrawing(root, "TailRim", [tail, rim](UiGeometry& out, const engine::Rect& r) {
        const auto t = tail(r, 0, kTail + kOutline * 1.5f, 20 + kOutline * 1.5f);
        AddTriangle(out, t[0], t[1], t[2], rim);
    });
    const auto face = AddFatFace(root, widget_colors::kBubble, {.radius = 32, .outline = kOutline, .lip = 0}, 6, false);
    AddDrawing(root, "TailBody", [tail, body](UiGeometry& out, const engine::Rect& r) {
        // Starting 6 units inside carries the body across the 4-unit outline and 2 beyond, so no
        // line is left between bubble and tail.
        const auto t = tail(r, kOutline + 2, kTail, 20);
        AddTriangle(out, t[0], t[1], t[2], body);
    });
    Object& text = face.face.AddChild("Line");
    RectOf(text).Stretch().SetSizeDelta({-56, -36});
    Text& words = AddText(text, std::move(line), options.text_size, widget_colors::kInk);
    // This is a copy, so the spacing takes effect only when the style is set back.
    TextStyle style = words.Style();
    style.line_spacing = 1.05f;
    words.SetStyle(style);
    return Widget(root, face.face);
}

Widget Widget::Burst(std::string word, const Place& place) {
    Object& root = PlacedChild(content(), "Burst", place, {560, 200});
    Pop& pop = root.Add<Pop>();
    pop.overshoot = 2.6f;
    pop.seconds = 0.45f;
    pop.sound = false;  // it has a sparkle of its own
    // Qualified for the same reason as the progress bar: Widget::Burst hides the component's name.
    kit::Burst& burst = root.Add<kit::Burst>();
    const char* kSparkles[] = {"✨", "⭐", "🌟", "✨", "⭐", "🌟", "✨", "⭐", "🌟", "⭐"};
    for (const char* sparkle : kSparkles) {
        // The sparkles all begin at the centre and are made before the word, so they lie behind
        // it. The component keeps them in its list to reach them later.
        Text& star = AddEmoji(root, sparkle, 52);
        burst.sparkles.push_back(star);
    }
    Object& label = root.AddChild("Word");
    RectOf(label).Stretch();
    Text& text = AddText(label, std::move(word), 104, widget_colors::kGold);
    TextStyle style = text.Style();
    // A word wider than the 560-unit box runs past its sides instead of wrapping.
    style.horizontal = HorizontalOverflow::Overflow;
    text.SetStyle(style);
    Outline& outline = label.Add<Outline>();
    outline.effect_color = palette::Shade(palette::kOrange, 0.45f);
    outline.distance = {4, 4};
    AddTextShadow(label, palette::kOrange);
    // Plays as soon as the burst is built, through the audio source found at or above the content;
    // without one it stays silent.
    PlayUiSound(content(), "reward_sparkle");
    return Widget(root);
}

}  // namespace kit
