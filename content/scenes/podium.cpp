// The results podium: six steps rising to the right on a sunny stage, the five friends to beat on the steps above the
// player, the player's figure (the pet, or a star-crowned pomble for a new player) on its step, the continue pop-up,
// the versus card and the final card with the coins.

#include <algorithm>
#include <array>
#include <cmath>

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/kit/shapes/shapes.h"
#include "content/kit/widgets/screen.h"
#include "content/kit/widgets/widget_colors.h"
#include "content/models/pets.h"
#include "content/models/town_models.h"
#include "content/screens/hud_screen.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/object_preview.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/manager/game_manager.h"
#include "game/minigames/podium/podium_scene.h"
#include "game/minigames/ui/lives_pop_up.h"
#include "game/world/resources/resource_system.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;
using game::PodiumScene;

// Narrow enough that the ladder's width, which a 4:3 lens must take in whole, leaves the figures on it big.
constexpr float kStepWidth = 1.35f;
constexpr float kStepRise = 0.45f;
constexpr int kSteps = PodiumScene::TOTAL_RACE_LEVELS;
// The friends to beat, by step: a new one faces the player after every climb.
constexpr int kOpponentPets[] = {5, 8, 2, 6, 10, 11};
const char* const kOpponentNames[] = {"Dotty", "Plum", "Bubbles", "Ginger", "Patches", "Robo"};
const Color kStepColors[] = {p::kBlue, p::kGrass, p::kYellow, p::kOrange, p::kPink, p::kPurple};

constexpr float kCupStand = 2.8f;

float StepTop(int step) { return kStepRise * static_cast<float>(step + 1); }
// The ladder stands about the carpet's middle.
Vec3 Anchor(int step) {
    return {kStepWidth * (static_cast<float>(step) - (kSteps - 1) / 2.f) + 0.05f, StepTop(step), 0};
}

// Wherever the podium has moved the camera rig on the climb, the lens turns to the whole ladder, with the cup over it
// and the friend beside the top, and widens as far as the screen's shape needs to show it all above the cards along
// the foot of the screen.
class LadderFraming final : public Component {
public:
    Bounds ladder;

private:
    static constexpr float kCardShare = 0.3f;  // of the screen's height, under the cards
    static constexpr float kMargin = 0.5f;     // units round the ladder
    static constexpr float kNarrowest = 22;    // degrees: a wide screen comes no closer than this

    void OnLateUpdate() override {
        const Ref<Camera> camera = object().Get<Camera>();
        if (!camera) return;
        const Vec3 middle = ladder.Center();
        const Vec3 eye = object().Position();
        const float distance = std::max(Length(Vec2{middle.x - eye.x, middle.z - eye.z}), 1.f);
        const Vec3 size = ladder.Size() + Vec3(2 * kMargin);
        const float tan_half =
            std::max({size.x / 2 / distance / camera->Aspect(), size.y / 2 / distance / (1 - kCardShare),
                      std::tan(kNarrowest / 2 * kDegToRad)});
        camera->field_of_view = 2 * std::atan(tan_half) * kRadToDeg;
        // The ladder's middle goes to the middle of what the cards leave of the picture.
        object().LookAt(middle - Vec3{0, kCardShare * distance * tan_half, 0});
    }
};

kit::Model StepModel(int step) {
    kit::Model m("PodiumStep" + std::to_string(step), 60 + step);
    const float height = StepTop(step);
    m.Part("Block").Box({kStepWidth - 0.06f, height, 1.6f}, 0.08f).At({0, height / 2, 0}).Color(kStepColors[step]);
    m.Part("Top").Box({kStepWidth - 0.16f, 0.06f, 1.5f}, 0.03f).At({0, height + 0.02f, 0}).Color(p::kCream);
    return m;
}

void BuildKonfeti(Object& root) {
    kit::AddConfetti(root);
    Destroy(&root, 4);
}
const Template kKonfeti{"Podium/Konfeti", BuildKonfeti};

// A versus half shows the figure copied under it through its own preview camera, once the card opens.
class PortraitSide final : public Component {
private:
    void OnEnable() override {
        const auto preview = object().Get<ObjectPreview>();
        if (!preview) return;
        for (int i = object().ChildCount() - 1; i >= 0; --i) {
            Object& child = object().Child(i);
            if (child.Get<RectTransform>()) continue;
            child.SetLocalScale(kOne);
            child.SetLocalRotation(Euler(0, 180, 0));
            preview->Show(child);
            return;
        }
    }
};

