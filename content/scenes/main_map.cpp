// The town's map: a lawn flat at y 0 within ±40 with a river along x = 0, three wooden bridges (one at the origin,
// where the player starts), sand from z 20 and the sea from z 32. The camera looks towards +z from behind and above.

#include <algorithm>
#include <cmath>

#include "content/kit/clips/camera_shake.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/models/building_models.h"
#include "content/models/car_models.h"
#include "content/models/town_models.h"
#include "content/models/townsfolk.h"
#include "content/scenes/town/town.h"
#include "content/screens/dialog_bubble_panel.h"
#include "content/screens/hud_screen.h"
#include "content/screens/mission_complete_panel.h"
#include "content/screens/photo_screens.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/camera/transparent_fx_camera.h"
#include "game/core/grid/ocuppied_zone.h"
#include "game/core/grid/world_grid.h"
#include "game/core/input/object_selector.h"
#include "game/core/manager/game_manager.h"
#include "game/core/manager/transition_radius.h"
#include "game/core/pets/unlocket_npcs_manager.h"
#include "game/core/player/skin.h"
#include "game/world/objects/interactable_object.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;

using namespace town;

constexpr float kGroundReach = 90;  // far past the map, so that the view never finds its rim

float Wave(float x, float z) {
    return 0.5f + 0.25f * std::sin(x * 0.45f + z * 0.3f) + 0.25f * std::sin(z * 0.7f - x * 0.33f + 1.3f);
}

// Grass in patches of two greens, browner along the river, sand from z 20 that grows pale and wet towards the sea.
Color GroundColor(float x, float z) {
    const float patch = Wave(x, z);
    Color color = Lerp(p::kGrass, p::kLeafLight, (patch - 0.5f) * 0.9f);
    color = Lerp(color, p::kGrassDark, Clamp01((0.35f - patch) * 2.5f) * 0.4f);
    color = Lerp(color, p::kSoil, Clamp01((2.7f - std::abs(x)) / 1.1f) * 0.6f);
    const float sand = Clamp01((z - kSandFrom + 1.5f) / 3);
    Color beach = Lerp(p::kSand, p::Shade(p::kSand, 0.15f), Wave(z * 2, x * 2) * 0.5f);
    beach = Lerp(beach, p::Shade(p::kSand, 0.3f), Clamp01((z - kSeaFrom + 3) / 3));
    return Lerp(color, beach, sand);
}

// Two triangles a cell over points laid out x-major, facing up.
void FinishSheet(Mesh& mesh, int columns, int rows) {
    std::vector<std::uint32_t> indices;
    const auto at = [rows](int i, int j) { return static_cast<std::uint32_t>(i * rows + j); };
    for (int i = 0; i + 1 < columns; ++i) {
        for (int j = 0; j + 1 < rows; ++j) {
            indices.insert(indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1)});
            indices.insert(indices.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j)});
        }
    }
    mesh.sub_meshes.push_back(std::move(indices));
    mesh.normals.assign(mesh.positions.size(), kUp);
    mesh.RecalculateBounds();
}

// Lines every 3 units, and close ones along the river's banks so that their colour follows the water's edge.
std::vector<float> GroundLines(bool along_x) {
    std::vector<float> lines;
    for (float at = -kGroundReach; at <= kGroundReach; at += 3) lines.push_back(at);
    if (along_x) {
        for (const float bank : {1.6f, 2.1f, 2.7f}) lines.insert(lines.end(), {-bank, bank});
        std::sort(lines.begin(), lines.end());
    }
    return lines;
}

// The lines of `cells` even cells from `from` over `length`.
std::vector<float> EvenLines(float from, float length, int cells) {
    std::vector<float> lines;
    for (int i = 0; i <= cells; ++i) lines.push_back(from + length * static_cast<float>(i) / static_cast<float>(cells));
    return lines;
}

// Runs of at most `cells` cells of `lines`, each sharing its first line with the one before.
std::vector<std::vector<float>> Runs(const std::vector<float>& lines, int cells) {
    const int total = static_cast<int>(lines.size()) - 1;
    const int count = (total + cells - 1) / cells;
    std::vector<std::vector<float>> runs;
    for (int run = 0; run < count; ++run) {
        const auto first = lines.begin() + run * total / count;
        const auto last = lines.begin() + (run + 1) * total / count;
        runs.emplace_back(first, last + 1);
    }
    return runs;
}

// Water's colour whose alpha, closeness to open water, `open` gives: 0 on the banks, where the pale edge foams.
auto Water(float (*open)(float x, float z)) {
    return [open](float x, float z) { return p::kWater.WithAlpha(open(x, z)); };
}

