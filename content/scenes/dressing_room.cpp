/*
 * Builds the still scenery behind a character standing at the origin, and the camera that looks at
 * it. The local functions each assemble one model from simple solids inside a function static, so
 * the work is done on the first call and later calls return the same object. BuildDressingRoom
 * sets those models out together with shared furniture, and BuildDressingRoomCamera makes the view
 * separately. The wall lies towards +z and the camera at negative z, so a part that must show in
 * front of another needs the smaller z.
 */
#include "content/scenes/dressing_room.h"

#include <array>
#include <cmath>

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/models/furniture.h"
#include "content/scenes/selection_stage.h"
#include "content/scenes/town/town.h"
#include "content/screens/game_ui.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;

// The wall's front face: its box is 0.3 deep and centred 0.15 behind this. The floor's depth and
// centre are plain numbers that end at the same place (-2.8 + 6 = 3.2), so moving the wall means
// changing them too.
constexpr float kWallZ = 3.2f;
constexpr float kWallHeight = 4.2f;
constexpr float kWidth = 22;

const kit::Model& Shell() {
    static const kit::Model model = [] {
        kit::Model m("DressingRoom", 301);
        m.tilt = 0;  // the boards and the wall are long: a lean would lift their ends
        m.ground_darkening = 0.15f;
        m.contact_darkening = 0.2f;
        kit::PartBuilder& floor = m.Part("Floor").NoShadows();
        // A dark slab under the boards. Its top, at -0.055, lies just above their undersides at
        // -0.06, so the 3 cm gaps between boards show dark wood.
        floor.Box({kWidth, 0.05f, 12}, 0).At({0, -0.08f, -2.8f}).Color(p::Shade(p::kWood, 0.45f)).Crooked(0);
        int row = 0;
        // Here x is a board's left edge. The 22 units take 37 boards: the last starts at 10.6 and
        // runs a little past the slab. The 0.01 keeps rounding from adding a sliver of a row when
        // the width divides evenly by 0.6.
        for (float x = -kWidth / 2; x < kWidth / 2 - 0.01f; x += 0.6f, ++row) {
            floor.Box({0.57f, 0.06f, 12}, 0.02f)
                .At({x + 0.3f, -0.03f, -2.8f})
                .Color(row % 3 == 0 ? p::Lighten(p::kWood, 0.3f)
                                    : (row % 3 == 1 ? p::Lighten(p::kWood, 0.2f) : p::kWood))
                .Crooked(0);
        }
        // The round rug the character stands on.
        floor.Ellipsoid({1.25f, 0.03f, 1.05f}, 28).At({0, 0.02f, 0}).Color(p::kPink).Crooked(0);
        // The 0.84 squashes the ring to the rug's own proportions, 1.05 / 1.25, so the border
        // stays the same way in from the edge all round.
        floor.Torus(1.02f, 0.05f, 28, 4).At({0, 0.05f, 0}).Scale({1, 1, 0.84f}).Color(p::kCream);
        floor.Ellipsoid({0.55f, 0.035f, 0.46f}, 20).At({0, 0.035f, 0}).Color(p::kYellow).Crooked(0);

        kit::PartBuilder& wall = m.Part("Wall");
        wall.Box({kWidth, kWallHeight, 0.3f}, 0.04f).At({0, kWallHeight / 2, kWallZ + 0.15f}).Color(p::kWallPink);
        // Striped wallpaper above a mint panelled wainscot and its rail.
        int stripe = 0;
        for (float x = -kWidth / 2 + 0.3f; x < kWidth / 2; x += 0.9f, ++stripe) {
            // With a wall of 4.2 a stripe spans 1.125 to 4.175, so its ends are hidden by the wood
            // rail below (1.07 to 1.17) and the top moulding (4.01 to 4.19).
            wall.Box({0.42f, kWallHeight - 1.15f, 0.03f}, 0.01f)
                .At({x, 1.1f + (kWallHeight - 1.1f) / 2, kWallZ - 0.01f})
                .Color(stripe % 2 ? p::Lighten(p::kPink, 0.55f) : p::Lighten(p::kPink, 0.4f));
        }
        // The layers step towards the viewer: stripes, then this wainscot, its panels and the
        // rail. Distinct depths keep their faces from lying in one plane and flickering.
        wall.Box({kWidth, 1.1f, 0.06f}, 0.02f).At({0, 0.55f, kWallZ - 0.02f}).Color(p::Lighten(p::kTeal, 0.25f));
        for (float x = -kWidth / 2 + 0.6f; x < kWidth / 2; x += 1.2f)
            wall.Box({0.9f, 0.7f, 0.03f}, 0.03f).At({x, 0.55f, kWallZ - 0.06f}).Color(p::Lighten(p::kTeal, 0.5f));
        wall.Box({kWidth, 0.1f, 0.12f}, 0.03f).At({0, 1.12f, kWallZ - 0.05f}).Color(p::kWood);
        wall.Box({kWidth, 0.12f, 0.1f}, 0.03f).At({0, 0.06f, kWallZ - 0.05f}).Color(p::kPurple);
        wall.Box({kWidth, 0.18f, 0.2f}, 0.05f).At({0, kWallHeight - 0.1f, kWallZ - 0.08f}).Color(p::kWood);

        // Bunting across the wall, sagging between its pins.
        kit::PartBuilder& bunting = m.Part("Bunting");
        // The colour index below wraps at six, so it has to change with the length of this list.
        const Color flags[] = {p::kRed, p::kYellow, p::kTeal, p::kPurple, p::kOrange, p::kBlue};
        int flag = 0;
        for (float x = -7.5f; x <= 8.5f; x += 0.55f, ++flag) {
            // The wave repeats every 8 units. At x = 0.5 the cosine is 1 and the flag hangs
            // lowest, at 2.48; at -3.5 and 4.5 it is -1, which lifts the flag to 2.72 as if pinned
            // there.
            const float sag = 0.12f * std::cos((x - 0.5f) * 3.14159f / 4);
            bunting.Cone(0.17f, 0.38f, 3)
                .At({x, 2.6f - sag, kWallZ - 0.12f})
                .Turn({-90, 0, 180})
                .Scale({1, 1, 0.25f})
                .Color(flags[flag % 6]);
        }
        return m;
    }();
    return model;
}

