// The shared reward pop-up: a cream card over a soft shade, with the offer's title on a ribbon, its words, the
// resource's picture and amount, and a big green tick and a red cross. It pops in, and on "PopOff" it pops out and
// then goes away.

#include "game/minigames/ui/lives_pop_up.h"

#include <algorithm>

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/showcase.h"
#include "content/kit/widgets/pop.h"
#include "content/kit/widgets/rounded_sprites.h"
#include "content/kit/widgets/screen.h"
#include "content/kit/widgets/ui_sound.h"
#include "content/screens/hud_screen.h"
#include "content/templates/ui/resource_icons.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_event_receiver.h"
#include "engine/audio/audio_source.h"
#include "engine/core/screen.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/hud/pause_screen.h"

namespace content {

namespace {

using namespace engine;
using game::LivesPopUp;
namespace colors = kit::widget_colors;

// Where the card sits when the offer is not centred: high, clear of the play below it.
constexpr Vec2 kRaised{0, 80};

// The end of the "PopOff" state: the card pops out, then the pop-up goes.
class PopOffEnd final : public Component, public ClipEventReceiver {
public:
    Ref<kit::Pop> card;

    bool OnClipEvent(const ClipEvent& event) override {
        if (event.function != "PopOut") return false;
        kit::PlayUiSound(object(), "whoosh");
        const auto destroy = [this] {
            if (const auto popUp = object().Get<LivesPopUp>()) popUp->DestroyPopUp();
        };
        if (card)
            card->PopOut({*this, destroy});
        else
            destroy();
        return true;
    }
};

// The counters' offers come without a title: then the ribbon goes, rather than hang empty.
class HideEmptyTitle final : public Component {
public:
    Ref<Object> ribbon;
    Ref<Text> title;

private:
    void OnUpdate() override {
        if (ribbon && title) ribbon->SetActive(!title->GetText().empty());
    }
};

// An offer is answered by its own two buttons: the pause corner would open its panel over the offer, both at once,
// so it is put away while the offer is up and brought back after, unless something else had put it away already.
class PauseAwayWhileOpen final : public Component {
private:
    void OnEnable() override {
        const Ref<Object> corner = Corner();
        hid_ = corner && corner->IsActiveSelf();
        if (hid_) corner->SetActive(false);
    }
    void OnDisable() override {
        if (const Ref<Object> corner = Corner(); corner && hid_) corner->SetActive(true);
        hid_ = false;
    }
    static Ref<Object> Corner() {
        const Ref<game::PauseScreen> pause = game::PauseScreen::itself;
        return pause && pause->m_toggleButton ? Ref<Object>(&pause->m_toggleButton->object()) : nullptr;
    }
    bool hid_ = false;
};

// The counters down the left edge of a game's HUD, the runner's distance and coins among them, stay in sight beside
// the card: on a screen too narrow for both, the card moves right as far as it needs.
class CardClearOfCounters final : public Component {
public:
    Ref<RectTransform> card;

private:
    static constexpr float kCounters = hud_layout::kMargin + 200 + hud_layout::kGap;
    void OnUpdate() override {
        const Vec2 screen = glm::max(Screen::Size(), Vec2(1));
        const float width = kit::Screen::kHeight * screen.x / screen.y;
        if (!card || width == width_) return;
        width_ = width;
        const float clear = std::max(0.f, kCounters + card->Size().x / 2 - width / 2);
        card->SetAnchoredPosition({clear, card->AnchoredPosition().y});
    }
    float width_ = 0;
};

GraphRef PopUpGraph() {
    static const GraphRef graph = [] {
        kit::GraphBuilder builder;
        builder.Trigger("PopOff");
        builder.Layer("Base")
            .State("Shown", kit::ClipBuilder("Shown", 1).Loop())
            .State("PopOff", kit::ClipBuilder("PopOff", 0.5f).Event(0.01f, "PopOut"))
            .FromAny("PopOff", {Condition::Trigger("PopOff")}, 0);
        return builder.Build();
    }();
    return graph;
}

Text& TextIn(const kit::Widget& widget) { return *widget.object().GetInChildren<Text>(Search::IncludeInactive); }

void BuildLivesPopUp(Object& root) {
    root.Add<Canvas>().SetScreen({.reference_size = {1280, kit::Screen::kHeight}, .match = 1, .sort_order = 40});
    RectOf(root).Stretch();
    root.Add<AudioSource>().play_on_enable = false;
    // The background: dims the game and keeps taps from reaching it.
    root.Add<Image>().SetColor(colors::kShadow.WithAlpha(0.35f));

    kit::Widget screen(root);
    kit::Widget card = screen.Panel({.place = {.position = kRaised, .size = {640, 440}}});
    kit::Widget title = card.Title("");
    kit::Widget message =
        card.Label("", {.place = {.anchor = {0.5f, 1}, .position = {0, -64}, .size = {560, 100}}, .size = 38});

    // The reward in a soft well, so that it reads as the thing on offer; below two lines of message.
    kit::Widget reward = card.Area({.position = {0, -6}, .size = {250, 110}}, "Reward");
    Image& well = reward.object().Add<Image>();
    well.SetSprite(kit::RoundedSprites::Plain(40)).SetType(ImageType::Sliced);
    well.SetColor(colors::kPanelInset);
    well.SetRaycastTarget(false);
    Object& icon = reward.object().AddChild("Icon");
    RectOf(icon).Place({0.5f, 0.5f}, {-50, 0}, {96, 96});
    Image& image = icon.Add<Image>();
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    kit::Widget amount = reward.Label("1", {.place = {.anchor = {0.5f, 0.5f}, .position = {72, 2}, .size = {110, 90}},
                                            .size = 64,
                                            .alignment = Alignment::MiddleLeft});

    kit::Widget decline = card.Button(
        "👎", "No", {.place = {.anchor = {0, 0}, .position = {48, 34}, .size = {230, 96}}, .color = colors::kStop});
    kit::Widget accept =
        card.Button("👍", "Yes!", {.place = {.anchor = {1, 0}, .position = {-48, 34}, .size = {250, 96}}});

    LivesPopUp& popUp = root.Add<LivesPopUp>();
    popUp.m_acceptButton = accept.object().Get<Button>();
    popUp.m_declineButton = decline.object().Get<Button>();
    popUp.title_text = &TextIn(title);
    popUp.message_text = &TextIn(message);
    popUp.add_count_text = &TextIn(amount);
    popUp.resource_image = &image;
    popUp.live_sprite = ResourceIconSprite(ResourceIcon::Heart);
    popUp.coin_sprite = ResourceIconSprite(ResourceIcon::Coin);
    popUp.wood_sprite = ResourceIconSprite(ResourceIcon::Wood);
    popUp.stone_sprite = ResourceIconSprite(ResourceIcon::Stone);
    image.SetSprite(*popUp.live_sprite);

    Animator& animator = kit::AddAnimator(root, PopUpGraph());
    animator.update_mode = AnimatorUpdate::Unscaled;
    root.Add<PopOffEnd>().card = card.object().Get<kit::Pop>();
    root.Add<PauseAwayWhileOpen>();
    root.Add<CardClearOfCounters>().card = card.object().Get<RectTransform>();
    auto& untitled = root.Add<HideEmptyTitle>();
    untitled.ribbon = &title.object();
    untitled.title = popUp.title_text;
}

const Template kLivesPopUp{LivesPopUp::TEMPLATE, BuildLivesPopUp};

const kit::ShowcaseScreen kLivesPopUpShowcase{"lives_pop_up", [] {
                                                  kit::Showcase::Backdrop();
                                                  LivesPopUp::CreatePopUp({}, {}, "Get more lives?", "Oh no!", false,
                                                                          true,
                                                                          game::ResourceSystem::RESOURCE_TYPE::LIVE, 1);
                                              }};

}  // namespace

}  // namespace content
