// Trees, rocks, water and the small things that dress the ground everywhere.

#include <cmath>
#include <iterator>

#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/models/town_models.h"

namespace models {

using namespace engine;
namespace p = kit::palette;

namespace {

// Only the trunk declares a solid shape; the crown adds none.
kit::Model MakeTree() {
    kit::Model m("Tree", 5);
    kit::PartBuilder& trunk = m.Part("Trunk").SolidCapsule({0.05f, 0, 0}, 0.22f, 1.6f);
    trunk.Bent(1.5f, 16, 0.21f, 0.12f, 7).Color(p::kBark);
    // Roots that sink into the ground, so the trunk grows out of it rather than standing on it.
    for (float yaw : {20.f, 140.f, 260.f}) {
        // A turn of 104 degrees about z goes 14 past horizontal, so the cone's tip points outwards
        // and a little down. The yaws are 120 degrees apart and spread the roots evenly.
        trunk.Cone(0.15f, 0.34f, 5).At({0, 0.13f, 0}).Turn({0, yaw, 104}).Color(p::kBark);
    }
    kit::PartBuilder& leaves = m.Part("Leaves");
    // Overlapping lumps, each turned its own way so that no two show the same facets.
    leaves.Blob({0.8f, 0.62f, 0.72f}, 0.2f, 10).At({0.2f, 1.72f, 0}).Turn({70, 20, 0}).Color(p::kLeafGreen);
    leaves.Blob({0.52f, 0.45f, 0.5f}, 0.22f, 9).At({-0.34f, 1.45f, -0.12f}).Turn({20, 60, 80}).Color(p::kLeafLight);
    leaves.Blob({0.46f, 0.4f, 0.46f}, 0.22f, 9).At({0.58f, 1.4f, -0.18f}).Turn({100, 10, 30}).Color(p::kLeafLight);
    leaves.Blob({0.5f, 0.42f, 0.46f}, 0.2f, 10).At({0.02f, 2.18f, 0.05f}).Turn({80, 140, 0}).Color(p::kLeafGreen);
    // A few apples for a child to notice.
    for (Vec3 at : {Vec3{-0.15f, 1.45f, -0.58f}, Vec3{0.55f, 1.6f, -0.58f}, Vec3{0.2f, 2.05f, -0.6f}}) {
        leaves.Ball(0.07f, 6).At(at).Color(p::kRed);
    }
    return m;
}

// A fir: tiers of needles in two greens on a short stub of trunk, each tier a little askew.
kit::Model MakeFir() {
    kit::Model m("Fir", 6);
    kit::PartBuilder& trunk = m.Part("Trunk").SolidCapsule({0, 0, 0}, 0.16f, 1.2f);
    trunk.Bent(0.9f, 8, 0.17f, 0.1f, 6).Color(p::kBark);
    kit::PartBuilder& needles = m.Part("Needles");
    // Each tier starts below the tip of the one beneath it: the first runs from y 0.5 to 1.6 and
    // the second starts at 1.1. The trunk, 0.9 tall, ends inside the lowest tier, so its top never
    // shows.
    needles.Cone(0.86f, 1.1f, 9).At({0.03f, 0.5f, 0}).Turn({3, 10, -2}).Color(p::Shade(p::kGrassDark, 0.12f));
    needles.Cone(0.68f, 1.0f, 9).At({0.06f, 1.1f, 0}).Turn({-3, 40, 3}).Color(p::kLeafGreen);
    needles.Cone(0.48f, 0.95f, 8).At({0.1f, 1.7f, 0.02f}).Turn({2, 70, 4}).Color(p::Shade(p::kGrassDark, 0.12f));
    // Cones hanging under the tiers' rims.
    for (Vec3 at : {Vec3{-0.42f, 1.03f, -0.45f}, Vec3{0.4f, 1.58f, -0.34f}}) {
        needles.Ellipsoid({0.05f, 0.08f, 0.05f}, 6).At(at).Color(p::kSoil);
    }
    return m;
}

// A birch: a tall pale trunk with dark marks and a high, narrow crown in two greens.
kit::Model MakeBirch() {
    constexpr float kLength = 1.8f, kBend = 12;
    kit::Model m("Birch", 7);
    kit::PartBuilder& trunk = m.Part("Trunk").SolidCapsule({0.05f, 0, 0}, 0.14f, 1.7f);
    trunk.Bent(kLength, kBend, 0.14f, 0.08f, 7).Color(p::kCream);
    // Marks on the bark where the trunk is, following its bend.
    const float radius = kLength / (kBend * kDegToRad);
    for (int i = 0; i < 5; ++i) {
        // Fraction of the way up the trunk, from 0.12 to 0.8, so the marks keep clear of both
        // ends.
        const float t = 0.12f + 0.17f * static_cast<float>(i);
        const float angle = kBend * kDegToRad * t;
        // Follows the taper passed to Bent, from 0.14 down to 0.08. These numbers are repeated by
        // hand, so they must change together with that call or the marks would float or sink.
        const float girth = 0.14f - 0.06f * t;
        // Cycles through -60, -5 and 50 degrees, measured from -z, which keeps the marks on the
        // front half of the trunk.
        const float side = glm::radians(-60.f + 55.f * static_cast<float>(i % 3));
        // The arc's centre line plus a step of one girth out to the bark. For i = 2, t is 0.46 and
        // the angle about 0.096, which puts the centre line at x 0.04, y 0.83.
        const Vec3 at{radius * (1 - std::cos(angle)) + girth * std::sin(side), radius * std::sin(angle),
                      -girth * std::cos(side)};
        trunk.Ellipsoid({0.055f, 0.018f, 0.035f}, 6).At(at).Turn({0, glm::degrees(side), 0}).Color(p::kInk);
    }
    kit::PartBuilder& leaves = m.Part("Leaves");
    leaves.Blob({0.62f, 0.78f, 0.58f}, 0.22f, 10).At({0.22f, 2.0f, 0}).Turn({60, 30, 0}).Color(p::kLeafLight);
    leaves.Blob({0.44f, 0.5f, 0.42f}, 0.22f, 9).At({-0.2f, 1.6f, -0.1f}).Turn({20, 80, 60}).Color(p::kLeafGreen);
    leaves.Blob({0.42f, 0.5f, 0.4f}, 0.2f, 9).At({0.58f, 1.55f, 0.05f}).Turn({100, 0, 30}).Color(p::kLeafGreen);
    leaves.Blob({0.34f, 0.4f, 0.34f}, 0.2f, 9).At({0.42f, 2.45f, 0.1f}).Turn({80, 120, 0}).Color(p::kLeafGreen);
    return m;
}

// A tree in blossom: a low, wide crown of pink in two tones over a trunk that forks, and petals fallen round it.
kit::Model MakeBlossomTree() {
    kit::Model m("BlossomTree", 10);
    kit::PartBuilder& trunk = m.Part("Trunk").SolidCapsule({0.05f, 0, 0}, 0.2f, 1.3f);
    trunk.Bent(1.2f, 24, 0.2f, 0.11f, 7).Color(p::kBark);
    // The second branch of the fork. The half turn makes it bend towards -x, against the main
    // trunk. It starts at x 0.1 because the trunk's own bend has carried its centre line that far
    // by y 0.75.
    trunk.Bent(0.6f, 30, 0.09f, 0.05f, 5).At({0.1f, 0.75f, 0}).Turn({0, 180, 0}).Color(p::kBark);
    const Color pink = p::Lighten(p::kPink, 0.35f);
    kit::PartBuilder& blossom = m.Part("Blossom");
    blossom.Blob({0.85f, 0.5f, 0.75f}, 0.2f, 10).At({0.15f, 1.55f, 0}).Turn({70, 20, 0}).Color(pink);
    blossom.Blob({0.5f, 0.36f, 0.46f}, 0.22f, 9).At({-0.55f, 1.3f, -0.1f}).Turn({20, 60, 80}).Color(p::kPink);
    blossom.Blob({0.5f, 0.34f, 0.46f}, 0.22f, 8).At({0.75f, 1.35f, -0.15f}).Turn({100, 10, 30}).Color(p::kPink);
    blossom.Blob({0.46f, 0.32f, 0.42f}, 0.2f, 9).At({0.05f, 1.95f, 0.05f}).Turn({80, 140, 0}).Color(pink);
    // A few leaves showing between the flowers.
    blossom.Blob({0.3f, 0.2f, 0.28f}, 0.2f, 7).At({0.5f, 1.2f, 0.35f}).Color(p::kLeafGreen);
    // The fallen petals lie at ground level but belong to the Blossom part, so whatever is done to
    // that part as a whole affects them too.
    for (Vec3 at : {Vec3{-0.6f, 0.01f, -0.45f}, Vec3{0.5f, 0.01f, -0.6f}, Vec3{0.85f, 0.01f, 0.25f}}) {
        blossom.Ellipsoid({0.06f, 0.012f, 0.04f}, 5).At(at).Color(pink);
    }
    return m;
}

kit::Model MakeRock() {
    kit::Model m("Rock", 8);
    m.flatness = 0.85f;
    // A single box stands in for all the lumps. It covers x -0.6 to 0.7 and rises to y 0.6.
    kit::PartBuilder& rock = m.Part("").SolidBox({0.05f, 0.3f, -0.05f}, {1.3f, 0.6f, 0.95f});
    // Turned over, so that no pole of the blobs points up.
    rock.Blob({0.55f, 0.48f, 0.42f}, 0.35f, 10).At({0, 0.24f, 0}).Turn({80, 30, 10}).Color(p::kStone);
    rock.Blob({0.34f, 0.28f, 0.26f}, 0.4f, 9).At({0.5f, 0.12f, -0.12f}).Turn({70, -20, 40}).Color(p::kStoneDark);
    rock.Blob({0.28f, 0.2f, 0.2f}, 0.35f, 8)
        .At({-0.42f, 0.08f, -0.2f})
        .Turn({95, 60, 0})
        .Color(p::Lighten(p::kStone, 0.2f));
    // The mossy cap is the exception to the turning: it stays level on top and gets a flatness of
    // its own, 0.4 against the model's 0.85.
    rock.Blob({0.3f, 0.08f, 0.26f}, 0.3f, 8).At({-0.04f, 0.6f, 0.06f}).Color(p::kGrassDark).Flatness(0.4f);
    return m;
}

// A flat disc whose vertex alpha rises from 0 at the shore to 1 in open water, as the water shading wants.
Mesh PondSurface(float radius) {
    // Alpha is stored per vertex, so a ring is needed wherever the ramp changes. With radius 1.5
    // the rings are at 1.5, 1.25, 0.9, 0.675 and 0, with alphas of 0, about 0.42, and then 1 for
    // the rest. The radius has to exceed about 1.1, or the fourth ring would lie outside the third
    // and the disc would fold back on itself.
    const Vec2 profile[] = {{radius, 0}, {radius - 0.25f, 0}, {radius - 0.6f, 0}, {radius * 0.45f, 0}, {0, 0}};
    Mesh surface = kit::Lathe(profile, 24);
    // The colours are rebuilt from nothing, one for each position in the same order, so the two
    // arrays keep equal lengths.
    surface.colors.clear();
    for (const Vec3& at : surface.positions) {
        // The disc lies in the xz plane, so the distance from the centre ignores y.
        const float shore = radius - Length(Vec2{at.x, at.z});
        surface.colors.push_back(Color{}.WithAlpha(Clamp01(shore / 0.6f)));
    }
    return surface;
}

kit::Model MakePond() {
    constexpr float kRadius = 1.5f;
    kit::Model m("Pond", 9);
    m.ground_darkening = 0;
    // The water is at y 0.02 and its rim at radius 1.5, where the sand is about 0.04 high. The rim
    // is therefore buried in the bank, and the visible shoreline is where the sand dips below the
    // water, near radius 1.43.
    kit::PartBuilder& bank = m.Part("Bank");
    // A sandy lip around a shallow bed, so the water sits in the ground rather than on it.
    const Vec2 lip[] = {{kRadius + 0.35f, 0},
                        {kRadius + 0.15f, 0.06f},
                        {kRadius - 0.05f, 0.03f},
                        {kRadius - 0.3f, -0.12f},
                        {0, -0.16f}};
    bank.Lathe(lip, 24).Scale({1, 1, 0.8f}).Color(p::kSand);
    // Angles are in radians; five steps of 1.25 make nearly a full turn of 6.28, so the stones are
    // spaced almost evenly. Their z is multiplied by 0.8 by hand to follow the flattened bank
    // without squashing the stones.
    for (int i = 0; i < 5; ++i) {
        const float angle = 0.7f + static_cast<float>(i) * 1.25f;
        bank.Blob({0.13f, 0.08f, 0.11f}, 0.3f, 7)
            .At({std::cos(angle) * (kRadius + 0.12f), 0.05f, std::sin(angle) * (kRadius + 0.12f) * 0.8f})
            .Color(p::kStone);
    }
    // A separate part, since the water material and the shadow setting must not apply to the sand.
    // Its scale has to match the bank's, or the shoreline would no longer fit the lip.
    m.Part("Water")
        .Add(PondSurface(kRadius))
        .Color(Color{})
        .At({0, 0.02f, 0})
        .Scale({1, 1, 0.8f})
        .Unbaked()
        .NoShadows()
        .Material(kit::WaterMaterial);
    return m;
}

kit::Model MakeGrassTuft() {
    kit::Model m("Grass Tuft", 12);
    m.ground_fade = 0.12f;
    m.ground_darkening = 0.5f;
    m.crook = 0;
    kit::PartBuilder& tuft = m.Part("");
    // The variation comes from i alone, so each build gives the same tuft. Blades are 60 degrees
    // apart with odd ones shifted by 17, the lean cycles through 14, 22 and 30 degrees, and the
    // heights run 0.28, 0.40, 0.36, 0.32, 0.28, 0.40.
    for (int i = 0; i < 6; ++i) {
        const float angle = static_cast<float>(i) * 60 + (i % 2) * 17.f;
        const float lean = 14 + static_cast<float>(i % 3) * 8;
        const float height = 0.28f + static_cast<float>((i * 7) % 4) * 0.04f;
        tuft.Cone(0.035f, height, 5).Turn({0, angle, lean}).Color(i % 2 ? p::kGrass : p::kLeafLight);
    }
    return m;
}

kit::Model MakeFlowers() {
    kit::Model m("Flowers", 14);
    m.ground_fade = 0.1f;
    kit::PartBuilder& flowers = m.Part("");
    const Color petals[] = {p::kPink, p::kYellow, p::kPurple};
    const Vec3 spots[] = {{0, 0, 0}, {0.16f, 0, 0.08f}, {-0.12f, 0, 0.1f}};
    // Runs once for each entry of petals and spots, so both tables and this count must grow
    // together. The stems shorten from 0.3 to 0.25 to 0.2.
    for (int f = 0; f < 3; ++f) {
        const float height = 0.3f - static_cast<float>(f) * 0.05f;
        const Vec3 base = spots[f];
        flowers.Bent(height, 12, 0.014f, 0.012f, 4, 2).At(base).Color(p::kGrassDark);
        // Approximates the tip of the bent stem: a 12 degree arc ends about 0.104 of its length to
        // the side and 0.993 up. A different bend in the stem needs a different factor here, or
        // the bloom comes off it.
        const Vec3 head = base + Vec3{height * 0.1f, height, 0};
        const std::vector<Vec2> bloom = kit::FlowerOutline(5, 0.085f, 0.05f, 4);
        // The outline is drawn upright, so the 90 degree turn about x lays the bloom flat, facing
        // up.
        flowers.Extrude(bloom, 0.02f, 0).At(head).Turn({90, static_cast<float>(f) * 20, 0}).Color(petals[f]);
        // The yellow flower gets an orange centre, since a yellow one would vanish among its
        // petals.
        flowers.Ball(0.028f, 6).At(head + Vec3{0, 0.014f, 0}).Color(f == 1 ? p::kOrange : p::kYellow);
        flowers.Ellipsoid({0.05f, 0.012f, 0.025f}, 6)
            .At(base + Vec3{0.04f, 0.08f, 0})
            .Turn({0, 0, 25})
            .Color(p::kLeafGreen);
    }
    return m;
}

kit::Model MakePebbles() {
    kit::Model m("Pebbles", 15);
    m.flatness = 0.8f;
    m.ground_fade = 0.05f;
    kit::PartBuilder& pebbles = m.Part("");
    const Vec3 spots[] = {{0, 0.04f, 0}, {0.14f, 0.03f, 0.06f}, {-0.1f, 0.025f, 0.1f}, {0.05f, 0.02f, -0.12f}};
    const Color tones[] = {p::kStone, p::kStoneDark, p::Lighten(p::kStone, 0.3f), p::kSand};
    // Sizes go from 0.09 down to 0.054. Lying on its side, a pebble is about 0.45 of its size high
    // above its centre, so the first needs 0.0405 and sits at 0.04: the spots' heights go with
    // these sizes and let each pebble just touch or sink into the ground.
    for (int i = 0; i < 4; ++i) {
        const float size = 0.09f - static_cast<float>(i) * 0.012f;
        // Lying on their sides, so the blobs' poles face away rather than up.
        pebbles.Blob({size, size * 0.8f, size * 0.45f}, 0.2f, 7)
            .At(spots[i])
            .Turn({88, static_cast<float>(i) * 50, 0})
            .Color(tones[i]);
    }
    return m;
}

kit::Model MakeFence() {
    kit::Model m("Fence", 16);
    m.ground_fade = 0.2f;
    // One box for the whole length, so the gaps between the posts are solid too. It is shifted to
    // z 0.02 because the rails are on the +z side of the posts.
    kit::PartBuilder& fence = m.Part("").SolidBox({0, 0.4f, 0.02f}, {1.7f, 0.8f, 0.14f});
    // Posts with pointed tops, a picket outline extruded.
    const Vec2 picket[] = {{-0.06f, 0}, {0.06f, 0}, {0.06f, 0.72f}, {0, 0.8f}, {-0.06f, 0.72f}};
    for (float x : {-0.8f, 0.f, 0.8f}) fence.Extrude(picket, 0.1f, 0.02f).At({x, 0, 0}).Color(p::kWood);
    for (float y : {0.25f, 0.55f}) {
        fence.Box({1.7f, 0.09f, 0.05f}, 0.02f).At({0, y, 0.07f}).Color(p::Shade(p::kWood, 0.12f));
    }
    return m;
}

// The entries name accessors that are defined further down, so these must already be declared by
// an included header. Entries without a third value take the default of ShowcaseModel.
const kit::ShowcaseModel kShowcases[] = {
    {"tree", kit::AddModelOf<Tree>},
    {"fir", kit::AddModelOf<Fir>},
    {"birch", kit::AddModelOf<Birch>},
    {"blossom-tree", kit::AddModelOf<BlossomTree>},
    {"rock", kit::AddModelOf<Rock>},
    {"pond", kit::AddModelOf<Pond>, 5.5f},
    {"grass-tuft", kit::AddModelOf<GrassTuft>, 1.2f},
    {"flowers", kit::AddModelOf<Flowers>, 1.2f},
    {"pebbles", kit::AddModelOf<Pebbles>, 1},
    {"fence", kit::AddModelOf<Fence>},
};

}  // namespace

const kit::Model& Tree() { return kit::Once<MakeTree>(); }
// Runs the builder again and returns by value, so the caller owns this tree and can change it
// without touching the one behind Tree().
kit::Model NewTree() { return MakeTree(); }
const kit::Model& Fir() { return kit::Once<MakeFir>(); }
const kit::Model& Birch() { return kit::Once<MakeBirch>(); }
const kit::Model& BlossomTree() { return kit::Once<MakeBlossomTree>(); }
// The same n gives the same kind each time. Tree is listed twice, so it comes up for two of every
// five consecutive numbers: 0 and 2 give Tree, 3 gives BlossomTree, 5 starts over. All the
// accessors in the list are called whatever n is.
const kit::Model& AnyTree(int n) {
    const kit::Model* const kinds[] = {&Tree(), &Fir(), &Tree(), &BlossomTree(), &Birch()};
    // The cast keeps the index in range for negative n, where a signed remainder could be
    // negative; -1, for example, becomes 4294967295 with 32-bit integers and picks entry 0.
    return *kinds[static_cast<unsigned>(n) % std::size(kinds)];
}
const kit::Model& Rock() { return kit::Once<MakeRock>(); }
const kit::Model& Pond() { return kit::Once<MakePond>(); }
const kit::Model& GrassTuft() { return kit::Once<MakeGrassTuft>(); }
const kit::Model& Flowers() { return kit::Once<MakeFlowers>(); }
const kit::Model& Pebbles() { return kit::Once<MakePebbles>(); }
const kit::Model& Fence() { return kit::Once<MakeFence>(); }

}  // namespace models
