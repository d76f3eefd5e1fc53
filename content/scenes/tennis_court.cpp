// The tennis court in a park clearing: a green court with cream lines from x -2.7 to 2.7, the player's baseline at
// z 5.8 and the opponent's at 14.6, a net between them, fences, stands of trees and flowers round it. The camera
// looks down the court from behind the player. A countdown starts the match.

#include <string>

#include "content/kit/clips/camera_shake.h"
#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/kit/showcase.h"
#include "content/models/character_rig.h"
#include "content/models/characters.h"
#include "content/models/town_models.h"
#include "content/scenes/town/town.h"
#include "content/screens/game_ui.h"
#include "content/screens/hud_screen.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_event_receiver.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/gradient.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/manager/animator_method_caller.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/skin.h"
#include "game/minigames/tennis/ball_behavior.h"
#include "game/minigames/tennis/opponent.h"
#include "game/minigames/tennis/tennis.h"
#include "game/minigames/ui/player_health_manager.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;
using town::Place;

constexpr float kHalfWidth = game::Tennis::FIELD_BOUNDS_X;
constexpr float kNearLine = game::Tennis::PLAYER_Z;
constexpr float kFarLine = game::Tennis::OPPONENT_Z;
constexpr float kNetZ = (kNearLine + kFarLine) / 2;

// --- The six opponents -------------------------------------------------------------------------------------------

struct Rival {
    const char* name;
    models::CharacterLook look;
};

const Rival& RivalAt(int step) {
    static const Rival rivals[] = {
        {"Benny",
         {.name = "Benny",
          .skin = p::kSkinLight,
          .hair_color = p::kHairBlond,
          .shirt = p::kOrange,
          .trousers = p::kBlue,
          .hair = models::Hair::Spiky}},
        {"Luna",
         {.name = "Luna",
          .skin = p::kSkinMedium,
          .hair_color = p::kPurple,
          .shirt = p::kTeal,
          .trousers = p::kInk,
          .hair = models::Hair::Pigtails}},
        {"Bruno",
         {.name = "Bruno",
          .skin = p::Lighten(p::kBark, 0.3f),
          .hair_color = p::kBark,
          .shirt = p::kRed,
          .trousers = p::kStoneDark,
          .hair = models::Hair::None,
          .ears = models::Ears::Round,
          .belly = 1.3f}},
        {"Pippa",
         {.name = "Pippa",
          .skin = p::kCream,
          .hair_color = p::kPink,
          .shirt = p::kPink,
          .trousers = p::kPurple,
          .hair = models::Hair::None,
          .ears = models::Ears::Long,
          .tail = models::Tail::Puff}},
        {"Ziggy",
         {.name = "Ziggy",
          .skin = p::kSkinDark,
          .hair_color = p::kInk,
          .shirt = p::kYellow,
          .trousers = p::kTeal,
          .hat_color = p::kBlue,
          .hair = models::Hair::Curly,
          .hat = models::Hat::Cap}},
        {"Whiskers",
         {.name = "Whiskers",
          .skin = p::kOrange,
          .hair_color = p::kOrange,
          .shirt = p::kBlue,
          .trousers = p::kCream,
          .hair = models::Hair::None,
          .ears = models::Ears::Cat,
          .tail = models::Tail::Cat}},
    };
    return rivals[step];
}

