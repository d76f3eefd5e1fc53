// The town square: a paved round with a fountain in the middle, benches, lamps and flower beds, the bakery on its
// north side with its door to the bakery's room, and the inhabitants who live, sit and stroll about it. Also the
// inhabitants' manager, which must be made before any of them, and the food lying about for their requests.

#include <cmath>

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/kit/showcase.h"
#include "content/models/town_models.h"
#include "content/scenes/town/town.h"
#include "content/templates/food_items.h"
#include "content/templates/townsfolk_templates.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/core/grid/ocuppied_zone.h"
#include "game/core/hud/pause_screen.h"
#include "game/core/manager/transition_radius.h"
#include "game/world/characters/npc_manager.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/objects/object_map_data.h"
#include "sdk/core/saved_data/saved_data.h"

namespace content::town {

namespace {

using namespace engine;
namespace p = kit::palette;
using Type = game::Character::NPC_TYPE;
using Item = game::PickableItem::ITEM_TYPE;

constexpr Vec3 kPlaza{-10, 0, 4};
constexpr float kPlazaRadius = 5;
constexpr Vec3 kBakery{-10, 0, 12};
// Persistent ids of the square's loose food: apart from every other area's.
constexpr int kFirstFoodId = 6100;

const kit::Model& Plaza() {
    static const kit::Model model = [] {
        kit::Model m("Plaza", 61);
        m.LieFlat();  // a lean would sink half of it into the lawn
        kit::PartBuilder& stones = m.Part("");
        stones.Ellipsoid({kPlazaRadius, 0.025f, kPlazaRadius}, 40).Color(p::Lighten(p::kSand, 0.15f)).NoShadows();
        // Rings of paving stones, each a little different.
        for (int ring = 1; ring <= 4; ++ring) {
            const float radius = static_cast<float>(ring) * 1.15f;
            const int count = ring * 7;
            for (int i = 0; i < count; ++i) {
                const float a = glm::radians(360.f * (static_cast<float>(i) + 0.5f * static_cast<float>(ring)) /
                                             static_cast<float>(count));
                stones.Box({0.62f, 0.04f, 0.42f}, 0.04f)
                    .At({radius * std::sin(a), 0.035f, radius * std::cos(a)})
                    .Turn({0, glm::degrees(a), 0})
                    .Color(i % 3 == 0 ? p::kStone : p::Lighten(p::kStone, 0.25f))
                    .NoShadows();
            }
        }
        return m;
    }();
    return model;
}

const kit::Model& Fountain() {
    static const kit::Model model = [] {
        kit::Model m("Fountain", 62);
        kit::PartBuilder& stone = m.Part("Basin").SolidBox({0, 0.3f, 0}, {2.6f, 0.6f, 2.6f});
        const Vec2 basin[] = {{0, 0.05f},     {1.1f, 0.05f}, {1.3f, 0.1f}, {1.32f, 0.5f},
                              {1.15f, 0.55f}, {1.1f, 0.3f},  {0, 0.3f}};
        stone.Lathe(basin, 28).Color(p::Lighten(p::kStone, 0.2f));
        stone.Ellipsoid({1.1f, 0.04f, 1.1f}, 20).At({0, 0.42f, 0}).Color(p::kWater);
        const Vec2 column[] = {{0, 0.3f}, {0.22f, 0.3f}, {0.16f, 0.8f}, {0.5f, 1.05f}, {0.52f, 1.15f}, {0, 1.12f}};
        stone.Lathe(column, 16).Color(p::Lighten(p::kStone, 0.3f));
        stone.Ellipsoid({0.42f, 0.03f, 0.42f}, 14).At({0, 1.12f, 0}).Color(p::kWater);
        stone.Ball(0.12f, 10).At({0, 1.28f, 0}).Color(p::kTeal);
        // The jet and the drops that fall from the top bowl.
        kit::PartBuilder& water = m.Part("Water");
        water.Capsule(0.06f, 0.5f, 8).At({0, 1.35f, 0}).Color(p::kFoam).NoShadows();
        for (int i = 0; i < 6; ++i) {
            const float a = glm::radians(60.f * static_cast<float>(i));
            water.Ellipsoid({0.05f, 0.12f, 0.05f}, 6)
                .At({0.55f * std::sin(a), 0.85f, 0.55f * std::cos(a)})
                .Color(p::Lighten(p::kWater, 0.3f))
                .NoShadows();
        }
        return m;
    }();
    return model;
}

const kit::Model& Bench() {
    static const kit::Model model = [] {
        kit::Model m("Bench", 63);
        kit::PartBuilder& bench = m.Part("").SolidBox({0, 0.3f, 0}, {1.4f, 0.6f, 0.5f});
        for (int slat = 0; slat < 3; ++slat) {
            bench.Box({1.4f, 0.06f, 0.14f}, 0.03f)
                .At({0, 0.36f, -0.15f + 0.15f * static_cast<float>(slat)})
                .Color(slat % 2 ? p::kWood : p::Shade(p::kWood, 0.1f));
        }
        for (int slat = 0; slat < 2; ++slat) {
            bench.Box({1.4f, 0.12f, 0.05f}, 0.03f)
                .At({0, 0.55f + 0.16f * static_cast<float>(slat), 0.24f})
                .Turn({-10, 0, 0})
                .Color(p::kWood);
        }
        for (float side : {-0.58f, 0.58f}) {
            bench.Box({0.08f, 0.36f, 0.42f}, 0.03f).At({side, 0.18f, 0}).Color(p::kRoofBlue);
            bench.Box({0.08f, 0.5f, 0.06f}, 0.03f).At({side, 0.6f, 0.25f}).Color(p::kRoofBlue);
        }
        return m;
    }();
    return model;
}

const kit::Model& Lamp() {
    static const kit::Model model = [] {
        kit::Model m("Lamp", 64);
        kit::PartBuilder& lamp = m.Part("").SolidBox({0, 1, 0}, {0.3f, 2, 0.3f});
        const Vec2 foot[] = {{0, 0}, {0.16f, 0}, {0.1f, 0.2f}, {0, 0.2f}};
        lamp.Lathe(foot, 10).Color(p::kRoofBlue);
        lamp.Capsule(0.05f, 1.7f, 8).At({0, 0.15f, 0}).Color(p::kRoofBlue);
        lamp.Ellipsoid({0.2f, 0.24f, 0.2f}, 10).At({0, 1.95f, 0}).Color(p::Lighten(p::kYellow, 0.4f)).NoShadows();
        lamp.Cone(0.25f, 0.18f, 8).At({0, 2.15f, 0}).Color(p::kRoofBlue);
        lamp.Ball(0.05f, 6).At({0, 2.35f, 0}).Color(p::kRoofBlue);
        return m;
    }();
    return model;
}

const kit::Model& FlowerBed() {
    static const kit::Model model = [] {
        kit::Model m("FlowerBed", 65);
        kit::PartBuilder& bed = m.Part("");
        bed.Box({1.8f, 0.22f, 0.9f}, 0.08f).At({0, 0.11f, 0}).Color(p::kWood);
        bed.Box({1.65f, 0.08f, 0.75f}, 0.05f).At({0, 0.21f, 0}).Color(p::kSoil);
        const Color petals[] = {p::kRed, p::kYellow, p::kPink, p::kPurple, p::kOrange};
        for (int i = 0; i < 10; ++i) {
            const float x = -0.65f + 0.145f * static_cast<float>(i);
            const float z = (i % 2 ? 0.17f : -0.17f);
            bed.Capsule(0.015f, 0.22f, 4).At({x, 0.22f, z}).Color(p::kGrassDark);
            bed.Ball(0.075f, 6).At({x, 0.47f, z}).Color(petals[i % 5]);
            bed.Ball(0.03f, 5).At({x, 0.5f, z - 0.05f}).Color(p::kCream);
        }
        return m;
    }();
    return model;
}

const kit::Model& DoorMat() {
    static const kit::Model model = [] {
        kit::Model m("DoorMat", 66);
        m.ground_fade = 0;
        m.tilt = 0;
        kit::PartBuilder& mat = m.Part("");
        mat.Box({1.0f, 0.03f, 0.6f}, 0.03f).At({0, 0.02f, 0}).Color(p::kRed).NoShadows();
        mat.Box({0.8f, 0.035f, 0.42f}, 0.02f).At({0, 0.025f, 0}).Color(p::kYellow).NoShadows();
        return m;
    }();
    return model;
}

void BuildPlaza() {
    Place(Plaza(), "Plaza", {kPlaza});
    Object& fountain = Place(Fountain(), "Fountain", {kPlaza});
    fountain.layer = kBlocking;
    Object& sparkle = fountain.AddChild("Spray", {0, 1.6f, 0});
    kit::AddSplash(sparkle);
    AddBlocker("FountainZone", kBlocking, kPlaza + Vec3{0, 0.3f, 0}, {2.6f, 0.6f, 2.6f});
    // Benches face the fountain from four sides; lamps stand between them. Walks go round their solids.
    const auto solid = [](Object& piece) {
        auto& zone = piece.Add<game::OcuppiedZone>();
        zone.m_occupiedZone = {piece.Get<BoxCollider>()};
        zone.marksTouchedCells = true;
    };
    for (int i = 0; i < 4; ++i) {
        const float a = 45.f + 90.f * static_cast<float>(i);
        const Vec3 out{std::sin(glm::radians(a)), 0, std::cos(glm::radians(a))};
        solid(Place(Bench(), "Bench", {kPlaza + out * 3.6f, a}));
        Object& lamp = Place(Lamp(), "Lamp", {kPlaza + Vec3{out.z, 0, -out.x} * 4.6f});
        solid(lamp);
        // Close up, a lamp fills enough of the picture to hide a child's face behind it: it turns see-through then,
        // as a house does. The box is wider than the post, since the child's line to the camera leaves from the feet.
        AddSeeThrough(lamp, {0, 1.25f, 0}, {0.8f, 2.6f, 0.8f});
    }
    const Vec3 beds[] = {{-15, 0, -1}, {-5, 0, -1}, {-15, 0, 9}, {-5, 0, 9}};
    for (const Vec3& bed : beds) Place(FlowerBed(), "FlowerBed", {bed, bed.x < -10 ? 20.f : -20.f});
}

// A house the camera looks over: its walls are drawn see-through while they hide the player.
Object& BuildHouse(Vec3 position, float yaw) {
    Object& house = NewObject("House", position);
    house.SetLocalEuler({0, yaw, 0});
    Object& walls = house.AddChild("Walls");
    models::BuildHouse(walls);
    walls.SetLayerRecursively(Layer::IgnoreRaycast());
    Object& solid = house.AddChild("Solid", {0, 1.5f, 0});
    solid.layer = kBlocking;
    auto& box = solid.Add<BoxCollider>();
    box.size = {3.2f, 3, 3.2f};
    house.Add<game::OcuppiedZone>().m_occupiedZone = {&box};
    return house;
}

void BuildBakery() {
    Object& bakery = BuildHouse(kBakery, 0);
    bakery.name = "Bakery";
    Object& door = NewObject("BakeryDoor", kBakery + Vec3{0, 0, -2.1f});
    Place(DoorMat(), "BakeryDoorMat", {door.Position()});
    auto& doorway = door.Add<game::TransitionRadius>();
    doorway.to_scene = game::SceneList::SCENE_INDEX::BAKERY;
    AddDoorwayGlow(door, doorway);
}

// Stood facing the heading `yaw`, as a character faces its Forward(): about 180 shows the camera, which looks north,
// the face.
Object& Resident(std::string name, Vec3 at, float yaw, const InhabitantOptions& options) {
    Object& root = NewObject(std::move(name), at);
    root.SetLocalEuler({0, yaw, 0});
    BuildInhabitant(root, options);
    return root;
}

Object& Neighbour(std::string_view id, Vec3 at, float yaw) {
    Object& neighbour = Instantiate(Templates::Load("Characters/" + std::string(id)), at, Euler(0, yaw, 0));
    return neighbour;
}

Object& Food(Item type, Vec3 at, int id) {
    Object& item = Instantiate(Templates::Load(FoodTemplatePath(FindFood(type))), at, Euler(0, 37.f * id, 0));
    auto& data = item.Add<game::ObjectMapData>();
    data.persistentID = id;
    data.isSet = true;
    item.Get<game::InteractableObject>()->m_objectData = &data;
    return item;
}

}  // namespace

void BuildInhabitantsManager() {
    auto& manager = NewObject("NPCManager").Add<game::NPCManager>();
    SetFoodIcons(manager);
}

SquareFolk BuildSquare() {
    BuildPlaza();
    BuildBakery();

    SquareFolk folk;
    folk.mayor = &Resident("Mayor", kPlaza + Vec3{0, 0, -2.4f}, 180,
                           {.id = "Mayor", .lines = {"Welcome to our town!", "Isn't it a sunny day?"}, .walks = false});
    folk.woodcutter = &Resident("Bram", {-15, 0, -3}, 160, {.id = "Woodcutter", .walks = false});
    folk.gardener = &Resident("Pip", {-5.5f, 0, 7.5f}, -160, {.id = "Gardener", .walks = false});
    folk.baker = &Resident("AuntieBun", kBakery + Vec3{1.8f, 0, -2.2f}, -160,
                           {.id = "Baker", .type = Type::BAKER, .lines = {"Mmm! Smell my fresh bread!"}});
    folk.racer = &Resident("Zoom", {-4.5f, 0, 2}, -120,
                           {.id = "Mechanic", .type = Type::MECHANIC, .lines = {"Vroom vroom! Shall we race?"}});
    folk.tailor = &Resident("Tilly", {-15.5f, 0, 6}, 135,
                            {.id = "MallGirl", .type = Type::MALL_GIRL, .lines = {"I love trying on hats!"}});
    folk.captain = &Resident("CaptainGill", {-3.6f, 0, -22}, 90,
                             {.id = "Fisherman", .type = Type::FISHERMAN, .lines = {"The fish are jumping today!"}});
    folk.sportsman = &Resident("Ace", {-13.5f, 0, 9.2f}, 160,
                               {.id = "Sportsman", .type = Type::SPORTSMAN, .lines = {"Do you want to play tennis?"}});
    folk.seeker = &Resident("Peek", {-6.8f, 0, 9.4f}, -165,
                            {.id = "HideNSeeker",
                             .type = Type::HIDE_N_SEEKER,
                             .lines = {"Which box hides the prize?", "Do you want to guess?"}});
    // Clear of the big tree, whose trunk she stood in, under its crown, where a tap on her was one on the tree.
    Resident("Flo", {-5.8f, 0, -6}, -135,
             {.id = "Refueller", .type = Type::REFUELLER, .lines = {"Beep beep! Cars need fuel too."}});
    Resident("Marina", {-6, 0, 21.5f}, 180,
             {.id = "Waterkeeper", .type = Type::WATERKEEPER, .lines = {"Splash safely, little one!"}});
    Resident("MrBubbles", {-16.5f, 0, 2}, 120,
             {.id = "Bathman", .type = Type::BATHMAN, .lines = {"Bubbles make everything better!"}});
    // The neighbours stroll about the town once there are houses to walk to.
    Neighbour("Neighbour", kPlaza + Vec3{-2.5f, 0, -1.5f}, 150);
    Neighbour("Kitty", kPlaza + Vec3{2.8f, 0, -0.5f}, -140);
    // On the bench that faces the camera: on one that turns its back to it, its back hid her face in a talk.
    Resident("NanaPlum", kPlaza + Vec3{-2.55f, 0, 2.55f}, 135,
             {.id = "Granny", .lines = {"My, how you have grown!"}, .sitting = true});

    // Food about the square and the edge of the woods, for the neighbours' requests.
    const std::pair<Item, Vec3> foods[] = {
        {Item::APPLE, {-12, 0.2f, -1.5f}},       {Item::CARROT, {-7, 0.2f, -1.8f}}, {Item::PINECONE, {-17, 0.2f, -4}},
        {Item::PINECONE, {-13.2f, 0.2f, -4.3f}}, {Item::PIE, {-9, 0.2f, 6.6f}},     {Item::BANNANA, {-5, 0.2f, 4.5f}},
        {Item::HOTDOG, {-5.5f, 0.2f, -0.5f}},    {Item::MILK, {-11, 0.2f, 6.8f}},   {Item::SOUP, {-14.5f, 0.2f, 3}},
        {Item::BANNANA_BREAD, {-3.5f, 0.2f, 6}}, {Item::APPLE, {-3.5f, 0.2f, 0}},
    };
    int id = kFirstFoodId;
    for (const auto& [type, at] : foods) {
        folk.foods.push_back(Food(type, at, id++).Get<game::InteractableObject>());
    }
    // Not kept in the town's log: the bed blooms again at every visit, so the mission can be played again.
    folk.flower = Templates::Load(FoodTemplatePath(FindFood(Item::FLOWER)));
    // Clear of the benches: one dropped into a bench's end is flung off it and lies tumbled, away from what a tap on
    // it finds.
    for (const Vec3& at : {Vec3{-6.2f, 0.15f, 5.8f}, Vec3{-4.4f, 0.15f, 6.6f}, Vec3{-5.2f, 0.15f, 9.0f}})
        Instantiate(folk.flower, at, Euler(0, at.x * 40, 0));
    // Nor is the pinecone under the pines: Bram asks for one each time the chain comes round again.
    Instantiate(Templates::Load(FoodTemplatePath(FindFood(Item::PINECONE))), {-15.5f, 0.2f, -4.8f}, Euler(0, 30, 0));
    return folk;
}

}  // namespace content::town