Text& TextOf(const kit::Widget& widget) { return *widget.object().GetInChildren<Text>(Search::IncludeInactive); }

// The prize-giving's lawn: a low striped marquee wall with a scalloped top and bunting, trees and sky over it, a gold
// cup over the top step, balloons, tufts and flowers, so that the steps stand in a party rather than before a wall.
constexpr float kWallHeight = 4.4f;
constexpr float kWallZ = 6;
constexpr float kWallBack = kWallZ + 0.15f;
constexpr float kWallLeft = -20.5f, kWallRight = 19.5f;

kit::Model Dressing() {
    kit::Model m("PodiumDressing", 70);
    // The lens always stands before the marquee and under its top, so the lawn behind it shows only through the
    // hairlines under and between its boards, close behind them.
    m.Part("Floor")
        .Box({60, 0.2f, 60}, 0.05f)
        .At({0, -0.1f, -8})
        .Color(p::kGrass)
        .ShownWithin(kit::AroundRectangle({kWallLeft, kWallBack + 3}, {kWallRight, 30}));
    // A red carpet along the foot of the steps.
    m.Part("Floor").Box({kStepWidth * kSteps + 1.2f, 0.04f, 1.2f}, 0.02f).At({0.05f, 0.02f, -1.4f}).Color(p::kRed);
    kit::PartBuilder& wall = m.Part("Marquee");
    for (int i = 0; i < 40; ++i) {
        const float x = kWallLeft + 0.5f + i * 1.f;
        wall.Box({1.02f, kWallHeight, 0.3f}, 0.04f)
            .At({x, kWallHeight / 2, kWallZ})
            .Color(i % 2 ? p::kCream : p::kPink);
        wall.Ball(0.5f, 10).Scale({1, 0.6f, 0.5f}).At({x, kWallHeight, 6}).Color(i % 2 ? p::kYellow : p::kOrange);
    }
    wall.Box({40, 0.5f, 0.5f}, 0.1f).At({0, 0.25f, 5.8f}).Color(p::kPurple);
    // Bunting in swags of little pennants.
    kit::PartBuilder& bunting = m.Part("Bunting");
    const Color flags[] = {p::kYellow, p::kBlue, p::kRed, p::kGrass, p::kOrange, p::kTeal};
    for (int i = 0; i < 44; ++i) {
        const float x = -16 + i * 0.75f;
        const float sag = 0.45f * std::sin(std::fmod(x + 16, 6.f) / 6.f * 3.14159f);
        const Vec2 pennant[] = {{-0.22f, 0}, {0.22f, 0}, {0, -0.45f}};
        bunting.Extrude(pennant, 0.04f, 0.01f).At({x, kWallHeight - 0.5f - sag, 5.6f}).Color(flags[i % 6]);
    }
    // The cup, gold on a column behind the top step, low enough to show whole under the lens at the foot of the
    // ladder.
    kit::PartBuilder& cup = m.Part("Cup");
    const float cup_x = Anchor(kSteps - 1).x;
    const Vec2 bowl[] = {{0, 0},       {0.18f, 0},    {0.08f, 0.1f}, {0.08f, 0.35f},
                         {0.5f, 0.6f}, {0.62f, 1.2f}, {0.55f, 1.2f}, {0, 0.7f}};
    cup.Box({0.6f, kCupStand - 0.15f, 0.6f}, 0.06f).At({cup_x, (kCupStand - 0.15f) / 2, 4.6f}).Color(p::kCream);
    cup.Box({0.9f, 0.3f, 0.9f}, 0.06f).At({cup_x, kCupStand, 4.6f}).Color(p::kPurple);
    cup.Lathe(bowl, 16).At({cup_x, kCupStand + 0.15f, 4.6f}).Color(p::kYellow);
    for (const float side : {-1.f, 1.f}) {
        cup.Torus(0.22f, 0.06f, 10, 5)
            .Turn({0, 0, 90})
            .At({cup_x + side * 0.62f, kCupStand + 1.0f, 4.6f})
            .Color(p::kYellow);
    }
    return m;
}

