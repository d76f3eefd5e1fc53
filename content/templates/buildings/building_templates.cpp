// The six buildings the player builds, each with its construction site, countdown, burst, doorway and owner, and
// the path tile that joins them.

#include "content/templates/buildings/building_templates.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/models/building_models.h"
#include "content/models/car_models.h"
#include "content/screens/game_ui.h"
#include "content/templates/ui/resource_icons.h"
#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/grid/ocuppied_zone.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/transition_radius.h"
#include "game/minigames/cars/car_templates_list.h"
#include "game/world/building/building.h"
#include "game/world/building/building_timer.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/resources/resource_system.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;
using game::Building;
using Scene = game::SceneList::SCENE_INDEX;
using Owner = game::Character::NPC_TYPE;
using Type = game::ResourceSystem::RESOURCE_TYPE;

const Layer kBlocking{"Buildings"};
const Layer kInteractable{"Interactable"};

GraphRef PopInGraph() {
    static const GraphRef graph = [] {
        auto idle = std::make_shared<Clip>("Idle");
        idle->Scale("", Curve::Constant(1), Curve::Constant(1), Curve::Constant(1));
        auto pop = std::make_shared<Clip>("PopIn");
        const Curve wide = Curve::Smooth({{0, 0.2f}, {0.22f, 1.15f}, {0.34f, 0.95f}, {0.45f, 1}});
        const Curve tall = Curve::Smooth({{0, 0.1f}, {0.18f, 1.25f}, {0.32f, 0.92f}, {0.45f, 1}});
        pop->Scale("", wide, tall, wide);
        return std::make_shared<const AnimatorGraph>(AnimatorGraph{
            .layers = {{
                .states =
                    {{.name = "Idle", .clip = idle},
                     {.name = "PopIn", .clip = pop, .transitions = {{.to = "Idle", .exit_time = 1, .duration = 0}}}},
                .any_state = {{.to = "PopIn", .conditions = {Condition::Trigger("PopIn")}, .duration = 0}},
            }}});
    }();
    return graph;
}

// The site's crane swings to and fro while it stands; "Destroy" squashes it into the ground.
GraphRef SiteGraph() {
    static const GraphRef graph = [] {
        auto work = std::make_shared<Clip>("Working", ClipWrap::Loop);
        work->Rotation("Crane", {}, Curve::Smooth({{0, -20}, {1.5f, 25}, {3, -20}}), {});
        auto gone = std::make_shared<Clip>("Destroy");
        const Curve flat = Curve::Smooth({{0, 1}, {0.12f, 1.1f}, {0.5f, 0}});
        gone->Scale("", Curve::Smooth({{0, 1}, {0.12f, 1.1f}, {0.5f, 1.2f}}), flat,
                    Curve::Smooth({{0, 1}, {0.12f, 1.1f}, {0.5f, 1.2f}}));
        return std::make_shared<const AnimatorGraph>(AnimatorGraph{
            .layers = {{
                .states = {{.name = "Working", .clip = work}, {.name = "Destroy", .clip = gone}},
                .any_state = {{.to = "Destroy", .conditions = {Condition::Trigger("Destroy")}, .duration = 0}},
            }}});
    }();
    return graph;
}

void BuildSite(Object& root) {
    kit::AddModel(root, models::ConstructionSite());
    kit::AddDustPuff(root).object().SetLocalPosition({0, 0.2f, -1});
    root.Add<Animator>().graph = SiteGraph();
}

// Keeps the countdown card in sight: at the screen's edge while its building is out of view, with a finger that points
// the way there, and slid sideways towards the middle off the HUD's buttons, counters and mission card that it would
// stand under. Only the card moves: the timer itself stays over its building.
class CardInSight final : public Component {
public:
    Ref<RectTransform> card;
    Ref<Text> finger;  // a hand on the card, shown only while the building is out of view

private:
    static constexpr float kGap = 8;           // pixels
    static constexpr float kFingerOut = 40;    // card units from the card's edge to the finger's middle
    static constexpr float kFingerRoom = 70;   // card units beyond the card's edge that the finger takes up
    static constexpr float kAwayScale = 1.5f;  // the card pinned at the edge reads from across the screen