namespace content::town {
namespace {

// The map seen from the square, as a returning player standing by the fountain sees it, far zoomed out.
void ShowSquare() {
    Kestrune::SavedData::Init();
    Kestrune::SavedData::SetInt("LastSceneLoaded", 13);
    Kestrune::SavedData::SetJSON("PlayerPosition", R"({"xPos":-10,"yPos":0,"zPos":-0.5})");
    Kestrune::SavedData::SetInt("ZoomIndex", 3);
    engine::Scenes::Load(13);
}

const kit::ShowcaseScreen kSquareShowcase{"town-square", ShowSquare};

// The same town with its pause panel open, as the corner button opens it once the pause has started and put its panel
// away.
class PressPause final : public engine::Component {
    void OnUpdate() override {
        const engine::Ref<game::PauseScreen> pause = game::PauseScreen::itself;
        if (!pause || !pause->m_toggleButton || !pause->m_panel || pause->m_panel->IsActive()) return;
        pause->m_toggleButton->on_click.Invoke();
        Destroy(&object());
    }
};

const kit::ShowcaseScreen kPausedShowcase{"town-pause", [] {
                                              engine::Object& presser = engine::NewObject("PressPause");
                                              presser.Add<PressPause>();
                                              engine::Scenes::KeepAcrossLoads(presser);
                                              ShowSquare();
                                          }};

}  // namespace
}  // namespace content::town
