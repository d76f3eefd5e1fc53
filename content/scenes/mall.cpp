// The mall's clothes shop (scene 15): racks of shirts, dressed mannequins, a shoe cupboard, the till, benches to
// sit on, and a fitting room whose open curtain leads to the wardrobe.

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/palette/palette.h"
#include "content/models/furniture.h"
#include "content/scenes/rooms/room.h"
#include "content/screens/game_ui.h"
#include "content/screens/switch_icons.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/manager/transition_radius.h"
#include "game/core/wardrobe/dress_up_manager.h"
#include "game/world/missions/mission_manager.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;

const kit::Model& FittingRoomModel() {
    static const kit::Model model = [] {
        kit::Model m("FittingRoom", 151);
        kit::PartBuilder& booth = m.Part("Booth");
        booth.Box({1.7f, 0.1f, 1.3f}, 0.04f).At({0, 0.05f, 0}).Color(p::kWood);
        booth.Box({1.7f, 2.2f, 0.12f}, 0.05f).At({0, 1.1f, 0.6f}).Color(p::Lighten(p::kPurple, 0.55f));
        for (const float side : {-1.f, 1.f}) {
            booth.Box({0.12f, 2.2f, 1.3f}, 0.05f).At({side * 0.8f, 1.1f, 0}).Color(p::kPurple);
            booth.Ball(0.09f, 8).At({side * 0.8f, 2.42f, -0.62f}).Color(p::kYellow);
        }
        booth.Box({1.9f, 0.2f, 1.45f}, 0.08f).At({0, 2.28f, 0}).Color(p::kPink);
        booth.Box({1.94f, 0.07f, 1.49f}, 0.03f).At({0, 2.17f, 0}).Color(p::kYellow);
        // The mirror inside, and a hat on a hook waiting to be tried.
        booth.Ellipsoid({0.36f, 0.6f, 0.04f}, 16).At({0.2f, 1.2f, 0.53f}).Color(p::kWood);
        booth.Ellipsoid({0.3f, 0.53f, 0.05f}, 16).At({0.2f, 1.2f, 0.52f}).Color(p::Lighten(p::kWater, 0.5f));
        booth.Ellipsoid({0.08f, 0.2f, 0.02f}).At({0.1f, 1.35f, 0.49f}).Color(p::kCream);
        booth.Box({0.04f, 0.04f, 0.16f}, 0.01f).At({-0.45f, 1.55f, 0.5f}).Color(p::kYellow);
        booth.Cone(0.17f, 0.3f, 10).At({-0.45f, 1.5f, 0.44f}).Color(p::kRed);
        booth.Ellipsoid({0.26f, 0.03f, 0.26f}, 12).At({-0.45f, 1.5f, 0.44f}).Color(p::kRed);
        // The curtain, drawn back to the left and tied, on its rail.
        kit::PartBuilder& curtain = m.Part("Curtain");
        curtain.Box({1.62f, 0.05f, 0.05f}, 0.02f).At({0, 2.1f, -0.6f}).Color(p::kYellow);
        for (int fold = 0; fold < 4; ++fold) {
            curtain.Ellipsoid({0.1f, 1.0f, 0.08f}, 10)
                .At({-0.66f + fold * 0.11f, 1.07f, -0.6f})
                .Scale({1, 1.02f - fold * 0.02f, 1})
                .Color(fold % 2 ? p::kRed : p::Lighten(p::kRed, 0.25f));
        }
        curtain.Torus(0.14f, 0.035f, 12, 6).At({-0.5f, 1.0f, -0.6f}).Turn({0, 0, 90}).Color(p::kYellow);
        // A sign with a shirt on it over the opening.
        kit::PartBuilder& sign = m.Part("Sign");
        sign.Ellipsoid({0.36f, 0.3f, 0.06f}, 16).At({0, 2.72f, -0.45f}).Color(p::kCream);
        sign.Box({0.2f, 0.24f, 0.04f}, 0.03f).At({0, 2.7f, -0.52f}).Color(p::kTeal);
        for (const float side : {-1.f, 1.f})
            sign.Box({0.12f, 0.08f, 0.04f}, 0.02f)
                .At({side * 0.13f, 2.78f, -0.52f})
                .Turn({0, 0, side * -25})
                .Color(p::kTeal);
        sign.Ball(0.035f, 6).At({0, 2.72f, -0.55f}).Color(p::kYellow);
        // A round mat before it, in the shop's pink.
        kit::PartBuilder& mat = m.Part("Mat").NoShadows();
        mat.Ellipsoid({0.62f, 0.02f, 0.42f}, 20).At({0, 0.02f, -1.0f}).Color(p::kPink).Crooked(0);
        mat.Ellipsoid({0.48f, 0.025f, 0.3f}, 20).At({0, 0.025f, -1.0f}).Color(p::kCream).Crooked(0);
        return m;
    }();
    return model;
}

