#include "content/models/building_models.h"

#include <array>
#include <cmath>
#include <map>

#include "content/kit/palette/palette.h"
#include "content/kit/shapes/shapes.h"
#include "content/kit/showcase.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace models {

using namespace engine;
namespace p = kit::palette;

namespace {

// A building's body: a plinth, walls of `size` standing on it, and a front that is its −z face.
struct Body {
    Vec3 size;
    Color wall;
    float front() const { return -size.z / 2; }
    float top() const { return size.y + 0.1f; }
};

// Over the footprint of a box of `size` about `center` whose top stands at `height`: the box or roof standing on
// that top closes it over, yet a multisampled picture shades its hidden fragments all the same. Only faces wholly
// inside go, so the margin is kept clear of the faces round the edge that show, and the height allows for the
// pieces' lean, which tips a top by up to 7 cm across a wide building.
engine::Bounds TopMiddle(Vec2 center, Vec2 size, float height) {
    constexpr float kEdge = 0.04f;
    constexpr float kLean = 0.1f;
    return {{center.x - size.x / 2 + kEdge, height - kLean, center.y - size.y / 2 + kEdge},
            {center.x + size.x / 2 - kEdge, height + kLean, center.y + size.y / 2 - kEdge}};
}

void Walls(kit::PartBuilder& part, const Body& body) {
    part.SolidBox({0, body.size.y / 2, 0}, body.size + Vec3(0.2f, 0.2f, 0.2f));
    part.Box({body.size.x + 0.24f, 0.2f, body.size.z + 0.24f}, 0.06f)
        .At({0, 0.1f, 0})
        .Color(p::kStone)
        .ClosedOverWithin(TopMiddle({}, {body.size.x, body.size.z}, 0.2f));
    // Every roof closes over the walls' top.
    part.Box(body.size, 0.07f)
        .At({0, body.size.y / 2 + 0.1f, 0})
        .Color(body.wall)
        .ClosedOverWithin(TopMiddle({}, {body.size.x, body.size.z}, body.top()));
}

// A pitched roof along x with gables, overhanging by `overhang`.
void GableRoof(kit::PartBuilder& part, const Body& body, Color roof, Color gable, float pitch_degrees = 32,
               float overhang = 0.28f) {
    const float pitch = pitch_degrees * kDegToRad;
    const float rise = body.size.z / 2 * std::tan(pitch);
    const Vec2 outline[] = {{-body.size.z / 2, 0}, {body.size.z / 2, 0}, {0, rise}};
    part.Extrude(outline, body.size.x - 0.04f, 0).At({0, body.top() - 0.02f, 0}).Turn({0, 90, 0}).Color(gable);
    const float slab = (body.size.z / 2 + overhang) / std::cos(pitch) + 0.06f;
    const float ridge = body.top() + rise + 0.08f;
    for (const float side : {-1.f, 1.f}) {
        const Vec3 down{0, -std::sin(pitch), side * std::cos(pitch)};
        part.Box({body.size.x + 2 * overhang, 0.14f, slab}, 0.05f)
            .At(Vec3{0, ridge, 0} + down * (slab / 2))
            .Turn({side * pitch_degrees, 0, 0})
            .Color(side < 0 ? roof : p::Shade(roof, 0.08f));
    }
    part.Box({body.size.x + 2 * overhang + 0.05f, 0.14f, 0.2f}, 0.03f)
        .At({0, ridge + 0.02f, 0})
        .Color(p::Shade(roof, 0.2f));
}

// A flat roof with a lip all round.
void FlatRoof(kit::PartBuilder& part, const Body& body, Color roof) {
    part.Box({body.size.x + 0.4f, 0.18f, body.size.z + 0.4f}, 0.06f).At({0, body.top() + 0.09f, 0}).Color(roof);
    part.Box({body.size.x + 0.1f, 0.1f, body.size.z + 0.1f}, 0.04f)
        .At({0, body.top() + 0.22f, 0})
        .Color(p::Lighten(roof, 0.15f));
}

void Window(kit::PartBuilder& part, Vec3 center, Vec2 size = {0.6f, 0.6f}) {
    part.Box({size.x + 0.14f, size.y + 0.14f, 0.1f}, 0.04f).At(center).Color(p::kCream);
    part.Box({size.x, size.y, 0.06f}, 0).At(center + Vec3(0, 0, -0.03f)).Color(p::kWindow);
    part.Box({0.05f, size.y, 0.05f}, 0).At(center + Vec3(0, 0, -0.06f)).Color(p::kCream);
    part.Box({size.x, 0.05f, 0.05f}, 0).At(center + Vec3(0, 0, -0.06f)).Color(p::kCream);
}

void Door(kit::PartBuilder& part, const Body& body, Vec2 size, Color color) {
    const float z = body.front() - 0.05f;
    part.Box({size.x + 0.16f, size.y + 0.1f, 0.08f}, 0.04f).At({0, 0.12f + size.y / 2, z + 0.01f}).Color(p::kCream);
    part.Box({size.x, size.y, 0.08f}, 0.04f).At({0, 0.12f + size.y / 2, z - 0.02f}).Color(color);
    part.Ball(0.045f, 6).At({size.x * 0.32f, 0.12f + size.y * 0.45f, z - 0.08f}).Color(p::kYellow);
    part.Box({size.x + 0.5f, 0.12f, 0.5f}, 0.05f).At({0, 0.06f, z - 0.3f}).Color(p::kStone);
}

// A round board above the front, showing the trade.
kit::PartBuilder& Sign(kit::Model& m, Vec3 at, Color board) {
    kit::PartBuilder& sign = m.Part("Sign").NoShadows();
    sign.Extrude(kit::CircleOutline(0.42f, 18), 0.08f, 0.03f).At(at).Color(board);
    sign.Extrude(kit::CircleOutline(0.34f, 18), 0.04f, 0.01f).At(at + Vec3(0, 0, -0.05f)).Color(p::kCream);
    return sign;
}

// The two posts of a sign on a flat roof, `height` tall, either side of `middle`.
void SignPosts(kit::PartBuilder& sign, float height, Vec3 middle, Color color) {
    for (const float x : {-0.3f, 0.3f}) sign.Box({0.05f, height, 0.05f}, 0).At(middle + Vec3(x, 0, 0)).Color(color);
}

kit::Model MakeGarage() {
    kit::Model m("Garage", 21);
    const Body body{{3.2f, 1.9f, 2.8f}, p::Lighten(p::kBlue, 0.35f)};
    kit::PartBuilder& house = m.Part("");
    Walls(house, body);
    FlatRoof(house, body, p::kStoneDark);
    // The wide roll-up door in yellow and ink stripes.
    const float z = body.front() - 0.05f;
    house.Box({2.2f, 1.5f, 0.08f}, 0.03f).At({0, 0.87f, z}).Color(p::kStone);
    for (int slat = 0; slat < 6; ++slat) {
        house.Box({2.1f, 0.2f, 0.06f}, 0.02f)
            .At({0, 0.25f + slat * 0.24f, z - 0.05f})
            .Color(slat % 2 ? p::kYellow : p::Shade(p::kStone, 0.1f));
    }
    house.Box({2.7f, 0.12f, 0.5f}, 0.05f).At({0, 0.06f, z - 0.3f}).Color(p::kStoneDark);
    // A tyre stack and a toolbox by the door.
    for (int i = 0; i < 3; ++i) house.Torus(0.24f, 0.1f, 12, 6).At({1.45f, 0.12f + i * 0.2f, z - 0.5f}).Color(p::kInk);
    house.Box({0.5f, 0.3f, 0.3f}, 0.05f).At({-1.4f, 0.15f, z - 0.45f}).Color(p::kRed);
    // The trade: a spanner on the sign.
    kit::PartBuilder& sign = Sign(m, {0, body.top() + 0.75f, body.front() + 0.3f}, p::kRed);
    const Vec3 at{0, body.top() + 0.75f, body.front() + 0.18f};
    sign.Box({0.42f, 0.09f, 0.05f}, 0.02f).At(at).Turn({0, 0, 45}).Color(p::kStoneDark);
    sign.Torus(0.1f, 0.04f, 10, 5).At(at + Vec3(0.16f, 0.16f, 0)).Turn({90, 0, 0}).Color(p::kStoneDark);
    SignPosts(sign, 0.6f, {0, body.top() + 0.3f, body.front() + 0.3f}, p::kBark);
    return m;
}

kit::Model MakeFuelStation() {
    kit::Model m("FuelStation", 22);
    const Body body{{1.8f, 1.6f, 1.6f}, p::kCream};
    kit::PartBuilder& house = m.Part("");
    // The little shop stands at the back; the canopy and the pumps stand in front.
    Body shop = body;
    house.SolidBox({0, 0.9f, 0.8f}, {2, 1.8f, 1.8f});
    house.Box({2, 0.2f, 1.8f}, 0.06f)
        .At({0, 0.1f, 0.8f})
        .Color(p::kStone)
        .ClosedOverWithin(TopMiddle({0, 0.8f}, {shop.size.x, shop.size.z}, 0.2f));
    house.Box(shop.size, 0.07f)
        .At({0, 0.9f, 0.8f})
        .Color(shop.wall)
        .ClosedOverWithin(TopMiddle({0, 0.8f}, {shop.size.x, shop.size.z}, 1.7f));
    house.Box({2.1f, 0.2f, 1.9f}, 0.05f).At({0, 1.8f, 0.8f}).Color(p::kRed);
    Window(house, {0.5f, 1, -0.03f}, {0.5f, 0.5f});
    house.Box({0.5f, 1.1f, 0.08f}, 0.04f).At({-0.4f, 0.67f, -0.04f}).Color(p::kBlue);
    // Canopy on four posts, striped red and cream.
    for (const float x : {-1.5f, 1.5f}) house.Box({0.14f, 2.1f, 0.14f}, 0.04f).At({x, 1.05f, -1.2f}).Color(p::kCream);
    house.Box({3.6f, 0.22f, 1.6f}, 0.06f).At({0, 2.2f, -0.9f}).Color(p::kRed);
    house.Box({3.62f, 0.1f, 1.62f}, 0.03f).At({0, 2.05f, -0.9f}).Color(p::kCream);
    // Two pumps with hoses.
    for (const float x : {-0.8f, 0.8f}) {
        house.Box({0.4f, 0.1f, 0.4f}, 0.03f).At({x, 0.05f, -1.2f}).Color(p::kStone);
        house.Box({0.34f, 0.9f, 0.28f}, 0.06f).At({x, 0.55f, -1.2f}).Color(x < 0 ? p::kYellow : p::kTeal);
        house.Box({0.24f, 0.2f, 0.04f}, 0.02f).At({x, 0.8f, -1.36f}).Color(p::kWindow);
        const Vec3 hose[] = {{x + 0.17f, 0.7f, -1.2f}, {x + 0.3f, 0.4f, -1.25f}, {x + 0.24f, 0.2f, -1.4f}};
        house.Tube(hose, 0.03f, 0.03f, 5).Color(p::kInk);
    }
    // The trade: a fuel drop on the canopy's front.
    kit::PartBuilder& sign = Sign(m, {0, 2.7f, -1.3f}, p::kYellow);
    sign.Ball(0.16f, 8).At({0, 2.65f, -1.42f}).Color(p::kRed);
    sign.Cone(0.12f, 0.2f, 8).At({0, 2.74f, -1.42f}).Color(p::kRed);
    return m;
}

kit::Model MakeGuestHouse() {
    kit::Model m("GuestHouse", 23);
    const Body body{{3, 2.7f, 2.6f}, p::kWallPink};
    kit::PartBuilder& house = m.Part("");
    Walls(house, body);
    GableRoof(house, body, p::kRoofBlue, p::kWall);
    kit::PartBuilder& trim = m.Part("Trim").NoShadows();
    const float z = body.front() - 0.03f;
    for (const float x : {-0.9f, 0.9f}) {
        Window(trim, {x, 1, z});
        Window(trim, {x, 2.05f, z});
    }
    Window(trim, {0, 2.05f, z});
    // A little balcony under the top windows.
    trim.Box({2.8f, 0.08f, 0.4f}, 0.03f).At({0, 1.62f, z - 0.2f}).Color(p::kWood);
    for (int post = 0; post < 8; ++post)
        trim.Box({0.05f, 0.3f, 0.05f}, 0).At({-1.3f + post * 0.37f, 1.8f, z - 0.38f}).Color(p::kCream);
    trim.Box({2.8f, 0.06f, 0.06f}, 0).At({0, 1.96f, z - 0.38f}).Color(p::kWood);
    Door(house, body, {0.7f, 1.1f}, p::kTeal);
    // Chimney with a puff ring.
    house.Box({0.36f, 0.9f, 0.36f}, 0.04f).At({0.9f, body.top() + 0.9f, 0.4f}).Color(p::kWallPink);
    // The trade: a moon and a star for a good night's sleep.
    kit::PartBuilder& sign = Sign(m, {0, body.top() + 0.35f, body.front() - 0.2f}, p::kPurple);
    const Vec3 at{0, body.top() + 0.35f, body.front() - 0.32f};
    sign.Extrude(kit::CircleOutline(0.2f, 14), 0.04f, 0.01f).At(at + Vec3(-0.06f, 0, 0)).Color(p::kYellow);
    sign.Extrude(kit::CircleOutline(0.17f, 14), 0.05f, 0.01f).At(at + Vec3(0.04f, 0.05f, -0.01f)).Color(p::kCream);
    sign.Extrude(kit::StarOutline(5, 0.1f, 0.045f), 0.04f, 0.01f).At(at + Vec3(0.15f, -0.1f, -0.02f)).Color(p::kYellow);
    return m;
}

kit::Model MakeFishingHut() {
    kit::Model m("FishingHut", 24);
    const Body body{{2.6f, 1.7f, 2.4f}, p::kWood};
    kit::PartBuilder& house = m.Part("");
    // Plank walls on a wooden deck.
    house.SolidBox({0, 1, 0.1f}, {2.8f, 2, 2.6f});
    // Its top is left whole: the planks lean apart enough to show it between them.
    house.Box({3.4f, 0.16f, 3.2f}, 0.04f).At({0, 0.16f, -0.1f}).Color(p::Shade(p::kWood, 0.15f));
    for (const float x : {-1.6f, 1.6f}) {
        for (const float zz : {-1.6f, 1.4f}) house.Box({0.16f, 0.3f, 0.16f}, 0.03f).At({x, 0.08f, zz}).Color(p::kBark);
    }
    for (int plank = 0; plank < 6; ++plank) {
        house.Box({body.size.x / 6 + 0.01f, body.size.y, body.size.z}, 0.04f)
            .At({-body.size.x / 2 + (plank + 0.5f) * body.size.x / 6, body.size.y / 2 + 0.22f, 0.1f})
            .Color(plank % 2 ? p::kWood : p::Shade(p::kWood, 0.1f));
    }
    Body roofed = body;
    roofed.size.y += 0.12f;
    GableRoof(house, roofed, p::kTeal, p::kWood, 36, 0.35f);
    kit::PartBuilder& trim = m.Part("Trim").NoShadows();
    Window(trim, {0.75f, 1.15f, -1.13f}, {0.45f, 0.45f});
    trim.Torus(0.18f, 0.05f, 12, 6).At({-0.85f, 1.25f, -1.16f}).Turn({90, 0, 0}).Color(p::kOrange);
    trim.Torus(0.18f, 0.05f, 12, 6).At({-0.85f, 1.25f, -1.18f}).Turn({90, 0, 90}).Color(p::kCream);
    Body front = body;
    front.size.z = 2.2f;
    Door(house, front, {0.6f, 1}, p::kBlue);
    // A rod leaning by the door and a bucket.
    const Vec3 rod[] = {{1.3f, 0.25f, -1.5f}, {1.45f, 1.6f, -1.4f}, {1.6f, 2.1f, -1.6f}};
    house.Tube(rod, 0.03f, 0.02f, 5).Color(p::kBark);
    house.Cone(0.18f, 0.28f, 10).At({-1.3f, 0.24f, -1.5f}).Color(p::kStone);
    // The trade: a fish.
    kit::PartBuilder& sign = Sign(m, {0, 2.95f, -1.1f}, p::kBlue);
    sign.Ellipsoid({0.2f, 0.11f, 0.05f}, 10).At({0.03f, 2.95f, -1.22f}).Color(p::kOrange);
    const Vec2 tail[] = {{0, 0}, {0.13f, 0.1f}, {0.13f, -0.1f}};
    sign.Extrude(tail, 0.04f, 0.01f).At({-0.3f, 2.95f, -1.22f}).Turn({0, 0, 180}).Color(p::kOrange);
    return m;
}

kit::Model MakeBathHouse() {
    kit::Model m("BathHouse", 25);
    const Body body{{3, 1.9f, 2.6f}, p::kWall};
    kit::PartBuilder& house = m.Part("");
    Walls(house, body);
    // Tiles along the bottom and a round dome on top.
    house.Box({body.size.x + 0.04f, 0.5f, body.size.z + 0.04f}, 0.05f).At({0, 0.35f, 0}).Color(p::kTeal);
    house.Box({body.size.x + 0.3f, 0.16f, body.size.z + 0.3f}, 0.06f).At({0, body.top() + 0.06f, 0}).Color(p::kTeal);
    house.Ellipsoid({1.2f, 0.85f, 1.1f}, 14).At({0, body.top() + 0.1f, 0.1f}).Color(p::kWindow);
    house.Ball(0.14f, 8).At({0, body.top() + 1, 0.1f}).Color(p::kYellow);
    kit::PartBuilder& trim = m.Part("Trim").NoShadows();
    const float z = body.front() - 0.03f;
    for (const float x : {-1.f, 1.f}) {
        trim.Extrude(kit::CircleOutline(0.3f, 14), 0.08f, 0.02f).At({x, 1.25f, z}).Color(p::kCream);
        trim.Extrude(kit::CircleOutline(0.23f, 14), 0.06f, 0.01f).At({x, 1.25f, z - 0.03f}).Color(p::kWindow);
    }
    Door(house, body, {0.7f, 1.15f}, p::kPink);
    // A yellow duck on the step.
    house.Ellipsoid({0.2f, 0.14f, 0.24f}, 10).At({0.9f, 0.2f, z - 0.45f}).Color(p::kYellow);
    house.Ball(0.11f, 8).At({0.9f, 0.4f, z - 0.56f}).Color(p::kYellow);
    house.Cone(0.05f, 0.1f, 6).At({0.9f, 0.39f, z - 0.68f}).Turn({-90, 0, 0}).Color(p::kOrange);
    // The trade: a tub with bubbles.
    kit::PartBuilder& sign = Sign(m, {0, body.top() + 1.05f, body.front() - 0.3f}, p::kTeal);
    const Vec3 at{0, body.top() + 1, body.front() - 0.42f};
    sign.Ellipsoid({0.24f, 0.11f, 0.05f}, 10).At(at).Color(p::kCream);
    for (int b = 0; b < 3; ++b)
        sign.Ball(0.06f, 6).At(at + Vec3(-0.1f + b * 0.1f, 0.15f + (b % 2) * 0.06f, -0.02f)).Color(p::kWindow);
    return m;
}

kit::Model MakeMall() {
    kit::Model m("Mall", 26);
    const Body body{{5.2f, 2.4f, 2.8f}, p::kCream};
    kit::PartBuilder& house = m.Part("");
    Walls(house, body);
    FlatRoof(house, body, p::kPurple);
    kit::PartBuilder& trim = m.Part("Trim").NoShadows();
    const float z = body.front() - 0.03f;
    // A glass front in panes, a striped awning over it, and shop windows.
    for (int pane = 0; pane < 3; ++pane) Window(trim, {-0.7f + pane * 0.7f, 1.2f, z}, {0.55f, 1.5f});
    for (const float x : {-2.f, 2.f}) Window(trim, {x, 1.2f, z}, {0.8f, 0.8f});
    for (int stripe = 0; stripe < 10; ++stripe) {
        trim.Box({0.52f, 0.1f, 0.6f}, 0.03f)
            .At({-2.35f + stripe * 0.52f, 2.1f, z - 0.3f})
            .Turn({-18, 0, 0})
            .Color(stripe % 2 ? p::kPink : p::kCream);
    }
    house.Box({2.6f, 0.12f, 0.6f}, 0.05f).At({0, 0.06f, z - 0.3f}).Color(p::kStone);
    // Flags on the roof.
    const Color flags[] = {p::kRed, p::kYellow, p::kBlue};
    for (int f = 0; f < 3; ++f) {
        const float x = -1.8f + f * 1.8f;
        house.Box({0.05f, 0.8f, 0.05f}, 0).At({x, body.top() + 0.7f, 0.6f}).Color(p::kStone);
        const Vec2 flag[] = {{0, 0}, {0.4f, 0.14f}, {0, 0.28f}};
        house.Extrude(flag, 0.03f, 0).At({x + 0.03f, body.top() + 0.84f, 0.6f}).Color(flags[f]);
    }
    // The trade: a shopping bag.
    kit::PartBuilder& sign = Sign(m, {0, body.top() + 0.6f, body.front() + 0.2f}, p::kPink);
    // Wider than tall, with two handles apart and a folded rim, so it never reads as a padlock.
    const Vec3 at{0, body.top() + 0.54f, body.front() + 0.08f};
    const Vec2 bag[] = {{-0.2f, -0.14f}, {0.2f, -0.14f}, {0.17f, 0.14f}, {-0.17f, 0.14f}};
    sign.Extrude(bag, 0.06f, 0.02f).At(at).Color(p::kYellow);
    sign.Box({0.34f, 0.05f, 0.07f}, 0.02f).At(at + Vec3(0, 0.12f, 0)).Color(p::kOrange);
    for (const float x : {-0.09f, 0.09f})
        sign.Torus(0.06f, 0.018f, 10, 5).At(at + Vec3(x, 0.15f, 0)).Turn({90, 0, 0}).Color(p::kPurple);
    SignPosts(sign, 0.7f, {0, body.top() + 0.2f, body.front() + 0.2f}, p::kStone);
    return m;
}

kit::Model MakeConstructionSite() {
    kit::Model m("ConstructionSite", 27);
    kit::PartBuilder& site = m.Part("");
    site.Box({3.4f, 0.08f, 3.4f}, 0.04f).At({0, 0.04f, 0}).Color(p::kSoil);
    // Scaffolding poles and planks.
    for (const float x : {-1.4f, 1.4f}) {
        for (const float z : {-1.2f, 1.2f}) site.Box({0.1f, 2.2f, 0.1f}, 0.03f).At({x, 1.1f, z}).Color(p::kYellow);
    }
    for (const float y : {0.9f, 1.8f}) {
        site.Box({3, 0.1f, 0.4f}, 0.03f).At({0, y, -1.2f}).Color(p::kWood);
        site.Box({3, 0.1f, 0.4f}, 0.03f).At({0, y, 1.2f}).Color(p::kWood);
    }
    site.Box({3, 0.08f, 0.08f}, 0.02f).At({0, 1.4f, -1.25f}).Turn({0, 0, 18}).Color(p::kOrange);
    // Half-built walls, a brick pile and a cone.
    site.Box({2.2f, 0.7f, 0.25f}, 0.05f).At({-0.1f, 0.4f, 0.7f}).Color(p::kWallPink);
    site.Box({0.25f, 0.5f, 1.4f}, 0.05f).At({-1, 0.3f, 0}).Color(p::kWallPink);
    for (int brick = 0; brick < 6; ++brick) {
        site.Box({0.34f, 0.16f, 0.18f}, 0.03f)
            .At({0.6f + (brick % 3) * 0.36f, 0.16f + (brick / 3) * 0.17f, -0.5f})
            .Color(p::kRoofRed);
    }
    site.Cone(0.2f, 0.5f, 10).At({1.6f, 0.05f, -1.6f}).Color(p::kOrange);
    site.Box({0.3f, 0.06f, 0.3f}, 0.02f).At({1.6f, 0.03f, -1.6f}).Color(p::kOrange);
    // A little crane whose arm reaches over the site.
    kit::PartBuilder& crane = m.Part("Crane").Pivot({1.3f, 0, 1.3f});
    crane.Box({0.18f, 3, 0.18f}, 0.03f).At({1.3f, 1.5f, 1.3f}).Color(p::kYellow);
    crane.Box({2.6f, 0.16f, 0.16f}, 0.03f).At({0.4f, 3, 1.3f}).Color(p::kYellow);
    const Vec3 rope[] = {{-0.6f, 2.95f, 1.3f}, {-0.6f, 2.2f, 1.3f}};
    crane.Tube(rope, 0.02f, 0.02f, 4).Color(p::kInk);
    crane.Box({0.3f, 0.2f, 0.3f}, 0.04f).At({-0.6f, 2.1f, 1.3f}).Color(p::kWood);
    return m;
}

// Distances in the tile's own square, −1..1 each way: how far inside the path a point is (positive inside).
float PathInside(PathShape shape, Vec2 q) {
    constexpr float kHalfWidth = 0.46f;
    const auto arm = [&](Vec2 direction) {
        // From the middle out to the edge along one direction, rounded where it starts.
        const float along = q.x * direction.x + q.y * direction.y;
        const float across = std::abs(q.x * direction.y - q.y * direction.x);
        const float beyond = std::max(-along, 0.f);
        return kHalfWidth - std::sqrt(across * across + beyond * beyond);
    };
    const Vec2 x_plus{1, 0}, x_minus{-1, 0}, y_plus{0, 1}, y_minus{0, -1};
    switch (shape) {
        case PathShape::End: return arm(y_minus);
        case PathShape::Straight: return std::max(arm(y_minus), arm(y_plus));
        case PathShape::Corner: return std::max(arm(x_plus), arm(y_minus));
        case PathShape::TSection: return std::max({arm(x_plus), arm(x_minus), arm(y_minus)});
        case PathShape::Cross: return std::max({arm(x_plus), arm(x_minus), arm(y_minus), arm(y_plus)});
    }
    return -1;
}

}  // namespace