// Still scenery: a flat sheet at `height` over the grid of `xs` by `zs`, coloured point by point, in pieces of at
// most `cells` cells a side, each a renderer of its own.
template <class Coloring>
void AddSheet(const std::string& name, const std::vector<float>& xs, const std::vector<float>& zs, float height,
              Coloring color, const std::shared_ptr<Material>& material, int cells = 1000) {
    for (const std::vector<float>& piece_xs : Runs(xs, cells)) {
        for (const std::vector<float>& piece_zs : Runs(zs, cells)) {
            auto mesh = std::make_shared<Mesh>(name);
            for (const float x : piece_xs) {
                for (const float z : piece_zs) {
                    mesh->positions.push_back({x, height, z});
                    mesh->colors.push_back(color(x, z));
                }
            }
            FinishSheet(*mesh, static_cast<int>(piece_xs.size()), static_cast<int>(piece_zs.size()));
            Object& object = NewObject(name);
            auto& renderer = object.Add<MeshRenderer>();
            renderer.mesh = std::move(mesh);
            renderer.materials = {material};
            renderer.cast_shadows = false;
            renderer.is_static = true;
        }
    }
}

void BuildGround() {
    // In pieces narrow enough for the batches' finest tiles, so that only the ground round what throws a shadow
    // takes the shadow's lookups.
    AddSheet("Ground", GroundLines(true), GroundLines(false), 0, GroundColor, kit::LitMaterial(), 20);
    // Whole: the water is blended, and the order of what is blended over it is part of its look.
    const float river_width = 2 * kRiverHalfWidth + 0.6f;
    AddSheet("River", EvenLines(-river_width / 2, river_width, 6),
             EvenLines(-kGroundReach, kGroundReach + kSeaFrom, 60), kWaterLevel,
             Water([](float x, float) { return Clamp01((kRiverHalfWidth + 0.3f - std::abs(x)) * 2.5f); }),
             kit::WaterMaterial());
    AddSheet("Sea", EvenLines(-kGroundReach, 2 * kGroundReach, 60),
             EvenLines(kSeaFrom - 1, kGroundReach - kSeaFrom + 1, 12), kWaterLevel,
             Water([](float, float z) { return Clamp01((z - kSeaFrom + 1) / 5); }), kit::WaterMaterial());

    Object& walkable = NewObject("WalkableGround");
    walkable.layer = kWalkable;
    auto& floor = walkable.Add<BoxCollider>();
    floor.size = {2 * kGroundReach, 1, 2 * kGroundReach};
    floor.center = {0, -0.5f, 0};

    // The river between its bridges, and the sea.
    float from = -40;
    for (const float bridge : kBridgeZ) {
        const float to = bridge - kBridgeHalfWidth;
        AddBlocker("RiverBank", kWater, {0, 0.3f, (from + to) / 2}, {2 * kRiverHalfWidth, 0.6f, to - from});
        from = bridge + kBridgeHalfWidth;
    }
    AddBlocker("RiverBank", kWater, {0, 0.3f, (from + kSeaFrom) / 2}, {2 * kRiverHalfWidth, 0.6f, kSeaFrom - from});
    AddBlocker("Shore", kWater, {0, 0.3f, kSeaFrom + 4}, {80, 0.6f, 8});
}

const kit::Model& Bridge() {
    static const kit::Model model = [] {
        kit::Model m("Bridge", 11);
        kit::PartBuilder& deck = m.Part("Deck");
        for (int plank = 0; plank < 7; ++plank) {
            deck.Box({0.52f, 0.1f, 2.6f}, 0.03f)
                .At({-1.65f + plank * 0.55f, 0.12f, 0})
                .Color(plank % 2 ? p::kWood : p::Shade(p::kWood, 0.12f));
        }
        for (const float side : {-1.2f, 1.2f}) {
            for (const float x : {-1.9f, 0.f, 1.9f})
                deck.Box({0.14f, 0.6f, 0.14f}, 0.04f).At({x, 0.4f, side}).Color(p::kBark);
            deck.Box({4, 0.1f, 0.1f}, 0.04f).At({0, 0.62f, side}).Color(p::kWood);
        }
        return m;
    }();
    return model;
}

