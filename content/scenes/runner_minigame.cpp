// The runner: a three-lane country road that curves away over the hill while the character runs on the spot near
// z 5. Six scenery pieces of 15 units (90 in all) scroll towards -z and are recycled ahead; coins, hay bales, crates,
// pumpkins and springboards come along the lanes; after a while a big grumpy robot stomps up behind and the camera
// turns round to face it.

#include <cmath>

#include "content/kit/clips/camera_shake.h"
#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/kit/widgets/hint_fade.h"
#include "content/models/town_models.h"
#include "content/scenes/runner_boss.h"
#include "content/screens/game_ui.h"
#include "content/screens/hud_screen.h"
#include "content/templates/runner/runner_look.h"
#include "content/templates/ui/resource_icons.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/vertex_bend.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/skin.h"
#include "game/minigames/runner/coins_manager.h"
#include "game/minigames/runner/obstacles_manager.h"
#include "game/minigames/runner/runner_background_loop.h"
#include "game/minigames/runner/runner_manager.h"
#include "game/world/resources/resource_system.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;
using kit::ClipBuilder;
using kit::GraphBuilder;

// Lays out the runner's scene once and hands its objects to the game components that run it.
// BuildRunnerMinigame, reached through the scene registration at the end, calls the other builders
// in turn: track, camera, player and shadows, HUD, obstacles, boss, and last the managers, which
// take references to what was built before them. The HUD has to exist before the runner's own
// screen and the boss's heart bar are added to it. Solid models are drawn with
// runner::BendMaterial, set on their parts or swapped in by Bend, so that they curve together.
constexpr float kPieceLength = 15;
constexpr int kPieces = 6;  // 6 × 15 = the 90 units the ring is long
// The runner stays at this z and the world comes to it, so the player's marker and both blob
// shadows are placed from this one value, 4.25 in front of the camera's start.
constexpr float kRunnerZ = 5.15f;
// Measured from the middle to the road's edge, so the road is 4.8 wide; the kerbs, verges and the
// dark stripe are all placed from it.
constexpr float kRoadHalfWidth = 2.4f;
// Its z is also the origin of the world's bend, so moving the camera's start shifts where the road
// begins to curve.
constexpr Vec3 kCameraStart{0, 2.35f, 0.9f};
constexpr Vec3 kCameraStartEuler{15, 0, 0};
inline const Layer kPlayerLayer{"Player"};

// Everything the runner draws bends with the world, through the runner's own material.
void Bend(Object& root) {
    // Inactive children are searched too, or a part that is hidden now would show up unbent later.
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        for (auto& material : renderer->materials) {
            // Only the kit's standard lit material is replaced. Parts with a special material keep
            // it, and a second call finds nothing left to change.
            if (material == kit::LitMaterial()) material = runner::BendMaterial();
        }
    }
}

// For models made for other scenes, such as the town's trees and fences. Bend has to come after
// AddModel, since it works on the renderers that the model brings.
Object& PlaceModel(Object& parent, const kit::Model& model, std::string name, Vec3 at, float yaw = 0, float scale = 1) {
    Object& object = parent.AddChild(std::move(name), at);
    object.SetLocalEuler({0, yaw, 0});
    object.SetLocalScale(Vec3(scale));
    kit::AddModel(object, model);
    Bend(object);
    return object;
}

// ---- Track

