// The runner's boss: a big grumpy robot that stomps up behind, sweeps the lanes with its laser and fires at the
// runner, with its heart bar over the screen and the rockets the runner throws back.

#include "content/scenes/runner_boss.h"

#include <string>
#include <vector>

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/screens/game_ui.h"
#include "content/templates/runner/runner_look.h"
#include "content/templates/ui/resource_icons.h"
#include "engine/animation/animator.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/runner/boss_runner.h"
#include "game/minigames/runner/rocket_pickup.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;
using kit::ClipBuilder;
using kit::GraphBuilder;

// Builds the boss fight's objects while the scene is made and hands them to one game::BossRunner,
// which gets pointers to the animator, laser, particles, danger lines, rocket pool and heart bar.
// The helper functions make the models and the animator graphs, and BuildRunnerBoss puts the two
// together. Models and graphs meet only through path strings such as "Body/ArmL" or "Stripe", so a
// part or child renamed in one place must be renamed in the clips too. Nothing here moves the boss
// or counts its hearts.
kit::Model BossModel() {
    kit::Model m("RunnerBoss", 41);
    // Each part goes through this helper so that it gets the runner's bending material; a part
    // made without it would not curve with the road.
    const auto part = [&m](const char* path) -> kit::PartBuilder& {
        return m.Part(path).Material(runner::BendMaterial);
    };
    part("Body/Torso").Blob({1.05f, 0.95f, 0.85f}, 0.06f, 14).At({0, 1.55f, 0}).Color(p::kPurple);
    part("Body/Torso").Ellipsoid({0.7f, 0.55f, 0.2f}).At({0, 1.4f, 0.72f}).Color(p::Lighten(p::kPurple, 0.25f));
    part("Body/Torso").Box({0.9f, 0.12f, 0.2f}, 0.06f).At({0, 1.0f, 0.78f}).Color(p::kYellow);
    // Big grumpy eyes under a frowning brow, and a jagged mouth.
    for (const float x : {-0.38f, 0.38f}) {
        part("Body/Torso").Ball(0.27f, 14).At({x, 1.95f, 0.68f}).Color(p::kCream);
        // The pupils sit a little inwards of the whites (0.38 * 0.9 = 0.342), which makes the
        // robot squint, and their front at z 1.02 stands out past the whites' at 0.95.
        part("Body/Torso").Ball(0.12f, 10).At({x * 0.9f, 1.93f, 0.9f}).Color(p::kRed);
        part("Body/Torso").Ball(0.04f, 6).At({x * 0.9f + 0.04f, 1.98f, 1.0f}).Color(p::kHighlight);
        // The turn has the sign of x, so the outer end of each brow goes up and the inner end
        // down, making the V of a frown.
        part("Body/Torso")
            .Box({0.42f, 0.1f, 0.12f}, 0.04f)
            .At({x, 2.3f, 0.72f})
            .Turn({0, 0, x > 0 ? 18.f : -18.f})
            .Color(p::kInk);
    }
    // Four teeth at x -0.3, -0.1, 0.1 and 0.3, turned over by 180 degrees so that their points
    // hang down.
    for (int t = 0; t < 4; ++t)
        part("Body/Torso").Cone(0.08f, 0.16f, 6).At({-0.3f + t * 0.2f, 1.25f, 0.9f}).Turn({180, 0, 0}).Color(p::kCream);
    part("Body/Torso").Bent(0.6f, 30, 0.05f, 0.03f, 6).At({0, 2.45f, 0}).Color(p::kStoneDark);
    part("Body/Torso").Ball(0.13f, 10).At({0.15f, 3.02f, 0}).Color(p::kPink);
    for (const float side : {-1.f, 1.f}) {
        // Arms lie under "Body" and so lean and bob with it, while the legs are separate roots and
        // keep their place when a clip moves the body.
        const std::string arm = side < 0 ? "Body/ArmL" : "Body/ArmR";
        // The pivot is at the shoulder, above the capsule's middle, so the walk swings the arm
        // from its top; the legs have theirs at the hip in the same way.
        part(arm.c_str())
            .Pivot({side * 1.0f, 1.7f, 0})
            .Capsule(0.18f, 0.9f)
            .At({side * 1.2f, 1.2f, 0.1f})
            .Color(p::kPurple);
        part(arm.c_str()).Ball(0.26f, 10).At({side * 1.25f, 0.75f, 0.15f}).Color(p::kYellow);
        const std::string leg = side < 0 ? "LegL" : "LegR";
        part(leg.c_str())
            .Pivot({side * 0.5f, 0.7f, 0})
            .Capsule(0.22f, 0.7f)
            .At({side * 0.5f, 0.3f, 0})
            .Color(p::kStoneDark);
        part(leg.c_str()).Box({0.55f, 0.2f, 0.7f}, 0.08f).At({side * 0.5f, 0.1f, 0.12f}).Color(p::kPurple);
    }
    return m;
}

