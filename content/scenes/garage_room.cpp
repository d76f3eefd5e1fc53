// Scene 8: the garage the player built, as a cut-away room. The car driven stands on a lift in the middle under the
// paint and wheel grids, the mechanic's corner has its bench, tools and tyres, a roll-up door on the right leads to
// the car picker and the open door on the left leads out to town.

#include <vector>

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/models/car_models.h"
#include "content/scenes/rooms/room.h"
#include "content/scenes/town/town.h"
#include "content/screens/dialog_bubble_panel.h"
#include "content/screens/game_ui.h"
#include "content/screens/hud_screen.h"
#include "content/templates/cars/car_looks.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/render_settings.h"
#include "engine/ui/rect_transform.h"
#include "game/core/grid/world_grid.h"
#include "game/core/input/object_selector.h"
#include "game/core/manager/game_manager.h"
#include "game/core/manager/transition_radius.h"
#include "game/core/player/skin.h"
#include "game/core/selection/selection_ad_lock.h"
#include "game/minigames/cars/car_model.h"
#include "game/minigames/cars/garage_car.h"
#include "game/minigames/cars/garage_customisation.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"

namespace content {

game::GarageCustomisation& BuildGarageScreen(engine::Object& holder, engine::Object& canvas,
                                             engine::Ref<engine::Object> cars_grid);

namespace {

using namespace engine;
namespace p = kit::palette;
using S = game::SceneList::SCENE_INDEX;

constexpr float kHalfWidth = 5.5f;  // x
constexpr float kBack = 4.5f;       // z of the back wall
constexpr float kFront = -4;        // the open side, towards the camera
constexpr float kLiftZ = 1.2f;
constexpr float kStreetDoorZ = 0.9f;  // in the left wall, above the grid's tabs at 4:3
constexpr float kDoorGap = 1.38f;     // the street door's frame, which the left wall leaves open

// The floor's tiles, a metre apart with their joins between them.
constexpr int kTilesAcross = 11, kTilesDeep = 9;
constexpr float kTilesLeft = -kHalfWidth, kTilesFront = kFront;
// Either side of a join between tiles or of the floor's edge, how far the lawn under the floor is kept: it shows in
// the joins, and the tiles' lean and rounded edges open them a few centimetres.
constexpr float kJoinReach = 0.075f;

// Where the tiles leave the lawn under them to be seen, in boxes that do not overlap: round their joins and all round
// the floor. The tiles hide the rest from every view, yet it cost as much to draw as they did.
std::vector<Bounds> LawnShown() {
    constexpr float kFar = 1000;
    const Vec2 low{kTilesLeft + kJoinReach, kTilesFront + kJoinReach};
    const Vec2 high{kTilesLeft + kTilesAcross - kJoinReach, kTilesFront + kTilesDeep - kJoinReach};
    std::vector<Bounds> shown = kit::AroundRectangle(low, high);
    for (int i = 1; i < kTilesAcross; ++i) {
        const float x = kTilesLeft + static_cast<float>(i);
        shown.push_back({{x - kJoinReach, -kFar, low.y}, {x + kJoinReach, kFar, high.y}});
    }
    for (int j = 1; j < kTilesDeep; ++j) {
        const float z = kTilesFront + static_cast<float>(j);
        for (int i = 0; i < kTilesAcross; ++i) {
            const float from = i == 0 ? low.x : kTilesLeft + static_cast<float>(i) + kJoinReach;
            const float to = i == kTilesAcross - 1 ? high.x : kTilesLeft + static_cast<float>(i + 1) - kJoinReach;
            shown.push_back({{from, -kFar, z - kJoinReach}, {to, kFar, z + kJoinReach}});
        }
    }
    return shown;
}

const kit::Model& Room() {
    static const kit::Model model = [] {
        kit::Model m("GarageRoom", 81);
        m.tilt = 0.2f;               // a lean of the usual size lifts one tile's edge through the next
        m.ground_darkening = 0.15f;  // the floor lies at the ground: as in the other rooms, it stays its colour
        kit::PartBuilder& floor = m.Part("Floor").NoShadows();
        for (int i = 0; i < kTilesAcross; ++i) {
            for (int j = 0; j < kTilesDeep; ++j) {
                const Color tile = (i + j) % 2 ? p::Lighten(p::kOrange, 0.3f) : p::kSand;
                floor.Box({0.98f, 0.06f, 0.98f}, 0.02f)
                    .At({kTilesLeft + 0.5f + static_cast<float>(i), -0.03f, kTilesFront + 0.5f + static_cast<float>(j)})
                    .Color(tile);
            }
        }
        // A painted bay round the lift.
        floor.Box({3.4f, 0.02f, 4.2f}, 0.01f).At({0, 0.01f, kLiftZ}).Color(p::kYellow);
        floor.Box({3.0f, 0.025f, 3.8f}, 0.01f).At({0, 0.012f, kLiftZ}).Color(p::Lighten(p::kRoofBlue, 0.35f));
        // The garden the garage stands in, so that the view never finds an edge.
        kit::PartBuilder& lawn = m.Part("Lawn").NoShadows();
        lawn.Box({80, 0.1f, 80}, 0.02f).At({0, -0.12f, 0}).Color(p::kGrass).ShownWithin(LawnShown());
        lawn.Box({2 * kHalfWidth + 2, 0.06f, 0.8f}, 0.02f).At({0, -0.05f, kFront - 0.45f}).Color(p::kSand);
        for (int i = 0; i < 14; ++i) {
            const float x = -7.5f + i * 1.15f;
            lawn.Ball(0.18f, 8).At({x, 0.05f, kFront - 1.4f - (i % 3) * 0.4f}).Color(i % 2 ? p::kPink : p::kYellow);
            lawn.Cone(0.16f, 0.35f, 6).At({x + 0.5f, 0, kFront - 2.2f + (i % 2) * 0.3f}).Color(p::kLeafGreen);
        }

        kit::PartBuilder& walls = m.Part("Walls");
        walls.Box({2 * kHalfWidth + 0.4f, 3.4f, 0.3f}, 0.06f).At({0, 1.7f, kBack}).Color(p::kWallPink);
        // The side walls are cut down low, as in a dolls' house, so that they never hide the room.
        // The left one leaves the street door's way open.
        const auto wall = [&walls](float side, float from, float to) {
            walls.Box({0.3f, 0.9f, to - from}, 0.06f)
                .At({side * (kHalfWidth + 0.15f), 0.45f, (from + to) / 2})
                .Color(p::kWall);
            walls.Box({0.36f, 0.12f, to - from + 0.1f}, 0.04f)
                .At({side * (kHalfWidth + 0.15f), 0.92f, (from + to) / 2})
                .Color(p::kRoofBlue);
        };
        wall(1, kFront, kBack);
        wall(-1, kFront, kStreetDoorZ - kDoorGap / 2);
        wall(-1, kStreetDoorZ + kDoorGap / 2, kBack);
        // Skirting, and a window with its frame in the back wall; the picker's door stands on the other side.
        walls.Box({2 * kHalfWidth, 0.3f, 0.1f}, 0.03f).At({0, 0.15f, kBack - 0.18f}).Color(p::kRoofBlue);
        walls.Box({1.6f, 1.1f, 0.1f}, 0.04f).At({-3.4f, 2.1f, kBack - 0.17f}).Color(p::kWood);
        walls.Box({1.4f, 0.9f, 0.1f}, 0.03f).At({-3.4f, 2.1f, kBack - 0.2f}).Color(p::kWindow);
        walls.Box({0.08f, 0.9f, 0.1f}, 0.02f).At({-3.4f, 2.1f, kBack - 0.24f}).Color(p::kWood);
        // The sign over the lift: a big wrench.
        kit::PartBuilder& sign = m.Part("Sign");
        sign.Box({2.4f, 0.7f, 0.12f}, 0.1f).At({0, 2.75f, kBack - 0.2f}).Color(p::kBlue);
        sign.Capsule(0.08f, 1.2f).Turn({0, 0, 90}).At({0.6f, 2.75f, kBack - 0.3f}).Color(p::kCream);
        for (const float x : {-0.65f, 0.65f})
            sign.Torus(0.16f, 0.06f, 10, 6).Turn({90, 0, 0}).At({x, 2.75f, kBack - 0.3f}).Color(p::kCream);
        return m;
    }();
    return model;
}

const kit::Model& Lift() {
    static const kit::Model model = [] {
        kit::Model m("CarLift", 82);
        kit::PartBuilder& lift = m.Part("Posts");
        for (const float x : {-1.6f, 1.6f}) {
            lift.Box({0.3f, 2.4f, 0.3f}, 0.06f).At({x, 1.2f, 0}).Color(p::kRed);
            lift.Box({0.5f, 0.12f, 0.5f}, 0.04f).At({x, 0.06f, 0}).Color(p::kInk);
        }
        lift.Box({3.5f, 0.2f, 0.3f}, 0.06f).At({0, 2.45f, 0}).Color(p::kRed);
        kit::PartBuilder& deck = m.Part("Deck");
        deck.Box({2.2f, 0.14f, 3.4f}, 0.05f).At({0, 0.55f, 0}).Color(p::kStoneDark);
        for (const float x : {-0.7f, 0.7f}) deck.Box({0.5f, 0.06f, 3.4f}, 0.02f).At({x, 0.64f, 0}).Color(p::kYellow);
        for (const float x : {-1.2f, 1.2f}) deck.Box({0.5f, 0.1f, 0.2f}, 0.03f).At({x, 0.55f, 0}).Color(p::kStone);
        return m;
    }();
    return model;
}

// The mechanic's corner: a bench with a vice and a toolbox, a pegboard of tools, tyres and an oil drum.
const kit::Model& MechanicsCorner() {
    static const kit::Model model = [] {
        kit::Model m("MechanicsCorner", 83);
        kit::PartBuilder& bench = m.Part("Bench");
        bench.Box({2.2f, 0.12f, 0.9f}, 0.04f).At({0, 0.9f, 0}).Color(p::kWood);
        for (const float x : {-1.f, 1.f}) {
            for (const float z : {-0.35f, 0.35f})
                bench.Box({0.1f, 0.9f, 0.1f}, 0.03f).At({x, 0.45f, z}).Color(p::kBark);
        }
        bench.Box({2.0f, 0.06f, 0.8f}, 0.02f).At({0, 0.3f, 0}).Color(p::kBark);
        bench.Box({0.6f, 0.35f, 0.35f}, 0.06f).At({0.6f, 1.13f, 0}).Color(p::kRed);  // toolbox
        bench.Box({0.2f, 0.08f, 0.3f}, 0.03f).At({0.6f, 1.34f, 0}).Color(p::kInk);
        bench.Box({0.3f, 0.25f, 0.25f}, 0.04f).At({-0.7f, 1.08f, 0.1f}).Color(p::kBlue);  // vice
        kit::PartBuilder& board = m.Part("Pegboard");
        board.Box({2.2f, 1.2f, 0.08f}, 0.04f).At({0, 1.9f, 0.45f}).Color(p::kSand);
        for (int i = 0; i < 4; ++i) {
            const float x = -0.8f + i * 0.53f;
            board.Capsule(0.05f, 0.7f).At({x, 1.6f, 0.38f}).Color(i % 2 ? p::kStone : p::kOrange);
            board.Torus(0.1f, 0.04f, 8, 5).Turn({90, 0, 0}).At({x, 2.3f, 0.38f}).Color(p::kStone);
        }
        kit::PartBuilder& tyres = m.Part("Tyres");
        for (int i = 0; i < 3; ++i)
            tyres.Torus(0.38f, 0.16f, 14, 7).At({-1.9f, 0.16f + i * 0.3f, -0.9f}).Color(p::kInk);
        kit::PartBuilder& drum = m.Part("OilDrum");
        drum.Lathe(std::array<Vec2, 4>{{{0, 0}, {0.38f, 0}, {0.38f, 1.0f}, {0, 1.0f}}}, 14)
            .At({1.6f, 0, -0.7f})
            .Color(p::kTeal);
        drum.Torus(0.39f, 0.03f, 14, 4).At({1.6f, 0.33f, -0.7f}).Color(p::kCream);
        drum.Torus(0.39f, 0.03f, 14, 4).At({1.6f, 0.66f, -0.7f}).Color(p::kCream);
        return m;
    }();
    return model;
}

// A roll-up door with a chequered flag: the way to the car picker.
const kit::Model& PickerDoor() {
    static const kit::Model model = [] {
        kit::Model m("PickerDoor", 84);
        kit::PartBuilder& door = m.Part("Door");
        for (int i = 0; i < 6; ++i)
            door.Box({0.12f, 0.4f, 2.2f}, 0.03f).At({0, 0.2f + i * 0.42f, 0}).Color(i % 2 ? p::kSky : p::kBlue);
        door.Box({0.2f, 2.7f, 0.2f}, 0.05f).At({0, 1.35f, -1.2f}).Color(p::kYellow);
        door.Box({0.2f, 2.7f, 0.2f}, 0.05f).At({0, 1.35f, 1.2f}).Color(p::kYellow);
        door.Box({0.2f, 0.2f, 2.6f}, 0.05f).At({0, 2.7f, 0}).Color(p::kYellow);
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 3; ++j) {
                door.Box({0.05f, 0.22f, 0.22f}, 0.01f)
                    .At({-0.1f, 3.0f + j * 0.22f, -0.33f + i * 0.22f})
                    .Color((i + j) % 2 ? p::kInk : p::kCream);
            }
        }
        return m;
    }();
    return model;
}

