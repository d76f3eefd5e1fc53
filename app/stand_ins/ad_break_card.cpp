#include "app/stand_ins/ad_break_card.h"

#include <algorithm>

#include "engine/core/time.h"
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
    label.SetRaycastTarget(false);
}

}  // namespace

AdBreakCard& AdBreakCard::Build(float duration, std::function<void(bool)> on_closed) {
    AdBreakCard* card = nullptr;
    engine::BuildObject("AdBreak", [&](engine::Object& root) {
        root.Add<engine::Canvas>().SetScreen({.sort_order = 30000});
        auto& full = root.Add<engine::RectTransform>();
        full.SetAnchors({0, 0}, {1, 1}).SetSizeDelta({0, 0});
        // The backdrop takes every tap, so the game below hears none while the ad is up.
        root.Add<engine::Image>().SetColor(kBackdrop);

        engine::Object& panel = root.AddChild("AdBreakPanel");
        Box(panel, {0.5f, 0.5f}, {660, 380});
        panel.Add<engine::Image>().SetColor(kPanelEdge);
        Fill(panel, "Inside", {640, 360}, {0, 0}, kPanel);
        Label(panel, "Title", "Ad break!", 64, {600, 90}, {0, 105}, kTitle);
        Label(panel, "Subtitle", "Back to play in a moment", 30, {600, 50}, {0, 40}, kTitle);
        Fill(panel, "Track", {520, 34}, {0, -30}, kTrack);
        engine::Image& progress = Fill(panel, "Progress", {520, 34}, {0, -30}, kFill);
        progress.SetType(engine::ImageType::Filled);
        progress.SetFill({.method = engine::FillMethod::Horizontal, .amount = 0});

        engine::Object& skip = panel.AddChild("Skip");
        Box(skip, {0.5f, 0.5f}, {240, 96}, {0, -120});
        skip.Add<engine::Image>().SetColor(kSkip);
        Label(skip, "Label", "Skip", 40, {240, 96}, {0, 0}, kSkipText);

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
    if (progress) progress->SetFillAmount(std::clamp(elapsed / duration, 0.f, 1.f));
    if (elapsed >= duration) Close(true);
}

void AdBreakCard::Skip() { Close(false); }

void AdBreakCard::Close(bool completed) {
    if (closed) return;
    closed = true;
    if (on_closed) on_closed(completed);
    engine::Destroy(engine::Ref<engine::Object>(&object()));
}

}  // namespace app
