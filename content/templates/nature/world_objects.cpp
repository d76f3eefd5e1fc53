/*
 * Builds trees, rocks, loot, gift boxes, butterflies and crates out of models, colliders, game
 * components and animation graphs. Trees, rocks and loot are templates made at program start;
 * PlaceTree and PlaceRock instantiate theirs and then add what differs per copy, such as the id,
 * while the other Place functions build a new object on the spot. Where a thing can be interacted
 * with, its build function ties the interactable's Action to the game component. The graphs find
 * their parts by child name and report back through named events, so those names must change
 * together with the build functions.
 */
#include "content/templates/nature/world_objects.h"

#include <array>
#include <cmath>
#include <optional>

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/kit/showcase.h"
#include "content/models/nature_objects.h"
#include "content/models/town_models.h"
#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/core/grid/ocuppied_zone.h"
#include "game/core/manager/animator_method_caller.h"
#include "game/world/collection/butterfly.h"
#include "game/world/nature/reward_box_main_map.h"
#include "game/world/nature/rock.h"
#include "game/world/nature/small_props.h"
#include "game/world/nature/tree.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/objects/object_map_data.h"
#include "game/world/resources/lootable_object.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;
using kit::ClipBuilder;
using kit::Condition;
using kit::GraphBuilder;
using Type = game::ResourceSystem::RESOURCE_TYPE;

const Layer kInteractable{"Interactable"};
const Layer kInteractableNonColidable{"InteractableNonColidable"};

// Model parts keep to the default layer: taps go to the object's own collider, which holds the interactable.
Object& Look(Object& parent, const std::string& name, const kit::Model& model, Vec3 at = {}) {
    Object& look = parent.AddChild(name, at);
    look.layer = Layer();
    kit::AddModel(look, model);
    // A model can bring children of its own for its parts, so the layer is spread again after
    // AddModel; setting it on look alone would leave them out.
    look.SetLayerRecursively(Layer());
    return look;
}

// Call this on a placed copy, not in a template's build function, where all copies would start
// from the same id. It adds a component each time, so call it once per object.
void GiveId(Object& root, game::InteractableObject& interactable, int id) {
    auto& data = root.Add<game::ObjectMapData>();
    data.SetCustomPersistentID(id);
    interactable.m_objectData = &data;
}

// --- Trees -------------------------------------------------------------------------------------------------------

GraphRef ChoppedGraph() {
    // One graph, built on first use and shared by both kinds of tree. Its clips animate a child
    // called Model, which BuildTree puts under the object carrying the animator.
    static const GraphRef graph = [] {
        GraphBuilder graph;
        graph.Trigger("Hit").Trigger("Interrupt");
        const ClipRef idle = ClipBuilder("Idle", 2.4f).Loop().Rotate("Model", {{0, {0, 0, -1}}, {1.2f, {0, 0, 1}}});
        const ClipRef hit =
            ClipBuilder("Hit", 0.35f)
                .Rotate(
                    "Model",
                    {{0, {0, 0, 0}}, {0.06f, {0, 0, 6}}, {0.16f, {0, 0, -4}}, {0.26f, {0, 0, 2}}, {0.35f, {0, 0, 0}}})
                .Scale("Model", {{0, {1, 1, 1}}, {0.06f, {1.06f, 0.94f, 1.06f}}, {0.2f, {1, 1, 1}}});
        // Hit is reached from any state with a blend of 0.03 seconds and falls back to Idle when
        // its clip ends; Interrupt goes to Idle without waiting for that.
        graph.Layer("Base")
            .State("Idle", idle)
            .State("Hit", hit)
            .FromAny("Hit", {Condition::Trigger("Hit")}, 0.03f)
            .After("Hit", "Idle")
            .FromAny("Idle", {Condition::Trigger("Interrupt")});
        return graph.Build();
    }();
    return graph;
}

