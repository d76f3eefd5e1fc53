/*
 * Builds five kinds of home furnishing, four styles apiece. A public accessor passes its style to
 * Cached, which runs the matching Make function on the first request and returns the stored model
 * after that. The Make functions pick from two shared colour tables, some with a shifted index, so
 * a style is a fixed mix of shape and colours. The style indexes those tables directly, so callers
 * must pass 0 to 3. The showcase entries at the end go through the same accessors and so share the
 * same cached models.
 */
#include "content/models/furniture.h"

#include <array>
#include <cmath>
#include <string>

#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/models/furniture_parts.h"

namespace models {

using namespace engine;
using namespace furniture;
namespace p = kit::palette;

namespace {

// Raising kDecorStyles still compiles with too few entries here, but the added ones would be
// default colours, and the "% 4" wraps below would still cycle through the first four only.
constexpr std::array<Color, kDecorStyles> kCloth{p::kRed, p::kBlue, p::kTeal, p::kPink};
constexpr std::array<Color, kDecorStyles> kTrim{p::kYellow, p::kCream, p::kOrange, p::kPurple};

kit::Model MakeSofa(int style) {
    kit::Model m("Sofa" + std::to_string(style), 40 + style);
    kit::PartBuilder& s = m.Part("");
    const Color cloth = kCloth[style];
    const float width = style == 2 ? 1.1f : 1.8f;  // the third is a snug two-seater
    s.SolidBox({0, 0.4f, 0}, {width, 0.8f, 0.8f});
    Legs(s, {width / 2 - 0.1f, 0.28f}, 0.14f, p::kBark, 0.04f);
    s.Box({width, 0.3f, 0.8f}, 0.1f).At({0, 0.3f, 0}).Color(p::Shade(cloth, 0.1f));
    s.Box({width, 0.55f, 0.22f}, 0.1f).At({0, 0.65f, 0.3f}).Color(cloth);
    for (const float side : {-1.f, 1.f}) {
        if (style == 3) {
            s.Ellipsoid({0.14f, 0.24f, 0.4f}).At({side * width / 2, 0.52f, 0}).Color(cloth);
        } else {
            s.Box({0.2f, 0.42f, 0.8f}, 0.08f).At({side * (width / 2 - 0.05f), 0.5f, 0}).Color(p::Shade(cloth, 0.05f));
        }
    }
    const int cushions = style == 2 ? 1 : 2;
    for (int i = 0; i < cushions; ++i) {
        // Two cushions of 0.7 at -0.4 and 0.4 span 0.05 to 0.75 on each side, ending where the box
        // arms begin (0.9 - 0.05 - 0.1 = 0.75). The two-seater's single cushion sits at 0, which
        // also keeps its pillow centred, since x * 1.3 stays 0.
        const float x = cushions == 1 ? 0 : (i == 0 ? -0.4f : 0.4f);
        s.Box({0.7f, 0.14f, 0.6f}, 0.06f).At({x, 0.5f, -0.06f}).Color(p::Lighten(cloth, 0.12f));
        s.Ellipsoid({0.17f, 0.15f, 0.07f}).At({x * 1.3f, 0.72f, 0.14f}).Turn({0, 0, 10}).Color(kTrim[style]);
    }
    return m;
}

kit::Model MakeBed(int style) {
    kit::Model m("Bed" + std::to_string(style), 50 + style);
    kit::PartBuilder& b = m.Part("");
    // The index is shifted by one so that a bed differs in colour from the sofa of the same style:
    // style 0 gets blue sheets, and style 3 wraps round to red.
    const Color sheet = kCloth[(style + 1) % 4];
    b.SolidBox({0, 0.35f, 0}, {1.2f, 0.7f, 2});
    b.Box({1.2f, 0.3f, 2}, 0.06f).At({0, 0.25f, 0}).Color(style == 1 ? p::kWall : p::kWood);
    // Headboard: round, square, a star and a crown of bumps.
    if (style == 0) {
        // The disc reaches up to 0.72 + 0.62 = 1.34 while the board below ends at 0.8, so its
        // upper part forms the round top.
        b.Cone(0.62f, 0.01f, 16).Turn({-90, 0, 0}).At({0, 0.72f, 0.98f}).Color(p::kWood);
        b.Box({1.24f, 0.5f, 0.1f}, 0.05f).At({0, 0.55f, 0.98f}).Color(p::kWood);
    } else if (style == 1) {
        b.Box({1.3f, 1, 0.1f}, 0.08f).At({0, 0.6f, 0.98f}).Color(p::kBlue);
    } else if (style == 2) {
        const auto star = kit::StarOutline(5, 0.5f, 0.24f);
        b.Extrude(star, 0.1f).At({0, 0.95f, 0.98f}).Color(p::kYellow);
        b.Box({1.24f, 0.5f, 0.1f}, 0.05f).At({0, 0.5f, 0.98f}).Color(p::kPurple);
    } else {
        for (int i = 0; i < 4; ++i)
            b.Ball(0.17f, 8).At({-0.45f + 0.3f * static_cast<float>(i), 0.95f, 0.98f}).Color(p::kPink);
        b.Box({1.24f, 0.6f, 0.1f}, 0.05f).At({0, 0.55f, 0.98f}).Color(p::kPink);
    }
    b.Box({1.1f, 0.16f, 1.9f}, 0.07f).At({0, 0.46f, 0}).Color(p::kCream);
    // The blanket runs from z -0.98 to 0.22 and the pillow starts at 0.54, which leaves a strip of
    // cream mattress between them. It is 4 cm wider than the mattress so that it hangs over the
    // sides.
    b.Box({1.14f, 0.18f, 1.2f}, 0.08f).At({0, 0.5f, -0.38f}).Color(sheet);
    b.Box({0.8f, 0.16f, 0.36f}, 0.08f).At({0, 0.6f, 0.72f}).Color(p::kHighlight);
    return m;
}

kit::Model MakeRug(int style) {
    kit::Model m("Rug" + std::to_string(style), 60 + style);
    m.ground_darkening = 0.1f;
    m.tilt = 0;
    m.crook = 0;
    kit::PartBuilder& r = m.Part("").NoShadows();
    const Color a = kCloth[(style + 2) % 4];
    const Color b = kTrim[(style + 2) % 4];
    // Clear of the floor boards' tilt, which would otherwise poke through the cloth in stripes.
    constexpr float lift = 0.035f;
    if (style == 0) {
        // The discs are equally thick and each sits 7 mm above the one before, so the smaller ones
        // show on top instead of sharing a surface with the larger.
        r.Cone(1.1f, 0.02f, 20).At({0, lift + 0.005f, 0}).Color(a);
        r.Cone(0.7f, 0.02f, 20).At({0, lift + 0.012f, 0}).Color(b);
        r.Cone(0.3f, 0.02f, 20).At({0, lift + 0.019f, 0}).Color(a);
    } else if (style == 1) {
        r.Box({2.2f, 0.02f, 1.4f}, 0.01f).At({0, lift + 0.01f, 0}).Color(a);
        for (int i = 0; i < 3; ++i)
            r.Box({2.1f, 0.02f, 0.16f}, 0.01f).At({0, lift + 0.018f, -0.4f + 0.4f * i}).Color(b);
    } else if (style == 2) {
        const auto heart = kit::HeartOutline(1.6f);
        // Outlines are extruded upright, as the bed's star headboard uses them, so a quarter turn
        // about x is needed to lay the heart flat.
        r.Extrude(heart, 0.02f, 0.005f).Turn({90, 0, 0}).At({0, lift + 0.02f, 0}).Color(a);
    } else {
        const auto flower = kit::FlowerOutline(6, 1.1f, 0.75f);
        r.Extrude(flower, 0.02f, 0.005f).Turn({90, 0, 0}).At({0, lift + 0.02f, 0}).Color(a);
        r.Cone(0.4f, 0.02f, 16).At({0, lift + 0.03f, 0}).Color(b);
    }
    return m;
}

kit::Model MakeLamp(int style) {
    kit::Model m("Lamp" + std::to_string(style), 70 + style);
    kit::PartBuilder& l = m.Part("");
    const Color shade = kTrim[style];
    l.SolidBox({0, 0.8f, 0}, {0.5f, 1.6f, 0.5f});
    l.Cone(0.24f, 0.06f, 14).Color(p::kStoneDark);
    if (style == 3) {
        // A mushroom lamp.
        l.Capsule(0.09f, 0.7f, 8).At({0, 0.03f, 0}).Color(p::kCream);
        l.Ellipsoid({0.36f, 0.22f, 0.36f}).At({0, 0.72f, 0}).Color(p::kRed);
        for (int i = 0; i < 5; ++i) {
            // This angle is in radians: five steps of 1.25 make 6.25, just short of a full turn
            // (6.28), so the spots are spread almost evenly round the cap.
            const float a = static_cast<float>(i) * 1.25f;
            l.Ball(0.05f, 5).At({0.2f * std::cos(a), 0.86f, 0.2f * std::sin(a)}).Color(p::kHighlight);
        }
        return m;
    }
    const float height = style == 1 ? 0.9f : 1.35f;
    // Stout enough to read from the room's camera, standing on its foot.
    l.Capsule(0.05f, height, 6).At({0, 0.03f, 0}).Color(p::kBark);
    const Vec2 profile[] = {{0.32f, 0}, {0.18f, 0.36f}};
    if (style == 2) {
        l.Ball(0.22f, 12).At({0, height + 0.12f, 0}).Color(shade);
    } else {
        // Profile points are radius, then height: the shade narrows from 0.32 at its lower rim to
        // 0.18 at 0.36 above it. The bulb's centre is 7 cm above that lower rim, inside the shade.
        l.Lathe(profile, 14).At({0, height - 0.05f, 0}).Color(shade);
        l.Ball(0.08f, 6).At({0, height + 0.02f, 0}).Color(p::kYellow);
    }
    return m;
}

kit::Model MakePlant(int style) {
    kit::Model m("HousePlant" + std::to_string(style), 80 + style);
    kit::PartBuilder& pl = m.Part("");
    pl.SolidBox({0, 0.5f, 0}, {0.6f, 1, 0.6f});
    const Vec2 pot[] = {{0.18f, 0}, {0.25f, 0.36f}, {0.27f, 0.4f}};
    pl.Lathe(pot, 12).Color(kTrim[(style + 1) % 4]);
    if (style == 0) {
        // The clumps climb from 0.6 to 0.96 while drifting sideways and back. The lowest dips to
        // about 0.36, below the pot's rim at 0.4, so no gap shows between leaves and pot.
        for (int i = 0; i < 3; ++i)
            pl.Blob({0.26f, 0.24f, 0.26f}, 0.2f)
                .At({0.1f * (i - 1), 0.6f + 0.18f * i, 0.05f * i})
                .Color(i % 2 ? p::kLeafLight : p::kLeafGreen);
    } else if (style == 1) {
        pl.Capsule(0.12f, 0.7f, 8).At({0, 0.7f, 0}).Color(p::kLeafGreen);
        pl.Capsule(0.07f, 0.3f, 6).At({0.16f, 0.75f, 0}).Turn({0, 0, -35}).Color(p::kLeafGreen);
        pl.Capsule(0.07f, 0.26f, 6).At({-0.16f, 0.62f, 0}).Turn({0, 0, 35}).Color(p::kLeafGreen);
        pl.Ball(0.06f, 5).At({0, 1.08f, 0}).Color(p::kPink);
    } else if (style == 2) {
        for (int i = 0; i < 6; ++i) {
            // Degrees here, because the angle goes to Turn and not to sin or cos. Six blades share
            // one centre, each leaning 25 degrees and turned 60 further than the last, so they
            // cross in the middle and fan out.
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
        // Set towards -z, the front, so that the flower's centre stands out from the petals.
        pl.Ball(0.07f, 6).At({0, 0.9f, -0.04f}).Color(p::kOrange);
    }
    return m;
}

}  // namespace

// The lambda must be written in each accessor. Sofa(0) and Bed(0) both use the key 0, and only the
// distinct lambda types give them separate maps; one shared helper or function pointer type would
// make them return each other's models. References stay valid as more styles are added, since a
// std::map does not move its elements.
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

namespace {

void ShowRow(Object& root, const kit::Model& (*make)(int)) {
    for (int i = 0; i < kDecorStyles; ++i) {
        // The pieces stand at x -3.3, -1.1, 1.1 and 3.3, centred on the root. The step of 2.2
        // equals the width of the round and the striped rug, so neighbours do not overlap.
        Object& piece = root.AddChild("Style" + std::to_string(i), {-3.3f + 2.2f * static_cast<float>(i), 0, 0});
        kit::AddModel(piece, make(i));
    }
}

// A model is built only when the lambda runs and calls its accessor, not by defining this entry.
const kit::ShowcaseModel kSofas{"furniture-sofas", [](Object& root) { ShowRow(root, Sofa); }};
const kit::ShowcaseModel kBeds{"furniture-beds", [](Object& root) { ShowRow(root, Bed); }};
const kit::ShowcaseModel kRugs{"furniture-rugs", [](Object& root) { ShowRow(root, Rug); }};
const kit::ShowcaseModel kLamps{"furniture-lamps", [](Object& root) { ShowRow(root, Lamp); }};
const kit::ShowcaseModel kPlants{"furniture-plants", [](Object& root) { ShowRow(root, HousePlant); }};

}  // namespace

}  // namespace models