void BuildBalloon(Vec3 at, Color color, int seed) {
    kit::Model balloon("PodiumBalloon", seed);
    balloon.flatness = 0.05f;  // smooth and shiny, not cut like a paper lantern
    kit::PartBuilder& part = balloon.Part("Balloon");
    part.Ellipsoid({0.4f, 0.5f, 0.4f}, 12).At({0, 0.5f, 0}).Color(color);
    // Its string reaches down to a little weight on the lawn.
    const Vec3 string[] = {{0, 0, 0}, {0.06f, -at.y * 0.5f, 0}, {0, 0.46f - at.y, 0}};
    part.Tube(string, 0.015f, 0.015f, 4).Color(p::kCream);
    const Vec2 weight[] = {{0, 0},         {0.24f, 0},     {0.27f, 0.09f}, {0.22f, 0.29f},
                           {0.09f, 0.36f}, {0.07f, 0.46f}, {0, 0.48f}};
    part.Lathe(weight, 12).At({0, -at.y, 0}).Color(p::Shade(color, 0.25f));
    kit::AddModel(NewObject("Balloon", at), balloon, true);
}

// Tall enough to show over the marquee.
constexpr float kTreeScales[] = {2.4f, 2.7f, 3.f};

// The lens never rises past the top step's height and a little (3.8 m), under the marquee's top, so behind it a tree
// shows nothing lower than the top, where it would still be shaded under the boards: that part is left out, from a
// little under the top for the boards' lean.
const kit::Model& TreeOverTheMarquee(int size) {
    static const std::array<kit::Model, 3> made = [] {
        const auto cut = [](float scale) {
            constexpr float kFar = 100;
            kit::Model tree = models::NewTree();
            tree.ShownWithin({{{-kFar, (kWallHeight - 0.4f) / scale, -kFar}, {kFar, kFar, kFar}}});
            return tree;
        };
        return std::array<kit::Model, 3>{cut(kTreeScales[0]), cut(kTreeScales[1]), cut(kTreeScales[2])};
    }();
    return made[static_cast<std::size_t>(size)];
}

void BuildGarden() {
    for (int i = 0; i < 9; ++i) {
        Object& tree = NewObject("Tree", {-16 + i * 4.f + (i % 2) * 1.3f, 0, 8.5f + (i % 3) * 1.2f});
        tree.SetLocalScale(Vec3(kTreeScales[i % 3]));
        tree.SetLocalEuler({0, i * 47.f, 0});
        kit::AddModel(tree, TreeOverTheMarquee(i % 3), true);
    }
    // In the strip of lawn that the camera sees between its foot and the steps.
    for (int i = 0; i < 36; ++i) {
        const Vec3 at{-9 + i * 0.6f + std::fmod(i * 0.77f, 0.9f), 0, -2.4f - std::fmod(i * 2.37f, 5.f)};
        kit::AddModel(NewObject(i % 3 ? "Tuft" : "Flowers", at), i % 3 ? models::GrassTuft() : models::Flowers(), true);
    }
    for (int i = 0; i < 8; ++i)
        kit::AddModel(NewObject("Pebbles", {-7 + i * 2.6f, 0, -3.2f - (i % 3) * 1.1f}), models::Pebbles(), true);
    // Against the marquee over the foot of the ladder, their weights at its foot: seen from every screen shape, and
    // high over the low steps' figures.
    BuildBalloon({Anchor(0).x - 0.6f, 2.5f, 5.3f}, p::kBlue, 72);
    BuildBalloon({Anchor(0).x + 0.2f, 3.1f, 5.4f}, p::kYellow, 73);
    // Past the top step and low, far enough out to stand clear of the friend on top from the foot of the steps.
    BuildBalloon({Anchor(kSteps - 1).x + 3.4f, 3.15f, 5.3f}, p::kPink, 74);
    BuildBalloon({Anchor(kSteps - 1).x + 3.8f, 3.7f, 5.45f}, p::kTeal, 75);
}