void BuildDressing() {
    for (const float z : kBridgeZ) Place(Bridge(), "Bridge", {{0, 0, z}});
    RandomStream random(13);
    const Rect town{-38, -38, 76, 56};
    // The town square and its bakery are laid out by hand.
    const Rect square{-17, -3, 14, 17};
    Scatter(random, models::Flowers(), "Flowers", 110, 0.9f, 1.3f, town, square);
    // The first screenful a new player sees.
    Scatter(random, models::Flowers(), "Flowers", 24, 1, 1.4f, {-9, -6, 18, 12}, square);
    Scatter(random, models::GrassTuft(), "Tuft", 30, 1, 1.4f, {-9, -6, 18, 12}, square);
    Scatter(random, models::GrassTuft(), "Tuft", 150, 0.9f, 1.4f, town, square);
    Scatter(random, models::Pebbles(), "Pebbles", 25, 0.9f, 1.3f, {-38, -38, 76, 68}, square);
    for (int i = 0; i < 6; ++i) {
        Place(models::Fence(), "Fence", {{-9 + i * 1.6f, 0, kSandFrom - 0.5f}, random.Float(-4, 4)});
        Place(models::Fence(), "Fence", {{3.5f + i * 1.6f, 0, kSandFrom - 0.5f}, random.Float(-4, 4)});
    }
}

// What the town meshes most, on the workers while the rest is put together: its townsfolk, the build menu's
// buildings and the garage's car.
void BuildModelsAhead() {
    models::BuildInhabitantsAhead();
    for (const kit::Model* model : {&models::Garage(), &models::FuelStation(), &models::GuestHouse(),
                                    &models::FishingHut(), &models::BathHouse(), &models::Mall(), &models::Car(0)})
        model->BuildAhead();
}

void BuildMainMap() {
    BuildModelsAhead();
    BuildInhabitantsManager();
    RenderSettings::Current().fog.start = 30;
    BuildGround();
    BuildDressing();
    BuildNature();
    NewObject("WorldGrid").Add<game::WorldGrid>();
    BuildCameraRig();
    if (const Ref<Object> player = game::Skin::LoadSkin(game::Skin::CHARACTER_SKIN::DARK, true))
        player->name = "Player";
    const SquareFolk folk = BuildSquare();
    const FirstSteps first_steps = BuildFirstSteps();
    Object& hud = BuildHud({.zoom_buttons = true, .open_world = true});
    BuildBuildingGround(hud);
    BuildDialogBubble();
    BuildMissionCompletePanel();
    BuildPhotoMode(hud);
    const FishingPlaces fishing = BuildFishing(hud);
    // Doorways after the HUD, whose collection book must start first.
    const Ref<Object> home_door = BuildHome();
    BuildQuest(folk, first_steps, fishing, hud, home_door);
    NewObject("GameManager").Add<game::GameManager>().scene_type = game::SceneList::SCENE_INDEX::MAIN_MAP;
    NewObject("FrameRateMeter").Add<Kestrune::SceneFPSTracker>();
    BuildPetShop();
    BuildNoticeBoard();
    BuildRides();
    NewObject("Friends").Add<game::UnlocketNPCsManager>();
    Instantiate(Templates::Load("WalkCursor"));
    NewObject("TapInput").Add<game::ObjectSelector>();
}

const SceneRegistration kMainMap{{.index = 13, .name = "MainMap", .build = BuildMainMap}};

}  // namespace