const kit::Model& Mirror() {
    static const kit::Model model = [] {
        kit::Model m("DressingMirror", 302);
        kit::PartBuilder& frame = m.Part("Frame");
        frame.Ellipsoid({0.62f, 0.95f, 0.07f}, 18).At({0, 1.45f, 0}).Color(p::kWood);
        // The glass is a second solid, narrower than the frame but reaching 2 cm further forward,
        // so it shows through with a wooden rim left round it. Nothing is reflected; the cream
        // streak stands for the shine.
        frame.Ellipsoid({0.53f, 0.85f, 0.08f}, 18).At({0, 1.45f, -0.01f}).Color(p::Lighten(p::kWater, 0.5f));
        frame.Ellipsoid({0.12f, 0.32f, 0.02f}).At({-0.2f, 1.7f, -0.09f}).Turn({0, 0, -15}).Color(p::kCream);
        frame.Ball(0.1f, 8).At({0, 2.45f, -0.02f}).Color(p::kYellow);
        for (const float side : {-1.f, 1.f})
            frame.Box({0.08f, 0.6f, 0.08f}, 0.03f)
                .At({side * 0.3f, 0.3f, 0.05f})
                .Turn({0, 0, side * -10})
                .Color(p::kWood);
        frame.Ellipsoid({0.5f, 0.05f, 0.3f}, 12).At({0, 0.03f, 0.05f}).Color(p::kBark);
        return m;
    }();
    return model;
}

// A wall shelf with hats on it, waiting to be tried.
constexpr float kUpperShelf = 0.62f;

