#include "content/screens/dialog_bubble_panel.h"

#include <algorithm>

#include "content/kit/showcase.h"
#include "content/kit/widgets/rounded_sprites.h"
#include "content/kit/widgets/screen.h"
#include "content/screens/hand_buttons.h"
#include "content/screens/hud_screen.h"
#include "content/screens/panel_pop.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/hud/ui_system.h"

namespace content {

namespace {

using engine::Object;
using engine::Text;
namespace colors = kit::widget_colors;

constexpr engine::Vec2 kBubble{920, 220};

constexpr engine::Vec2 kNext{96, 96};
constexpr float kNextInset = 36;  // from the bubble's right edge
constexpr float kTextLeft = 40;
constexpr engine::Vec2 kChoice{250, 200};
constexpr float kShortestText = 200;

// The HUD's bottom corners hold the mini-game button and the hammer. Where the bubble fits between them it leaves
// them clear; on narrower screens it reaches over them whole, as its ends would otherwise leave slivers of them
// showing. Its arrow and its answers stand clear of the hammer, the map's zoom pair and the held item's hand buttons,
// which come back under the finger that taps on after the last line or the answer, and the line's text ends before
// them.
class BubbleFit final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> bubble;
    engine::Ref<engine::RectTransform> next;
    engine::Ref<engine::RectTransform> choice;
    engine::Ref<engine::RectTransform> text;

private:
    void OnUpdate() override {
        using namespace hud_layout;
        if (!bubble || !next || !choice || !text) return;
        const engine::Vec2 screen = glm::max(engine::Screen::Size(), engine::Vec2(1));
        const float width = kit::Screen::kHeight * screen.x / screen.y;
        const int hand = game::UISystem::HandButtonsForHeldItem();
        const bool asks = choice->object().IsActiveSelf();
        if (width == width_ && hand == hand_ && asks == asks_) return;
        width_ = width;
        hand_ = hand;
        asks_ = asks;
        constexpr float kClear = kMargin + std::max(kHammer, kMinigameButton) + kGap;
        // Over them: their rims reach a few units past their rectangles, and the bubble's round corners lie outside.
        constexpr float kOver = 8;
        const bool between = width >= kBubble.x + 2 * kClear;
        const float bubble_width = between ? kBubble.x : width - 2 * kOver;
        const float bubble_right = (width + bubble_width) / 2;
        const float button = asks ? kChoice.x : kNext.x;
        const auto text_width = [&](float inset) { return bubble_width - inset - button - kGap - kTextLeft; };
        const auto inset_clear_of = [&](float right) {
            return std::max(kNextInset, bubble_right - (width - right - kGap));
        };
        float bottom = between ? kMargin : kOver;
        float inset = inset_clear_of(RightCornerWith(hand));
        // Food in the hand at 4:3 leaves no room for the answers beside the line: the bubble rises above the hand's
        // buttons, where only the right column's stand beside it.
        if (text_width(inset) < kShortestText) {
            bottom = HandButtonsBottom() + kHandButton + kGap;
            inset = inset_clear_of(kMargin + kButton);
        }
        bubble->Place({0.5f, 0}, {0, bottom}, {bubble_width, kBubble.y});
        if (const auto dialog = object().Get<game::DialogUI>())
            dialog->bubbleTopShare = (bottom + kBubble.y) / kit::Screen::kHeight;
        next->Place({1, 0.5f}, {-inset, 0}, kNext);
        choice->Place({1, 0.5f}, {-inset, 0}, kChoice);
        text->Place({0, 0.5f}, {kTextLeft, -6}, {std::min(580.f, text_width(inset)), 150});
    }
    float width_ = 0;
    int hand_ = -1;
    bool asks_ = false;
};

}  // namespace