// Tips over with a little wait first, lands with a bounce, drops its wood and sinks away.
GraphRef FallGraph() {
    static const GraphRef graph = [] {
        GraphBuilder graph;
        // The tree leans 7 degrees back by 0.25, hits the ground at 0.85, bounces to -80 and
        // settles at 1.12. Callback comes at 0.9, just after the landing, and CallSecondEvent at
        // 2.15, once the shrinking that ends at 2.1 is over. Moving that second event earlier
        // would remove the tree while it can still be seen.
        const ClipRef fall = ClipBuilder("Fall", 2.2f)
                                 .Rotate("Faller", {{0, {0, 0, 0}},
                                                    {0.25f, {0, 0, 7}},
                                                    {0.85f, {0, 0, -88}},
                                                    {1.0f, {0, 0, -80}},
                                                    {1.12f, {0, 0, -88}}})
                                 .Scale("Faller", {{1.5f, {1, 1, 1}}, {2.1f, {0.02f, 0.02f, 0.02f}}})
                                 .Event(0.9f, "Callback")
                                 .Event(2.15f, "CallSecondEvent");
        graph.Layer("Base").State("Fall", fall);
        return graph.Build();
    }();
    return graph;
}

// Hands game::Tree three versions of the same tree: Static at rest, Dynamic with the chopping
// animation, and Cut with a stump and a trunk that falls. The tree component is added before them
// because the relay and the actions are bound to it.
void BuildTree(Object& root, bool young) {
    root.layer = kInteractable;
    const kit::Model& model = young ? models::YoungTree() : models::Tree();
    const float height = young ? 1.8f : 2.6f;
    auto& body = root.Add<CapsuleCollider>();
    body.radius = young ? 0.35f : 0.5f;
    body.height = height;
    body.center = {0, height / 2, 0};

    auto& interactable = root.Add<game::InteractableObject>();
    interactable.interactionRadius = 1.6f;
    interactable.m_objectToHighlight = &root;
    auto& tree = root.Add<game::Tree>();

    tree.m_staticObject = &Look(root, "Static", model);
    // The trunk stops the player; a tap on the leaves above it is one on the tree too, as a child taps what it sees.
    const Mat4 to_root = glm::inverse(root.WorldMatrix());
    // Empty until the first part with a mesh, whose box starts it; later parts enlarge it.
    // Starting from a zero box would pull the origin in. With no mesh at all it stays empty and no
    // crown is added.
    std::optional<Bounds> drawn;
    for (const Ref<MeshRenderer>& part : tree.m_staticObject->GetAllInChildren<MeshRenderer>()) {
        if (!part->mesh) continue;
        const Bounds bounds = part->mesh->bounds.Transformed(to_root * part->object().WorldMatrix());
        drawn ? drawn->Include(bounds) : void(drawn = bounds);
    }
    // The crown box covers the drawn tree from half the capsule's height upwards. A grown tree
    // drawn up to y = 3 would get a box from 1.3 to 3: size 1.7, centre 2.15. A look that ends
    // below the halfway line gets none, which keeps the size from going negative.
    if (drawn && drawn->max.y > height / 2) {
        const Vec3 low{drawn->min.x, height / 2, drawn->min.z};
        auto& crown = root.Add<BoxCollider>();
        // A trigger, so it takes taps without blocking whoever walks under the leaves.
        crown.is_trigger = true;
        crown.size = drawn->max - low;
        crown.center = (low + drawn->max) * 0.5f;
    }
    Object& dynamic = root.AddChild("Dynamic");
    dynamic.layer = Layer();
    Look(dynamic, "Model", model);
    kit::AddAnimator(dynamic, ChoppedGraph());
    tree.m_dynamicObject = &dynamic;

    Object& cut = root.AddChild("Cut");
    cut.layer = Layer();
    Look(cut, "Stump", models::Stump());
    // The stump stays outside Faller, so only the trunk tips and shrinks, turning about Faller's
    // origin at the foot of the tree.
    Object& faller = cut.AddChild("Faller");
    Look(faller, "Model", model);
    kit::AddAnimator(cut, FallGraph());
    // Passes the fall clip's events on to the tree: first the loot, then the removal. It sits on
    // the same object as the animator that plays the clip.
    auto& relay = cut.Add<game::AnimatorMethodCaller>();
    relay.m_event.Bind(tree, &game::Tree::DropLoot);
    relay.m_secondEvent.Bind(tree, &game::Tree::DestroyTree);
    tree.m_cutObject = &cut;

    Object& leaves = root.AddChild("LeafFX", {0, height * 0.7f, 0});
    tree.m_leafParticle = &kit::AddLeaves(leaves);
    tree.m_LootDropPlaceholder = &root.AddChild("LootDrop", {-1.2f, 0, -0.6f});

    interactable.Action.Bind(tree, &game::Tree::CutTree);
    interactable.InterruptAction.Bind(tree, &game::Tree::Interrupt);
}