kit::Model RoadModel(int index) {
    kit::Model m("RoadPiece" + std::to_string(index), 20 + index);
    // No crook or tilt here, because the pieces have to meet end to end in any order as they are
    // recycled.
    m.crook = 0;
    m.tilt = 0;
    kit::PartBuilder& road = m.Part("Road").Material(runner::BendMaterial);
    // Pieces stand 15 apart but are 15.02 long, so neighbours overlap slightly and no gap shows at
    // the seam. The box is 0.2 high and centred at -0.1, which puts the road's surface at y 0.
    road.Box({2 * kRoadHalfWidth, 0.2f, kPieceLength + 0.02f}, 0.02f).At({0, -0.1f, 0}).Color(p::kSand);
    // Lane stripes, dashed.
    for (const float x : {-0.62f, 0.62f}) {
        for (int dash = 0; dash < 5; ++dash) {
            // Dashes lie at z -6, -3, 0, 3 and 6. The next piece's first is at 15 - 6 = 9, again 3
            // further on, so the rhythm runs on over the seam.
            road.Box({0.12f, 0.03f, 1.6f}, 0.02f).At({x, 0.005f, -6 + dash * 3.f}).Color(p::Lighten(p::kSand, 0.35f));
        }
    }
    // Kerbs of red and cream blocks.
    for (const float side : {-1.f, 1.f}) {
        for (int block = 0; block < 10; ++block) {
            // Ten blocks of 1.5 fill the 15 exactly. As ten is even, a piece ends on cream and the
            // next begins on red, so the colours keep alternating across the seam; an odd count
            // would put two alike together.
            road.Box({0.3f, 0.16f, 1.45f}, 0.05f)
                .At({side * (kRoadHalfWidth + 0.1f), 0.03f, -6.75f + block * 1.5f})
                .Color(block % 2 ? p::kCream : p::kRed);
        }
    }
    kit::PartBuilder& grass = m.Part("Verge").Material(runner::BendMaterial).NoShadows();
    // With an even number of pieces the two greens also alternate where the last piece meets the
    // first.
    const Color green = index % 2 ? p::kGrass : p::Shade(p::kGrass, 0.06f);
    for (const float side : {-1.f, 1.f}) {
        // The verge reaches from 2.6 to 16.6 on each side, starting under the kerb, and its top is
        // at -0.02, just below the road.
        grass.Box({14, 0.2f, kPieceLength + 0.02f}, 0.02f).At({side * (kRoadHalfWidth + 7.2f), -0.12f, 0}).Color(green);
        // A darker stripe along the kerb.
        grass.Box({0.6f, 0.05f, kPieceLength}, 0.02f)
            .At({side * (kRoadHalfWidth + 0.55f), -0.02f, 0})
            .Color(p::kGrassDark);
    }
    return m;
}

Object& BuildPiece(int index, float z) {
    Object& piece = NewObject("TrackPiece" + std::to_string(index), {0, 0, z});
    // The road models are made on the first call and kept for later visits to the scene, so the
    // six pieces and any rebuild share them.
    static std::vector<kit::Model> roads;
    if (roads.size() < kPieces) {
        roads.clear();
        for (int i = 0; i < kPieces; ++i) roads.push_back(RoadModel(i));
    }
    PlaceModel(piece, roads[index], "Road", {});
    // Seeded by the piece's index, so that a piece gets the same scenery each time it is built.
    // The numbers are drawn in sequence, and one more draw in the middle changes everything placed
    // after it.
    RandomStream random(100 + index);
    for (const float side : {-1.f, 1.f}) {
        // Trees in a loose row, nearer and farther.
        for (int i = 0; i < 3; ++i) {
            // Base positions -6, -1 and 4, moved by up to 1, keep the trunks within the piece's
            // 7.5 either way, so that they scroll with the ground they stand on.
            const float zz = -6 + i * 5 + random.Float(-1, 1);
            // The tree number runs on without repeats: piece 2 uses 12 to 14 on the left and 15 to
            // 17 on the right.
            PlaceModel(piece, models::AnyTree(index * 6 + (side > 0 ? 3 : 0) + i), "Tree",
                       {side * random.Float(4.2f, 6.5f), 0, zz}, random.Float(0, 360), random.Float(0.9f, 1.3f));
        }
        for (int i = 0; i < 4; ++i) {
            // From 2.9 outwards, which is clear of the kerb's outer edge at 2.65.
            PlaceModel(piece, models::Flowers(), "Flowers", {side * random.Float(2.9f, 3.8f), 0, random.Float(-7, 7)},
                       random.Float(0, 360), random.Float(0.9f, 1.3f));
        }
        for (int i = 0; i < 3; ++i) {
            PlaceModel(piece, models::GrassTuft(), "Tuft", {side * random.Float(2.8f, 9), 0, random.Float(-7, 7)},
                       random.Float(0, 360));
        }
        // The parity test gives one side of a piece the fence and the other the rock, swapping
        // from piece to piece: piece 0 has its fence on the left, piece 1 on the right.
        if ((index + (side > 0)) % 2 == 0) {
            for (int i = 0; i < 3; ++i) {
                PlaceModel(piece, models::Fence(), "Fence", {side * 3.3f, 0, -4 + i * 1.6f}, 90 + random.Float(-4, 4));
            }
        } else {
            PlaceModel(piece, models::Rock(), "Rock", {side * random.Float(3.2f, 4), 0, random.Float(-5, 5)},
                       random.Float(0, 360), random.Float(0.5f, 0.9f));
        }
    }
    // True for pieces 1 and 4 only. The first puts its house on the right and the other on the
    // left, with the turn mirrored.
    if (index % 3 == 1) {
        Object& house = piece.AddChild("House", {index % 2 ? 7.5f : -7.5f, 0, 1});
        house.SetLocalEuler({0, index % 2 ? -90.f : 90.f, 0});
        kit::AddModel(house, models::House());
        Bend(house);
    }
    return piece;
}

