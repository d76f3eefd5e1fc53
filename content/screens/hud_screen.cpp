#include "content/screens/hud_screen.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "content/kit/showcase.h"
#include "content/kit/widgets/rounded_sprites.h"
#include "content/models/car_models.h"
#include "content/screens/collection_book_screen.h"
#include "content/screens/game_ui.h"
#include "content/screens/hand_buttons.h"
#include "content/screens/model_icons.h"
#include "content/screens/switch_icons.h"
#include "content/screens/tutorial_spotlight.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_event_receiver.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/hud/minigames_ui.h"
#include "game/core/hud/pause_screen.h"
#include "game/core/hud/ui_system.h"
#include "game/core/input/joystick_manager.h"
#include "game/core/manager/scene_holders.h"
#include "game/minigames/podium/minigame_button.h"

namespace content {

namespace {

using engine::AnimatorGraph;
using engine::Clip;
using engine::ClipWrap;
using engine::Condition;
using engine::Curve;
using engine::Object;
using engine::ParameterType;
using engine::RectTransform;
using S = game::SceneList::SCENE_INDEX;
using namespace game_ui::colors;

constexpr float kFade = 0.45f;  // seconds of the transition's fade each way

// Fades in as a scene opens; "play" fades out and then loads the next scene.
engine::GraphRef TransitionGraph() {
    static const engine::GraphRef graph = [] {
        const auto alpha = engine::ComponentSelector::Of<engine::Image>();
        auto reveal = std::make_shared<Clip>("Reveal");
        reveal->Color("", alpha, {}, {}, {}, Curve::Smooth({{0, 1}, {kFade, 0}}));
        auto clear = std::make_shared<Clip>("Clear");
        clear->Color("", alpha, {}, {}, {}, Curve::Constant(0)).SetLength(1);
        auto play = std::make_shared<Clip>("Play");
        play->Color("", alpha, {}, {}, {}, Curve::Smooth({{0, 0}, {kFade, 1}}))
            .Event({.time = kFade + 0.05f, .function = "LoadScene"});
        return std::make_shared<const AnimatorGraph>(AnimatorGraph{
            .layers = {{
                .states = {{.name = "Reveal",
                            .clip = reveal,
                            .transitions = {{.to = "Clear", .exit_time = 1, .duration = 0}}},
                           {.name = "Clear", .clip = clear},
                           {.name = "Play", .clip = play}},
                .any_state =
                    {{.to = "Play", .conditions = {Condition::Trigger("play")}, .duration = 0, .to_self = false}},
            }}});
    }();
    return graph;
}

// A panel that pops in with a little overshoot and vanishes on the way out. `body` is the path of what shows.
engine::GraphRef PopGraph(const std::string& body, Condition show, Condition hide, const char* shown_event = nullptr) {
    auto shown = std::make_shared<Clip>("Shown");
    if (shown_event) shown->Event({.time = 0.25f, .function = shown_event});
    shown->Active(body, {{0, 1}})
        .Active("Dim", {{0, 1}})
        .Scale(body, Curve::Smooth({{0, 0.6f}, {0.18f, 1.08f}, {0.3f, 1}}),
               Curve::Smooth({{0, 0.6f}, {0.18f, 1.08f}, {0.3f, 1}}), {});
    auto hidden = std::make_shared<Clip>("Hidden");
    hidden->Active(body, {{0, 0}}).Active("Dim", {{0, 0}}).Scale(body, Curve::Constant(1), Curve::Constant(1), {});
    return std::make_shared<const AnimatorGraph>(AnimatorGraph{
        .layers = {{
            .states = {{.name = "Hidden", .clip = hidden}, {.name = "Shown", .clip = shown}},
            // A trigger must be taken even when its state already plays, or it fires later; a bool must not restart it.
            .any_state =
                {{.to = "Shown", .conditions = {show}, .duration = 0, .to_self = show.type == ParameterType::Trigger},
                 {.to = "Hidden", .conditions = {hide}, .duration = 0, .to_self = hide.type == ParameterType::Trigger}},
            .default_state = "Hidden",
        }}});
}

// A tap on a game still locked shakes its padlock, so the tap is answered and the lock shows why nothing opens.
engine::GraphRef PadlockShakeGraph() {
    static const engine::GraphRef graph = [] {
        auto still = std::make_shared<Clip>("Still");
        still->Rotation("", Curve::Constant(0), Curve::Constant(0), Curve::Constant(0))
            .Scale("", Curve::Constant(1), Curve::Constant(1), Curve::Constant(1));
        const Curve grow = Curve::Smooth({{0, 1}, {0.1f, 1.25f}, {0.5f, 1}});
        auto shake = std::make_shared<Clip>("Shake");
        shake
            ->Rotation("", Curve::Constant(0), Curve::Constant(0),
                       Curve::Smooth({{0, 0}, {0.08f, -20}, {0.2f, 18}, {0.32f, -12}, {0.42f, 6}, {0.5f, 0}}))
            .Scale("", grow, grow, Curve::Constant(1));
        return std::make_shared<const AnimatorGraph>(AnimatorGraph{
            .layers = {{
                .states =
                    {{.name = "Still", .clip = still},
                     {.name = "Shake", .clip = shake, .transitions = {{.to = "Still", .exit_time = 1, .duration = 0}}}},
                .any_state =
                    {{.to = "Shake", .conditions = {Condition::Trigger("play")}, .duration = 0, .to_self = true}},
                .default_state = "Still",
            }}});
    }();
    return graph;
}

// The game stands still under the pause panel once it has popped in; closing it lets time run again.
class PauseFreeze : public engine::Component, public engine::ClipEventReceiver {
public:
    bool OnClipEvent(const engine::ClipEvent& event) override {
        if (event.function != "StopTime") return false;
        if (game::PauseScreen::itself && game::UISystem::currentMenuState == game::UISystem::MENU_STATE::PAUSE)
            game::PauseScreen::itself->StopTime();
        return true;
    }
};

// A panel of the HUD that holds the player's attention: it fills the screen, dims the game under it and, while shown,
// the HUD's other buttons go, rather than peek from under its edges where the screen is narrow.
void ModalLayer(Object& root) {
    root.Add<RectTransform>().Stretch();
    AboveTheHud(root);
    Object& dim = root.AddChild("Dim");
    dim.Add<RectTransform>().Stretch();
    dim.Add<engine::Image>().SetColor(engine::Color::Hex(0x233a5e, 0.55f));
}

// While a modal layer of the HUD (a child with its dim shown) covers it, the rest of the HUD fades out, and so do the
// screens drawn under it (the mission card, the photo button, the race's map) and the world canvases a camera carries
// (the counters, which loot flies to through the world); they come back once none covers it. Screens of negative
// order are part of the world's picture (the town's see-through buildings) and stay, as do canvases in the world.
class HudUnderModal final : public engine::Component {
private:
    static constexpr float kFadeSeconds = 0.15f;