// The player's graph (its walk, blink and racket swing), with the serve's toss and a slump for a lost point.
GraphRef OpponentGraph() {
    static const GraphRef graph = [] {
        kit::GraphBuilder builder = models::PlayerGraph();
        builder.Trigger("Serve").Trigger("Loose");
        const Vec3 rest{0, 0, 0};
        builder.Layer("Base")
            .State("Serve",
                   kit::ClipBuilder("Serve", 0.8f)
                       .Rotate("Body/ArmL", {{0, rest}, {0.3f, {0, 0, 160}}, {0.6f, {0, 0, 160}}, {0.8f, rest}})
                       .Rotate("Body/ArmR", {{0, rest}, {0.4f, {0, 0, -120}}, {0.8f, rest}})
                       .Build())
            .FromAny("Serve", {Condition::Trigger("Serve")}, 0.08f)
            .After("Serve", "Idle", 0.15f)
            .State(
                "Loose",
                kit::ClipBuilder("Loose", 1.2f)
                    .Rotate("Body", {{0, rest}, {0.3f, {14, 0, 0}}, {0.9f, {14, 0, 0}}, {1.2f, rest}})
                    .Rotate("Body/Head",
                            {{0, rest}, {0.3f, {20, 0, -10}}, {0.6f, {20, 0, 10}}, {0.9f, {20, 0, -10}}, {1.2f, rest}})
                    .Rotate("Body/ArmL", {{0, rest}, {0.3f, {0, 0, 25}}, {1.2f, rest}})
                    .Rotate("Body/ArmR", {{0, rest}, {0.3f, {0, 0, -25}}, {1.2f, rest}})
                    .Build())
            .FromAny("Loose", {Condition::Trigger("Loose")}, 0.08f)
            .After("Loose", "Idle", 0.15f);
        return builder.Build();
    }();
    return graph;
}

// A portrait's subject: the character raised so that its head, hat and hair included, fills the middle of the
// portrait camera's picture, which is centred 0.9 above the copy; turned to face the camera that looks along the
// copy's +z at it.
void BuildPortraitHead(Object& root, const models::CharacterLook& look) {
    Object& raised = root.AddChild("Raised", {0, 0.09f, 0});
    raised.SetLocalEuler({0, 180, 0});
    models::AddCharacter(raised, look);
}

void BuildOpponent(Object& root, int step) {
    const Rival& rival = RivalAt(step);
    Object& body = models::AddCharacter(root, rival.look, OpponentGraph());
    body.name = "Model";
    if (const Ref<Object> racket = root.Find(std::string("Model/Body/ArmR/HandR/") + models::rig::kTools[3]))
        racket->SetActive(true);
    // The player's swing raises the blow's event, which the rival's own rule does not need: a relay with nothing
    // bound hears it.
    root.Add<game::AnimatorMethodCaller>();
    auto& opponent = root.Add<game::Opponent>();
    opponent.opponentName = rival.name;
    opponent.m_headTransform = root.Find("Model/Body/Head");
    opponent.m_headTemplate = Templates::Load("Heads/Tennis" + std::to_string(step));
}

Template OpponentTemplate(int step) {
    return {"TennisOpponents/" + std::to_string(step), [step](Object& root) { BuildOpponent(root, step); }};
}
Template HeadTemplate(int step) {
    return {"Heads/Tennis" + std::to_string(step),
            [step](Object& root) { BuildPortraitHead(root, RivalAt(step).look); }};
}
Template PlayerHeadTemplate(int skin) {
    return {"Heads/" + std::string(models::kSkinNames[skin]),
            [skin](Object& root) { BuildPortraitHead(root, models::SkinLook(skin)); }};
}

const Template kOpponents[] = {OpponentTemplate(0), OpponentTemplate(1), OpponentTemplate(2),
                               OpponentTemplate(3), OpponentTemplate(4), OpponentTemplate(5)};
const Template kHeads[] = {HeadTemplate(0), HeadTemplate(1), HeadTemplate(2),
                           HeadTemplate(3), HeadTemplate(4), HeadTemplate(5)};
const Template kPlayerHeads[] = {PlayerHeadTemplate(0), PlayerHeadTemplate(1), PlayerHeadTemplate(2),
                                 PlayerHeadTemplate(3), PlayerHeadTemplate(4), PlayerHeadTemplate(5),
                                 PlayerHeadTemplate(6), PlayerHeadTemplate(7), PlayerHeadTemplate(8)};

const Template kConfetti{"Tennis/Confetti", [](Object& root) {
                             ParticleSystem& confetti = kit::AddConfetti(root);
                             confetti.play_on_start = true;
                         }};

// --- The court ---------------------------------------------------------------------------------------------------

// The court's layers stand on the lawn's top from edge to edge, so from any view above it they hide the lawn under
// them, bar a sliver where their rounded lower edges curl in. That lawn cost as much to draw as the court over it.
constexpr float kCourtRim = 1.2f;
constexpr float kCourtEnd = 1.5f;
constexpr float kCourtCurl = 0.05f;
constexpr struct {
    Vec2 min, max;
} kUnderCourt{{-kHalfWidth - kCourtRim + kCourtCurl, kNearLine - kCourtEnd + kCourtCurl},
              {kHalfWidth + kCourtRim - kCourtCurl, kFarLine + kCourtEnd - kCourtCurl}};

