/*
 * Builds the working pieces of the rooms: desk, cupboard, bathroom fittings, seats and heating.
 * Pieces with one look live in a function-local static, and those that take a colour go through
 * Cached, keyed by the packed colour. Moving parts are separate named parts whose pivot lies on
 * the hinge, with their shapes still placed in the model's space. Several hollow-looking pieces
 * are really solid boxes with a dark panel in front, so depth along -z decides what is seen.
 */
#include "content/models/furniture.h"

#include <cmath>
#include <string>

#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/models/furniture_parts.h"

namespace models {

using namespace engine;
using namespace furniture;
namespace p = kit::palette;

const kit::Model& Laptop() {
    static const kit::Model model = [] {
        kit::Model m("Laptop", 90);
        m.Part("").Box({0.5f, 0.04f, 0.34f}, 0.02f).At({0, 0.02f, 0}).Color(p::kStone);
        m.Part("").Box({0.42f, 0.01f, 0.2f}, 0).At({0, 0.045f, -0.02f}).Color(p::kStoneDark);
        // The hinge runs along the back edge, level with the top of the base. The lid is modelled
        // standing open, so its rest pose is open and a clip has to turn it about x to shut it.
        kit::PartBuilder& lid = m.Part("Lid").Pivot({0, 0.04f, 0.16f});
        lid.Box({0.5f, 0.34f, 0.03f}, 0.02f).At({0, 0.2f, 0.16f}).Color(p::kStone);
        // The screen is set 2 cm towards -z, so it shows on the side facing the keys.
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
        // A leg height of 0.72 meets the underside of the top, 0.76 - 0.04. Change the two
        // together.
        Legs(d, {0.54f, 0.28f}, 0.72f, p::kBark, 0.04f);
        return m;
    }();
    return model;
}

const kit::Model& Cupboard(Color body) {
    // Key packs the three channels into eight bits each, so colours that differ by less than that
    // share one cupboard, and alpha plays no part. Stool and Armchair use the same kind of key,
    // but their own lambdas keep a red stool and a red armchair apart.
    return Cached(Key(body), [body] {
        kit::Model m("Cupboard", 92);
        kit::PartBuilder& c = m.Part("");
        c.SolidBox({0, 0.8f, 0}, {1.1f, 1.6f, 0.6f});
        c.Box({1.1f, 1.6f, 0.56f}, 0.06f).At({0, 0.8f, 0.02f}).Color(body);
        // The body is solid and ends at z -0.26. This dark panel reaches -0.265, just in front of
        // it, and passes for the inside once the doors are open.
        c.Box({1.0f, 1.45f, 0.05f}, 0).At({0, 0.8f, -0.24f}).Color(p::Shade(body, 0.45f));
        // The rooms stand it against a side wall, so the camera sees its top and one end: a lighter cornice and
        // feet, and on each end a framed panel with a boss, keep it a piece of furniture from there.
        c.Box({1.2f, 0.1f, 0.66f}, 0.04f).At({0, 1.62f, 0.01f}).Color(p::Lighten(body, 0.3f));
        for (const float side : {-1.f, 1.f}) {
            c.Box({0.03f, 1.15f, 0.42f}, 0.02f).At({side * 0.56f, 0.82f, 0.02f}).Color(p::Lighten(body, 0.2f));
            // Each layer on the end stands further out: the frame to 0.575, this panel to 0.59 and
            // the boss to 0.625. At equal depth they would hide one another.
            c.Box({0.03f, 0.95f, 0.3f}, 0.02f).At({side * 0.575f, 0.82f, 0.02f}).Color(p::Shade(body, 0.15f));
            c.Ball(0.07f, 6).At({side * 0.59f, 1.0f, 0.02f}).Scale({0.5f, 1, 1}).Color(p::kYellow);
            for (const float end : {-1.f, 1.f})
                c.Box({0.12f, 0.08f, 0.12f}, 0.03f).At({side * 0.45f, 0.02f, end * 0.2f}).Color(p::kBark);
        }
        // What is inside stands out of the dark back, behind where the doors close: a shelf, jars and a teddy.
        c.Box({0.9f, 0.04f, 0.08f}, 0).At({0, 0.8f, -0.25f}).Color(p::Shade(body, 0.2f));
        // The contents are squashed along z to stay hidden by the closed doors, whose outer face
        // is at z -0.305. The teddy's muzzle reaches exactly that depth, so nothing here may come
        // further forward.
        c.Ball(0.1f, 8).At({-0.25f, 0.92f, -0.24f}).Scale({1, 1, 0.5f}).Color(p::kHairBrown);
        c.Ball(0.08f, 8).At({-0.25f, 1.09f, -0.25f}).Scale({1, 1, 0.6f}).Color(p::kHairBrown);
        for (const float ear : {-1.f, 1.f})
            c.Ball(0.035f, 6).At({-0.25f + ear * 0.065f, 1.16f, -0.25f}).Color(p::kHairBrown);
        c.Ball(0.025f, 6).At({-0.25f, 1.07f, -0.28f}).Color(p::kCream);
        c.Capsule(0.07f, 0.2f, 6).At({0.2f, 0.92f, -0.24f}).Scale({1, 1, 0.6f}).Color(p::kRed);
        c.Capsule(0.07f, 0.2f, 6).At({0.25f, 0.5f, -0.24f}).Scale({1, 1, 0.6f}).Color(p::kYellow);
        for (const float side : {-1.f, 1.f}) {
            const std::string name = side < 0 ? "DoorL" : "DoorR";
            // The hinge is at the outer edge: the door spans 0.02 to 0.52 from the middle and the
            // pivot is at 0.52. The knob at 0.06 is therefore on the free edge, and the two doors
            // have to turn in opposite directions to open.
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
            // Along x the balls run from -0.5 to 0.5; across it they cycle through -0.12, 0 and
            // 0.12, and their radii alternate between 0.10 and 0.12. The foam looks scattered but
            // comes out the same on every build.
            t.Ball(0.1f + 0.02f * (i % 2), 6).At({-0.5f + 0.25f * i, 0.7f, 0.12f * ((i % 3) - 1)}).Color(p::kFoam);
        }
        t.Capsule(0.03f, 0.5f, 6).At({0.85f, 0.9f, 0.3f}).Color(p::kStone);
        t.Capsule(0.03f, 0.2f, 6).At({0.85f, 1.12f, 0.3f}).Turn({0, 0, 90}).Color(p::kStone);
        // A duck.
        t.Ball(0.08f, 8).At({-0.3f, 0.74f, -0.1f}).Color(p::kYellow);
        t.Ball(0.05f, 6).At({-0.34f, 0.83f, -0.1f}).Color(p::kYellow);
        // A turn of +90 about z points the beak to -x, the side on which the head sits in front of
        // the body.
        t.Cone(0.025f, 0.05f, 5).Turn({0, 0, 90}).At({-0.4f, 0.83f, -0.1f}).Color(p::kOrange);
        return m;
    }();
    return model;
}

const kit::Model& ShowerTap() {
    static const kit::Model model = [] {
        kit::Model m("ShowerTap", 94);
        kit::PartBuilder& s = m.Part("");
        // Turned to face -z with the origin in the disc, so the tap is placed by the point where
        // it meets the wall.
        s.Cone(0.16f, 0.06f, 12).Turn({-90, 0, 0}).Color(p::kTeal);
        s.Ball(0.08f, 8).At({0, 0, -0.06f}).Color(p::kRed);
        return m;
    }();
    return model;
}

const kit::Model& ShowerHead() {
    static const kit::Model model = [] {
        kit::Model m("ShowerHead", 98);
        kit::PartBuilder& s = m.Part("");
        // A wide rose facing down, its holes on its face, hung from an arm that bends back to the wall.
        s.Cone(0.18f, 0.12f, 14).Color(p::kStone);
        s.Ellipsoid({0.18f, 0.025f, 0.18f}, 14).Color(p::kSky);
        for (int i = 0; i < 6; ++i) {
            // Six holes at 60 degree steps on a circle of 0.1, and a seventh in the middle. The
            // conversion is needed because cos and sin take radians, unlike Turn.
            const float angle = static_cast<float>(i) * 60 * kDegToRad;
            s.Ball(0.022f, 5).At({0.1f * std::cos(angle), -0.02f, 0.1f * std::sin(angle)}).Color(p::kWaterDeep);
        }
        s.Ball(0.022f, 5).At({0, -0.02f, 0}).Color(p::kWaterDeep);
        // The arm starts inside the rose, so no gap shows, bends back and runs level to
        // kShowerArm, where the wall plate sits. Whoever hangs the head must keep its origin that
        // far in front of the wall. The constant has to stay above 0.2, the z of the last bend, or
        // the tube would double back.
        const Vec3 arm[] = {{0, 0.1f, 0}, {0, 0.24f, 0.04f}, {0, 0.28f, 0.2f}, {0, 0.28f, kShowerArm}};
        s.Tube(arm, 0.035f, 0.035f, 7).Color(p::kStone);
        s.Ellipsoid({0.08f, 0.08f, 0.03f}, 10).At({0, 0.28f, kShowerArm}).Color(p::kStoneDark);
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
        // Radius, then height: the foot widens from 0.16 at the floor to 0.26 at 0.4, where it
        // runs into the bowl.
        const Vec2 pedestal[] = {{0.16f, 0}, {0.2f, 0.3f}, {0.26f, 0.4f}};
        t.Lathe(pedestal, 12).Color(p::kCream);
        t.Ellipsoid({0.3f, 0.08f, 0.36f}, 14).At({0, 0.42f, -0.05f}).Color(p::kCream);
        t.Box({0.56f, 0.5f, 0.2f}, 0.06f).At({0, 0.62f, 0.3f}).Color(p::kCream);
        t.Box({0.12f, 0.06f, 0.06f}, 0.02f).At({0.16f, 0.8f, 0.24f}).Color(p::kSky);
        // Unlike the laptop's, this lid is modelled shut, lying on the bowl. It hinges at z 0.2,
        // the front face of the cistern, and opens by turning up about x.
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
            // Only the side walls are solid. The doors and the bar get no solid box, so the front
            // is not blocked whatever pose the doors are in.
            c.SolidBox({side * 0.72f, 0.85f, 0}, {0.08f, 1.6f, 1.4f});
        }
        c.Box({1.52f, 0.08f, 0.08f}, 0.02f).At({0, 1.68f, -0.7f}).Color(p::Shade(p::kTeal, 0.2f));
        for (const float side : {-1.f, 1.f}) {
            const std::string name = side < 0 ? "DoorL" : "DoorR";
            // The doors hinge at 0.7 on either side and meet at x 0. The pivot's height can be 0
            // because they swing about a vertical axis, along which height makes no difference.
            kit::PartBuilder& door = m.Part(name).Pivot({side * 0.7f, 0, -0.72f});
            door.Box({0.7f, 1.3f, 0.05f}, 0.03f).At({side * 0.35f, 0.85f, -0.72f}).Color(p::kYellow);
            door.Ball(0.035f, 5).At({side * 0.06f, 0.85f, -0.76f}).Color(p::kRed);
        }
        return m;
    }();
    return model;
}

const kit::Model& Stool(Color seat) {
    return Cached(Key(seat), [seat] {
        kit::Model m("Stool", 98);
        kit::PartBuilder& s = m.Part("");
        s.SolidBox({0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
        // The legs' height of 0.42 is also where the seat is placed; keep the two equal.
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
        // The cushion's half width of 0.33 goes 3 cm into the arms, which start at 0.30, so no
        // slit shows between them.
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
        // No real opening: the masonry ends at z -0.2 and this dark slab reaches -0.23. The flames
        // below are centred at -0.2 and -0.24, so that they bulge out of it, yellow in front of
        // orange.
        f.Box({0.8f, 0.6f, 0.1f}, 0.08f).At({0, 0.38f, -0.18f}).Color(p::kInk);
        f.Box({1.6f, 0.12f, 0.62f}, 0.04f).At({0, 1.14f, 0}).Color(p::kWood);
        f.Capsule(0.06f, 0.5f, 6).Turn({0, 0, 90}).At({0.25f, 0.16f, -0.18f}).Color(p::kBark);
        f.Blob({0.16f, 0.22f, 0.08f}, 0.2f).At({0, 0.32f, -0.2f}).Color(p::kOrange);
        f.Blob({0.09f, 0.14f, 0.06f}, 0.2f).At({0, 0.32f, -0.24f}).Color(p::kYellow);
        f.Capsule(0.04f, 0.14f, 5).At({-0.5f, 1.26f, 0}).Color(p::kRed);
        // The mantel's top is at 1.2, and 1.28 - 0.08 puts the ball exactly on it.
        f.Ball(0.08f, 6).At({0.5f, 1.28f, 0}).Color(p::kTeal);
        return m;
    }();
    return model;
}

// A pot-bellied stove: a round enamel belly on stubby legs, a glowing door at the front, a kettle on its top and a pipe
// up; round, so that it reads from above wherever it is turned, as a fireplace against a side wall does not.
const kit::Model& Stove() {
    static const kit::Model model = [] {
        kit::Model m("Stove", 119);
        kit::PartBuilder& s = m.Part("");
        s.SolidBox({0, 0.45f, 0}, {0.8f, 0.9f, 0.8f});
        for (int i = 0; i < 4; ++i) {
            // Starting at 45 degrees puts the legs on the diagonals, about 0.17 out along both x
            // and z, which leaves the front clear for the door.
            const float a = glm::radians(45.f + 90.f * static_cast<float>(i));
            s.Capsule(0.05f, 0.22f, 5).At({0.24f * std::sin(a), 0, 0.24f * std::cos(a)}).Color(p::kInk);
        }
        // Radius, then height. The profile begins and ends at radius 0, which closes the belly at
        // the bottom and at the top.
        const Vec2 belly[] = {{0, 0.14f}, {0.26f, 0.16f}, {0.38f, 0.36f}, {0.37f, 0.6f}, {0.27f, 0.78f}, {0, 0.8f}};
        s.Lathe(belly, 14).Color(p::kRed);
        s.Torus(0.38f, 0.03f, 14, 4).At({0, 0.46f, 0}).Color(p::kInk);
        s.Ellipsoid({0.3f, 0.05f, 0.3f}, 12).At({0, 0.8f, 0}).Color(p::kStoneDark);
        // The door, with the fire glowing through it.
        s.Box({0.3f, 0.24f, 0.08f}, 0.05f).At({0, 0.34f, -0.34f}).Turn({-8, 0, 0}).Color(p::kInk);
        s.Blob({0.11f, 0.08f, 0.03f}, 0.2f, 8).At({0, 0.34f, -0.38f}).Color(p::kOrange);
        s.Blob({0.06f, 0.05f, 0.02f}, 0.2f, 6).At({0, 0.33f, -0.4f}).Color(p::kYellow);
        s.Capsule(0.07f, 1.35f, 8).At({0, 0.76f, 0.12f}).Color(p::kStoneDark);
        s.Torus(0.085f, 0.025f, 8, 4).At({0, 1.0f, 0.12f}).Color(p::kInk);
        // A kettle warming.
        s.Ellipsoid({0.13f, 0.1f, 0.13f}, 10).At({-0.1f, 0.9f, -0.08f}).Color(p::kTeal);
        s.Cone(0.03f, 0.14f, 6).At({-0.2f, 0.9f, -0.1f}).Turn({0, 0, 55}).Color(p::kTeal);
        // A torus lies flat by default, as the stove's belt does, so the handle needs the quarter
        // turn to stand upright.
        s.Torus(0.07f, 0.015f, 8, 3).At({-0.1f, 1.0f, -0.08f}).Turn({90, 0, 0}).Color(p::kInk);
        return m;
    }();
    return model;
}

namespace {

const kit::ShowcaseModel kStove{"stove", [](Object& root) { kit::AddModel(root, Stove()); }};

const kit::ShowcaseModel kBath{"furniture-bath", [](Object& root) {
                                   kit::AddModel(root.AddChild("Tub", {-1.2f, 0, 0}), Bathtub());
                                   // The shower head's origin is its rose, not the floor, so it
                                   // has to be raised to hang over the tub.
                                   kit::AddModel(root.AddChild("ShowerHead", {-1.2f, 2.1f, 0}), ShowerHead());
                                   kit::AddModel(root.AddChild("Toilet", {1.4f, 0, 0}), ToiletBowl());
                                   // Placed at the same spot as the toilet on purpose: the cubicle
                                   // is modelled round its own origin and encloses whatever stands
                                   // there.
                                   kit::AddModel(root.AddChild("Cubicle", {1.4f, 0, 0}), Cubicle());
                               }};

}  // namespace

}  // namespace models