std::vector<Ref<Object>> BuildTrack() {
    std::vector<Ref<Object>> pieces;
    // Centres run from -7.5 to 67.5, so the ring covers -15 to 75 at the start, with the runner on
    // the second piece. The list is in order of z, nearest first.
    for (int i = 0; i < kPieces; ++i) pieces.push_back(&BuildPiece(i, -kPieceLength / 2 + i * kPieceLength));
    // One floor under the whole run, left out of the runner's side checks.
    Object& floor = NewObject("RunnerFloor", {0, -0.5f, 20});
    floor.layer = Layer::IgnoreRaycast();
    // The box is 1 high and centred at -0.5, so its top is level with the road at y 0. It does not
    // scroll, and reaches from z -100 to 140, well past both ends of the track.
    floor.Add<BoxCollider>().size = {12, 1, 240};
    return pieces;
}

// ---- Camera

void BuildCameraRig() {
    // The controller sits on the rig and the shake animator on the child with the camera, so a
    // shake is added on top of the rig's position instead of fighting over it.
    Object& rig = NewObject("CameraRig", kCameraStart);
    rig.SetLocalEuler(kCameraStartEuler);
    Object& view = rig.AddChild("WorldCamera");
    view.tag = "MainCamera";
    Camera& camera = view.Add<Camera>();
    camera.field_of_view = 55;
    camera.near_plane = 0.1f;
    // Beyond both the fog's end at 62 and the track's far edge at 75, so the fog hides the
    // distance before the far plane can cut it.
    camera.far_plane = 120;
    auto& controller = rig.Add<game::PlayerCameraController>();
    controller.m_camera = &camera;
    controller.m_animator = &kit::AddAnimator(view, kit::CameraShakeGraph(0.015f, 0.06f));
}

// ---- Shadows

std::shared_ptr<const Texture> BlobTexture() {
    // Drawn once and kept, so both shadows share one texture.
    static std::shared_ptr<Texture> texture;
    if (!texture) {
        texture = std::make_shared<Texture>(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const float d = std::hypot(x - 31.5f, y - 31.5f) / 32;
                // Opacity is full up to d = 0.375, where (1 - 0.375) * 1.6 = 1, then falls evenly
                // to 0 at the edge; halfway out it is 0.8. In the corners d is over 1 and the
                // clamp turns the negative value into 0.
                texture->SetPixel(x, y, Color{1, 1, 1, Clamp01((1 - d) * 1.6f)});
            }
        }
        texture->MarkChanged();
    }
    return texture;
}

