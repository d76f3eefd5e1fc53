/*
 * Builds the outdoor pieces and the player's cottage, each in a function-local static that is
 * filled by a lambda on the first call and shared by later ones. Positions are written in the
 * model's own space even for named parts with a pivot. The cottage derives its roof and front
 * details from the wall size, while the rest use fixed coordinates.
 */
#include "content/models/furniture.h"

#include <cmath>

#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"

namespace models {

using namespace engine;
namespace p = kit::palette;

const kit::Model& HoseTap() {
    static const kit::Model model = [] {
        kit::Model m("HoseTap", 114);
        kit::PartBuilder& t = m.Part("");
        t.Box({0.3f, 0.6f, 0.2f}, 0.05f).At({0, 0.3f, 0}).Color(p::kStone);
        // The post's front face is at z -0.1, so the pipe, its end and the coil below are placed
        // at more negative z to stand out in front of it.
        t.Capsule(0.05f, 0.25f, 6).Turn({90, 0, 0}).At({0, 0.5f, -0.24f}).Color(p::kTeal);
        t.Cone(0.09f, 0.04f, 8).Turn({-90, 0, 0}).At({0, 0.5f, -0.24f}).Color(p::kRed);
        // The hose coiled on its reel.
        t.Torus(0.22f, 0.05f, 14, 6).Turn({90, 0, 0}).At({0, 0.22f, -0.16f}).Color(p::kLeafGreen);
        return m;
    }();
    return model;
}

const kit::Model& HoseNozzle() {
    static const kit::Model model = [] {
        kit::Model m("HoseNozzle", 115);
        kit::PartBuilder& n = m.Part("");
        // Along +x, where the water leaves.
        n.Capsule(0.06f, 0.3f, 8).Turn({0, 0, 90}).At({0.18f, 0, 0}).Color(p::kYellow);
        // A turn of -90 about z swings the cone's upright axis to +x; +90 would point it
        // backwards.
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
        // The pivot is the common centre of the ring and the dome, so a pulse swells the cone in
        // place on the front face. Move the pivot along with the pieces, or the cone will slide as
        // it scales.
        kit::PartBuilder& cone = m.Part("Cone").Pivot({0, 0.5f, -0.3f});
        cone.Torus(0.26f, 0.05f, 16, 6).Turn({90, 0, 0}).At({0, 0.5f, -0.3f}).Color(p::kYellow);
        cone.Ball(0.2f, 10).Scale({1, 1, 0.35f}).At({0, 0.5f, -0.3f}).Color(p::kInk);
        // The dome is flattened to 0.07 deep and ends at z -0.37; this cap reaches -0.395 and so
        // stays visible on top of it.
        cone.Ball(0.07f, 6).Scale({1, 1, 0.5f}).At({0, 0.5f, -0.36f}).Color(p::kStoneDark);
        return m;
    }();
    return model;
}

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
        // Half the house depth plus 0.35 of overhang, measured level: 1.3 + 0.35 = 1.65. Dividing
        // by cos 38 gives the sloping length, about 2.09. The rise leaves the overhang out, 1.3 *
        // tan 38 or about 1.02, because the gable ends at the walls.
        const float run = walls.z / 2 + 0.35f;
        const float slab = run / std::cos(pitch);
        const float rise = (walls.z / 2) * std::tan(pitch);
        const Vec2 gable[] = {{-walls.z / 2, 0}, {walls.z / 2, 0}, {0, rise}};
        // A solid prism under the roof. The turn about y makes it run along x, and it is 4 cm
        // shorter than the walls, so its ends stay just inside their faces.
        h.Extrude(gable, walls.x - 0.04f, 0).At({0, walls.y + 0.08f, 0}).Turn({0, 90, 0}).Color(p::kWallPink);
        // This is 0.12 above the gable's tip. Half a slab measures about 0.10 vertically, so the
        // slabs' undersides clear the gable by roughly 2 cm.
        const float ridge = walls.y + 0.2f + rise;
        for (const float side : {-1.f, 1.f}) {
            // A unit vector from the ridge down one slope. Half a slab along it gives the slab's
            // centre, so both slabs meet at the ridge. The 38 in Turn repeats the pitch in degrees
            // and must change together with it.
            const Vec3 down{0, -std::sin(pitch), side * std::cos(pitch)};
            h.Box({walls.x + 0.7f, 0.16f, slab}, 0.06f)
                .At(Vec3{0, ridge, 0} + down * (slab / 2))
                .Turn({side * 38, 0, 0})
                .Color(side < 0 ? p::kRoofBlue : p::Shade(p::kRoofBlue, 0.1f));
        }
        h.Box({walls.x + 0.75f, 0.16f, 0.2f}, 0).At({0, ridge + 0.03f, 0}).Color(p::Shade(p::kRoofBlue, 0.25f));
        // The chimney's foot is at about 2.72, below the roof's surface even on its downhill side
        // (about 2.85), so no gap opens beneath it.
        h.Box({0.4f, 1, 0.4f}, 0.04f).At({-0.8f, ridge, 0.4f}).Color(p::kStone);
        kit::PartBuilder& trim = m.Part("Trim").NoShadows();
        const float front = -walls.z / 2;
        // The door with its round top, a heart over it and a step.
        trim.Box({0.8f, 1.2f, 0.08f}, 0.05f).At({0, 0.72f, front - 0.02f}).Color(p::kTeal);
        trim.Ball(0.04f, 5).At({0.26f, 0.72f, front - 0.07f}).Color(p::kYellow);
        const auto heart = kit::HeartOutline(0.4f);
        trim.Extrude(heart, 0.06f).At({0, 1.62f, front - 0.05f}).Color(p::kRed);
        h.Box({1.2f, 0.14f, 0.5f}, 0.05f).At({0, 0.1f, front - 0.3f}).Color(p::kStone);
        for (const float x : {-1.f, 1.f}) {
            // Frame, glass and bar reach 0.08, 0.09 and 0.115 in front of the wall. That order
            // keeps each visible over the last.
            trim.Box({0.7f, 0.7f, 0.1f}, 0.04f).At({x * 0.95f, 1.2f, front - 0.03f}).Color(p::kCream);
            trim.Box({0.54f, 0.54f, 0.06f}, 0).At({x * 0.95f, 1.2f, front - 0.06f}).Color(p::kWindow);
            trim.Box({0.05f, 0.54f, 0.05f}, 0).At({x * 0.95f, 1.2f, front - 0.09f}).Color(p::kCream);
            // One shutter per window, on the outer side only: it begins at 1.30, where the frame
            // ends.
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

// Shows the same shared model that Home returns elsewhere, built by whichever call comes first.
const kit::ShowcaseModel kHome{"home", [](Object& root) { kit::AddModel(root, Home()); }};
const kit::ShowcaseModel kSpeaker{"speaker", [](Object& root) { kit::AddModel(root, Speaker()); }};

}  // namespace

}  // namespace models