// Walk plays at the rate of the WalkSpeed float. GetDamage cuts to Ouch from any state, and Ouch
// goes back to Walk by itself. Fall has no such way back, so after Die the robot stays down unless
// another trigger fires.
GraphRef BossGraph() {
    GraphBuilder graph;
    graph.Float("WalkSpeed").Trigger("GetDamage").Trigger("Die");
    // The first and last keys of each track are equal, so the loop closes without a jump. Each arm
    // swings against the leg on its own side, and the body rises twice a cycle, near 0.17 and
    // 0.52, as the legs pass each other.
    ClipBuilder walk("Walk", 0.7f);
    walk.Loop()
        .Rotate("LegL", {{0, {-25, 0, 0}}, {0.35f, {25, 0, 0}}, {0.7f, {-25, 0, 0}}})
        .Rotate("LegR", {{0, {25, 0, 0}}, {0.35f, {-25, 0, 0}}, {0.7f, {25, 0, 0}}})
        .Rotate("Body/ArmL", {{0, {20, 0, 10}}, {0.35f, {-20, 0, 10}}, {0.7f, {20, 0, 10}}})
        .Rotate("Body/ArmR", {{0, {-20, 0, -10}}, {0.35f, {20, 0, -10}}, {0.7f, {-20, 0, -10}}})
        .Move("Body",
              {{0, {0, 0, 0}}, {0.17f, {0, 0.1f, 0}}, {0.35f, {0, 0, 0}}, {0.52f, {0, 0.1f, 0}}, {0.7f, {0, 0, 0}}})
        .Rotate("Body", {{0, {0, 0, -4}}, {0.35f, {0, 0, 4}}, {0.7f, {0, 0, -4}}});
    ClipBuilder ouch("Ouch", 0.6f);
    // Starts and ends in the resting pose, so that the blends into and out of it have little to
    // hide.
    ouch.Rotate("Body", {{0, {0, 0, 0}}, {0.1f, {-18, 0, 8}}, {0.3f, {-10, 0, -8}}, {0.6f, {0, 0, 0}}})
        .Scale("Body",
               {{0, {1, 1, 1}}, {0.1f, {1.15f, 0.85f, 1.15f}}, {0.3f, {0.95f, 1.05f, 0.95f}}, {0.6f, {1, 1, 1}}});
    // It does not loop and its last keys are not the resting pose: the body ends tipped back by 50
    // degrees and half a unit lower.
    ClipBuilder fall("Fall", 0.9f);
    fall.Rotate("Body", {{0, {0, 0, 0}}, {0.3f, {-25, 0, 15}}, {0.9f, {-50, 0, -10}}})
        .Move("Body", {{0, {0, 0, 0}}, {0.9f, {0, -0.5f, 0}}});
    graph.Layer("Base")
        .State("Walk", walk.Build())
        .SpeedFrom("Walk", "WalkSpeed")
        .State("Ouch", ouch.Build())
        .State("Fall", fall.Build())
        .FromAny("Ouch", {Condition::Trigger("GetDamage")}, 0.05f)
        .After("Ouch", "Walk", 0.1f)
        .FromAny("Fall", {Condition::Trigger("Die")}, 0.05f);
    return graph.Build();
}

// PopIn starts In, which passes to Blink without a trigger; Blink then repeats until PopOff or a
// new PopIn.
GraphRef DangerLineGraph() {
    GraphBuilder graph;
    graph.Trigger("PopIn").Trigger("PopOff");
    ClipBuilder in("In", 1.2f);
    // The scale along z starts at 0, so the stripe shoots out to its full length, with a slight
    // bulge in width at 0.3. The later clips change only the width.
    in.Scale("Stripe", {{0, {1, 1, 0}}, {0.3f, {1.1f, 1, 1}}, {0.45f, {1, 1, 1}}}).Loop();
    ClipBuilder blink("Blink", 0.4f);
    blink.Loop().Scale("Stripe", {{0, {1, 1, 1}}, {0.2f, {0.85f, 1, 1}}, {0.4f, {1, 1, 1}}});
    ClipBuilder off("Off", 0.3f);
    off.Scale("Stripe", {{0, {1, 1, 1}}, {0.3f, {0.2f, 1, 1}}});
    graph.Layer("Base")
        .State("In", in.Build())
        .State("Blink", blink.Build())
        .State("Off", off.Build())
        .After("In", "Blink", 0, 0.4f)
        .FromAny("In", {Condition::Trigger("PopIn")}, 0)
        .FromAny("Off", {Condition::Trigger("PopOff")}, 0);
    return graph.Build();
}

