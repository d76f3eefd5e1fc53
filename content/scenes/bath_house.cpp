// The bath house (scene 14): a tiled washroom with a tub to hop into and scrub in (the soap waits on its shelf, the
// shower tap above the tub turns the shower on and off), a toilet in its cubicle, a bench and the towels. The HUD's
// round door button takes the player out of the tub. A mirror over the tub shows the room back.

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/palette/palette.h"
#include "content/models/furniture.h"
#include "content/scenes/rooms/room.h"
#include "content/screens/game_ui.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/hud/ui_system.h"
#include "game/minigames/ui/ui_touch_button.h"
#include "game/world/home/bath.h"
#include "game/world/home/click_finder.h"
#include "game/world/home/clickable_object.h"
#include "game/world/home/sit_furniture.h"
#include "game/world/home/toilet.h"
#include "game/world/nature/small_props.h"
#include "game/world/objects/interactable_object.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;
using kit::ClipBuilder;
using kit::Condition;

const Curve kHop = Curve::Smooth({{0, 0}, {0.5f, 0.7f}, {1, 0}});

// A bob that says "use me": the soap's while the player sits in the tub, the shower knob's all the time.
GraphRef UseMeGraph(bool from_the_start) {
    const auto build = [](bool playing) {
        kit::GraphBuilder builder;
        builder.Trigger("play").Trigger("idle");
        builder.Layer("Base")
            .State("Idle", ClipBuilder("Idle", 0.2f).Rotate("Model", {{0, {0, 0, 0}}}))
            .State("Play", ClipBuilder("Play", 0.8f)
                               .Loop()
                               .Rotate("Model", {{0, {0, 0, -12}}, {0.4f, {0, 0, 12}}})
                               .Scale("Model", {{0, {1, 1, 1}}, {0.2f, {1.15f, 0.9f, 1.15f}}, {0.4f, {1, 1, 1}}}))
            .Default(playing ? "Play" : "Idle")
            .FromAny("Play", {Condition::Trigger("play")}, 0.05f)
            .FromAny("Idle", {Condition::Trigger("idle")}, 0.05f);
        return builder.Build();
    };
    static const GraphRef idle = build(false);
    static const GraphRef playing = build(true);
    return from_the_start ? playing : idle;
}

ParticleSystem& Drops(Object& parent, std::string name, Color color, float rate, float life, Vec3 gravity) {
    Object& object = parent.AddChild(std::move(name));
    auto& system = object.Add<ParticleSystem>();
    system.emission_rate = rate;
    system.lifetime = {life * 0.8f, life};
    system.start_speed = {0.2f, 0.6f};
    system.start_size = {0.08f, 0.16f};
    system.start_color_a = color;
    system.start_color_b = p::kHighlight;
    system.gravity = gravity;
    system.shape = EmitShape::Sphere;
    system.radius = 0.15f;
    system.max_particles = 120;
    return system;
}

// The round door button that takes the player out of the tub; it shows only while the player is in it.
game::UITouchButton& BuildExitButton(Object& hud) {
    engine::Button& button =
        game_ui::RoundButton(hud, "BathExitButton", {{1, 0}, {-100, 100}, {140, 140}}, game_ui::colors::kSea, "🚪", 64);
    auto& touch = button.object().Add<game::UITouchButton>();
    button.object().SetActive(false);
    hud.Get<game::UISystem>()->m_fishing_button = &touch;
    return touch;
}