Object& BlobShadow(std::string name, Vec3 at, float size) {
    Object& shadow = NewObject(std::move(name), at);
    shadow.SetLocalEuler({90, 0, 0});
    auto& sprite = shadow.Add<SpriteRenderer>();
    sprite.texture = BlobTexture();
    sprite.size = {size, size};
    // The sprite is laid flat by the 90 degree turn above, and turning to the camera would stand
    // it up again.
    sprite.face_camera = false;
    // The texture is plain white, so the tint comes from here, and 85 of 255 makes even the middle
    // only a third opaque.
    sprite.color = Color{0.16f, 0.18f, 0.36f, 85.f / 255};
    return shadow;
}

// ---- Obstacles

struct ObstacleKind {
    const char* name;
    // A function and not a model, so the table is cheap to write down and BuildObstacles makes
    // each model when it gets to that kind.
    kit::Model (*model)();
    Vec3 trigger;  // size, standing on the ground
    const char* tag = "Respawn";
    bool big = false;
    // Left at zero for things that stand still on the road; of the kinds in the table only the
    // pumpkin has a speed of its own.
    float speed_min = 0, speed_max = 0;
};

kit::Model HayBale() {
    kit::Model m("HayBale", 31);
    kit::PartBuilder& bale = m.Part("Bale").Material(runner::BendMaterial);
    bale.Box({0.95f, 0.55f, 0.7f}, 0.14f).At({0, 0.28f, 0}).Color(p::kYellow);
    // The straps are slightly taller and deeper than the bale (0.58 and 0.74 against 0.55 and
    // 0.7), so that they stand out from its faces and do not flicker in them.
    for (const float x : {-0.25f, 0.25f}) bale.Box({0.06f, 0.58f, 0.74f}, 0.03f).At({x, 0.28f, 0}).Color(p::kOrange);
    return m;
}

kit::Model Crates() {
    kit::Model m("Crates", 32);
    kit::PartBuilder& crate = m.Part("Crate").Material(runner::BendMaterial);
    crate.Box({0.85f, 0.6f, 0.7f}, 0.06f).At({0, 0.3f, 0}).Color(p::kWood);
    crate.Box({0.9f, 0.08f, 0.75f}, 0.03f).At({0, 0.58f, 0}).Color(p::kBark);
    crate.Box({0.1f, 0.62f, 0.76f}, 0.03f).At({0, 0.3f, 0}).Turn({0, 0, 40}).Color(p::kBark);
    return m;
}

kit::Model Cones() {
    kit::Model m("Cones", 33);
    kit::PartBuilder& cones = m.Part("Cones").Material(runner::BendMaterial);
    for (const float x : {-0.25f, 0.25f}) {
        cones.Box({0.38f, 0.06f, 0.38f}, 0.03f).At({x, 0.03f, 0}).Color(p::kOrange);
        cones.Cone(0.16f, 0.5f, 10).At({x, 0.05f, 0}).Color(p::kOrange);
        cones.Torus(0.1f, 0.03f, 10, 4).At({x, 0.27f, 0}).Color(p::kCream);
    }
    return m;
}

kit::Model Pumpkin() {
    kit::Model m("Pumpkin", 34);
    kit::PartBuilder& pumpkin = m.Part("Pumpkin").Material(runner::BendMaterial);
    pumpkin.Blob({0.38f, 0.3f, 0.38f}, 0.12f, 12).At({0, 0.3f, 0}).Color(p::kOrange);
    pumpkin.Bent(0.18f, 25, 0.05f, 0.035f, 6).At({0, 0.56f, 0}).Color(p::kLeafGreen);
    pumpkin.Ellipsoid({0.12f, 0.03f, 0.08f}).At({0.12f, 0.6f, 0}).Turn({0, 0, -20}).Color(p::kLeafLight);
    return m;
}

