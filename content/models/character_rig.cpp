/*
 * Builds the game's jointed characters in code: a mesh from a CharacterLook, the idle, walk and
 * blink clips, the animator graph that plays them, and the calls that assemble all this on a scene
 * object. Parts and clips meet only through path strings such as "Body/Head/Eyes", so a renamed
 * part must be renamed in the clips, the graph's layer mask and the Find calls too. Models are
 * shaped facing -z; when a character is added, its Body gets a half turn and its graph is swapped
 * for a copy turned to match. Models, clips and graphs are kept in statics and shared between
 * characters.
 */
#include "content/models/character_rig.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content/kit/particles/footsteps.h"
#include "content/kit/showcase.h"
#include "content/models/robot_face.h"
#include "engine/animation/animator.h"

namespace models {

using namespace engine;
namespace p = kit::palette;

namespace {

// Adds the hair to the face part in model space. It sets neither pivot nor shadow flag there; both
// come from CharacterModel. The crown cap and the fringe lie outside the switch, so every style
// other than None starts from them, subject to the hat.
void AddHair(kit::Model& m, const CharacterLook& look) {
    // Without this return a bald look would still get the crown cap and the fringe, as the None
    // case below skips only the style's own shapes.
    if (look.hair == Hair::None) return;
    kit::PartBuilder& hair_part = m.Part("Body/Head/Face");
    const Color hair = look.hair_color;
    // A cap over the crown and back that leaves the face clear; under a cap, only the back of it shows.
    if (look.hat == Hat::Cap) {
        hair_part.Ellipsoid({0.24f, 0.14f, 0.2f}, 8).At({0, 0.76f, 0.1f}).Color(hair);
    } else {
        hair_part.Ellipsoid({0.27f, 0.21f, 0.26f}, 12).At({0, 0.855f, 0.045f}).Color(hair);
    }
    switch (look.hair) {
        case Hair::None: break;
        case Hair::Tuft:
            if (look.hat != Hat::None) break;  // a hat would cut it off
            hair_part.Bent(0.12f, 75, 0.05f, 0.015f, 6).At({0.01f, 1.0f, 0}).Turn({0, 90, 0}).Color(hair);
            break;
        case Hair::Bob: hair_part.Ellipsoid({0.29f, 0.2f, 0.27f}, 10).At({0, 0.74f, 0.07f}).Color(hair); break;
        case Hair::Bun: hair_part.Ball(0.1f, 10).At({0, 1.07f, 0.08f}).Color(hair); break;
        case Hair::Spiky:
            for (int i = 0; i < 5; ++i) {
                // Five cones share one base point and fan out sideways by their z turn: -50, -25,
                // 0, 25 and 50 degrees.
                const float a = -50 + 25.f * static_cast<float>(i);
                hair_part.Cone(0.07f, 0.2f, 6).At({0, 0.93f, 0.06f}).Turn({-20, 0, a}).Color(hair);
            }
            break;
        case Hair::Curly:
            for (int i = 0; i < 7; ++i) {
                // Seven balls 50 degrees apart, from -150 to 150, leaving a gap of 60 degrees at
                // the low front end of the ring. At i = 3 the angle is 0 and the ball sits highest
                // and furthest back, at (0, 0.96, 0.15); at either end it is down at about y 0.77,
                // z -0.02.
                const float a = glm::radians(-150.f + 50.f * static_cast<float>(i));
                hair_part.Ball(0.085f, 6)
                    .At({0.24f * std::sin(a), 0.86f + 0.1f * std::cos(a), 0.06f + 0.09f * std::cos(a)})
                    .Color(hair);
            }
            break;
        case Hair::Pigtails:
            for (float side : {-1.f, 1.f}) {
                hair_part.Ellipsoid({0.08f, 0.13f, 0.08f}, 8)
                    .At({side * 0.29f, 0.74f, 0.06f})
                    .Turn({0, 0, side * 25})
                    .Color(hair);
                hair_part.Ball(0.035f, 6).At({side * 0.26f, 0.87f, 0.06f}).Color(p::kPink);
            }
            break;
        case Hair::Ponytail: {
            // Out from the side of the crown and falling: it shows from the front too.
            const Vec3 tail[] = {
                {0.18f, 0.97f, 0.08f}, {0.32f, 0.98f, 0.1f}, {0.4f, 0.84f, 0.1f}, {0.37f, 0.66f, 0.08f}};
            hair_part.Tube(tail, 0.075f, 0.045f, 7).Color(hair);
            hair_part.Ball(0.05f, 6).At({0.22f, 0.98f, 0.08f}).Color(p::kYellow);
            break;
        }
    }
    // A fringe: one wavy lump across the forehead, swept a little to the side; a cap's peak covers it.
    if (look.hat == Hat::Cap) return;
    hair_part.Blob({0.2f, 0.075f, 0.09f}, 0.2f, 12).At({0.02f, 0.925f, -0.165f}).Turn({-25, 0, -8}).Color(hair);
}

// Ears::None still gives small plain ears in the skin colour. The other styles take the hair
// colour, even on a look whose hair is None. Each x position and z turn is multiplied by side,
// which mirrors the pair.
void AddEars(kit::Model& m, const CharacterLook& look) {
    kit::PartBuilder& head = m.Part("Body/Head");
    for (float side : {-1.f, 1.f}) {
        switch (look.ears) {
            case Ears::None:
                head.Ellipsoid({0.04f, 0.06f, 0.035f}, 8).At({side * 0.25f, 0.75f, 0}).Color(look.skin);
                break;
            case Ears::Round:
                head.Lens({0.09f, 0.09f, 0.045f}, 14).At({side * 0.2f, 0.98f, 0.03f}).Color(look.hair_color);
                // The smaller disc lies 0.035 nearer the front (-z) than the ear behind it, so its
                // colour shows from the front as the inner ear.
                head.Lens({0.05f, 0.05f, 0.02f}, 10).At({side * 0.2f, 0.98f, -0.005f}).Color(p::kCheek);
                break;
            case Ears::Cat:
                head.Cone(0.1f, 0.2f, 4)
                    .At({side * 0.17f, 1.0f, 0.02f})
                    .Turn({0, 45, -side * 28})
                    .Color(look.hair_color);
                head.Cone(0.055f, 0.13f, 4)
                    .At({side * 0.175f, 1.01f, -0.025f})
                    .Turn({0, 45, -side * 28})
                    .Color(p::kCheek);
                break;
            case Ears::Long:
                head.Capsule(0.055f, 0.32f, 8)
                    .At({side * 0.1f, 0.92f, 0.05f})
                    .Turn({0, 0, -side * 12})
                    .Color(look.hair_color);
                break;
        }
    }
}

}  // namespace

// Builds the whole mesh in its rest pose. Shapes and pivots are written in model space even for
// nested parts, which is why a child's pivot is a sum such as rig::kBody + rig::kHead. The parts
// must keep the paths used here, since the clips and AddCharacter look them up by name.
kit::Model CharacterModel(const CharacterLook& look) {
    kit::Model m(look.name, 11);
    m.ground_fade = 0.12f;
    m.crook = 0.002f;
    m.tilt = 0.5f;
    // Low-poly in outline, soft in shading, as the pets are: a round face cut into facets reads as stone.
    m.flatness = look.robot ? 0.3f : 0.05f;
    // Scales widths and depths, never heights. Shoulders, hips, hand and tail use the same factor,
    // so the limbs stay attached to a wider body.
    const float belly = look.belly;

    kit::PartBuilder& body = m.Part("Body").Pivot(rig::kBody);
    // Shirt and trousers overlap so that no gap opens at the waist: the shirt spans y 0.23 to
    // 0.57, the trousers 0.17 to 0.37. The head ball starts at 0.51, inside the shirt.
    body.Ellipsoid({0.16f * belly, 0.17f, 0.14f * belly}, 10).At({0, 0.4f, 0}).Color(look.shirt);
    body.Ellipsoid({0.15f * belly, 0.1f, 0.13f * belly}, 10).At({0, 0.27f, 0}).Color(look.trousers);

    kit::PartBuilder& head = m.Part("Body/Head").Pivot(rig::kBody + rig::kHead);
    // A smile: a short tube bent upwards at both ends.
    std::vector<Vec3> smile;
    for (int i = 0; i <= 4; ++i) {
        // x runs from -0.055 to 0.055 in five points. The middle one lies at y 0.648, z -0.236; at
        // the ends the two powers of x add about 0.0096 to y, giving 0.6576, and z draws back to
        // about -0.2324 to follow the round of the head.
        const float x = -0.055f + 0.0275f * static_cast<float>(i);
        smile.push_back({x, 0.648f + 220 * x * x * x * x + 2.5f * x * x, -0.236f + 1.2f * x * x});
    }
    // The face and the hair and hat round it throw no shadow: a sun low over the face would smear their few
    // centimetres of relief into grey blotches on the skin.
    kit::PartBuilder& face = m.Part("Body/Head/Face").Pivot(rig::kBody + rig::kHead + Vec3{0, 0, -0.22f}).NoShadows();
    if (look.robot) {
        head.Box({0.5f, 0.44f, 0.44f}, 0.12f).At({0, 0.77f, 0}).Color(look.skin);
        for (float side : {-1.f, 1.f}) {
            head.Ellipsoid({0.04f, 0.09f, 0.09f}, 8).At({side * 0.26f, 0.77f, 0}).Color(look.hat_color);
        }
        // The screen the face is shown on (robot_face.h), set a little into the metal.
        face.Box({0.38f, 0.28f, 0.04f}, 0.07f).At({0, 0.76f, -0.215f}).Color(p::kShadow);
    } else {
        head.Ball(0.25f, 14).At({0, 0.76f, 0}).Color(look.skin);
        face.Ball(0.026f, 8).At({0, 0.715f, -0.245f}).Color(p::Shade(look.skin, 0.1f));
        face.Tube(smile, 0.012f, 0.012f, 4).Color(p::Shade(p::kRed, 0.4f));
    }
    for (float side : {-1.f, 1.f}) {
        if (look.robot) break;  // on its screen
        face.Lens({0.045f, 0.03f, 0.02f}, 12).At({side * 0.145f, 0.695f, -0.2f}).Color(p::kCheek);
    }
    AddHair(m, look);
    AddEars(m, look);
    switch (look.hat) {
        case Hat::None: break;
        case Hat::Cap:
            // Over the hair's cap, so that no hair shows through.
            face.Ellipsoid({0.285f, 0.17f, 0.28f}, 12).At({0, 0.9f, 0.03f}).Color(look.hat_color);
            face.Ellipsoid({0.16f, 0.02f, 0.13f}, 10).At({0, 0.89f, -0.25f}).Color(look.hat_color);
            face.Ball(0.035f, 6).At({0, 1.06f, 0.03f}).Color(p::kRed);
            break;
        case Hat::Horn: {
            // A twisted horn: three shrinking rings under a point.
            for (int i = 0; i < 2; ++i) {
                // The second ring is smaller, higher and a little further forward: radius 0.05 at
                // y 1.02, then 0.035 at y 1.075.
                const float f = static_cast<float>(i);
                face.Torus(0.05f - 0.015f * f, 0.018f, 6, 4)
                    .At({0, 1.02f + 0.055f * f, -0.1f - 0.01f * f})
                    .Turn({-15, 0, 0})
                    .Color(look.hat_color);
            }
            face.Cone(0.065f, 0.28f, 6)
                .At({0, 0.99f, -0.09f})
                .Turn({-15, 0, 0})
                .Color(p::Lighten(look.hat_color, 0.3f));
            break;
        }
        case Hat::Antenna:
            face.Capsule(0.018f, 0.16f, 6).At({0, 0.98f, 0}).Color(p::kStone);
            face.Ball(0.05f, 8).At({0, 1.16f, 0}).Color(look.hat_color);
            break;
    }

    // A part of its own with its pivot at the eyes, so that the blink can squash it in place. A
    // robot gets the part without any shapes, as its face is on the screen.
    kit::PartBuilder& eyes = m.Part("Body/Head/Eyes").Pivot(rig::kBody + rig::kHead + rig::kEyes);
    for (float side : {-1.f, 1.f}) {
        if (look.robot) break;  // on its screen
        eyes.Lens({0.048f, 0.064f, 0.03f}, 16).At({side * 0.085f, 0.79f, -0.222f}).Color(p::kInk);
        eyes.Lens(Vec3(0.017f), 10).At({side * 0.085f + 0.017f, 0.81f, -0.248f}).Color(p::kHighlight);
    }
    eyes.Unbaked().NoShadows();

    // The L parts lie at positive x and the R parts at negative x. Each limb has its pivot at the
    // shoulder or hip, so that a keyed turn swings it from the joint.
    for (float side : {1.f, -1.f}) {
        const std::string arm = side > 0 ? "Body/ArmL" : "Body/ArmR";
        const Vec3 shoulder{side * 0.15f * belly, 0.49f, 0};
        const Vec3 path[] = {shoulder, shoulder + Vec3{side * 0.06f, -0.1f, 0},
                             shoulder + Vec3{side * 0.08f, -0.17f, 0}};
        kit::PartBuilder& part = m.Part(arm).Pivot(shoulder);
        part.Tube(path, 0.05f, 0.045f, 7).Color(look.shirt);
        part.Ball(0.055f, 8).At(shoulder + Vec3{side * 0.085f, -0.21f, 0}).Color(look.skin);

        const std::string leg = side > 0 ? "Body/LegL" : "Body/LegR";
        const Vec3 hip{side * 0.075f * belly, 0.24f, 0};
        kit::PartBuilder& legs = m.Part(leg).Pivot(hip);
        legs.Capsule(0.06f, 0.2f, 8).At(hip + Vec3{0, -0.19f, 0}).Color(look.trousers);
        // The shoe's centre is at 0.24 - 0.19 = 0.05 and its half height is 0.05, so the sole just
        // reaches the ground at y 0.
        legs.Ellipsoid({0.068f, 0.05f, 0.095f}, 8).At(hip + Vec3{0, -0.19f, -0.03f}).Color(look.shoes);
    }
    // An empty part that carries the tools. It repeats the position of the right hand's ball: with
    // belly 1, x is -0.15 - 0.085 = -0.235 and y is 0.49 - 0.21 = 0.28. Move the shoulder or the
    // ball and this must follow.
    m.Part("Body/ArmR/HandR").Pivot({-0.15f * belly - 0.085f, 0.28f, -0.02f});
    switch (look.tail) {
        case Tail::None: break;
        case Tail::Cat:
            m.Part("Body/Tail")
                .Pivot({0, 0.3f, 0.12f * belly})
                .Bent(0.34f, 110, 0.04f, 0.025f, 5, 4)
                .At({0, 0.28f, 0.12f * belly})
                .Turn({0, 90, 0})
                .Color(look.hair_color);
            break;
        case Tail::Puff:
            m.Part("Body/Tail")
                .Pivot({0, 0.3f, 0.13f * belly})
                .Blob({0.07f, 0.07f, 0.07f}, 0.25f, 6)
                .At({0, 0.3f, 0.14f * belly})
                .Color(look.hair_color);
            break;
    }
    // The wardrobe's containers share the model's space, so that items are written where they sit on the rest pose.
    for (const char* container : rig::kWardrobe) m.Part(container);
    return m;
}

// Built once and shared. Move keys hold the body's full position and not an offset, hence
// rig::kBody in each one; a bare {0, 0.012f, 0} would drop the body to the origin. No track has a
// key at 2.4, so the way back to the first pose rests on Loop().
ClipRef IdleClip() {
    static const ClipRef clip = kit::ClipBuilder("Idle", 2.4f)
                                    .Loop()
                                    .Move("Body", {{0, rig::kBody}, {1.2f, rig::kBody + Vec3{0, 0.012f, 0}}})
                                    .Scale("Body", {{0, {1, 1, 1}}, {1.2f, {1.025f, 0.985f, 1.025f}}})
                                    .Rotate("Body/Head", {{0, {0, 0, 0}}, {0.8f, {3, 0, 2}}, {1.8f, {-1, 0, -2}}})
                                    .Rotate("Body/ArmL", {{0, {0, 0, 4}}, {1.2f, {0, 0, 8}}})
                                    .Rotate("Body/ArmR", {{0, {0, 0, -4}}, {1.2f, {0, 0, -8}}})
                                    .Build();
    return clip;
}

// Gives a leg and all leg wear on that side the same turn keys. The wear hangs under
// "Body/<item>/<side>", beside the leg and not below it, so it would stand still while the leg
// swings if it had no keys of its own.
void KeyLeg(kit::ClipBuilder& clip, const char* side, kit::ClipBuilder::VecKeys keys) {
    clip.Rotate(std::string("Body/Leg") + side, keys);
    for (const std::string& item : LegWearNames()) clip.Rotate("Body/" + item + "/" + side, keys);
}

// One cycle is two steps of 0.28. The legs are furthest apart at 0 and 0.28, where the body is
// lowest and the "Step" events fall; the body rises between them, at 0.14 and 0.42. Each arm
// swings against the leg of its own side: at 0 the left arm is at 28 degrees and the left leg at
// -30. The head's keys undo most of the body's lean and sway, 4 degrees against -3, to keep the
// face steady.
ClipRef WalkClip() {
    static const ClipRef clip = [] {
        const Vec3 up = rig::kBody + Vec3{0, 0.05f, 0};
        kit::ClipBuilder walk("Walk", 0.56f);
        walk.Loop()
            .Move("Body", {{0, rig::kBody}, {0.14f, up}, {0.28f, rig::kBody}, {0.42f, up}})
            .Rotate("Body", {{0, {4, 0, -4}}, {0.28f, {4, 0, 4}}})
            .Rotate("Body/Head", {{0, {-3, 0, 3}}, {0.28f, {-3, 0, -3}}})
            .Rotate("Body/ArmL", {{0, {28, 0, 8}}, {0.28f, {-28, 0, 8}}})
            .Rotate("Body/ArmR", {{0, {-28, 0, -8}}, {0.28f, {28, 0, -8}}})
            .Event(0, "Step")
            .Event(0.28f, "Step");
        KeyLeg(walk, "L", {{0, {-30, 0, 0}}, {0.28f, {30, 0, 0}}});
        KeyLeg(walk, "R", {{0, {30, 0, 0}}, {0.28f, {-30, 0, 0}}});
        return walk.Build();
    }();
    return clip;
}

// Flattens the eyes to a tenth of their height at 0.08 and opens them by 0.2. The clip doesn't
// loop, so its last key restates full size.
ClipRef BlinkClip() {
    static const ClipRef clip =
        kit::ClipBuilder("Blink", 0.2f)
            .Scale("Body/Head/Eyes", {{0, {1, 1, 1}}, {0.08f, {1.1f, 0.1f, 1}}, {0.2f, {1, 1, 1}}})
            .Build();
    return clip;
}

// Returns the builder unfinished, so that a caller can add to it before Build. The blink is on a
// layer limited to the eyes and so runs alongside both idling and walking.
kit::GraphBuilder CharacterGraph() {
    kit::GraphBuilder graph;
    graph.Float("Speed").Trigger("Blink");
    graph.Layer("Base")
        .State("Idle", IdleClip())
        .State("Walk", WalkClip())
        .When("Idle", "Walk", {Condition::Greater("Speed", kWalkSpeed)}, 0.15f)
        .When("Walk", "Idle", {Condition::Less("Speed", kWalkSpeed)}, 0.2f);
    graph.Layer("Face", {"Body/Head/Eyes"})
        .State("Open", nullptr)
        .State("Blink", BlinkClip())
        .After("Open", "Blink", 0.02f, 3.2f)
        .After("Blink", "Open", 0.02f)
        .FromAny("Blink", {Condition::Trigger("Blink")}, 0.02f);
    return graph;
}

Object& AddCharacter(Object& root, const CharacterLook& look) {
    // One graph for every character added this way. As the pointer stays the same, FacingForward
    // finds its turned copy again instead of making a new one per character.
    static const GraphRef graph = CharacterGraph().Build();
    return AddCharacter(root, look, graph);
}

namespace {

// Meshed once per look and kept for the process: characters are in nearly every scene, and meshing one costs more
// than the rest of a room. The outfit is not part of the model.
const kit::Model& CachedCharacterModel(const CharacterLook& look) {
    using Key = std::pair<std::string, std::vector<float>>;
    // The key holds the name and 30 floats: six colours of four channels, then six further values.
    // A look field that changes the mesh has to be added here, or two looks differing only in that
    // field would share whichever model was made first.
    Key key{look.name, {}};
    for (const Color& color : {look.skin, look.hair_color, look.shirt, look.trousers, look.shoes, look.hat_color}) {
        key.second.insert(key.second.end(), {color.r, color.g, color.b, color.a});
    }
    key.second.insert(key.second.end(),
                      {static_cast<float>(look.hair), static_cast<float>(look.ears), static_cast<float>(look.hat),
                       static_cast<float>(look.tail), look.robot ? 1.f : 0.f, look.belly});
    static std::map<Key, kit::Model> made;
    auto found = made.find(key);
    if (found == made.end()) found = made.emplace(std::move(key), CharacterModel(look)).first;
    // The reference stays valid as more looks are added, since a std::map doesn't move its
    // elements and nothing is erased here.
    return found->second;
}

}  // namespace

Object& AddCharacter(Object& root, const CharacterLook& look, GraphRef graph) {
    return AddCharacter(root, CachedCharacterModel(look), look, std::move(graph));
}

// The model must have a "Body" part, as the result of Find is used unchecked. This sets only the
// resting turn: a clip that keys Body's rotation, as Walk does, replaces it, so the graph has to
// go through FacingForward as well.
void FaceForward(Object& root) { root.Find("Body")->SetLocalRotation(Euler(0, 180, 0)); }

// Returns a copy of the graph whose clips carry the half turn on "Body". Copies are remembered by
// source pointer, and the map holds on to the source, so its address can't be reused by another
// graph. Pass only unturned graphs: a result handed back in isn't recognised and would be turned
// again. Null gives null.
GraphRef FacingForward(const GraphRef& graph) {
    static std::map<GraphRef, GraphRef> made;
    if (!graph) return graph;
    if (const auto found = made.find(graph); found != made.end()) return found->second;
    // Euler turns are Ry * Rx * Rz, so the half turn before a keyed turn adds to its y alone.
    const auto turned = [](const Track& track) {
        // A half turn about y negates x and z and leaves the height alone: a position key of (0.1,
        // 0.3, 0.2) becomes (-0.1, 0.3, -0.2). The slopes are negated too, or the curve would bend
        // the wrong way between its keys. For yaw the slopes stay, since a constant is added: a
        // turn of (4, 0, -4) becomes (4, 180, -4).
        const bool swapped = track.channel == Channel::PositionX || track.channel == Channel::PositionZ;
        const bool yaw = track.channel == Channel::RotationY;
        std::vector<Curve::Key> keys = track.curve.keys();
        for (Curve::Key& key : keys) {
            if (yaw) key.value += 180;
            if (swapped) key = {key.time, -key.value, -key.slope_in, -key.slope_out};
        }
        return Curve(std::move(keys));
    };
    std::map<ClipRef, ClipRef> clips;
    const auto facing = [&](const ClipRef& clip) {
        // A new entry starts out null, which means not copied yet. States that share a clip thus
        // go on sharing a single copy.
        ClipRef& copy = clips[clip];
        if (copy) return copy;
        auto made_clip = std::make_shared<Clip>(clip->name(), clip->loops() ? ClipWrap::Loop : ClipWrap::Once);
        // The length is passed on explicitly because a clip can run past its last key: Walk lasts
        // 0.56 and its last key is at 0.42.
        made_clip->SetLength(clip->Length());
        for (const Track& track : clip->tracks()) {
            if (track.channel == Channel::Property) {
                made_clip->Property(track.path, track.component, track.property, track.curve, track.interpolation);
            } else {
                // Only the track path "Body" itself is turned. Parts below it, such as
                // "Body/Head", are keyed relative to their parent and come round with it.
                made_clip->Key(track.path, track.channel, track.path == "Body" ? turned(track) : track.curve,
                               track.interpolation);
            }
        }
        for (const ClipEvent& event : clip->events()) made_clip->Event(event);
        copy = made_clip;
        return copy;
    };
    // Works on a copy, as the source graph may be in use by others. Only the clip pointers change;
    // the layers, states and transitions stay as they were.
    AnimatorGraph turned_graph = *graph;
    for (AnimatorLayer& layer : turned_graph.layers) {
        for (AnimatorState& state : layer.states) {
            if (state.clip) state.clip = facing(state.clip);
        }
    }
    return made.emplace(graph, std::make_shared<const AnimatorGraph>(std::move(turned_graph))).first->second;
}

// The overload the others end in. The model must contain "Body" and "Body/ArmR/HandR", both looked
// up unchecked, so AddModel has to come first. The graph is turned before the robot face is added
// to it, and the animator is attached once the face, wardrobe and tools are in place.
Object& AddCharacter(Object& root, const kit::Model& model, const CharacterLook& look, GraphRef graph) {
    kit::AddModel(root, model);
    FaceForward(root);
    graph = FacingForward(graph);
    if (look.robot) {
        AddRobotFace(root);
        graph = WithRobotFace(graph);
    }
    AddWardrobe(root, look);
    AddTools(*root.Find("Body/ArmR/HandR"));
    kit::AddAnimator(root, std::move(graph));
    root.Add<kit::Footsteps>();
    return root;
}

// Fields not named here keep CharacterLook's defaults. The tuft is drawn only while the hat is
// None.
CharacterLook Pip() {
    return {.name = "Pip",
            .skin = p::kSkinMedium,
            .hair_color = p::kHairBrown,
            .shirt = p::kOrange,
            .trousers = p::kBlue,
            .shoes = p::kRed,
            .hair = Hair::Tuft};
}

namespace {

void BuildWalkingPip(Object& root) {
    // Turns the root half way round on top of the half turn AddCharacter gives the Body. The two
    // cancel out, so the character faces -z again, as the bare model does.
    root.SetLocalEuler({0, 180, 0});
    AddCharacter(root, Pip());
    Animator& animator = *root.Get<Animator>();
    // Speed has to be set along with Play: with a Speed below kWalkSpeed the graph would fade from
    // Walk back to Idle. Both need the Animator that AddCharacter has just attached.
    animator.SetFloat("Speed", 1);
    // Caught in mid-stride, where the legs are furthest apart.
    animator.Play("Walk", 0, 0.05f);
}

const kit::ShowcaseModel kShowcases[] = {
    {"character-pip",
     [](Object& root) {
         root.SetLocalEuler({0, 180, 0});
         AddCharacter(root, Pip());
     }},
    {"character-pip-walking", BuildWalkingPip},
};

}  // namespace

}  // namespace models