void BuildStage(PodiumScene& podium) {
    Object& stage = NewObject("Stage");
    kit::AddModel(stage, Dressing(), true);
    BuildGarden();
    for (int step = 0; step < kSteps; ++step) {
        Object& block = stage.AddChild("Step" + std::to_string(step), WithY(Anchor(step), 0));
        kit::AddModel(block, StepModel(step));
        podium.podiumPlaces.push_back(&block);
        Object& anchor = NewObject("StepAnchor" + std::to_string(step), Anchor(step));
        podium.podiumPositions.push_back(&anchor);
    }
    // The friends stand one step above the player's way up; the last waits beside the top.
    for (int i = 0; i < kSteps; ++i) {
        const Vec3 at = i + 1 < kSteps ? Anchor(i + 1) : Anchor(kSteps - 1) + Vec3{kStepWidth, -StepTop(kSteps - 1), 0};
        const int pet = kOpponentPets[i];
        Object& friend_figure = BuildObject(std::string("Opponent") + kOpponentNames[i],
                                            [pet](Object& root) { models::AddPet(root, pet); });
        friend_figure.SetPosition(at);
        friend_figure.SetLocalEuler({0, 180, 0});
        podium.m_opponentsRace.push_back(&friend_figure);
        podium.opponents_names.push_back(kOpponentNames[i + 1 < kSteps ? i + 1 : i]);
    }
    // A new player's own figure: a pink pomble with a star over it.
    Object& me = BuildObject("PlayerFigure", [](Object& root) {
        models::AddPet(root, 1);
        kit::Model star("YouStar", 71);
        star.Part("Star").Extrude(kit::StarOutline(5, 0.2f, 0.09f), 0.06f, 0.015f).At({0, 1.1f, 0}).Color(p::kYellow);
        kit::AddModel(root, star);
    });
    me.SetPosition(Anchor(0));
    me.SetActive(false);
    podium.m_defaultFigure = &me;
}

// The offer to play on is a strip along the foot of the screen like the final card, so that the steps still to climb
// and the friends on them stay in sight behind its dimmed backdrop: its words under the ribbon, the answers and the
// coins on offer in a row below.
void LayOfferAlongTheFoot(Object& popUp, game::LivesPopUp& offer) {
    if (popUp.ChildCount() == 0) return;
    Object& card = popUp.Child(0);
    const auto place = [](const Ref<Object>& part, Vec2 anchor, Vec2 at, Vec2 size) {
        if (const Ref<RectTransform> rect = part ? part->Get<RectTransform>() : nullptr) rect->Place(anchor, at, size);
    };
    place(&card, {0.5f, 0}, {0, 20}, {860, 236});
    if (offer.message_text) {
        offer.message_text->SetSize(32);
        place(&offer.message_text->object(), {0.5f, 1}, {0, -52}, {800, 44});
    }
    place(card.FindDescendant("Reward"), {0.5f, 0}, {0, 14}, {240, 100});
    // Stopping here takes the coins on offer, so that answer shows a coin and says so instead of a no.
    if (offer.m_declineButton) {
        const Ref<Object> no = &offer.m_declineButton->object();
        const kit::Widget take = kit::Widget(*no->Parent())
                                     .Button("", "Take",
                                             {.place = {.anchor = {0, 0}, .position = {40, 16}, .size = {230, 96}},
                                              .color = kit::widget_colors::kGold,
                                              .coin = true});
        DestroyNow(no);
        offer.m_declineButton = take.object().Get<Button>();
    }
    if (offer.m_acceptButton) place(&offer.m_acceptButton->object(), {1, 0}, {-40, 16}, {250, 96});
}

// The ladder's words for the game that was just played; the mini-game has set the type before coming here.
struct LadderWords {
    const char* next;
    const char* again;
    const char* offer;
};

LadderWords WordsFor(PodiumScene::PODIUM_TYPE type) {
    using T = PodiumScene::PODIUM_TYPE;
    switch (type) {
        case T::TENNIS: return {"Next match!", "Play again?", "Take your coins, or play the next friend!"};
        case T::ZUMZUM: return {"Next round!", "Play again?", "Take your coins, or play the next round!"};
        case T::RUNNER: return {"Next run!", "Run again?", "Take your coins, or run the next level!"};
        case T::RACE: break;
    }
    return {"Next race!", "Race again?", "Take your coins, or race the next friend!"};
}