    static bool GivesWay(const engine::Canvas& canvas, int own) {
        if (canvas.Mode() == engine::CanvasMode::World) return bool(canvas.object().GetInParents<engine::Camera>());
        const int order = canvas.SortOrder();
        return canvas.IsRoot() && order >= 0 && order <= own;
    }

    void OnLateUpdate() override {
        bool covered = false;
        for (int i = 0; i < object().ChildCount() && !covered; ++i) {
            const engine::Ref<Object> dim = object().Child(i).Find("Dim");
            covered = dim && dim->IsActive();
        }
        const float target = covered ? 0.f : 1.f;
        if (alpha_ == target) return;
        if (covered && faded_.empty()) {
            const int own = object().Get<engine::Canvas>()->SortOrder();
            for (const engine::Ref<engine::Canvas>& canvas : engine::Canvas::All()) {
                if (!GivesWay(*canvas, own)) continue;
                Object& root = canvas->object();
                const engine::Ref<engine::CanvasGroup> group = root.Get<engine::CanvasGroup>();
                faded_.push_back(group ? group : &root.Add<engine::CanvasGroup>());
            }
        }
        // Unscaled: the pause stops the game's time.
        const float step = engine::Time::UnscaledDelta() / kFadeSeconds;
        alpha_ = std::clamp(alpha_ + (covered ? -step : step), 0.f, 1.f);
        for (const engine::Ref<engine::CanvasGroup>& group : faded_)
            if (group) group->SetAlpha(alpha_);
        if (alpha_ == 1) faded_.clear();
    }

