// The mini-games' heart bars and the tennis panel. A bar is a cream card with a live portrait in a round frame,
// the contestant's name and a row of three hearts; a face pops up over the portrait and the lost heart bursts when
// the contestant loses a point.
// The panel holds the word said after each point, the match's last word and the hint that shows how to move.

#include "game/minigames/tennis/tennis_ui.h"

#include <algorithm>

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/showcase.h"
#include "content/screens/game_ui.h"
#include "content/screens/hud_screen.h"
#include "content/screens/switch_icons.h"
#include "content/templates/runner/runner_look.h"
#include "content/templates/ui/resource_icons.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_event_receiver.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/minigames/ui/player_health_manager.h"

namespace content {

namespace {

using namespace engine;
using game::PlayerHealth;
namespace p = kit::palette;
using namespace game_ui::colors;

constexpr int kHearts = 3;
constexpr Vec2 kBarSize{430, 150};

// Ends the emote at the end of its pop.
class EmoteEnd final : public Component, public ClipEventReceiver {
public:
    Ref<PlayerHealth> bar;

    bool OnClipEvent(const ClipEvent& event) override {
        if (event.function != "TurnOffEmoji") return false;
        if (bar) bar->TurnOffEmoji();
        return true;
    }
};

// The bar's portrait camera sees more as the window grows taller, so the head in it is scaled along, about the
// picture's middle, to fill the frame as it does at 720 rows; and against the bar's own shrinking, which the camera
// and the head under it share. Only when the camera's size or the bar's scale changes.
class PortraitFit final : public Component {
    static constexpr float kFramedSize = 720 / 2000.f;
    static constexpr float kBelowMiddle = 0.9f;  // where the bar puts the head's copy

    void OnEnable() override { Fit(); }
    void OnLateUpdate() override { Fit(); }
    void Fit() {
        const Ref<Camera> camera = object().Get<Camera>();
        if (!camera || camera->orthographic_size <= 0) return;
        const int children = object().ChildCount();
        const float shrink = object().WorldScale().y;
        if (camera->orthographic_size == fitted_size_ && children == fitted_children_ && shrink == fitted_shrink_)
            return;
        fitted_size_ = camera->orthographic_size;
        fitted_children_ = children;
        fitted_shrink_ = shrink;
        const float scale = fitted_size_ / kFramedSize / std::max(shrink, 1e-3f);
        for (int i = 0; i < children; ++i) {
            Object& head = object().Child(i);
            head.SetLocalScale(Vec3(scale));
            head.SetLocalPosition({0, -kBelowMiddle * scale, head.LocalPosition().z});
        }
    }
    float fitted_size_ = 0;
    int fitted_children_ = 0;
    float fitted_shrink_ = 1;
};

// Both bars share the top row, the rival's left of the pause button, shrunk alike to fit there, so that neither
// covers the far court where the rival plays; a window too narrow for that, as a tablet held upright, stacks the
// rival's bar under the player's, each shrunk about its corner to fit.
class FitWidth final : public Component {
public:
    bool player = false;

private:
    static constexpr float kRowLeast = 0.7f;  // below this the cards' hearts grow too small to read

