// The mall's clothes shop (scene 15): racks of shirts, dressed mannequins, a shoe cupboard, the till, and benches to
// sit on while trying things on.

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/palette/palette.h"
#include "content/models/furniture.h"
#include "content/scenes/rooms/room.h"
#include "content/screens/game_ui.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/wardrobe/dress_up_manager.h"
#include "game/world/missions/mission_manager.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;

// Walking onto the mirror's rug opens the panel with a close-up; the corner opens once the chain has come to it.
Ref<Object> BuildDressUpCorner() {
    rooms::Furnish(models::Mannequin(p::kPink), "DressUpMannequin", {{3.9f, 0, 0.6f}, -90}, {0.5f, 0.5f});
    Object& spot = NewObject("DressUpSpot", {2.6f, 0, 0.6f});
    spot.SetLocalEuler({0, 90, 0});
    kit::AddModel(spot.AddChild("Rug"), models::Rug(1));

    Object& root = game_ui::Canvas("DressUpPanel", 12);
    Object& body = game_ui::Panel(root, "DressUpBody", {{0.5f, 0}, {0, 90}, {560, 150}}, game_ui::colors::kCream);
    game_ui::Label(body, "Looking good!", 48);
    engine::Button& close =
        game_ui::RoundButton(body, "DressUpClose", {{1, 1}, {-10, -10}, {96, 96}}, game_ui::colors::kBerry, "✖", 44);
    auto& animator = root.Add<Animator>();
    kit::GraphBuilder graph;
    graph.Bool("Enabled")
        .Layer("Base")
        .State("Hidden", kit::ClipBuilder("Hidden", 0.1f).Scale("DressUpBody", {{0, {0, 0, 0}}}))
        .State("Shown",
               kit::ClipBuilder("Shown", 0.25f)
                   .Scale("DressUpBody", {{0, {0.6f, 0.6f, 1}}, {0.15f, {1.08f, 1.08f, 1}}, {0.25f, {1, 1, 1}}}))
        .When("Hidden", "Shown", {kit::Condition::Bool("Enabled")}, 0)
        .When("Shown", "Hidden", {kit::Condition::Bool("Enabled", false)}, 0);
    animator.graph = graph.Build();

    // Walked into, never tapped: a tap on the rug goes through the zone to the floor and walks the player there.
    Object& corner = NewObject("DressUpCorner", spot.Position());
    corner.layer = Layer::IgnoreRaycast();
    auto& zone = corner.Add<BoxCollider>();
    zone.size = {1.4f, 1.5f, 1.4f};
    zone.center = {0, 0.85f, 0};
    zone.is_trigger = true;
    auto& dress_up = corner.Add<game::PetSelection>();
    dress_up.dress_up_UI = &root;
    dress_up.m_closeButton = &close;
    dress_up.dress_up_target = &spot;
    dress_up.m_dressupRadiusCont = &spot;
    auto& opens = NewObject("DressUpOpens").Add<game::AffectObjectInProgression>();
    opens.missionIndex = kDressUpMission;
    opens.missionObjectiveIndex = kDressUpObjective;
    opens.m_affectAction.Bind(corner, [&corner] { corner.SetActive(true); });
    return &spot;
}

void BuildMall() {
    rooms::BuildRoom({.scene = game::SceneList::SCENE_INDEX::MALL,
                      .size = {11, 7.5f},
                      .door_x = 0,
                      .look = {.floor_a = p::Lighten(p::kPink, 0.45f),
                               .floor_b = p::kCream,
                               .wall = p::Lighten(p::kTeal, 0.5f),
                               .skirting = p::kPink,
                               .tiles = true}});
    rooms::Furnish(models::ClothesRack(p::kRed, p::kYellow), "Rack", {{-3.4f, 0, 3.0f}}, {1.5f, 0.5f});
    rooms::Furnish(models::ClothesRack(p::kBlue, p::kTeal), "Rack", {{2.8f, 0, 3.0f}}, {1.5f, 0.5f});
    rooms::Furnish(models::ClothesRack(p::kPurple, p::kPink), "Rack", {{-3.6f, 0, 0.2f}, 90}, {0.5f, 1.5f});
    rooms::Furnish(models::Mannequin(p::kPurple), "Mannequin", {{-1.5f, 0, 1.6f}}, {0.5f, 0.5f});
    rooms::Furnish(models::Mannequin(p::kOrange), "Mannequin", {{1.3f, 0, 1.6f}}, {0.5f, 0.5f});
    rooms::AddOpenable(p::kPink, "ShoeCupboard", {{5.05f, 0, 1.0f}, -90}, "Shoes with sparkles! And boots!");
    rooms::Furnish(models::Counter(p::kTeal), "Till", {{3.2f, 0, -2.0f}}, {2.4f, 0.7f});
    rooms::AddSeat(models::Stool(p::kPurple), "Bench", {{-1.0f, 0, -1.8f}}, {0.5f, 0.5f}, 0.5f);
    rooms::AddSeat(models::Stool(p::kYellow), "Bench", {{-2.2f, 0, -1.8f}}, {0.5f, 0.5f}, 0.5f);
    rooms::Furnish(models::Rug(2), "Rug", {{-0.2f, 0, -0.4f}}, {0, 0});
    rooms::Furnish(models::HousePlant(1), "Plant", {{-5, 0, -3}}, {0.6f, 0.6f});
    rooms::AddMissions({.dress_up_spot = BuildDressUpCorner()});
}

const SceneRegistration kMall{{.index = 15, .name = "Mall", .build = BuildMall}};

}  // namespace

}  // namespace content