const Template kTree{"MapObjects/Tree", [](Object& root) { BuildTree(root, false); }};
const Template kYoungTree{"MapObjects/YoungTree", [](Object& root) { BuildTree(root, true); }};

// --- Rocks -------------------------------------------------------------------------------------------------------

// The rock's start shrinks it to 0.4..0.6, so its look is made large enough to read as a boulder.
constexpr float kRockLookScale = 2.4f;

GraphRef RockGraph() {
    static const GraphRef graph = [] {
        GraphBuilder graph;
        graph.Trigger("Hit");
        // The clips key the scale of the look itself, so they carry its enlargement: at 1 they undid it.
        const float k = kRockLookScale;
        const ClipRef idle = ClipBuilder("Idle", 1).Scale("", {{0, Vec3(k)}});
        // A blow flattens the rock and lets it spring back: at 0.05 seconds it is 1.08 * 2.4 =
        // 2.592 wide and 0.88 * 2.4 = 2.112 high. It ends at the idle scale, so the return to Idle
        // shows no jump.
        const ClipRef hit = ClipBuilder("Hit", 0.3f)
                                .Scale("", {{0, Vec3(k)},
                                            {0.05f, Vec3{1.08f, 0.88f, 1.08f} * k},
                                            {0.15f, Vec3{0.97f, 1.04f, 0.97f} * k},
                                            {0.3f, Vec3(k)}});
        graph.Layer("Base")
            .State("Idle", idle)
            .State("Hit", hit)
            .FromAny("Hit", {Condition::Trigger("Hit")}, 0.02f)
            .After("Hit", "Idle");
        return graph.Build();
    }();
    return graph;
}

void BuildRock(Object& root) {
    root.layer = kInteractable;
    auto& body = root.Add<SphereCollider>();
    // The look is enlarged on the States child, which does not affect a collider on the root, so
    // the constant is multiplied in by hand: radius 1.56, centre at height 0.6.
    body.radius = 0.65f * kRockLookScale;
    body.center = {0, 0.25f * kRockLookScale, 0};
    auto& interactable = root.Add<game::InteractableObject>();
    interactable.interactionRadius = 1.5f;
    interactable.m_objectToHighlight = &root;
    auto& rock = root.Add<game::Rock>();

    Object& states = root.AddChild("States");
    states.layer = Layer();
    states.SetLocalScale(Vec3(kRockLookScale));
    // All three stages are made now and only stage 0 is shown. The rock receives just their
    // parent, so keep them its children and in this order.
    for (int stage = 0; stage < 3; ++stage) {
        Object& look = Look(states, "Stage" + std::to_string(stage), models::RockStage(stage));
        look.SetActive(stage == 0);
    }
    kit::AddAnimator(states, RockGraph());
    rock.rockStatesPlaceholder = &states;
    rock.m_particleSystem = &kit::AddDustPuff(root.AddChild("DustFX", {0, 0.3f, 0}));
    rock.m_sparksParticle = &kit::AddStoneChips(root.AddChild("SparksFX"));
    interactable.Action.Bind(rock, &game::Rock::MineRock);
}

const Template kRock{"MapObjects/Rock", BuildRock};

// --- Loot --------------------------------------------------------------------------------------------------------