    void OnLateUpdate() override {
        using namespace hud_layout;
        const Ref<RectTransform> rect = object().Get<RectTransform>();
        const Ref<Canvas> canvas = rect ? rect->GetCanvas() : Ref<Canvas>();
        if (!canvas || canvas->ScaleFactor() <= 0) return;
        const float width = static_cast<float>(Screen::Width()) / canvas->ScaleFactor();
        const float button = kMargin + kButton + kGap;  // the pause button's corner
        const float row = (width - kMargin - button - kGap) / (2 * kBarSize.x);
        float scale = 0;
        Vec2 at;
        if (row >= kRowLeast) {
            scale = std::min(row, 1.f);
            at = player ? Vec2{kMargin, -kMargin} : Vec2{-button, -kMargin};
        } else {
            scale = std::clamp((width - kMargin - (player ? button : kMargin)) / kBarSize.x, 0.1f, 1.f);
            at = player ? Vec2{kMargin, -kMargin} : Vec2{-kMargin, -2 * kMargin - kBarSize.y};
        }
        if (scale != scale_) rect->SetLocalScale({scale, scale, 1});
        if (at != rect->AnchoredPosition()) rect->SetAnchoredPosition(at);
        scale_ = scale;
    }
    float scale_ = 1;
};

GraphRef EmoteGraph() {
    static const GraphRef graph = [] {
        kit::GraphBuilder builder;
        builder.Layer("Base").State(
            "Pop", kit::ClipBuilder("EmotePop", 1.3f)
                       .Scale("", {{0, {0.2f, 0.2f, 1}},
                                   {0.18f, {1.25f, 1.25f, 1}},
                                   {0.3f, {1, 1, 1}},
                                   {1.1f, {1, 1, 1}},
                                   {1.3f, {0.2f, 0.2f, 1}}})
                       .Rotate("", {{0, {0, 0, -20}}, {0.3f, {0, 0, 8}}, {0.6f, {0, 0, -8}}, {0.9f, {0, 0, 0}}})
                       .Event(1.28f, "TurnOffEmoji")
                       .Build());
        return builder.Build();
    }();
    return graph;
}

GraphRef PopInGraph(float length) {
    kit::GraphBuilder builder;
    builder.Layer("Base").State(
        "Pop",
        kit::ClipBuilder("WordPop", length)
            .Scale("", {{0, {0.3f, 0.3f, 1}}, {0.2f, {1.15f, 1.15f, 1}}, {0.32f, {1, 1, 1}}, {length, {1, 1, 1}}})
            .Build());
    return builder.Build();
}

void BuildBar(Object& root, bool player) {
    const Vec2 anchor = player ? Vec2{0, 1} : Vec2{1, 1};
    const float side = player ? 1.f : -1.f;
    // FitWidth lays the card out in its corner.
    root.Add<RectTransform>().Place(anchor, {}, kBarSize);
    root.Add<FitWidth>().player = player;
    auto& bar = root.Add<PlayerHealth>();

    Object& card = game_ui::Panel(root, "Card", {{0.5f, 0.5f}, {0, 0}, kBarSize}, kCream);
    card.Find("Face")->Get<Image>()->SetRaycastTarget(false);
    card.Find("Outline")->Get<Image>()->SetRaycastTarget(false);
    card.Find("Shadow")->Get<Image>()->SetRaycastTarget(false);

    // The portrait on the bar's outer end, in a round frame of the contestant's side colour.
    const float portrait_x = side * (-kBarSize.x / 2 + 78);
    Object& frame = game_ui::Panel(root, "PortraitFrame", {{0.5f, 0.5f}, {portrait_x, 6}, {150, 150}},
                                   player ? p::kBlue : p::kPink);
    for (const char* part : {"Face", "Outline", "Shadow"}) frame.Find(part)->Get<Image>()->SetRaycastTarget(false);
    Object& picture = frame.AddChild("Portrait");
    picture.Add<RectTransform>().Stretch(12);
    auto& raw = picture.Add<RawImage>();
    raw.SetRaycastTarget(false);
    bar.m_rawImage = &raw;

    Object& name = root.AddChild("Name");
    name.Add<RectTransform>().Place({0.5f, 1}, {side * 70, -10}, {250, 44});
    auto& label = name.Add<Text>();
    label.SetText(player ? "You" : "").SetSize(32).SetAlignment(Alignment::MiddleCenter);
    label.SetColor(p::kInk);
    label.SetRaycastTarget(false);

    Object& hearts = root.AddChild("Hearts");
    hearts.Add<RectTransform>().Place({0.5f, 0}, {side * 70, 12}, {250, 76});
    for (int i = 0; i < kHearts; ++i) {
        Object& heart = hearts.AddChild("Heart" + std::to_string(i));
        heart.Add<RectTransform>().Place({0.5f, 0.5f}, {-80.f + 80.f * i, 0}, {70, 70});
        auto& image = heart.Add<Image>();
        image.SetSprite(*ResourceIconSprite(ResourceIcon::Heart)).SetPreserveAspect(true);
        image.SetRaycastTarget(false);
    }
    bar.m_health = &hearts;
    bar.m_heartActive = ResourceIconSprite(ResourceIcon::Heart);
    bar.m_heartInActive = ResourceIconSprite(ResourceIcon::HeartLost);
    bar.m_healthLooseFX = Templates::Load(runner::kHeartLossTemplate);

    Object& emote = root.AddChild("Emote");
    // Over the contestant's own portrait, whose face it becomes for a moment: beside the card it would reach over the
    // other card where a 4:3 screen sets the two side by side.
    emote.Add<RectTransform>().Place({0.5f, 0.5f}, {portrait_x, 6}, {110, 110});
    auto& face = emote.Add<Text>();
    face.SetText(player ? "😣" : "😵").SetSize(84).SetAlignment(Alignment::MiddleCenter);
    face.SetRaycastTarget(false);
    emote.Add<EmoteEnd>().bar = &bar;
    auto& emote_animator = kit::AddAnimator(emote, EmoteGraph());
    bar.m_emojiEmote = &emote_animator;
    emote.SetActive(false);

    // The portrait camera: Fill moves it to a stage of its own, away from every scene.
    Object& eye = root.AddChild("PortraitCamera");
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.near_plane = 0.1f;
    camera.far_plane = 5;
    camera.clear = CameraClear::Color;
    camera.background = player ? p::Lighten(p::kBlue, 0.6f) : p::Lighten(p::kPink, 0.6f);
    camera.culling_mask = PlayerHealth::PortraitLayer();
    camera.depth = -5;
    bar.m_characterRenderer = &camera;
    eye.Add<PortraitFit>();
}

void BuildManager(Object& root) {
    root.Add<RectTransform>().Stretch();
    root.Add<game::PlayerHealthManager>();
}

const Template kManager{game::PlayerHealthManager::TEMPLATE, BuildManager};
const Template kOpponentBar{game::PlayerHealthManager::OPPONENT_TEMPLATE, [](Object& root) { BuildBar(root, false); }};
const Template kPlayerBar{game::PlayerHealthManager::PLAYER_TEMPLATE, [](Object& root) { BuildBar(root, true); }};

Text& BigWord(Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, float text_size,
              engine::Color color) {
    Object& word = parent.AddChild(std::move(name));
    word.Add<RectTransform>().Place(anchor, position, size);
    auto& text = word.Add<Text>();
    text.SetSize(text_size).SetAlignment(Alignment::MiddleCenter);
    text.SetColor(color);
    text.SetRaycastTarget(false);
    // Ringed in deep orange, as the reward burst's word is, so that it reads over the pale court and the sky alike.
    auto& outline = word.Add<engine::Outline>();
    outline.effect_color = p::Shade(p::kOrange, 0.45f);
    outline.distance = {4, 4};
    auto& animator = kit::AddAnimator(word, PopInGraph(1.0f));
    animator.update_mode = AnimatorUpdate::Unscaled;
    return text;
}

void BuildTennisPanel(Object& root) {
    root.Add<RectTransform>().Stretch();
    auto& ui = root.Add<game::TennisUI>();
    // Below the bars, which at 4:3 reach the middle of the screen's width.
    ui.m_roundStateText = &BigWord(root, "RoundText", {0.5f, 0.5f}, {0, -10}, {700, 120}, 84, p::kYellow);
    ui.m_gameWonText = &BigWord(root, "GameText", {0.5f, 0.5f}, {0, -110}, {900, 160}, 110, p::kOrange);

    // Hold and slide: a finger between two arrows at the very foot of the screen, low enough to leave the player,
    // who stands just above it, seen.
    Object& hint = root.AddChild("TennisTutorial");
    hint.Add<RectTransform>().Place({0.5f, 0}, {0, 8}, {380, 88});
    Object& card = game_ui::Panel(hint, "HintCard", {{0.5f, 0.5f}, {0, 0}, {380, 88}}, kCream);
    for (const char* part : {"Face", "Outline", "Shadow"}) card.Find(part)->Get<Image>()->SetRaycastTarget(false);
    // Drawn arrows either side of the finger: the emoji arrows sit on grey keys.
    Object& sign = card.AddChild("Label");
    sign.Add<RectTransform>().Stretch();
    for (const float side : {-1.f, 1.f}) {
        Object& arrow = sign.AddChild(side < 0 ? "Left" : "Right");
        arrow.Add<RectTransform>().Place({0.5f, 0.5f}, {side * 105, 2}, {72, 72});
        arrow.SetLocalScale({-side, 1, 1});
        arrow.Add<Image>().SetSprite(*game_ui::Icons().back).SetPreserveAspect(true).SetRaycastTarget(false);
    }
    game_ui::Label(sign, "👆", 52).SetRaycastTarget(false);
    kit::GraphBuilder sway;
    sway.Layer("Base").State("Sway",
                             kit::ClipBuilder("HintSway", 1.6f)
                                 .Loop()
                                 .Move("HintCard/Label", {{0, {-30, 0, 0}}, {0.8f, {30, 0, 0}}, {1.6f, {-30, 0, 0}}})
                                 .Build());
    kit::AddAnimator(hint, sway.Build());
    ui.m_tennisTutorial = &hint;
    hint.SetActive(false);
}

const Template kTennisPanel{game::TennisUI::TEMPLATE, BuildTennisPanel};

const kit::ShowcaseScreen kBarsShowcase{
    "tennis-bars", [] {
        kit::Showcase::Backdrop();
        Object& hud = BuildHud({.minigame_button = false});
        // With the heads the match fills them with.
        const Ref<PlayerHealth> player = Instantiate(kPlayerBar.Prototype(), &hud).Get<PlayerHealth>();
        player->Fill(Templates::Load("Heads/DARK"), PlayerHealth::HEALTH_BAR_TYPE::MAIN_PLAYER, "");
        player->CallEmoji();  // the player has just lost a point
        Instantiate(kOpponentBar.Prototype(), &hud)
            .Get<PlayerHealth>()
            ->Fill(Templates::Load("Heads/Tennis0"), PlayerHealth::HEALTH_BAR_TYPE::OPPONENT, "Benny");
        Object& panel = Instantiate(kTennisPanel.Prototype(), &hud);
        auto& ui = *panel.Get<game::TennisUI>();
        ui.m_roundStateText->SetText("Great!");
        ui.m_tennisTutorial->SetActive(true);
    }};

}  // namespace

}  // namespace content
