/*
 * Builds the furniture, fittings and the home as kit models from simple shapes in code, and hands
 * them out as const references. A piece is built on the first request and then kept for the
 * process: those that take a style or colours go through Cached, the fixed ones through a
 * function-local static. Shapes are added to named parts in the model's own coordinates, with y up
 * and the front towards -z; doors, lids and the speaker's cone are separate parts with pivots. The
 * showcase entries at the end call the same public functions, so they share the stored models.
 */
#include "content/models/furniture.h"

#include <array>
#include <cmath>
#include <map>
#include <string>

#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"

namespace models {

using namespace engine;
namespace p = kit::palette;

namespace {

// Models made once per key and kept for the process.
template <class Key, class Make>
const kit::Model& Cached(const Key& key, Make make) {
    // The static belongs to one instantiation, and each lambda passed as make has its own type.
    // Every calling function therefore gets a map to itself, and style 1 of the sofa cannot be
    // mistaken for style 1 of the bed. Nothing locks the map, so calls for the same piece must not
    // overlap between threads.
    static std::map<Key, kit::Model> made;
    auto found = made.find(key);
    // make runs only on a miss, and before anything is stored, so a build that throws leaves no
    // half-made entry and the next call tries again.
    if (found == made.end()) found = made.emplace(key, make()).first;
    // Map nodes do not move when others are added, so references handed out earlier stay valid. A
    // container that relocates its elements would break them.
    return found->second;
}

// Packs a colour into 24 bits to serve as a map key, from r, g and b alone. Channels must lie in 0
// to 1, or they spill into the neighbouring byte.
std::uint32_t Key(Color c) {
    // The casts cut off fractions, so {1, 0.5, 0} gives 255, 127, 0, that is 0xFF7F00. Colours
    // that fall on the same three bytes share one model, painted in whichever was asked for first.
    return static_cast<std::uint32_t>(c.r * 255) << 16 | static_cast<std::uint32_t>(c.g * 255) << 8 |
           static_cast<std::uint32_t>(c.b * 255);
}

// Both tables are indexed by style. Several builders shift the index and wrap it with % 4, so the
// four entries and that 4 have to change together.
constexpr std::array<Color, kDecorStyles> kCloth{p::kRed, p::kBlue, p::kTeal, p::kPink};
constexpr std::array<Color, kDecorStyles> kTrim{p::kYellow, p::kCream, p::kOrange, p::kPurple};

// Puts four legs at the corners of a rectangle centred on the origin. half holds half the spacing,
// with its y used along z. Shapes are placed by their middle, hence the lift of height / 2 to
// stand the legs on the floor.
void Legs(kit::PartBuilder& part, Vec2 half, float height, Color color, float radius = 0.05f) {
    for (const float x : {-half.x, half.x}) {
        for (const float z : {-half.y, half.y}) {
            part.Capsule(radius, height, 6).At({x, height / 2, z}).Color(color);
        }
    }
}

// style indexes kCloth and kTrim directly and unchecked, so it must be from 0 to kDecorStyles - 1.
// Style 2 changes the width and the cushion count, style 3 the shape of the arms; the rest differ
// in colour alone.
kit::Model MakeSofa(int style) {
    // The second argument is different for every model here: sofas take 40 to 43, beds 50 to 53,
    // rugs 60 to 63, lamps 70 to 73, plants 80 to 83, and the single pieces 90 to 117. A new piece
    // should keep out of those ranges.
    kit::Model m("Sofa" + std::to_string(style), 40 + style);
    kit::PartBuilder& s = m.Part("");
    const Color cloth = kCloth[style];
    const float width = style == 2 ? 1.1f : 1.8f;  // the third is a snug two-seater
    // A solid box is given as centre and full size: height 0.8 around 0.4 reaches exactly from the
    // floor to 0.8.
    s.SolidBox({0, 0.4f, 0}, {width, 0.8f, 0.8f});
    Legs(s, {width / 2 - 0.1f, 0.28f}, 0.14f, p::kBark, 0.04f);
    s.Box({width, 0.3f, 0.8f}, 0.1f).At({0, 0.3f, 0}).Color(p::Shade(cloth, 0.1f));
    s.Box({width, 0.55f, 0.22f}, 0.1f).At({0, 0.65f, 0.3f}).Color(cloth);
    for (const float side : {-1.f, 1.f}) {
        if (style == 3) {
            s.Ellipsoid({0.14f, 0.24f, 0.4f}).At({side * width / 2, 0.52f, 0}).Color(cloth);
        } else {
            // On the wide sofa the arms centre on 0.85 and are 0.2 thick, so their inner faces lie
            // at 0.75, where the outer edges of the two seat cushions end (0.4 + 0.35).
            s.Box({0.2f, 0.42f, 0.8f}, 0.08f).At({side * (width / 2 - 0.05f), 0.5f, 0}).Color(p::Shade(cloth, 0.05f));
        }
    }
    // Must follow the width: the narrow sofa has 0.8 between its arms, which takes one cushion of
    // 0.7 but not two.
    const int cushions = style == 2 ? 1 : 2;
    for (int i = 0; i < cushions; ++i) {
        const float x = cushions == 1 ? 0 : (i == 0 ? -0.4f : 0.4f);
        s.Box({0.7f, 0.14f, 0.6f}, 0.06f).At({x, 0.5f, -0.06f}).Color(p::Lighten(cloth, 0.12f));
        // The throw pillow sits a little further out than its cushion, at 0.52 for a cushion at
        // 0.4. A lone cushion is at 0, so its pillow stays in the middle.
        s.Ellipsoid({0.17f, 0.15f, 0.07f}).At({x * 1.3f, 0.72f, 0.14f}).Turn({0, 0, 10}).Color(kTrim[style]);
    }
    return m;
}

// The frame, mattress and bedding are common to the styles, while the headboard at the +z end is
// chosen by style. The last branch takes whatever is not 0, 1 or 2.
kit::Model MakeBed(int style) {
    kit::Model m("Bed" + std::to_string(style), 50 + style);
    kit::PartBuilder& b = m.Part("");
    // Shifted by one from the sofa's cloth, so a bed and a sofa of the same style differ in
    // colour. Style 3 wraps round to the first entry.
    const Color sheet = kCloth[(style + 1) % 4];
    b.SolidBox({0, 0.35f, 0}, {1.2f, 0.7f, 2});
    b.Box({1.2f, 0.3f, 2}, 0.06f).At({0, 0.25f, 0}).Color(style == 1 ? p::kWall : p::kWood);
    // Headboard: round, square, a star and a crown of bumps.
    if (style == 0) {
        // A very flat cone serves as a disc, turned upright to form the round top. The box below
        // it fills in the straight lower half.
        b.Cone(0.62f, 0.01f, 16).Turn({-90, 0, 0}).At({0, 0.72f, 0.98f}).Color(p::kWood);
        b.Box({1.24f, 0.5f, 0.1f}, 0.05f).At({0, 0.55f, 0.98f}).Color(p::kWood);
    } else if (style == 1) {
        b.Box({1.3f, 1, 0.1f}, 0.08f).At({0, 0.6f, 0.98f}).Color(p::kBlue);
    } else if (style == 2) {
        const auto star = kit::StarOutline(5, 0.5f, 0.24f);
        b.Extrude(star, 0.1f).At({0, 0.95f, 0.98f}).Color(p::kYellow);
        b.Box({1.24f, 0.5f, 0.1f}, 0.05f).At({0, 0.5f, 0.98f}).Color(p::kPurple);
    } else {
        // The balls stand 0.3 apart, from -0.45 to 0.45, and are 0.34 across, so neighbours
        // overlap and read as one bumpy edge.
        for (int i = 0; i < 4; ++i)
            b.Ball(0.17f, 8).At({-0.45f + 0.3f * static_cast<float>(i), 0.95f, 0.98f}).Color(p::kPink);
        b.Box({1.24f, 0.6f, 0.1f}, 0.05f).At({0, 0.55f, 0.98f}).Color(p::kPink);
    }
    b.Box({1.1f, 0.16f, 1.9f}, 0.07f).At({0, 0.46f, 0}).Color(p::kCream);
    // Slightly wider than the mattress, so that it covers the sides instead of sharing a surface
    // with them. It runs from z -0.98 to 0.22, which leaves the head end free for the pillow at
    // 0.54 to 0.9.
    b.Box({1.14f, 0.18f, 1.2f}, 0.08f).At({0, 0.5f, -0.38f}).Color(sheet);
    b.Box({0.8f, 0.16f, 0.36f}, 0.08f).At({0, 0.6f, 0.72f}).Color(p::kHighlight);
    return m;
}

// Rugs are thin layers stacked on the floor. Each upper layer is raised a few thousandths so that
// its top never shares a plane with the one below, which would flicker.
kit::Model MakeRug(int style) {
    kit::Model m("Rug" + std::to_string(style), 60 + style);
    m.ground_darkening = 0.1f;
    // Tilt and crook are zeroed because a rug has to lie level: its layers are separated by less
    // than a hundredth, far too little to take any slant.
    m.tilt = 0;
    m.crook = 0;
    kit::PartBuilder& r = m.Part("").NoShadows();
    // The offset of two gives a rug different colours from the sofa and the bed of its style: for
    // style 0 it is teal with orange, beside a red sofa and a blue sheet.
    const Color a = kCloth[(style + 2) % 4];
    const Color b = kTrim[(style + 2) % 4];
    if (style == 0) {
        // The three discs have the same thickness and rise by 0.007 from one to the next, which
        // keeps the smaller ones visible on top.
        r.Cone(1.1f, 0.02f, 20).At({0, 0.005f, 0}).Color(a);
        r.Cone(0.7f, 0.02f, 20).At({0, 0.012f, 0}).Color(b);
        r.Cone(0.3f, 0.02f, 20).At({0, 0.019f, 0}).Color(a);
    } else if (style == 1) {
        r.Box({2.2f, 0.02f, 1.4f}, 0.01f).At({0, 0.01f, 0}).Color(a);
        // The stripes lie at z -0.4, 0 and 0.4. They are 0.1 shorter than the rug, so a border of
        // the base colour remains at both ends.
        for (int i = 0; i < 3; ++i) r.Box({2.1f, 0.02f, 0.16f}, 0.01f).At({0, 0.018f, -0.4f + 0.4f * i}).Color(b);
    } else if (style == 2) {
        const auto heart = kit::HeartOutline(1.6f);
        // An extruded outline stands upright in x and y, so the quarter turn about x lays it on
        // the floor.
        r.Extrude(heart, 0.02f, 0.005f).Turn({90, 0, 0}).At({0, 0.02f, 0}).Color(a);
    } else {
        const auto flower = kit::FlowerOutline(6, 1.1f, 0.75f);
        r.Extrude(flower, 0.02f, 0.005f).Turn({90, 0, 0}).At({0, 0.02f, 0}).Color(a);
        r.Cone(0.4f, 0.02f, 16).At({0, 0.03f, 0}).Color(b);
    }
    return m;
}

// Style 3 is built completely differently and returns early; the code after that branch deals with
// lamps on a pole. style indexes kTrim unchecked, so it must be below kDecorStyles.
kit::Model MakeLamp(int style) {
    kit::Model m("Lamp" + std::to_string(style), 70 + style);
    kit::PartBuilder& l = m.Part("");
    const Color shade = kTrim[style];
    l.SolidBox({0, 0.8f, 0}, {0.5f, 1.6f, 0.5f});
    l.Cone(0.24f, 0.06f, 14).At({0, 0.03f, 0}).Color(p::kStoneDark);
    if (style == 3) {
        // A mushroom lamp.
        l.Capsule(0.09f, 0.6f, 8).At({0, 0.35f, 0}).Color(p::kCream);
        l.Ellipsoid({0.36f, 0.22f, 0.36f}).At({0, 0.72f, 0}).Color(p::kRed);
        for (int i = 0; i < 5; ++i) {
            // Radians here, since the value goes to cos and sin. Five steps of 1.25 make 6.25,
            // close enough to a full turn of 6.28 for the spots to look evenly spread.
            const float a = static_cast<float>(i) * 1.25f;
            l.Ball(0.05f, 5).At({0.2f * std::cos(a), 0.86f, 0.2f * std::sin(a)}).Color(p::kHighlight);
        }
        return m;
    }
    // Style 1 is the short lamp. The shade and bulb are placed relative to height, so they follow
    // it.
    const float height = style == 1 ? 0.9f : 1.35f;
    l.Capsule(0.035f, height, 6).At({0, height / 2, 0}).Color(p::kBark);
    // Lathe profiles list radius and height from the bottom up: this shade is 0.32 wide at its
    // lower rim and narrows to 0.18 at 0.36 above it.
    const Vec2 profile[] = {{0.32f, 0}, {0.18f, 0.36f}};
    if (style == 2) {
        l.Ball(0.22f, 12).At({0, height + 0.12f, 0}).Color(shade);
    } else {
        l.Lathe(profile, 14).At({0, height - 0.05f, 0}).Color(shade);
        // The bulb sits 0.07 above the lower rim of the shade, inside the shade but close enough
        // to its opening to be seen from below.
        l.Ball(0.08f, 6).At({0, height + 0.02f, 0}).Color(p::kYellow);
    }
    return m;
}

// The pot is shared and ends at a height of 0.4; the greenery of each style starts around that
// rim. Like the bed, the last branch covers the remaining styles.
kit::Model MakePlant(int style) {
    kit::Model m("HousePlant" + std::to_string(style), 80 + style);
    kit::PartBuilder& pl = m.Part("");
    pl.SolidBox({0, 0.5f, 0}, {0.6f, 1, 0.6f});
    const Vec2 pot[] = {{0.18f, 0}, {0.25f, 0.36f}, {0.27f, 0.4f}};
    pl.Lathe(pot, 12).Color(kTrim[(style + 1) % 4]);
    if (style == 0) {
        // The clumps climb in steps of 0.18 while drifting sideways from -0.1 to 0.1, so the bush
        // leans a little instead of stacking straight.
        for (int i = 0; i < 3; ++i)
            pl.Blob({0.26f, 0.24f, 0.26f}, 0.2f)
                .At({0.1f * (i - 1), 0.6f + 0.18f * i, 0.05f * i})
                .Color(i % 2 ? p::kLeafLight : p::kLeafGreen);
    } else if (style == 1) {
        pl.Capsule(0.12f, 0.7f, 8).At({0, 0.7f, 0}).Color(p::kLeafGreen);
        // A negative turn about z tips the top towards +x. The arm on the right therefore leans
        // outwards, and the left one mirrors it with the opposite sign.
        pl.Capsule(0.07f, 0.3f, 6).At({0.16f, 0.75f, 0}).Turn({0, 0, -35}).Color(p::kLeafGreen);
        pl.Capsule(0.07f, 0.26f, 6).At({-0.16f, 0.62f, 0}).Turn({0, 0, 35}).Color(p::kLeafGreen);
        pl.Ball(0.06f, 5).At({0, 1.08f, 0}).Color(p::kPink);
    } else if (style == 2) {
        for (int i = 0; i < 6; ++i) {
            // Degrees this time, because the value goes to Turn and not to cos. Six leaves at 60
            // apart close the circle, and the fixed 25 splays them.
            const float a = static_cast<float>(i) * 60;
            pl.Ellipsoid({0.06f, 0.32f, 0.12f})
                .At({0, 0.62f, 0})
                .Turn({25, a, 0})
                .Color(i % 2 ? p::kLeafLight : p::kGrassDark);
        }
    } else {
        pl.Capsule(0.03f, 0.5f, 5).At({0, 0.6f, 0}).Color(p::kLeafGreen);
        const auto petals = kit::FlowerOutline(5, 0.2f, 0.1f);
        pl.Extrude(petals, 0.05f).At({0, 0.9f, 0}).Color(p::kYellow);
        // Set slightly towards -z so that the heart of the flower stands out from the petals on
        // the front.
        pl.Ball(0.07f, 6).At({0, 0.9f, -0.04f}).Color(p::kOrange);
    }
    return m;
}

}  // namespace

// The public functions take the style as the key and capture it by value. The returned model is
// shared by all callers of that style, which is why it is const.
const kit::Model& Sofa(int style) {
    return Cached(style, [style] { return MakeSofa(style); });
}
const kit::Model& Bed(int style) {
    return Cached(style, [style] { return MakeBed(style); });
}
const kit::Model& Rug(int style) {
    return Cached(style, [style] { return MakeRug(style); });
}
const kit::Model& Lamp(int style) {
    return Cached(style, [style] { return MakeLamp(style); });
}
const kit::Model& HousePlant(int style) {
    return Cached(style, [style] { return MakePlant(style); });
}

// Fixed pieces need no key: a function-local static is built on the first call, and the language
// guarantees that this happens once even when threads race for it.
const kit::Model& Laptop() {
    static const kit::Model model = [] {
        kit::Model m("Laptop", 90);
        m.Part("").Box({0.5f, 0.04f, 0.34f}, 0.02f).At({0, 0.02f, 0}).Color(p::kStone);
        m.Part("").Box({0.42f, 0.01f, 0.2f}, 0).At({0, 0.045f, -0.02f}).Color(p::kStoneDark);
        // The pivot lies on the hinge line at the lower back edge, so turning this part about x
        // opens and closes the lid. Shapes of the part are still given in model coordinates, not
        // relative to the pivot.
        kit::PartBuilder& lid = m.Part("Lid").Pivot({0, 0.04f, 0.16f});
        lid.Box({0.5f, 0.34f, 0.03f}, 0.02f).At({0, 0.2f, 0.16f}).Color(p::kStone);
        // The screen begins at z 0.145, exactly on the front face of the lid, and the ball pokes
        // out of the screen in turn.
        lid.Box({0.42f, 0.26f, 0.01f}, 0).At({0, 0.2f, 0.14f}).Color(p::kSky);
        lid.Ball(0.04f, 6).At({0, 0.2f, 0.135f}).Color(p::kPink);
        return m;
    }();
    return model;
}

const kit::Model& Desk() {
    static const kit::Model model = [] {
        kit::Model m("Desk", 91);
        kit::PartBuilder& d = m.Part("");
        d.SolidBox({0, 0.4f, 0}, {1.2f, 0.8f, 0.7f});
        d.Box({1.2f, 0.08f, 0.7f}, 0.03f).At({0, 0.76f, 0}).Color(p::kWood);
        d.Box({0.4f, 0.6f, 0.6f}, 0.04f).At({0.36f, 0.4f, 0}).Color(p::Shade(p::kWood, 0.12f));
        d.Ball(0.04f, 5).At({0.36f, 0.5f, -0.31f}).Color(p::kYellow);
        // The legs are 0.72 high because the underside of the top is there: 0.76 less half of its
        // 0.08.
        Legs(d, {0.54f, 0.28f}, 0.72f, p::kBark, 0.04f);
        return m;
    }();
    return model;
}

// One model per body colour; the inner panel, shelf and doors take their shades from it, so the
// key needs nothing more.
const kit::Model& Cupboard(Color body) {
    return Cached(Key(body), [body] {
        kit::Model m("Cupboard", 92);
        kit::PartBuilder& c = m.Part("");
        c.SolidBox({0, 0.8f, 0}, {1.1f, 1.6f, 0.6f});
        c.Box({1.1f, 1.6f, 0.56f}, 0.06f).At({0, 0.8f, 0.02f}).Color(body);
        c.Box({1.0f, 1.45f, 0.05f}, 0).At({0, 0.8f, -0.24f}).Color(p::Shade(body, 0.45f));
        c.Box({0.9f, 0.04f, 0.4f}, 0).At({0, 0.8f, 0}).Color(p::Shade(body, 0.2f));
        // What is inside: jars and a teddy.
        c.Ball(0.14f, 8).At({-0.25f, 0.98f, -0.05f}).Color(p::kHairBrown);
        c.Capsule(0.08f, 0.22f, 6).At({0.2f, 0.94f, -0.05f}).Color(p::kRed);
        c.Capsule(0.08f, 0.22f, 6).At({0.25f, 0.5f, -0.05f}).Color(p::kYellow);
        for (const float side : {-1.f, 1.f}) {
            const std::string name = side < 0 ? "DoorL" : "DoorR";
            // Doors hinge at their outer edges. Each is 0.5 wide around 0.27, so it reaches from
            // 0.02 to 0.52, where its pivot is, leaving a slit of 0.04 between the pair. The knobs
            // sit beside that slit.
            kit::PartBuilder& door = m.Part(name).Pivot({side * 0.52f, 0.8f, -0.28f});
            door.Box({0.5f, 1.46f, 0.05f}, 0.03f).At({side * 0.27f, 0.8f, -0.28f}).Color(p::Lighten(body, 0.08f));
            door.Ball(0.04f, 5).At({side * 0.06f, 0.85f, -0.32f}).Color(p::kYellow);
        }
        return m;
    });
}

const kit::Model& Bathtub() {
    static const kit::Model model = [] {
        kit::Model m("Bathtub", 93);
        kit::PartBuilder& t = m.Part("");
        t.SolidBox({0, 0.3f, 0}, {1.8f, 0.6f, 0.9f});
        t.Capsule(0.06f, 0.16f, 6).At({-0.7f, 0.08f, -0.3f}).Color(p::kYellow);
        t.Capsule(0.06f, 0.16f, 6).At({0.7f, 0.08f, -0.3f}).Color(p::kYellow);
        t.Capsule(0.06f, 0.16f, 6).At({-0.7f, 0.08f, 0.3f}).Color(p::kYellow);
        t.Capsule(0.06f, 0.16f, 6).At({0.7f, 0.08f, 0.3f}).Color(p::kYellow);
        t.Ellipsoid({0.92f, 0.36f, 0.47f}, 16).At({0, 0.42f, 0}).Scale({1, 1, 1}).Color(p::kCream);
        t.Ellipsoid({0.8f, 0.08f, 0.37f}, 16).At({0, 0.66f, 0}).Color(p::kWater);
        // Foam on the water.
        for (int i = 0; i < 5; ++i) {
            // The remainders vary the foam without random numbers: sizes alternate between 0.1 and
            // 0.12, while z goes through -0.12, 0 and 0.12 and begins again.
            t.Ball(0.1f + 0.02f * (i % 2), 6).At({-0.5f + 0.25f * i, 0.7f, 0.12f * ((i % 3) - 1)}).Color(p::kFoam);
        }
        t.Capsule(0.03f, 0.5f, 6).At({0.85f, 0.9f, 0.3f}).Color(p::kStone);
        t.Capsule(0.03f, 0.2f, 6).At({0.78f, 1.12f, 0.3f}).Turn({0, 0, 90}).Color(p::kStone);
        // A duck.
        t.Ball(0.08f, 8).At({-0.3f, 0.74f, -0.1f}).Color(p::kYellow);
        t.Ball(0.05f, 6).At({-0.34f, 0.83f, -0.1f}).Color(p::kYellow);
        // Turned by 90 about z, the cone's tip points to -x, the side on which the head sits, so
        // it becomes the beak.
        t.Cone(0.025f, 0.05f, 5).Turn({0, 0, 90}).At({-0.4f, 0.83f, -0.1f}).Color(p::kOrange);
        return m;
    }();
    return model;
}

// Built around the middle of its plate and not up from the floor, so the caller has to place it at
// the height where it hangs.
const kit::Model& ShowerTap() {
    static const kit::Model model = [] {
        kit::Model m("ShowerTap", 94);
        kit::PartBuilder& s = m.Part("");
        s.Cone(0.16f, 0.06f, 12).Turn({-90, 0, 0}).Color(p::kTeal);
        s.Ball(0.08f, 8).At({0, 0, -0.06f}).Color(p::kRed);
        return m;
    }();
    return model;
}

const kit::Model& Soap() {
    static const kit::Model model = [] {
        kit::Model m("Soap", 95);
        m.Part("").Box({0.22f, 0.1f, 0.14f}, 0.05f).At({0, 0.05f, 0}).Color(p::kPink);
        return m;
    }();
    return model;
}

const kit::Model& ToiletBowl() {
    static const kit::Model model = [] {
        kit::Model m("Toilet", 96);
        kit::PartBuilder& t = m.Part("");
        t.SolidBox({0, 0.3f, 0.05f}, {0.6f, 0.6f, 0.8f});
        const Vec2 pedestal[] = {{0.16f, 0}, {0.2f, 0.3f}, {0.26f, 0.4f}};
        t.Lathe(pedestal, 12).Color(p::kCream);
        t.Ellipsoid({0.3f, 0.08f, 0.36f}, 14).At({0, 0.42f, -0.05f}).Color(p::kCream);
        t.Box({0.56f, 0.5f, 0.2f}, 0.06f).At({0, 0.62f, 0.3f}).Color(p::kCream);
        t.Box({0.12f, 0.06f, 0.06f}, 0.02f).At({0.16f, 0.8f, 0.24f}).Color(p::kSky);
        // The lid hinges at z 0.2, the front face of the tank, so a turn about x lifts its front
        // edge.
        kit::PartBuilder& lid = m.Part("Lid").Pivot({0, 0.48f, 0.2f});
        lid.Ellipsoid({0.29f, 0.04f, 0.34f}, 14).At({0, 0.49f, -0.06f}).Color(p::kSky);
        return m;
    }();
    return model;
}

const kit::Model& Cubicle() {
    static const kit::Model model = [] {
        kit::Model m("Cubicle", 97);
        kit::PartBuilder& c = m.Part("");
        for (const float side : {-1.f, 1.f}) {
            c.Box({0.08f, 1.6f, 1.4f}, 0.03f).At({side * 0.72f, 0.85f, 0}).Color(p::kTeal);
            // The walls get a solid box apiece. One box around the whole cubicle would also fill
            // the space inside.
            c.SolidBox({side * 0.72f, 0.85f, 0}, {0.08f, 1.6f, 1.4f});
        }
        c.Box({1.52f, 0.08f, 0.08f}, 0.02f).At({0, 1.68f, -0.7f}).Color(p::Shade(p::kTeal, 0.2f));
        for (const float side : {-1.f, 1.f}) {
            const std::string name = side < 0 ? "DoorL" : "DoorR";
            // Doors turn about a vertical axis, so the height of the pivot does not matter. Each
            // spans from the middle to 0.7, and the two meet at 0 when shut.
            kit::PartBuilder& door = m.Part(name).Pivot({side * 0.7f, 0, -0.72f});
            door.Box({0.7f, 1.3f, 0.05f}, 0.03f).At({side * 0.35f, 0.85f, -0.72f}).Color(p::kYellow);
            door.Ball(0.035f, 5).At({side * 0.06f, 0.85f, -0.76f}).Color(p::kRed);
        }
        return m;
    }();
    return model;
}

// One model per seat colour. The cushion is a lighter tone of the same colour, so the key covers
// it as well.
const kit::Model& Stool(Color seat) {
    return Cached(Key(seat), [seat] {
        kit::Model m("Stool", 98);
        kit::PartBuilder& s = m.Part("");
        s.SolidBox({0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
        Legs(s, {0.15f, 0.15f}, 0.42f, p::kBark, 0.035f);
        s.Cone(0.26f, 0.1f, 12).At({0, 0.42f, 0}).Color(seat);
        s.Ellipsoid({0.25f, 0.06f, 0.25f}, 12).At({0, 0.5f, 0}).Color(p::Lighten(seat, 0.1f));
        return m;
    });
}

const kit::Model& Armchair(Color cloth) {
    return Cached(Key(cloth), [cloth] {
        kit::Model m("Armchair", 99);
        kit::PartBuilder& a = m.Part("");
        a.SolidBox({0, 0.4f, 0}, {0.9f, 0.8f, 0.8f});
        a.Box({0.9f, 0.36f, 0.8f}, 0.1f).At({0, 0.3f, 0}).Color(p::Shade(cloth, 0.1f));
        a.Box({0.9f, 0.7f, 0.2f}, 0.1f).At({0, 0.7f, 0.3f}).Color(cloth);
        a.Ellipsoid({0.12f, 0.22f, 0.38f}).At({-0.42f, 0.55f, 0}).Color(cloth);
        a.Ellipsoid({0.12f, 0.22f, 0.38f}).At({0.42f, 0.55f, 0}).Color(cloth);
        a.Box({0.66f, 0.12f, 0.56f}, 0.05f).At({0, 0.52f, -0.06f}).Color(p::Lighten(cloth, 0.12f));
        return m;
    });
}

const kit::Model& Fireplace() {
    static const kit::Model model = [] {
        kit::Model m("Fireplace", 100);
        kit::PartBuilder& f = m.Part("");
        f.SolidBox({0, 0.6f, 0}, {1.4f, 1.2f, 0.6f});
        f.Box({1.4f, 1.1f, 0.5f}, 0.06f).At({0, 0.55f, 0.05f}).Color(p::kWallPink);
        // The hearth is a dark panel on the front of a full block, not a hollow. Log and flames
        // therefore have to be set progressively further towards -z to show in front of it.
        f.Box({0.8f, 0.6f, 0.1f}, 0.08f).At({0, 0.38f, -0.18f}).Color(p::kInk);
        f.Box({1.6f, 0.12f, 0.62f}, 0.04f).At({0, 1.14f, 0}).Color(p::kWood);
        f.Capsule(0.06f, 0.5f, 6).Turn({0, 0, 90}).At({0, 0.16f, -0.18f}).Color(p::kBark);
        f.Blob({0.16f, 0.22f, 0.08f}, 0.2f).At({0, 0.32f, -0.2f}).Color(p::kOrange);
        f.Blob({0.09f, 0.14f, 0.06f}, 0.2f).At({0, 0.32f, -0.24f}).Color(p::kYellow);
        // The mantel's top is at 1.2, and the ornaments are placed so that their undersides meet
        // it: the ball has radius 0.08 and its centre at 1.28.
        f.Capsule(0.04f, 0.14f, 5).At({-0.5f, 1.26f, 0}).Color(p::kRed);
        f.Ball(0.08f, 6).At({0.5f, 1.28f, 0}).Color(p::kTeal);
        return m;
    }();
    return model;
}

const kit::Model& Oven() {
    static const kit::Model model = [] {
        kit::Model m("Oven", 101);
        kit::PartBuilder& o = m.Part("");
        o.SolidBox({0, 0.7f, 0}, {1.4f, 1.4f, 1});
        // The dome narrows to a radius of 0.12 at 1.4. The chimney has that same radius and starts
        // below this height, so it plugs the opening.
        const Vec2 dome[] = {{0.7f, 0}, {0.7f, 0.6f}, {0.5f, 1.1f}, {0.12f, 1.4f}};
        o.Lathe(dome, 16).Color(p::kWallPink);
        o.Box({0.6f, 0.45f, 0.1f}, 0.15f).At({0, 0.45f, -0.62f}).Color(p::kInk);
        o.Blob({0.18f, 0.12f, 0.05f}, 0.2f).At({0, 0.35f, -0.66f}).Color(p::kOrange);
        o.Capsule(0.12f, 0.4f, 8).At({0, 1.55f, 0}).Color(p::kStoneDark);
        return m;
    }();
    return model;
}

const kit::Model& Counter(Color front) {
    return Cached(Key(front), [front] {
        kit::Model m("Counter", 102);
        kit::PartBuilder& c = m.Part("");
        c.SolidBox({0, 0.5f, 0}, {2.4f, 1, 0.7f});
        c.Box({2.4f, 0.9f, 0.66f}, 0.06f).At({0, 0.45f, 0}).Color(front);
        // The worktop overhangs the body by 0.08 at both ends and ends at exactly 1, the height of
        // the solid box.
        c.Box({2.56f, 0.1f, 0.8f}, 0.04f).At({0, 0.95f, 0}).Color(p::kWood);
        for (int i = 0; i < 3; ++i)
            c.Box({0.6f, 0.5f, 0.04f}, 0.04f).At({-0.8f + 0.8f * i, 0.45f, -0.34f}).Color(p::Lighten(front, 0.15f));
        return m;
    });
}

const kit::Model& Shelf(Color goods_a, Color goods_b) {
    // Two 24-bit keys side by side make 48 bits, so the first must be widened before the shift; in
    // 32 bits its upper part would be lost. The order counts: swapping the colours gives a
    // separate model, with the goods exchanged.
    return Cached(std::uint64_t{Key(goods_a)} << 24 | Key(goods_b), [goods_a, goods_b] {
        kit::Model m("Shelf", 103);
        kit::PartBuilder& s = m.Part("");
        s.SolidBox({0, 0.9f, 0}, {1.6f, 1.8f, 0.4f});
        s.Box({0.08f, 1.8f, 0.4f}, 0.02f).At({-0.78f, 0.9f, 0}).Color(p::kWood);
        s.Box({0.08f, 1.8f, 0.4f}, 0.02f).At({0.78f, 0.9f, 0}).Color(p::kWood);
        s.Box({1.6f, 1.8f, 0.04f}, 0).At({0, 0.9f, 0.18f}).Color(p::Shade(p::kWood, 0.25f));
        for (int row = 0; row < 3; ++row) {
            const float y = 0.3f + 0.55f * row;
            s.Box({1.5f, 0.05f, 0.38f}, 0.01f).At({0, y, 0}).Color(p::kWood);
            for (int i = 0; i < 4; ++i) {
                // Colour and shape follow the sum of column and row, with different remainders, so
                // the rows look mixed. The lowest row is ball, box, box, ball in goods_b, goods_a,
                // goods_b, goods_a, and the next row starts one step later in both patterns.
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
        // The last point returns to radius 0 at the same height, which closes the top with a flat
        // lid.
        const Vec2 staves[] = {{0.28f, 0}, {0.34f, 0.45f}, {0.28f, 0.9f}, {0, 0.9f}};
        b.Lathe(staves, 12).Color(p::kWood);
        // At both hoop heights, 0.2 from the middle, the staves have a radius of about 0.313. A
        // ring of 0.33 with a thickness of 0.025 bites into them slightly and still stands out.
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
        // Three columns by two rows: i % 3 picks the column, and i / 3 is meant as an integer
        // division that picks the row. Fruit 4 lands at x 0 and z 0.1. The balls are sunk partly
        // into the crate, whose top is at 0.34.
        for (int i = 0; i < 6; ++i)
            c.Ball(0.1f, 6).At({-0.22f + 0.22f * (i % 3), 0.38f, -0.1f + 0.2f * (i / 3)}).Color(fruit);
        return m;
    });
}

const kit::Model& ClothesRack(Color a, Color b) {
    // Same packing of two colours as on the shelf, widened before the shift. a colours the odd
    // shirts and b the even ones, so the two arguments are not interchangeable.
    return Cached(std::uint64_t{Key(a)} << 24 | Key(b), [a, b] {
        kit::Model m("ClothesRack", 107);
        kit::PartBuilder& r = m.Part("");
        r.SolidBox({0, 0.8f, 0}, {1.5f, 1.6f, 0.5f});
        r.Capsule(0.03f, 1.5f, 6).At({-0.7f, 0.75f, 0}).Color(p::kStone);
        r.Capsule(0.03f, 1.5f, 6).At({0.7f, 0.75f, 0}).Color(p::kStone);
        r.Capsule(0.03f, 1.4f, 6).Turn({0, 0, 90}).At({0, 1.5f, 0}).Color(p::kStone);
        for (int i = 0; i < 4; ++i) {
            // The outline runs once around the shirt, from the hem up the right side, over the
            // sleeve and shoulder and down the left. Its points must stay in order round the edge.
            // It is 0.52 high, so placed at 0.92 it ends just under the rail.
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
        const Vec2 dress[] = {{0.32f, 0}, {0.16f, 0.5f}, {0.18f, 0.8f}, {0.08f, 0.86f}};
        // The dress starts at 0.5, near the top of the pole, and its neck ends at 1.36, just
        // inside the head, so no gap shows.
        d.Lathe(dress, 12).At({0, 0.5f, 0}).Color(outfit);
        d.Ball(0.15f, 10).At({0, 1.5f, 0}).Color(p::kCream);
        d.Cone(0.2f, 0.14f, 10).At({0, 1.6f, 0}).Color(p::Lighten(outfit, 0.2f));
        return m;
    });
}

const kit::Model& FishingNet() {
    static const kit::Model model = [] {
        kit::Model m("FishingNet", 109);
        kit::PartBuilder& n = m.Part("").NoShadows();
        // One pass lays a vertical and a horizontal cord. Both directions are spaced by 0.25, and
        // the cords are 1.2 long over a grid of 1, so 0.1 sticks out beyond the outermost
        // crossings.
        for (int i = 0; i < 5; ++i) {
            n.Capsule(0.012f, 1.2f, 4).At({-0.5f + 0.25f * i, 0.6f, 0}).Color(p::kSand);
            n.Capsule(0.012f, 1.2f, 4).Turn({0, 0, 90}).At({0, 0.1f + 0.25f * i, 0}).Color(p::kSand);
        }
        n.Ball(0.07f, 6).At({-0.3f, 0.5f, -0.02f}).Color(p::kOrange);
        n.Ball(0.07f, 6).At({0.3f, 0.8f, -0.02f}).Color(p::kRed);
        n.Ellipsoid({0.18f, 0.08f, 0.03f}).At({0.05f, 0.4f, -0.03f}).Color(p::kBlue);
        return m;
    }();
    return model;
}

const kit::Model& Towels() {
    static const kit::Model model = [] {
        kit::Model m("Towels", 110);
        kit::PartBuilder& t = m.Part("");
        t.Capsule(0.025f, 1.1f, 6).Turn({0, 0, 90}).At({0, 1.2f, 0}).Color(p::kWood);
        // One colour per towel: the loop below runs to 3 and indexes this array, so the two must
        // agree.
        const Color colors[] = {p::kPink, p::kTeal, p::kYellow};
        for (int i = 0; i < 3; ++i) {
            t.Box({0.3f, 0.7f, 0.05f}, 0.03f).At({-0.36f + 0.36f * i, 0.88f, -0.02f}).Color(colors[i]);
            // Slightly deeper and further forward than the towel, so the stripe stands out from
            // its front instead of vanishing in it.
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
        // The profile does not return to radius 0, so the basket stays open at the top and the
        // breads can rise out of it.
        b.Lathe(basket, 12).Color(p::kWood);
        b.Capsule(0.07f, 0.3f, 8).Turn({0, 30, 90}).At({-0.05f, 0.22f, 0}).Color(p::kOrange);
        b.Ellipsoid({0.12f, 0.08f, 0.12f}).At({0.12f, 0.24f, 0.05f}).Color(p::kSand);
        b.Ellipsoid({0.1f, 0.07f, 0.1f}).At({-0.1f, 0.25f, 0.1f}).Color(p::Shade(p::kOrange, 0.15f));
        return m;
    }();
    return model;
}

const kit::Model& Picture(Color sky) {
    return Cached(Key(sky), [sky] {
        kit::Model m("Picture", 113);
        // Centred on the origin for hanging on a wall, so the caller gives the height of its
        // middle. Sky, hill and sun follow one another towards -z in small steps to keep them in
        // that order.
        kit::PartBuilder& f = m.Part("").NoShadows();
        f.Box({0.8f, 0.6f, 0.05f}, 0.03f).Color(p::kWood);
        f.Box({0.66f, 0.46f, 0.02f}, 0).At({0, 0, -0.03f}).Color(sky);
        f.Ellipsoid({0.2f, 0.12f, 0.01f}).At({-0.12f, -0.16f, -0.045f}).Color(p::kGrass);
        // Flattened to a fifth in depth, the sun becomes a disc that hardly stands out from the
        // picture.
        f.Ball(0.07f, 6).Scale({1, 1, 0.2f}).At({0.18f, 0.1f, -0.045f}).Color(p::kYellow);
        return m;
    });
}

const kit::Model& HoseTap() {
    static const kit::Model model = [] {
        kit::Model m("HoseTap", 114);
        kit::PartBuilder& t = m.Part("");
        t.Box({0.3f, 0.6f, 0.2f}, 0.05f).At({0, 0.3f, 0}).Color(p::kStone);
        t.Capsule(0.05f, 0.25f, 6).Turn({90, 0, 0}).At({0, 0.5f, -0.12f}).Color(p::kTeal);
        t.Cone(0.09f, 0.04f, 8).Turn({-90, 0, 0}).At({0, 0.5f, -0.24f}).Color(p::kRed);
        // The hose coiled on its reel.
        t.Torus(0.22f, 0.05f, 14, 6).Turn({90, 0, 0}).At({0, 0.22f, -0.16f}).Color(p::kLeafGreen);
        return m;
    }();
    return model;
}

// The origin is the middle of the grip. A model placed here aims along +x, unlike the furniture,
// whose front is -z.
const kit::Model& HoseNozzle() {
    static const kit::Model model = [] {
        kit::Model m("HoseNozzle", 115);
        kit::PartBuilder& n = m.Part("");
        // Along +x, where the water leaves.
        n.Capsule(0.06f, 0.3f, 8).Turn({0, 0, 90}).Color(p::kYellow);
        n.Cone(0.08f, 0.1f, 8).Turn({0, 0, -90}).At({0.18f, 0, 0}).Color(p::kOrange);
        n.Box({0.06f, 0.14f, 0.05f}, 0.02f).At({-0.05f, -0.09f, 0}).Color(p::kRed);
        return m;
    }();
    return model;
}

const kit::Model& Speaker() {
    static const kit::Model model = [] {
        kit::Model m("Speaker", 116);
        kit::PartBuilder& s = m.Part("");
        s.SolidBox({0, 0.6f, 0}, {0.8f, 1.2f, 0.6f});
        s.Box({0.8f, 1.2f, 0.6f}, 0.1f).At({0, 0.6f, 0}).Color(p::kPurple);
        s.Ball(0.1f, 8).Scale({1, 1, 0.4f}).At({0, 1.0f, -0.3f}).Color(p::kInk);
        // The cone is a part of its own with the pivot at its centre, so it can be scaled or
        // turned without shifting on the cabinet.
        kit::PartBuilder& cone = m.Part("Cone").Pivot({0, 0.5f, -0.3f});
        cone.Torus(0.26f, 0.05f, 16, 6).Turn({90, 0, 0}).At({0, 0.5f, -0.3f}).Color(p::kYellow);
        cone.Ball(0.2f, 10).Scale({1, 1, 0.35f}).At({0, 0.5f, -0.3f}).Color(p::kInk);
        cone.Ball(0.07f, 6).Scale({1, 1, 0.5f}).At({0, 0.5f, -0.36f}).Color(p::kStoneDark);
        return m;
    }();
    return model;
}

// The measurements follow from walls, so the roof, corner posts and front adapt when it changes.
// Doors, windows and mailbox have fixed x and y positions and would need checking by hand.
const kit::Model& Home() {
    static const kit::Model model = [] {
        kit::Model m("Home", 117);
        m.ground_fade = 0.4f;
        kit::PartBuilder& h = m.Part("");
        const Vec3 walls{3, 2, 2.6f};
        h.SolidBox({0, 1.4f, 0}, {walls.x + 0.2f, 2.8f, walls.z + 0.2f});
        h.Box({walls.x + 0.2f, 0.24f, walls.z + 0.2f}, 0.06f).At({0, 0.12f, 0}).Color(p::kStone);
        h.Box(walls, 0.06f).At({0, walls.y / 2 + 0.1f, 0}).Color(p::kCream);
        // Wooden corners.
        for (const float x : {-1.f, 1.f})
            for (const float z : {-1.f, 1.f})
                h.Box({0.16f, walls.y, 0.16f}, 0.04f)
                    .At({x * walls.x / 2, walls.y / 2 + 0.1f, z * walls.z / 2})
                    .Color(p::kWood);
        // A roof of two blue slabs with overhang and a ridge.
        const float pitch = 38 * kDegToRad;
        // Roof dimensions for one side: run is the horizontal reach including an overhang of 0.35,
        // slab is the sloping length over it, and rise is the height gained over the wall. With a
        // depth of 2.6 they come to 1.65, about 2.09 and about 1.02.
        const float run = walls.z / 2 + 0.35f;
        const float slab = run / std::cos(pitch);
        const float rise = (walls.z / 2) * std::tan(pitch);
        const Vec2 gable[] = {{-walls.z / 2, 0}, {walls.z / 2, 0}, {0, rise}};
        // The triangle is drawn with the house's depth along x, so it is turned by 90 about y to
        // face the sides and fill the space under the roof.
        h.Extrude(gable, walls.x - 0.04f, 0).At({0, walls.y + 0.08f, 0}).Turn({0, 90, 0}).Color(p::kWallPink);
        // This is 0.12 above the gable's peak. Half the thickness of a slab, measured vertically
        // at this slope, is about 0.1, so the slabs just clear the gable. The two have the same
        // pitch, so that holds along the whole slope.
        const float ridge = walls.y + 0.2f + rise;
        for (const float side : {-1.f, 1.f}) {
            // Unit vector from the ridge down towards the eaves on this side. Half a slab's length
            // along it gives the slab's centre, so both slabs meet at the ridge whatever their
            // length.
            const Vec3 down{0, -std::sin(pitch), side * std::cos(pitch)};
            // The 38 in the turn is the pitch again, in degrees. It has to change together with
            // the pitch above, or the slabs no longer lie along the direction they are placed on.
            h.Box({walls.x + 0.7f, 0.16f, slab}, 0.06f)
                .At(Vec3{0, ridge, 0} + down * (slab / 2))
                .Turn({side * 38, 0, 0})
                .Color(side < 0 ? p::kRoofBlue : p::Shade(p::kRoofBlue, 0.1f));
        }
        h.Box({walls.x + 0.75f, 0.16f, 0.2f}, 0).At({0, ridge + 0.03f, 0}).Color(p::Shade(p::kRoofBlue, 0.25f));
        h.Box({0.4f, 1, 0.4f}, 0.04f).At({-0.8f, ridge, 0.4f}).Color(p::kStone);
        // A separate part because the trim goes without shadows. h is used again further down, so
        // the reference to the first part must stay valid when parts are added.
        kit::PartBuilder& trim = m.Part("Trim").NoShadows();
        const float front = -walls.z / 2;
        // The door with its round top, a heart over it and a step.
        trim.Box({0.8f, 1.2f, 0.08f}, 0.05f).At({0, 0.72f, front - 0.02f}).Color(p::kTeal);
        trim.Ball(0.04f, 5).At({0.26f, 0.72f, front - 0.07f}).Color(p::kYellow);
        const auto heart = kit::HeartOutline(0.4f);
        trim.Extrude(heart, 0.06f).At({0, 1.62f, front - 0.05f}).Color(p::kRed);
        // Added to the body and not to the trim, so the NoShadows setting does not apply to the
        // step.
        h.Box({1.2f, 0.14f, 0.5f}, 0.05f).At({0, 0.1f, front - 0.3f}).Color(p::kStone);
        for (const float x : {-1.f, 1.f}) {
            trim.Box({0.7f, 0.7f, 0.1f}, 0.04f).At({x * 0.95f, 1.2f, front - 0.03f}).Color(p::kCream);
            // Frame, glass and bar are set further towards -z in turn, their fronts at 0.08, 0.09
            // and 0.115 before the wall. Without these steps the glass would sink into the frame.
            trim.Box({0.54f, 0.54f, 0.06f}, 0).At({x * 0.95f, 1.2f, front - 0.06f}).Color(p::kWindow);
            trim.Box({0.05f, 0.54f, 0.05f}, 0).At({x * 0.95f, 1.2f, front - 0.09f}).Color(p::kCream);
            // The frame's outer edge is at 0.95 + 0.35 = 1.3, and the shutter, 0.24 wide around
            // 1.42, begins right there.
            trim.Box({0.24f, 0.7f, 0.05f}, 0.03f).At({x * 1.42f, 1.2f, front - 0.06f}).Color(p::kRoofBlue);
            trim.Box({0.74f, 0.14f, 0.18f}, 0).At({x * 0.95f, 0.8f, front - 0.1f}).Color(p::kWood);
            for (int i = 0; i < 3; ++i)
                trim.Ball(0.07f, 5)
                    .At({x * 0.95f - 0.22f + 0.22f * i, 0.92f, front - 0.12f})
                    .Color(i == 1 ? p::kYellow : p::kPink);
        }
        // A mailbox on a post.
        kit::PartBuilder& mail = m.Part("Mailbox");
        mail.Capsule(0.04f, 0.9f, 5).At({1.2f, 0.45f, front - 1.0f}).Color(p::kWood);
        mail.Box({0.26f, 0.22f, 0.38f}, 0.1f).At({1.2f, 0.98f, front - 1.0f}).Color(p::kRed);
        mail.Box({0.04f, 0.16f, 0.04f}, 0.01f).At({1.35f, 1.1f, front - 0.95f}).Color(p::kYellow);
        return m;
    }();
    return model;
}

namespace {

// Lines up the styles of one piece, each on a child of its own. The spacing of 2.2 from -3.3 puts
// four styles at -3.3, -1.1, 1.1 and 3.3, centred on the root; another kDecorStyles would need
// another start.
void ShowRow(Object& root, const kit::Model& (*make)(int)) {
    for (int i = 0; i < kDecorStyles; ++i) {
        Object& piece = root.AddChild("Style" + std::to_string(i), {-3.3f + 2.2f * static_cast<float>(i), 0, 0});
        kit::AddModel(piece, make(i));
    }
}

// An entry pairs a name with a function that fills the given root. The models are requested inside
// that function, so constructing the constant does not itself build them.
const kit::ShowcaseModel kSofas{"furniture-sofas", [](Object& root) { ShowRow(root, Sofa); }};
const kit::ShowcaseModel kBeds{"furniture-beds", [](Object& root) { ShowRow(root, Bed); }};
const kit::ShowcaseModel kRugs{"furniture-rugs", [](Object& root) { ShowRow(root, Rug); }};
const kit::ShowcaseModel kLamps{"furniture-lamps", [](Object& root) { ShowRow(root, Lamp); }};
const kit::ShowcaseModel kPlants{"furniture-plants", [](Object& root) { ShowRow(root, HousePlant); }};
const kit::ShowcaseModel kBath{"furniture-bath", [](Object& root) {
                                   kit::AddModel(root.AddChild("Tub", {-1.2f, 0, 0}), Bathtub());
                                   kit::AddModel(root.AddChild("Toilet", {1.4f, 0, 0}), ToiletBowl());
                                   // Same position as the toilet on purpose: the cubicle's walls
                                   // stand at 0.72 to either side and enclose it.
                                   kit::AddModel(root.AddChild("Cubicle", {1.4f, 0, 0}), Cubicle());
                               }};
const kit::ShowcaseModel kHome{"home", [](Object& root) { kit::AddModel(root, Home()); }};
const kit::ShowcaseModel kSpeaker{"speaker", [](Object& root) { kit::AddModel(root, Speaker()); }};

}  // namespace

}  // namespace models