    static std::vector<Rect> InTheWay() {
        std::vector<Rect> rects;
        const auto add = [&](const Ref<Object>& object) {
            if (object && object->IsActive())
                if (const Ref<RectTransform> rect = object->Get<RectTransform>()) rects.push_back(rect->ScreenRect());
        };
        for (const Ref<Button>& button : game::UISystem::itself->object().GetAllInChildren<Button>())
            add(&button->object());
        if (const game::ResourceSystem* counters = game::ResourceSystem::itself.get()) {
            for (const Ref<Object>& counter :
                 {counters->woodPlaceholderUI, counters->stonePlaceholderUI, counters->coinPlaceholderUI})
                add(counter);
        }
        if (const game::MissionManager* missions = game::MissionManager::itself.get();
            missions && missions->m_missionHeadlineBubble)
            add(&missions->m_missionHeadlineBubble->object());
        return rects;
    }

    // The hand that points nearest the way, turned the rest of it, beside the card on the building's side.
    void Point(Vec2 way) {
        static constexpr const char* kHands[] = {"👉", "👆", "👈", "👇"};
        const float degrees = std::atan2(way.y, way.x) * kRadToDeg;
        const int quarter = static_cast<int>(std::lround(degrees / 90));
        const char* hand = kHands[(quarter + 4) % 4];
        if (finger->GetText() != hand) finger->SetText(hand);
        const Ref<RectTransform> place = finger->object().Get<RectTransform>();
        place->SetAnchoredPosition(FingerOffset(way));
        place->SetLocalRotation(degrees - 90.f * static_cast<float>(quarter));
    }
    Vec2 FingerOffset(Vec2 way) const {
        const Vec2 half = card->Size() / 2.f;
        return {way.x * (half.x + kFingerOut), way.y * (half.y + kFingerOut)};
    }

    void OnLateUpdate() override {
        if (!card || !card->object().IsActive() || !game::UISystem::itself) return;
        const Rect seen = card->ScreenRect();
        if (seen.width <= 0) return;
        const float scale = card->LocalScale().x;
        const float per_unit = seen.width / (card->Size().x * scale);  // pixels per card unit
        Rect home = seen;
        home.x -= card->AnchoredPosition().x * per_unit;
        home.y -= card->AnchoredPosition().y * per_unit;
        const Vec2 screen = Screen::Size();
        const Vec2 over = home.Center();
        const bool away = over.x < 0 || over.y < 0 || over.x > screen.x || over.y > screen.y;
        // Pinned at the edge on the building's side, with room for the finger beyond the card.
        const float room = away ? kFingerRoom * per_unit * scale : kGap;
        Vec2 shift{std::clamp(home.x, room, std::max(room, screen.x - room - home.width)) - home.x,
                   std::clamp(home.y, room, std::max(room, screen.y - room - home.height)) - home.y};
        const auto way = [&] { return Normalized(over - (home.Center() + shift)); };
        // The card, with its finger while the building is away.
        const auto body = [&] {
            Rect now{home.x + shift.x, home.y + shift.y, home.width, home.height};
            if (!away) return now;
            const Vec2 tip = now.Center() + FingerOffset(way()) * per_unit * scale;
            const float reach = kFingerRoom * per_unit * scale / 2;
            const Vec2 low = glm::min(Vec2{now.x, now.y}, tip - reach), high = glm::max(now.Max(), tip + reach);
            return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
        };
        const float middle = screen.x / 2;
        const std::vector<Rect> hud = InTheWay();
        // Twice over: a slide off one button can take the card under its neighbour in the column.
        for (int pass = 0; pass < 2; ++pass) {
            for (const Rect& other : hud) {
                const Rect now = body();
                if (!now.Overlaps(other)) continue;
                shift.x += other.Center().x > middle ? other.x - kGap - now.Max().x : other.Max().x + kGap - now.x;
            }
        }
        card->SetAnchoredPosition(shift / per_unit);
        card->SetLocalScale(Vec3(away ? kAwayScale : 1, away ? kAwayScale : 1, 1));
        // A card slid down the screen, its finger below it, sinks towards the ground: the timer is drawn nearer the
        // camera, along its view, which an orthographic view shows in the same place.
        if (const Ref<Camera> camera = Camera::Main()) {
            const float below = std::max(0.f, -shift.y) + (away ? kFingerRoom * per_unit * scale : 0);
            const float pull = shift == Vec2{} ? 0 : 2 * below * 2 * camera->orthographic_size / screen.y + 1;
            object().SetPosition(object().Position() + camera->object().Forward() * (pulled_ - pull));
            pulled_ = pull;
        }
        if (!finger) return;
        finger->object().SetActive(away);
        if (away) Point(way());
    }

