// The tutorial garden behind the garden hut's gate (scene 21): a fenced lawn with an apple by a tree stump, where a
// new player learns to pick things up and eat them. The gate they came in by is where they stand, and it lets them
// back out to the town once the first mission asks them to go.

#include <cmath>
#include <functional>

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/missions/town_missions.h"
#include "content/models/town_models.h"
#include "content/scenes/town/town.h"
#include "content/screens/dialog_bubble_panel.h"
#include "content/screens/hud_screen.h"
#include "content/screens/mission_bubble.h"
#include "content/screens/mission_complete_panel.h"
#include "content/templates/food_items.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/core/grid/world_grid.h"
#include "game/core/input/object_selector.h"
#include "game/core/manager/game_manager.h"
#include "game/core/manager/transition_radius.h"
#include "game/core/player/skin.h"
#include "game/world/missions/mission.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/objects/object_map_data.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"

namespace content {

namespace {

using namespace engine;
using namespace town;
namespace p = kit::palette;
using Scene = game::SceneList::SCENE_INDEX;

constexpr float kGardenRadius = 7;
// The garden lies where it would behind the hut on the map, its gate just south of the hut's: the position stored
// here is where the player stands on the map once back out.
constexpr Vec3 kCentre{-8, 0, -7.5f};
constexpr Vec3 kGate = kCentre + Vec3{0, 0, -5.5f};
constexpr Vec3 kStump = kCentre + Vec3{1.6f, 0, 2};
// On the lawn beside the stump, where the stepping stones lead.
constexpr Vec3 kApple = kCentre + Vec3{0.2f, 0.2f, 0.5f};
// The tutorial's apple: apart from every persistent id of the map.
constexpr int kAppleId = 6201;
// The first mission's garden steps, "Pick up the apple" and "Munch the apple", keep the gate shut; from its last
// objective, "Go back outside", on the gate lets the player out.
constexpr int kFirstMission = 0;
constexpr int kPickUpTheApple = 3;
constexpr int kGoOutside = 5;

// Opens the gate at once for a player who came in before the garden steps: back at the first mission's start after
// leaving the town half-way, they would find no way out, the pause panel's home being the garden itself.
class OpenUnlessOnTheGardenSteps : public Component {
public:
    std::function<void()> open;

private:
    void OnUpdate() override {
        if (!game::MissionManager::itself) return;
        const auto& current = game::MissionManager::itself->ReturnCurrentMission();
        const int objective = current.m_mission ? current.m_mission->ReturnCurrentObjectiveIndex() : 0;
        if (current.currentMissionIndex == kFirstMission && objective < kPickUpTheApple && open) open();
        engine::Destroy(Ref<Component>(this));
    }
};

constexpr float kLawnRadius = kGardenRadius + 0.3f;
constexpr float kLawnHeight = 0.06f;
constexpr float kDarkLawnHeight = 0.04f;
constexpr int kLawnSegments = 40;  // rings 9 degrees apart

const kit::Model& Garden() {
    static const kit::Model model = [] {
        kit::Model m("TutorialGarden", 91);
        m.LieFlat();
        kit::PartBuilder& lawn = m.Part("");
        lawn.Ellipsoid({kGardenRadius + 6, kDarkLawnHeight, kGardenRadius + 6}, kLawnSegments)
            .Color(p::kGrassDark)
            .NoShadows();
        lawn.Ellipsoid({kLawnRadius, kLawnHeight, kLawnRadius}, kLawnSegments).Color(p::kGrass).NoShadows();
        // A path of stepping stones from the gate to the stump.
        for (int i = 0; i < 5; ++i) {
            lawn.Ellipsoid({0.35f, 0.04f, 0.28f}, 10)
                .At({0.25f * std::sin(static_cast<float>(i) * 1.3f), 0.05f,
                     kGate.z - kCentre.z + 1.4f + static_cast<float>(i) * 1.0f})
                .Color(p::Lighten(p::kStone, 0.3f))
                .NoShadows();
        }
        return m;
    }();
    return model;
}

const kit::Model& Stump() {
    static const kit::Model model = [] {
        kit::Model m("Stump", 92);
        kit::PartBuilder& stump = m.Part("").SolidCapsule({0, 0, 0}, 0.45f, 0.6f);
        const Vec2 side[] = {{0, 0}, {0.55f, 0}, {0.45f, 0.12f}, {0.42f, 0.5f}, {0, 0.5f}};
        stump.Lathe(side, 14).Color(p::kBark);
        stump.Ellipsoid({0.4f, 0.03f, 0.4f}, 14).At({0, 0.5f, 0}).Color(p::kWood);
        stump.Torus(0.22f, 0.015f, 14, 4).At({0, 0.53f, 0}).Color(p::Shade(p::kWood, 0.25f));
        return m;
    }();
    return model;
}

// Two posts and an arch of flowers over the way out.
const kit::Model& GatePosts() {
    static const kit::Model model = [] {
        kit::Model m("GardenGate", 93);
        kit::PartBuilder& gate = m.Part("");
        for (float side : {-1.f, 1.f}) {
            gate.Box({0.18f, 1.5f, 0.18f}, 0.05f).At({side * 1.1f, 0.75f, 0}).Color(p::kWood);
            gate.Ball(0.12f, 8).At({side * 1.1f, 1.55f, 0}).Color(p::kRed);
        }
        for (int i = 0; i <= 10; ++i) {
            const float a = glm::radians(180.f * static_cast<float>(i) / 10);
            const Color bloom = i % 3 == 0 ? p::kPink : (i % 3 == 1 ? p::kYellow : p::kPurple);
            gate.Ball(0.13f, 6).At({1.1f * std::cos(a), 1.55f + 0.55f * std::sin(a), 0}).Color(bloom);
            gate.Ball(0.08f, 5).At({1.1f * std::cos(a), 1.55f + 0.55f * std::sin(a), -0.1f}).Color(p::kLeafGreen);
        }
        return m;
    }();
    return model;
}

// The garden's ground without what lies under its own lawn, unseen from above: the dark lawn's middle and the
// stones' undersides. A multisampled picture shades hidden fragments all the same, so the dark lawn's middle cost as
// much as the lawn over it. The lawn's top runs straight between its rings: within its fourth ring from the top (54
// degrees up, 0.588 of its radius out) it stands at least 0.809 of its height high, above all of the dark lawn.
constexpr float kHiddenReach = kLawnRadius * 0.58f;
constexpr float kHiddenBelow = kLawnHeight * 0.75f;
static_assert(kLawnSegments == 40 && kDarkLawnHeight < kHiddenBelow && kHiddenBelow < kLawnHeight * 0.809f);

std::shared_ptr<Mesh> GardenGround() {
    static const std::shared_ptr<Mesh> ground = [] {
        auto mesh = std::make_shared<Mesh>(*Garden().Built().front().mesh);
        const auto hidden = [&](std::uint32_t index) {
            const Vec3 at = mesh->positions[index];
            return Length(Vec2{at.x, at.z}) <= kHiddenReach && at.y < kHiddenBelow;
        };
        for (std::vector<std::uint32_t>& indices : mesh->sub_meshes) {
            std::vector<std::uint32_t> kept;
            for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
                if (hidden(indices[t]) && hidden(indices[t + 1]) && hidden(indices[t + 2])) continue;
                kept.insert(kept.end(), indices.begin() + static_cast<std::ptrdiff_t>(t),
                            indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
            }
            indices = std::move(kept);
        }
        return mesh;
    }();
    return ground;
}

void BuildGardenGround() {
    RenderSettings::Current().fog.start = 25;
    Place(Garden(), "Garden", {.position = kCentre, .is_static = true}).Get<MeshRenderer>()->mesh = GardenGround();
    Object& walkable = NewObject("WalkableGround", kCentre);
    walkable.layer = kWalkable;
    auto& floor = walkable.Add<BoxCollider>();
    floor.size = {60, 1, 60};
    floor.center = {0, -0.5f, 0};
    // The fence round the lawn, with a gap for the gate.
    const int pieces = 26;
    for (int i = 0; i < pieces; ++i) {
        const float a = 360.f * (static_cast<float>(i) + 0.5f) / static_cast<float>(pieces);
        const Vec3 round{kGardenRadius * std::sin(glm::radians(a)), 0, kGardenRadius * std::cos(glm::radians(a))};
        if (std::abs(round.x) < 1.2f && round.z < 0) continue;
        const Vec3 at = kCentre + round;
        Place(models::Fence(), "Fence", {at, a, 1, true});
        AddBlocker("FenceZone", kBlocking, at + Vec3{0, 0.5f, 0}, {1, 1, 1});
    }
    RandomStream random(21);
    // Areas as x, z, width and depth from the garden's centre.
    const auto area = [](float x, float z, float w, float d) { return Rect{kCentre.x + x, kCentre.z + z, w, d}; };
    // Off the map, and still.
    const auto scatter = [&](const kit::Model& model, const char* name, int count, float max_scale, Rect where,
                             Rect clear) {
        Scatter(random, model, name, count, 1, max_scale, where, clear, false, true);
    };
    scatter(models::Flowers(), "Flowers", 26, 1.5f, area(-6, -5, 12, 11), area(-1.5f, -6, 3, 8));
    scatter(models::GrassTuft(), "Tuft", 30, 1.5f, area(-6, -5, 12, 11), area(-1.5f, -6, 3, 8));
    for (const Vec3& at :
         {Vec3{-4.5f, 0, 3.5f}, Vec3{4.2f, 0, 4}, Vec3{-9, 0, -2}, Vec3{9.5f, 0, 1}, Vec3{-6.5f, 0, -9.5f},
          Vec3{5.5f, 0, -10.5f}, Vec3{-11, 0, -7}, Vec3{11.5f, 0, -6}, Vec3{-2.5f, 0, -12}}) {
        Place(models::Tree(), "Tree", {kCentre + at, at.x * 17, 1.3f, true});
    }
    scatter(models::Flowers(), "Flowers", 30, 1.5f, area(-12, -13, 24, 5), area(-1.5f, -13, 3, 8));
    scatter(models::GrassTuft(), "Tuft", 30, 1.5f, area(-12, -13, 24, 5), area(-1.5f, -13, 3, 8));
    // Thicker just outside the gate, which fills the lower half of the view as the player comes in.
    scatter(models::Flowers(), "Flowers", 14, 1.4f, area(-7, -10, 14, 2.6f), area(-1.5f, -13, 3, 8));
    scatter(models::GrassTuft(), "Tuft", 14, 1.4f, area(-7, -10, 14, 2.6f), area(-1.5f, -13, 3, 8));
    Place(GatePosts(), "Gate", {.position = kGate, .is_static = true});
    Place(Stump(), "Stump", {.position = kStump, .is_static = true});
    AddBlocker("StumpZone", kBlocking, kStump + Vec3{0, 0.3f, 0}, {1, 0.6f, 1});
}

Ref<Object> BuildApple() {
    Object& apple = Instantiate(Templates::Load(FoodTemplatePath(FindFood(game::PickableItem::ITEM_TYPE::APPLE))),
                                kApple, Euler(0, 30, 0));
    auto& data = apple.Add<game::ObjectMapData>();
    data.persistentID = kAppleId;
    data.isSet = true;
    apple.Get<game::InteractableObject>()->m_objectData = &data;
    return &apple;
}

// The gate out, where the player comes in; it opens once the first mission is at its last step, or past it.
Object& BuildGate() {
    Object& gate = NewObject("GardenExit", kGate);
    auto& doorway = gate.Add<game::TransitionRadius>();
    doorway.to_scene = Scene::MAIN_MAP;
    doorway.isResponsive = false;
    AddDoorwayGlow(gate, doorway);
    // The camera stands outside the gate, so the arch and the arrow hovering in it are drawn over the lawn just
    // inside: once the gate opens, a tap there finds the way out itself, not the grass behind, where the walk would
    // end short of it. Till then that lawn is only lawn.
    BoxCollider& tap_zone = AddTapZone(gate, {0, 1.2f, 0}, {2.4f, 2.4f, 0.6f});
    tap_zone.SetEnabled(false);
    // The lawn outside the fence is the outside the arch leads to: a tap on it walks to the gate, out once the
    // gate is open and no further till then, rather than through the gap onto grass that is still the garden.
    std::vector<Vec3> ring;
    std::vector<std::uint32_t> triangles;
    const Vec3 middle = kCentre - kGate;
    for (int i = 0; i < kLawnSegments; ++i) {
        const float a = glm::radians(360.f * static_cast<float>(i) / kLawnSegments);
        const Vec3 out{std::sin(a), 0, std::cos(a)};
        ring.push_back(middle + out * kLawnRadius + Vec3{0, kLawnHeight, 0});
        ring.push_back(middle + out * 40.f + Vec3{0, kLawnHeight, 0});
        const auto at = [&](int k) { return static_cast<std::uint32_t>((2 * i + k) % (2 * kLawnSegments)); };
        triangles.insert(triangles.end(), {at(0), at(1), at(2), at(1), at(3), at(2)});
    }
    auto& outside = gate.Add<MeshCollider>();
    outside.SetMesh(std::move(ring), std::move(triangles));
    outside.is_trigger = true;
    auto& way_out = gate.Add<game::InteractableObject>();
    way_out.interactionRadius = game::TransitionRadius::DISTANCE;
    auto& opens = gate.Add<game::AffectObjectInProgression>();
    opens.missionIndex = kFirstMission;
    opens.missionObjectiveIndex = kGoOutside;
    const auto open = [&doorway, &tap_zone, &way_out] {
        doorway.SetTransitionResponsive(true);
        tap_zone.SetEnabled(true);
        // Reaching it leads out, also for a player who has not left the doorway since coming in by it.
        way_out.Action.Bind(doorway, &game::TransitionRadius::TransitionToScene);
    };
    opens.m_affectAction.Bind(doorway, open);
    gate.Add<OpenUnlessOnTheGardenSteps>().open = open;
    return gate;
}

void BuildTutorial() {
    BuildGardenGround();
    const Ref<Object> apple = BuildApple();
    Object& gate = BuildGate();
    NewObject("WorldGrid").Add<game::WorldGrid>();
    BuildCameraRig();
    if (const Ref<Object> player = game::Skin::LoadSkin(game::Skin::CHARACTER_SKIN::DARK, true))
        player->name = "Player";
    Object& hud = BuildHud({.open_world = true});
    BuildDialogBubble();
    BuildMissionCompletePanel();
    auto& missions = NewObject("MissionManager").Add<game::MissionManager>();
    MissionTargets targets;
    targets.apple = apple;
    targets.way_out = &gate;
    targets.eat_button = hud.FindDescendant("EatButton");
    missions.m_missions = TownMissions(targets);
    BuildMissionBubble(missions);
    BuildQuestArrow();
    auto& manager = NewObject("GameManager").Add<game::GameManager>();
    manager.scene_type = Scene::TUTORIAL;
    // The player starts in the gateway it came in by, turned round to the camera outside it, so the child is greeted
    // by its face rather than its back; the apple it walks to first lies straight behind.
    Object& start = gate.AddChild("PlayerStart");
    start.SetLocalEuler({0, 180, 0});
    manager.m_customPlayerStartPositionCont = &start;
    NewObject("FrameRateMeter").Add<Kestrune::SceneFPSTracker>();
    Instantiate(Templates::Load("WalkCursor"));
    NewObject("TapInput").Add<game::ObjectSelector>();
}

const SceneRegistration kTutorial{{.index = 21, .name = "Tutorial", .build = BuildTutorial}};

}  // namespace

}  // namespace content
