/*
 * Builds a full-screen card out of engine UI objects and runs its countdown. Build lays out the
 * tree through the helpers Fill, Box, Label and Rounded, then attaches the AdBreakCard component
 * that holds the timer and the callback. OnUpdate grows the progress bar until the time is up, and
 * the button calls Skip; both end in Close, which reports the outcome once and destroys the tree.
 */
#include "app/stand_ins/ad_break_card.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/kit/showcase.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace app {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kBackdrop = Color::Hex(0x2b3a67, 0.82f);  // a cool, deep blue over the game
constexpr Color kPanel = Color::Hex(0xffe7b3);
constexpr Color kPanelEdge = Color::Hex(0xf2a65a);
constexpr Color kTitle = Color::Hex(0x8a4b2d);
constexpr Color kTrack = Color::Hex(0xf6cf8e);
constexpr Color kFill = Color::Hex(0x6cc24a);
constexpr Color kSkip = Color::Hex(0x4fa3e0);
constexpr Color kSkipText = Color::Hex(0xfdf6e3);
constexpr Color kSkipShadow = Color::Hex(0x2f6fa8);
constexpr Color kShadow = Color::Hex(0x1b2447, 0.45f);  // cool, not grey

constexpr float kBarWidth = 520, kBarHeight = 36;  // reference pixels
constexpr int kCornerTexture = 64;                 // pixels
// Twice this must stay below kCornerTexture: 64 - 2 * 24 leaves 16 pixels in the middle for
// slicing to stretch.
constexpr float kCorner = 24;                      // pixels of rounding, also the slices' border

// A white rounded square with soft edges, sliced so that any box keeps round corners.
engine::Sprite RoundedSprite() {
    // Drawn on the first call and shared by later sprites.
    static const std::shared_ptr<const engine::Texture> texture = [] {
        auto made = std::make_shared<engine::Texture>(kCornerTexture, kCornerTexture);
        const float half = kCornerTexture / 2.f;
        for (int y = 0; y < kCornerTexture; ++y) {
            for (int x = 0; x < kCornerTexture; ++x) {
                // Distance outside the rounded square, in pixels: negative inside.
                const float dx = std::max(std::abs(x + 0.5f - half) - (half - kCorner), 0.f);
                const float dy = std::max(std::abs(y + 0.5f - half) - (half - kCorner), 0.f);
                // With half 32 and a corner of 24, only the part beyond 8 from the centre counts.
                // The pixel at (0, 0) has dx and dy 23.5, so it lies about 33.2 - 24 = 9.2 outside
                // and is clear; the middle of an edge gets 23.5 - 24 = -0.5 and is opaque. The 0.5
                // in the clamp below centres a one-pixel fade on the outline.
                const float outside = std::sqrt(dx * dx + dy * dy) - kCorner;
                made->SetPixel(x, y, Color{1, 1, 1, std::clamp(0.5f - outside, 0.f, 1.f)});
            }
        }
        made->MarkChanged();
        return made;
    }();
    return engine::Sprite::Whole(texture, engine::Vec4(kCorner));
}

engine::Image& Rounded(engine::Image& image) {
    image.SetSprite(RoundedSprite());
    image.SetType(engine::ImageType::Sliced);
    return image;
}

// Both anchors sit on one point, so the size delta is the box's full size and does not follow the
// parent's.
engine::RectTransform& Box(engine::Object& object, Vec2 anchor, Vec2 size, Vec2 position = {}) {
    auto& rect = object.Add<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor).SetSizeDelta(size).SetAnchoredPosition(position);
    return rect;
}

engine::Image& Fill(engine::Object& parent, const std::string& name, Vec2 size, Vec2 position, Color color) {
    engine::Object& child = parent.AddChild(name);
    Box(child, {0.5f, 0.5f}, size, position);
    auto& image = child.Add<engine::Image>();
    image.SetColor(color);
    return image;
}

void Label(engine::Object& parent, const std::string& name, const std::string& text, float size, Vec2 box,
           Vec2 position, Color color) {
    engine::Object& child = parent.AddChild(name);
    Box(child, {0.5f, 0.5f}, box, position);
    auto& label = child.Add<engine::Text>();
    label.SetText(text);
    engine::TextStyle style = label.Style();
    style.size = size;
    style.alignment = engine::Alignment::MiddleCenter;
    label.SetStyle(style);
    label.SetColor(color);
    // Text takes no taps, so a tap on the word Skip is left to the button under it.
    label.SetRaycastTarget(false);
}

