/*
 * Assembles furniture and fittings from primitive shapes and returns each model by const
 * reference, so callers use a stored model rather than a copy of their own. Functions that take
 * colours go through Cached with a key made from those colours; functions without parameters keep
 * the model in a function-local static, built on the first call. Coordinates mostly put y = 0 on
 * the floor and the front towards -z, and where a SolidBox is declared it is one plain box,
 * however detailed the shapes are. Both nets get their straight patches of cord from NetCords.
 */
#include "content/models/furniture.h"

#include <array>

#include "content/kit/palette/palette.h"
#include "content/models/furniture_parts.h"

namespace models {

using namespace engine;
using namespace furniture;
namespace p = kit::palette;

const kit::Model& Counter(Color front) {
    // Whatever the lambda's result depends on has to be in the key as well: a second colour
    // captured here but left out of the key could not tell two variants apart.
    return Cached(Key(front), [front] {
        kit::Model m("Counter", 102);
        kit::PartBuilder& c = m.Part("");
        c.SolidBox({0, 0.5f, 0}, {2.4f, 1, 0.7f});
        c.Box({2.4f, 0.9f, 0.66f}, 0.06f).At({0, 0.45f, 0}).Color(front);
        // The slab spans y 0.9 to 1.0, so it starts where the body ends and finishes level with
        // the top of the solid box.
        c.Box({2.56f, 0.1f, 0.8f}, 0.04f).At({0, 0.95f, 0}).Color(p::kWood);
        // Panels 0.6 wide at x -0.8, 0 and 0.8 leave gaps of 0.2. They reach z -0.36 while the
        // body stops at -0.33, which leaves them standing 0.03 proud.
        for (int i = 0; i < 3; ++i)
            c.Box({0.6f, 0.5f, 0.04f}, 0.04f).At({-0.8f + 0.8f * i, 0.45f, -0.34f}).Color(p::Lighten(front, 0.15f));
        return m;
    });
}

const kit::Model& Shelf(Color goods_a, Color goods_b) {
    // The first colour is widened to 64 bits before the shift so that its upper bits survive. The
    // two stay apart as long as Key fits in 24 bits. Order counts: swapping the colours gives
    // another key, and also another model, since the goods alternate between them.
    return Cached(std::uint64_t{Key(goods_a)} << 24 | Key(goods_b), [goods_a, goods_b] {
        kit::Model m("Shelf", 103);
        kit::PartBuilder& s = m.Part("");
        s.SolidBox({0, 0.9f, 0}, {1.6f, 1.8f, 0.4f});
        s.Box({0.08f, 1.8f, 0.4f}, 0.02f).At({-0.78f, 0.9f, 0}).Color(p::kWood);
        s.Box({0.08f, 1.8f, 0.4f}, 0.02f).At({0.78f, 0.9f, 0}).Color(p::kWood);
        s.Box({1.6f, 1.8f, 0.04f}, 0).At({0, 0.9f, 0.18f}).Color(p::Shade(p::kWood, 0.25f));
        // Boards lie at y 0.3, 0.85 and 1.4.
        for (int row = 0; row < 3; ++row) {
            const float y = 0.3f + 0.55f * row;
            s.Box({1.5f, 0.05f, 0.38f}, 0.01f).At({0, y, 0}).Color(p::kWood);
            for (int i = 0; i < 4; ++i) {
                // Adding the row shifts the pattern by one place on each board. On row 0 the goods
                // are a ball in goods_b, a box in goods_a, a box in goods_b and a ball in goods_a;
                // row 1 starts with a box in goods_a.
                const Color goods = (i + row) % 2 ? goods_a : goods_b;
                if ((i + row) % 3 == 0) {
                    s.Ball(0.14f, 7).At({-0.54f + 0.36f * i, y + 0.16f, -0.02f}).Color(goods);
                } else {
                    s.Box({0.22f, 0.3f, 0.2f}, 0.05f).At({-0.54f + 0.36f * i, y + 0.18f, -0.02f}).Color(goods);
                }
            }
        }
        return m;
    });
}

const kit::Model& Table(Color top) {
    return Cached(Key(top), [top] {
        kit::Model m("Table", 104);
        kit::PartBuilder& t = m.Part("");
        t.SolidBox({0, 0.38f, 0}, {1.1f, 0.76f, 1.1f});
        t.Cone(0.6f, 0.08f, 16).At({0, 0.7f, 0}).Color(top);
        t.Capsule(0.07f, 0.7f, 6).At({0, 0.35f, 0}).Color(p::kBark);
        t.Cone(0.3f, 0.06f, 12).At({0, 0.03f, 0}).Color(p::kBark);
        // The profile lists radius and height from the bottom up. It never returns to radius 0, so
        // the little pot stays open at the top.
        t.Lathe(std::array<Vec2, 3>{{{0.08f, 0}, {0.1f, 0.12f}, {0.06f, 0.2f}}}, 8)
            .At({0.2f, 0.78f, 0.1f})
            .Color(p::kCream);
        t.Ball(0.06f, 5).At({-0.15f, 0.82f, -0.1f}).Color(p::kRed);
        return m;
    });
}

const kit::Model& Barrel() {
    static const kit::Model model = [] {
        kit::Model m("Barrel", 105);
        kit::PartBuilder& b = m.Part("");
        b.SolidBox({0, 0.45f, 0}, {0.7f, 0.9f, 0.7f});
        // Radius and height pairs from the floor up, widest halfway. The last point goes in to
        // radius 0 and so closes the lid; the underside is left open, as it rests on the floor.
        const Vec2 staves[] = {{0.28f, 0}, {0.34f, 0.45f}, {0.28f, 0.9f}, {0, 0.9f}};
        b.Lathe(staves, 12).Color(p::kWood);
        // Both hoops lie 0.2 from the middle height of 0.45, where the staves have the same radius
        // of about 0.313, so one hoop size fits both. The ring covers 0.305 to 0.355 and thus
        // bites into the wood while still showing outside it.
        b.Torus(0.33f, 0.025f, 14).At({0, 0.25f, 0}).Color(p::kStoneDark);
        b.Torus(0.33f, 0.025f, 14).At({0, 0.65f, 0}).Color(p::kStoneDark);
        return m;
    }();
    return model;
}

const kit::Model& Crate(Color fruit) {
    return Cached(Key(fruit), [fruit] {
        kit::Model m("Crate", 106);
        kit::PartBuilder& c = m.Part("");
        c.SolidBox({0, 0.2f, 0}, {0.7f, 0.4f, 0.5f});
        c.Box({0.7f, 0.34f, 0.5f}, 0.03f).At({0, 0.17f, 0}).Color(p::kWood);
        // Two rows of three: i % 3 picks the column and the integer division i / 3 the row, so i =
        // 4 lands at x 0, z 0.1. The centres at y 0.38 are just above the box's top at 0.34, which
        // leaves the fruit partly sunk.
        for (int i = 0; i < 6; ++i)
            c.Ball(0.1f, 6).At({-0.22f + 0.22f * (i % 3), 0.38f, -0.1f + 0.2f * (i / 3)}).Color(fruit);
        return m;
    });
}

const kit::Model& ClothesRack(Color a, Color b) {
    // Packed like the key in Shelf, with the same need for Key to fit in 24 bits.
    return Cached(std::uint64_t{Key(a)} << 24 | Key(b), [a, b] {
        kit::Model m("ClothesRack", 107);
        kit::PartBuilder& r = m.Part("");
        r.SolidBox({0, 0.8f, 0}, {1.5f, 1.6f, 0.5f});
        r.Capsule(0.03f, 1.5f, 6).At({-0.7f, 0, 0}).Color(p::kStone);
        r.Capsule(0.03f, 1.5f, 6).At({0.7f, 0, 0}).Color(p::kStone);
        // The quarter turn about z lays the rail along -x, from the right post at 0.7 to the left
        // one at -0.7.
        r.Capsule(0.03f, 1.4f, 6).Turn({0, 0, 90}).At({0.7f, 1.5f, 0}).Color(p::kStone);
        for (int i = 0; i < 4; ++i) {
            // The outline starts at the lower left hem and runs anticlockwise. Its top at 0.52
            // ends up at y 1.44, just below the rail.
            const Vec2 shirt[] = {{-0.16f, 0},   {0.16f, 0},     {0.16f, 0.36f},  {0.28f, 0.3f},  {0.32f, 0.42f},
                                  {0.1f, 0.52f}, {-0.1f, 0.52f}, {-0.32f, 0.42f}, {-0.28f, 0.3f}, {-0.16f, 0.36f}};
            r.Extrude(shirt, 0.06f).At({-0.5f + 0.33f * i, 0.92f, 0}).Color(i % 2 ? a : b);
        }
        return m;
    });
}

const kit::Model& Mannequin(Color outfit) {
    return Cached(Key(outfit), [outfit] {
        kit::Model m("Mannequin", 108);
        kit::PartBuilder& d = m.Part("");
        d.SolidBox({0, 0.8f, 0}, {0.5f, 1.6f, 0.5f});
        d.Cone(0.22f, 0.05f, 12).Color(p::kStoneDark);
        d.Capsule(0.03f, 0.5f, 5).At({0, 0.28f, 0}).Color(p::kStoneDark);
        // Skirt, waist, shoulders and neck as radius and height. Raised by 0.5, the neck ends at y
        // 1.36, where the head, centred at 1.5 with radius 0.15, just overlaps it.
        const Vec2 dress[] = {{0.32f, 0}, {0.16f, 0.5f}, {0.18f, 0.8f}, {0.08f, 0.86f}};
        d.Lathe(dress, 12).At({0, 0.5f, 0}).Color(outfit);
        d.Ball(0.15f, 10).At({0, 1.5f, 0}).Color(p::kCream);
        d.Cone(0.2f, 0.14f, 10).At({0, 1.6f, 0}).Color(p::Lighten(outfit, 0.2f));
        return m;
    });
}

namespace {

// Straight cords of a net, across and along a patch from its corner: `across` and `along` span it, each with that many
// cords laid parallel to the other.
void NetCords(kit::PartBuilder& n, Vec3 corner, Vec3 across, int across_cords, Vec3 along, int along_cords,
              float radius = 0.012f) {
    // Cords step along `across` and each runs the full length of `along`; the second loop swaps
    // the roles. Dividing by the count minus one puts the last cord on the far edge, so five cords
    // over a width of 1 stand at 0, 0.25, 0.5, 0.75 and 1. Both counts must therefore be at least
    // 2, because a single cord would divide zero by zero.
    for (int i = 0; i < across_cords; ++i) {
        const Vec3 from = corner + across * (static_cast<float>(i) / static_cast<float>(across_cords - 1));
        const std::array<Vec3, 2> cord{from, from + along};
        n.Tube(cord, radius, radius, 4).Color(p::kSand);
    }
    for (int i = 0; i < along_cords; ++i) {
        const Vec3 from = corner + along * (static_cast<float>(i) / static_cast<float>(along_cords - 1));
        const std::array<Vec3, 2> cord{from, from + across};
        n.Tube(cord, radius, radius, 4).Color(p::kSand);
    }
}

}  // namespace

const kit::Model& FishingNet() {
    static const kit::Model model = [] {
        kit::Model m("FishingNet", 109);
        kit::PartBuilder& n = m.Part("").NoShadows();
        NetCords(n, {-0.5f, 0, 0}, {1, 0, 0}, 5, {0, 1.2f, 0}, 5);
        n.Ball(0.07f, 6).At({-0.3f, 0.5f, -0.02f}).Color(p::kOrange);
        n.Ball(0.07f, 6).At({0.3f, 0.8f, -0.02f}).Color(p::kRed);
        n.Ellipsoid({0.18f, 0.08f, 0.03f}).At({0.05f, 0.4f, -0.03f}).Color(p::kBlue);
        return m;
    }();
    return model;
}

// Hung on its peg rail and spread out over the floor below to dry: seen from above, where a net flat on a side wall
// shows only its edge. It stands on the floor at the wall, the room towards -z; nothing of it can be walked into.
const kit::Model& DryingNet() {
    static const kit::Model model = [] {
        kit::Model m("DryingNet", 118);
        kit::PartBuilder& n = m.Part("").NoShadows();
        n.Box({1.5f, 0.08f, 0.08f}, 0.03f).At({0, 1.95f, -0.04f}).Color(p::kWood);  // the peg rail
        // The hanging patch, the bends and the floor patch all use this count, since each cord has
        // to continue into the next piece.
        constexpr int kCords = 6;
        constexpr float kWidth = 1.3f, kBend = 0.25f, kSpread = 1.1f;
        // Starts at the height of the bend and ends at y 1.9, where the cords touch the underside
        // of the peg rail.
        NetCords(n, {-kWidth / 2, kBend, -0.02f}, {kWidth, 0, 0}, kCords, {0, 1.9f - kBend, 0}, 5);
        // Down the wall, over the skirting's curve and out along the boards, a little wider on the floor.
        for (int i = 0; i < kCords; ++i) {
            // The same spacing NetCords uses, so each bend begins exactly where a hanging cord
            // ends. The product is a float before the division, which keeps it from truncating.
            const float x = -kWidth / 2 + kWidth * static_cast<float>(i) / (kCords - 1);
            const std::array<Vec3, 3> bend{Vec3{x, kBend, -0.02f}, Vec3{x, 0.06f, -0.08f},
                                           Vec3{x * 1.1f, 0.02f, -kBend}};
            n.Tube(bend, 0.012f, 0.012f, 4).Color(p::kSand);
        }
        // The corner and width are the wall patch's times 1.1, matching the last point of each
        // bend: the outermost cord goes from x -0.65 on the wall to -0.715 on the floor.
        NetCords(n, {-kWidth * 0.55f, 0.02f, -kBend}, {kWidth * 1.1f, 0, 0}, kCords, {0, 0, -kSpread}, 6, 0.016f);
        // Floats along the net's spread edge and on the wall.
        const Color floats[] = {p::kOrange, p::kRed, p::kYellow, p::kRed};
        for (int i = 0; i < 4; ++i) {
            n.Ball(0.07f, 6).At({-0.54f + 0.36f * i, 0.06f, -kBend - kSpread}).Color(floats[i]);
        }
        n.Ball(0.07f, 6).At({-0.3f, 1.1f, -0.06f}).Color(p::kOrange);
        // The same float as in FishingNet with its y and z sizes swapped, so it lies flat on the
        // floor instead of against the net.
        n.Ellipsoid({0.18f, 0.03f, 0.08f}).At({0.2f, 0.04f, -0.75f}).Color(p::kBlue);
        return m;
    }();
    return model;
}

const kit::Model& Towels() {
    static const kit::Model model = [] {
        kit::Model m("Towels", 110);
        kit::PartBuilder& t = m.Part("");
        t.Capsule(0.025f, 1.1f, 6).Turn({0, 0, 90}).At({0.55f, 1.2f, 0}).Color(p::kWood);
        const Color colors[] = {p::kPink, p::kTeal, p::kYellow};
        for (int i = 0; i < 3; ++i) {
            // Each towel reaches up to y 1.23, just over the rod at 1.2, so it seems to hang from
            // it.
            t.Box({0.3f, 0.7f, 0.05f}, 0.03f).At({-0.36f + 0.36f * i, 0.88f, -0.02f}).Color(colors[i]);
            // Slightly deeper than the towel and set further forward, so the stripe shows in front
            // of the cloth.
            t.Box({0.3f, 0.05f, 0.06f}, 0.01f).At({-0.36f + 0.36f * i, 0.62f, -0.03f}).Color(p::kCream);
        }
        return m;
    }();
    return model;
}

const kit::Model& FuelPump() {
    static const kit::Model model = [] {
        kit::Model m("FuelPump", 111);
        kit::PartBuilder& f = m.Part("");
        f.SolidBox({0, 0.8f, 0}, {0.7f, 1.6f, 0.5f});
        f.Box({0.6f, 1.4f, 0.44f}, 0.1f).At({0, 0.7f, 0}).Color(p::kRed);
        f.Box({0.5f, 0.3f, 0.05f}, 0.04f).At({0, 1.1f, -0.22f}).Color(p::kCream);
        f.Box({0.7f, 0.16f, 0.5f}, 0.06f).At({0, 1.46f, 0}).Color(p::kYellow);
        f.Capsule(0.035f, 0.5f, 5).Turn({0, 0, 30}).At({0.36f, 0.7f, 0}).Color(p::kInk);
        f.Box({0.1f, 0.2f, 0.1f}, 0.03f).At({0.4f, 0.9f, -0.05f}).Color(p::kStoneDark);
        return m;
    }();
    return model;
}

const kit::Model& BreadBasket() {
    static const kit::Model model = [] {
        kit::Model m("BreadBasket", 112);
        kit::PartBuilder& b = m.Part("");
        const Vec2 basket[] = {{0.2f, 0}, {0.3f, 0.16f}, {0.32f, 0.2f}};
        b.Lathe(basket, 12).Color(p::kWood);
        // The breads are centred between y 0.22 and 0.25, just above the rim at 0.2, and so fill
        // the open top of the basket.
        b.Capsule(0.07f, 0.3f, 8).Turn({0, 30, 90}).At({-0.05f, 0.22f, 0}).Color(p::kOrange);
        b.Ellipsoid({0.12f, 0.08f, 0.12f}).At({0.12f, 0.24f, 0.05f}).Color(p::kSand);
        b.Ellipsoid({0.1f, 0.07f, 0.1f}).At({-0.1f, 0.25f, 0.1f}).Color(p::Shade(p::kOrange, 0.15f));
        return m;
    }();
    return model;
}

// Unlike the floor pieces, this model has its origin at the middle of the frame, so it has to be
// placed at hanging height.
const kit::Model& Picture(Color sky) {
    return Cached(Key(sky), [sky] {
        kit::Model m("Picture", 113);
        kit::PartBuilder& f = m.Part("").NoShadows();
        f.Box({0.8f, 0.6f, 0.05f}, 0.03f).Color(p::kWood);
        // Each layer comes a little further towards -z than the one behind it: frame to -0.025,
        // sky to -0.04, hill to -0.055. Without these steps the surfaces would coincide or hide
        // each other.
        f.Box({0.66f, 0.46f, 0.02f}, 0).At({0, 0, -0.03f}).Color(sky);
        f.Ellipsoid({0.2f, 0.12f, 0.01f}).At({-0.12f, -0.16f, -0.045f}).Color(p::kGrass);
        f.Ball(0.07f, 6).Scale({1, 1, 0.2f}).At({0.18f, 0.1f, -0.045f}).Color(p::kYellow);
        return m;
    });
}

}  // namespace models