// Facing +z, into the room, with its mat on that side. It stands open, swung into the room on its hinge at -x, so
// that a camera that sees the wall edge on sees the door's face, with a knob on either side.
const kit::Model& StreetDoor() {
    static const kit::Model model = [] {
        kit::Model m("StreetDoor", 85);
        kit::PartBuilder& door = m.Part("Door");
        door.Box({0.14f, 2.2f, 1.1f}, 0.05f).At({-0.55f, 1.1f, 0.55f}).Color(p::kLeafGreen);
        // Its panels, raised on both faces.
        for (const float face : {-1.f, 1.f}) {
            for (const float y : {0.6f, 1.6f}) {
                door.Box({0.04f, 0.7f, 0.8f}, 0.03f)
                    .At({-0.55f + face * 0.08f, y, 0.55f})
                    .Color(p::Lighten(p::kLeafGreen, 0.18f));
            }
            door.Ball(0.07f, 8).At({-0.55f + face * 0.12f, 1.1f, 0.9f}).Color(p::kYellow);
        }
        door.Box({0.14f, 2.4f, 0.2f}, 0.04f).At({-0.62f, 1.2f, 0}).Color(p::kWood);
        door.Box({0.14f, 2.4f, 0.2f}, 0.04f).At({0.62f, 1.2f, 0}).Color(p::kWood);
        door.Box({1.4f, 0.14f, 0.2f}, 0.04f).At({0, 2.4f, 0}).Color(p::kWood);
        door.Box({1.2f, 0.03f, 0.9f}, 0.01f).At({0, 0.015f, 0.55f}).Color(p::kRed);  // the mat, inside
        return m;
    }();
    return model;
}