    float pulled_ = 0;  // world units towards the camera
};

// A countdown card over the site that faces the camera: an hourglass, a filling bar and the time left.
void BuildTimer(Object& root) {
    root.Add<RectTransform>().SetSizeDelta({200, 84});
    root.Add<Canvas>().SetWorld({.scale = 0.009f});
    Object& card = game_ui::Panel(root, "TimerCard", {{0.5f, 0.5f}, {0, 0}, {200, 84}}, game_ui::colors::kCream);
    game_ui::Label(card, "⏳", 40).object().Get<RectTransform>()->Place({0, 0.5f}, {34, 0}, {60, 60});
    Object& bar = card.AddChild("Bar");
    bar.Add<RectTransform>().Place({0.5f, 0}, {24, 20}, {120, 20});
    bar.Add<Image>()
        .SetSprite(game_ui::RoundedSprite(10))
        .SetType(ImageType::Sliced)
        .SetColor(p::Shade(p::kCream, 0.2f));
    Object& fill = bar.AddChild("Fill");
    auto& fill_rect = fill.Add<RectTransform>();
    fill_rect.Stretch();
    fill.Add<Image>().SetSprite(game_ui::RoundedSprite(10)).SetType(ImageType::Sliced).SetColor(p::kGrass);
    auto& slider = bar.Add<Slider>();
    slider.fill_rect = &fill_rect;
    slider.SetInteractable(false);
    Text& label = game_ui::Label(card, "", 30);
    label.object().Get<RectTransform>()->Place({0.5f, 1}, {24, -26}, {130, 40});
    auto& timer = root.Add<game::BuildingTimer>();
    timer.m_timeFiller = &slider;
    timer.m_textTimer = &label;
    timer.m_timerVisual = &card;
    Text& finger = game_ui::Label(card, "👉", 52);
    finger.object().name = "TowardTheSite";
    finger.object().Get<RectTransform>()->Place({0.5f, 0.5f}, {}, {64, 64});
    finger.object().SetActive(false);
    auto& in_sight = root.Add<CardInSight>();
    in_sight.card = card.Get<RectTransform>();
    in_sight.finger = &finger;
}

void BuildBurst(Object& root) {
    kit::AddSparkleBurst(root);
    kit::AddConfetti(root);
}

// A flat 2 × 2 quad in its own x-y plane, its face towards −z; standing it at (90, 0, angle) lays it on the ground.
std::shared_ptr<Mesh> TileMesh() {
    static const std::shared_ptr<Mesh> mesh = [] {
        auto made = std::make_shared<Mesh>("PathTile");
        made->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        made->normals.assign(4, {0, 0, -1});
        made->colors.assign(4, Color{1, 1, 1, 1});
        made->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        made->sub_meshes = {{0, 1, 2, 0, 2, 3}};
        made->RecalculateBounds();
        return made;
    }();
    return mesh;
}

void BuildPathTile(Object& root) {
    // The tile covers the four nodes round the corner it stands on.
    Object& face = root.AddChild("Tile", {-0.5f, 0, -0.5f});
    face.SetLocalEuler({90, 0, 0});
    auto& renderer = face.Add<MeshRenderer>();
    renderer.mesh = TileMesh();
    renderer.materials = {PathMaterial(models::PathShape::Straight)};
    renderer.cast_shadows = false;
}