void BuildTub(Object& finder) {
    const Vec3 at{-2.3f, 0, 2.55f};
    Object& tub = rooms::Furnish(models::Bathtub(), "Bathtub", {at}, {1.8f, 0.9f});
    auto& bath = tub.Add<game::Bath>();
    bath.click_finder = finder.Get<game::ClickFinder>();
    bath.animation_curve = kHop;
    Object& target = rooms::AddSeatTarget(tub, "BathTarget", {0, 0.25f, 0});
    bath.bath_target = &target;
    bath.arrowPlaceholder = &tub;
    game::InteractableObject& use = rooms::MakeUsable(tub, {2.0f, 0.9f, 1.1f}, 1.7f);
    bath.collider = use.object().Get<Collider>();
    use.Action.Bind({bath, &game::Bath::Interact});

    // Where the soap scrubs: round the player sitting in the water.
    Object& foam_area = tub.AddChild("BubbleArea", {0, 0.95f, 0});
    foam_area.tag = "bubble_area";
    foam_area.layer = Layer("InteractableNonColidable");
    auto& area = foam_area.Add<BoxCollider>();
    area.size = {1.6f, 0.9f, 0.9f};
    area.is_trigger = true;

    // Over the seat, so that it rains on the child in the water.
    constexpr Vec3 kRose{0, 2.15f, 0};
    ParticleSystem& shower = Drops(tub, "Shower", p::kWater, 40, 0.7f, {0, -6, 0});
    shower.object().SetLocalPosition(kRose - Vec3{0, 0.05f, 0});
    shower.shape = EmitShape::Box;
    shower.box_size = {0.3f, 0.05f, 0.3f};
    bath.water_particles = &shower;
    ParticleSystem& foam = Drops(tub, "Foam", p::kFoam, 14, 3, {0, 0.15f, 0});
    foam.start_size = {0.12f, 0.24f};
    bath.bubbles_particles = &foam;

    // Its arm reaches back to the wall behind the tub.
    kit::AddModel(NewObject("ShowerHead", at + kRose), models::ShowerHead());
    Object& tap = NewObject("ShowerTap", at + Vec3{1.05f, 1.15f, 0.85f});
    kit::AddModel(tap.AddChild("Model"), models::ShowerTap());
    kit::AddAnimator(tap, UseMeGraph(true));
    tap.layer = Layer("InteractableTopLayer");
    auto& tap_box = tap.Add<BoxCollider>();
    tap_box.size = {0.5f, 0.5f, 0.3f};
    tap_box.is_trigger = true;
    tap.Add<game::ClickableObject>().callback_event.Bind({bath, &game::Bath::TurnOnOffShower});

    Object& shelf = rooms::Furnish(models::Stool(p::kTeal), "SoapShelf", {at + Vec3{1.5f, 0, 0.35f}}, {0.5f, 0.5f});
    shelf.Add<game::SoapShelf>();
    Object& soap = NewObject("Soap", shelf.Position() + Vec3{0, 0.55f, 0});
    Object& soap_model = soap.AddChild("Model");
    kit::AddModel(soap_model, models::Soap());
    bath.soap_tool = &soap;
    bath.soap_animator = &kit::AddAnimator(soap, UseMeGraph(false));
}

void BuildToilet() {
    const Vec3 at{1.6f, 0, 2.75f};
    Object& cubicle = rooms::Furnish(models::Cubicle(), "Cubicle", {at}, {0, 0});
    Object& toilet_object = rooms::Furnish(models::ToiletBowl(), "Toilet", {at + Vec3{0, 0, 0.25f}}, {0.6f, 0.6f});
    auto& toilet = toilet_object.Add<game::Toilet>();
    toilet.animation_curve = kHop;
    toilet.doors_animator = &kit::AddAnimator(
        cubicle, rooms::HingeGraph({.parts = {{"DoorL", {0, 100, 0}, {0, 0, 0}}, {"DoorR", {0, -100, 0}, {0, 0, 0}}},
                                    .move_trigger = "On",
                                    .rest_trigger = "Off",
                                    .moved_state = "On",
                                    .rest_state = "Off"}));
    toilet.seat_animator = &kit::AddAnimator(toilet_object, rooms::HingeGraph({.parts = {{"Lid", {}, {-95, 0, 0}}},
                                                                               .move_trigger = "On",
                                                                               .rest_trigger = "Off",
                                                                               .moved_state = "On",
                                                                               .rest_state = "Off"}));
    Object& target = rooms::AddSeatTarget(toilet_object, "SeatTarget", {0, 0.45f, -0.05f});
    toilet.seat_target = &target;
    game::InteractableObject& use = rooms::MakeUsable(toilet_object, {0.9f, 1.0f, 0.9f}, 1.6f);
    toilet.collider = use.object().Get<Collider>();
    use.Action.Bind({toilet, &game::Toilet::Interact});
}

const kit::Model& MirrorFrame(Vec2 glass) {
    static const kit::Model model = [glass] {
        kit::Model m("MirrorFrame", 141);
        kit::PartBuilder& frame = m.Part("Frame");
        frame.Box({glass.x + 0.16f, glass.y + 0.16f, 0.06f}, 0.06f).At({0, 0, -0.03f}).Color(p::kTeal);
        frame.Box({glass.x * 0.55f, 0.05f, 0.14f}, 0.02f).At({0, -glass.y / 2 - 0.1f, 0.04f}).Color(p::kCream);
        return m;
    }();
    return model;
}