// Bob is the idle state that Appear leads into. Gone leads nowhere, so a rocket that has vanished
// stays at zero size until Appear fires again, which lets the same object be used many times.
GraphRef RocketGraph() {
    GraphBuilder graph;
    graph.Trigger("Appear").Trigger("Disappear");
    ClipBuilder bob("Bob", 1);
    // The turn ends at 360 degrees, the same heading as 0, so the spin carries on smoothly over
    // the loop.
    bob.Loop()
        .Move("Rocket", {{0, {0, 0, 0}}, {0.5f, {0, 0.12f, 0}}, {1, {0, 0, 0}}})
        .Rotate("Rocket", {{0, {0, 0, 0}}, {0.5f, {0, 180, 0}}, {1, {0, 360, 0}}});
    ClipBuilder appear("Appear", 0.3f);
    appear.Scale("Rocket", {{0, {0.2f, 0.2f, 0.2f}}, {0.2f, {1.2f, 1.2f, 1.2f}}, {0.3f, {1, 1, 1}}});
    ClipBuilder gone("Gone", 0.2f);
    gone.Scale("Rocket", {{0, {1, 1, 1}}, {0.2f, {0, 0, 0}}});
    graph.Layer("Base")
        .State("Bob", bob.Build())
        .State("Appear", appear.Build())
        .State("Gone", gone.Build())
        .FromAny("Appear", {Condition::Trigger("Appear")}, 0)
        .After("Appear", "Bob", 0)
        .FromAny("Gone", {Condition::Trigger("Disappear")}, 0);
    return graph.Build();
}

kit::Model RocketModel() {
    kit::Model m("RocketPickup", 43);
    kit::PartBuilder& rocket = m.Part("Rocket").Material(runner::BendMaterial);
    rocket.Capsule(0.16f, 0.75f, 10).At({0, -0.05f, 0}).Color(p::kRed);
    rocket.Cone(0.16f, 0.25f, 10).At({0, 0.3f, 0}).Color(p::kCream);
    rocket.Ball(0.07f, 8).At({0, 0.1f, 0.15f}).Color(p::kTeal);
    for (const float yaw : {0.f, 120.f, 240.f})
        rocket.Box({0.04f, 0.22f, 0.2f}, 0.02f).At({0, -0.3f, 0.14f}).Turn({0, yaw, 0}).Color(p::kYellow);
    rocket.Torus(0.42f, 0.04f, 18, 5).At({0, -0.42f, 0}).Color(p::kYellow);
    return m;
}

}  // namespace