// Something drawn with the building beside its door, such as a fuel pump: a tap on it walks up to it and does not
// take the child in, as a tap on the door would. Centre and size in the building's space.
struct ByTheDoor {
    const char* name;
    Vec3 at;
    Vec3 size;
};

struct Plan {
    const char* name;
    const kit::Model& (*model)();
    game::Vec2Int size;
    Vec2 body;          // the solid part, in units, from the back
    float depth_front;  // where the front wall stands, −z
    Scene interior;
    Owner owner;
    int build_seconds;
    std::vector<std::pair<Type, int>> cost;
    std::vector<ByTheDoor> by_the_door = {};
};

void BuildBuilding(Object& root, const Plan& plan) {
    auto& building = root.Add<Building>();
    building.buildingSize = plan.size;
    for (const auto& [type, count] : plan.cost) building.m_resourceNeeded.emplace_back(type, count);
    building.sceneTransition = plan.interior;
    building.m_houseOwner = plan.owner;
    building.buildTime = plan.build_seconds;
    building.m_constructionSite = Templates::Load("BuildingParts/ConstructionSite");
    building.m_buildingTimer = Templates::Load("BuildingParts/Timer");
    building.m_builtParticle = Templates::Load("BuildingParts/Burst");
    // The path leaves from the lawn before the door, clear of the footprint.
    building.pathConnectionNode = {0, -(plan.size.y / 2 + 2)};

    Object& model = root.AddChild("Model");
    kit::AddModel(model, plan.model());
    building.m_buildingPlaceholder = &model;
    auto& animator = model.Add<Animator>();
    animator.graph = PopInGraph();
    building.m_animator = &animator;
    for (const ByTheDoor& thing : plan.by_the_door) {
        Object& tapped = model.AddChild(thing.name, thing.at);
        tapped.layer = kInteractable;
        auto& box = tapped.Add<BoxCollider>();
        box.size = thing.size;
        box.is_trigger = true;
        tapped.Add<game::InteractableObject>();
    }

    Object& shadow = root.AddChild("Shadow");
    kit::AddModel(shadow, models::BuildingShadow({plan.size.x + 0.6f, plan.size.y + 0.6f}));
    building.m_buildingShadow = &shadow;

    Object& arrow = root.AddChild("Arrow", {0, 3.6f, 0});
    static const kit::Model marker = [] {
        kit::Model m("BuildArrow", 31);
        m.Part("").Cone(0.4f, 0.7f, 10).Turn({180, 0, 0}).Color(p::kYellow);
        return m;
    }();
    kit::AddModel(arrow, marker);
    building.m_ArrowPlaceholder = &arrow;

    const float back = plan.size.y / 2.f;
    const float body_z = back - plan.body.y / 2;
    Object& colliders = root.AddChild("Colliders", {0, 1, body_z});
    colliders.layer = kBlocking;
    colliders.Add<BoxCollider>().size = {plan.body.x, 2, plan.body.y};
    building.m_colliders = &colliders;

    Object& zone = root.AddChild("OccupiedZone", {0, 1, body_z});
    zone.layer = Layer::IgnoreRaycast();
    auto& zone_box = zone.Add<BoxCollider>();
    zone_box.size = {plan.body.x, 2, plan.body.y};
    zone_box.is_trigger = true;
    zone.Add<game::OcuppiedZone>().m_occupiedZone = {&zone_box};
    zone.SetActive(false);
    building.m_ocuppiedZone = zone.Get<game::OcuppiedZone>();

    // The doorway stands on the step in front of the door, on a child: a path tile clears interactables it is
    // laid over, and never the building's own.
    Object& door = root.AddChild("Entrance", {0, 0, -plan.depth_front - 0.45f});
    door.Add<game::TransitionRadius>().to_scene = plan.interior;
    building.entrance_object = &door;

    Object& spot = root.AddChild("OwnerSpot", {-1.2f, 0, -plan.depth_front - 1.2f});
    spot.SetLocalEuler({0, 180, 0});
    building.m_characterPlaceholder = &spot;
}