kit::Model Springboard() {
    kit::Model m("Springboard", 35);
    kit::PartBuilder& board = m.Part("Board").Material(runner::BendMaterial);
    board.Box({0.9f, 0.08f, 0.9f}, 0.04f).At({0, 0.18f, 0}).Turn({-14, 0, 0}).Color(p::kTeal);
    board.Torus(0.18f, 0.05f, 12, 5).At({0, 0.08f, 0}).Color(p::kPink);
    // The two bars of the cross take the board's own tilt of -14 degrees, or they would cut into
    // it at one end.
    board.Box({0.4f, 0.02f, 0.15f}, 0.01f).At({0, 0.24f, 0.05f}).Turn({-14, 0, 0}).Color(p::kCream);
    board.Box({0.15f, 0.02f, 0.4f}, 0.01f).At({0, 0.24f, 0.05f}).Turn({-14, 0, 0}).Color(p::kCream);
    return m;
}

kit::Model FallenLog() {
    kit::Model m("FallenLog", 36);
    kit::PartBuilder& log = m.Part("Log").Material(runner::BendMaterial);
    log.Capsule(0.24f, 4.6f, 10).Turn({0, 0, 90}).At({2.3f, 0.25f, 0}).Color(p::kBark);
    for (const float x : {-2.3f, 2.3f}) log.Ellipsoid({0.05f, 0.2f, 0.2f}).At({x, 0.25f, 0}).Color(p::kWood);
    log.Blob({0.2f, 0.1f, 0.15f}, 0.2f).At({0.8f, 0.48f, 0}).Color(p::kLeafGreen);
    log.Blob({0.15f, 0.08f, 0.12f}, 0.2f).At({-1.2f, 0.46f, 0.05f}).Color(p::kLeafLight);
    return m;
}

void BuildObstacles() {
    Object& manager = NewObject("Obstacles");
    manager.Add<game::ObstaclesManager>();
    const ObstacleKind kinds[] = {
        {"HayBale", HayBale, {0.9f, 0.5f, 0.6f}},
        {"Crates", Crates, {0.8f, 0.5f, 0.6f}},
        {"Cones", Cones, {0.8f, 0.45f, 0.4f}},
        {"Pumpkin", Pumpkin, {0.7f, 0.5f, 0.6f}, "Respawn", false, 1, 3},
        {"Springboard", Springboard, {0.8f, 0.3f, 0.8f}, "Jump"},
        {"FallenLog", FallenLog, {4.6f, 0.45f, 0.4f}, "Respawn", true},
    };
    // Matched to the kinds by position. A new kind needs an entry in both tables and a higher
    // bound on the loop below.
    const int copies[] = {5, 4, 3, 3, 3, 2};  // 20 in all
    for (int k = 0; k < 6; ++k) {
        const ObstacleKind& kind = kinds[k];
        // Made once for each kind and used for all its copies. These models already have the
        // bending material on their parts, so they go in without Bend.
        const kit::Model model = kind.model();
        for (int i = 0; i < copies[k]; ++i) {
            // The copies wait at z -30, behind the camera and the track's near end at -15, where
            // they are out of sight until they are used.
            Object& piece = manager.AddChild(std::string(kind.name) + std::to_string(i), {0, 0, -30});
            kit::AddModel(piece, model);
            piece.tag = kind.tag;
            auto& trigger = piece.Add<BoxCollider>();
            trigger.is_trigger = true;
            trigger.size = kind.trigger;
            // A box is placed by its centre, so half its height lifts it onto the ground: the hay
            // bale's 0.5 gives a centre at 0.25 and a trigger from 0 to 0.5.
            trigger.center = {0, kind.trigger.y / 2, 0};
            auto& obstacle = piece.Add<game::Obstacle>();
            obstacle.bigChunk = kind.big;
            obstacle.movementSpeedMin = kind.speed_min;
            obstacle.movementSpeedMax = kind.speed_max;
        }
    }
}

// ---- Screen