GraphRef LootGraph() {
    static const GraphRef graph = [] {
        GraphBuilder graph;
        graph.Trigger("Destroy");
        const ClipRef idle = ClipBuilder("Idle", 1.2f).Loop().Rotate("Look", {{0, {0, 0, 0}}, {1.2f, {0, 360, 0}}});
        const ClipRef gone = ClipBuilder("Destroy", 0.15f).Scale("Look", {{0, {1, 1, 1}}, {0.15f, {0.2f, 0.2f, 0.2f}}});
        graph.Layer("Base")
            .State("Idle", idle)
            .State("Destroy", gone)
            .FromAny("Destroy", {Condition::Trigger("Destroy")});
        return graph.Build();
    }();
    return graph;
}

// Shared by the three kinds of loot, which differ only in resource type, model and trail colour.
// The animator goes on root because the clips look for a child named Look.
void BuildLoot(Object& root, Type type, const kit::Model& model, Color trail) {
    auto& loot = root.Add<game::LootableObject>();
    loot.resourceType = type;
    Look(root, "Look", model).SetLocalScale(Vec3(1.6f));
    kit::AddAnimator(root, LootGraph());
    auto& streak = root.Add<TrailRenderer>();
    streak.time = 0.25f;
    streak.start_width = 0.22f;
    streak.colors = Gradient::Fade(trail);
    streak.material = kit::LitMaterial();
    loot.m_trailRenderer = &streak;
}

const Template kWoodLoot{"LootableItems/Wood",
                         [](Object& root) { BuildLoot(root, Type::WOOD, models::LogLoot(), p::kWood); }};
const Template kStoneLoot{"LootableItems/Stone",
                          [](Object& root) { BuildLoot(root, Type::STONE, models::StoneLoot(), p::kStone); }};
const Template kCoinLoot{"LootableItems/Coin",
                         [](Object& root) { BuildLoot(root, Type::COIN, models::CoinLoot(), p::kYellow); }};

// --- Gift box ----------------------------------------------------------------------------------------------------

GraphRef GiftGraph() {
    static const GraphRef graph = [] {
        GraphBuilder graph;
        graph.Trigger("close").Trigger("reward").Bool("Unlocked");
        const ClipRef closed = ClipBuilder("Closed", 1.6f)
                                   .Loop()
                                   .Scale("Box", {{0, {1, 1, 1}}, {0.8f, {1.04f, 0.96f, 1.04f}}})
                                   .Rotate("Box/Lid", {{0, {0, 0, -3}}, {0.8f, {0, 0, 3}}})
                                   .Move("Reward", {{0, {0, 0.2f, 0}}});
        // The box crouches until 0.25, the lid flies off from 0.45 and is down at 1.1. The reward
        // starts up at 0.5, overshoots to 1.5 and settles at 1.3. SetCharJump fires as the reward
        // starts, SpawnFoodItem at 1.3 seconds, shortly before the clip ends.
        const ClipRef open =
            ClipBuilder("Open", 1.4f)
                .Scale(
                    "Box",
                    {{0, {1, 1, 1}}, {0.25f, {1.15f, 0.8f, 1.15f}}, {0.45f, {0.95f, 1.1f, 0.95f}}, {0.6f, {1, 1, 1}}})
                .Move("Box/Lid", {{0, {0, 0.62f, 0}},
                                  {0.45f, {0, 0.62f, 0}},
                                  {0.8f, {-0.9f, 1.6f, 0.2f}},
                                  {1.1f, {-1.05f, 0.05f, 0.3f}}})
                .Rotate("Box/Lid", {{0.45f, {0, 0, 0}}, {1.1f, {0, 30, 80}}})
                .Move("Reward", {{0, {0, 0.2f, 0}}, {0.5f, {0, 0.2f, 0}}, {1.0f, {0, 1.5f, 0}}, {1.4f, {0, 1.3f, 0}}})
                .Scale("Reward", {{0.5f, {0.3f, 0.3f, 0.3f}}, {1.0f, {1.1f, 1.1f, 1.1f}}, {1.4f, {1, 1, 1}}})
                .Event(0.5f, "SetCharJump")
                .Event(1.3f, "SpawnFoodItem");
        // Lid and reward begin just where Open left them: the lid at {-1.05, 0.05, 0.3} turned by
        // {0, 30, 80}, the reward at 1.3. Change one clip and the other must follow, or the switch
        // jumps. SpawnFoodItem fires again on each 4 second pass.
        const ClipRef opened = ClipBuilder("Opened", 4)
                                   .Loop()
                                   .Move("Box/Lid", {{0, {-1.05f, 0.05f, 0.3f}}})
                                   .Rotate("Box/Lid", {{0, {0, 30, 80}}})
                                   .Move("Reward", {{0, {0, 1.3f, 0}}, {2, {0, 1.45f, 0}}})
                                   .Rotate("Reward", {{0, {0, 0, 0}}, {4, {0, 360, 0}}})
                                   .Event(3.5f, "SpawnFoodItem");
        // The usual way is Closed, then Open on reward, then Opened; Unlocked goes directly to
        // Opened with no blend and no opening clip. The close transition has to stay last in the
        // chain, as the statement after it picks it out with back().
        auto& base = graph.Layer("Base")
                         .State("Closed", closed)
                         .State("Open", open)
                         .State("Opened", opened)
                         .Default("Closed")
                         .FromAny("Open", {Condition::Trigger("reward")}, 0.05f)
                         .After("Open", "Opened")
                         .FromAny("Opened", {Condition::Bool("Unlocked")}, 0)
                         .FromAny("Closed", {Condition::Trigger("close")}, 0);
        // A shut box is told to close as it is made: the trigger must be used up there, or it would stand until the
        // box opens and shut it again at once.
        base.layer().any_state.back().to_self = true;
        return graph.Build();
    }();
    return graph;
}