const Plan kGarage{"Garage",
                   models::Garage,
                   {4, 4},
                   {3.4f, 3},
                   1.5f,
                   Scene::GARAGE,
                   Owner::MECHANIC,
                   30,
                   {{Type::WOOD, 6}, {Type::STONE, 4}}};
const Plan kFuel{
    "FuelStation",
    models::FuelStation,
    {4, 4},
    {2.2f, 2},
    1.9f,
    Scene::FUEL_STATION,
    Owner::REFUELLER,
    40,
    {{Type::WOOD, 5}, {Type::STONE, 5}, {Type::COIN, 20}},
    {{"LeftPump", {-0.8f, 0.5f, -1.2f}, {0.45f, 1, 0.42f}}, {"RightPump", {0.8f, 0.5f, -1.2f}, {0.45f, 1, 0.42f}}}};
const Plan kGuest{"GuestHouse",
                  models::GuestHouse,
                  {4, 4},
                  {3.2f, 2.8f},
                  1.4f,
                  Scene::GUEST_HOUSE,
                  Owner::CASUAL,
                  45,
                  {{Type::WOOD, 8}, {Type::STONE, 4}}};
const Plan kFishing{"FishingHut",
                    models::FishingHut,
                    {4, 4},
                    {3, 2.8f},
                    1.3f,
                    Scene::FISHING_HUT,
                    Owner::FISHERMAN,
                    30,
                    {{Type::WOOD, 6}, {Type::COIN, 10}}};
const Plan kBath{"BathHouse",
                 models::BathHouse,
                 {4, 4},
                 {3.2f, 2.8f},
                 1.4f,
                 Scene::BATH_HOUSE,
                 Owner::BATHMAN,
                 50,
                 {{Type::WOOD, 6}, {Type::STONE, 6}, {Type::COIN, 20}},
                 {{"Duck", {0.9f, 0.28f, -1.8f}, {0.42f, 0.5f, 0.5f}}}};
const Plan kMall{"Mall",           models::Mall, {6, 4},
                 {5.4f, 3},        1.5f,         Scene::MALL,
                 Owner::MALL_GIRL, 60,           {{Type::WOOD, 10}, {Type::STONE, 8}, {Type::COIN, 40}}};

const Template kSiteTemplate{"BuildingParts/ConstructionSite", BuildSite};
const Template kTimerTemplate{"BuildingParts/Timer", BuildTimer};
const Template kBurstTemplate{"BuildingParts/Burst", BuildBurst};
const Template kTileTemplate{"BuildingParts/PathTile", BuildPathTile};

// The garage parks the player's car beside itself when it is built.
void BuildGarage(Object& root) {
    BuildBuilding(root, kGarage);
    auto& cars = root.Add<game::CarTemplatesList>();
    for (const char* name : models::kCarNames) cars.car_paths.push_back(std::string("MapCars/") + name);
    root.Get<Building>()->object_to_add = Templates::Load(cars.car_paths.front());
}

const Template kGarageTemplate{"Buildings/Garage", BuildGarage};
const Template kFuelTemplate{"Buildings/FuelStation", [](Object& root) { BuildBuilding(root, kFuel); }};
const Template kGuestTemplate{"Buildings/GuestHouse", [](Object& root) { BuildBuilding(root, kGuest); }};
const Template kFishingTemplate{"Buildings/FishingHut", [](Object& root) { BuildBuilding(root, kFishing); }};
const Template kBathTemplate{"Buildings/BathHouse", [](Object& root) { BuildBuilding(root, kBath); }};
const Template kMallTemplate{"Buildings/Mall", [](Object& root) { BuildBuilding(root, kMall); }};

}  // namespace

std::shared_ptr<Material> PathMaterial(models::PathShape shape) {
    static std::array<std::shared_ptr<Material>, 5> made;
    std::shared_ptr<Material>& material = made[static_cast<int>(shape)];
    if (material) return material;
    material = std::make_shared<Material>("PathTile");
    material->queue = RenderQueue::AlphaTest;
    material->SetTexture("texture", models::PathTexture(shape));
    return material;
}

}  // namespace content