// Into the curtain and on to the wardrobe: the doorway stands in the booth's mouth, so that the walk in is what
// takes the player there. It faces into the shop: back from the wardrobe the player steps out of it.
void BuildFittingRoom() {
    constexpr Vec3 kBooth{-4.0f, 0, 3.05f};
    town::Place(FittingRoomModel(), "FittingRoomBooth", {kBooth});
    for (const float side : {-1.f, 1.f}) {
        town::AddBlocker("FittingRoomSide", town::kBlocking, kBooth + Vec3{side * 0.8f, 1.1f, 0}, {0.15f, 2.2f, 1.3f});
    }
    Object& doorway = NewObject("FittingRoom", kBooth + Vec3{0, 0, -0.5f});
    doorway.SetLocalEuler({0, 180, 0});
    auto& radius = doorway.Add<game::TransitionRadius>();
    radius.to_scene = game::SceneList::SCENE_INDEX::CHARACTER_SELECTION;
    radius.radiusMultiplier = 0.25f;
}

// Walking onto the mirror's rug opens the panel with a close-up; the corner opens once the chain has come to it.
Ref<Object> BuildDressUpCorner() {
    rooms::Furnish(models::Mannequin(p::kPink), "DressUpMannequin", {{3.9f, 0, 0.6f}, -90}, {0.5f, 0.5f});
    Object& spot = NewObject("DressUpSpot", {2.6f, 0, 0.6f});
    // The close-up stands in front of the spot, so the spot faces into the shop: turned to the wall beside it, the
    // close-up stood outside the shop and showed its wall.
    spot.SetLocalEuler({0, -90, 0});
    kit::AddModel(spot.AddChild("Rug"), models::Rug(1));

    Object& root = game_ui::Canvas("DressUpPanel", 12);
    Object& body = game_ui::Panel(root, "DressUpBody", {{0.5f, 0}, {0, 90}, {560, 150}}, game_ui::colors::kCream);
    // Left of the close button, which would cover its end.
    game_ui::Label(body, "Looking good!", 48).object().Get<RectTransform>()->Place({0, 0.5f}, {16, 0}, {430, 130});
    engine::Button& close = game_ui::IconButton(body, "DressUpClose", {{1, 1}, {-10, -10}, {96, 96}},
                                                game_ui::colors::kBerry, game_ui::Icons().no);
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
    // Back from the wardrobe counts as trying clothes on.
    spot.Add<game::TrackDressupEvent>().m_dressupRadiusCont = &spot;
    return &spot;
}

void BuildMall() {
    Object& door = rooms::BuildRoom({.scene = game::SceneList::SCENE_INDEX::MALL,
                                     .size = {11, 7.5f},
                                     .door_x = 0,
                                     .look = {.floor_a = p::Lighten(p::kPink, 0.45f),
                                              .floor_b = p::kCream,
                                              .wall = p::Lighten(p::kTeal, 0.5f),
                                              .skirting = p::kPink,
                                              .tiles = true}});
    rooms::Furnish(models::ClothesRack(p::kRed, p::kYellow), "Rack", {{-2.2f, 0, 3.0f}}, {1.5f, 0.5f});
    rooms::Furnish(models::ClothesRack(p::kBlue, p::kTeal), "Rack", {{2.8f, 0, 3.0f}}, {1.5f, 0.5f});
    // Turned most of the way to the room: along the side wall its shirts stood edge on to the camera, a bare pole.
    rooms::Furnish(models::ClothesRack(p::kPurple, p::kPink), "Rack", {{-4.45f, 0, 0.0f}, 25}, {1.4f, 0.8f});
    rooms::Furnish(models::Mannequin(p::kPurple), "Mannequin", {{-1.5f, 0, 1.6f}}, {0.5f, 0.5f});
    rooms::Furnish(models::Mannequin(p::kOrange), "Mannequin", {{1.3f, 0, 1.6f}}, {0.5f, 0.5f});
    rooms::AddOpenable(p::kPink, "ShoeCupboard", {{5.05f, 0, 1.0f}, 90}, "Shoes with sparkles! And boots!");
    rooms::Furnish(models::Counter(p::kTeal), "Till", {{3.2f, 0, -2.0f}}, {2.4f, 0.7f});
    rooms::AddSeat(models::Stool(p::kPurple), "Bench", {{-1.0f, 0, -1.8f}}, {0.5f, 0.5f}, 0.5f);
    rooms::AddSeat(models::Stool(p::kYellow), "Bench", {{-2.2f, 0, -1.8f}}, {0.5f, 0.5f}, 0.5f);
    rooms::Furnish(models::Rug(2), "Rug", {{-0.2f, 0, -0.4f}}, {0, 0});
    // In the front corner past the till: the one by the door side lay under the games button at 4:3.
    rooms::Furnish(models::HousePlant(1), "Plant", {{5, 0, -3}}, {0.6f, 0.6f});
    BuildFittingRoom();
    rooms::AddMissions({.way_out = &door, .dress_up_spot = BuildDressUpCorner()});
}

const SceneRegistration kMall{{.index = 15, .name = "Mall", .build = BuildMall}};

}  // namespace

}  // namespace content