// The car bounces a little when it is painted or gets new wheels ("ChangeColor").
GraphRef CarHop() {
    static const GraphRef graph = [] {
        kit::GraphBuilder graph;
        graph.Trigger("ChangeColor");
        const ClipRef hop =
            kit::ClipBuilder("Hop", 0.45f)
                .Move("", {{0, {0, 0.62f, 0}}, {0.15f, {0, 0.9f, 0}}, {0.45f, {0, 0.62f, 0}}})
                .Scale(
                    "",
                    {{0, {1, 1, 1}}, {0.1f, {1.06f, 0.92f, 1.06f}}, {0.3f, {0.98f, 1.04f, 0.98f}}, {0.45f, {1, 1, 1}}});
        graph.Layer("Base")
            .State("Rest", kit::ClipBuilder("Rest", 1).Loop())
            .State("Hop", hop)
            .Default("Rest")
            .FromAny("Hop", {kit::Condition::Trigger("ChangeColor")}, 0)
            .After("Hop", "Rest", 0);
        return graph.Build();
    }();
    return graph;
}

void BuildCarOnLift() {
    town::Place(Lift(), "CarLift", {.position = {0, 0, kLiftZ}, .is_static = true});
    town::AddBlocker("LiftBlock", town::kBlocking, {0, 0.5f, kLiftZ}, {3.6f, 1, 3.6f});
    Object& holder = NewObject("ShownCar", {0, 0, kLiftZ});
    // The picker's cars face -z: these face the camera, a little turned.
    holder.SetLocalEuler({0, 20, 0});
    auto& display = holder.Add<game::GarageCar>();
    for (int model = 0; model < models::kCarCount; ++model) {
        Object& car = holder.AddChild(models::kCarNames[model], {0, 0.62f, 0});
        display.all_cars.push_back(&AddCarLooks(car, model));
        kit::AddAnimator(car, CarHop());
    }
}

