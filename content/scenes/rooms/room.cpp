#include "content/scenes/rooms/room.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "content/kit/clips/camera_shake.h"
#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/kit/synth/sound_library.h"
#include "content/models/furniture.h"
#include "content/models/town_models.h"
#include "content/screens/dialog_bubble_panel.h"
#include "content/screens/hud_screen.h"
#include "content/screens/mission_bubble.h"
#include "content/screens/mission_complete_panel.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/grid/ocuppied_zone.h"
#include "game/core/grid/world_grid.h"
#include "game/core/input/object_selector.h"
#include "game/core/manager/game_manager.h"
#include "game/core/manager/transition_radius.h"
#include "game/core/player/skin.h"
#include "game/world/home/interactive_furniture.h"
#include "game/world/home/particles_furniture.h"
#include "game/world/home/sit_furniture.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/interactable_object.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"

namespace content::rooms {

namespace {

using namespace engine;
namespace p = kit::palette;

constexpr float kWallThickness = 0.3f;
constexpr float kBoard = 0.5f;  // width of a floor board or tile

// The shell is one model per look and size, kept for the process.
struct ShellKey {
    float width, depth, door_x;
    std::uint32_t look;
    auto operator<=>(const ShellKey&) const = default;
};

std::uint32_t Hash(const RoomLook& look) {
    const auto bits = [](Color c) {
        return static_cast<std::uint32_t>(c.r * 31) * 961 + static_cast<std::uint32_t>(c.g * 31) * 31 +
               static_cast<std::uint32_t>(c.b * 31);
    };
    return bits(look.floor_a) * 7919u + bits(look.floor_b) * 104729u + bits(look.wall) * 13u +
           bits(look.skirting) * 3u + (look.tiles ? 1u : 0u);
}

// Either side of a join between boards or tiles, how far the floor's dark underlay is kept: the boards' lean and
// wobble move their edges a few centimetres.
constexpr float kJoinReach = 0.075f;
// How far inside the floor's edges the lawn under it is kept. The room's camera, and its close-ups between it and
// what it frames, look from within the floor's width and from its front or over it, so the gap under the floor opens
// to them only at the front: there the lawn shows through the crack between the leaning boards and the lip, half a
// metre in. Elsewhere it shows only past the boards' edges.
constexpr float kUnderFloorFront = 0.5f;

// Where the boards or tiles leave the underlay to be seen: round each join between them and along the floor's edges,
// in strips that do not overlap. The boards hide the rest from every view, yet it cost as much to draw as they did.
std::vector<Bounds> UnderlayShown(const RoomOptions& options) {
    const float w = options.size.x, d = options.size.y;
    const float pitch = options.look.tiles ? kBoard * 2 : kBoard;
    std::vector<float> xs{w / 2}, zs{-d / 2, d / 2};
    for (float x = -w / 2; x < w / 2 - 0.01f; x += pitch) xs.push_back(x);
    if (options.look.tiles) {
        for (float z = -d / 2 + pitch; z < d / 2 - 0.01f; z += pitch) zs.push_back(z);
    }
    // Joins closer than two reaches make one strip.
    const auto strips = [](std::vector<float> at) {
        std::sort(at.begin(), at.end());
        std::vector<Vec2> spans;
        for (const float a : at) {
            if (!spans.empty() && a - kJoinReach <= spans.back().y) {
                spans.back().y = a + kJoinReach;
            } else {
                spans.push_back({a - kJoinReach, a + kJoinReach});
            }
        }
        return spans;
    };
    constexpr float kFar = 100;
    std::vector<Bounds> shown;
    const std::vector<Vec2> across = strips(xs);
    for (const Vec2& x : across) shown.push_back({{x.x, -kFar, -kFar}, {x.y, kFar, kFar}});
    for (const Vec2& z : strips(zs)) {
        for (std::size_t i = 0; i + 1 < across.size(); ++i) {
            shown.push_back({{across[i].y, -kFar, z.x}, {across[i + 1].x, kFar, z.y}});
        }
    }
    return shown;
}

// The lawn round the house.
std::vector<Bounds> LawnShown(const RoomOptions& options) {
    const float x = options.size.x / 2 - kJoinReach;
    return kit::AroundRectangle({-x, -options.size.y / 2 + kUnderFloorFront}, {x, options.size.y / 2 - kJoinReach});
}

kit::Model MakeShell(const RoomOptions& options) {
    const float w = options.size.x, d = options.size.y;
    const RoomLook& look = options.look;
    kit::Model m("Room", 200);
    m.ground_darkening = 0.15f;
    m.contact_darkening = 0.2f;
    m.tilt = 0.3f;
    kit::PartBuilder& floor = m.Part("Floor").NoShadows();
    // Under the boards, so that their joins read as dark lines.
    floor.Box({w, 0.05f, d}, 0)
        .At({0, -0.07f, 0})
        .Color(p::Shade(look.floor_a, 0.5f))
        .Crooked(0)
        .ShownWithin(UnderlayShown(options));
    if (look.tiles) {
        for (float x = -w / 2; x < w / 2 - 0.01f; x += kBoard * 2) {
            for (float z = -d / 2; z < d / 2 - 0.01f; z += kBoard * 2) {
                const bool odd = static_cast<int>(std::lround((x + z) / (kBoard * 2))) % 2 != 0;
                floor.Box({kBoard * 2 - 0.03f, 0.06f, kBoard * 2 - 0.03f}, 0.02f)
                    .At({x + kBoard, -0.03f, z + kBoard})
                    .Color(odd ? look.floor_a : look.floor_b);
            }
        }
    } else {
        int row = 0;
        for (float x = -w / 2; x < w / 2 - 0.01f; x += kBoard, ++row) {
            floor.Box({kBoard - 0.03f, 0.06f, d}, 0.02f)
                .At({x + kBoard / 2, -0.03f, 0})
                .Color(row % 3 == 0 ? look.floor_b : (row % 3 == 1 ? look.floor_a : p::Shade(look.floor_a, 0.06f)));
        }
    }
    // A lawn round the house, so that the view never finds the world's rim.
    kit::PartBuilder& lawn = m.Part("Lawn").NoShadows();
    lawn.Box({w + 40, 0.1f, d + 30}, 0)
        .At({0, -0.4f, 0})
        .Color(p::kGrass)
        .Crooked(0)
        .Flatness(0)
        .ShownWithin(LawnShown(options));
    // Lighter and darker patches, so that the lawn round the house is not one flat colour.
    for (int i = 0; i < 10; ++i) {
        const float side = i % 2 ? 1.f : -1.f;
        const float x = side * (w / 2 + 1.6f + (i % 3) * 1.7f);
        const float z = -d / 2 - 1 + (i / 2) * (d + 2) / 4.f;
        lawn.Ellipsoid({1.3f + (i % 3) * 0.3f, 0.02f, 0.9f + (i % 2) * 0.3f}, 14)
            .At({x, -0.34f, z})
            .Color(i % 3 == 0 ? p::kGrassDark : p::kLeafLight)
            .Crooked(0);
    }
    // A lip under the floor's front edge, so the cut reads as a dolls' house.
    floor.Box({w + 2 * kWallThickness, 0.3f, 0.2f}, 0.04f).At({0, -0.2f, -d / 2 - 0.05f}).Color(p::kWood);

    kit::PartBuilder& walls = m.Part("Walls").NoShadows();
    const float back = d / 2 + kWallThickness / 2;
    const float door_half = 0.6f;
    const float left = options.door_x - door_half - (-w / 2);
    const float right = w / 2 - (options.door_x + door_half);
    walls.Box({left, kWallHeight, kWallThickness}, 0.04f)
        .At({-w / 2 + left / 2, kWallHeight / 2, back})
        .Color(look.wall);
    walls.Box({right, kWallHeight, kWallThickness}, 0.04f)
        .At({w / 2 - right / 2, kWallHeight / 2, back})
        .Color(look.wall);
    walls.Box({2 * door_half, kWallHeight - 1.9f, kWallThickness}, 0.04f)
        .At({options.door_x, 1.9f + (kWallHeight - 1.9f) / 2, back})
        .Color(look.wall);
    for (const float side : {-1.f, 1.f}) {
        walls.Box({kWallThickness, kWallHeight, d + kWallThickness}, 0.04f)
            .At({side * (w / 2 + kWallThickness / 2), kWallHeight / 2, kWallThickness / 2})
            .Color(p::Shade(look.wall, 0.08f));
        // The cut edge of the wall, in wood.
        walls.Box({kWallThickness + 0.04f, kWallHeight + 0.06f, 0.12f}, 0.03f)
            .At({side * (w / 2 + kWallThickness / 2), kWallHeight / 2, -d / 2})
            .Color(p::kWood);
        walls.Box({0.06f, 0.16f, d}, 0.02f).At({side * (w / 2 - 0.03f), 0.08f, 0}).Color(look.skirting);
    }
    walls.Box({w, 0.16f, 0.06f}, 0.02f).At({0, 0.08f, d / 2 - 0.03f}).Color(look.skirting);
    walls.Box({w + 2 * kWallThickness, 0.14f, kWallThickness + 0.1f}, 0.03f).At({0, kWallHeight, back}).Color(p::kWood);

    // The door out: a frame, an open door swung in against the wall and a doormat.
    kit::PartBuilder& door = m.Part("Door");
    const float dz = d / 2;
    door.Box({0.12f, 1.95f, kWallThickness + 0.08f}, 0.03f)
        .At({options.door_x - door_half, 0.97f, back})
        .Color(p::kWood);
    door.Box({0.12f, 1.95f, kWallThickness + 0.08f}, 0.03f)
        .At({options.door_x + door_half, 0.97f, back})
        .Color(p::kWood);
    door.Box({2 * door_half + 0.12f, 0.14f, kWallThickness + 0.08f}, 0.03f)
        .At({options.door_x, 1.92f, back})
        .Color(p::kWood);
    door.Box({2 * door_half - 0.08f, 1.86f, 0.02f}, 0).At({options.door_x, 0.93f, back + 0.12f}).Color(p::kSky);
    door.Box({0.06f, 1.8f, 1.0f}, 0.03f).At({options.door_x + door_half + 0.06f, 0.92f, dz - 0.52f}).Color(p::kTeal);
    door.Box({1.3f, 0.02f, 0.8f}, 0.02f).At({options.door_x, 0.01f, dz - 0.45f}).Color(p::kOrange).Crooked(0);
    door.Box({1.1f, 0.025f, 0.6f}, 0.02f).At({options.door_x, 0.015f, dz - 0.45f}).Color(p::kYellow).Crooked(0);
    return m;
}

const kit::Model& Shell(const RoomOptions& options) {
    static std::map<ShellKey, kit::Model> shells;
    const ShellKey key{options.size.x, options.size.y, options.door_x, Hash(options.look)};
    auto found = shells.find(key);
    if (found == shells.end()) found = shells.emplace(key, MakeShell(options)).first;
    return found->second;
}

}  // namespace

// A garden along both sides of the house, where a screen wider than the room looks past its walls: a fence, a tree
// at the back, and flowers, tufts and pebbles in the grass.
void BuildGarden(const RoomOptions& options, Vec3 at) {
    const float w = options.size.x, d = options.size.y;
    Object& garden = NewObject("Garden", at);
    const auto place = [&garden](const kit::Model& model, Vec3 at, float yaw, float scale) {
        Object& thing = garden.AddChild(model.name(), at);
        thing.SetLocalEuler({0, yaw, 0});
        thing.SetLocalScale(Vec3(scale));
        kit::AddModel(thing, model, true);
    };
    // Behind the back wall, under the HUD's top row: a fence along the far side, trees and bushes before it.
    const float behind = d / 2 + kWallThickness;
    for (float x = -w / 2 - 2.4f; x < w / 2 + 2.5f; x += 1.6f) place(models::Fence(), {x, -0.35f, behind + 4.4f}, 0, 1);
    // A few kinds of tree, so that a garden is not one tree over and over.
    const kit::Model* const back_row[] = {&models::Tree(), &models::Fir(), &models::BlossomTree(), &models::Tree(),
                                          &models::Fir()};
    for (int i = 0; i < 5; ++i) {
        const float x = -w / 2 + 0.6f + i * (w - 1.2f) / 4;
        place(*back_row[i], {x + (i % 2) * 0.5f, -0.35f, behind + 3.2f + (i % 2) * 0.6f}, i * 67.f,
              1 + (i % 3) * 0.12f);
        place(i % 2 ? models::GrassTuft() : models::Flowers(), {x + 1, -0.35f, behind + 1.6f}, i * 53.f, 1.6f);
        place(i % 3 ? models::Flowers() : models::Pebbles(), {x - 0.3f, -0.35f, behind + 2.2f}, i * 31.f, 1.6f);
    }
    for (const float side : {-1.f, 1.f}) {
        const float wall = w / 2 + kWallThickness;
        for (float z = -d / 2 + 0.8f; z < d / 2 + 0.9f; z += 1.6f)
            place(models::Fence(), {side * (wall + 2.6f), -0.35f, z}, 90, 1);
        place(side < 0 ? models::Birch() : models::BlossomTree(), {side * (wall + 1.4f), -0.35f, d / 2 - 0.4f},
              side * 35, 1.15f);
        place(side < 0 ? models::Fir() : models::Birch(), {side * (wall + 4.2f), -0.35f, d / 2 + 1.2f}, side * 80,
              1.3f);
        for (int i = 0; i < 6; ++i) {
            const float z = -d / 2 - 0.6f + i * (d + 0.4f) / 5.f;
            const float x = side * (wall + 0.7f + (i % 3) * 0.55f);
            place(i % 2 ? models::Flowers() : models::GrassTuft(), {x, -0.35f, z}, i * 47.f, 1.6f);
            place(i % 3 ? models::GrassTuft() : models::Pebbles(),
                  {side * (wall + 3.6f + (i % 2) * 1.2f), -0.35f, z + 0.5f}, i * 71.f, 1.6f);
        }
    }
}

void BuildCamera(const RoomOptions& options, float clear_rows) {
    // Looking north over the open front, high enough to see the floor to the back wall.
    constexpr float kPitch = 42;
    Vec3 at{0, 9, -9.3f};
    float size = std::max(options.size.y * 0.56f, options.size.x * 0.3f);
    if (clear_rows > 0) {
        // From the lip under the floor's front, half shown at the bottom edge, to the top of the back wall just
        // under the rows kept clear, so that what stands along the back wall, the door first, is never under them.
        const float w = options.size.x, d = options.size.y;
        const Vec3 up{0, std::cos(kPitch * kDegToRad), std::sin(kPitch * kDegToRad)};
        const Vec3 forward{0, -up.z, up.y};
        const float low = Dot(Vec3{0, -0.2f, -d / 2 - 0.15f}, up);
        const float high = Dot(Vec3{0, kWallHeight + 0.07f, d / 2 + kWallThickness + 0.05f}, up);
        constexpr float kRows = 720, kAir = 6;
        // As wide as the room and its walls at 4:3.
        size =
            std::max((high - low) * kRows / 2 / (kRows - clear_rows - kAir), (w + 2 * kWallThickness + 0.2f) * 0.375f);
        at = up * (low + size) + forward * Dot(at, forward);
    }
    Camera& camera = town::BuildPlayerCamera(at, kPitch, size, 60);
    // The lawn round the house runs past the edges of every view, close-ups too: no colour under it is seen.
    camera.clear = CameraClear::Covered;
    camera.object().Parent()->Get<game::PlayerCameraController>()->interior_mode = true;
}

void LightRoom() {
    RenderSettings& settings = RenderSettings::Current();
    // The sun comes over the camera's shoulder, so the back wall the player looks at is lit and not in its own
    // shade; light thrown up off a wooden floor is warm, so walls turned from the sun stay cream rather than grey.
    settings.sun.direction = Normalized(Vec3{-0.3f, -0.75f, 0.6f});
    settings.ambient_ground = Color::Hex(0xe0c49a);
    settings.ambient_intensity = 0.7f;
}

Object& BuildRoom(const RoomOptions& options) {
    LightRoom();
    RenderSettings::Current().fog.enabled = false;
    const float w = options.size.x, d = options.size.y;
    Object& shell = NewObject("Room");
    kit::AddModel(shell, Shell(options), true);

    Object& walkable = NewObject("Floor");
    walkable.layer = town::kWalkable;
    auto& floor = walkable.Add<BoxCollider>();
    floor.size = {w, 1, d};
    floor.center = {0, -0.5f, 0};
    const float back = d / 2 + kWallThickness / 2;
    town::AddBlocker("BackWall", town::kBlocking, {0, kWallHeight / 2, back + 0.2f},
                     {w + 1, kWallHeight, kWallThickness + 0.4f});
    for (const float side : {-1.f, 1.f}) {
        town::AddBlocker("SideWall", town::kBlocking, {side * (w / 2 + 0.35f), kWallHeight / 2, 0},
                         {kWallThickness + 0.4f, kWallHeight, d + 1});
    }

    NewObject("WorldGrid").Add<game::WorldGrid>();
    BuildGarden(options);
    BuildCamera(options, hud_layout::kTopRow);
    if (const Ref<Object> player = game::Skin::LoadSkin(game::Skin::CHARACTER_SKIN::DARK, true))
        player->name = "Player";
    BuildHud({.open_world = true});
    // Furniture that talks, such as the toy cupboard, waits for the bubble to close before the camera comes back.
    BuildDialogBubble();
    NewObject("GameManager").Add<game::GameManager>().scene_type = options.scene;
    NewObject("FrameRateMeter").Add<Kestrune::SceneFPSTracker>();
    // After the HUD: the collection book, closing as it starts, would stop the walk in from the door.
    Object& door = NewObject("ExitDoor", {options.door_x, 0, d / 2 - 0.45f});
    door.SetLocalEuler({0, 180, 0});  // faces into the room
    auto& exit = door.Add<game::TransitionRadius>();
    exit.to_scene = game::SceneList::SCENE_INDEX::MAIN_MAP;
    // Reach 1.0 (1.25 x 0.8): the walk in from the door ends about 1.2 away, outside it, so a tap on the door leaves
    // at once.
    exit.radiusMultiplier = 0.25f;
    LeadOutOnTap(door);
    Instantiate(Templates::Load("WalkCursor"));
    NewObject("TapInput").Add<game::ObjectSelector>();
    return door;
}

void AddMissions(const MissionTargets& targets) {
    BuildDialogBubble();
    BuildMissionCompletePanel();
    auto& manager = NewObject("MissionManager").Add<game::MissionManager>();
    manager.m_missions = TownMissions(targets);
    BuildMissionBubble(manager);
    town::BuildQuestArrow();
}

Object& Furnish(const kit::Model& model, std::string name, town::Spot spot, Vec2 footprint) {
    Object& piece = town::Place(model, name, spot);
    if (footprint.x > 0 && footprint.y > 0) {
        Object& solid = piece.AddChild("Solid", {0, 0.5f, 0});
        solid.layer = town::kBlocking;
        auto& box = solid.Add<BoxCollider>();
        box.size = {footprint.x, 1, footprint.y};
        piece.Add<game::OcuppiedZone>().m_occupiedZone = {&box};
    }
    return piece;
}

void LeadOutOnTap(Object& door) {
    // The floor before the door is all that a tap on it would otherwise find.
    town::AddTapZone(door, {0, 1, -0.3f}, {1.2f, 2, 0.6f});  // back towards the wall
    door.Add<game::InteractableObject>().Action.Bind(*door.Get<game::TransitionRadius>(),
                                                     &game::TransitionRadius::TransitionToScene);
}

game::InteractableObject& MakeUsable(Object& object, Vec3 box, float radius) {
    Object& tap = object.AddChild("Tap", {0, box.y / 2, 0});
    tap.layer = Layer("Interactable");
    auto& collider = tap.Add<BoxCollider>();
    collider.size = box;
    collider.is_trigger = true;
    // The tap input finds the interactable on the collider's own object.
    auto& usable = tap.Add<game::InteractableObject>();
    usable.interactionRadius = radius;
    return usable;
}

GraphRef HingeGraph(const Hinge& hinge) {
    kit::GraphBuilder builder;
    builder.Trigger(hinge.move_trigger).Trigger(hinge.rest_trigger);
    const std::string returning = hinge.rest_state + "Returning";
    kit::ClipBuilder rest(hinge.rest_state, 0.1f), moving(hinge.moved_state, 0.35f), back(returning, 0.3f);
    for (const Hinge::Part& part : hinge.parts) {
        rest.Rotate(part.path, {{0, part.rest}});
        moving.Rotate(part.path, {{0, part.rest}, {0.35f, part.moved}});
        back.Rotate(part.path, {{0, part.moved}, {0.3f, part.rest}});
    }
    builder.Layer("Base")
        .State(hinge.rest_state, rest)
        .State(hinge.moved_state, moving)
        .State(returning, back)
        .Default(hinge.rest_state)
        .When(hinge.rest_state, hinge.moved_state, {kit::Condition::Trigger(hinge.move_trigger)}, 0)
        .When(hinge.moved_state, returning, {kit::Condition::Trigger(hinge.rest_trigger)}, 0)
        .After(returning, hinge.rest_state, 0);
    return builder.Build();
}

Object& AddSeatTarget(Object& piece, std::string name, Vec3 at) {
    Object& target = piece.AddChild(std::move(name), at);
    target.SetLocalEuler({0, 180, 0});
    return target;
}

Object& AddSeat(const kit::Model& model, std::string name, town::Spot spot, Vec2 footprint, float height) {
    Object& piece = Furnish(model, std::move(name), spot, footprint);
    Object& target = AddSeatTarget(piece, "SeatTarget", {0, height, 0});
    auto& seat = piece.Add<game::SitFurniture>();
    seat.seat_target = &target;
    seat.animation_curve = Curve::Smooth({{0, 0}, {0.5f, 0.6f}, {1, 0}});
    game::InteractableObject& use = MakeUsable(piece, {footprint.x + 0.3f, 1, footprint.y + 0.3f}, 1.4f);
    seat.collider = use.object().Get<Collider>();
    use.Action.Bind({seat, &game::SitFurniture::Interact});
    return piece;
}

Object& AddOpenable(Color body, std::string name, town::Spot spot, std::string line) {
    Object& piece = Furnish(models::Cupboard(body), std::move(name), spot, {1.1f, 0.6f});
    auto& openable = piece.Add<game::InteractiveFurniture>();
    openable.dialog_text = std::move(line);
    kit::AddAnimator(piece, HingeGraph({.parts = {{"DoorL", {}, {0, 110, 0}}, {"DoorR", {}, {0, -110, 0}}}}));
    MakeUsable(piece, {1.3f, 1.6f, 0.9f}, 1.6f).Action.Bind({openable, &game::InteractiveFurniture::Interact});
    return piece;
}

Object& AddSmoker(const kit::Model& model, std::string name, town::Spot spot, Vec2 footprint, Vec3 chimney) {
    Object& piece = Furnish(model, std::move(name), spot, footprint);
    auto& toggle = piece.Add<game::ParticlesFurniture>();
    Object& smoke_at = piece.AddChild("Chimney", chimney);
    toggle.particles = &kit::AddSmoke(smoke_at);
    toggle.sound_on = kit::synth::SoundLibrary::Clip("ui_contruct");
    toggle.sound_off = kit::synth::SoundLibrary::Clip("popup_out");
    toggle.sound_idle = kit::synth::SoundLibrary::Clip("cooking");
    MakeUsable(piece, {footprint.x + 0.2f, 1.4f, footprint.y + 0.2f}, 1.6f)
        .Action.Bind({toggle, &game::ParticlesFurniture::Interact});
    return piece;
}

void AddWindow(float x, float wall_z) {
    static const kit::Model window = [] {
        kit::Model m("RoomWindow", 201);
        kit::PartBuilder& w = m.Part("").NoShadows();
        w.Box({1.2f, 1.0f, 0.08f}, 0.04f).Color(p::kCream);
        w.Box({1.0f, 0.8f, 0.04f}, 0).At({0, 0, -0.04f}).Color(p::kSky);
        w.Ellipsoid({0.3f, 0.12f, 0.02f}).At({-0.2f, 0.2f, -0.065f}).Color(p::kHighlight);
        w.Box({0.06f, 0.8f, 0.05f}, 0).At({0, 0, -0.07f}).Color(p::kCream);
        w.Box({1.0f, 0.06f, 0.05f}, 0).At({0, 0, -0.07f}).Color(p::kCream);
        for (const float side : {-1.f, 1.f})
            w.Box({0.3f, 1.1f, 0.05f}, 0.03f).At({side * 0.78f, 0, -0.05f}).Color(p::kPink);
        w.Box({1.3f, 0.1f, 0.2f}, 0.03f).At({0, -0.55f, -0.1f}).Color(p::kWood);
        return m;
    }();
    town::Place(window, "Window", {{x, 1.45f, wall_z - 0.02f}});
}

void Hang(const kit::Model& model, std::string name, Vec3 position, float yaw) {
    town::Place(model, std::move(name), {position, yaw});
}

}  // namespace content::rooms
