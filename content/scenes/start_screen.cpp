// Scene 1: the start screen. A sunny title over rolling hills, one big start button, and in a corner the reset of
// all progress behind a confirmation.

#include <memory>
#include <tuple>

#include "content/kit/showcase.h"
#include "content/screens/game_ui.h"
#include "content/screens/hud_screen.h"
#include "content/screens/privacy_button.h"
#include "content/screens/switch_icons.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/hud/pop_up_window.h"
#include "game/core/manager/game_manager.h"
#include "game/core/manager/start_scene_manager.h"
#include "game/core/sound/sound_effects.h"
#include "sdk/ads/in_game/panel_ad_controller.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"

namespace content {

namespace {

using engine::Color;
using engine::Object;
using engine::RectTransform;
using engine::Vec2;
using game::SoundEffects;
using S = game::SceneList::SCENE_INDEX;
using namespace game_ui::colors;

// Places a tinted nine-sliced rounded sprite. The corner radius sets the shape: half the side of a
// square gives a disc, as with the sun's 85 on 170, and half the height of a wide box gives a
// pill.
Object& Blob(Object& parent, const char* name, game_ui::Place place, Color color, float corner) {
    Object& blob = parent.AddChild(name);
    blob.Add<RectTransform>().Place(place.anchor, place.position, place.size);
    auto& image = blob.Add<engine::Image>();
    image.SetSprite(game_ui::RoundedSprite(corner)).SetType(engine::ImageType::Sliced);
    image.SetColor(color);
    // Scenery only, so it stays out of pointer hit tests.
    image.SetRaycastTarget(false);
    return blob;
}

// The holder is twice the glyph size each way, so a 96 emoji gets a 192 square and room round it.
void Picture(Object& parent, const char* emoji, Vec2 anchor, Vec2 at, float size) {
    Object& holder = parent.AddChild("Picture");
    holder.Add<RectTransform>().Place(anchor, at, {size * 2, size * 2});
    game_ui::Label(holder, emoji, size);
}

void Backdrop(Object& canvas) {
    Object& sky = canvas.AddChild("Sky");
    // The negative inset pushes the sky 8 units past each canvas edge, so no seam shows at the
    // border.
    sky.Add<RectTransform>().Stretch(-8);
    sky.Add<engine::Image>().SetColor(kSky);
    // Placed by their pivots, which sit at the anchor: the bigger glow moves by the difference to share the centre.
    // Held in the corner, clear of the title's end even at 4:3.
    Blob(canvas, "SunGlow", {{1, 1}, {10, 5}, {230, 230}}, Color::Hex(0xfffaf0, 0.45f), 115);
    // With the pivot in the top right corner, the centre is at -20 - 85 = -105 across and -25 - 85
    // = -110 down. The glow comes to the same point: 10 - 115 and 5 - 115.
    Blob(canvas, "Sun", {{1, 1}, {-20, -25}, {170, 170}}, kSun, 85);
    // Puffy clouds from three balls on a pill.
    for (const auto& [x, y, scale] : {std::tuple{0.17f, 0.86f, 1.f}, std::tuple{0.6f, 0.92f, 0.75f}}) {
        // Offsets, sizes and radii are all multiplied by the scale, so a smaller cloud keeps its
        // shape and its parts still overlap.
        Blob(canvas, "Cloud", {{x, y}, {0, -10 * scale}, {230 * scale, 70 * scale}}, kCream, 35 * scale);
        Blob(canvas, "Cloud", {{x, y}, {-45 * scale, 15 * scale}, {90 * scale, 90 * scale}}, kCream, 45 * scale);
        Blob(canvas, "Cloud", {{x, y}, {25 * scale, 25 * scale}, {110 * scale, 110 * scale}}, kCream, 55 * scale);
    }
    // Wide enough that no corner of the sky shows under them at 21:9.
    Blob(canvas, "HillBack", {{0.22f, 0}, {0, -500}, {1700, 760}}, Color::Hex(0x8fd16a), 380);
    // Both hills pivot on their bottom edge, far below the canvas. Their tops therefore reach 760
    // - 500 = 260 and 820 - 620 = 200 above its bottom, and the front one, added later, covers the
    // lower part of the back one.
    Blob(canvas, "HillFront", {{0.85f, 0}, {0, -620}, {1800, 820}}, kLeaf, 410);
    Picture(canvas, "🌳", {0.08f, 0.3f}, {}, 96);
    Picture(canvas, "🌲", {0.16f, 0.36f}, {}, 70);
    Picture(canvas, "🏡", {0.86f, 0.36f}, {}, 110);
    Picture(canvas, "🐶", {0.3f, 0.16f}, {}, 76);
    Picture(canvas, "🐰", {0.7f, 0.15f}, {}, 70);
    Picture(canvas, "🌼", {0.12f, 0.08f}, {}, 48);
    Picture(canvas, "🌷", {0.58f, 0.07f}, {}, 48);
    Picture(canvas, "🦋", {0.38f, 0.55f}, {}, 50);
}

void Title(Object& canvas) {
    Object& title = canvas.AddChild("Title");
    title.Add<RectTransform>().Place({0.5f, 0.72f}, {}, {900, 170});
    // Added before the cream label so that it is drawn beneath it; the offset of 5 right and 7
    // down leaves a dark rim showing.
    Object& shadow = title.AddChild("Shadow");
    shadow.Add<RectTransform>().Stretch().SetAnchoredPosition({5, -7});
    shadow.Add<engine::Text>().SetText("Pebblebrook").SetSize(118).SetAlignment(engine::Alignment::MiddleCenter);
    shadow.Get<engine::Text>()->SetColor(kShadow);
    game_ui::Label(title, "Pebblebrook", 118, kCream);
}

// Pops in when shown and shrinks away before it hides.
engine::GraphRef PopupGraph() {
    using engine::Clip;
    using engine::Curve;
    // The clips find their target by the child name "Panel", so ResetPopup has to give its panel
    // that name. Only the panel scales; the dim behind it keeps its size.
    auto enabled = std::make_shared<Clip>("popup_enabled");
    enabled->Scale("Panel", Curve::Smooth({{0, 0.5f}, {0.2f, 1.08f}, {0.3f, 1}}),
                   Curve::Smooth({{0, 0.5f}, {0.2f, 1.08f}, {0.3f, 1}}), {});
    auto out = std::make_shared<Clip>("popup_out");
    out->Scale("Panel", Curve::Smooth({{0, 1}, {0.18f, 0.3f}}), Curve::Smooth({{0, 1}, {0.18f, 0.3f}}), {});
    auto disabled = std::make_shared<Clip>("popup_disabled");
    // Holds the 0.3 scale at which popup_out ends, so the switch between the two, which has no
    // blend, makes no jump.
    disabled->Scale("Panel", Curve::Constant(0.3f), Curve::Constant(0.3f), {});
    // The "out" trigger works from any state, and with to_self off a second one during the
    // shrinking does not start it over. The exit time of 1 lets popup_out play to its end before
    // popup_disabled takes over.
    return std::make_shared<const engine::AnimatorGraph>(
        engine::AnimatorGraph{.layers = {{
                                  .states = {{.name = "popup_enabled", .clip = enabled},
                                             {.name = "popup_out",
                                              .clip = out,
                                              .transitions = {{.to = "popup_disabled", .exit_time = 1, .duration = 0}}},
                                             {.name = "popup_disabled", .clip = disabled}},
                                  .any_state = {{.to = "popup_out",
                                                 .conditions = {engine::Condition::Trigger("out")},
                                                 .duration = 0,
                                                 .to_self = false}},
                              }}});
}

// Builds the confirmation and stores its two buttons in `start`, but binds no clicks;
// BuildStartCanvas does that once this returns.
game::PopUpWindow& ResetPopup(Object& canvas, game::StartSceneManager& start) {
    Object& root = canvas.AddChild("ResetPopup");
    root.Add<RectTransform>().Stretch();
    Object& dim = root.AddChild("Dim");
    dim.Add<RectTransform>().Stretch();
    // Raycasts are not switched off here as they are in Blob, so the dim stands between the
    // pointer and the buttons under it while the question is up.
    dim.Add<engine::Image>().SetColor(Color::Hex(0x233a5e, 0.55f));
    Object& panel = game_ui::Panel(root, "Panel", {{0.5f, 0.5f}, {}, {620, 380}}, kCream);
    Object& question = panel.AddChild("Question");
    question.Add<RectTransform>().Place({0.5f, 1}, {0, -40}, {560, 110});
    game_ui::Label(question, "🔄 Start all over again?", 44);
    start.m_resetData =
        &game_ui::IconButton(panel, "ResetYes", {{0.5f, 0}, {-130, 50}, {200, 120}}, kBerry, game_ui::Icons().yes);
    start.m_resetCancel =
        &game_ui::IconButton(panel, "ResetNo", {{0.5f, 0}, {130, 50}, {200, 120}}, kLeaf, game_ui::Icons().no);
    auto& animator = root.Add<engine::Animator>();
    animator.graph = PopupGraph();
    // Runs on unscaled time, so the popup still animates if game time is slowed or stopped.
    animator.update_mode = engine::AnimatorUpdate::Unscaled;
    auto& popup = root.Add<game::PopUpWindow>();
    popup.animator = &animator;
    return popup;
}

// Shared by the real scene and the showcase, so it holds only the canvas and its wiring. Later
// children are drawn over earlier ones, which makes the order of the calls matter.
void BuildStartCanvas() {
    Object& canvas = game_ui::Canvas("StartScreen");
    Backdrop(canvas);
    Title(canvas);

    Object& manager = engine::NewObject("StartSceneManager");
    auto& start = manager.Add<game::StartSceneManager>();
    start.m_startBtn =
        &game_ui::IconButton(canvas, "StartButton", {{0.5f, 0.33f}, {}, {300, 160}}, kBerry, game_ui::Icons().play);
    start.m_resetBtn = &game_ui::RoundButton(canvas, "ResetButton", {{0, 1}, {70, -70}, {100, 100}}, kCream, "🔄", 48);
    AddPrivacyButton(canvas, {1, 0}, {-140, 40});
    // Comes after the other buttons, so that it covers them, and before the bindings below, which
    // use the m_resetData and m_resetCancel it fills in.
    game::PopUpWindow& popup = ResetPopup(canvas, start);
    start.m_popup = &popup;
    // Last on the canvas, so that the transition covers the popup too.
    AddSceneTransition(canvas);

    start.m_startBtn->on_click.Bind(start, [] {
        // The showcase builds this canvas without a GameManager; there a press does nothing.
        if (game::GameManager::itself) {
            game::GameManager::itself->TransitionToNextScene(static_cast<int>(S::CHARACTER_SELECTION));
        }
    });
    start.m_resetBtn->on_click.Bind(popup, [&popup] {
        SoundEffects::PlayInScene(&SoundEffects::popup_in);
        popup.Show();
    });
    // The one path that erases progress: the corner button only opens the question. The captured
    // references name components on scene objects, not locals of this function, so they stay valid
    // after it returns.
    start.m_resetData->on_click.Bind(start, [&start, &popup] {
        start.ResetSavedData();
        SoundEffects::PlayInScene(&SoundEffects::popup_out);
        popup.Hide();
    });
    // Closes with the same sound and animation as a confirmed reset, but leaves the saved data
    // alone.
    start.m_resetCancel->on_click.Bind(popup, [&popup] {
        SoundEffects::PlayInScene(&SoundEffects::popup_out);
        popup.Hide();
    });
}

// Adds to the canvas what only the running game needs: the manager, the frame rate meter, the ad
// panel and the shader preparation.
void BuildStartScreen() {
    BuildStartCanvas();
    engine::BuildObject("GameManager",
                        [](Object& root) { root.Add<game::GameManager>().scene_type = S::START_SCREEN; });
    engine::NewObject("FrameRateMeter").Add<Kestrune::SceneFPSTracker>();
    // The start panel's place: shown once the scheduler has one, hidden when the scene goes.
    engine::NewObject("StartPanelAd").Add<PanelAdController>();
    // While the player looks at the screen, the world's shaders are made ready for the town.
    engine::Renderer::PrepareWorldShaders();
}

// Scenes are loaded by number, as the start button does, so the index must stay this scene's own.
const engine::SceneRegistration kStartScreen{{.index = 1, .name = "StartScreen", .build = BuildStartScreen}};

const kit::ShowcaseScreen kResetShowcase{
    "start-reset", [] {
        BuildStartCanvas();
        // The search includes inactive objects, so the popup is found even while hidden. Its name
        // must match the one given in ResetPopup.
        engine::Scenes::FindByName("ResetPopup", engine::Search::IncludeInactive)->Get<game::PopUpWindow>()->Show();
    }};

}  // namespace

}  // namespace content