    float alpha_ = 1;
    std::vector<engine::Ref<engine::CanvasGroup>> faded_;
};

}  // namespace

void AboveTheHud(Object& layer) { layer.Add<engine::CanvasGroup>().SetState({.ignore_parent_groups = true}); }

engine::Animator& AddSceneTransition(Object& canvas) {
    Object& overlay = canvas.AddChild("Transition");
    overlay.Add<RectTransform>().Stretch(-4);
    AboveTheHud(overlay);
    auto& image = overlay.Add<engine::Image>();
    image.SetColor(kSky);
    image.SetRaycastTarget(false);
    overlay.Add<game::Transition>();
    auto& animator = overlay.Add<engine::Animator>();
    animator.graph = TransitionGraph();
    animator.update_mode = engine::AnimatorUpdate::Unscaled;
    return animator;
}

namespace {

void AddPause(Object& hud, const HudOptions& options) {
    const auto& icons = game_ui::Icons();
    using namespace hud_layout;
    engine::Button& corner =
        game_ui::IconButton(hud, "PauseButton", {{1, 1}, {-kMargin, ColumnTop(0)}, {kButton, kButton}}, kSun,
                            options.is_interior ? icons.back : icons.pause);

    Object& root = hud.AddChild("PausePanel");
    ModalLayer(root);
    Object& body = game_ui::Panel(root, "PauseBody", {{0.5f, 0.5f}, {0, 0}, {720, 440}}, kCream);

    auto& pause = root.Add<game::PauseScreen>();
    pause.isInterior = options.is_interior;
    pause.m_toggleButton = &corner;
    pause.m_panel = &body;
    pause.m_resumeButton =
        &game_ui::IconButton(body, "ResumeButton", {{0.5f, 0}, {0, 44}, {320, 130}}, kLeaf, icons.play);
    pause.m_toggleSound =
        &game_ui::IconButton(body, "SoundButton", {{0.5f, 0.5f}, {-210, 70}, {160, 150}}, kSea, icons.sound_on);
    pause.m_toggleMusic =
        &game_ui::IconButton(body, "MusicButton", {{0.5f, 0.5f}, {0, 70}, {160, 150}}, kPlum, icons.music_on);
    pause.m_homeButton =
        &game_ui::RoundButton(body, "HomeButton", {{0.5f, 0.5f}, {210, 70}, {160, 150}}, kBerry, "🏠", 72);
    pause.m_soundOnSprite = icons.sound_on;
    pause.m_soundOffSprite = icons.sound_off;
    pause.m_musicOnSprite = icons.music_on;
    pause.m_musicOffSprite = icons.music_off;
    pause.m_backBtn = icons.back;

    auto& animator = root.Add<engine::Animator>();
    root.Add<PauseFreeze>();
    animator.graph = PopGraph("PauseBody", Condition::Trigger("Enable"), Condition::Trigger("Disable"), "StopTime");
    animator.update_mode = engine::AnimatorUpdate::Unscaled;
}

// Left of the hammer: in above out, as a map's zoom reads.
void AddZoomButtons(Object& hud, game::UISystem& system) {
    using namespace hud_layout;
    Object& zoom = hud.AddChild("ZoomPlaceholder");
    zoom.Add<RectTransform>().Place({1, 0}, {-(kMargin + kHammer + kGap), kMargin},
                                    {kZoomButton, 2 * kZoomButton + kGap});
    system.m_zoomPlaceholder = &zoom;
    system.m_zoomInBtn = &game_ui::IconButton(zoom, "ZoomIn", {{0.5f, 1}, {0, 0}, {kZoomButton, kZoomButton}}, kCream,
                                              game_ui::Icons().plus);
    system.m_zoomOutBtn = &game_ui::IconButton(zoom, "ZoomOut", {{0.5f, 0}, {0, 0}, {kZoomButton, kZoomButton}}, kCream,
                                               game_ui::Icons().minus);
}

// The thumb stick: a see-through well in the palette's shadow with a cream knob in a rim, so that it reads over the
// town's pale sunlit grass; clear until the thumb pulls the knob out of its dead zone and fading away once it lets go,
// so that taps never flash it.
constexpr float kStickWell = 0.4f;  // the well's alpha when shown
engine::GraphRef ThumbStickGraph() {
    static const engine::GraphRef graph = [] {
        const auto image = engine::ComponentSelector::Of<engine::Image>();
        const std::pair<const char*, float> parts[] = {
            {"", kStickWell}, {"Knob/Shadow", kShadow.a}, {"Knob/Rim", 1}, {"Knob/Face", 1}};
        const auto fade = [&](const char* name, float from, float to) {
            auto clip = std::make_shared<Clip>(name);
            for (const auto& [path, alpha] : parts)
                clip->Color(path, image, {}, {}, {}, Curve::Smooth({{0, from * alpha}, {0.15f, to * alpha}}));
            return clip;
        };
        return std::make_shared<const AnimatorGraph>(AnimatorGraph{
            .layers = {{
                .states = {{.name = "Hidden", .clip = fade("Hidden", 1, 0)},
                           {.name = "Shown", .clip = fade("Shown", 0, 1)}},
                .any_state =
                    {{.to = "Shown", .conditions = {Condition::Bool("analogState")}, .duration = 0, .to_self = false},
                     {.to = "Hidden",
                      .conditions = {Condition::Bool("analogState", false)},
                      .duration = 0,
                      .to_self = false}},
                .default_state = "Hidden",
            }}});
    }();
    return graph;
}

// A clear image that the stick's graph fades in; taps through it must still reach the world and the buttons.
void StickImage(Object& object, engine::Sprite sprite, engine::Color color) {
    auto& image = object.Add<engine::Image>();
    image.SetSprite(std::move(sprite)).SetType(engine::ImageType::Sliced);
    image.SetColor(color.WithAlpha(0));
    image.SetRaycastTarget(false);
}

void AddThumbStick(Object& hud) {
    constexpr float kStick = 220;
    constexpr float kKnob = 96;
    constexpr float kRim = 6;
    Object& stick = hud.AddChild("ThumbStick");
    stick.Add<RectTransform>().Place({0, 0}, {200, 60}, {kStick, kStick});
    StickImage(stick, game_ui::RoundedSprite(kStick / 2), kShadow);
    // A soft shadow lifts the knob off the well; its rim and face sit over it.
    Object& knob = stick.AddChild("Knob");
    knob.Add<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {kKnob, kKnob});
    Object& shadow = knob.AddChild("Shadow");
    shadow.Add<RectTransform>().Stretch(-kRim).SetAnchoredPosition({4, -8});
    StickImage(shadow, kit::RoundedSprites::Shadow(kKnob / 2, kRim), kShadow);
    Object& rim = knob.AddChild("Rim");
    rim.Add<RectTransform>().Stretch(0);
    StickImage(rim, game_ui::RoundedSprite(kKnob / 2), kit::palette::Shade(kCream, 0.35f));
    Object& face = knob.AddChild("Face");
    face.Add<RectTransform>().Stretch(kRim);
    StickImage(face, kit::RoundedSprites::Face({.radius = kKnob / 2 - kRim, .outline = 0}), kCream);
    auto& animator = stick.Add<engine::Animator>();
    animator.graph = ThumbStickGraph();
    stick.Add<game::Analog>().m_analogAnimator = &animator;
}

// Narrower than 16:9 a room fills the screen's width, and the right column's book would hide what stands by its right
// wall: there the book sits beside the mini-game button, unless the map's counters run along the bottom.
class BookButtonFit final : public engine::Component {
public:
    engine::Ref<RectTransform> button;

private:
    void OnUpdate() override {
        using namespace hud_layout;
        const engine::Vec2 screen = glm::max(engine::Screen::Size(), engine::Vec2(1));
        const bool narrow = 720 * screen.x / screen.y < 1279;
        if (!button || (placed_ && narrow == narrow_)) return;
        placed_ = true;
        narrow_ = narrow;
        if (narrow) {
            button->Place({0, 0}, {kMargin + kMinigameButton + kGap, kMargin + (kMinigameButton - kButton) / 2},
                          {kButton, kButton});
        } else {
            button->Place({1, 1}, {-kMargin, ColumnTop(2)}, {kButton, kButton});
        }
    }
    bool placed_ = false;
    bool narrow_ = false;
};

// A tray under the photo button and the book, a panel as the HUD's others are, fitted round those of them shown,
// where they stand: in the right column, or the book alone beside the mini-game button. The HUD shows and hides its
// rim's image; its shadow and face follow that.
class ButtonTrayFit final : public engine::Component {
public:
    engine::Ref<Object> group;

private:
    static constexpr float kPad = 10;
    void OnLateUpdate() override {
        const engine::Ref<RectTransform> tray = object().Get<RectTransform>();
        const engine::Ref<Object> rim = object().Find("Outline");
        if (!group || !tray || !rim) return;
        const bool shown = rim->Get<engine::Image>()->IsEnabled();
        for (const char* part : {"Shadow", "Face"}) {
            const engine::Ref<engine::Image> image = object().Find(part)->Get<engine::Image>();
            if (image->IsEnabled() != shown) image->SetEnabled(shown);
        }
        const engine::Vec2 room = group->Get<RectTransform>()->Size();
        engine::Vec2 low{1e9f}, high{-1e9f};
        for (const int child : {1, 2}) {
            if (group->ChildCount() <= child || !group->Child(child).IsActiveSelf()) continue;
            // From where it is placed, not from its drawn rectangle, which dips and pops with a press.
            const engine::Ref<RectTransform> button = group->Child(child).Get<RectTransform>();
            const engine::Vec2 corner =
                button->AnchorMin() * room + button->AnchoredPosition() - button->Pivot() * button->SizeDelta();
            low = glm::min(low, corner);
            high = glm::max(high, corner + button->SizeDelta());
        }
        if (low.x > high.x) return;
        const engine::Vec2 at = low - kPad, size = high - low + 2 * kPad;
        if (at == tray->AnchoredPosition() && size == tray->SizeDelta()) return;
        tray->Place({0, 0}, at, size);
    }
};

engine::Image& AddButtonTray(Object& parent, Object& group) {
    Object& tray = game_ui::Panel(parent, "MiniPanel", {{0, 0}, {}, {0, 0}}, kCream);
    tray.Add<ButtonTrayFit>().group = &group;
    for (const engine::Ref<engine::Image>& image : tray.GetAllInChildren<engine::Image>())
        image->SetRaycastTarget(false);
    return *tray.Find("Outline")->Get<engine::Image>();
}

// Without a gamepad its cursor stays hidden.
void AddGamepadCursor(Object& hud) {
    Object& cursor = hud.AddChild("GamepadCursor");
    cursor.Add<RectTransform>().Place({0.5f, 0.5f}, {}, {72, 72});
    AboveTheHud(cursor);  // it picks the pause panel's buttons
    auto& image = cursor.Add<engine::Image>();
    image.SetSprite(game_ui::RoundedSprite(36)).SetType(engine::ImageType::Sliced);
    image.SetColor(kSun);
    image.SetRaycastTarget(false);
    hud.Add<game::JoystickManager>().m_cursor = &image;
}

}  // namespace

