// The nine characters a child can play, each on the shared rig with its own silhouette, in "PlayerSkins/". Each
// carries the whole player: its body, controller, tools in the right hand and the animator that every action of the
// game plays through.

#include <array>
#include <map>

#include "content/kit/clips/clip_builder.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/models/character_rig.h"
#include "engine/animation/animator.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/camera/character_mask.h"
#include "game/core/manager/animator_method_caller.h"
#include "game/core/player/player_controller.h"
#include "game/core/player/player_tool_manager.h"
#include "game/core/player/skin.h"

namespace content {

namespace {

using namespace engine;
using engine::Condition;
using game::Skin;
using models::CharacterLook;
using models::Ears;
using models::Hair;
using models::Hat;
namespace p = kit::palette;

constexpr const char* kHand = "Body/ArmR/HandR";
constexpr float kSwing = 0.7f;  // seconds a chop or a mining blow takes

// A swing of the right arm over the shoulder; the blow lands, and the game hears of it, two thirds in.
ClipRef SwingClip(const char* name) {
    return kit::ClipBuilder(name, kSwing)
        .Loop()
        .Rotate("Body/ArmR", {{0, {0, 0, -8}}, {0.3f, {-150, 0, -10}}, {0.45f, {-20, 0, -6}}, {kSwing, {0, 0, -8}}})
        .Rotate("Body", {{0, {0, 0, 0}}, {0.3f, {-6, 0, 0}}, {0.45f, {10, 0, 0}}, {kSwing, {0, 0, 0}}})
        .Event(0.45f, "Callback")
        .Build();
}

// A hop with arms up, squashed on landing; its end hands the player back.
ClipRef HappyClip() {
    const Vec3 body = models::rig::kBody;
    return kit::ClipBuilder("Happy", 1.2f)
        .Move("Body", {{0, body},
                       {0.15f, body - Vec3{0, 0.04f, 0}},
                       {0.4f, body + Vec3{0, 0.22f, 0}},
                       {0.65f, body},
                       {0.8f, body}})
        .Scale("Body", {{0, {1, 1, 1}},
                        {0.15f, {1.1f, 0.88f, 1.1f}},
                        {0.4f, {0.94f, 1.08f, 0.94f}},
                        {0.68f, {1.12f, 0.86f, 1.12f}},
                        {0.85f, {1, 1, 1}}})
        .Rotate("Body/ArmL", {{0, {0, 0, 0}}, {0.35f, {0, 0, 150}}, {0.9f, {0, 0, 150}}, {1.2f, {0, 0, 0}}})
        .Rotate("Body/ArmR", {{0, {0, 0, 0}}, {0.35f, {0, 0, -150}}, {0.9f, {0, 0, -150}}, {1.2f, {0, 0, 0}}})
        .Event(1.15f, "Callback")
        .Build();
}

ClipRef HoldClip(const char* name, bool walking) {
    kit::ClipBuilder clip(name, 0.56f);
    clip.Loop().Rotate("Body/ArmL", {{0, {-70, 0, 10}}}).Rotate("Body/ArmR", {{0, {-70, 0, -10}}});
    if (walking) {
        const Vec3 body = models::rig::kBody;
        clip.Move("Body",
                  {{0, body}, {0.14f, body + Vec3{0, 0.05f, 0}}, {0.28f, body}, {0.42f, body + Vec3{0, 0.05f, 0}}})
            .Rotate("Body/LegL", {{0, {-30, 0, 0}}, {0.28f, {30, 0, 0}}})
            .Rotate("Body/LegR", {{0, {30, 0, 0}}, {0.28f, {-30, 0, 0}}})
            .Event(0, "Step")
            .Event(0.28f, "Step");
    }
    return clip.Build();
}

ClipRef OneShot(const char* name, float length, const char* arm, Vec3 raised, float event_at = -1) {
    kit::ClipBuilder clip(name, length);
    clip.Rotate(arm, {{0, {0, 0, 0}}, {length * 0.4f, raised}, {length, {0, 0, 0}}});
    if (event_at >= 0) clip.Event(event_at, "Callback");
    return clip.Build();
}

GraphRef PlayerGraph() {
    static const GraphRef graph = [] {
        kit::GraphBuilder graph = models::CharacterGraph();
        for (const char* trigger :
             {"Interrupt", "Mining", "CuttingTree", "Pickup", "Throw", "Catch", "ShowButterfly", "Happy", "Eat"}) {
            graph.Trigger(trigger);
        }
        const Condition walking = Condition::Greater("Speed", models::kWalkSpeed);
        const Condition standing = Condition::Less("Speed", models::kWalkSpeed);
        kit::LayerBuilder& base = graph.Layer("Base");
        base.State("Mine", SwingClip("Mine"))
            .State("Chop", SwingClip("Chop"))
            .State("Happy", HappyClip())
            .State("HoldIdle", HoldClip("HoldIdle", false))
            .State("WalkWithItem", HoldClip("WalkWithItem", true))
            .State("Throw", OneShot("Throw", 0.45f, "Body/ArmR", {-160, 0, -10}))
            .State("Eat", OneShot("Eat", 1.0f, "Body/ArmR", {-120, 0, 30}))
            .State("Catch", OneShot("Catch", 0.6f, "Body/ArmR", {-140, 0, -40}, 0.35f))
            .State("ShowButterfly", OneShot("ShowButterfly", 1.0f, "Body/ArmR", {-170, 0, 0}))
            .FromAny("Mine", {Condition::Trigger("Mining")})
            .FromAny("Chop", {Condition::Trigger("CuttingTree")})
            .FromAny("Happy", {Condition::Trigger("Happy")})
            .FromAny("HoldIdle", {Condition::Trigger("Pickup")})
            .FromAny("Throw", {Condition::Trigger("Throw")})
            .FromAny("Eat", {Condition::Trigger("Eat")})
            .FromAny("Catch", {Condition::Trigger("Catch")})
            .FromAny("ShowButterfly", {Condition::Trigger("ShowButterfly")})
            .FromAny("Idle", {Condition::Trigger("Interrupt")})
            .When("Mine", "Walk", {walking})
            .When("Chop", "Walk", {walking})
            .When("HoldIdle", "WalkWithItem", {walking}, 0.15f)
            .When("WalkWithItem", "HoldIdle", {standing})
            .After("Happy", "Idle")
            .After("Throw", "Idle")
            .After("Eat", "Idle")
            .After("Catch", "Idle")
            .After("ShowButterfly", "Idle");
        return graph.Build();
    }();
    return graph;
}

// The tools, small enough for a stubby hand, bright enough to spot at play zoom; each hangs down from the grip.
kit::Model ToolModel(game::PlayerToolManager::PLAYER_TOOLS tool) {
    using Tool = game::PlayerToolManager::PLAYER_TOOLS;
    kit::Model m(std::string(EnumName(tool)), 7);
    kit::PartBuilder& part = m.Part("Tool");
    const std::array<Vec3, 2> handle{Vec3{0, 0.05f, 0}, Vec3{0, -0.3f, 0}};
    switch (tool) {
        case Tool::AXE:
            part.Tube(handle, 0.018f, 0.016f).Color(p::kWood);
            part.Box({0.03f, 0.08f, 0.11f}, 0.01f).At({0, -0.26f, -0.06f}).Color(p::kStone);
            break;
        case Tool::PICKAXE:
            part.Tube(handle, 0.018f, 0.016f).Color(p::kWood);
            part.Bent(0.22f, 40, 0.022f, 0.01f).Turn({90, 0, 0}).At({0, -0.28f, 0.1f}).Color(p::kStoneDark);
            break;
        case Tool::FISHING_ROD:
            part.Tube(std::array<Vec3, 2>{Vec3{0, 0, 0}, Vec3{0, -0.1f, -0.6f}}, 0.014f, 0.006f).Color(p::kRed);
            break;
        case Tool::TENNIS_RACKET:
            part.Tube(handle, 0.016f, 0.016f).Color(p::kPurple);
            part.Torus(0.09f, 0.012f, 12, 5).Turn({0, 0, 90}).At({0, -0.4f, 0}).Color(p::kYellow);
            break;
        case Tool::NET:
            part.Tube(handle, 0.014f, 0.014f).Color(p::kWood);
            part.Torus(0.1f, 0.01f, 12, 5).Turn({0, 0, 90}).At({0, -0.4f, 0}).Color(p::kTeal);
            part.Cone(0.09f, 0.16f, 8).Turn({0, 0, -90}).At({0, -0.4f, 0}).Color(p::kCream);
            break;
        case Tool::EMPTY: break;
    }
    if (tool == Tool::FISHING_ROD) m.Part("Tool/Float").Ball(0.025f, 8).At({0, -0.4f, -0.6f}).Color(p::kRed);
    return m;
}

Ref<Object> AddTool(Object& hand, game::PlayerToolManager::PLAYER_TOOLS tool) {
    Object& holder = hand.AddChild(std::string(EnumName(tool)));
    // Built once, so that every copy shares the meshes.
    static std::map<game::PlayerToolManager::PLAYER_TOOLS, kit::Model> models;
    auto found = models.find(tool);
    if (found == models.end()) found = models.emplace(tool, ToolModel(tool)).first;
    kit::AddModel(holder, found->second);
    // Held up and a little forward, toy-sized, so that its head reads at play zoom.
    holder.SetLocalEuler({160, 0, 0});
    holder.SetLocalScale(Vec3(1.5f));
    holder.SetActive(false);
    return &holder;
}

void BuildPlayer(Object& root, Skin::CHARACTER_SKIN skin, const CharacterLook& look) {
    using Tool = game::PlayerToolManager::PLAYER_TOOLS;
    static std::map<Skin::CHARACTER_SKIN, kit::Model> bodies;
    auto found = bodies.find(skin);
    if (found == bodies.end()) found = bodies.emplace(skin, models::CharacterModel(look)).first;
    kit::AddModel(root, found->second);
    kit::AddAnimator(root, PlayerGraph());
    root.layer = Layer("Player");

    auto& body = root.Add<Rigidbody>();
    body.constraints = Freeze::Rotation;
    body.mass = 20;
    auto& capsule = root.Add<CapsuleCollider>();
    capsule.radius = 0.2f;
    capsule.height = 0.9f;
    capsule.center = {0, 0.45f, 0};

    root.Add<Skin>().m_skin = skin;
    root.Add<game::AnimatorMethodCaller>();
    auto& player = root.Add<game::PlayerController>();
    player.walkingLayerMask = LayerMask{Layer("Buildings"), Layer("Water")};
    Object& hand = *root.Find(kHand);
    player.m_pickupPlaceholder = &root.AddChild("Carry", {0, 0.55f, -0.3f});
    player.m_head = root.Find("Body/Head");
    Object& aim = root.AddChild("ShootTarget");
    kit::Model marker("AimMarker", 3);
    marker.Part("Ring").Torus(0.25f, 0.04f, 16, 5).Color(p::kYellow).NoShadows();
    kit::AddModel(aim, marker);
    aim.SetActive(false);
    player.m_shootingTarget = &aim;

    auto& mask = root.Add<game::CharacterMask>();
    mask.m_layerMask = Layer("Buildings");

    auto& tools = root.Add<game::PlayerToolManager>();
    tools.m_axe = AddTool(hand, Tool::AXE);
    tools.m_pickaxe = AddTool(hand, Tool::PICKAXE);
    tools.m_fishing_rod = AddTool(hand, Tool::FISHING_ROD);
    tools.m_tennisRacket = AddTool(hand, Tool::TENNIS_RACKET);
    tools.m_net = AddTool(hand, Tool::NET);
    tools.m_rightPalm = &hand;
}

struct Character {
    Skin::CHARACTER_SKIN skin;
    CharacterLook look;
};

// Differing first in outline (hair, ears, hat, build), then in colour.
const std::array<Character, 9>& Roster() {
    using S = Skin::CHARACTER_SKIN;
    static const std::array<Character, 9> roster{{
        {S::GINGER,
         {.name = "Ginger",
          .skin = p::kSkinLight,
          .hair_color = p::kOrange,
          .shirt = p::kTeal,
          .trousers = p::kBlue,
          .shoes = p::kYellow,
          .hair = Hair::Tuft,
          .ears = Ears::Round}},
        {S::BLUE,
         {.name = "Blue",
          .skin = p::kSkinLight,
          .hair_color = p::kRoofBlue,
          .shirt = p::kBlue,
          .trousers = p::kPurple,
          .shoes = p::kRed,
          .hair = Hair::Bob,
          .belly = 1.2f}},
        {S::DARK,
         {.name = "Dark",
          .skin = p::kSkinDark,
          .hair_color = p::kInk,
          .shirt = p::kYellow,
          .trousers = p::kTeal,
          .shoes = p::kPink,
          .hair = Hair::Bun}},
        {S::CATTICORN,
         {.name = "Catticorn",
          .skin = p::kCream,
          .hair_color = p::kPink,
          .shirt = p::kPurple,
          .trousers = p::kPink,
          .shoes = p::kYellow,
          .hair = Hair::Tuft,
          .ears = Ears::Long,
          .belly = 1.3f}},
        {S::BOY,
         {.name = "Boy",
          .skin = p::kSkinMedium,
          .hair_color = p::kHairBrown,
          .shirt = p::kRed,
          .trousers = p::kBlue,
          .shoes = p::kOrange,
          .hat_color = p::kBlue,
          .hair = Hair::Tuft,
          .hat = Hat::Cap}},
        {S::WALDO,
         {.name = "Waldo",
          .skin = p::kSkinLight,
          .hair_color = p::kHairBrown,
          .shirt = p::kRed,
          .trousers = p::kBlue,
          .shoes = p::kWood,
          .hat_color = p::kRed,
          .hair = Hair::Bob,
          .hat = Hat::Cap,
          .belly = 0.9f}},
        {S::POPPY,
         {.name = "Poppy",
          .skin = p::kSkinMedium,
          .hair_color = p::kHairBlond,
          .shirt = p::kPink,
          .trousers = p::kPurple,
          .shoes = p::kRed,
          .hair = Hair::Bun,
          .ears = Ears::Round,
          .belly = 1.15f}},
        {S::GIRL,
         {.name = "Girl",
          .skin = p::kSkinDark,
          .hair_color = p::kHairBrown,
          .shirt = p::kTeal,
          .trousers = p::kYellow,
          .shoes = p::kPurple,
          .hair = Hair::Bob,
          .ears = Ears::None}},
        {S::ROBOT,
         {.name = "Robot",
          .skin = p::kStone,
          .hair_color = p::kStoneDark,
          .shirt = p::kRoofBlue,
          .trousers = p::kStoneDark,
          .shoes = p::kOrange,
          .hat_color = p::kYellow,
          .hair = Hair::Tuft,
          .ears = Ears::Round,
          .hat = Hat::Cap,
          .belly = 1.3f}},
    }};
    return roster;
}

Template SkinTemplate(int index) {
    const Character& character = Roster()[index];
    return {std::string("PlayerSkins/") + EnumName(character.skin),
            [index](Object& root) { BuildPlayer(root, Roster()[index].skin, Roster()[index].look); }};
}

const Template kSkins[] = {SkinTemplate(0), SkinTemplate(1), SkinTemplate(2), SkinTemplate(3), SkinTemplate(4),
                           SkinTemplate(5), SkinTemplate(6), SkinTemplate(7), SkinTemplate(8)};

// The nine in a row, each holding a different tool, to compare their outlines.
void BuildRoster(Object& root) {
    using Tool = game::PlayerToolManager::PLAYER_TOOLS;
    const Tool held[] = {Tool::AXE,         Tool::NET,   Tool::EMPTY, Tool::PICKAXE, Tool::TENNIS_RACKET,
                         Tool::FISHING_ROD, Tool::EMPTY, Tool::NET,   Tool::AXE};
    for (int i = 0; i < 9; ++i) {
        Object& slot = root.AddChild(std::string(EnumName(Roster()[i].skin)), {(i - 4) * 0.7f, 0, 0});
        BuildPlayer(slot, Roster()[i].skin, Roster()[i].look);
        slot.Get<Rigidbody>()->is_kinematic = true;  // the studio has no floor
        for (const Ref<Object>& tool : slot.Find(kHand)->Children()) tool->SetActive(tool->name == EnumName(held[i]));
    }
}

const kit::ShowcaseModel kRoster{"player-roster", BuildRoster};

}  // namespace

}  // namespace content
