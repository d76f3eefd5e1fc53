// The race's pickups: the "?" box and the coin box, the mine, the homing missile and the rocket lying on the road, the
// speed-boost pad with its flames, and the bang they end in.

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/kit/showcase.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "game/minigames/pickups/boost_box.h"
#include "game/minigames/pickups/race_energy.h"
#include "game/minigames/pickups/race_mine.h"
#include "game/minigames/pickups/race_rocket.h"
#include "game/world/nature/small_props.h"

namespace content {

namespace {

using namespace engine;
using kit::ClipBuilder;
using kit::Condition;
using kit::GraphBuilder;
namespace p = kit::palette;

// --- Models ------------------------------------------------------------------------------------------------------

// A rounded crate with a ribbon of `trim` round it each way.
void Crate(kit::Model& m, Color body, Color trim) {
    m.ground_darkening = 0;
    m.Part("Crate").Box({1.3f, 1.3f, 1.3f}, 0.22f).Color(body);
    // The crate is 1.3 on a side and each band 1.36 on its long sides, so the ribbon stands 0.03
    // proud of every face and never shares a plane with it. Each box is narrow along a different
    // axis, which gives one band round the crate in each direction.
    kit::PartBuilder& ribbon = m.Part("Trim");
    ribbon.Box({1.36f, 0.26f, 1.36f}, 0.08f).Color(trim);
    ribbon.Box({0.26f, 1.36f, 1.36f}, 0.08f).Color(trim);
    ribbon.Box({1.36f, 1.36f, 0.26f}, 0.08f).Color(trim);
}

// Pale, so that the box's material tints it.
const kit::Model& BoxModel() {
    // The lambda runs on the first call only; later calls return the same model, so the reference
    // stays valid and can be shared by every box. The other model functions here work the same
    // way.
    static const kit::Model model = [] {
        kit::Model m("BoostBox", 71);
        Crate(m, p::kCream, p::kHighlight);
        // A star on top says "something good inside".
        kit::PartBuilder& star = m.Part("Star");
        // Five points 72 degrees apart, at 0, 72, 144, 216 and 288, close the full turn. They
        // share one centre, which the ball below fills.
        for (int i = 0; i < 5; ++i) {
            star.Cone(0.16f, 0.42f, 6).Turn({0, 0, 72.f * i}).At({0, 0.9f, 0}).Color(p::kYellow);
        }
        star.Ball(0.16f, 8).At({0, 0.9f, 0}).Color(p::kYellow);
        return m;
    }();
    return model;
}

// Gold with a big coin on top: the one box that only the player's car takes.
const kit::Model& CoinBoxModel() {
    static const kit::Model model = [] {
        kit::Model m("CoinBox", 74);
        Crate(m, p::kYellow, p::kOrange);
        kit::PartBuilder& coin = m.Part("Coin");
        coin.Ellipsoid({0.5f, 0.5f, 0.1f}, 16).At({0, 1.2f, 0}).Color(p::kYellow);
        // Smaller across but thicker than the yellow disc, 0.13 against 0.1, so the orange middle
        // shows through on both faces.
        coin.Ellipsoid({0.33f, 0.33f, 0.13f}, 14).At({0, 1.2f, 0}).Color(p::kOrange);
        return m;
    }();
    return model;
}

const kit::Model& MineModel() {
    static const kit::Model model = [] {
        kit::Model m("Mine", 72);
        kit::PartBuilder& shell = m.Part("Shell");
        shell.Ellipsoid({0.42f, 0.3f, 0.42f}).Color(p::kInk);
        // Six spikes, 60 degrees apart round the shell.
        for (int i = 0; i < 6; ++i) {
            shell.Cone(0.08f, 0.22f, 6).Turn({0, 60.f * i, -70}).At({0, 0.05f, 0}).Color(p::kStone);
        }
        // A part of its own, because the blink clip scales it by the path "Look/Light" and must
        // leave the shell alone.
        m.Part("Light").Ball(0.11f, 8).At({0, 0.3f, 0}).Color(p::kRed);
        return m;
    }();
    return model;
}

// Nose along +z.
const kit::Model& MissileModel() {
    static const kit::Model model = [] {
        kit::Model m("Missile", 73);
        kit::PartBuilder& body = m.Part("Body");
        // Capsule and cone are built upright; the 90 degree turn about x lays them along z.
        body.Capsule(0.2f, 1.0f).Turn({90, 0, 0}).At({0, 0, -0.5f}).Color(p::kCream);
        body.Cone(0.2f, 0.35f, 10).Turn({90, 0, 0}).At({0, 0, 0.45f}).Color(p::kRed);
        for (int i = 0; i < 4; ++i) {
            body.Box({0.05f, 0.3f, 0.25f}, 0.02f).Turn({0, 0, 90.f * i}).At({0, 0, -0.4f}).Color(p::kRed);
        }
        body.Ball(0.08f, 8).At({0, 0.12f, 0.15f}).Color(p::kWindow);
        return m;
    }();
    return model;
}

const kit::Model& RocketStandModel() {
    static const kit::Model model = [] {
        kit::Model m("RocketStand", 74);
        // The profile is pairs of radius and height turned round the y axis. It starts and ends at
        // radius 0, which closes the disc below and above, and it begins at height 0.02 so that
        // the underside does not flicker against the road.
        m.Part("Stand")
            .Lathe(std::array<Vec2, 4>{{{0, 0.02f}, {0.8f, 0.02f}, {0.7f, 0.14f}, {0, 0.14f}}}, 16)
            .Color(p::kBlue);
        return m;
    }();
    return model;
}

// Arrows pointing down the road, on a yellow pad.
const kit::Model& SpeedPadModel() {
    static const kit::Model model = [] {
        kit::Model m("SpeedPad", 75);
        m.ground_darkening = 0;
        kit::PartBuilder& pad = m.Part("Pad").NoShadows();
        pad.Box({3.2f, 0.06f, 3.2f}, 0.03f).At({0, 0.03f, 0}).Color(p::kYellow);
        for (int i = 0; i < 3; ++i) {
            // Three rows, at z = -0.9, 0 and 0.9. In each, two bars turned opposite ways reach
            // about 0.46 sideways from x = -0.42 and 0.42, so they overlap in the middle and read
            // as one arrow.
            const float z = -0.9f + 0.9f * i;
            pad.Box({1.3f, 0.05f, 0.3f}, 0.02f).Turn({0, 45, 0}).At({-0.42f, 0.07f, z}).Color(p::kOrange);
            pad.Box({1.3f, 0.05f, 0.3f}, 0.02f).Turn({0, -45, 0}).At({0.42f, 0.07f, z}).Color(p::kOrange);
        }
        return m;
    }();
    return model;
}

// --- Animations ---------------------------------------------------------------------------------------------------

GraphRef BoxGraph() {
    // Shared by the boost box and the coin box. "collect" plays Collect and then stays in Gone;
    // nothing leaves Gone by itself, so the box remains hidden until "idle" is triggered, which
    // plays Back and returns to Idle. Every clip drives the child named "Look", so a root using
    // this graph must have one.
    static const GraphRef graph = [] {
        GraphBuilder graph;
        graph.Trigger("collect").Trigger("idle");
        const ClipRef idle = ClipBuilder("Idle", 2.4f)
                                 .Loop()
                                 .Move("Look", {{0, {0, 1.0f, 0}}, {1.2f, {0, 1.3f, 0}}})
                                 .Rotate("Look", {{0, {0, 0, 0}}, {1.2f, {0, 180, 0}}, {2.4f, {0, 360, 0}}});
        // Swells to 1.35 in the first 0.12 s, then shrinks to nothing while it rises.
        const ClipRef collect = ClipBuilder("Collect", 0.35f)
                                    .Scale("Look", {{0, {1, 1, 1}}, {0.12f, {1.35f, 1.35f, 1.35f}}, {0.35f, {0, 0, 0}}})
                                    .Move("Look", {{0, {0, 1.1f, 0}}, {0.35f, {0, 2.2f, 0}}});
        // Holds the scale at zero instead of switching the object off. Only "Look" is scaled, so
        // the root with its script and trigger zone is untouched by the clip.
        const ClipRef gone = ClipBuilder("Gone", 1).Loop().Scale("Look", {{0, {0, 0, 0}}});
        // Overshoots to 1.15 before settling at 1. The height key undoes the 2.2 where Collect
        // ended and equals Idle's first key, so there is no jump on the way into Idle.
        const ClipRef back = ClipBuilder("Back", 0.4f)
                                 .Scale("Look", {{0, {0, 0, 0}}, {0.28f, {1.15f, 1.15f, 1.15f}}, {0.4f, {1, 1, 1}}})
                                 .Move("Look", {{0, {0, 1.0f, 0}}});
        graph.Layer("Base")
            .State("Idle", idle)
            .State("Collect", collect)
            .State("Gone", gone)
            .State("Back", back)
            .Default("Idle")
            .FromAny("Collect", {Condition::Trigger("collect")}, 0)
            .After("Collect", "Gone", 0)
            .FromAny("Back", {Condition::Trigger("idle")}, 0)
            .After("Back", "Idle", 0);
        return graph.Build();
    }();
    return graph;
}

GraphRef MineGraph() {
    static const GraphRef graph = [] {
        GraphBuilder graph;
        // The first and last keys are equal, so the pulse loops without a step.
        const ClipRef blink = ClipBuilder("Blink", 0.6f)
                                  .Loop()
                                  .Scale("Look/Light", {{0, {1, 1, 1}}, {0.3f, {1.6f, 1.6f, 1.6f}}, {0.6f, {1, 1, 1}}});
        graph.Layer("Base").State("Blink", blink);
        return graph.Build();
    }();
    return graph;
}

// --- Effects -----------------------------------------------------------------------------------------------------

void BuildExplosion(Object& root) {
    ParticleSystem& fire = kit::AddDustPuff(root);
    fire.bursts = {{0, 26}};
    fire.start_speed = {2.5f, 5};
    fire.start_size = {0.5f, 0.9f};
    fire.lifetime = {0.4f, 0.8f};
    fire.start_color_a = p::kOrange;
    fire.start_color_b = p::kYellow;
    // A second, separate system: slower and longer-lived than the fire, so smoke is left hanging
    // when the flames have gone.
    ParticleSystem& smoke = kit::AddDustPuff(root);
    smoke.bursts = {{0, 14}};
    smoke.start_speed = {1, 2.5f};
    smoke.start_size = {0.6f, 1.0f};
    smoke.lifetime = {0.8f, 1.3f};
    smoke.start_color_a = p::Lighten(p::kStoneDark, 0.3f).WithAlpha(0.9f);
    smoke.start_color_b = p::kStone.WithAlpha(0.8f);
    kit::AddSparkleBurst(root);
    // The delay has to outlast the smoke: its particles all start at 0 and live 1.3 s at most, so
    // they have faded before the object goes.
    Destroy(&root, 2);
}
// Found by name: BuildMine and BuildMissile load this same string, so a rename has to reach them
// too.
const Template kExplosion{"Race/Explosion", BuildExplosion};

void BuildBoostFlames(Object& root) {
    // A local position, so the flames sit 1.5 behind and 0.6 above whatever object they are
    // parented to.
    root.SetLocalPosition({0, 0.6f, -1.5f});
    ParticleSystem& flames = kit::AddSmoke(root);
    flames.object().SetLocalEuler({0, 180, 0});
    // With lifetimes of 0.25 to 0.45 s, 40 a second keeps roughly 10 to 18 flames alive at once.
    flames.emission_rate = 40;
    flames.lifetime = {0.25f, 0.45f};
    flames.start_speed = {2, 3.5f};
    flames.start_size = {0.35f, 0.55f};
    flames.start_color_a = p::kOrange;
    flames.start_color_b = p::kYellow;
    flames.gravity = {0, 1, 0};
}
const Template kBoostFlames{"Race/BoostFlames", BuildBoostFlames};

// --- Pickups -----------------------------------------------------------------------------------------------------

Object& Look(Object& root, const kit::Model& model, Vec3 at = {}) {
    // The model hangs on a child so that clips can move, turn and scale it while the root's
    // collider stays put. The clips find it by this name.
    Object& look = root.AddChild("Look", at);
    kit::AddModel(look, model);
    return look;
}

void BuildMine(Object& root) {
    Look(root, MineModel());
    auto& body = root.Add<Rigidbody>();
    body.mass = 20;
    body.drag = 1.5f;
    body.angular_drag = 2;
    // Keeps the mine upright when it is pushed; it can still slide.
    body.constraints = Freeze::Rotation;
    auto& shell = root.Add<SphereCollider>();
    shell.radius = 0.42f;
    kit::AddAnimator(root, MineGraph());
    root.Add<game::RaceMine>().explotion = Templates::Load("Race/Explosion");
}
const Template kMine{"Race/Mine", BuildMine};

void BuildMissile(Object& root) {
    Look(root, MissileModel());
    auto& body = root.Add<Rigidbody>();
    body.mass = 5;
    body.use_gravity = false;
    // Sweeps the collision test along the path, so a fast missile does not skip through something
    // thin between two physics steps.
    body.continuous = true;
    auto& shell = root.Add<SphereCollider>();
    // More than twice the body's 0.2 radius, so a narrow miss to the eye still counts as a hit.
    shell.radius = 0.45f;
    auto& streak = root.Add<TrailRenderer>();
    // Each point of the streak lasts 0.35 s, so its length follows the speed: at 20 units a second
    // it is 7 units long.
    streak.time = 0.35f;
    streak.start_width = 0.3f;
    streak.colors = Gradient::Fade(p::kCream);
    streak.material = kit::LitMaterial();
    auto& missile = root.Add<game::RaceRocketMissile>();
    // An empty child beside "Look": turning it turns neither the model nor the body.
    missile.look_transform = &root.AddChild("Aim");
    missile.explotion = Templates::Load("Race/Explosion");
}
const Template kMissile{"Race/Missile", BuildMissile};

void BuildRocketPickup(Object& root) {
    kit::AddModel(root.AddChild("Stand"), RocketStandModel());
    Object& rocket = Look(root, MissileModel(), {0, 0.9f, 0});
    // Tips the nose, which points along +z, 60 degrees up from level.
    rocket.SetLocalEuler({-60, 0, 0});
    rocket.Add<game::RotateObject>().rotate_speed = 120;
    auto& zone = root.Add<BoxCollider>();
    // A trigger reports the overlap without blocking, so cars drive through.
    zone.is_trigger = true;
    zone.size = {3, 2, 2};
    zone.center = {0, 1, 0};
    // The rocket on show is only a mesh; the body, collider, trail and missile script belong to
    // this template.
    root.Add<game::RaceRocket>().missile = Templates::Load("Race/Missile");
}
const Template kRocketPickup{"Race/RocketPickup", BuildRocketPickup};

void BuildSpeedBoost(Object& root) {
    kit::AddModel(root.AddChild("Look"), SpeedPadModel());
    auto& zone = root.Add<BoxCollider>();
    zone.is_trigger = true;
    // The same 3.2 square as the pad, reaching from the road up to 1.2.
    zone.size = {3.2f, 1.2f, 3.2f};
    zone.center = {0, 0.6f, 0};
    root.Add<game::RaceEnergy>().boost_particles = Templates::Load("Race/BoostFlames");
}
const Template kSpeedBoost{"Race/SpeedBoost", BuildSpeedBoost};

void BuildBoostBox(Object& root) {
    Object& look = Look(root, BoxModel(), {0, 1.0f, 0});
    auto& zone = root.Add<BoxCollider>();
    zone.is_trigger = true;
    // Twice as wide as the crate and 2.4 high from the road, so it also covers the crate at the
    // top of its idle bob, about 1.95.
    zone.size = {2.6f, 2.4f, 2.2f};
    zone.center = {0, 1.2f, 0};
    auto& box = root.Add<game::BoostBox>();
    box.bomb = Templates::Load("Race/Mine");
    box.rocket = Templates::Load("Race/Missile");
    box.speed = Templates::Load("Race/SpeedBoost");
    // The renderer of the "Crate" part alone, so a change of material leaves ribbon and star in
    // their own colours. The result of Find is used unchecked, so the part name in Crate() must
    // stay the same.
    box.mesh_renderer = look.Find("Crate")->Get<MeshRenderer>();
    for (const Color tint : {p::kYellow, p::kPink, p::kSky, p::kLeafLight}) {
        // Tints a copy, since LitMaterial() itself also serves the missile's streak.
        auto material = kit::LitMaterial()->Copy();
        material->name = "Boost Box";
        material->SetMainColor(tint);
        box.materials.push_back(std::move(material));
    }
    kit::AddAnimator(root, BoxGraph());
}
const Template kBoostBox{"Race/BoostBox", BuildBoostBox};

// Only the player's car takes it, with a ring; it is back 10 s later.
void BuildCoinBox(Object& root) {
    Look(root, CoinBoxModel(), {0, 1.0f, 0});
    auto& zone = root.Add<BoxCollider>();
    zone.is_trigger = true;
    zone.size = {2.6f, 2.4f, 2.2f};
    zone.center = {0, 1.2f, 0};
    // No templates, renderer or tints are set for a coin box: its gold comes from the model's own
    // colours.
    root.Add<game::BoostBox>().is_coin = true;
    kit::AddAnimator(root, BoxGraph());
}
const Template kCoinBox{"Race/CoinBox", BuildCoinBox};

// The bare model for the showcase, without zone, script or animator, so it stands still at the
// root.
const kit::ShowcaseModel kCoinBoxShowcase{"race-coin-box", [](Object& root) { kit::AddModel(root, CoinBoxModel()); }};

}  // namespace

}  // namespace content