// The empty callback is fine here, as Close tests it before calling.
const kit::ShowcaseScreen kAdBreakShowcase{"ad-break", [] { AdBreakCard::Build(4, {}); }};

}  // namespace

AdBreakCard& AdBreakCard::Build(float duration, std::function<void(bool)> on_closed) {
    AdBreakCard* card = nullptr;
    // The builder has to run before BuildObject returns, since card is set inside it and read
    // right after.
    engine::BuildObject("AdBreak", [&](engine::Object& root) {
        root.Add<engine::Canvas>().SetScreen({.sort_order = 30000});
        auto& full = root.Add<engine::RectTransform>();
        // Anchors at opposite corners with no extra size stretch the root over the whole canvas.
        full.SetAnchors({0, 0}, {1, 1}).SetSizeDelta({0, 0});
        // The backdrop takes every tap, so the game below hears none while the ad is up.
        root.Add<engine::Image>().SetColor(kBackdrop);

        Rounded(Fill(root, "Shadow", {680, 460}, {0, -14}, kShadow)).SetRaycastTarget(false);
        engine::Object& panel = root.AddChild("AdBreakPanel");
        Box(panel, {0.5f, 0.5f}, {680, 460});
        Rounded(panel.Add<engine::Image>()).SetColor(kPanelEdge);
        Rounded(Fill(panel, "Inside", {656, 436}, {0, 0}, kPanel));
        Label(panel, "Picture", "\U0001F3AC", 72, {120, 90}, {0, 158}, Color{});
        Label(panel, "Title", "Ad break!", 60, {600, 80}, {0, 82}, kTitle);
        Label(panel, "Subtitle", "Back to play in a moment", 30, {600, 46}, {0, 30}, kTitle);
        Rounded(Fill(panel, "Track", {kBarWidth, kBarHeight}, {0, -26}, kTrack));
        engine::Image& progress = Rounded(Fill(panel, "Progress", {kBarHeight, kBarHeight}, {0, -26}, kFill));

        Rounded(Fill(panel, "SkipShadow", {240, 96}, {0, -128}, kSkipShadow)).SetRaycastTarget(false);
        engine::Object& skip = panel.AddChild("Skip");
        Box(skip, {0.5f, 0.5f}, {240, 96}, {0, -120});
        Rounded(skip.Add<engine::Image>()).SetColor(kSkip);
        Label(skip, "Label", "Skip", 40, {240, 96}, {0, 0}, kSkipText);

        // Sits on the root, so Close takes the backdrop and the panel away with it.
        card = &root.Add<AdBreakCard>();
        card->duration = duration;
        card->on_closed = std::move(on_closed);
        card->progress = &progress;
        skip.Add<engine::Button>().on_click.Bind(*card, &AdBreakCard::Skip);
    });
    return *card;
}

void AdBreakCard::OnUpdate() {
    if (closed) return;
    elapsed += engine::Time::UnscaledDelta();
    if (progress) {
        // Grows from the left, round at both ends all the way.
        const float width = kBarHeight + (kBarWidth - kBarHeight) * std::clamp(elapsed / duration, 0.f, 1.f);
        // The position is that of the box's centre, so it shifts as the width grows. Halfway, the
        // width is 36 + 484 * 0.5 = 278 and x is (278 - 520) / 2 = -121, which keeps the left edge
        // at -121 - 139 = -260, the track's own left edge.
        progress->object()
            .Get<engine::RectTransform>()
            ->SetSizeDelta({width, kBarHeight})
            .SetAnchoredPosition({(width - kBarWidth) / 2, -26});
    }
    if (elapsed >= duration) Close(true);
}

void AdBreakCard::Skip() { Close(false); }

void AdBreakCard::Close(bool completed) {
    if (closed) return;
    // Set before the callback, so a Skip made from inside it does nothing, and an update that
    // comes before the object is gone does not report again.
    closed = true;
    if (on_closed) on_closed(completed);
    engine::Destroy(engine::Ref<engine::Object>(&object()));
}

}  // namespace app