const Template kAppearPuff{"Nature/AppearPuff", [](Object& root) {
                               kit::AddSparkleBurst(root);
                               root.Add<game::RotateObject>().rotate_speed = 0;
                           }};

void BuildGiftBox(Object& root, const std::string& gift_name) {
    root.layer = kInteractable;
    auto& body = root.Add<BoxCollider>();
    body.size = {1, 0.9f, 1};
    body.center = {0, 0.45f, 0};
    auto& interactable = root.Add<game::InteractableObject>();
    interactable.interactionRadius = 1.8f;
    interactable.m_objectToHighlight = &root;

    Object& box = Look(root, "Box", models::GiftBox());
    // A child of Box, so it squashes along with it and the clips find it as Box/Lid. The height
    // 0.62 is the one the Open clip starts from.
    Look(box, "Lid", models::GiftLid(), {0, 0.62f, 0});
    Object& reward = Look(root, "Reward", models::CoinLoot(), {0, 0.2f, 0});
    reward.SetLocalScale(Vec3(0.3f));

    // The zone is wider than the box, 1.8 against 1, a margin of 0.4 on each side. Its layer keeps
    // it from catching taps meant for the box, and it starts inactive.
    Object& zone_object = root.AddChild("OccupiedZone", {0, 0.5f, 0});
    zone_object.layer = Layer::IgnoreRaycast();
    auto& zone_box = zone_object.Add<BoxCollider>();
    zone_box.size = {1.8f, 1, 1.8f};
    zone_box.is_trigger = true;
    auto& zone = zone_object.Add<game::OcuppiedZone>();
    zone.m_occupiedZone = {&zone_box};
    zone_object.SetActive(false);

    auto& gift = root.Add<game::RewardBoxMainMap>();
    gift.giftName = gift_name;
    gift.m_ocuppiedZone = &zone;
    Object& sparkle = root.AddChild("SparkleFX", {0, 0.9f, 0});
    ParticleSystem& sparkles = kit::AddSparkleBurst(sparkle);
    sparkles.looping = true;
    sparkles.play_on_start = true;
    gift.m_FX = {&sparkles};
    gift.m_reward = &reward;
    gift.m_dialogPopUpText = {"A gift box! Shall we open it? We watch a short ad first."};
    // Both camera spots are as far back as they are high and tilted 45 degrees, so they aim at the
    // foot of the box; the second is nearer, 9.9 away against 11.3.
    Object& offer_view = root.AddChild("OfferCamera", {0, 8, -8});
    offer_view.SetLocalEuler({45, 0, 0});
    gift.m_cinematicCameraTarget = &offer_view;
    Object& open_view = root.AddChild("OpenCamera", {0, 7, -7});
    open_view.SetLocalEuler({45, 0, 0});
    gift.m_rewardCinematicCont = &open_view;
    gift.m_foodSpawnCont = &root.AddChild("FoodSpawn", {1.1f, 0, -0.5f});
    gift.m_appearFX = kAppearPuff.Prototype();
    // The food grows from nothing to 1.15 times its size and settles at 1, while the position
    // curve peaks at 0.8 halfway and is back at 0 at the end.
    gift.m_foodItemAppearScaleCurve = Curve::Smooth({{0, 0}, {0.7f, 1.15f}, {1, 1}});
    gift.m_foodItemAppearPositionCurve = Curve::Smooth({{0, 0}, {0.5f, 0.8f}, {1, 0}});
    kit::AddAnimator(root, GiftGraph());
    interactable.interact_on_click = false;
    // A lambda, because EnableRewardWindow takes an argument. It holds gift by reference, which
    // works because gift is a component of the same object as the interactable.
    interactable.Action.Add(gift, [&gift] { gift.EnableRewardWindow(true); });
}

