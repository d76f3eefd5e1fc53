/*
 * Builds the pets and everything that moves them. A type number becomes a PetLook, the look's kind
 * picks one of four builders, and PetModel keeps the finished models for good. All four builders
 * use the same part paths for body, head, eyes, legs and tail, which lets a single animation graph
 * drive every pet; a renamed part would drop out of the clips that key it. PetGraph writes those
 * clips and the transitions between them, and AddPet joins model, graph and footsteps on an
 * object. The pets are modelled facing negative z.
 */
#include "content/models/pets.h"

#include <array>
#include <vector>

#include "content/kit/clips/clip_builder.h"
#include "content/kit/particles/footsteps.h"
#include "content/kit/showcase.h"
#include "content/models/character_rig.h"
#include "engine/animation/animator.h"

namespace models {

using namespace engine;
namespace p = kit::palette;

namespace {

enum class Kind { Pomble, Dog, Cat, Robot };
enum class DogEars { Floppy, Pointed, Long };

// The defaults describe a plain floppy-eared dog, so a look names just what differs. The
// designated initialisers in LookOf must follow the order of these fields, so moving one here
// breaks them.
struct PetLook {
    Kind kind = Kind::Dog;
    Color fur = p::kWood;
    Color belly = p::kCream;  // muzzle, chest and paws
    // Also colours the tail of a dog without spots, and the robot's side discs and the ball on its
    // antenna.
    Color ears = p::kBark;
    Color collar = p::kRed;
    Color spots = p::kInk;
    // Acts as a switch too: anything above 0 changes the tail colour of dogs and cats, and gives a
    // cat two different ears.
    int spot_count = 0;
    DogEars dog_ears = DogEars::Floppy;
    float leg_length = 1;  // 0.6 a short-legged dog
};

// The trunk's pivot at normal leg length and the base for the Move keys in the clips. The two have
// to stay equal, or the body would shift as soon as a clip played.
constexpr Vec3 kBody{0, 0.2f, 0};
constexpr Vec3 kRest{0, 0, 0};

// Types 1 to 3 are Pombles, 4 to 7 dogs and 8 to 10 cats; any other number gives the robot, which
// is how type 11 comes by its look.
PetLook LookOf(int type) {
    switch (type) {
        case 1: return {.kind = Kind::Pomble, .fur = p::kPink, .belly = p::Lighten(p::kPink, 0.5f), .ears = p::kRed};
        case 2:
            return {.kind = Kind::Pomble, .fur = p::kPurple, .belly = p::Lighten(p::kPurple, 0.5f), .ears = p::kYellow};
        case 3: return {.kind = Kind::Pomble, .fur = p::kBlue, .belly = p::Lighten(p::kBlue, 0.5f), .ears = p::kTeal};
        case 4:
            return {.fur = p::kStone,
                    .belly = p::kCream,
                    .ears = p::kStoneDark,
                    .collar = p::kTeal,
                    .dog_ears = DogEars::Pointed};
        case 5: return {.fur = p::kCream, .belly = p::kCream, .ears = p::kInk, .collar = p::kRed, .spot_count = 6};
        case 6:
            return {.fur = p::kOrange,
                    .belly = p::kCream,
                    .ears = p::kOrange,
                    .collar = p::kBlue,
                    .dog_ears = DogEars::Pointed,
                    .leg_length = 0.6f};
        case 7:
            return {.fur = p::kHairBlond,
                    .belly = p::kCream,
                    .ears = p::Shade(p::kHairBlond, 0.15f),
                    .collar = p::kPurple,
                    .dog_ears = DogEars::Long};
        case 8:
            return {.kind = Kind::Cat,
                    .fur = p::kPurple,
                    .belly = p::Lighten(p::kPurple, 0.5f),
                    .ears = p::kPurple,
                    .collar = p::kYellow};
        case 9: return {.kind = Kind::Cat, .fur = p::kCream, .belly = p::kCream, .ears = p::kCream, .collar = p::kPink};
        case 10:
            return {.kind = Kind::Cat,
                    .fur = p::kCream,
                    .belly = p::kCream,
                    .ears = p::kOrange,
                    .collar = p::kTeal,
                    .spots = p::kOrange,
                    .spot_count = 4};
        default:
            return {.kind = Kind::Robot, .fur = p::kStone, .belly = p::kStoneDark, .ears = p::kRed, .collar = p::kTeal};
    }
}

void Eyes(kit::Model& m, Vec3 head, float radius, float spread) {
    // The eyes are a part of their own because the graph's Face layer is limited to this path; on
    // the head's part a blink would take the whole head with it.
    kit::PartBuilder& eyes = m.Part("Body/Head/Eyes").Pivot(head + Vec3{0, 0.02f, -radius});
    for (float side : {-1.f, 1.f}) {
        const Vec3 at = head + Vec3{side * spread, 0.03f, -radius * 0.9f};
        eyes.Lens({0.035f, 0.045f, 0.02f}, 16).At(at).Color(p::kInk);
        // The glint is shifted the same way on both eyes, not mirrored, as light from one side
        // would fall. It also sits 0.017 forward, so that it comes out of the dark lens.
        eyes.Lens(Vec3(0.012f), 10).At(at + Vec3{0.012f, 0.015f, -0.017f}).Color(p::kHighlight);
    }
    eyes.Unbaked().NoShadows();
}

// What is drawn on the face throws no shadow: a sun low over the face would smear its few centimetres of relief into
// grey blotches on the fur.
kit::PartBuilder& Face(kit::Model& m, Vec3 head_pivot) {
    // The features get the same pivot as the head they sit on, and their path lies under the
    // head's, so they turn with it.
    return m.Part("Body/Head/Face").Pivot(head_pivot).NoShadows();
}

void Cheeks(kit::PartBuilder& face, Vec3 centre, float radius) {
    for (float side : {-1.f, 1.f}) {
        face.Lens({0.03f, 0.018f, 0.012f}, 12)
            .At(centre + Vec3{side * radius * 0.62f, -radius * 0.3f, -radius * 0.78f})
            .Color(p::kCheek);
    }
}

// Four legs under a trunk: the walk swings them in diagonal pairs.
void Legs(kit::Model& m, const PetLook& look, float front_z, float back_z, float spread) {
    // A leg length of 1 puts the hip at 0.2, and 0.6 puts it at 0.132. Dog lowers its trunk by the
    // same 0.068.
    const float hip_y = 0.17f * look.leg_length + 0.03f;
    for (const auto& [name, x, z] :
         std::array<std::tuple<const char*, float, float>, 4>{{{"Body/LegFL", spread, front_z},
                                                               {"Body/LegFR", -spread, front_z},
                                                               {"Body/LegBL", spread, back_z},
                                                               {"Body/LegBR", -spread, back_z}}}) {
        const Vec3 hip{x, hip_y, z};
        kit::PartBuilder& leg = m.Part(name).Pivot(hip);
        // Starts 0.02 above the ground and is as long as the hip is high, so its top ends inside
        // the trunk and the joint stays hidden while the leg swings.
        leg.Capsule(0.042f, hip_y, 6).At({x, 0.02f, z}).Color(look.kind == Kind::Robot ? look.belly : look.fur);
        leg.Ellipsoid({0.05f, 0.03f, 0.06f}, 5).At({x, 0.025f, z - 0.015f}).Color(look.belly);
    }
}

void Collar(kit::PartBuilder& body, const PetLook& look, Vec3 at, float radius) {
    body.Torus(radius, 0.018f, 12, 4).At(at).Turn({-30, 0, 0}).Color(look.collar);
    // The tag is placed in proportion to the ring, below its centre and towards the front, so it
    // fits a collar of another size as well.
    body.Ball(0.025f, 6).At(at + Vec3{0, -radius * 0.85f, -radius * 0.55f}).Color(p::kYellow);
}

kit::Model Pomble(const PetLook& look) {
    kit::Model m("Pomble", 61);
    // One round fluffy body that is mostly face.
    kit::PartBuilder& body = m.Part("Body").Pivot(kBody);
    body.Blob({0.2f, 0.19f, 0.19f}, 0.06f, 18).At({0, 0.22f, 0}).Color(look.fur);
    body.Ellipsoid({0.1f, 0.07f, 0.04f}, 12).At({0, 0.1f, -0.155f}).Color(look.belly);
    for (float side : {-1.f, 1.f}) {
        body.Ellipsoid({0.05f, 0.03f, 0.035f}, 8)
            .At({side * 0.19f, 0.2f, -0.02f})
            .Turn({0, 0, side * -30})
            .Color(look.fur);
    }
    const Vec3 face{0, 0.27f, 0};
    // This reference is used again after further parts have been added, so Part must go on
    // returning ones that stay valid.
    kit::PartBuilder& head = m.Part("Body/Head").Pivot({0, 0.3f, 0});
    kit::PartBuilder& features = Face(m, {0, 0.3f, 0});
    // A tuft of three curls on top and two small round ears.
    for (int i = 0; i < 3; ++i) {
        // The three curls stand at x -0.04, 0 and 0.04, turned by 40, 90 and 140 degrees, so they
        // fan out instead of bending the same way.
        head.Bent(0.1f, 80, 0.035f, 0.01f, 6, 4)
            .At({0.04f * (i - 1), 0.39f, 0})
            .Turn({0, 90.f + 50.f * (i - 1), 0})
            .Color(look.fur);
    }
    for (float side : {-1.f, 1.f}) {
        head.Lens({0.05f, 0.06f, 0.03f}, 14).At({side * 0.14f, 0.37f, 0.02f}).Turn({0, 0, side * -25}).Color(look.ears);
    }
    // A small open smile under the eyes.
    features.Lens({0.035f, 0.022f, 0.015f}, 12).At({0, 0.215f, -0.19f}).Color(p::Shade(p::kRed, 0.3f));
    Cheeks(features, face, 0.2f);
    Eyes(m, face, 0.2f, 0.075f);
    for (const auto& [name, x] :
         std::array<std::pair<const char*, float>, 2>{{{"Body/LegFL", 0.09f}, {"Body/LegFR", -0.09f}}}) {
        m.Part(name).Pivot({x, 0.08f, 0}).Ellipsoid({0.06f, 0.04f, 0.08f}, 8).At({x, 0.035f, -0.03f}).Color(look.belly);
    }
    // The back legs have no shape, but the clips key all four legs, so the parts are made with
    // just their pivots.
    m.Part("Body/LegBL").Pivot({0.09f, 0.08f, 0.05f});
    m.Part("Body/LegBR").Pivot({-0.09f, 0.08f, 0.05f});
    m.Part("Body/Tail")
        .Pivot({0, 0.15f, 0.18f})
        .Blob({0.05f, 0.05f, 0.05f}, 0.2f, 8)
        .At({0, 0.15f, 0.2f})
        .Color(look.belly);
    return m;
}

kit::Model Dog(const PetLook& look) {
    kit::Model m("Doggo", 62);
    // Zero for a normal dog and -0.068 for the short-legged one. It uses the same 0.17 as Legs,
    // and every height of trunk, collar, head and tail below has it added, so the whole dog comes
    // down with its hips.
    const float lift = 0.17f * (look.leg_length - 1);
    kit::PartBuilder& body = m.Part("Body").Pivot(kBody + Vec3{0, lift, 0});
    body.Ellipsoid({0.12f, 0.11f, 0.19f}, 14).At({0, 0.27f + lift, 0.02f}).Color(look.fur);
    body.Ellipsoid({0.08f, 0.07f, 0.1f}, 8).At({0, 0.24f + lift, -0.1f}).Color(look.belly);
    for (int i = 0; i < look.spot_count; ++i) {
        // Spread over both flanks and the back, front to back.
        const float a = 1.1f * static_cast<float>(i) - 3.3f;
        const float z = -0.12f + 0.04f * static_cast<float>(i);
        // The angle goes round the trunk while z moves back. With six spots it runs from -3.3 to
        // 2.2 radians in steps of 1.1 and z from -0.12 to 0.08; the fourth, at angle 0, lies right
        // on top of the back.
        body.Ellipsoid({0.04f, 0.035f, 0.04f}, 5)
            .At({0.115f * std::sin(a), 0.27f + lift + 0.1f * std::cos(a), z})
            .Color(look.spots);
    }
    const Vec3 face{0, 0.44f + lift, -0.17f};
    Collar(body, look, {0, 0.35f + lift, -0.13f}, 0.085f);
    // The pivot is at the neck, 0.08 below the middle of the head, so a nod swings the head
    // instead of spinning it on the spot.
    kit::PartBuilder& head = m.Part("Body/Head").Pivot({0, 0.36f + lift, -0.15f});
    kit::PartBuilder& features = Face(m, {0, 0.36f + lift, -0.15f});
    head.Ball(0.14f, 14).At(face).Color(look.fur);
    head.Ellipsoid({0.07f, 0.055f, 0.07f}, 10).At(face + Vec3{0, -0.045f, -0.12f}).Color(look.belly);
    features.Lens({0.03f, 0.022f, 0.02f}, 12).At(face + Vec3{0, -0.02f, -0.19f}).Color(p::kInk);
    features.Lens({0.025f, 0.012f, 0.01f}, 10).At(face + Vec3{0, -0.08f, -0.175f}).Color(p::kRed);
    for (float side : {-1.f, 1.f}) {
        // Multiplying by side mirrors the place and the lean of each ear, so a shape is described
        // once for both.
        switch (look.dog_ears) {
            case DogEars::Floppy:
                head.Lens({0.04f, 0.08f, 0.025f}, 14)
                    .At(face + Vec3{side * 0.13f, -0.01f, 0.02f})
                    .Turn({0, 0, side * 15})
                    .Color(look.ears);
                break;
            case DogEars::Pointed:
                head.Cone(0.055f, 0.13f, 8)
                    .At(face + Vec3{side * 0.08f, 0.09f, 0.02f})
                    .Turn({0, 45, -side * 20})
                    .Color(look.ears);
                break;
            case DogEars::Long:
                head.Lens({0.045f, 0.12f, 0.03f}, 14)
                    .At(face + Vec3{side * 0.135f, -0.05f, 0.03f})
                    .Turn({0, 0, side * 8})
                    .Color(look.ears);
                break;
        }
    }
    Cheeks(features, face, 0.14f);
    // The eyes sit 0.015 higher than the helper would put them, which leaves room for the muzzle.
    Eyes(m, face + Vec3{0, 0.015f, 0}, 0.14f, 0.055f);
    Legs(m, look, -0.1f, 0.13f, 0.07f);
    // A tail up and over, wagged from its root.
    const Vec3 root{0, 0.32f + lift, 0.19f};
    kit::PartBuilder& tail = m.Part("Body/Tail").Pivot(root);
    // The long-eared dog is the one with a bushy tail. The others get a thin bent one in the
    // colour of the ears, except that a spotted dog keeps its fur colour there: type 5 has dark
    // ears and a cream tail.
    if (look.dog_ears == DogEars::Long) {
        tail.Blob({0.05f, 0.05f, 0.12f}, 0.15f, 8).At(root + Vec3{0, 0.04f, 0.08f}).Turn({-30, 0, 0}).Color(look.fur);
    } else {
        tail.Bent(0.16f, 60, 0.03f, 0.015f, 6, 4)
            .At(root)
            .Turn({0, -90, 0})
            .Color(look.spot_count ? look.fur : look.ears);
    }
    return m;
}

// Heights are fixed here, as the cat looks all keep a leg length of 1. A shorter one would lower
// the hips in Legs but not the trunk.
kit::Model Cat(const PetLook& look) {
    kit::Model m("Catto", 63);
    kit::PartBuilder& body = m.Part("Body").Pivot(kBody);
    body.Ellipsoid({0.1f, 0.1f, 0.17f}, 14).At({0, 0.26f, 0.03f}).Color(look.fur);
    body.Ellipsoid({0.07f, 0.065f, 0.08f}, 8).At({0, 0.24f, -0.08f}).Color(look.belly);
    for (int i = 0; i < look.spot_count; ++i) {
        // Patches alternate between the sides while moving back by 0.06. With four of them z runs
        // from -0.06 to 0.12; the even ones take the spot colour and the odd ones brown.
        body.Ellipsoid({0.06f, 0.04f, 0.06f}, 6)
            .At({(i % 2 ? -1.f : 1.f) * 0.06f, 0.33f, -0.06f + 0.06f * static_cast<float>(i)})
            .Color(i % 2 ? p::kHairBrown : look.spots);
    }
    Collar(body, look, {0, 0.34f, -0.11f}, 0.075f);
    const Vec3 face{0, 0.43f, -0.14f};
    kit::PartBuilder& head = m.Part("Body/Head").Pivot({0, 0.35f, -0.12f});
    kit::PartBuilder& features = Face(m, {0, 0.35f, -0.12f});
    head.Ellipsoid({0.14f, 0.12f, 0.12f}, 14).At(face).Color(look.fur);
    head.Ellipsoid({0.05f, 0.035f, 0.03f}, 8).At(face + Vec3{0, -0.045f, -0.1f}).Color(look.belly);
    features.Lens({0.018f, 0.014f, 0.012f}, 10).At(face + Vec3{0, -0.025f, -0.125f}).Color(p::kPink);
    for (float side : {-1.f, 1.f}) {
        // A spotted cat has one ear in its ear colour, on the side of positive x, and one in
        // brown, to go with its patches.
        const Color ear = look.spot_count ? (side > 0 ? look.ears : p::kHairBrown) : look.ears;
        head.Cone(0.055f, 0.12f, 8).At(face + Vec3{side * 0.08f, 0.07f, 0.01f}).Turn({0, 45, -side * 18}).Color(ear);
        head.Cone(0.03f, 0.08f, 8)
            .At(face + Vec3{side * 0.08f, 0.075f, -0.012f})
            .Turn({0, 45, -side * 18})
            .Color(p::kCheek);
        // Whiskers.
        for (float tilt : {-6.f}) {
            // One whisker a side: -86 degrees, mirrored, tips the upright capsule outwards until
            // it is nearly level.
            features.Capsule(0.005f, 0.1f, 3)
                .At(face + Vec3{side * 0.08f, -0.045f, -0.1f})
                .Turn({0, 0, side * (-80 + tilt)})
                .Color(p::kHighlight);
        }
    }
    // The helpers expect a ball, but this head is 0.14 wide and 0.12 deep. The cheeks get 0.13,
    // between the two, and the eyes get the depth, because they sit on the front.
    Cheeks(features, face, 0.13f);
    Eyes(m, face, 0.12f, 0.055f);
    Legs(m, look, -0.09f, 0.14f, 0.06f);
    // A tall tail that curls at its tip.
    const Vec3 root{0, 0.3f, 0.18f};
    const Vec3 path[] = {root, root + Vec3{0, 0.08f, 0.06f}, root + Vec3{0, 0.22f, 0.08f}, root + Vec3{0, 0.3f, 0.03f}};
    // The path begins at the pivot, so the base of the tail stays in place when it wags.
    m.Part("Body/Tail").Pivot(root).Tube(path, 0.03f, 0.022f, 6).Color(look.spot_count ? look.spots : look.fur);
    return m;
}

kit::Model Robot(const PetLook& look) {
    kit::Model m("RoboPet", 64);
    kit::PartBuilder& body = m.Part("Body").Pivot(kBody);
    body.Box({0.2f, 0.16f, 0.3f}, 0.06f).At({0, 0.26f, 0.02f}).Color(look.fur);
    body.Box({0.12f, 0.08f, 0.02f}, 0.02f).At({0, 0.27f, 0.17f}).Color(look.collar);
    for (float side : {-1.f, 1.f}) body.Ball(0.025f, 5).At({side * 0.1f, 0.3f, -0.05f}).Color(look.ears);
    const Vec3 face{0, 0.44f, -0.15f};
    kit::PartBuilder& head = m.Part("Body/Head").Pivot({0, 0.34f, -0.12f});
    kit::PartBuilder& screen = Face(m, {0, 0.34f, -0.12f});
    head.Box({0.24f, 0.19f, 0.18f}, 0.06f).At(face).Color(look.fur);
    // Centred on the front of the head, so half of its 0.02 thickness stands out. The eyes lie at
    // 0.102, just in front of its surface at 0.1.
    screen.Box({0.19f, 0.13f, 0.02f}, 0.04f).At(face + Vec3{0, 0, -0.09f}).Color(p::kShadow);
    head.Capsule(0.01f, 0.12f, 4).At(face + Vec3{0, 0.09f, 0}).Color(look.belly);
    head.Ball(0.03f, 6).At(face + Vec3{0, 0.22f, 0}).Color(look.ears);
    for (float side : {-1.f, 1.f})
        head.Ellipsoid({0.02f, 0.05f, 0.05f}, 6).At(face + Vec3{side * 0.125f, 0, 0}).Color(look.ears);
    // Built here and not by Eyes, which sets dark, glinting eyes on a round head. The path is the
    // same, so the robot blinks through the same layer.
    kit::PartBuilder& eyes = m.Part("Body/Head/Eyes").Pivot(face + Vec3{0, 0.01f, -0.1f});
    for (float side : {-1.f, 1.f})
        eyes.Lens({0.028f, 0.04f, 0.012f}, 12).At(face + Vec3{side * 0.05f, 0.01f, -0.102f}).Color(p::kTeal);
    eyes.Unbaked();
    Legs(m, look, -0.1f, 0.13f, 0.08f);
    // A springy aerial for a tail.
    const Vec3 root{0, 0.32f, 0.17f};
    kit::PartBuilder& tail = m.Part("Body/Tail").Pivot(root);
    tail.Bent(0.14f, 40, 0.012f, 0.012f, 4, 3).At(root).Turn({0, -90, 0}).Color(look.belly);
    // The ball marks the tip of the aerial: an arc of 0.14 bent by 40 degrees ends about 0.13 up
    // and 0.05 back. A change to the length or the bend has to be worked out again here.
    tail.Ball(0.028f, 5).At(root + Vec3{0, 0.13f, 0.05f}).Color(look.collar);
    return m;
}

kit::Model MakePet(int type) {
    const PetLook look = LookOf(type);
    kit::Model m = [&] {
        switch (look.kind) {
            case Kind::Pomble: return Pomble(look);
            case Kind::Dog: return Dog(look);
            case Kind::Cat: return Cat(look);
            case Kind::Robot: return Robot(look);
        }
        // Each kind returns inside the switch, so this line serves just a value outside the enum.
        return Dog(look);
    }();
    // These settings are given after the builder has finished and are the same for each kind,
    // apart from the robot's harder shading.
    m.ground_fade = 0.08f;
    m.crook = 0.002f;
    m.tilt = 0.5f;
    // Low-poly in outline, soft in shading: a round creature should read as cuddly, not cut from stone.
    m.flatness = look.kind == Kind::Robot ? 0.3f : 0.05f;
    return m;
}

void KeyLegs(kit::ClipBuilder& clip, Vec3 swing, float half) {
    // Diagonal pairs move together, as a trot.
    clip.Rotate("Body/LegFL", {{0, swing}, {half, -swing}})
        .Rotate("Body/LegBR", {{0, swing}, {half, -swing}})
        .Rotate("Body/LegFR", {{0, -swing}, {half, swing}})
        .Rotate("Body/LegBL", {{0, -swing}, {half, swing}});
}

// A slow breath widens the body while lowering it, and the tail wags quickly in the first second
// and lazily in the next. The tracks end before the two seconds are up, because the loop leads
// back to the key at 0.
ClipRef PetIdle() {
    static const ClipRef clip = kit::ClipBuilder("Idle", 2.0f)
                                    .Loop()
                                    .Scale("Body", {{0, {1, 1, 1}}, {1.0f, {1.03f, 0.97f, 1.03f}}})
                                    .Rotate("Body/Head", {{0, kRest}, {0.7f, {-4, 6, 4}}, {1.4f, {2, -6, -4}}})
                                    .Rotate("Body/Tail", {{0, {0, 0, 18}},
                                                          {0.25f, {0, 0, -18}},
                                                          {0.5f, {0, 0, 18}},
                                                          {0.75f, {0, 0, -18}},
                                                          {1.0f, {0, 0, 10}},
                                                          {1.5f, {0, 0, -10}}})
                                    .Build();
    return clip;
}

// One loop holds two steps. The body is lowest at 0 and 0.2, when the legs are at their widest and
// the Step events fire, and 0.04 higher halfway between. Changing the length means moving the
// keys, the events and the half passed to KeyLegs together.
ClipRef PetWalk() {
    static const ClipRef clip = [] {
        const Vec3 up{0, 0.04f, 0};
        kit::ClipBuilder walk("Walk", 0.4f);
        walk.Loop()
            .Move("Body", {{0, kBody}, {0.1f, kBody + up}, {0.2f, kBody}, {0.3f, kBody + up}})
            .Rotate("Body", {{0, {3, 0, 0}}, {0.1f, {-3, 0, 0}}, {0.2f, {3, 0, 0}}, {0.3f, {-3, 0, 0}}})
            .Rotate("Body/Head", {{0, {4, 0, 0}}, {0.1f, {-2, 0, 0}}, {0.2f, {4, 0, 0}}, {0.3f, {-2, 0, 0}}})
            .Rotate("Body/Tail", {{0, {0, 0, 25}}, {0.1f, {0, 0, -25}}, {0.2f, {0, 0, 25}}, {0.3f, {0, 0, -25}}})
            .Event(0, "Step")
            .Event(0.2f, "Step");
        KeyLegs(walk, {35, 0, 0}, 0.2f);
        return walk.Build();
    }();
    return clip;
}

}  // namespace

// Builds every pet on the first call. The list is never changed after that, so the references stay
// valid.
const kit::Model& PetModel(int type) {
    static const std::vector<kit::Model> pets = [] {
        std::vector<kit::Model> all;
        for (int t = 1; t <= kPetCount; ++t) all.push_back(MakePet(t));
        return all;
    }();
    // Types count from 1. A type of 0, or one past the last, makes at throw std::out_of_range,
    // although LookOf would take any number.
    return pets.at(static_cast<std::size_t>(type - 1));
}

// Returns the builder and not a finished graph, so the caller can still add to it. The jump clips
// are made anew on each call, while idle and walk are shared.
kit::GraphBuilder PetGraph() {
    const Vec3 crouch = kBody + Vec3{0, -0.04f, 0};
    const Vec3 air = kBody + Vec3{0, 0.03f, 0};
    // A whole jump in one clip: the body dips from 0.2 to 0.16, peaks at 0.38, sinks to 0.17 on
    // landing and settles. It is squashed when low and stretched on the way up.
    kit::ClipBuilder hop("Jump", 0.67f);
    hop.Move("Body", {{0, kBody},
                      {0.1f, crouch},
                      {0.33f, kBody + Vec3{0, 0.18f, 0}},
                      {0.55f, kBody + Vec3{0, -0.03f, 0}},
                      {0.67f, kBody}})
        .Scale("Body", {{0, {1, 1, 1}},
                        {0.1f, {1.15f, 0.82f, 1.15f}},
                        {0.25f, {0.9f, 1.15f, 0.9f}},
                        {0.55f, {1.2f, 0.8f, 1.2f}},
                        {0.67f, {1, 1, 1}}})
        .Rotate("Body/Tail", {{0, kRest}, {0.3f, {-40, 0, 0}}, {0.67f, kRest}});
    // The half equals the clip's length, so the legs change over once during the jump.
    KeyLegs(hop, {-30, 0, 0}, 0.67f);
    // Ends in exactly the height and stretch that InAir begins with, so the change from one to the
    // other does not show.
    kit::ClipBuilder start("JumpStart", 0.3f);
    start.Move("Body", {{0, kBody}, {0.12f, crouch}, {0.3f, air}})
        .Scale("Body", {{0, {1, 1, 1}}, {0.12f, {1.15f, 0.82f, 1.15f}}, {0.3f, {0.9f, 1.15f, 0.9f}}});
    // The height and the legs have a single key each and hold still; just the stretch and the tail
    // keep moving, however long the fall lasts.
    kit::ClipBuilder in_air("InAir", 0.5f);
    in_air.Loop()
        .Move("Body", {{0, air}})
        .Scale("Body", {{0, {0.9f, 1.15f, 0.9f}}, {0.25f, {0.94f, 1.08f, 0.94f}}})
        .Rotate("Body/Tail", {{0, {-30, 0, 15}}, {0.25f, {-30, 0, -15}}})
        .Rotate("Body/LegFL", {{0, {-40, 0, 0}}})
        .Rotate("Body/LegFR", {{0, {-40, 0, 0}}})
        .Rotate("Body/LegBL", {{0, {40, 0, 0}}})
        .Rotate("Body/LegBR", {{0, {40, 0, 0}}});
    // Starts at its lowest and flattest, since it is played at the moment of touching down, then
    // rebounds slightly above rest before settling.
    kit::ClipBuilder land("JumpLand", 0.4f);
    land.Move("Body", {{0, kBody + Vec3{0, -0.05f, 0}}, {0.18f, kBody + Vec3{0, 0.01f, 0}}, {0.4f, kBody}})
        .Scale("Body", {{0, {1.25f, 0.75f, 1.25f}}, {0.18f, {0.95f, 1.06f, 0.95f}}, {0.4f, {1, 1, 1}}});

    kit::GraphBuilder graph;
    graph.Float("Speed").Trigger("Jump").Trigger("JumpStart").Trigger("JumpLand").Trigger("Blink");
    // Jump plays through and goes back to Idle by itself. JumpStart leads to InAir, which has no
    // timed way out and holds until a trigger, normally JumpLand, ends it. Both jumps finish in
    // Idle, even for a moving pet; from there the speed test takes it on to Walk.
    graph.Layer("Base")
        .State("Idle", PetIdle())
        .State("Walk", PetWalk())
        .State("Jump", hop.Build())
        .State("JumpStart", start.Build())
        .State("InAir", in_air.Build())
        .State("JumpLand", land.Build())
        .When("Idle", "Walk", {Condition::Greater("Speed", kPetWalkSpeed)}, 0.15f)
        .When("Walk", "Idle", {Condition::Less("Speed", kPetWalkSpeed)}, 0.2f)
        .FromAny("Jump", {Condition::Trigger("Jump")}, 0.05f)
        .After("Jump", "Idle", 0.1f)
        .FromAny("JumpStart", {Condition::Trigger("JumpStart")}, 0.05f)
        .After("JumpStart", "InAir", 0.1f)
        .FromAny("JumpLand", {Condition::Trigger("JumpLand")}, 0.03f)
        .After("JumpLand", "Idle", 0.15f);
    // Limited to the eyes, so a pet can blink whatever the base layer plays. Open has no clip and
    // moves on to Blink unaided, with a wait of 2.6; the trigger brings a blink at once.
    graph.Layer("Face", {"Body/Head/Eyes"})
        .State("Open", nullptr)
        .State("Blink", BlinkClip())
        .After("Open", "Blink", 0.02f, 2.6f)
        .After("Blink", "Open", 0.02f)
        .FromAny("Blink", {Condition::Trigger("Blink")}, 0.02f);
    return graph;
}

// The model comes first, because the later calls work on the parts it puts under the root.
Object& AddPet(Object& root, int type) {
    kit::AddModel(root, PetModel(type));
    FaceForward(root);
    // The clips are keyed in the direction the pets are modelled in, so the graph is turned along
    // with the object. It is built on the first call and shared by every pet after that.
    static const GraphRef graph = FacingForward(PetGraph().Build());
    kit::AddAnimator(root, graph);
    root.Add<kit::Footsteps>().puffs_per_step = 1;
    return root;
}

namespace {

// Shows the types from first to last, both included, 0.55 apart and centred on the root: types 1
// to 3 stand at -0.55, 0 and 0.55.
void BuildPetRow(Object& root, int first, int last) {
    for (int type = first; type <= last; ++type) {
        // Names are stored from 0 and types count from 1.
        Object& pet =
            root.AddChild(std::string(kPetNames[type - 1]),
                          {0.55f * static_cast<float>(type - first) - 0.275f * static_cast<float>(last - first), 0, 0});
        AddPet(pet, type);
        // Twenty degrees short of a half turn, so each pet is seen slightly from the side.
        pet.SetLocalEuler({0, 160, 0});
    }
}

// The rows follow the groups in LookOf, so a new type inserted there shifts these numbers, and
// with them the 5 that stands for the spotted dog.
const kit::ShowcaseModel kPetShowcases[] = {
    {"pets-pombles", [](Object& root) { BuildPetRow(root, 1, 3); }},
    {"pets-doggos", [](Object& root) { BuildPetRow(root, 4, 7); }},
    {"pets-cattos-and-robot", [](Object& root) { BuildPetRow(root, 8, 11); }},
    {"pet-doggo-dalmatian",
     [](Object& root) {
         root.SetLocalEuler({0, 180, 0});
         AddPet(root, 5);
     }},
};

}  // namespace

}  // namespace models
