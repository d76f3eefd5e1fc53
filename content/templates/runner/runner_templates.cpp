// The runner's pieces made at run time: the spinning coin of the pool, the missile that a rocket pickup launches,
// its explosion, and the puff of a heart the boss loses.

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/kit/showcase.h"
#include "content/templates/runner/runner_look.h"
#include "engine/animation/animator.h"
#include "engine/core/static_reset.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "game/core/manager/scene_holders.h"
#include "game/minigames/runner/coins_manager.h"
#include "game/minigames/runner/rocket_pickup.h"

namespace content {

namespace runner {

namespace {
// Empty until the first call of BendMaterial, and empty again after kReset runs, so the next call
// makes a new one. A holder of the old pointer keeps the old material alive and does not get the
// new one.
std::shared_ptr<engine::Material> bend_material;
const engine::StaticReset kReset{[] { bend_material.reset(); }};
}  // namespace

std::shared_ptr<engine::Material> BendMaterial() {
    if (!bend_material) {
        // The bend is set on a copy, because setting it on the kit's own lit material would bend
        // whatever else draws with that.
        bend_material = kit::LitMaterial()->Copy();
        bend_material->name = "Runner Bend";
        bend_material->vertex_bend = true;
    }
    return bend_material;
}

}  // namespace runner

namespace {

using namespace engine;
namespace p = kit::palette;

const kit::Model& CoinModel() {
    static const kit::Model model = [] {
        kit::Model m("RunnerCoin", 7);
        m.crook = 0;
        // The function is passed, not its result: this model is built once and kept, while the
        // material can be remade.
        kit::PartBuilder& face = m.Part("Spin").Material(runner::BendMaterial).NoShadows();
        // The profile pairs a radius with a height: flat faces at -0.07 and 0.07, bulging to 0.38
        // at the rim. The quarter turn about x points the faces along z.
        face.Add(
                kit::Lathe(std::vector<Vec2>{{0, -0.07f}, {0.34f, -0.07f}, {0.38f, 0}, {0.34f, 0.07f}, {0, 0.07f}}, 18))
            .Turn({90, 0, 0})
            .Color(p::kYellow);
        // Each star starts 0.015 before the plane of its face along z: -0.07 - 0.015 here and 0.07
        // - 0.015 for the other.
        face.Add(kit::Extrude(kit::StarOutline(5, 0.2f, 0.09f), 0.03f, 0.01f)).At({0, 0, -0.085f}).Color(p::kOrange);
        face.Add(kit::Extrude(kit::StarOutline(5, 0.2f, 0.09f), 0.03f, 0.01f)).At({0, 0, 0.055f}).Color(p::kOrange);
        return m;
    }();
    return model;
}

engine::GraphRef CoinGraph() {
    static const engine::GraphRef graph = [] {
        kit::GraphBuilder graph;
        graph.Trigger("Enable");
        kit::ClipBuilder spin("Spin", 1.2f);
        // The first and last keys are the same pose, 0 and 360 degrees at height 0.55, so the loop
        // closes without a jump.
        spin.Loop()
            .Rotate("Spin", {{0, {0, 0, 0}}, {0.6f, {0, 180, 0}}, {1.2f, {0, 360, 0}}})
            .Move("Spin", {{0, {0, 0.55f, 0}}, {0.6f, {0, 0.68f, 0}}, {1.2f, {0, 0.55f, 0}}});
        kit::ClipBuilder pop("Pop", 0.25f);
        // Grows past full size, to 1.15, before settling at 1. The single height key matches the
        // start of the spin, so the coin does not hop when one clip follows the other.
        pop.Scale("Spin", {{0, {0.3f, 0.3f, 0.3f}}, {0.15f, {1.15f, 1.15f, 1.15f}}, {0.25f, {1, 1, 1}}})
            .Move("Spin", {{0, {0, 0.55f, 0}}});
        graph.Layer("Base")
            .State("Spin", spin.Build())
            .State("Pop", pop.Build())
            .FromAny("Pop", {engine::Condition::Trigger("Enable")}, 0)
            .After("Pop", "Spin", 0.05f);
        return graph.Build();
    }();
    return graph;
}

void BuildCoin(Object& root) {
    kit::AddModel(root, CoinModel());
    // On the root, so it neither spins nor bobs with the model: it covers heights 0.05 to 0.85.
    auto& trigger = root.Add<SphereCollider>();
    trigger.is_trigger = true;
    trigger.radius = 0.4f;
    trigger.center = {0, 0.45f, 0};
    auto& coin = root.Add<game::RunnerCoin>();
    coin.m_animator = &kit::AddAnimator(root, CoinGraph());
}

// Removes a one-shot effect once it has played.
void RemoveAfter(Object& root, float seconds) {
    root.Add<game::DestroyCallback>();
    // Built anew on each call, since the length differs by effect. The clip moves nothing: it is a
    // timer whose event falls at its very end.
    kit::GraphBuilder graph;
    kit::ClipBuilder clip("Play", seconds);
    clip.Event(seconds, "Remove");
    graph.Layer("Base").State("Play", clip.Build());
    kit::AddAnimator(root, graph.Build());
}

void BuildExplosion(Object& root) {
    ParticleSystem& burst = kit::AddSparkleBurst(root);
    burst.start_color_a = p::kOrange;
    burst.start_color_b = p::kYellow;
    burst.start_size = {0.3f, 0.6f};
    burst.start_speed = {2, 5};
    ParticleSystem& smoke = kit::AddDustPuff(root);
    smoke.start_size = {0.5f, 0.9f};
    // One limit for both systems: a particle made to live past it would be cut short.
    RemoveAfter(root, 2.5f);
}

// The missile as it is seen: its body and the smoke it trails.
void AddMissileLook(Object& root) {
    kit::Model m("RunnerMissile", 9);
    kit::PartBuilder& body = m.Part("Body").Material(runner::BendMaterial);
    // The quarter turn lays the body along z, with the cone as its nose at +z and the smoke behind
    // at -0.4.
    body.Capsule(0.13f, 0.7f, 10).Turn({90, 0, 0}).At({0, 0, -0.35f}).Color(p::kRed);
    body.Cone(0.13f, 0.22f, 10).Turn({90, 0, 0}).At({0, 0, 0.32f}).Color(p::kCream);
    // Four fins round the tail, each turned out from the body along its own spoke.
    for (const float roll : {0.f, 90.f, 180.f, 270.f}) {
        // The spoke is as long as the body's radius, so a fin sits at the skin: a roll of 90 gives
        // (-0.13, 0, 0). The box takes the same roll, which keeps its 0.18 side along the spoke.
        const Vec3 spoke = Euler(0, 0, roll) * Vec3{0, 0.13f, 0};
        body.Box({0.03f, 0.18f, 0.16f}, 0.02f).At(spoke + Vec3{0, 0, -0.28f}).Turn({0, 0, roll}).Color(p::kYellow);
    }
    kit::AddModel(root, m);
    ParticleSystem& trail = kit::AddSmoke(root.AddChild("Trail", {0, 0, -0.4f}));
    trail.emission_rate = 40;
    trail.lifetime = {0.3f, 0.5f};
    trail.start_size = {0.12f, 0.22f};
}

void BuildMissile(Object& root) {
    AddMissileLook(root);
    auto& body_physics = root.Add<Rigidbody>();
    // Kinematic, so forces and collisions do not push it off its course.
    body_physics.is_kinematic = true;
    body_physics.use_gravity = false;
    auto& missile = root.Add<game::RunnerMissile>();
    missile.m_rigidbody = &body_physics;
    missile.m_explosion = Templates::Load(runner::kExplosionTemplate);
}

void BuildHeartLoss(Object& root) {
    root.Add<RectTransform>();
    ParticleSystem& hearts = kit::AddHearts(root);
    hearts.looping = false;
    // With no steady emission and no loop, the eight hearts of the burst at time 0 are all that
    // appear.
    hearts.emission_rate = 0;
    hearts.bursts = {{.time = 0, .count = 8}};
    RemoveAfter(root, 1.5f);
}

const Template kCoin{runner::kCoinTemplate, BuildCoin};
const Template kMissile{runner::kMissileTemplate, BuildMissile};
const Template kExplosion{runner::kExplosionTemplate, BuildExplosion};
const Template kHeartLoss{runner::kHeartLossTemplate, BuildHeartLoss};

// As they are seen over the track: the coin at the height its spin holds it, the missile held in the air without its
// flight, which would carry it out of the picture and burst it.
const kit::ShowcaseModel kCoinShowcase{"runner-coin", [](Object& root) {
                                           // No animator runs here, so this offset repeats the
                                           // 0.55 of the clips; change them together.
                                           kit::AddModel(root.AddChild("Coin", {0, 0.55f, 0}), CoinModel());
                                       }};
const kit::ShowcaseModel kMissileShowcase{"runner-missile", [](Object& root) {
                                              AddMissileLook(root.AddChild("Missile", {0, 0.5f, 0}));
                                          }};

}  // namespace

}  // namespace content