// The laser, hit point and explosions are children of the boss and travel with it, while the
// impact sparks, danger lines and rocket pool are objects of their own that its movement leaves
// alone.
void BuildRunnerBoss(Object& hud) {
    Object& boss = NewObject("Boss", {0, game::BossRunner::BOSS_Y_POS, game::BossRunner::BOSS_SPAWN_Z});
    boss.SetLocalEuler({0, 0, 0});
    Object& figure = boss.AddChild("Figure");
    // Only the figure is scaled, so the boss's other children are placed in unscaled units: the
    // torso's middle at 1.55 ends up at 1.55 * 1.3 = 2.0, close to the hit point's 1.9.
    figure.SetLocalScale(Vec3(1.3f));
    kit::AddModel(figure, BossModel());
    auto& runner_boss = boss.Add<game::BossRunner>();
    // The animator has to sit on the figure, the object that holds the model, because clip paths
    // such as "Body" and "LegL" are looked up from there.
    runner_boss.m_animator = &kit::AddAnimator(figure, BossGraph());
    runner_boss.m_hitCont = &boss.AddChild("HitPoint", {0, 1.9f, 0.4f});

    // This is between the eyes once the figure's scale is counted: 1.95 * 1.3 = 2.5 up and 0.9 *
    // 1.3 = 1.2 forward.
    Object& laser = boss.AddChild("Laser", {0, 2.5f, 1.2f});
    auto& beam = laser.Add<LineRenderer>();
    beam.start_width = 0.16f;
    beam.end_width = 0.1f;
    beam.points = {{0, 2.5f, -58}, {0, 0, -3}};
    beam.colors = Gradient::Between(p::kPink, p::kRed);
    runner_boss.m_laserLine = &beam;

    Object& impact = NewObject("LaserImpact");
    ParticleSystem& sparks = kit::AddSparkleBurst(impact);
    // The preset is a burst; looping with a steady emission turns it into a stream, and it must
    // not start by itself, before the laser is hitting anything.
    sparks.looping = true;
    sparks.play_on_start = false;
    sparks.emission_rate = 60;
    sparks.start_color_a = p::kPink;
    sparks.start_color_b = p::kYellow;
    runner_boss.m_laserPointerParticle = &sparks;

    // One parent over all the bangs and smoke, so that BossRunner can handle them through a single
    // pointer.
    Object& explosions = boss.AddChild("Explosions");
    for (const Vec3& at : {Vec3{-0.6f, 2.2f, 0.5f}, Vec3{0.7f, 1.4f, 0.6f}, Vec3{0, 2.8f, 0}}) {
        ParticleSystem& bang = kit::AddSparkleBurst(explosions.AddChild("Bang", at));
        bang.looping = true;
        bang.start_color_a = p::kOrange;
        bang.start_color_b = p::kYellow;
        kit::AddSmoke(explosions.AddChild("Smoke", at));
    }
    runner_boss.m_explosionsParticleCont = &explosions;

    // The lanes the laser sweeps, from behind the runner to past it.
    for (const float x : {0.f, 1.25f}) {
        // The stripe is 12 long and centred on z 3, so it covers -3 to 9 with the runner's 5.15
        // inside. At 0.03 high its underside is level with the top of the painted lane dashes at
        // 0.02.
        Object& line = NewObject("DangerLine", {x, 0.03f, 3});
        // The animator goes on the line and its clips scale this child, so the line's own
        // transform stays free.
        Object& stripe = line.AddChild("Stripe");
        kit::Model m("DangerStripe", 44);
        kit::PartBuilder& part = m.Part("").Material(runner::BendMaterial).NoShadows();
        part.Box({0.8f, 0.02f, 12}, 0.01f).Color(p::Lighten(p::kRed, 0.1f));
        // Six chevrons at z -5, -3 and so on up to 5, each drawn upright and then turned by 90
        // degrees to lie on the stripe.
        for (int c = 0; c < 6; ++c)
            part.Extrude(std::vector<Vec2>{{-0.3f, 0}, {0, 0.3f}, {0.3f, 0}, {0.3f, 0.15f}, {0, 0.45f}, {-0.3f, 0.15f}},
                         0.02f, 0.005f)
                .Turn({90, 0, 0})
                .At({0, 0.03f, -5 + c * 2.f})
                .Color(p::kYellow);
        kit::AddModel(stripe, m);
        runner_boss.m_dangerLines.push_back(&kit::AddAnimator(line, DangerLineGraph()));
    }

    Object& rockets = NewObject("RocketPool", {0, 0, 30});
    for (int i = 0; i < 4; ++i) {
        Object& pickup = rockets.AddChild("Rocket" + std::to_string(i));
        // The clips move and scale this child. The collider and RocketPickup sit on the parent, so
        // the trigger keeps its size and place while the rocket bobs, spins or shrinks.
        Object& model = pickup.AddChild("Rocket");
        kit::AddModel(model, RocketModel());
        auto& trigger = pickup.Add<SphereCollider>();
        trigger.is_trigger = true;
        trigger.radius = 0.5f;
        auto& rocket = pickup.Add<game::RocketPickup>();
        rocket.m_animator = &kit::AddAnimator(pickup, RocketGraph());
        rocket.m_missile = Templates::Load(runner::kMissileTemplate);
    }
    runner_boss.m_rocketPoolCont = &rockets;

    // The heart bar, over the top of the screen.
    Object& bar = game_ui::Panel(hud, "BossHearts", {{0.5f, 1}, {0, -150}, {690, 86}}, game_ui::colors::kCream);
    // A container with nothing but the hearts in it, in order from left to right, which is what
    // BossHealthUI is given.
    Object& icons = bar.AddChild("Icons");
    icons.Add<RectTransform>().Stretch();
    const auto heart = ResourceIconSprite(ResourceIcon::Heart);
    for (int i = 0; i < 9; ++i) {
        // Hearts are 70 apart and 62 wide, which leaves a gap of 8; a different number of hearts
        // needs a new bar width as well.
        Object& icon = icons.AddChild("Heart" + std::to_string(i));
        icon.Add<RectTransform>().Place({0, 0.5f}, {65 + 70.f * i, 0}, {62, 62});
        icon.Add<Image>().SetSprite(*heart).SetRaycastTarget(false);
    }
    auto& health = bar.Add<game::BossHealthUI>();
    health.m_healthIconsCont = &icons;
    health.m_healthEmpty = ResourceIconSprite(ResourceIcon::HeartLost);
    health.m_heartLooseFX = Templates::Load(runner::kHeartLossTemplate);
    // Switched off last, when everything on the bar is wired; BossRunner can still reach it
    // through m_healthUI.
    bar.SetActive(false);
    runner_boss.m_healthUI = &health;
}

}  // namespace content
