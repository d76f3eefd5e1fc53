#include "content/screens/dialog_bubble_panel.h"

#include <algorithm>

#include "content/kit/showcase.h"
#include "content/kit/widgets/rounded_sprites.h"
#include "content/kit/widgets/screen.h"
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

namespace content {

namespace {

using engine::Object;
using engine::Text;
namespace colors = kit::widget_colors;

constexpr engine::Vec2 kBubble{920, 220};

// The HUD's bottom corners hold the mini-game button and the hammer. Where the bubble fits between them it leaves
// them clear; on narrower screens it reaches over them whole, as its ends would otherwise leave slivers of them
// showing.
class BubbleFit final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> bubble;

private:
    void OnUpdate() override {
        using namespace hud_layout;
        const engine::Vec2 screen = glm::max(engine::Screen::Size(), engine::Vec2(1));
        const float width = kit::Screen::kHeight * screen.x / screen.y;
        if (!bubble || width == width_) return;
        width_ = width;
        constexpr float kClear = kMargin + std::max(kHammer, kMinigameButton) + kGap;
        // Over them: their rims reach a few units past their rectangles, and the bubble's round corners lie outside.
        constexpr float kOver = 8;
        if (width >= kBubble.x + 2 * kClear)
            bubble->Place({0.5f, 0}, {0, kMargin}, kBubble);
        else
            bubble->Place({0.5f, 0}, {0, kOver}, {width - 2 * kOver, kBubble.y});
    }
    float width_ = 0;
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
    root.Add<BubbleFit>().bubble = bubble.object().Get<engine::RectTransform>();
    dialog.m_dialogBubble = bubble.object();
    dialog.m_dialogText = bubble
                              .Label("", {.place = {.anchor = {0, 0.5f}, .position = {40, -6}, .size = {580, 150}},
                                          .size = 36,
                                          .alignment = engine::Alignment::MiddleLeft})
                              .Get<Text>();

    Object& plate = bubble.Area({.anchor = {0, 1}, .position = {36, 34}, .size = {260, 64}}, "NamePlate").object();
    auto& plateImage = plate.Add<engine::Image>();
    plateImage.SetSprite(kit::RoundedSprites::Plain(28)).SetType(engine::ImageType::Sliced);
    plateImage.SetColor(colors::kRibbon);
    plateImage.SetRaycastTarget(false);
    dialog.m_namePlaceholderImage = plateImage;
    dialog.m_characterNameText =
        kit::Widget(plate).Label("", {.size = 32, .color = colors::kLight, .shadow = true}).Get<Text>();

    kit::Widget next = bubble.IconButton("👉", {.place = {.anchor = {1, 0.5f}, .position = {-36, 0}}});
    next.object().name = "DialogNext";
    dialog.m_continueButton = next.object().Get<engine::Button>();

    kit::Widget choice = bubble.Column({.anchor = {1, 0.5f}, .position = {-30, 0}, .size = {250, 200}}, 14);
    choice.object().name = "Choice";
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