const kit::Model& HatShelf() {
    static const kit::Model model = [] {
        kit::Model m("HatShelf", 303);
        kit::PartBuilder& shelf = m.Part("Shelf");
        // The model's origin is the middle of the lower board, so things stand at 0.04 on that one
        // and at 0.66 on the upper.
        for (const float y : {0.f, kUpperShelf}) {
            shelf.Box({2.2f, 0.08f, 0.4f}, 0.03f).At({0, y, 0}).Color(p::kWood);
            for (const float side : {-1.f, 1.f})
                shelf.Box({0.06f, 0.2f, 0.3f}, 0.02f).At({side * 0.9f, y - 0.12f, 0.05f}).Color(p::kBark);
        }
        // Lower shelf: a party hat, a crown and a beanie.
        shelf.Cone(0.17f, 0.42f, 10).At({-0.7f, 0.04f, 0}).Color(p::kPurple);
        shelf.Ball(0.06f, 8).At({-0.7f, 0.48f, 0}).Color(p::kPink);
        // Each pair is a radius and a height, turned about the upright axis: the band widens from
        // 0.2 to 0.23 and then turns in at the rim.
        shelf.Lathe(std::array<Vec2, 4>{Vec2{0.2f, 0}, Vec2{0.22f, 0.08f}, Vec2{0.23f, 0.2f}, Vec2{0.2f, 0.22f}}, 10)
            .At({0, 0.04f, 0})
            .Color(p::kYellow);
        for (int spike = 0; spike < 5; ++spike) {
            // Five spikes, 72 degrees apart, in radians. Spike 1 lands at x 0.181, z 0.059. Their
            // bases, at 0.24, sink just below the rim at 0.26 so that no gap shows.
            const float a = spike * 72.f * 3.14159f / 180;
            shelf.Cone(0.05f, 0.14f, 5).At({std::sin(a) * 0.19f, 0.24f, std::cos(a) * 0.19f}).Color(p::kYellow);
        }
        shelf.Ellipsoid({0.22f, 0.18f, 0.22f}, 12).At({0.7f, 0.04f, 0}).Color(p::kRed);
        shelf.Ball(0.07f, 8).At({0.7f, 0.25f, 0}).Color(p::kCream);
        // Upper shelf: a sun hat and two shoe boxes.
        shelf.Ellipsoid({0.32f, 0.03f, 0.26f}, 14).At({-0.55f, 0.67f, 0}).Color(p::kSand);
        shelf.Ellipsoid({0.16f, 0.12f, 0.15f}, 12).At({-0.55f, 0.69f, 0}).Color(p::kSand);
        shelf.Box({0.34f, 0.04f, 0.17f}, 0.01f).At({-0.55f, 0.73f, 0}).Color(p::kTeal);
        // The box's height is a plain number: 0.78 less half of 0.24 rests it on the upper board
        // at 0.66. The things up here do not follow kUpperShelf if it changes.
        shelf.Box({0.45f, 0.24f, 0.3f}, 0.03f).At({0.25f, 0.78f, 0}).Color(p::kTeal);
        shelf.Box({0.45f, 0.05f, 0.32f}, 0.02f).At({0.25f, 0.91f, 0}).Color(p::Lighten(p::kTeal, 0.3f));
        shelf.Box({0.4f, 0.2f, 0.28f}, 0.03f).At({0.72f, 0.76f, 0}).Color(p::kOrange);
        shelf.Box({0.4f, 0.05f, 0.3f}, 0.02f).At({0.72f, 0.87f, 0}).Color(p::Lighten(p::kOrange, 0.3f));
        return m;
    }();
    return model;
}

// The fitting room's curtain, drawn back and tied, on the left of the room.
const kit::Model& Curtain() {
    static const kit::Model model = [] {
        kit::Model m("DressingCurtain", 304);
        kit::PartBuilder& curtain = m.Part("Curtain");
        curtain.Box({1.7f, 0.07f, 0.07f}, 0.03f).At({0, 3.0f, 0}).Color(p::kYellow);
        for (const float side : {-1.f, 1.f}) curtain.Ball(0.09f, 8).At({side * 0.88f, 3.0f, 0}).Color(p::kYellow);
        // The folds are 0.15 apart but 0.26 wide, so they overlap into one cloth, while the
        // alternating depth and shade make the pleats. They fill only x -0.7 to 0.05 of the rod,
        // which leaves the curtain drawn back.
        for (int fold = 0; fold < 6; ++fold) {
            curtain.Ellipsoid({0.13f, 1.45f, 0.1f}, 10)
                .At({-0.7f + fold * 0.15f, 1.5f, fold % 2 ? -0.03f : 0.03f})
                .Color(fold % 2 ? p::kRed : p::Lighten(p::kRed, 0.2f));
        }
        // The tie sits at the middle of the gathered folds, so it has to move if their number or
        // spacing changes.
        curtain.Torus(0.22f, 0.05f, 12, 6).At({-0.32f, 1.25f, -0.05f}).Turn({0, 0, 90}).Color(p::kYellow);
        return m;
    }();
    return model;
}