// Each model is made once, on first use, and shown in the gallery under `showcase`.
#define MODEL(Name, Maker, showcase)                                                                         \
    const kit::Model& Name() {                                                                               \
        static const kit::Model model = Maker();                                                             \
        return model;                                                                                        \
    }                                                                                                        \
    namespace {                                                                                              \
    const kit::ShowcaseModel k##Name##Showcase{showcase, [](Object& root) { kit::AddModel(root, Name()); }}; \
    }
MODEL(Garage, MakeGarage, "garage")
MODEL(FuelStation, MakeFuelStation, "fuel_station")
MODEL(GuestHouse, MakeGuestHouse, "guest_house")
MODEL(FishingHut, MakeFishingHut, "fishing_hut")
MODEL(BathHouse, MakeBathHouse, "bath_house")
MODEL(Mall, MakeMall, "mall")
MODEL(ConstructionSite, MakeConstructionSite, "construction_site")
#undef MODEL

const kit::Model& BuildingShadow(Vec2 size) {
    static std::map<std::pair<float, float>, kit::Model> made;
    auto found = made.find({size.x, size.y});
    if (found != made.end()) return found->second;
    kit::Model m("BuildingShadow", 28);
    m.ground_darkening = 0;
    m.contact_darkening = 0;
    m.Part("")
        .NoShadows()
        .Unbaked()
        .Ellipsoid({size.x / 2, 0.01f, size.y / 2}, 16)
        .At({0, 0.012f, 0})
        .Color(p::Shade(p::kGrassDark, 0.25f));
    return made.emplace(std::pair{size.x, size.y}, std::move(m)).first->second;
}