void BuildGarageUi() {
    Object& canvas = game_ui::Canvas("GarageUI");
    Object& holder = NewObject("GarageScreen");
    auto& garage = BuildGarageScreen(holder, canvas, {});
    Object& ad = canvas.AddChild("AdLock");
    ad.Add<RectTransform>().Place({0.5f, 0.5f}, {}, {10, 10});
    garage.ad_lock = &ad.Add<game::SelectionAdLock>();
    ad.SetActive(false);
}

void BuildDoors() {
    // Facing into the room: the player comes in here and walks 1.5 units on, over clear floor. Its reach, 1.0, ends
    // short of there, as the rooms' doors do, so a tap on the door straight after coming in leads out.
    Object& out = town::Place(StreetDoor(), "DoorOut", {{-kHalfWidth + 0.05f, 0, kStreetDoorZ}, 90});
    auto& street = out.Add<game::TransitionRadius>();
    street.to_scene = S::MAIN_MAP;
    street.radiusMultiplier = 0.25f;
    // In the side wall, it is the door itself that a child taps: its frame and the open leaf that faces the camera.
    rooms::LeadOutOnTap(out);
    auto& tap_zone = *out.Get<BoxCollider>();
    tap_zone.size = {1.4f, 2.4f, 1.8f};
    tap_zone.center = {0, 1.2f, 0.3f};
    // Well away from where the picker's back button puts the player, (2.25, 0, -0.25), and in the back wall, facing
    // the camera: in a side wall it stood edge on, a yellow stick. Its doorway faces into the room, as the street
    // door's does: back from the picker the player comes in here.
    Object& picker = town::Place(PickerDoor(), "PickerDoor", {{3.7f, 0, kBack - 0.25f}, -90});
    Object& doorway = picker.AddChild("PickerDoorway");
    doorway.SetLocalEuler({0, -90, 0});
    auto& to_picker = doorway.Add<game::TransitionRadius>();
    to_picker.to_scene = S::CAR_SELECTION;
    to_picker.radiusMultiplier = 0.25f;
}