void BuildScreens(PodiumScene& podium) {
    kit::Screen screen(NewObject("PodiumScreen"));
    const LadderWords words = WordsFor(PodiumScene::podiumType);

    kit::Widget versus = screen.Panel({.place = {.size = {900, 420}}, .color = p::kCream});
    versus.object().name = "VersusCanvas";
    versus.Title(words.next);
    const auto side = [&](float x, const char* name) {
        kit::Widget half = versus.Area({.position = {x, -10}, .size = {300, 300}}, name);
        half.object().Add<ObjectPreview>().view.spin = 30;
        half.object().Add<PortraitSide>();
        return Ref<Object>(&half.object());
    };
    podium.m_leftSide = side(-260, "PlayerSide");
    podium.m_rightSide = side(260, "OpponentSide");
    versus.Label("VS", {.place = {.size = {200, 140}}, .size = 110, .color = p::kRed, .shadow = true});
    // Each side's name under its portrait; the ladder sets the friend's.
    const auto name = [&](float x, const char* text, const char* called) {
        kit::Widget label =
            versus.Label(text, {.place = {.anchor = {0.5f, 0}, .position = {x, 20}, .size = {300, 60}}, .size = 40});
        label.object().name = called;
        return &TextOf(label);
    };
    name(-260, "You", "PlayerName");
    podium.m_opponentName = name(260, "", "OpponentName");
    versus.object().SetActive(false);
    podium.m_canvas = &versus.object();

    // The final card is a strip along the foot of the screen, under the steps, so the whole ladder and the friends on
    // it stay in sight beside the player's placing.
    kit::Widget finish = screen.Panel({.place = {.anchor = {0.5f, 0}, .position = {0, 20}, .size = {780, 180}}});
    finish.object().name = "FinishCanvas";
    finish.Title("Well done!");
    kit::Widget placing =
        finish.Label("1st", {.place = {.position = {-260, -22}, .size = {200, 110}}, .size = 80, .color = p::kOrange});
    podium.m_placingText = &TextOf(placing);
    kit::Widget coins = finish.Counter(0, {.place = {.position = {-20, -22}, .size = {220, 80}}});
    coins.object().name = "CoinsWon";
    podium.m_moneyText = &TextOf(coins);
    kit::Widget go_on = finish.Button("🏡", "Go on", {.place = {.position = {240, -22}}});
    go_on.object().name = "ContinueButton";
    podium.m_ContinueButton = go_on.object().Get<Button>();
    finish.object().SetActive(false);
    podium.m_finishCanvas = &finish.object();

    Object& popUp = Instantiate(Templates::Load(game::LivesPopUp::TEMPLATE));
    if (const auto offer = popUp.Get<game::LivesPopUp>()) {
        LayOfferAlongTheFoot(popUp, *offer);
        if (offer->m_acceptButton) offer->m_acceptButton->object().name = "PlayOnButton";
        if (offer->m_declineButton) offer->m_declineButton->object().name = "TakeCoinsButton";
        if (offer->title_text) offer->title_text->SetText(words.again);
        if (offer->message_text) offer->message_text->SetText(words.offer);
        // The amount on offer is the game's coins, not lives.
        offer->SetResourceSprite(game::ResourceSystem::RESOURCE_TYPE::COIN, 0);
    }
    popUp.SetActive(false);

    AddSceneTransition(screen.object());
}

void BuildPodium() {
    RenderSettings::Current().fog.start = 40;
    // The podium moves the rig before the player's step; the lens on it frames the ladder.
    Object& rig = NewObject("PodiumCamera", {0, 2, PodiumScene::CAMERA_Z_POS});
    Object& lens = rig.AddChild("Lens");
    lens.tag = "MainCamera";
    Camera& camera = lens.Add<Camera>();
    // From the foot of the first step to the friend beside the top, and up to the cup's handles.
    lens.Add<LadderFraming>().ladder = {{Anchor(0).x - kStepWidth / 2, 0, 0},
                                        {Anchor(kSteps - 1).x + kStepWidth * 1.3f, kCupStand + 1.4f, 0}};
    camera.far_plane = 80;
    camera.background = p::kSky;
    lens.Add<AudioListener>();

    Object& scene = NewObject("Podium");
    auto& podium = scene.Add<PodiumScene>();
    podium.m_cameraTransform = &rig;
    podium.m_konfeti = Templates::Load("Podium/Konfeti");
    BuildStage(podium);
    BuildScreens(podium);

    NewObject("Resources").Add<game::ResourceSystem>();
    NewObject("GameManager").Add<game::GameManager>().scene_type = game::SceneList::SCENE_INDEX::PODIUM;
    NewObject("FrameRateMeter").Add<Kestrune::SceneFPSTracker>();
}

const SceneRegistration kPodium{{.index = 5, .name = "Podium", .build = BuildPodium}};

}  // namespace

}  // namespace content