// A round hat box with its lid off, and a pair of shoes by it, left out on the floor.
const kit::Model& FloorThings() {
    static const kit::Model model = [] {
        kit::Model m("DressingFloorThings", 305);
        kit::PartBuilder& box = m.Part("HatBox");
        // The last point returns to the axis and closes the top. The underside has no face, as it
        // stands on the floor.
        box.Lathe(std::array<Vec2, 3>{Vec2{0.3f, 0}, Vec2{0.3f, 0.32f}, Vec2{0.0f, 0.32f}}, 16).Color(p::kTeal);
        box.Torus(0.3f, 0.03f, 16, 4).At({0, 0.2f, 0}).Color(p::kYellow);
        // The lid is 0.03 wider than the box, as if to fit over it, and is tipped 70 degrees to
        // lie against its side.
        box.Lathe(std::array<Vec2, 3>{Vec2{0.33f, 0}, Vec2{0.33f, 0.08f}, Vec2{0.0f, 0.08f}}, 16)
            .At({0.42f, 0.12f, -0.1f})
            .Turn({0, 0, 70})
            .Color(p::Lighten(p::kTeal, 0.3f));
        kit::PartBuilder& shoes = m.Part("Shoes");
        for (const float side : {-1.f, 1.f}) {
            shoes.Ellipsoid({0.09f, 0.07f, 0.16f}, 10)
                .At({-0.5f + side * 0.12f, 0.06f, -0.45f})
                .Turn({0, side * 12, 0})
                .Color(p::kRed);
            // The sole is slightly larger than the shoe and shares its position and turn; change
            // both together or they come apart.
            shoes.Ellipsoid({0.095f, 0.02f, 0.17f}, 10)
                .At({-0.5f + side * 0.12f, 0.015f, -0.45f})
                .Turn({0, side * 12, 0})
                .Color(p::kCream);
        }
        return m;
    }();
    return model;
}

}  // namespace

void BuildDressingRoom() {
    using town::Place;
    // The room never moves: its scenery is merged, and the sun's map keeps it while only the character redraws.
    Place(Shell(), "DressingRoom", {.is_static = true});
    // Values go by position here and for the hat box, as both also set the field between yaw and
    // is_static; their order must match the struct's.
    Place(Mirror(), "Mirror", {{-1.2f, 0, 2.2f}, 15, 0.8f, true});
    // At 1.22 the lower board's underside is at 1.18, just clear of the wall rail's top at 1.17.
    Place(HatShelf(), "HatShelf", {.position = {1.0f, 1.22f, kWallZ - 0.25f}, .is_static = true});
    // The folds reach back to z 3.03, which keeps them in front of the bunting, centred at 3.08.
    Place(Curtain(), "Curtain", {.position = {-4.6f, 0, kWallZ - 0.3f}, .is_static = true});
    Place(models::ClothesRack(p::kBlue, p::kYellow), "Rack",
          {.position = {-3.3f, 0, 2.3f}, .yaw = 15, .is_static = true});
    Place(models::Mannequin(p::kPurple), "Mannequin", {.position = {2.6f, 0, 2.2f}, .yaw = -15, .is_static = true});
    Place(models::HousePlant(1), "Plant", {.position = {-5.6f, 0, 1.6f}, .is_static = true});
    Place(models::Stool(p::kPink), "Stool", {.position = {1.8f, 0, 1.4f}, .is_static = true});
    Place(FloorThings(), "HatBox", {{-0.5f, 0, -1.4f}, -20, 0.6f, true});
}

// Both points handed to the stage camera have x 1.05, so the view is shifted sideways without
// being turned and the wall stays square to it. The returned object must carry a Camera, which is
// used here directly.
Object& BuildDressingRoomCamera() {
    // Off to the right of the character by as much as the pages take, so that it stands in the free part.
    Object& camera = stage::BuildStageCamera({1.05f, 1.5f, -5.4f}, {1.05f, 0.4f, 0}, 34);
    // Specks of the background show between the boards and the wall.
    Camera& view = *camera.Get<Camera>();
    view.clear = CameraClear::Color;
    view.background = game_ui::colors::kSky;
    return camera;
}

}  // namespace content