void BuildGarageRoom() {
    rooms::LightRoom();
    RenderSettings::Current().fog.start = 40;
    town::Place(Room(), "GarageRoom", {.position = {0, 0, 0}, .is_static = true});
    town::Place(MechanicsCorner(), "MechanicsCorner", {.position = {-3.9f, 0, 3.5f}, .is_static = true});
    town::AddBlocker("BenchBlock", town::kBlocking, {-3.9f, 0.5f, 3.6f}, {2.4f, 1, 1.2f});
    town::AddBlocker("TyresBlock", town::kBlocking, {-5.8f, 0.5f, 2.6f}, {1.0f, 1, 1.0f});
    town::AddBlocker("BackWall", town::kBlocking, {0, 1, kBack + 0.2f}, {2 * kHalfWidth + 1, 2, 0.6f});
    town::AddBlocker("LeftWall", town::kBlocking, {-kHalfWidth - 0.3f, 1, 0}, {0.6f, 2, 12});
    town::AddBlocker("RightWall", town::kBlocking, {kHalfWidth + 0.3f, 1, 0}, {0.6f, 2, 12});
    town::AddBlocker("FrontEdge", town::kBlocking, {0, 1, kFront - 0.3f}, {2 * kHalfWidth + 1, 2, 0.6f});
    Object& walkable = NewObject("WalkableFloor", {0, -0.5f, 0});
    walkable.layer = town::kWalkable;
    walkable.Add<BoxCollider>().size = {2 * kHalfWidth, 1, kBack - kFront};
    BuildCarOnLift();
    BuildDoors();

    NewObject("WorldGrid").Add<game::WorldGrid>();
    // The whole room at once and a garden either side, as in every cut-away room.
    const rooms::RoomOptions shape{.size = {2 * kHalfWidth, kBack - kFront}};
    rooms::BuildGarden(shape, {0, 0.28f, (kBack + kFront) / 2});
    // Drawn back a little further, so that the tabs beside the grid leave the player by the door seen at 4:3.
    rooms::BuildCamera({.size = {2 * kHalfWidth, 9.6f}});
    if (const Ref<Object> player = game::Skin::LoadSkin(game::Skin::CHARACTER_SKIN::DARK, true))
        player->name = "Player";
    BuildHud({.minigame_button = false});
    BuildDialogBubble();
    BuildGarageUi();
    NewObject("GameManager").Add<game::GameManager>().scene_type = S::GARAGE;
    NewObject("FrameRateMeter").Add<Kestrune::SceneFPSTracker>();
    Instantiate(Templates::Load("WalkCursor"));
    NewObject("TapInput").Add<game::ObjectSelector>();
}

const SceneRegistration kScene{{.index = 8, .name = "Garage", .build = BuildGarageRoom}};

}  // namespace

}  // namespace content