// --- Butterflies -------------------------------------------------------------------------------------------------

constexpr const char* kButterflyNames[kButterflyKinds] = {
    "Sunny",  "Ruby",      "Bluebell", "Minty",  "Rosy",   "Tangerine", "Plum",
    "Splash", "Buttercup", "Cherry",   "Lagoon", "Clover", "Peachy",    "Twilight",
};

Color ButterflyColor(int kind) {
    const Color colors[kButterflyKinds] = {p::kYellow, p::kRed,       p::kBlue,      p::kLeafLight, p::kPink,
                                           p::kOrange, p::kPurple,    p::kTeal,      p::kCream,     p::kCheek,
                                           p::kWater,  p::kLeafGreen, p::kSkinLight, p::kRoofBlue};
    // Kinds past the last wrap round to the first colours again. A negative kind would give a
    // negative index, so kind must be 0 or more.
    return colors[kind % kButterflyKinds];
}

// One material per kind: its colour tints the pale wings, "_WingSpeed" and "_Amplitude" set the beat.
const std::vector<std::shared_ptr<Material>>& ButterflyMaterials() {
    static const std::vector<std::shared_ptr<Material>> materials = [] {
        std::vector<std::shared_ptr<Material>> made;
        for (int kind = 0; kind < kButterflyKinds; ++kind) {
            // A copy, so that the tint and the floats stay off the shared lit material.
            // Butterflies are all given this same set, so a change to one entry reaches every user
            // of it. The beat speeds repeat every four kinds: 2.5, 2.7, 2.9, 3.1.
            auto material = kit::LitMaterial()->Copy();
            material->name = std::string("Butterfly") + kButterflyNames[kind];
            material->SetMainColor(ButterflyColor(kind));
            material->SetFloat("_WingSpeed", 2.5f + 0.2f * static_cast<float>(kind % 4));
            material->SetFloat("_Amplitude", 0.85f);
            made.push_back(std::move(material));
        }
        return made;
    }();
    return materials;
}

