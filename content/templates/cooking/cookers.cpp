/*
 * Builds the grill and the oven, each from its own model, animation graph and measurements,
 * through one shared BuildCooker. Using a cooker runs two handlers of its CookingActivity, which
 * holds the animator, the food point, the camera pose and the finishing burst. The graph finds
 * what it moves by path, so "Look/Lid", "Look/Door" and "Look/Smoke" must match the object and
 * part names given here.
 */
#include "content/templates/cooking/cookers.h"

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/kit/showcase.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/minigames/cooking/cooking_activity.h"
#include "game/world/objects/interactable_object.h"

namespace content {

namespace {

using namespace engine;
using kit::ClipBuilder;
using kit::Condition;
namespace p = kit::palette;
using Cooker = game::CookingActivity::COOKER_TYPE;

constexpr float kCookSeconds = 2.4f;

const Color kIron = Color::Hex(0x4a4658);
const Color kEmber = Color::Hex(0xff6a2a);
const Color kBrick = Color::Hex(0xc8644a);

kit::Model GrillModel() {
    kit::Model m("Grill", 71);
    kit::PartBuilder& body = m.Part("Body");
    // The legs splay: a foot at x = 0.4 meets the body at 0.36. Their tops at 0.6 end just inside
    // the body, whose underside is at 0.72 - 0.14 = 0.58.
    for (const float x : {-0.4f, 0.4f}) {
        for (const float z : {-0.25f, 0.25f}) {
            const Vec3 leg[] = {{x, 0, z}, {x * 0.9f, 0.6f, z * 0.9f}};
            body.Tube(leg, 0.035f, 0.03f, 6).Color(kIron);
        }
    }
    body.Box({1.0f, 0.28f, 0.62f}, 0.08f).At({0, 0.72f, 0}).Color(p::kRed);
    body.Box({0.92f, 0.04f, 0.54f}, 0.02f).At({0, 0.85f, 0}).Color(kIron);
    // The embers keep the 0.13 spacing of the bars above but start 0.07 further along, so each
    // glows through a gap: the first at -0.32, between the bars at -0.39 and -0.26.
    for (int i = 0; i < 6; ++i)
        body.Ball(0.06f, 6).At({-0.32f + i * 0.13f, 0.86f, (i % 2 ? 0.08f : -0.1f)}).Color(kEmber).Unbaked();
    for (int i = 0; i < 7; ++i)
        body.Box({0.02f, 0.02f, 0.56f}, 0.006f).At({-0.39f + i * 0.13f, 0.9f, 0}).Color(p::kStone);
    body.Box({0.3f, 0.04f, 0.06f}, 0.02f).At({0.62f, 0.8f, 0}).Color(p::kWood);
    // The lid stands open behind the grate and bobs while the food cooks.
    m.Part("Lid").Pivot({0, 0.86f, 0.31f}).Ellipsoid({0.5f, 0.3f, 0.06f}, 12).At({0, 1.08f, 0.34f}).Color(p::kRed);
    return m;
}

kit::Model OvenModel() {
    kit::Model m("Oven", 72);
    kit::PartBuilder& body = m.Part("Body");
    body.Box({1.3f, 0.5f, 1.1f}, 0.06f).At({0, 0.25f, 0}).Color(p::kStone);
    body.Ellipsoid({0.62f, 0.62f, 0.55f}, 14).At({0, 0.5f, 0}).Color(kBrick);
    body.Capsule(0.09f, 0.5f, 8).At({0.25f, 1.05f, 0.15f}).Color(p::Shade(kBrick, 0.2f));
    // The mouth, glowing.
    body.Ellipsoid({0.3f, 0.24f, 0.05f}, 12).At({0, 0.62f, -0.53f}).Color(kIron);
    // Reaches z = -0.59 against -0.58 for the dark mouth behind it, so the glow shows in front
    // with a dark rim around it.
    body.Ellipsoid({0.24f, 0.16f, 0.04f}, 12).At({0, 0.58f, -0.55f}).Color(kEmber).Unbaked();
    body.Box({0.7f, 0.06f, 0.3f}, 0.03f).At({0, 0.5f, -0.66f}).Color(p::kWood);
    // The pivot lies just under the panel's lower edge (0.62 - 0.18 = 0.44), so the door swings
    // from its foot when the graph turns it.
    m.Part("Door").Pivot({0, 0.42f, -0.6f}).Box({0.5f, 0.36f, 0.04f}, 0.03f).At({0, 0.62f, -0.6f}).Color(p::kWood);
    return m;
}

// "start" plays the cooking, which ends in the "FinishCooking" event and goes back to idle.
GraphRef CookerGraph(const char* moving, Vec3 rest, Vec3 open) {
    kit::GraphBuilder graph;
    graph.Trigger("start");
    // Idle sets the resting pose and switches the smoke off, which undoes what Cooking switched
    // on.
    const ClipRef idle = ClipBuilder("Idle", 1).Rotate(moving, {{0, rest}}).Active("Look/Smoke", {{0, false}});
    ClipBuilder cooking("Cooking", kCookSeconds);
    // With 2.4 seconds the part is open at 0.3, stays open until 2.0 and is shut again at 2.4; the
    // event fires at 2.35, just inside the clip.
    cooking.Rotate(moving, {{0, rest}, {0.3f, open}, {kCookSeconds - 0.4f, open}, {kCookSeconds, rest}})
        .Active("Look/Smoke", {{0, true}})
        .Event(kCookSeconds - 0.05f, "FinishCooking");
    graph.Layer("Base")
        .State("Idle", idle)
        .State("Cooking", cooking)
        .FromAny("Cooking", {Condition::Trigger("start")}, 0.05f)
        .After("Cooking", "Idle", 0.1f);
    return graph.Build();
}

// Puts the collider and the components on the root, the model and smoke under "Look", and the food
// point, camera pose and burst beside it. `food_at` is in the cooker's own frame, and `collider`
// is the full size of the box.
Object& BuildCooker(Object& parent, const char* name, const kit::Model& model, Cooker type, Vec3 food_at, Vec3 collider,
                    GraphRef graph) {
    Object& root = parent.AddChild(name);
    root.layer = Layer("Interactable");
    auto& box = root.Add<BoxCollider>();
    box.size = collider;
    // Raised by half its height so that the box stands on the ground: the grill's 0.86 gives a
    // centre at 0.43.
    box.center = {0, collider.y / 2, 0};
    auto& interactable = root.Add<game::InteractableObject>();
    interactable.interactionRadius = 1.6f;
    interactable.m_objectToHighlight = &root;
    Object& look = root.AddChild("Look");
    look.layer = Layer();
    kit::AddModel(look, model);
    auto& cooker = root.Add<game::CookingActivity>();
    cooker.type = type;
    cooker.food_cont = &root.AddChild("FoodPoint", food_at);
    // Low in front and a little to the side, so that the food and the character both show.
    Object& camera = root.AddChild("CameraPose", {1.2f, 2.6f, -3.4f});
    camera.SetLocalEuler({32, -18, 0});
    cooker.m_customCameraRotation = &camera;
    // Look has no offset of its own, so `food_at` still fits here. The smoke starts inactive, and
    // the Cooking clip turns it on.
    Object& smoke = look.AddChild("Smoke", food_at + Vec3(0, 0.2f, 0));
    kit::AddSmoke(smoke);
    smoke.SetActive(false);
    ParticleSystem& done = kit::AddSparkleBurst(root.AddChild("DoneFX", food_at + Vec3(0, 0.2f, 0)));
    done.play_on_start = false;
    cooker.m_finishFX = &done;
    // On the cooker's own object, so that the animation's event reaches it.
    cooker.animator = &kit::AddAnimator(root, std::move(graph));
    interactable.Action.Bind(cooker, &game::CookingActivity::ClearCookedFoodParent);
    interactable.Action.Bind(cooker, &game::CookingActivity::StartCooking);
    return root;
}

const kit::ShowcaseModel kGrillShowcase{"grill", [](Object& root) { BuildGrill(root); }};
const kit::ShowcaseModel kOvenShowcase{"oven", [](Object& root) { BuildOven(root); }};

}  // namespace

Object& BuildGrill(Object& parent) {
    // The food lies at 0.93, just over the bars at 0.9.
    return BuildCooker(parent, "Grill", GrillModel(), Cooker::GRILL, {0, 0.93f, 0}, {1.1f, 0.86f, 0.7f},
                       CookerGraph("Look/Lid", {0, 0, 0}, {-60, 0, 0}));
}

Object& BuildOven(Object& parent) {
    // The food lies on the wooden shelf before the mouth, whose top is at 0.5 + 0.03 = 0.53.
    return BuildCooker(parent, "Oven", OvenModel(), Cooker::OVEN, {0, 0.54f, -0.66f}, {1.3f, 1.2f, 1.1f},
                       CookerGraph("Look/Door", {0, 0, 0}, {80, 0, 0}));
}

}  // namespace content