struct RunnerScreen {
    // Both are set by BuildRunnerScreen and passed on to RunnerManager, which is made later and
    // keeps them up to date.
    Ref<Slider> progress;
    Ref<Text> meters;
};

RunnerScreen BuildRunnerScreen(Object& hud) {
    RunnerScreen screen;
    // How far to the boss: a pill that fills from the runner's end to the robot's. A little right of the middle, so
    // that at 4:3 the runner's end clears the counters at the left and the robot's the pause button at the right.
    Object& track = game_ui::Panel(hud, "BossProgress", {{0.5f, 1}, {40, -60}, {420, 44}}, game_ui::colors::kCream);
    // Inside the pill, and never narrower than it is tall: at the start the fill is a round dot by the runner,
    // not a squeezed sliver, and it reaches the robot's end at the boss.
    constexpr float kInset = 7, kDot = 44 - 2 * kInset;
    // With an inset of 7 and a dot of 30, the area is 420 - 44 = 376 wide and spans 7 to 383 of
    // the pill. The fill adds the dot's 30 to its share of that, so it is 30 wide at zero and ends
    // at 413 when full, 7 short of the pill's end.
    Object& fill_area = track.AddChild("FillArea");
    fill_area.Add<RectTransform>()
        .Stretch(kInset)
        .SetSizeDelta({-2 * kInset - kDot, -2 * kInset})
        .SetAnchoredPosition({-kDot / 2, 0});
    Object& fill = fill_area.AddChild("Fill");
    // The pivot is on the left edge, so the extra width of the dot is added to the right only.
    fill.Add<RectTransform>().Stretch().SetPivot({0, 0.5f}).SetSizeDelta({kDot, 0});
    auto& fill_image = fill.Add<Image>();
    fill_image.SetSprite(game_ui::RoundedSprite(14));
    fill_image.SetColor(p::kOrange);
    fill_image.SetRaycastTarget(false);
    auto& slider = track.Add<Slider>();
    slider.fill_rect = fill.Get<RectTransform>();
    // It only shows progress, so a touch or drag on it must not change the value.
    slider.SetInteractable(false);
    screen.progress = &slider;
    // Mirrored, so that the runner runs towards the robot.
    game_ui::Label(track, "🏃", 40)
        .object()
        .Get<RectTransform>()
        ->Place({0, 0.5f}, {-36, 0}, {72, 72})
        .SetPivot({0.5f, 0.5f})
        .SetAnchoredPosition({-12, 0})
        .SetLocalScale({-1, 1, 1});
    game_ui::Label(track, "🤖", 44).object().Get<RectTransform>()->Place({1, 0.5f}, {38, 0}, {76, 76});

    using hud_layout::kMargin;
    Object& distance = game_ui::Panel(hud, "Distance", {{0, 1}, {kMargin, -60}, {200, 76}}, game_ui::colors::kCream);
    screen.meters = &game_ui::Label(distance, "0m", 36);

    // The coins picked up, counted in the saved inventory.
    Object& coins = game_ui::Panel(hud, "CoinCounter", {{0, 1}, {kMargin, -150}, {200, 76}}, game_ui::colors::kCream);
    Object& icon = coins.AddChild("CoinIcon");
    icon.Add<RectTransform>().Place({0, 0.5f}, {40, 0}, {58, 58});
    icon.Add<Image>().SetSprite(*ResourceIconSprite(ResourceIcon::Coin)).SetRaycastTarget(false);
    Object& count = coins.AddChild("CoinCount");
    // Between the coin and the card's right edge: a longer count shrinks rather than spill over the edge.
    count.Add<RectTransform>().Place({0, 0.5f}, {100, 0}, {92, 60});
    game_ui::Label(count, "0", 34);
    // Shown how to run before the first bale comes: sideways to change lanes, up to jump. It goes with the first
    // touch.
    Object& hint = hud.AddChild("SwipeHint");
    hint.Add<RectTransform>().Place({0.5f, 0}, {0, 20}, {760, 150});  // below the runner, on the road
    for (const auto& [hand, x] : {std::pair{"👈", -300.f}, std::pair{"👆", 0.f}, std::pair{"👉", 300.f}}) {
        // Hands of 150 at -300, 0 and 300 take up 750 of the hint's 760.
        game_ui::Label(hint, hand, 96).object().Get<RectTransform>()->Place({0.5f, 0.5f}, {x, 0}, {150, 150});
    }
    hint.Add<kit::HintFade>().seconds = 6;

    Object& resources = hud.AddChild("Resources");
    resources.Add<RectTransform>().Stretch();
    auto& system = resources.Add<game::ResourceSystem>();
    system.coinPlaceholderUI = &coins;
    system.coinSprite = ResourceIconSprite(ResourceIcon::Coin);
    return screen;
}