// Beats the wings by the material's "_WingSpeed" (beats a second) and "_Amplitude" (0..1 of the full fold).
class WingBeat final : public Component {
public:
    Ref<MeshRenderer> wings;

private:
    void OnUpdate() override {
        if (!wings) return;
        const Material* material = wings->MaterialFor(0);
        const float speed = material ? material->GetFloat("_WingSpeed", 3) : 3;
        const float amplitude = material ? material->GetFloat("_Amplitude", 0.8f) : 0.8f;
        // Adding up the phase, instead of computing it from the clock, keeps the wings from
        // jumping when the speed changes. 6.2832 is one full turn, so a speed of 3 makes three
        // beats a second.
        phase_ += Time::Delta() * speed * 6.2832f;
        // The sine is shifted to 0..1, so fold runs from 0 to the amplitude. At 0.85 the wings go
        // between full width and 1 - 0.85 * 0.85 = 0.2775 of it, while their y scale rises to 2.7.
        const float fold = amplitude * (0.5f + 0.5f * std::sin(phase_));
        wings->object().SetLocalScale({1 - 0.85f * fold, 1 + 2 * fold, 1});
    }
    float phase_ = 0;
};

void BuildButterfly(Object& set, int kind) {
    // The flyer, its flight points and its shadow are siblings under set: were the points children
    // of the flyer, they would move along with it and it could never reach them.
    Object& flyer = set.AddChild("Butterfly", {0, 1.1f, 0});
    flyer.layer = kInteractableNonColidable;
    auto& catch_zone = flyer.Add<SphereCollider>();
    catch_zone.radius = 0.45f;
    catch_zone.is_trigger = true;
    auto& interactable = flyer.Add<game::InteractableObject>();
    interactable.interactionRadius = 1.4f;
    interactable.m_objectToHighlight = &flyer;

    Object& look = flyer.AddChild("Look");
    look.layer = Layer();
    look.SetLocalScale(Vec3(1.6f));
    // The wings first: the butterfly takes the first renderer it finds as the one to tint.
    Object& wings = Look(look, "Wings", models::ButterflyWings(kind % 5));
    Look(look, "Body", models::ButterflyBody());
    look.Add<WingBeat>().wings = wings.Get<MeshRenderer>();

    auto& butterfly = flyer.Add<game::Butterfly>();
    butterfly.m_materials = ButterflyMaterials();
    butterfly.m_collectionObject = {{game::CollectionManager::COLLECTION_OBJECT_TYPE::Butterfly,
                                     kButterflyNames[kind % kButterflyKinds], kind % kButterflyKinds, 1}};
    if (const Ref<MeshRenderer> renderer = wings.Get<MeshRenderer>()) {
        butterfly.m_highQualityMesh = std::const_pointer_cast<Mesh>(renderer->mesh);
    }
    const Vec3 points[] = {
        {-2.2f, 1.0f, 0.8f}, {1.8f, 1.5f, 1.6f}, {2.4f, 0.9f, -1.5f}, {-1.2f, 1.7f, -2}, {0.3f, 1.2f, 0.2f}};
    // (i + kind) % 5 starts the same round at another point for neighbouring kinds: kind 2 takes
    // points 2, 3, 4, 0, 1.
    for (int i = 0; i < 5; ++i) {
        butterfly.m_targets.push_back(&set.AddChild("FlightPoint" + std::to_string(i), points[(i + kind) % 5]));
    }
    Object& shadow = set.AddChild("Shadow", {0, 0.03f, 0});
    shadow.layer = Layer::IgnoreRaycast();
    auto& disc = shadow.Add<MeshRenderer>();
    static const std::shared_ptr<Mesh> shadow_mesh = [] {
        kit::Model m("ButterflyShadow", 90);
        m.ground_darkening = 0;
        m.Part("").Ellipsoid({0.2f, 0.005f, 0.14f}, 10).Color(p::Shade(p::kGrass, 0.35f)).NoShadows();
        return std::const_pointer_cast<Mesh>(m.Built().front().mesh);
    }();
    disc.mesh = shadow_mesh;
    disc.materials = {kit::LitMaterial()};
    disc.cast_shadows = false;
    butterfly.m_shadow = &shadow;
    interactable.Action.Bind(butterfly, &game::Butterfly::SetAsCatched);
}