namespace town {

Camera& BuildPlayerCamera(Vec3 at, float pitch, float size, float far_plane, Vec2 shake) {
    Object& rig = NewObject("CameraRig", at);
    rig.SetLocalEuler({pitch, 0, 0});
    Object& world = rig.AddChild("WorldCamera");
    world.tag = "MainCamera";
    Camera& camera = world.Add<Camera>();
    camera.orthographic = true;
    camera.orthographic_size = size;
    camera.near_plane = game::PlayerCameraController::NEAR_CAMERA_ZOOMED_OUT;
    camera.far_plane = far_plane;
    auto& controller = rig.Add<game::PlayerCameraController>();
    controller.m_camera = &camera;
    // Units a frame that a finger near the edge pans the view in building mode, by its distance from the middle: from
    // nothing where panning starts to a quarter at the very edge. A straight rise from the middle ran a house being
    // dragged toward open grass a screen past it within a second.
    controller.m_MovementTresholdCurve = Curve::Linear({{0.6f, 0}, {1, 0.25f}});
    controller.m_animator = &kit::AddAnimator(world, kit::CameraShakeGraph(shake.x, shake.y));
    return camera;
}

void BuildCameraRig() {
    Camera& camera = BuildPlayerCamera({0, 10, -10}, 45, 3, 80);
    // It looks down on a lawn and a sea that reach past all it can frame, so it never shows the sky: a clear costs
    // less than shading a sky that every pixel hides.
    camera.clear = CameraClear::Color;
    camera.background = camera.sky_horizon;
    Object& world = camera.object();
    const Layer see_through("TransparentFX");
    camera.culling_mask = LayerMask::All().Without(see_through);

    Object& overlay = world.AddChild("TransparentFXCamera");
    Camera& overlay_camera = overlay.Add<Camera>();
    overlay_camera.orthographic = true;
    overlay_camera.orthographic_size = 3;
    overlay_camera.near_plane = camera.near_plane;
    overlay_camera.culling_mask = see_through;
    overlay_camera.clear = CameraClear::Color;
    overlay_camera.background = Color{0, 0, 0, 0};
    overlay_camera.depth = -1;
    overlay_camera.SetEnabled(false);

    Object& canvas_object = NewObject("TransparentFXCanvas");
    canvas_object.layer = Layer::Ui();
    canvas_object.Add<Canvas>().SetScreen({.sort_order = -10});
    const auto full_screen = [&canvas_object](const char* name) -> RawImage& {
        Object& image = canvas_object.AddChild(name);
        image.Add<RectTransform>().SetAnchors({0, 0}, {1, 1});
        auto& raw = image.Add<RawImage>();
        raw.SetRaycastTarget(false);
        raw.SetEnabled(false);
        return raw;
    };
    auto& fx = overlay.Add<game::TransparentFXCamera>();
    fx.m_RawImageInCanvas = &full_screen("InCanvas");
    fx.m_maskedBuildingsImage = &full_screen("MaskedBuildings");
    fx.m_transparentObjectCanvas = &canvas_object;

    world.Parent()->Get<game::PlayerCameraController>()->m_transparentFXCamera = &overlay_camera;
}

Object& Place(const kit::Model& model, std::string_view name, Spot spot) {
    Object& object = NewObject(std::string(name), spot.position);
    object.SetLocalEuler({0, spot.yaw, 0});
    object.SetLocalScale(Vec3(spot.scale));
    kit::AddModel(object, model, spot.is_static);
    return object;
}

Object& AddBlocker(std::string name, Layer layer, Vec3 center, Vec3 size) {
    Object& object = NewObject(std::move(name), center);
    object.layer = layer;
    auto& box = object.Add<BoxCollider>();
    box.size = size;
    object.Add<game::OcuppiedZone>().m_occupiedZone = {&box};
    return object;
}

void AddSeeThrough(Object& shown, Vec3 center, Vec3 size) {
    Object& see_through = shown.AddChild("SeeThrough");
    see_through.layer = kBlocking;
    auto& box = see_through.Add<BoxCollider>();
    box.center = center;
    box.size = size;
    box.is_trigger = true;
}

BoxCollider& AddTapZone(Object& object, Vec3 center, Vec3 size) {
    object.layer = Layer("InteractableNonColidable");
    auto& box = object.Add<BoxCollider>();
    box.size = size;
    box.center = center;
    box.is_trigger = true;
    return box;
}

game::TransitionRadius& AddDoorwayThrough(Object& door, game::TransitionRadius& opens) {
    auto& interactable = door.Add<game::InteractableObject>();
    interactable.Action.Bind(opens, &game::TransitionRadius::TransitionToScene);
    auto& doorway = door.Add<game::TransitionRadius>();
    doorway.to_scene = opens.to_scene;
    doorway.isActionInvoking = true;
    doorway.m_interactable = &interactable;
    return doorway;
}

void AddDoorwayGlow(Object& door, game::TransitionRadius& doorway) {
    Object& glow = door.AddChild("Welcome", {0, 0.05f, 0});
    kit::AddSparkleBurst(glow);
    glow.SetActive(false);
    doorway.cont = &glow;
}

void Scatter(RandomStream& random, const kit::Model& model, std::string_view name, int count, float min_scale,
             float max_scale, Rect area, Rect keep_clear, bool on_map, bool is_static) {
    for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
        const Vec3 at{random.Float(area.x, area.x + area.width), 0, random.Float(area.y, area.y + area.height)};
        if (keep_clear.Contains({at.x, at.z})) continue;
        if (on_map) {
            bool on_lane = std::abs(at.x) < kRiverHalfWidth + 1.2f || Length(Vec2(at.x, at.z)) < 4;
            for (const float bridge : kBridgeZ) on_lane |= std::abs(at.z - bridge) < 2.5f;
            if (on_lane) continue;
        }
        Place(model, name, {at, random.Float(0, 360), random.Float(min_scale, max_scale), is_static});
        ++placed;
    }
}

}  // namespace town

}  // namespace content
