/*
 * Builds seven cars and their wheels from simple solids, and the paint that colours the car
 * shells. A model number from 0 to 6 ties it together: it picks the row of kLayouts, the maker's
 * place in Car() and the pet's seat offset. Each maker fills a near-white "Body" shell, trim in
 * its own colours, a seat point, a steering wheel and four wheel parts. The shell's colour comes
 * from one palette texture: a mesh whose uvs all sit on one paint's point takes that paint. Cars,
 * wheel meshes, palette and material are made on first use and then shared, so a caller that wants
 * to change a mesh has to copy it first.
 */
#include "content/models/car_models.h"

#include <array>
#include <cmath>
#include <limits>

#include <map>
#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "engine/core/static_reset.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/minigames/cars/car_model.h"

namespace models {

using namespace engine;
namespace p = kit::palette;

namespace {

// Paint shells are near white; the palette gives them their colour.
constexpr Color kShell = Color::Hex(0xfff7ee);
constexpr Color kGlass = Color::Hex(0x9fd6f0);

// Where a car's wheels sit, in its own space with the ground at y 0. CarHub mirrors the one
// half_track to both sides.
struct Layout {
    // Also the hub's height, so that a wheel of 0.4 has its hub at y 0.4 and touches the ground.
    float radius;      // of the wheels
    float half_track;  // hub x
    // The front is negative, since the cars face −z.
    float front_z, rear_z;
};

// Indexed by model number. The order has to match the makers listed in Car() and the number each
// maker passes to SeatThePet and Wheels; otherwise a body stands on another car's wheels. A row
// left out would still compile and give wheels of radius 0.
constexpr std::array<Layout, kCarCount> kLayouts{{
    {0.4f, 0.82f, -0.9f, 0.92f},              // truck
    {0.62f, 0.95f, -0.9f, 0.9f},              // monster
    {0.34f, 0.78f, -1.0f, 0.95f},             // race
    {0.36f, 0.72f, -0.78f, 0.8f},             // beetle
    {0.35f, 0.82f, -0.95f, 0.9f},             // super
    {kKartWheelRadius, 0.8f, -0.82f, 0.86f},  // kart
    {0.36f, 0.74f, -0.72f, 0.76f},            // burger
}};

// ---- Wheels: six styles about the hub, the axle along x.

void WheelPieces(kit::PartBuilder& part, int style, float r, Vec3 hub) {
    // Thickness of the ring's tube. With the ring drawn at r − tyre, the outer edge lands on r:
    // for r 0.4, the tube is 0.136 and the ring 0.264. The hole left is 0.32 r, which the hub caps
    // of 0.42 to 0.45 r span.
    const float tyre = r * 0.34f;
    // A torus lies flat unless turned; 90 degrees about z stands it up with its axis along x.
    const Vec3 axle{0, 0, 90};
    switch (style) {
        case 1:  // chunky off-road: knobbly tread
            part.Torus(r - tyre, tyre * 1.1f, 16, 8).At(hub).Turn(axle).Color(p::kInk);
            // Ten blocks, 36 degrees apart. The turn is negative because a positive one about x
            // tips +z downwards, while the position climbs with sin(a); with the minus, each
            // block's z side points straight out from the hub. The blocks reach about 1.08 r, a
            // little past the nominal radius.
            for (int i = 0; i < 10; ++i) {
                const float a = i * 36.f * 3.14159f / 180;
                part.Box({tyre * 1.9f, tyre * 0.5f, tyre * 0.6f}, 0.02f)
                    .At(hub + Vec3{0, std::sin(a) * r * 0.98f, std::cos(a) * r * 0.98f})
                    .Turn({-i * 36.f, 0, 0})
                    .Color(p::kStoneDark);
            }
            part.Ellipsoid({tyre * 0.9f, r * 0.42f, r * 0.42f}, 10).At(hub).Color(p::kStone);
            break;
        case 2:  // star hub in blue
            part.Torus(r - tyre, tyre, 16, 8).At(hub).Turn(axle).Color(p::kInk);
            part.Ellipsoid({tyre * 0.8f, r * 0.45f, r * 0.45f}, 10).At(hub).Color(p::kBlue);
            // Each bar is centred on the hub and reaches out both ways, so five bars make ten
            // points: their angles, taken modulo 180, are 0, 72, 144, 36 and 108.
            for (int i = 0; i < 5; ++i) {
                part.Box({tyre * 1.4f, r * 0.5f, r * 0.12f}, 0.02f).At(hub).Turn({i * 72.f, 0, 0}).Color(p::kHighlight);
            }
            break;
        case 3:  // flower wheel: petals round a yellow heart
            part.Torus(r - tyre, tyre, 16, 8).At(hub).Turn(axle).Color(p::kInk);
            // Six petals at 0.33 r have centres 0.33 r apart, less than their width of 0.4 r, so
            // they overlap into a closed ring.
            for (int i = 0; i < 6; ++i) {
                const float a = i * 60.f * 3.14159f / 180;
                part.Ball(r * 0.2f, 8)
                    .At(hub + Vec3{0, std::sin(a) * r * 0.33f, std::cos(a) * r * 0.33f})
                    .Scale({0.7f, 1, 1})
                    .Color(p::kPink);
            }
            part.Ball(r * 0.2f, 8).At(hub).Scale({0.9f, 1, 1}).Color(p::kYellow);
            break;
        case 4:  // slim racing tyre with a red rim
            part.Torus(r - tyre * 0.7f, tyre * 0.7f, 18, 8).At(hub).Turn(axle).Color(p::kInk);
            // The thinner tube leaves a hole of about 0.52 r. This rim covers 0.42 to 0.58 r and
            // so sits over the tyre's inner edge, with a gap left between it and the small cap.
            part.Torus(r * 0.5f, r * 0.08f, 14, 5).At(hub).Turn(axle).Color(p::kRed);
            part.Ellipsoid({tyre * 0.6f, r * 0.22f, r * 0.22f}, 8).At(hub).Color(p::kCream);
            break;
        case 5:  // candy swirl: striped tyre, teal cap
            part.Torus(r - tyre, tyre, 16, 8).At(hub).Turn(axle).Color(p::kPurple);
            // The cream rings stand out 1.15 tyre along the axle and so cover the purple one's
            // sides, but they stop 0.4 tyre short of its outer edge, which leaves purple where the
            // wheel rolls.
            part.Torus(r - tyre, tyre * 0.6f, 16, 6).At(hub + Vec3{tyre * 0.55f, 0, 0}).Turn(axle).Color(p::kCream);
            part.Torus(r - tyre, tyre * 0.6f, 16, 6).At(hub - Vec3{tyre * 0.55f, 0, 0}).Turn(axle).Color(p::kCream);
            part.Ellipsoid({tyre, r * 0.45f, r * 0.45f}, 10).At(hub).Color(p::kTeal);
            break;
        // Style 0, which the cars are built with, and also any number that has no case above.
        default:  // the friendly round wheel with a yellow hub
            part.Torus(r - tyre, tyre, 16, 8).At(hub).Turn(axle).Color(p::kInk);
            part.Ellipsoid({tyre * 1.05f, r * 0.45f, r * 0.45f}, 10).At(hub).Color(p::kYellow);
            // A ball on both faces, so the same wheel serves either side of a car without
            // mirroring.
            for (float out : {-1.f, 1.f}) part.Ball(r * 0.13f, 6).At(hub + Vec3{out * tyre, 0, 0}).Color(p::kOrange);
            break;
    }
}

// Gives each wheel a part of its own that pivots on its hub, so it can turn about its axle. The
// names in kKartWheels have to follow CarHub's order: front +x, front −x, rear +x, rear −x.
void Wheels(kit::Model& m, int model) {
    for (int i = 0; i < 4; ++i) {
        const Vec3 hub = CarHub(model, i);
        WheelPieces(m.Part(kKartWheels[i]).Pivot(hub), 0, kLayouts[static_cast<std::size_t>(model)].radius, hub);
    }
}

// What is added to this part takes the paint; pieces that keep their own colours belong in
// "Body/Trim". The part's name matters beyond the makers: SeatThePet and the showcase find it as
// "Body".
kit::PartBuilder& Shell(kit::Model& m) { return m.Part("Body").Material(CarPaintMaterial); }

// Adds a mirrored pair of lamps with dark pupils. `z` is the lamp's centre.
void Headlights(kit::PartBuilder& trim, float x, float y, float z, float size = 0.13f) {
    for (const float side : {-x, x}) {
        trim.Ball(size, 10).At({side, y, z}).Color(p::kHighlight);
        // The pupil sits ahead of the lamp's centre, far enough to break its surface: at size 0.13
        // it reaches 0.163 forward against the lamp's 0.13.
        trim.Ball(size * 0.55f, 8).At({side, y + size * 0.1f, z - size * 0.7f}).Color(p::kInk);
    }
}

// The pet sits with its feet at `seat`, in sight: getting in puts it at its model's seat offset in the body's space,
// and the car picker at the same offset from the seat, so both pivots lie that offset short of the seat.
void SeatThePet(kit::Model& m, int model, Vec3 seat) {
    // Seats lie over the car's middle (the offsets have no z), so that the body's pivot, which the map's camera follows
    // and the spin turns about, stays over the car's origin.
    const Vec3 origin = seat - game::CarModel::SeatOffset(static_cast<game::CarModel::CAR_MODEL>(model));
    m.Part("Body").Pivot(origin);
    // No maker adds pieces to this part; it serves as a named point under the body.
    m.Part("Body/Seat").Pivot(origin);
}

// The makers pass the seat's own x here, so that the wheel is straight ahead of the pet. Move the
// two together.
void Steering(kit::Model& m, Vec3 at) {
    kit::PartBuilder& wheel = m.Part("Body/SteeringWheel").Pivot(at);
    wheel.Torus(0.14f, 0.032f, 12, 6).At(at).Turn({-60, 0, 0}).Color(p::kInk);
    // 30 is the ring's −60 plus 90, so the bar stands square to the ring and runs through its
    // middle like a column. Tilt both by the same amount.
    wheel.Box({0.04f, 0.04f, 0.22f}, 0.015f).At(at).Turn({30, 0, 0}).Color(p::kInk);
}

// ---- The seven cars.

kit::Model MakeTruck() {
    kit::Model m("Truck", 21);
    m.crook = 0.006f;
    kit::PartBuilder& shell = Shell(m);
    shell.Box({1.5f, 0.36f, 2.6f}, 0.12f).At({0, 0.6f, 0.05f}).Color(kShell);     // chassis
    shell.Box({1.4f, 0.36f, 1.0f}, 0.14f).At({0, 0.88f, -0.2f}).Color(kShell);    // the open cab
    shell.Box({1.5f, 0.36f, 0.75f}, 0.14f).At({0, 0.72f, -1.05f}).Color(kShell);  // bonnet
    // The bed's sides run from z 0.325 to 1.275, closing the space between the cab, which ends at
    // 0.3, and the tailgate at 1.3.
    for (const float x : {-0.7f, 0.7f}) shell.Box({0.1f, 0.34f, 0.95f}, 0.04f).At({x, 0.95f, 0.8f}).Color(kShell);
    shell.Box({1.5f, 0.34f, 0.1f}, 0.04f).At({0, 0.95f, 1.3f}).Color(kShell);
    kit::PartBuilder& trim = m.Part("Body/Trim");
    trim.Box({1.3f, 0.28f, 0.06f}, 0.03f).At({0, 1.18f, -0.68f}).Turn({-12, 0, 0}).Color(kGlass);
    trim.Box({1.36f, 0.07f, 0.1f}, 0.03f).At({0, 1.34f, -0.66f}).Color(kShell);  // the windscreen's frame
    trim.Box({1.6f, 0.18f, 0.2f}, 0.08f).At({0, 0.5f, -1.42f}).Color(p::kStone);
    trim.Box({1.3f, 0.06f, 0.85f}, 0.02f).At({0, 0.8f, 0.82f}).Color(p::kWood);  // the bed's planks
    trim.Box({0.35f, 0.3f, 0.3f}, 0.06f).At({0.3f, 0.98f, 0.85f}).Turn({0, 20, 0}).Color(p::kOrange);  // a crate
    trim.Ball(0.09f, 8).At({0.5f, 1.44f, -0.66f}).Color(p::kOrange);                                   // a beacon
    Headlights(trim, 0.5f, 0.72f, -1.44f);
    SeatThePet(m, 0, {-0.36f, 1.0f, 0});
    Steering(m, {-0.36f, 1.2f, -0.42f});
    // `shell` is used again after other parts were asked for, so Part has to keep earlier
    // references valid. The same holds in the other makers.
    shell.SolidBox({0, 0.9f, 0}, {1.5f, 1.0f, 2.7f});
    Wheels(m, 0);
    return m;
}

kit::Model MakeMonster() {
    kit::Model m("Monster", 22);
    m.crook = 0.008f;
    kit::PartBuilder& shell = Shell(m);
    shell.Box({1.5f, 0.5f, 2.3f}, 0.24f).At({0, 1.35f, 0}).Color(kShell);
    shell.Box({1.2f, 0.16f, 1.1f}, 0.08f).At({0, 1.64f, 0.1f}).Color(kShell);  // the open seat's rim
    for (const float x : {-0.82f, 0.82f}) {
        shell.Ellipsoid({0.2f, 0.18f, 0.55f}, 10).At({x, 1.45f, -0.9f}).Color(kShell);  // mudguards
        shell.Ellipsoid({0.2f, 0.18f, 0.55f}, 10).At({x, 1.45f, 0.9f}).Color(kShell);
    }
    kit::PartBuilder& trim = m.Part("Body/Trim");
    // Spans y 0.55 to 1.15, from below the axles at 0.62 to just inside the body, whose underside
    // is at 1.1.
    trim.Box({0.3f, 0.6f, 0.3f}, 0.05f).At({0, 0.85f, 0}).Color(p::kStoneDark);  // the tall axle block
    for (const float z : {-0.9f, 0.9f}) {
        // A capsule grows from its At point, so this one, turned onto its side, runs from the hub
        // at x 0.95 to the one at −0.95. These numbers repeat the monster's row in kLayouts and
        // must change with it.
        trim.Capsule(0.07f, 1.9f, 8).At({0.95f, 0.62f, z}).Turn({0, 0, 90}).Color(p::kStoneDark);
        // The struts lean inwards: from x 0.45, y 0.9 one ends near x 0.15, y 1.53, inside the
        // body.
        for (const float x : {-0.45f, 0.45f})
            trim.Capsule(0.05f, 0.7f, 6).At({x, 0.9f, z}).Turn({0, 0, x > 0 ? 25.f : -25.f}).Color(p::kYellow);
    }
    trim.Box({1.0f, 0.36f, 0.06f}, 0.03f).At({0, 1.86f, -0.5f}).Turn({-15, 0, 0}).Color(kGlass);
    for (const float x : {-0.35f, 0.35f}) trim.Capsule(0.07f, 0.3f, 8).At({x, 1.6f, -1.2f}).Color(p::kRed);
    Headlights(trim, 0.45f, 1.42f, -1.16f, 0.14f);
    // Eyes over the bonnet, because a monster truck should look where it goes.
    for (const float x : {-0.28f, 0.28f}) {
        trim.Ball(0.12f, 10).At({x, 1.68f, -0.95f}).Color(p::kHighlight);
        trim.Ball(0.06f, 8).At({x, 1.7f, -1.05f}).Color(p::kInk);
    }
    SeatThePet(m, 1, {-0.24f, 1.68f, 0});
    Steering(m, {-0.24f, 1.9f, -0.25f});
    shell.SolidBox({0, 1.25f, 0}, {1.6f, 1.0f, 2.4f});
    Wheels(m, 1);
    return m;
}

kit::Model MakeRace() {
    kit::Model m("Race", 23);
    m.crook = 0.004f;
    kit::PartBuilder& shell = Shell(m);
    // A long, low wedge: a nose cone, the tub and side pods.
    shell.Ellipsoid({0.32f, 0.18f, 0.9f}, 14).At({0, 0.5f, -0.95f}).Color(kShell);
    shell.Box({0.7f, 0.36f, 1.4f}, 0.16f).At({0, 0.55f, 0.25f}).Color(kShell);
    // The pods' inner sides at x 0.33 lie within the tub's half width of 0.35, so no gap shows.
    for (const float x : {-0.5f, 0.5f}) shell.Box({0.34f, 0.28f, 1.0f}, 0.12f).At({x, 0.48f, 0.35f}).Color(kShell);
    shell.Box({1.4f, 0.08f, 0.36f}, 0.03f).At({0, 0.32f, -1.7f}).Color(kShell);  // front wing
    shell.Box({1.3f, 0.1f, 0.4f}, 0.04f).At({0, 1.15f, 1.1f}).Color(kShell);     // rear wing
    kit::PartBuilder& trim = m.Part("Body/Trim");
    for (const float x : {-0.55f, 0.55f}) trim.Box({0.06f, 0.5f, 0.3f}, 0.02f).At({x, 0.9f, 1.1f}).Color(p::kInk);
    // Left unturned, the ring lies flat. It is centred on the seat's x and z, so it encircles the
    // pet.
    trim.Torus(0.26f, 0.05f, 14, 6).At({-0.2f, 0.75f, 0}).Color(p::kInk);  // the cockpit's rim
    trim.Ball(0.18f, 10).At({0, 0.92f, -0.55f}).Scale({1, 0.6f, 1.4f}).Color(kGlass);
    trim.Ball(0.16f, 10).At({0, 0.56f, -1.82f}).Color(p::kYellow);  // the number ball
    trim.Capsule(0.06f, 0.3f, 8).At({0, 0.6f, 1.25f}).Turn({90, 0, 0}).Color(p::kStoneDark);
    SeatThePet(m, 2, {-0.2f, 0.64f, 0});
    Steering(m, {-0.2f, 0.9f, -0.32f});
    shell.SolidBox({0, 0.6f, 0}, {1.2f, 0.6f, 2.8f});
    Wheels(m, 2);
    return m;
}

kit::Model MakeBeetle() {
    kit::Model m("Beetle", 24);
    kit::PartBuilder& shell = Shell(m);
    shell.Ellipsoid({0.72f, 0.4f, 1.05f}, 18).At({0, 0.78f, 0}).Color(kShell);  // the dome
    for (const float x : {-0.7f, 0.7f}) {
        shell.Ellipsoid({0.18f, 0.2f, 0.38f}, 10).At({x, 0.55f, -0.78f}).Color(kShell);
        shell.Ellipsoid({0.18f, 0.2f, 0.38f}, 10).At({x, 0.55f, 0.8f}).Color(kShell);
    }
    kit::PartBuilder& trim = m.Part("Body/Trim");
    trim.Ellipsoid({0.46f, 0.16f, 0.26f}, 12).At({0, 1.0f, -0.6f}).Color(kGlass);
    // Ladybird spots and feelers.
    for (const Vec3& spot : {Vec3{-0.45f, 0.98f, 0.55f}, Vec3{0.45f, 1.0f, 0.4f}, Vec3{0.1f, 1.02f, 0.75f},
                             Vec3{-0.6f, 0.82f, -0.3f}, Vec3{0.6f, 0.85f, -0.2f}}) {
        // Squashed to half height, with the centres inside the dome, so that a spot shows as a low
        // cap rather than a ball.
        trim.Ball(0.11f, 8).At(spot).Scale({1, 0.5f, 1}).Color(p::kInk);
    }
    for (const float x : {-0.18f, 0.18f}) {
        trim.Capsule(0.025f, 0.4f, 6).At({x, 1.08f, -0.85f}).Turn({-35, 0, x * 60}).Color(p::kInk);
        trim.Ball(0.06f, 8).At({x * 1.6f, 1.43f, -1.05f}).Color(p::kInk);
    }
    trim.Box({1.3f, 0.14f, 0.16f}, 0.06f).At({0, 0.36f, -1.05f}).Color(p::kStone);
    trim.Box({1.3f, 0.14f, 0.16f}, 0.06f).At({0, 0.36f, 1.05f}).Color(p::kStone);
    Headlights(trim, 0.38f, 0.62f, -1.02f, 0.12f);
    // The dome's surface over the seat is at about y 1.16, so this rim lies right on it while the
    // seat, at 1.0, is sunk inside.
    trim.Torus(0.27f, 0.05f, 14, 6).At({-0.2f, 1.14f, 0}).Color(p::kInk);  // the sunroof's rim
    SeatThePet(m, 3, {-0.2f, 1.0f, 0});
    Steering(m, {-0.2f, 1.2f, -0.38f});
    shell.SolidBox({0, 0.75f, 0}, {1.45f, 1.0f, 2.2f});
    Wheels(m, 3);
    return m;
}

kit::Model MakeSuper() {
    kit::Model m("Super", 25);
    m.crook = 0.004f;
    kit::PartBuilder& shell = Shell(m);
    // Low and wide, a sharp nose and two tail fins.
    shell.Box({1.55f, 0.3f, 2.5f}, 0.14f).At({0, 0.5f, 0}).Color(kShell);
    shell.Box({1.4f, 0.16f, 0.8f}, 0.08f).At({0, 0.5f, -1.35f}).Turn({6, 0, 0}).Color(kShell);
    shell.Ellipsoid({0.55f, 0.14f, 0.7f}, 14).At({0, 0.72f, 0.15f}).Color(kShell);
    for (const float x : {-0.6f, 0.6f})
        shell.Box({0.08f, 0.45f, 0.5f}, 0.03f).At({x, 0.86f, 1.05f}).Turn({-20, 0, 0}).Color(kShell);
    kit::PartBuilder& trim = m.Part("Body/Trim");
    trim.Box({1.0f, 0.26f, 0.05f}, 0.025f).At({0, 0.9f, -0.45f}).Turn({-25, 0, 0}).Color(kGlass);
    trim.Box({1.5f, 0.06f, 0.12f}, 0.02f).At({0, 0.55f, -1.72f}).Color(p::kInk);
    for (const float x : {-0.45f, 0.45f}) {
        trim.Box({0.32f, 0.08f, 0.05f}, 0.02f).At({x, 0.6f, -1.7f}).Color(p::kHighlight);
        trim.Ball(0.08f, 8).At({x * 0.5f, 0.42f, 1.3f}).Color(p::kOrange);  // the glowing exhausts
    }
    // Its underside meets the top of the body box at y 0.65, and the cabin's hump rises over its
    // middle.
    trim.Box({0.12f, 0.04f, 2.2f}, 0.02f).At({0, 0.67f, -0.2f}).Color(p::kYellow);  // the stripe
    SeatThePet(m, 4, {-0.2f, 0.76f, 0});
    Steering(m, {-0.2f, 0.96f, -0.36f});
    shell.SolidBox({0, 0.55f, 0}, {1.55f, 0.6f, 2.7f});
    Wheels(m, 4);
    return m;
}

kit::Model MakeKart() {
    kit::Model m("Kart", 11);
    m.crook = 0.006f;
    kit::PartBuilder& body = Shell(m);
    body.Box({1.36f, 0.42f, 2.3f}, 0.18f).At({0, 0.58f, 0.05f}).Color(kShell);
    body.Ellipsoid({0.68f, 0.3f, 0.5f}, 14).At({0, 0.66f, -0.98f}).Color(kShell);
    kit::PartBuilder& trim = m.Part("Body/Trim");
    // The bumpers, in yellow trim.
    trim.Box({1.56f, 0.2f, 0.26f}, 0.1f).At({0, 0.44f, -1.32f}).Color(p::kYellow);
    trim.Box({1.56f, 0.2f, 0.26f}, 0.1f).At({0, 0.44f, 1.28f}).Color(p::kYellow);
    trim.Box({0.2f, 0.16f, 1.5f}, 0.07f).At({-0.7f, 0.5f, 0}).Color(p::kYellow);
    trim.Box({0.2f, 0.16f, 1.5f}, 0.07f).At({0.7f, 0.5f, 0}).Color(p::kYellow);
    // Big friendly headlights.
    Headlights(trim, 0.4f, 0.76f, -1.3f, 0.15f);
    // The seat, a white stripe and the number disc on the nose.
    trim.Box({0.84f, 0.22f, 0.7f}, 0.1f).At({0, 0.82f, 0}).Color(p::kBlue);
    trim.Box({0.84f, 0.72f, 0.2f}, 0.1f).At({0, 1.12f, 0.42f}).Turn({-12, 0, 0}).Color(p::kBlue);
    trim.Box({0.28f, 0.05f, 1.1f}, 0.02f).At({0, 0.97f, -0.65f}).Turn({8, 0, 0}).Color(p::kCream);
    // Spoiler on two posts, and twin exhausts.
    trim.Box({1.44f, 0.08f, 0.4f}, 0.04f).At({0, 1.42f, 1.12f}).Color(p::kYellow);
    for (float x : {-0.6f, 0.6f}) {
        trim.Box({0.09f, 0.5f, 0.12f}, 0.03f).At({x, 1.12f, 1.1f}).Color(p::kInk);
        // The turn lays the pipe along +z, so it sticks out behind the rear bumper, which ends at
        // z 1.41.
        trim.Capsule(0.08f, 0.4f, 8).At({x * 0.55f, 0.52f, 1.45f}).Turn({90, 0, 0}).Color(p::kStoneDark);
    }
    trim.Box({0.07f, 0.07f, 0.42f}, 0.03f).At({0, 1.02f, -0.38f}).Turn({-35, 0, 0}).Color(p::kStoneDark);
    body.SolidBox({0, 0.72f, 0}, {1.4f, 0.56f, 2.6f});
    Steering(m, {-0.05f, 1.14f, -0.5f});
    // 0.93 is the top of the blue seat, 0.82 plus half of 0.22, so the pet's feet rest on it.
    SeatThePet(m, 5, {-0.05f, 0.93f, 0});
    Wheels(m, 5);
    return m;
}

kit::Model MakeBurger() {
    kit::Model m("Burger", 27);
    kit::PartBuilder& shell = Shell(m);
    // The bun is the paint; the filling keeps its own colours.
    shell.Ellipsoid({0.78f, 0.36f, 0.95f}, 18).At({0, 1.12f, 0}).Scale({1, 1, 1}).Color(kShell);
    shell.Box({1.45f, 0.26f, 1.75f}, 0.13f).At({0, 0.56f, 0}).Color(kShell);
    kit::PartBuilder& trim = m.Part("Body/Trim");
    // The filling is stacked by height: the lower bun ends at 0.69, the patty fills 0.69 to 0.83
    // and the cheese 0.835 to 0.885. The upper bun starts at 0.76 and so closes over them.
    // Thickening one layer means moving those above it.
    trim.Box({1.5f, 0.14f, 1.85f}, 0.07f).At({0, 0.76f, 0}).Color(p::kBark);     // the patty
    trim.Box({1.56f, 0.05f, 1.9f}, 0.025f).At({0, 0.86f, 0}).Color(p::kYellow);  // cheese
    // The leaves lie on an oval and reach about x 0.84 and z 1.0, past the cheese's 0.78 and 0.95,
    // so their edges peep out all round.
    for (int i = 0; i < 6; ++i) {
        const float a = i * 60.f * 3.14159f / 180;
        trim.Ellipsoid({0.3f, 0.05f, 0.22f}, 8)
            .At({std::sin(a) * 0.62f, 0.9f, std::cos(a) * 0.78f})
            .Color(p::kLeafLight);  // lettuce
    }
    for (const Vec3& seed : {Vec3{0.35f, 1.4f, -0.2f}, Vec3{0.3f, 1.42f, 0.3f}, Vec3{0.05f, 1.38f, 0.62f},
                             Vec3{0.45f, 1.35f, -0.4f}, Vec3{-0.5f, 1.33f, 0.45f}}) {
        trim.Ellipsoid({0.05f, 0.025f, 0.08f}, 6).At(seed).Color(p::kCream);
    }
    trim.Ellipsoid({0.4f, 0.16f, 0.22f}, 10).At({0, 1.2f, -0.72f}).Color(kGlass);
    trim.Box({1.2f, 0.12f, 0.14f}, 0.06f).At({0, 0.45f, -0.95f}).Color(p::kRed);  // a ketchup bumper
    Headlights(trim, 0.38f, 0.6f, -0.92f, 0.11f);
    trim.Ellipsoid({0.3f, 0.06f, 0.3f}, 10).At({-0.1f, 1.45f, 0}).Color(p::kBlue);  // a cushion on the bun
    // 1.48 is the top of the bun, and the cushion rises to 1.51, so the pet sinks into it
    // slightly.
    SeatThePet(m, 6, {-0.1f, 1.48f, 0});
    Steering(m, {-0.1f, 1.66f, -0.3f});
    shell.SolidBox({0, 0.9f, 0}, {1.5f, 1.0f, 1.95f});
    Wheels(m, 6);
    return m;
}

// Shared by the painted shells; empty until CarPaintMaterial is first called, and again after a
// reset.
std::shared_ptr<Material> paint_material;
// Kept through the reset: its pixels depend on constants alone, so the next material can take the
// same texture.
std::shared_ptr<Texture> paint_palette;
// Lets go of this pointer only. Whoever still holds the old material keeps it alive, while the
// next call to CarPaintMaterial makes a new one.
const StaticReset kReset{[] { paint_material.reset(); }};

// The paint colours at the palette points of CustomizationItem::COLOR, in its order.
struct Paint {
    // A texture coordinate, 0 to 1 each way.
    Vec2 point;
    Color color;
};
// No two points may coincide, or the later paint would get no texels in CarPaintPalette. The
// showcase picks by index modulo 10, the length of this table.
constexpr std::array<Paint, 10> kPaints{{
    {{0.024f, 0.156f}, p::kRed},
    {{0.089f, 0.151f}, p::kBlue},
    {{0.097f, 0.212f}, p::kTeal},
    {{0.03f, 0.781f}, p::kInk},
    {{0.031f, 0.964f}, p::kCream},
    {{0.532f, 0.334f}, p::kLeafLight},
    {{0.089f, 0.47f}, p::kGrass},
    {{0.463f, 0.278f}, p::kYellow},
    {{0.909f, 0.28f}, p::kPurple},
    {{0.974f, 0.343f}, p::kPink},
}};

// Sets the cars `first` to `last`, both included, in a row centred on the root: four cars stand at
// x −4.2, −1.4, 1.4 and 4.2.
void BuildCarShowcase(Object& root, int first, int last) {
    for (int model = first; model <= last; ++model) {
        Object& car =
            root.AddChild(kCarNames[model],
                          {2.8f * static_cast<float>(model - first) - 1.4f * static_cast<float>(last - first), 0, 0});
        // 180 degrees would face the car to +z; the further 20 show some of its side.
        car.SetLocalEuler({0, 200, 0});
        kit::AddModel(car, Car(model));
        // Painted in a colour of its own, as in the garage.
        if (const auto renderer = car.Find("Body")->Get<MeshRenderer>()) {
            // Painting rewrites the uvs, so it is done on a copy; the mesh that came with the
            // model stays as it was for its other users.
            auto mesh = std::make_shared<Mesh>(*renderer->mesh);
            // One point for every vertex gives the whole shell a single colour. Steps of 3 modulo
            // 10 pick paints 0, 3, 6, 9, 2, 5 and 8, so no two of the seven cars match.
            mesh->uvs.assign(mesh->positions.size(), kPaints[static_cast<std::size_t>((model * 3) % 10)].point);
            renderer->mesh = std::move(mesh);
        }
    }
}

const kit::ShowcaseModel kShowcases[] = {
    {"kart", [](Object& root) { kit::AddModel(root, Kart()); }},
    {"cars-1", [](Object& root) { BuildCarShowcase(root, 0, 3); }},
    {"cars-2", [](Object& root) { BuildCarShowcase(root, 4, 6); }},
};

}  // namespace

// Wheels 0 and 1 are the front pair, 2 and 3 the rear; even numbers are on +x. For the truck,
// wheel 3 is at (−0.82, 0.4, 0.92). `wheel` is not checked, so it must be 0 to 3.
Vec3 CarHub(int model, int wheel) {
    // A model out of range throws here; a negative one turns into a huge index and throws as well.
    const Layout& layout = kLayouts.at(static_cast<std::size_t>(model));
    // Facing -z, the car's left is +x.
    const float x = wheel % 2 == 0 ? layout.half_track : -layout.half_track;
    const float z = wheel < 2 ? layout.front_z : layout.rear_z;
    return {x, layout.radius, z};
}

float CarWheelRadius(int model) { return kLayouts.at(static_cast<std::size_t>(model)).radius; }

// The first call builds all seven cars, whichever is asked for; later calls just look one up. The
// reference stays valid while the program runs. The makers stand in model-number order.
const kit::Model& Car(int model) {
    static const std::array<kit::Model, kCarCount> cars{MakeTruck(), MakeMonster(), MakeRace(),  MakeBeetle(),
                                                        MakeSuper(), MakeKart(),    MakeBurger()};
    return cars.at(static_cast<std::size_t>(model));
}

const kit::Model& Kart() { return Car(5); }

// Makes a wheel centred on the origin, for placing at a hub, and keeps it by style and radius.
// Callers with the same key get the same mesh, so a change made by one shows for all.
std::shared_ptr<Mesh> WheelMesh(int style, float radius) {
    static std::map<std::pair<int, int>, std::shared_ptr<Mesh>> made;
    // Rounding to thousandths makes a float usable as a key: 0.36 becomes 360. Radii that round
    // alike share the mesh built for whichever came first.
    const std::pair key{style, static_cast<int>(std::lround(radius * 1000))};
    auto& mesh = made[key];
    if (!mesh) {
        kit::Model m("Wheel", 31);
        WheelPieces(m.Part("Wheel"), style, radius, {});
        // The style's pieces all went into one part, so the front entry is the whole wheel. It is
        // copied because `m` ends with this block.
        mesh = std::make_shared<Mesh>(*m.Built().front().mesh);
    }
    return mesh;
}

// Fills each texel with the paint whose point is nearest, so a uv near a paint's point, not just
// exactly on it, still gives that paint.
std::shared_ptr<const Texture> CarPaintPalette() {
    if (!paint_palette) {
        // Fine enough to keep the paints apart: the closest two points, blue and teal, are about
        // 0.06 apart, nearly 8 texels.
        constexpr int kSize = 128;
        // Point filtering keeps neighbouring paints from blending where their areas meet.
        paint_palette = std::make_shared<Texture>(kSize, kSize, TextureFormat::Rgba8, TextureFilter::Point);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const Vec2 at{(x + 0.5f) / kSize, (y + 0.5f) / kSize};
                float nearest = std::numeric_limits<float>::max();
                Color color = p::kYellow;
                for (const Paint& paint : kPaints) {
                    const Vec2 d = at - paint.point;
                    // Squared distances order the same as real ones, so no root is needed. On a
                    // tie the earlier paint stays.
                    if (const float distance = d.x * d.x + d.y * d.y; distance < nearest) {
                        nearest = distance;
                        color = paint.color;
                    }
                }
                paint_palette->SetPixel(x, y, color);
            }
        }
        paint_palette->MarkChanged();
    }
    return paint_palette;
}

// Makes the material on first use and after a reset. Callers share it, so a change to it repaints
// everything that uses it.
std::shared_ptr<Material> CarPaintMaterial() {
    if (!paint_material) {
        paint_material = std::make_shared<Material>("Car Paint", Shading::Lit);
        paint_material->SetTexture("texture", CarPaintPalette());
    }
    return paint_material;
}

}  // namespace models