const kit::Model& Court() {
    static const kit::Model model = [] {
        kit::Model m("TennisCourt", 21);
        m.tilt = 0;  // the layers lie a few centimetres apart: any lean would sink one through another
        const float length = kFarLine - kNearLine + 2 * kCourtEnd;
        kit::PartBuilder& ground = m.Part("Court");
        // A warm clay court in a green frame, without wobble, so that the lines stay on top.
        const float rim = kCourtRim;
        const Color frame = p::kGrassDark;
        for (const float side : {-1.f, 1.f}) {
            ground.Box({rim, 0.04f, length}, 0.015f)
                .At({side * (kHalfWidth + rim / 2), 0.02f, kNetZ})
                .Color(frame)
                .Crooked(0);
            ground.Box({2 * kHalfWidth, 0.04f, kCourtEnd}, 0.015f)
                .At({0, 0.02f, kNetZ + side * ((kFarLine - kNearLine + kCourtEnd) / 2)})
                .Color(frame)
                .Crooked(0);
        }
        ground.Box({2 * kHalfWidth, 0.04f, kFarLine - kNearLine}, 0.01f)
            .At({0, 0.02f, kNetZ})
            .Color(p::Shade(p::kOrange, 0.18f))
            .Crooked(0);
        const auto line = [&](Vec3 at, Vec3 size) {
            ground.Box({size.x, 0.02f, size.z}, 0.005f).At({at.x, 0.04f, at.z}).Color(p::kCream).Crooked(0);
        };
        for (const float z : {kNearLine, kFarLine}) line({0, 0.03f, z}, {2 * kHalfWidth + 0.1f, 0.05f, 0.08f});
        for (const float x : {-kHalfWidth, kHalfWidth}) line({x, 0.03f, kNetZ}, {0.08f, 0.05f, kFarLine - kNearLine});
        line({0, 0.03f, kNetZ}, {0.06f, 0.05f, 5.4f});
        for (const float z : {kNetZ - 2.7f, kNetZ + 2.7f}) line({0, 0.03f, z}, {2 * kHalfWidth, 0.05f, 0.06f});

        kit::PartBuilder& net = m.Part("Net");
        for (const float x : {-kHalfWidth - 0.5f, kHalfWidth + 0.5f}) {
            net.Capsule(0.07f, 1.0f).At({x, 0, kNetZ}).Color(p::kStoneDark);
            net.Ball(0.1f).At({x, 1.02f, kNetZ}).Color(p::kYellow);
        }
        for (int row = 0; row < 4; ++row)
            net.Box({2 * kHalfWidth + 1, 0.025f, 0.025f}, 0.01f).At({0, 0.25f + row * 0.17f, kNetZ}).Color(p::kCream);
        for (int column = 0; column <= 24; ++column) {
            const float x = -kHalfWidth - 0.5f + column * (2 * kHalfWidth + 1) / 24;
            net.Box({0.02f, 0.52f, 0.02f}, 0.005f).At({x, 0.5f, kNetZ}).Color(p::Lighten(p::kStone, 0.4f));
        }
        net.Box({2 * kHalfWidth + 1, 0.08f, 0.06f}, 0.02f).At({0, 0.8f, kNetZ}).Color(p::kCream);
        return m;
    }();
    return model;
}

const kit::Model& Ball() {
    static const kit::Model model = [] {
        kit::Model m("TennisBall", 4);
        m.Part("Ball").Ball(0.11f, 12).Color(p::kLeafLight);
        m.Part("Ball").Torus(0.105f, 0.012f, 16, 4).Turn({90, 0, 20}).Color(p::kCream);
        return m;
    }();
    return model;
}