Object& BuildHud(const HudOptions& options) {
    Object& hud = game_ui::Canvas("HUD", 10);
    // Matching the height, as the kit's screens do, so that the HUD's units are those of the photo button and the
    // counters beside it at every screen shape.
    hud.Get<engine::Canvas>()->SetScreen({.reference_size = {1280, 720}, .match = 1, .sort_order = 10});
    auto& system = hud.Add<game::UISystem>();
    hud.Add<HudUnderModal>();
    if (options.open_world) AddThumbStick(hud);
    // The button group that photo mode, a ride, tennis and house decoration put away together: the mini-game
    // chooser's button, the photo button (put second by photo mode's screen) and the book's. First among the HUD's
    // children, so that its panels cover it.
    engine::Ref<Object> group;
    if (options.minigame_button) {
        group = &hud.AddChild("LeftSideButtons");
        group->Add<RectTransform>().Stretch();
        system.m_leftSideButtonGroup = group;
        // Its first child holds what lies under the photo button and the book, its second and third: their tray,
        // which the HUD shows while either of them does, and the chooser's button.
        Object& under = group->AddChild("UnderTheButtons");
        under.Add<RectTransform>().Stretch();
        system.m_miniPanel = &AddButtonTray(under, *group);
        game_ui::RoundButton(under, "minigamesUIToggle",
                             {{0, 0},
                              {hud_layout::kMargin, hud_layout::kMargin},
                              {hud_layout::kMinigameButton, hud_layout::kMinigameButton}},
                             kSea, "🎮", 64);
    }
    if (options.zoom_buttons) AddZoomButtons(hud, system);
    if (group) {
        BuildCollectionBook(hud);
        const engine::Ref<Object> book = hud.Find("CollectionButton");
        book->SetParent(group, engine::Keep::LocalPose);
        if (!options.zoom_buttons) hud.Add<BookButtonFit>().button = book->Get<RectTransform>();
    }
    BuildFishingButton(hud);
    AddPause(hud, options);
    // What the hand holds can be eaten, or aimed while held down and thrown on letting go; both show only then.
    BuildItemButtons(hud);
    if (options.open_world) AddGamepadCursor(hud);
    system.m_transition_animator = &AddSceneTransition(hud);
    BuildTutorialSpotlight();
    return hud;
}