void BuildRunnerMinigame() {
    RenderSettings& look = RenderSettings::Current();
    // The fog is complete at 62, before the far edge of the track at 75, so the end of the road
    // and the pieces put back there stay hidden.
    look.fog.start = 28;
    look.fog.end = 62;
    VertexBend::Current().origin = {0, 0, kCameraStart.z};

    const std::vector<Ref<Object>> pieces = BuildTrack();
    BuildCameraRig();

    Object& marker = NewObject("RunnerPosition", {0, 0, kRunnerZ});
    // The skin may fail to load; the scene is then built without a player instead of stopping
    // here. The object is renamed so that it is called "Player" whichever skin it is.
    if (const Ref<Object> player = game::Skin::LoadSkin(game::Skin::CHARACTER_SKIN::DARK, true)) {
        player->name = "Player";
        player->SetPosition(marker.Position());
    }
    Object& shadow = BlobShadow("PlayerShadow", {0, 0.12f, kRunnerZ}, 0.8f);
    // Half a unit to the left of the runner and half a unit behind; the offset is measured from
    // the runner's z, so it follows a change there.
    Object& pet_shadow = BlobShadow("PetShadow", {-0.5f, 0.12f, kRunnerZ - 0.5f}, 0.6f);

    Object& hud = BuildHud({.minigame_button = false});
    const RunnerScreen screen = BuildRunnerScreen(hud);
    BuildObstacles();
    BuildRunnerBoss(hud);

    Object& confetti = NewObject("WinConfetti", {0, 3, 8});
    kit::AddConfetti(confetti);
    // Kept off until RunnerManager, which gets it as m_winKonfeti, has a win to show.
    confetti.SetActive(false);

    auto& manager_object = NewObject("GameManager");
    manager_object.Add<game::GameManager>().scene_type = game::SceneList::SCENE_INDEX::RUNNER_MINIGAME;
    NewObject("FrameRateMeter").Add<Kestrune::SceneFPSTracker>();

    Object& runner = NewObject("RunnerManager");
    // Made last, since each field it is given points to something built above. The coins and the
    // background loop sit on the same object as this manager.
    auto& manager = runner.Add<game::RunnerManager>();
    manager.m_playerPositionCont = &marker;
    manager.speed = 8;
    manager.m_playerShadow = &shadow;
    manager.m_petShadow = &pet_shadow;
    manager.m_progressSlider = screen.progress;
    manager.m_metersText = screen.meters;
    manager.m_winKonfeti = &confetti;
    manager.m_jumpCurve = Curve::Linear();
    auto& coins = runner.Add<game::CoinsManager>();
    coins.m_coinObject = Templates::Load(runner::kCoinTemplate);
    // The pieces go over in BuildTrack's order, nearest first.
    runner.Add<game::RunnerBackgroundLoop>().m_backgroundSamples = pieces;
}

// Nothing calls BuildRunnerMinigame directly: this constant registers it when the program starts,
// and the scene is built from there when it is loaded.
const SceneRegistration kRunner{{.index = 22, .name = "RunnerMinigame", .build = BuildRunnerMinigame}};

}  // namespace

}  // namespace content