const kit::Model& Marker() {
    static const kit::Model model = [] {
        kit::Model m("BallMarker", 6);
        m.Part("Ring").Torus(0.42f, 0.06f, 20, 5).Color(p::kYellow).NoShadows();
        m.Part("Ring").Ball(0.1f).At({0, 0, 0}).Scale({1, 0.3f, 1}).Color(p::kOrange).NoShadows();
        return m;
    }();
    return model;
}

const kit::Model& Bench() {
    static const kit::Model model = [] {
        kit::Model m("Bench", 8);
        kit::PartBuilder& bench = m.Part("Bench");
        bench.Box({1.6f, 0.1f, 0.45f}, 0.04f).At({0, 0.45f, 0}).Color(p::kWood);
        bench.Box({1.6f, 0.35f, 0.08f}, 0.04f).At({0, 0.72f, 0.2f}).Color(p::kRoofRed);
        for (const float x : {-0.65f, 0.65f}) bench.Box({0.1f, 0.45f, 0.4f}, 0.03f).At({x, 0.22f, 0}).Color(p::kBark);
        return m;
    }();
    return model;
}

const kit::Model& Lawn() {
    static const kit::Model model = [] {
        kit::Model m("Lawn", 3);
        m.tilt = 0;  // a lean across these metres would lift the grass through the court
        // Far past the view on every side, so that wide screens never see where it ends. One flat, even piece whose
        // shading is the same everywhere, so a few big rows draw it as well as many small ones.
        m.Part("Grass")
            .Box({400, 0.1f, 400}, 0.02f, 40)
            .At({0, -0.05f, 150})
            .Color(p::kGrass)
            .Crooked(0)
            .ShownWithin(kit::AroundRectangle(kUnderCourt.min, kUnderCourt.max));
        return m;
    }();
    return model;
}

void BuildGround() {
    Object& ground = NewObject("Ground");
    kit::AddModel(ground, Lawn(), true);
    auto& floor = ground.Add<BoxCollider>();
    floor.size = {80, 1, 80};
    floor.center = {0, -0.5f, 10};
    Place(Court(), "Court", {{0, 0, 0}, 0, 1, true}).SetLayerRecursively(Layer::IgnoreRaycast());
}

void BuildDressing() {
    RandomStream random(31);
    // All of it stands still, so it is merged into few draws and its shadows are kept from frame to frame.
    // Fences down both sides and behind the far baseline, with a gap behind the player for the camera.
    for (int i = 0; i < 8; ++i) {
        const float z = 3 + i * 1.6f + 0.8f;
        Place(models::Fence(), "Fence", {{-kHalfWidth - 1.9f, 0, z}, 90 + random.Float(-3, 3), 1, true});
        Place(models::Fence(), "Fence", {{kHalfWidth + 1.9f, 0, z}, 90 + random.Float(-3, 3), 1, true});
    }
    for (int i = 0; i < 5; ++i)
        Place(models::Fence(), "Fence", {{-3.2f + i * 1.6f, 0, kFarLine + 2.2f}, random.Float(-3, 3), 1, true});
    Place(Bench(), "Bench", {{-kHalfWidth - 2.9f, 0, kNetZ - 1}, 90, 1, true});
    Place(Bench(), "Bench", {{kHalfWidth + 2.9f, 0, kNetZ + 1}, -90, 1, true});
    int tree = 0;
    for (const Vec3& at : {Vec3{-8, 0, 16}, Vec3{8.5f, 0, 18}, Vec3{-6.5f, 0, 21}, Vec3{5, 0, 22}, Vec3{-10, 0, 8},
                           Vec3{10, 0, 9}, Vec3{0.5f, 0, 23}, Vec3{-9, 0, 2}, Vec3{9.5f, 0, 1.5f}}) {
        Place(models::AnyTree(tree++), "Tree", {at, random.Float(0, 360), random.Float(0.9f, 1.3f), true});
    }
    const auto scatter = [&](const kit::Model& model, const char* name, int count, Rect area) {
        for (int i = 0; i < count; ++i) {
            const Vec3 at{random.Float(area.x, area.x + area.width), 0, random.Float(area.y, area.y + area.height)};
            if (std::abs(at.x) < kHalfWidth + 2.2f && at.z > 2 && at.z < kFarLine + 2.5f) continue;
            Place(model, name, {at, random.Float(0, 360), random.Float(0.9f, 1.3f), true});
        }
    };
    scatter(models::Flowers(), "Flowers", 70, {-14, -2, 28, 28});
    scatter(models::GrassTuft(), "Tuft", 80, {-14, -2, 28, 28});
    scatter(models::Pebbles(), "Pebbles", 12, {-12, 0, 24, 24});
}