void BuildMinigameScreen(Object& root) {
    ModalLayer(root);
    Object& body = game_ui::Panel(root, "MinigamesBody", {{0.5f, 0.5f}, {0, 0}, {860, 520}}, kCream);
    game_ui::Label(body, "🎮", 64).object().Get<RectTransform>()->Place({0.5f, 1}, {0, -60}, {200, 90});
    auto& chooser = root.Add<game::MinigamesUI>();
    chooser.m_toggleOff =
        &game_ui::IconButton(body, "MinigamesClose", {{1, 1}, {-20, -20}, {96, 96}}, kBerry, game_ui::Icons().no);

    // The race shows the first car, drawn from its model; the others an emoji.
    const struct {
        const char* name;
        const char* picture;
        S scene;
        engine::Color color;
    } games[] = {
        {"RaceGame", nullptr, S::CAR_SELECTION, kBerry}, {"TennisGame", "🎾", S::TENNIS_MINIGAME, kLeaf},
        {"GiftGame", "🎁", S::ZUM_ZUM_MINIGAME, kPlum},   {"RunnerGame", "🏃", S::RUNNER_MINIGAME, kSun},
        {"ShipGame", "⛵", S::SHIP_RACE_MINIGAME, kSea},  {"LightsGame", "🚦", S::GREEN_RED_MINIGAME, kLeaf},
    };
    for (int i = 0; i < 6; ++i) {
        const auto& game = games[i];
        const engine::Vec2 at{-250.f + 250.f * (i % 3), 40.f - 170.f * (i / 3)};
        const game_ui::Place place{{0.5f, 0.5f}, at, {200, 140}};
        engine::Button& button =
            game.picture ? game_ui::RoundButton(body, game.name, place, game.color, game.picture, 64)
                         : game_ui::IconButton(body, game.name, place, game.color,
                                               ModelIcon(std::string("car ") + models::kCarNames[0], models::Car(0)));
        auto& entry = button.object().Add<game::MinigameButton>();
        button.on_click.Bind(entry, &game::MinigameButton::ClickButton);
        entry.goto_scene = game.scene;
        // A badge over the corner, clear of the game's picture.
        Object& lock = game_ui::Panel(button.object(), "Lock", {{1, 1}, {16, 16}, {68, 68}}, kSun);
        game_ui::Label(lock, "🔒", 38);
        auto& shake = lock.Add<engine::Animator>();
        shake.graph = PadlockShakeGraph();
        shake.update_mode = engine::AnimatorUpdate::Unscaled;
        entry.lock_obj = &lock;
        chooser.m_tennisMinigames.push_back(&entry);
    }

    auto& animator = root.Add<engine::Animator>();
    animator.graph = PopGraph("MinigamesBody", Condition::Bool("Enabled"), Condition::Bool("Enabled", false));
    animator.update_mode = engine::AnimatorUpdate::Unscaled;
    chooser.m_animator = &animator;
}

namespace {

const engine::Template kMinigameScreen{"MiniGameScreen", BuildMinigameScreen};

const kit::ShowcaseScreen kHudShowcase{"hud", [] {
                                           kit::Showcase::Backdrop();
                                           BuildHud();
                                       }};
const kit::ShowcaseScreen kPauseShowcase{
    "pause", [] {
        BuildHud();
        engine::Scenes::FindByName("PausePanel")->Get<engine::Animator>()->SetTrigger("Enable");
    }};
const kit::ShowcaseScreen kMinigamesShowcase{"minigames", [] {
                                                 Object& hud = BuildHud();
                                                 Object& screen =
                                                     engine::Instantiate(kMinigameScreen.Prototype(), &hud);
                                                 screen.Get<game::MinigamesUI>()->SetMinigameActive(true);
                                             }};

}  // namespace

}  // namespace content
