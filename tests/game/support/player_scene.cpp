/*
 * Assembles the objects that the player, camera and tap code work with, and wires their references
 * to one another by hand. Build has to run before AddWall, ScreenPointOf and PlayerPosition, which
 * read the grid, `rig` and `player` it sets. Touches go in as screen pixels, so a test aims at a
 * world point by passing ScreenPointOf's result to Tap.
 */
#include "tests/game/support/player_scene.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/core/camera/character_mask.h"
#include "game/core/camera/transparent_fx_camera.h"
#include "game/core/grid/world_grid.h"
#include "game/core/input/object_selector.h"
#include "game/core/manager/animator_method_caller.h"
#include "game/core/player/walk_cursor.h"
#include "game/world/resources/inventory.h"

namespace tests {

using namespace game;

PlayerScene::PlayerScene(SceneList::SCENE_INDEX scene) { SetScene(scene); }

void PlayerScene::Build() {
    Inventory::itself = std::make_unique<Inventory>();

    Object& ground = NewObject("Ground");
    ground.layer = engine::Layer("Walkable");
    ground.Add<BoxCollider>().size = {80, 1, 80};
    // Half the box's height down, so that its top face lies at y 0: -0.5 + 1 / 2.
    ground.Get<BoxCollider>()->center = {0, -0.5f, 0};
    NewObject("Grid").Add<WorldGrid>();
    WorldGrid::Init();

    Object& rig_object = NewObject("CameraRig", {0, 10, -10});
    rig_object.SetWorldEuler({45, 0, 0});
    Camera& camera = rig_object.AddChild("Camera").Add<Camera>();
    camera.orthographic = true;
    camera.orthographic_size = 3;
    Object& overlay = NewObject("TransparentFX");
    Camera& overlay_camera = overlay.Add<Camera>();
    overlay_camera.SetEnabled(false);
    rig = &rig_object.Add<PlayerCameraController>();
    rig->m_transparentFXCamera = &overlay_camera;
    auto& fx = overlay.Add<TransparentFXCamera>();
    fx.m_maskedBuildingsImage = &overlay.AddChild("MaskedBuildings").Add<engine::RawImage>();
    fx.m_RawImageInCanvas = &overlay.AddChild("InCanvas").Add<engine::RawImage>();

    Object& body = NewObject("Player");
    body.layer = engine::Layer("Player");
    auto& capsule = body.Add<CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 1.2f;
    capsule.center = {0, 0.6f, 0};
    body.Add<Rigidbody>().constraints = Freeze::Rotation;
    body.Add<AnimatorMethodCaller>();
    player = &body.Add<PlayerController>();
    // The layer that AddWall and AddHouse give their colliders; the character mask below uses the
    // same one.
    player->walkingLayerMask = kBlocking;
    player->m_pickupPlaceholder = &body.AddChild("Hand", {0.3f, 0.6f, 0.2f});
    player->m_shootingTarget = &body.AddChild("ShootTarget");
    auto& mask = body.Add<CharacterMask>();
    mask.m_layerMask = kBlocking;
    tools = &body.Add<PlayerToolManager>();
    axe = tools->m_axe = &body.AddChild("Axe");
    net = tools->m_net = &body.AddChild("Net");
    tools->m_pickaxe = &body.AddChild("Pickaxe");
    tools->m_tennisRacket = &body.AddChild("Racket");
    tools->m_fishing_rod = &body.AddChild("Rod");

    Object& cursor_object = NewObject("WalkCursor");
    auto& cursor = cursor_object.Add<WalkCursor>();
    cursor.m_animatorPoint = &cursor_object.AddChild("Marker").Add<Animator>();
    Object& line = cursor_object.AddChild("Line");
    cursor.m_animatorLine = &line.Add<Animator>();
    line.Add<engine::LineRenderer>();
    cursor.m_animatorPoint->object().SetActive(false);
    line.SetActive(false);

    // The tap input's start is the first player lookup, which initialises the player.
    NewObject("Input").Add<ObjectSelector>();
    RunFrames(2);
}

Object& PlayerScene::AddWall(Vec3 center, Vec3 size) {
    Object& wall = NewObject("Wall", center);
    wall.layer = kBlocking;
    wall.Add<BoxCollider>().size = size;
    // Takes the nodes whose whole coordinates lie from the near edge up to, but not on, the far
    // edge. A wall at x 2 of width 3 spans 0.5 to 3.5, so x runs over 1, 2 and 3. One so thin that
    // it falls between two whole coordinates, say 0.2 to 0.4, marks no node and is a collider
    // only.
    for (int x = engine::CeilToInt(center.x - size.x / 2); x < engine::CeilToInt(center.x + size.x / 2); ++x) {
        for (int z = engine::CeilToInt(center.z - size.z / 2); z < engine::CeilToInt(center.z + size.z / 2); ++z) {
            // The node is used unchecked, so the whole wall must lie on the grid.
            WorldGrid::itself->ReturnAtPosition({x, z})->SetOccupied(&wall, true, false, false);
        }
    }
    return wall;
}

Object& PlayerScene::AddHouse(Vec3 center, Vec3 size) {
    Object& house = NewObject("House", center);
    // Solid and drawn part are separate children: the collider is on the blocking layer, the
    // renderer on the one rays ignore. Unlike AddWall, this leaves the grid's nodes free.
    Object& solid = house.AddChild("Solid");
    solid.layer = kBlocking;
    solid.Add<BoxCollider>().size = size;
    Object& walls = house.AddChild("Walls");
    walls.layer = engine::Layer::IgnoreRaycast();
    walls.Add<engine::MeshRenderer>();
    return house;
}

Vec2 PlayerScene::ScreenPointOf(Vec3 world) const {
    const Vec3 pixel = rig->m_camera->WorldToScreenPoint(world);
    return {pixel.x, pixel.y};
}

void PlayerScene::Tap(Vec2 pixel) {
    InputFeed::TouchDown(0, pixel);
    // Press and release each get a frame of their own, so that the tap input can see the finger
    // down before it lifts.
    RunFrames(1);
    InputFeed::TouchUp(0, pixel);
    RunFrames(1);
}

Vec3 PlayerScene::PlayerPosition() const { return player->object().Position(); }

}  // namespace tests