// --- The ball ----------------------------------------------------------------------------------------------------

GraphRef BallGraph() {
    static const GraphRef graph = [] {
        kit::GraphBuilder builder;
        builder.Bool("Serve");
        builder.Layer("Base")
            .State("Rest", kit::ClipBuilder("BallRest", 1).Loop().Move("Model", {{0, {0, 0, 0}}}).Build())
            .State("Toss", kit::ClipBuilder("BallToss", 1.1f)
                               .Loop()
                               .Move("Model", {{0, {0, 0, 0}}, {0.55f, {0, 0.5f, 0}}, {1.1f, {0, 0, 0}}})
                               .Build())
            .When("Rest", "Toss", {Condition::Bool("Serve")}, 0.05f)
            .When("Toss", "Rest", {Condition::Bool("Serve", false)}, 0.05f);
        return builder.Build();
    }();
    return graph;
}

GraphRef MarkerGraph() {
    static const GraphRef graph = [] {
        kit::GraphBuilder builder;
        builder.Trigger("TargetOn");
        builder.Layer("Base")
            .State("Pulse", kit::ClipBuilder("MarkerPulse", 0.8f)
                                .Loop()
                                .Scale("Ring", {{0, {1, 1, 1}}, {0.4f, {1.15f, 1, 1.15f}}, {0.8f, {1, 1, 1}}})
                                .Build())
            .State("Pop", kit::ClipBuilder("MarkerPop", 0.3f)
                              .Scale("Ring", {{0, {0.2f, 1, 0.2f}}, {0.2f, {1.3f, 1, 1.3f}}, {0.3f, {1, 1, 1}}})
                              .Build())
            .Default("Pulse")
            .FromAny("Pop", {Condition::Trigger("TargetOn")}, 0)
            .After("Pop", "Pulse", 0.05f);
        return builder.Build();
    }();
    return graph;
}

void BuildBall() {
    // In the hand of the opponent, who is made on the middle of the far baseline.
    Object& ball = NewObject("Ball", {0.35f, 0.82f, kFarLine - 0.3f});
    Object& look = ball.AddChild("Model");
    kit::AddModel(look, Ball());
    kit::AddAnimator(ball, BallGraph());
    auto& trail = ball.Add<TrailRenderer>();
    trail.time = 0.25f;
    trail.start_width = 0.16f;
    trail.colors = Gradient::Fade(p::kCream.WithAlpha(0.7f));
    trail.emitting = false;
    auto& behaviour = ball.Add<game::BallBehavior>();
    behaviour.m_trail = &trail;

    Object& marker = NewObject("BallTarget", {0, 0.05f, 6.3f});
    Object& ring = marker.AddChild("Marker");
    kit::AddModel(ring, Marker());
    kit::AddAnimator(ring, MarkerGraph());
    behaviour.m_ballTargetIndicator = &marker;
}

// --- Camera and countdown ----------------------------------------------------------------------------------------

void BuildCamera() {
    Object& rig = NewObject("CameraRig", {0, 4.6f, 1.4f});
    rig.SetLocalEuler({27, 0, 0});
    Object& eye = rig.AddChild("WorldCamera");
    eye.tag = "MainCamera";
    auto& camera = eye.Add<Camera>();
    camera.field_of_view = 50;
    camera.far_plane = 220;
    // Its view, the win's closer look included, tops out below the horizon on a lawn that reaches past the far
    // plane, so the sky never shows: a clear costs less than shading a sky that every pixel hides.
    camera.clear = CameraClear::Color;
    camera.background = camera.sky_horizon;
    camera.culling_mask = LayerMask::All().Without(game::PlayerHealth::PortraitLayer());
    auto& controller = rig.Add<game::PlayerCameraController>();
    controller.m_camera = &camera;
    controller.interior_mode = true;
    // Every shot jolts the court a little.
    controller.m_animator = &kit::AddAnimator(eye, kit::CameraShakeGraph(0.06f, 0.15f));
}

