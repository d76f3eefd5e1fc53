// The nine characters a child can play, each on the shared rig with its own silhouette, in "PlayerSkins/". Each
// carries the whole player: its body, controller, tools in the right hand and the animator that every action of the
// game plays through.

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/models/character_rig.h"
#include "content/models/characters.h"
#include "content/templates/dress_up.h"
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
using game::Skin;
namespace p = kit::palette;

constexpr const char* kHand = "Body/ArmR/HandR";

void BuildPlayer(Object& root, Skin::CHARACTER_SKIN skin) {
    models::AddPlayerCharacter(root, static_cast<int>(skin));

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
    player.m_pickupPlaceholder = &root.AddChild("Carry", {0, 0.55f, 0.3f});  // before the chest, where it faces
    player.m_head = root.Find("Body/Head");
    player.m_headUIPrefab = Templates::Load("Heads/" + EnumName(skin));
    Object& aim = root.AddChild("ShootTarget");
    kit::Model marker("AimMarker", 3);
    marker.Part("Ring").Torus(0.25f, 0.04f, 16, 5).Color(p::kYellow).NoShadows();
    kit::AddModel(aim, marker);
    aim.SetActive(false);
    player.m_shootingTarget = &aim;

    auto& mask = root.Add<game::CharacterMask>();
    mask.m_layerMask = Layer("Buildings");

    // The rig holds every tool in the hand, hidden, in the order of the tool list.
    auto& tools = root.Add<game::PlayerToolManager>();
    const auto tool = [&](int index) { return hand.Find(models::rig::kTools[index]); };
    tools.m_axe = tool(0);
    tools.m_pickaxe = tool(1);
    tools.m_fishing_rod = tool(2);
    tools.m_tennisRacket = tool(3);
    tools.m_net = tool(4);
    tools.m_rightPalm = &hand;
    AddDressUp(root, OutfitPictures::None);
    // Every part, not the root alone: the first-person photo camera leaves this layer out, and the cap and head
    // would fill its view from inside.
    root.SetLayerRecursively(Layer("Player"));
}

Template SkinTemplate(int index) {
    const auto skin = static_cast<Skin::CHARACTER_SKIN>(index);
    return {std::string("PlayerSkins/") + EnumName(skin), [skin](Object& root) { BuildPlayer(root, skin); }};
}

const Template kSkins[] = {SkinTemplate(0), SkinTemplate(1), SkinTemplate(2), SkinTemplate(3), SkinTemplate(4),
                           SkinTemplate(5), SkinTemplate(6), SkinTemplate(7), SkinTemplate(8)};

}  // namespace

}  // namespace content