Object& BuildDialogBubble() {
    // One bubble a scene: a room that talks and its missions both ask for it.
    if (const auto existing = engine::Scenes::Find<game::DialogUI>(engine::Search::IncludeInactive))
        return existing->object();
    kit::Screen screen(engine::NewObject("DialogUI"), {.sort_order = 25});
    Object& root = screen.Area({.anchor = {0.5f, 0}, .size = {960, 300}}, "Dialog").object();
    auto& dialog = root.Add<game::DialogUI>();

    kit::Widget holder(root);
    kit::Widget bubble =
        holder.Panel({.place = {.anchor = {0.5f, 0}, .position = {0, hud_layout::kMargin}, .size = kBubble},
                      .color = colors::kBubble,
                      .pop_in = false});
    bubble.object().name = "Bubble";
    auto& fit = root.Add<BubbleFit>();
    fit.bubble = bubble.object().Get<engine::RectTransform>();
    dialog.m_dialogBubble = bubble.object();
    kit::Widget line =
        bubble.Label("", {.place = {.anchor = {0, 0.5f}, .position = {kTextLeft, -6}, .size = {580, 150}},
                          .size = 36,
                          .alignment = engine::Alignment::MiddleLeft});
    fit.text = line.object().Get<engine::RectTransform>();
    dialog.m_dialogText = line.Get<Text>();

    Object& plate = bubble.Area({.anchor = {0, 1}, .position = {36, 34}, .size = {260, 64}}, "NamePlate").object();
    auto& plateImage = plate.Add<engine::Image>();
    plateImage.SetSprite(kit::RoundedSprites::Plain(28)).SetType(engine::ImageType::Sliced);
    plateImage.SetColor(colors::kRibbon);
    plateImage.SetRaycastTarget(false);
    dialog.m_namePlaceholderImage = plateImage;
    dialog.m_characterNameText =
        kit::Widget(plate).Label("", {.size = 32, .color = colors::kLight, .shadow = true}).Get<Text>();

    kit::Widget next =
        bubble.IconButton("👉", {.place = {.anchor = {1, 0.5f}, .position = {-kNextInset, 0}, .size = kNext}});
    next.object().name = "DialogNext";
    fit.next = next.object().Get<engine::RectTransform>();
    dialog.m_continueButton = next.object().Get<engine::Button>();

    kit::Widget choice = bubble.Column({.anchor = {1, 0.5f}, .position = {-kNextInset, 0}, .size = kChoice}, 14);
    choice.object().name = "Choice";
    fit.choice = choice.object().Get<engine::RectTransform>();
    dialog.m_acceptDeclineCont = choice.object();
    kit::Widget yes = choice.Button("👍", "Yes!", {.place = {.size = {240, 88}}});
    yes.object().name = "DialogYes";
    dialog.m_acceptButton = yes.object().Get<engine::Button>();
    dialog.m_adAcceptIcon = yes.Icon("📺", {.anchor = {1, 1}, .position = {14, 14}, .size = {0, 44}}).object();
    dialog.m_adAcceptIcon->SetActive(false);
    kit::Widget no = choice.Button("✋", "Not now", {.place = {.size = {240, 88}}, .color = colors::kNeutral});
    no.object().name = "DialogNo";
    dialog.m_declineButton = no.object().Get<engine::Button>();
    // After the bubble exists, so that the animator finds what it keys.
    dialog.m_animator = root.Add<engine::Animator>();
    dialog.m_animator->graph = PopByBool("Bubble", "EnableUI");
    return root;
}

namespace {

// Speaks on the first frame, once the bubble has started, as a town character does when tapped.
class SpeakOnStart final : public engine::Component {
    void OnUpdate() override {
        if (spoken_ || !game::DialogUI::itself) return;
        spoken_ = true;
        game::DialogUI& dialog = *game::DialogUI::itself;
        dialog.SetDialogTexts("Baker Bea", {"Hello! Can you bring me three apples for my pie?"});
        dialog.SetDialogUIActive(true, nullptr, {}, {engine::kNoOwner, [] {}}, {engine::kNoOwner, [] {}}, false);
    }
    bool spoken_ = false;
};

void BuildDialogScreen() {
    kit::Showcase::Backdrop();
    BuildDialogBubble();
    engine::NewObject("Speaker").Add<SpeakOnStart>();
}

const kit::ShowcaseScreen kDialogShowcase{"dialog-bubble", BuildDialogScreen};

}  // namespace

}  // namespace content
