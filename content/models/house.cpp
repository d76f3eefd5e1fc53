/*
 * Builds a small house out of boxes, extrusions and blobs, and adds smoke above its chimney.
 * MakeHouse derives the roof from the wall size and the pitch, then puts walls, trim, door and
 * sign into separate parts; House keeps the result in a static, so it is built once. BuildHouse
 * attaches that shared model to an object and places the smoke, and is also what the showcase
 * entry runs. The chimney position is one constant, used by both the model and the smoke.
 */
#include <cmath>

#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/kit/showcase.h"
#include "content/models/town_models.h"

namespace models {

using namespace engine;
namespace p = kit::palette;

namespace {

// Full width, height and depth, not halves. The walls stand on y 0.1, so their top is at 1.8.
constexpr Vec3 kWalls{2.4f, 1.7f, 2};
constexpr float kRoofPitch = 34;  // degrees
// Set by hand, not derived from the roof. The stack is 0.9 tall, so its foot at y 2.15 is hidden
// in the roof, which is at about 2.27 there; recheck this after changing the walls or the pitch.
constexpr Vec3 kChimneyTop{0.65f, 3.05f, 0.45f};

// Offsets are given in the window's own frame, where -z points out of the wall. `at` rotates them
// by the same angle the boxes are turned by, so with turn -90 an offset of -0.06 in z becomes
// +0.06 in x, outwards from the right wall.
void AddWindow(kit::PartBuilder& house, Vec3 center, float turn, bool flower_box) {
    const Quat facing = Euler(0, turn, 0);
    auto at = [&](Vec3 offset) { return center + facing * offset; };
    house.Box({0.62f, 0.62f, 0.1f}, 0.04f).At(at({0, 0, 0})).Turn({0, turn, 0}).Color(p::kCream);
    // The glass reaches 0.06 out, just past the frame's 0.05, and the bars reach 0.085, so each
    // layer shows.
    house.Box({0.46f, 0.46f, 0.06f}, 0).At(at({0, 0, -0.03f})).Turn({0, turn, 0}).Color(p::kWindow);
    house.Box({0.05f, 0.46f, 0.05f}, 0).At(at({0, 0, -0.06f})).Turn({0, turn, 0}).Color(p::kCream);
    house.Box({0.46f, 0.05f, 0.05f}, 0).At(at({0, 0, -0.06f})).Turn({0, turn, 0}).Color(p::kCream);
    if (!flower_box) return;
    // A flower box under the sill.
    house.Box({0.68f, 0.14f, 0.16f}, 0).At(at({0, -0.38f, -0.08f})).Turn({0, turn, 0}).Color(p::kWood);
    const Color petals[] = {p::kRed, p::kYellow, p::kPink};
    for (int i = 0; i < 3; ++i) {
        house.Ball(0.06f, 5).At(at({-0.2f + 0.2f * static_cast<float>(i), -0.28f, -0.1f})).Color(petals[i]);
    }
}

kit::Model MakeHouse() {
    kit::Model m("House", 3);
    m.ground_fade = 0.4f;
    kit::PartBuilder& house = m.Part("");
    house.SolidBox({0, 1.3f, 0}, {kWalls.x + 0.2f, 2.6f, kWalls.z + 0.2f});
    house.Box({kWalls.x + 0.2f, 0.24f, kWalls.z + 0.2f}, 0.06f).At({0, 0.12f, 0}).Color(p::kStone);
    house.Box(kWalls, 0.06f).At({0, kWalls.y / 2 + 0.1f, 0}).Color(p::kWall);
    // Gable ends under the roof.
    const float rise = kWalls.z / 2 * std::tan(kRoofPitch * kDegToRad);
    const Vec2 gable[] = {{-kWalls.z / 2, 0}, {kWalls.z / 2, 0}, {0, rise}};
    // The triangle is drawn in x and y and extruded along z; the quarter turn puts its base along
    // the house's depth. Its foot at y 1.78 is below the wall top, which leaves no gap.
    house.Extrude(gable, kWalls.x - 0.04f, 0).At({0, kWalls.y + 0.08f, 0}).Turn({0, 90, 0}).Color(p::kWallPink);
    // Two slabs that overhang the walls all round.
    const float overhang = 0.3f;
    const float run = kWalls.z / 2 + overhang;
    // Dividing the horizontal run by the cosine gives the length along the slope: 1.3 / cos 34° is
    // about 1.57, plus 0.08 to spare.
    const float slab = run / std::cos(kRoofPitch * kDegToRad) + 0.08f;
    const float ridge = kWalls.y + 0.1f + rise + 0.1f;
    // Each slab is three rows of tiles, each row standing a little proud of the one below it.
    const float pitch = kRoofPitch * kDegToRad;
    // Side -1 is the front slope and 1 the back. The two vectors below are unit length and at
    // right angles, so distances along and out of the roof can be added directly.
    for (float side : {-1.f, 1.f}) {
        const Vec3 down_slope{0, -std::sin(pitch), side * std::cos(pitch)};
        const Vec3 out_of_roof{0, std::cos(pitch), side * std::sin(pitch)};
        for (int row = 0; row < 3; ++row) {
            const float along = (static_cast<float>(row) + 0.5f) * slab / 3;
            // Row 0 is next to the ridge and stands out furthest, by 0.07; the lowest row gets 0.
            const float proud = 0.035f * static_cast<float>(2 - row);
            // The extra 0.06 makes neighbouring rows overlap, so no gap opens between them.
            house.Box({kWalls.x + 2 * overhang, 0.13f, slab / 3 + 0.06f}, 0.05f)
                .At(Vec3{0, ridge, 0} + down_slope * along + out_of_roof * proud)
                .Turn({side * kRoofPitch, 0, 0})
                .Color(row % 2 ? p::Lighten(p::kRoofRed, 0.1f) : p::kRoofRed);
        }
    }
    house.Box({kWalls.x + 2 * overhang + 0.05f, 0.14f, 0.18f}, 0)
        .At({0, ridge + 0.02f, 0})
        .Color(p::Shade(p::kRoofRed, 0.2f));
    // Chimney, with a lip.
    house.Box({0.36f, 0.9f, 0.36f}, 0.04f).At(kChimneyTop - Vec3{0, 0.45f, 0}).Color(p::kWallPink);
    house.Box({0.46f, 0.12f, 0.46f}, 0).At(kChimneyTop).Color(p::kStoneDark);
    // Trim casts no shadow: on the walls its soft edges would only smudge.
    kit::PartBuilder& trim = m.Part("Trim").NoShadows();
    const float front = -kWalls.z / 2;
    trim.Box({0.78f, 1.16f, 0.08f}, 0.04f).At({0, 0.7f, front - 0.02f}).Color(p::kCream);
    // The doorstep goes into `house`, not `trim`, so the trim's NoShadows doesn't apply to it.
    // This relies on the reference staying valid after m.Part has added another part.
    house.Box({1.1f, 0.14f, 0.5f}, 0.05f).At({0, 0.1f, front - 0.3f}).Color(p::kStone);
    trim.Box({0.9f, 0.1f, 0.22f}, 0.04f).At({0, 1.31f, front - 0.1f}).Color(p::kRoofRed);
    AddWindow(trim, {-0.78f, 1.05f, front - 0.03f}, 0, true);
    AddWindow(trim, {0.78f, 1.05f, front - 0.03f}, 0, true);
    AddWindow(trim, {kWalls.x / 2 + 0.03f, 1.05f, 0}, -90, false);
    AddWindow(trim, {-kWalls.x / 2 - 0.03f, 1.05f, 0}, 90, false);

    // The pivot is on the door's left edge, x -0.3 for a width of 0.6, so turning this part swings
    // it as on hinges. The shapes are still placed in house coordinates.
    kit::PartBuilder& door = m.Part("Door").Pivot({-0.3f, 0.7f, front - 0.06f});
    door.Box({0.6f, 1.02f, 0.08f}, 0.04f).At({0, 0.65f, front - 0.06f}).Color(p::kWood);
    door.Box({0.44f, 0.05f, 0.04f}, 0).At({0, 0.85f, front - 0.11f}).Color(p::Shade(p::kWood, 0.3f));
    door.Box({0.44f, 0.05f, 0.04f}, 0).At({0, 0.45f, front - 0.11f}).Color(p::Shade(p::kWood, 0.3f));
    door.Ball(0.04f, 6).At({0.2f, 0.65f, front - 0.12f}).Color(p::kYellow);

    // The trade: a loaf on a board that stands on the front of the roof, where it shows from afar.
    const float slope = std::tan(kRoofPitch * kDegToRad);
    // The roof's height at z -0.55 plus 0.32. The pivot, 0.3 lower, is thus close to the roof
    // surface, and the posts run on down into it.
    const Vec3 board{0, ridge - 0.55f * slope + 0.32f, -0.55f};
    kit::PartBuilder& sign = m.Part("Sign").Pivot(board - Vec3{0, 0.3f, 0});
    for (float x : {-0.3f, 0.3f}) {
        sign.Box({0.05f, 0.4f, 0.05f}, 0).At(board + Vec3{x, -0.25f, 0.03f}).Color(p::kBark);
    }
    // Tips the top forward so that the face looks slightly down. The cream panel needs the same
    // turn to stay parallel.
    sign.Extrude(kit::RoundedRectOutline({0.95f, 0.42f}, 0.14f, 1), 0.07f, 0.025f)
        .At(board)
        .Turn({-8, 0, 0})
        .Color(p::kWood);
    sign.Box({0.82f, 0.3f, 0.04f}, 0).At(board + Vec3{0, 0, -0.03f}).Turn({-8, 0, 0}).Color(p::kCream);
    sign.Ellipsoid({0.25f, 0.11f, 0.08f}, 8).At(board + Vec3{0, 0, -0.07f}).Color(p::kOrange);
    for (float x : {-0.1f, 0.f, 0.1f}) {
        sign.Box({0.028f, 0.1f, 0.03f}, 0).At(board + Vec3{x, 0.03f, -0.135f}).Turn({0, 0, 25}).Color(p::kCream);
    }
    return m;
}

const kit::ShowcaseModel kShowcase{"house", BuildHouse};

}  // namespace

const kit::Model& House() {
    static const kit::Model model = MakeHouse();
    return model;
}

// The smoke starts 0.1 above the chimney point, just clear of the lip, whose upper face is at
// 0.06.
void BuildHouse(Object& root) {
    kit::AddModel(root, House());
    kit::AddSmoke(root).object().SetLocalPosition(kChimneyTop + Vec3{0, 0.1f, 0});
}

}  // namespace models