// Calls the match at the countdown's moments.
class CountdownEvents final : public Component, public ClipEventReceiver {
public:
    bool OnClipEvent(const ClipEvent& event) override {
        if (!game::Tennis::itself)
            return event.function == "StartGame" || event.function == "DestroyCountdown" ||
                   event.function == "SetFogOff";
        game::Tennis& tennis = *game::Tennis::itself;
        if (event.function == "StartGame") {
            tennis.StartGame();
        } else if (event.function == "DestroyCountdown") {
            tennis.DestroyCountdown();
        } else if (event.function == "SetFogOff") {
            tennis.SetFogOff();
        } else {
            return false;
        }
        return true;
    }
};

Object& BuildCountdown() {
    Object& canvas = game_ui::Canvas("Countdown", 20);
    const char* words[] = {"3", "2", "1", "GO!"};
    kit::ClipBuilder clip("Countdown", 4.2f);
    for (int i = 0; i < 4; ++i) {
        Object& word = canvas.AddChild(std::string("Word") + std::to_string(i));
        word.Add<RectTransform>().Place({0.5f, 0.5f}, {0, 60}, {500, 260});
        game_ui::Label(word, words[i], i == 3 ? 170 : 200, i == 3 ? p::kYellow : p::kCream);
        const float at = 0.3f + i * 0.9f;
        clip.Active(word.name, {{0, false}, {at, true}, {at + 0.85f, false}});
        clip.Scale(word.name, {{at, {0.3f, 0.3f, 1}}, {at + 0.2f, {1.2f, 1.2f, 1}}, {at + 0.35f, {1, 1, 1}}});
    }
    clip.Event(0.05f, "SetFogOff").Event(0.3f + 3 * 0.9f, "StartGame").Event(4.1f, "DestroyCountdown");
    kit::GraphBuilder graph;
    graph.Layer("Base").State("Count", clip.Build());
    kit::AddAnimator(canvas, graph.Build());
    canvas.Add<CountdownEvents>();
    return canvas;
}

void BuildTennisCourt() {
    RenderSettings::Current().fog.start = 22;
    BuildGround();
    BuildDressing();
    BuildCamera();
    if (const Ref<Object> player = game::Skin::LoadSkin(game::Skin::CHARACTER_SKIN::DARK, true))
        player->name = "Player";
    BuildHud({.minigame_button = false});

    BuildBall();
    Object& manager = NewObject("GameManager");
    manager.hook_order = -20;
    manager.Add<game::GameManager>().scene_type = game::SceneList::SCENE_INDEX::TENNIS_MINIGAME;
    NewObject("FrameRateMeter").Add<Kestrune::SceneFPSTracker>();

    // Before the contestants: its start makes the heart bars' container that they add their bars to.
    Object& match = NewObject("Tennis");
    match.hook_order = -10;
    auto& tennis = match.Add<game::Tennis>();
    for (const Template& opponent : kOpponents) tennis.m_allOpponents.push_back(opponent.Prototype());
    tennis.m_konfetiParticle = kConfetti.Prototype();
    tennis.m_countdownCanvas = &BuildCountdown();
}

const SceneRegistration kTennisCourt{{.index = 12, .name = "TennisMinigame", .build = BuildTennisCourt}};

// The court a moment into the match, with the heart bars up: once the court is loaded, play starts at once instead
// of after the countdown.
class StartAtOnce final : public Component {
    void OnUpdate() override {
        if (!game::Tennis::itself) return;
        if (game::Tennis::itself->m_countdownCanvas) game::Tennis::itself->m_countdownCanvas->SetActive(false);
        game::Tennis::itself->StartGame();
        Destroy(&object());
    }
};

const kit::ShowcaseScreen kMidMatch{"tennis-mid-match", [] {
                                        Object& starter = NewObject("StartAtOnce");
                                        starter.Add<StartAtOnce>();
                                        Scenes::KeepAcrossLoads(starter);
                                        Scenes::Load(Scenes::IndexOf("TennisMinigame"));
                                    }};

}  // namespace

}  // namespace content