std::shared_ptr<const Texture> PathTexture(PathShape shape) {
    static std::array<std::shared_ptr<Texture>, 5> made;
    std::shared_ptr<Texture>& texture = made[static_cast<int>(shape)];
    if (texture) return texture;
    constexpr int kSize = 64;
    texture = std::make_shared<Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vec2 q{(x + 0.5f) / kSize * 2 - 1, (y + 0.5f) / kSize * 2 - 1};
            const float inside = PathInside(shape, q);
            if (inside < 0) {
                texture->SetPixel(x, y, Color{0, 0, 0, 0});
                continue;
            }
            // Cobbles: a pale rim, then stones in rows with darker joints.
            const float cell_u = q.x * 4.5f + (static_cast<int>(std::floor(q.y * 4.5f)) % 2) * 0.5f;
            const float joint =
                std::min(std::abs(cell_u - std::round(cell_u)), std::abs(q.y * 4.5f - std::round(q.y * 4.5f)));
            Color color = joint < 0.08f ? p::Shade(p::kSand, 0.25f) : p::kSand;
            if (joint >= 0.08f &&
                (static_cast<int>(std::floor(cell_u)) + static_cast<int>(std::floor(q.y * 4.5f))) % 3 == 0) {
                color = p::Lighten(p::kSand, 0.12f);
            }
            if (inside < 0.07f) color = p::Shade(p::kSoil, 0.05f);
            texture->SetPixel(x, y, color);
        }
    }
    texture->MarkChanged();
    return texture;
}

}  // namespace models