// Every kind in its own colours, in two rows as the book has them, wings half open towards the viewer.
void ShowButterflyKinds(Object& root) {
    for (int kind = 0; kind < kButterflyKinds; ++kind) {
        // Seven to a row, centred on x = 0: kind 9 is in column 2 of the second row, at x = -0.62,
        // z = 1.1.
        const Vec3 at{0.62f * static_cast<float>(kind % 7 - 3), 0.1f, 1.1f * static_cast<float>(kind / 7)};
        Object& one = root.AddChild(std::string("Butterfly") + kButterflyNames[kind], at);
        one.SetLocalEuler({-35, 0, 0});
        kit::AddModel(one, models::ButterflyBody());
        Object& wings = one.AddChild("Wings");
        kit::AddModel(wings, models::ButterflyWings(kind % 5));
        for (const Ref<MeshRenderer>& renderer : wings.GetAllInChildren<MeshRenderer>())
            renderer->materials = {ButterflyMaterials()[kind]};
    }
}

const kit::ShowcaseModel kButterflyKindsShowcase{"butterfly-kinds", ShowButterflyKinds, 4.2f};

// --- Props -------------------------------------------------------------------------------------------------------

void BuildCrate(Object& root) {
    root.layer = Layer();
    Look(root, "Look", models::Crate());
    // The solid box is 0.5 wide and the Bumper trigger round it 0.8, so whatever comes from the
    // side enters the trigger 0.15 before it would touch the crate.
    auto& box = root.Add<BoxCollider>();
    box.size = {0.5f, 0.5f, 0.5f};
    box.center = {0, 0.25f, 0};
    auto& trigger_object = root.AddChild("Bumper");
    auto& trigger = trigger_object.Add<BoxCollider>();
    trigger.size = {0.8f, 0.7f, 0.8f};
    trigger.center = {0, 0.3f, 0};
    trigger.is_trigger = true;
    auto& body = root.Add<Rigidbody>();
    body.is_kinematic = true;
    body.mass = 4;
    root.Add<game::DestructableObject>();
}

}  // namespace

// The copy gets what differs from tree to tree, its id, and the prototype it came from, chosen by
// young both times. BuildTree adds an interactable to both kinds, which is what lets it be used
// here directly.
Object& PlaceTree(Vec3 at, int id, bool young, float yaw) {
    Object& tree = Instantiate((young ? kYoungTree : kTree).Prototype(), at, Euler(0, yaw, 0));
    tree.name = young ? "YoungTree" : "Tree";
    Ref<game::InteractableObject> interactable = tree.Get<game::InteractableObject>();
    GiveId(tree, *interactable, id);
    interactable->m_prefabInstance = (young ? kYoungTree : kTree).Prototype();
    return tree;
}

Object& PlaceRock(Vec3 at, int id, int loot_count) {
    // The turn comes from the id, so rocks vary but a given one faces the same way each time: id
    // 10 gives 470 % 360 = 110 degrees.
    Object& rock = Instantiate(kRock.Prototype(), at, Euler(0, static_cast<float>(id * 47 % 360), 0));
    rock.name = "Rock";
    Ref<game::InteractableObject> interactable = rock.Get<game::InteractableObject>();
    GiveId(rock, *interactable, id);
    interactable->m_prefabInstance = kRock.Prototype();
    rock.Get<game::Rock>()->customLootDropCount = loot_count;
    return rock;
}

Object& PlaceGiftBox(Vec3 at, const std::string& gift_name, float yaw) {
    Object& box = BuildObject("GiftBox", [gift_name](Object& root) { BuildGiftBox(root, gift_name); });
    box.SetPosition(at);
    box.SetLocalEuler({0, yaw, 0});
    return box;
}

Object& PlaceButterfly(Vec3 at, int kind) {
    Object& set = BuildObject("ButterflySet", [kind](Object& root) { BuildButterfly(root, kind); });
    // Moving set carries the flyer, its flight points and its shadow together.
    set.SetPosition(at);
    return set;
}

Object& PlaceCrate(Vec3 at, float yaw) {
    Object& crate = BuildObject("Crate", BuildCrate);
    crate.SetPosition(at);
    crate.SetLocalEuler({0, yaw, 0});
    return crate;
}

}  // namespace content