// The glass: the mirror camera's picture on a quad facing the room. The picture's left edge lies on the room's
// right as one looks in, which is what turns a camera's view into a reflection.
std::shared_ptr<Mesh> GlassMesh(Vec2 size) {
    auto mesh = std::make_shared<Mesh>("MirrorGlass");
    const float x = size.x / 2, y = size.y / 2;
    mesh->positions = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
    mesh->normals.assign(4, Vec3{0, 0, 1});
    mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->AddSubMesh({0, 2, 1, 0, 3, 2});
    mesh->RecalculateBounds();
    return mesh;
}

void BuildMirror() {
    // On the back wall over the tub, right of the shower's arm and head, which the room's camera sees in front of
    // the wall above them.
    constexpr Vec2 kGlass{0.6f, 0.6f};
    Object& mirror = NewObject("Mirror", {-1.68f, 1.75f, 3.44f});
    mirror.SetLocalEuler({0, 180, 0});  // its front, local +z, looks into the room
    kit::AddModel(mirror.AddChild("Frame"), MirrorFrame(kGlass));
    // Well clear of the frame, or the two fight over the depth at a distance.
    Object& glass = mirror.AddChild("Glass", {0, 0, 0.03f});
    auto& renderer = glass.Add<MeshRenderer>();
    renderer.mesh = GlassMesh(kGlass);
    auto material = std::make_shared<Material>("MirrorGlass", Shading::Unlit);
    material->double_sided = true;
    renderer.materials = {material};
    renderer.cast_shadows = false;
    renderer.receive_shadows = false;

    Object& eye = mirror.AddChild("MirrorCamera", {0, 0, 0.08f});
    eye.LookAt(mirror.ToWorld({0, -0.45f, 1}));
    auto& camera = eye.Add<Camera>();
    camera.field_of_view = 50;
    camera.near_plane = 0.1f;
    camera.far_plane = 14;
    camera.depth = -2;
    camera.SetEnabled(false);
    auto& reflection = mirror.Add<game::MirrorObject>();
    reflection.mirror_camera = &camera;
    reflection.mirror_mesh_renderer = &renderer;
}

void BuildBathHouse() {
    rooms::BuildRoom({.scene = game::SceneList::SCENE_INDEX::BATH_HOUSE,
                      .size = {10, 7},
                      .door_x = -3.6f,
                      .look = {.floor_a = p::kCream,
                               .floor_b = p::Lighten(p::kTeal, 0.45f),
                               .wall = p::Lighten(p::kWater, 0.3f),
                               .skirting = p::kTeal,
                               .tiles = true}});
    Object& hud = *Scenes::FindByName("HUD");
    BuildExitButton(hud);
    Object& finder = NewObject("ClickFinder");
    finder.Add<game::ClickFinder>();
    BuildTub(finder);
    BuildToilet();
    rooms::AddWindow(-0.25f, 3.5f);
    Object& towels = NewObject("Towels", {3.9f, 0, 3.3f});
    kit::AddModel(towels, models::Towels());
    Object& bench = rooms::Furnish(models::Stool(p::kPink), "Bench", {{2.8f, 0, -1.4f}}, {0.5f, 0.5f});
    auto& seat = bench.Add<game::SitFurniture>();
    Object& target = rooms::AddSeatTarget(bench, "SeatTarget", {0, 0.5f, 0});
    seat.seat_target = &target;
    seat.animation_curve = kHop;
    game::InteractableObject& use = rooms::MakeUsable(bench, {0.8f, 0.8f, 0.8f}, 1.3f);
    seat.collider = use.object().Get<Collider>();
    use.Action.Bind({seat, &game::SitFurniture::Interact});
    rooms::Furnish(models::HousePlant(2), "Plant", {{-4.5f, 0, -0.9f}}, {0.6f, 0.6f});
    rooms::Furnish(models::Barrel(), "WashTub", {{4.4f, 0, -2.4f}}, {0.7f, 0.7f});
    // A bath mat in the middle and a cabinet and a fern by the walls, so that the tiles between are not bare.
    rooms::Furnish(models::Rug(0), "BathMat", {{-0.6f, 0, -0.6f}}, {0, 0});
    rooms::Furnish(models::Cupboard(p::kTeal), "Cabinet", {{4.5f, 0, 0.6f}, 90}, {1.1f, 0.6f});
    rooms::Furnish(models::HousePlant(0), "Fern", {{-4.5f, 0, 0.4f}}, {0.6f, 0.6f});
    BuildMirror();
}

const SceneRegistration kBathHouse{{.index = 14, .name = "BathHouse", .build = BuildBathHouse}};

}  // namespace

}  // namespace content
