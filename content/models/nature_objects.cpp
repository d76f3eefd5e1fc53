/*
 * Builds small outdoor models out of simple solids and hands them out by reference. A private Make
 * function puts each model together and returns it by value; the public function of the matching
 * name fetches it through kit::Once or, where there are variants, picks from a static array filled
 * on the first call. The Show functions then arrange these shared models under a root for the
 * showcase table. Sizes are written straight into the calls, so pieces that touch or overlap have
 * to be changed together.
 */
#include "content/models/nature_objects.h"

#include <array>
#include <cmath>

#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"

namespace models {

using namespace engine;
namespace p = kit::palette;

namespace {

kit::Model MakeYoungTree() {
    kit::Model m("YoungTree", 21);
    kit::PartBuilder& trunk = m.Part("Trunk");
    trunk.Bent(1.0f, 12, 0.13f, 0.08f, 7).Color(p::kBark);
    kit::PartBuilder& leaves = m.Part("Leaves");
    // The largest blob ties the crown together: the centres of the other two lie about 0.39 from
    // its own, inside its smallest radius of 0.5, so the three read as one mass.
    leaves.Blob({0.55f, 0.5f, 0.52f}, 0.22f, 9).At({0.05f, 1.2f, 0}).Turn({60, 10, 0}).Color(p::kLeafLight);
    leaves.Blob({0.36f, 0.32f, 0.34f}, 0.22f, 8).At({-0.28f, 1.02f, -0.1f}).Turn({10, 50, 70}).Color(p::kLeafGreen);
    leaves.Blob({0.34f, 0.3f, 0.34f}, 0.2f, 8).At({0.3f, 1.5f, 0.05f}).Turn({90, 120, 0}).Color(p::kLeafGreen);
    return m;
}

kit::Model MakeStump() {
    kit::Model m("Stump", 22);
    kit::PartBuilder& stump = m.Part("Stump");
    // As thick as the trunk was, flaring into its roots, with the pale cut face and a ring on top.
    const Vec2 side[] = {{0, 0}, {0.27f, 0}, {0.24f, 0.03f}, {0.215f, 0.1f}, {0.2f, 0.3f}, {0, 0.3f}};
    // The profile starts and ends on the axis, at x 0, which closes the turned solid below and
    // above. In between it narrows from 0.27 at the ground to 0.2 at the cut.
    stump.Lathe(side, 9).Color(p::kBark);
    for (const float turn : {20.f, 140.f, 255.f}) {
        // The same turn places a root and aims it: the offset of 0.24 along z is swung about y,
        // and the ellipsoid, longest in z, gets that angle too, so it points away from the trunk.
        const Vec3 out = Euler(0, turn, 0) * Vec3{0, 0, 0.24f};
        stump.Ellipsoid({0.07f, 0.06f, 0.13f}, 6).At(out + Vec3{0, 0.02f, 0}).Turn({-15, turn, 0}).Color(p::kBark);
    }
    // Slightly smaller than the top of the stump, 0.19 against 0.2, so a rim of bark stays visible
    // round it.
    stump.Ellipsoid({0.19f, 0.025f, 0.19f}, 10).At({0, 0.3f, 0}).Color(p::Lighten(p::kWood, 0.2f));
    // At radius 0.1 the domed face is about 0.321 high, so a ring centred at 0.322 is half sunk
    // into it. Moving the face means moving the ring.
    stump.Torus(0.1f, 0.01f, 10, 4).At({0, 0.322f, 0}).Color(p::kWood);
    return m;
}

// A lump of rock that loses pieces from stage to stage.
kit::Model MakeRockStage(int stage) {
    kit::Model m("RockStage" + std::to_string(stage), 30 + stage);
    m.flatness = 0.85f;
    kit::PartBuilder& rock = m.Part("");
    // Gives 1, 0.72 and 0.44 for stages 0, 1 and 2. The height of the centre is scaled along with
    // the radii, so the shrinking lump sinks instead of floating.
    const float whole = 1.f - 0.28f * static_cast<float>(stage);
    rock.Blob({0.55f * whole, 0.48f * whole, 0.42f * whole}, 0.35f, 10)
        .At({0, 0.24f * whole, 0})
        .Turn({80, 30, 10})
        .Color(p::kStone);
    // The side lump has a fixed size and place, and is gone altogether at stage 2.
    if (stage < 2) {
        rock.Blob({0.34f, 0.28f, 0.26f}, 0.4f, 9).At({0.5f, 0.12f, -0.12f}).Turn({70, -20, 40}).Color(p::kStoneDark);
    }
    if (stage == 0) {
        rock.Blob({0.3f, 0.08f, 0.26f}, 0.3f, 8).At({-0.04f, 0.6f, 0.06f}).Color(p::kGrassDark).Flatness(0.4f);
    } else {
        // Cracks show as dark seams; chips lie about.
        rock.Box({0.05f, 0.5f * whole, 0.5f * whole}, 0.02f).At({0.1f, 0.25f * whole, -0.1f}).Color(p::kShadow);
        // Four chips at stage 1 and six at stage 2. Steps of 1.3 radians scatter them over an oval
        // of 0.7 by 0.6 without an obvious regular spacing.
        for (int i = 0; i < 2 + stage * 2; ++i) {
            const float angle = 1.3f * static_cast<float>(i) + 0.4f;
            rock.Blob({0.12f, 0.08f, 0.1f}, 0.4f, 6)
                .At({std::cos(angle) * 0.7f, 0.05f, std::sin(angle) * 0.6f})
                .Color(i % 2 ? p::kStone : p::Lighten(p::kStone, 0.15f));
        }
    }
    return m;
}

kit::Model MakeGiftBox() {
    kit::Model m("GiftBox", 40);
    kit::PartBuilder& box = m.Part("");
    box.Box({0.84f, 0.6f, 0.84f}, 0.08f).At({0, 0.3f, 0}).Color(p::kRed);
    // Each ribbon is a full slab through the box, 0.03 longer and 0.02 taller than it, so it
    // stands out by 0.015 at the sides and 0.01 at top and bottom.
    box.Box({0.18f, 0.62f, 0.87f}, 0.03f).At({0, 0.3f, 0}).Color(p::kYellow);
    box.Box({0.87f, 0.62f, 0.18f}, 0.03f).At({0, 0.3f, 0}).Color(p::kYellow);
    return m;
}

kit::Model MakeGiftLid() {
    kit::Model m("GiftLid", 41);
    kit::PartBuilder& lid = m.Part("");
    lid.Box({0.96f, 0.18f, 0.96f}, 0.07f).At({0, 0.09f, 0}).Color(p::Shade(p::kRed, 0.08f));
    // Reaches 0.01 below the lid's own origin. With the lid placed at 0.62 that is 0.61, just
    // where the ribbon of the box ends, so the two bands meet.
    lid.Box({0.2f, 0.2f, 0.99f}, 0.03f).At({0, 0.09f, 0}).Color(p::kYellow);
    lid.Box({0.99f, 0.2f, 0.2f}, 0.03f).At({0, 0.09f, 0}).Color(p::kYellow);
    // A bow of two loops.
    lid.Torus(0.14f, 0.05f, 10, 6).Turn({0, 45, 70}).At({-0.13f, 0.3f, 0}).Color(p::kYellow);
    lid.Torus(0.14f, 0.05f, 10, 6).Turn({0, 45, -70}).At({0.13f, 0.3f, 0}).Color(p::kYellow);
    lid.Ball(0.07f, 8).At({0, 0.26f, 0}).Color(p::kOrange);
    return m;
}

kit::Model MakeButterflyBody() {
    kit::Model m("ButterflyBody", 50);
    m.ground_darkening = 0;
    kit::PartBuilder& body = m.Part("");
    body.Capsule(0.025f, 0.2f, 6).Turn({90, 0, 0}).At({0, 0, -0.1f}).Color(p::kInk);
    body.Ball(0.035f, 6).At({0, 0.01f, 0.12f}).Color(p::kInk);
    for (float side : {-1.f, 1.f}) {
        const Vec3 antenna[] = {{0, 0.02f, 0.14f}, {side * 0.04f, 0.06f, 0.2f}, {side * 0.06f, 0.07f, 0.24f}};
        body.Tube(antenna, 0.006f, 0.004f, 4).Color(p::kInk);
        // Repeats the last point of the antenna above; the knob has to move with it.
        body.Ball(0.012f, 5).At({side * 0.06f, 0.07f, 0.24f}).Color(p::kInk);
    }
    return m;
}

// Pale wings with darker rims and spots; the material's colour gives each kind its own look.
kit::Model MakeButterflyWings(int pattern) {
    kit::Model m("ButterflyWings" + std::to_string(pattern), 60 + pattern);
    m.ground_darkening = 0;
    m.contact_darkening = 0;
    kit::PartBuilder& wings = m.Part("");
    const Color pale = p::kCream;
    const Color rim = p::Shade(p::kCream, 0.45f);
    // The two wing sizes cycle at different rates, by three and by two, so none of the five
    // patterns shares both: pattern 1 has 0.19 and 0.13, pattern 4 has 0.19 and 0.11.
    const float fore = 0.17f + 0.02f * static_cast<float>(pattern % 3);
    const float hind = 0.11f + 0.02f * static_cast<float>(pattern % 2);
    for (float side : {-1.f, 1.f}) {
        // The rim is a whole wing, 0.015 larger in outline but thinner than the pale one that
        // follows. The pale wing swallows its middle and leaves just the border showing.
        wings.Ellipsoid({fore + 0.015f, 0.012f, fore * 0.72f + 0.015f}, 10)
            .At({side * fore * 0.9f, 0, 0.04f})
            .Turn({0, side * 20, 0})
            .Color(rim);
        wings.Ellipsoid({fore, 0.02f, fore * 0.72f}, 10)
            .At({side * fore * 0.9f, 0.004f, 0.04f})
            .Turn({0, side * 20, 0})
            .Color(pale);
        // Hind wings have no rim of their own; pattern 4 has them dark all over instead.
        wings.Ellipsoid({hind, 0.02f, hind * 0.9f}, 9)
            .At({side * hind * 0.9f, 0.002f, -0.09f})
            .Turn({0, side * -25, 0})
            .Color(pattern == 4 ? rim : pale);
        // One, two, three, one and two spots for patterns 0 to 4. They step outwards from 0.6 to
        // 0.95 and 1.3 times the fore wing's size, and sit high enough to break through its upper
        // face.
        const int spots = 1 + pattern % 3;
        for (int s = 0; s < spots; ++s) {
            wings.Ellipsoid({0.03f, 0.012f, 0.03f}, 6)
                .At({side * (fore * (0.6f + 0.35f * static_cast<float>(s))), 0.016f,
                     0.06f - 0.03f * static_cast<float>(s)})
                .Color(pattern == 1 ? p::kCream : rim);
        }
    }
    return m;
}

kit::Model MakeLogLoot() {
    kit::Model m("LogLoot", 70);
    kit::PartBuilder& log = m.Part("");
    // The quarter turn about z lays the capsule along x, running from 0.21 to -0.21, and a height
    // equal to its radius rests it on the ground.
    log.Capsule(0.11f, 0.42f, 8).Turn({0, 0, 90}).At({0.21f, 0.11f, 0}).Color(p::kBark);
    for (float x : {-0.27f, 0.27f})
        log.Ellipsoid({0.02f, 0.09f, 0.09f}, 8).At({x, 0.11f, 0}).Color(p::Lighten(p::kWood, 0.25f));
    return m;
}

kit::Model MakeStoneLoot() {
    kit::Model m("StoneLoot", 71);
    m.flatness = 0.9f;
    m.Part("").Blob({0.17f, 0.13f, 0.15f}, 0.35f, 8).At({0, 0.12f, 0}).Color(p::Lighten(p::kStone, 0.1f));
    return m;
}

kit::Model MakeCoinLoot() {
    kit::Model m("CoinLoot", 72);
    kit::PartBuilder& coin = m.Part("");
    coin.Ellipsoid({0.17f, 0.17f, 0.04f}, 14).At({0, 0.18f, 0}).Color(p::kYellow);
    // Smaller but thicker than the yellow disc, so it comes through on both faces, out to a radius
    // of about 0.08.
    coin.Ellipsoid({0.11f, 0.11f, 0.05f}, 12).At({0, 0.18f, 0}).Color(p::kOrange);
    return m;
}

kit::Model MakeCrate() {
    kit::Model m("Crate", 73);
    // The solid box matches the wooden body alone; the bands and the brace stand 0.015 outside it.
    kit::PartBuilder& crate = m.Part("").SolidBox({0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
    crate.Box({0.5f, 0.5f, 0.5f}, 0.04f).At({0, 0.25f, 0}).Color(p::kWood);
    for (float y : {0.08f, 0.42f})
        crate.Box({0.53f, 0.07f, 0.53f}, 0.02f).At({0, y, 0}).Color(p::Shade(p::kWood, 0.2f));
    // One slab through the whole crate makes the diagonal on front and back at once. Turned by 45
    // degrees, it ends within the height of the two bands.
    crate.Box({0.07f, 0.5f, 0.53f}, 0.02f).At({0, 0.25f, 0}).Turn({0, 0, 45}).Color(p::Shade(p::kWood, 0.2f));
    return m;
}

void ShowRocks(Object& root) {
    for (int stage = 0; stage < 3; ++stage)
        kit::AddModel(root.AddChild("Stage", {1.6f * (stage - 1.f), 0, 0}), RockStage(stage));
}

void ShowButterfly(Object& root) {
    for (int pattern = 0; pattern < 5; ++pattern) {
        // Spaced wider than a wingspan, so that each pattern shows whole.
        Object& one = root.AddChild("Butterfly", {0.75f * (pattern - 2.f), 0.1f, 0});
        kit::AddModel(one, ButterflyBody());
        kit::AddModel(one.AddChild("Wings"), ButterflyWings(pattern));
    }
}

void ShowGift(Object& root) {
    kit::AddModel(root, GiftBox());
    // The lid is a child of its own, so it can be moved without the box.
    kit::AddModel(root.AddChild("Lid", {0, 0.62f, 0}), GiftLid());
}

void ShowLoot(Object& root) {
    kit::AddModel(root.AddChild("Log", {-0.5f, 0, 0}), LogLoot());
    kit::AddModel(root.AddChild("Stone", {0, 0, 0}), StoneLoot());
    kit::AddModel(root.AddChild("Coin", {0.5f, 0, 0}), CoinLoot());
}

const kit::ShowcaseModel kShowcases[] = {
    {"young-tree", kit::AddModelOf<YoungTree>},
    {"stump", kit::AddModelOf<Stump>},
    {"rock-stages", ShowRocks, 4.5f},
    {"gift-box", ShowGift},
    {"butterflies", ShowButterfly},
    {"loot", ShowLoot, 2},
    {"crate", kit::AddModelOf<Crate>},
};

}  // namespace

const kit::Model& YoungTree() { return kit::Once<MakeYoungTree>(); }
const kit::Model& Stump() { return kit::Once<MakeStump>(); }
const kit::Model& RockStage(int stage) {
    // All three stages are built together on the first call and live until the program ends, so
    // the references handed out stay valid.
    static const std::array<kit::Model, 3> stages{MakeRockStage(0), MakeRockStage(1), MakeRockStage(2)};
    // Out-of-range stages fall back to the nearest one: -1 gives the whole rock, 7 the rubble.
    return stages[std::clamp(stage, 0, 2)];
}
const kit::Model& GiftBox() { return kit::Once<MakeGiftBox>(); }
const kit::Model& GiftLid() { return kit::Once<MakeGiftLid>(); }
const kit::Model& ButterflyBody() { return kit::Once<MakeButterflyBody>(); }
const kit::Model& ButterflyWings(int pattern) {
    static const std::array<kit::Model, 5> wings{MakeButterflyWings(0), MakeButterflyWings(1), MakeButterflyWings(2),
                                                 MakeButterflyWings(3), MakeButterflyWings(4)};
    // Clamped like the rock stages, so a pattern of 9 gives the last one.
    return wings[std::clamp(pattern, 0, 4)];
}
const kit::Model& LogLoot() { return kit::Once<MakeLogLoot>(); }
const kit::Model& StoneLoot() { return kit::Once<MakeStoneLoot>(); }
const kit::Model& CoinLoot() { return kit::Once<MakeCoinLoot>(); }
const kit::Model& Crate() { return kit::Once<MakeCrate>(); }

}  // namespace models
