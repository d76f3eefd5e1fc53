/*
 * Keeps the table of the town's inhabitants and turns an entry into a figure in the scene. An
 * entry's look makes the character model, and its trade then adds hats, aprons and things to carry
 * to that model's parts. ModelOf keeps one finished model for each id, which AddInhabitant puts on
 * an object with the animator graph and, for some trades, a tool switched on in the right hand.
 * BuildInhabitantsAhead does the meshing early, so that it need not happen when the figures are
 * added. The line-up and single figures at the end are for the showcase.
 */
#include "content/models/townsfolk.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "content/kit/showcase.h"
#include "content/models/characters.h"
#include "engine/animation/animator.h"

namespace models {

using namespace engine;
namespace p = kit::palette;

namespace {

// Model-space landmarks of the rig: the head's centre and radius, the crown, the left hand.
constexpr Vec3 kHeadCentre{0, 0.76f, 0};
// 0.25 above the head's centre. Hats start a few centimetres lower, so that they sit down over the
// head and leave no gap. The face looks along -z and the left hand is at +x.
constexpr float kCrown = 1.01f;

// A wider belly pushes the arms outward: belly 1 puts the hand at x = 0.235, the Mayor's 1.35 at
// 0.2875.
Vec3 LeftHand(float belly) { return {0.15f * belly + 0.085f, 0.28f, 0}; }
Vec3 RightHand(float belly) { return {-0.15f * belly - 0.085f, 0.28f, -0.02f}; }

const Color kWhite = p::Lighten(p::kCream, 0.5f);

// The profile is pairs of distance from the axis and height. It starts and ends on the axis, so
// the turned shape is closed: flat below and rising from 0.025 at the edge to 0.045 in the middle.
void Brim(kit::PartBuilder& head, float y, float radius, Color color) {
    const Vec2 brim[] = {{0, 0}, {radius, 0}, {radius, 0.025f}, {0, 0.045f}};
    head.Lathe(brim, 16).At({0, y, 0.02f}).Color(color);
}

void Beard(kit::PartBuilder& face, Color color) {
    face.Blob({0.17f, 0.13f, 0.09f}, 0.2f, 10).At({0, 0.58f, -0.17f}).Color(color);
}

// A present with a ribbon, standing on a point.
void Present(kit::PartBuilder& part, Vec3 at, float size, Color box, Color ribbon) {
    part.Box({size, size, size}, 0.02f).At(at).Color(box);
    // Both ribbons are 0.01 larger than the box, so that their faces lie just outside its own and
    // do not flicker against them.
    part.Box({size + 0.01f, size + 0.01f, size * 0.22f}, 0).At(at).Color(ribbon);
    part.Box({size * 0.22f, size + 0.01f, size + 0.01f}, 0).At(at).Color(ribbon);
    // The two loops of the bow, mirrored in place and tilt by side.
    for (float side : {-1.f, 1.f}) {
        part.Ellipsoid({size * 0.28f, size * 0.16f, size * 0.12f}, 6)
            .At(at + Vec3{side * size * 0.2f, size * 0.6f, 0})
            .Turn({0, 0, side * 30})
            .Color(ribbon);
    }
}

// Adds the trade's shapes to parts of an existing character model. Places are in model space
// whichever part takes the shape, and the part decides what it moves with. The look must be the
// one the model was made from, since its belly places the hands and sizes the aprons.
void AddTrade(kit::Model& m, const CharacterLook& look, Trade trade) {
    // What the trade puts on the head throws no shadow, as the hair does not.
    kit::PartBuilder& head = m.Part("Body/Head/Face");
    kit::PartBuilder& body = m.Part("Body");
    kit::PartBuilder& left = m.Part("Body/ArmL");
    // Shapes here share the hand with the tool from TradeTool. The trades that use this part,
    // Baker and Shopper, therefore have no tool there.
    kit::PartBuilder& right = m.Part("Body/ArmR/HandR");
    const Vec3 hand = LeftHand(look.belly);
    const Vec3 grip = RightHand(look.belly);
    switch (trade) {
        case Trade::None: break;
        case Trade::Mayor: {
            Brim(head, kCrown - 0.02f, 0.33f, p::kInk);
            head.Ellipsoid({0.21f, 0.15f, 0.21f}, 12).At({0, kCrown + 0.05f, 0.02f}).Color(p::kInk);
            // The band's radius of 0.215 is just over the crown's 0.21, so that it shows round the
            // hat.
            const Vec2 band[] = {{0, 0}, {0.215f, 0}, {0.215f, 0.06f}, {0, 0.06f}};
            head.Lathe(band, 16).At({0, kCrown - 0.01f, 0.02f}).Color(p::kRed);
            // A handlebar moustache: each half follows the cheek round and lifts at its tip.
            for (float side : {-1.f, 1.f}) {
                // Multiplying both the turn and the x position by side makes the halves mirror
                // images.
                head.Ellipsoid({0.075f, 0.032f, 0.035f}, 8)
                    .Turn({0, -20 * side, 14 * side})
                    .At({side * 0.062f, 0.665f, -0.245f})
                    .Color(look.hair_color);
            }
            // A chain tipped forward over the chest, with the ball as its pendant at the low
            // front.
            body.Torus(0.13f, 0.015f, 14, 5).At({0, 0.47f, -0.06f}).Turn({70, 0, 0}).Color(p::kYellow);
            body.Ball(0.04f, 8).At({0, 0.36f, -0.14f}).Color(p::kYellow);
            break;
        }
        case Trade::Woodcutter: {
            // This profile is open at the bottom, where it is widest; the thick ring at the same
            // height hides the edge.
            const Vec2 beanie[] = {{0, 0.2f}, {0.17f, 0.17f}, {0.26f, 0.06f}, {0.27f, 0}};
            head.Lathe(beanie, 14).At({0, 0.9f, 0.02f}).Color(p::kRed);
            head.Torus(0.25f, 0.04f, 16, 6).At({0, 0.9f, 0.02f}).Color(p::Lighten(p::kRed, 0.3f));
            head.Ball(0.075f, 8).At({0, 1.14f, 0.02f}).Color(p::kCream);
            Beard(head, look.hair_color);
            // This axe is part of the arm's mesh and cannot be switched off, unlike the tools
            // TradeTool names.
            left.Box({0.06f, 0.36f, 0.06f}, 0.02f).At(hand + Vec3{0.02f, 0.02f, -0.06f}).Color(p::kWood);
            left.Box({0.2f, 0.1f, 0.04f}, 0.02f).At(hand + Vec3{0.02f, 0.2f, -0.06f}).Color(p::kStone);
            break;
        }
        case Trade::Gardener: {
            // Five petals 72 degrees apart on a circle of 0.05, standing upright to face the
            // front.
            for (int i = 0; i < 5; ++i) {
                const float a = glm::radians(72.f * static_cast<float>(i));
                head.Ball(0.045f, 6)
                    .At(Vec3{-0.22f, 0.93f, -0.05f} + Vec3{0.05f * std::cos(a), 0.05f * std::sin(a), 0})
                    .Color(p::kPink);
            }
            // 0.04 further forward than the petals, so that the flower's middle is not buried in
            // them.
            head.Ball(0.035f, 6).At({-0.22f, 0.93f, -0.09f}).Color(p::kYellow);
            body.Box({0.26f * look.belly, 0.24f, 0.04f}, 0.04f)
                .At({0, 0.33f, -0.14f * look.belly})
                .Color(p::kLeafGreen);
            // The can reaches from 0.14 below the hand up to the hand. The spout leaves it 0.06
            // below the hand and rises forward to the level of the rim, as a real one must.
            const Vec2 can[] = {{0, 0}, {0.08f, 0}, {0.085f, 0.14f}, {0, 0.14f}};
            left.Lathe(can, 10).At(hand + Vec3{0.04f, -0.14f, 0}).Color(p::kTeal);
            const Vec3 spout[] = {hand + Vec3{0.04f, -0.06f, -0.06f}, hand + Vec3{0.04f, 0.0f, -0.18f}};
            left.Tube(spout, 0.02f, 0.015f, 6).Color(p::kTeal);
            break;
        }
        case Trade::Captain: {
            head.Ellipsoid({0.27f, 0.09f, 0.27f}, 12).At({0, kCrown - 0.02f, 0.02f}).Color(kWhite);
            head.Box({0.5f, 0.06f, 0.5f}, 0.03f).At({0, kCrown - 0.06f, 0.02f}).Color(p::kBlue).Flatness(1);
            head.Ellipsoid({0.17f, 0.02f, 0.1f}, 8).At({0, kCrown - 0.08f, -0.24f}).Color(p::kInk);
            head.Ball(0.035f, 6).At({0, kCrown - 0.04f, -0.25f}).Color(p::kYellow);
            // White whatever the look says; the hair colour of the table's captain is cream.
            Beard(head, kWhite);
            break;
        }
        case Trade::Baker: {
            const Vec2 band[] = {{0, 0}, {0.2f, 0}, {0.22f, 0.16f}, {0, 0.16f}};
            head.Lathe(band, 14).At({0, kCrown - 0.05f, 0.02f}).Color(kWhite);
            // The puffed top is wider than the band below it, 0.27 against 0.22, and overlaps the
            // band's upper end.
            head.Blob({0.27f, 0.16f, 0.25f}, 0.25f, 10).At({0, kCrown + 0.17f, 0.02f}).Color(kWhite);
            // An apron over the tummy, with its string round the neck.
            body.Ellipsoid({0.12f * look.belly, 0.12f, 0.025f}, 10)
                .At({0, 0.36f, -0.165f * look.belly})
                .Turn({-12, 0, 0})
                .Color(kWhite);
            body.Torus(0.09f, 0.01f, 10, 4).At({0, 0.5f, -0.05f}).Turn({60, 0, 0}).Color(kWhite);
            // A rolling pin: a capsule stands along y, so the quarter turn about z lays it across
            // the fist.
            right.Capsule(0.035f, 0.34f, 8).At(grip + Vec3{0, 0, -0.05f}).Turn({0, 0, 90}).Color(p::kWood);
            break;
        }
        case Trade::Racer: {
            // Placed from the head's centre rather than the crown, as the helmet wraps the whole
            // head: its radii of 0.27 to 0.29 clear the head's 0.25.
            head.Ellipsoid({0.29f, 0.27f, 0.29f}, 14).At(kHeadCentre + Vec3{0, 0.06f, 0.03f}).Color(p::kRed);
            head.Box({0.06f, 0.04f, 0.6f}, 0.02f).At(kHeadCentre + Vec3{0, 0.33f, 0.02f}).Color(kWhite);
            for (float side : {-1.f, 1.f}) {
                head.Torus(0.06f, 0.018f, 10, 5)
                    .At(kHeadCentre + Vec3{side * 0.08f, 0.17f, -0.25f})
                    .Turn({90, 0, 0})
                    .Color(p::kYellow);
                // The glass lies 0.01 in front of its ring, so that the helmet's shell does not
                // cover it.
                head.Ellipsoid({0.05f, 0.05f, 0.015f}, 8)
                    .At(kHeadCentre + Vec3{side * 0.08f, 0.17f, -0.26f})
                    .Color(p::kWindow);
            }
            left.Box({0.035f, 0.26f, 0.035f}, 0.015f).At(hand + Vec3{0.02f, 0.06f, -0.04f}).Color(p::kStone);
            left.Torus(0.045f, 0.018f, 10, 5).At(hand + Vec3{0.02f, 0.2f, -0.04f}).Turn({0, 90, 0}).Color(p::kStone);
            break;
        }
        case Trade::Fueller: {
            left.Box({0.16f, 0.2f, 0.08f}, 0.03f).At(hand + Vec3{0.04f, -0.12f, 0}).Color(p::kRed);
            left.Torus(0.04f, 0.012f, 10, 5).At(hand + Vec3{0.04f, 0.0f, 0}).Turn({0, 90, 0}).Color(p::kInk);
            left.Cone(0.025f, 0.07f, 6).At(hand + Vec3{0.1f, -0.02f, -0.03f}).Turn({0, 0, -40}).Color(p::kYellow);
            // The belt grows with the belly in width and depth but keeps its height; without that
            // a stout body would swallow it.
            body.Box({0.34f * look.belly, 0.05f, 0.3f * look.belly}, 0.02f).At({0, 0.36f, 0}).Color(p::kYellow);
            break;
        }
        case Trade::Lifeguard: {
            Brim(head, kCrown - 0.05f, 0.42f, p::kYellow);
            head.Ellipsoid({0.2f, 0.1f, 0.2f}, 12).At({0, kCrown, 0.02f}).Color(p::kYellow);
            head.Torus(0.2f, 0.02f, 16, 5).At({0, kCrown - 0.03f, 0.02f}).Color(p::kRed);
            for (int i = 0; i < 4; ++i) {
                const float a = 90.f * static_cast<float>(i);
                left.Torus(0.13f, 0.045f, 6, 6)
                    .At(hand + Vec3{0.06f, -0.05f, 0})
                    .Turn({0, 90, a})
                    .Color(i % 2 ? kWhite : p::kRed);
            }
            break;
        }
        case Trade::Tennis: {
            // A sweatband just below the crown, leaving the hair above it in view.
            head.Torus(0.255f, 0.035f, 16, 6).At({0, 0.86f, 0.0f}).Color(p::kRed);
            left.Torus(0.05f, 0.025f, 10, 5).At(hand + Vec3{-0.01f, 0.06f, 0}).Turn({0, 0, 90}).Color(kWhite);
            // The ball goes in the left hand because TradeTool puts the racket in the right.
            left.Ball(0.06f, 8).At(hand + Vec3{0.02f, -0.02f, -0.05f}).Color(p::Lighten(p::kYellow, 0.2f));
            break;
        }
        case Trade::Bather: {
            for (int ring = 0; ring < 3; ++ring) {
                // A wound towel: the rings shrink from 0.25 to 0.19 and 0.13 while they rise by
                // 0.08 and tip 6 degrees more each time. The rise is less than a roll's thickness
                // of 0.14, so no gap opens between them.
                const float r = 0.25f - 0.06f * static_cast<float>(ring);
                head.Torus(r, 0.07f, 14, 6)
                    .At({0, 0.93f + 0.08f * static_cast<float>(ring), 0.03f})
                    .Turn({static_cast<float>(ring) * 6, 0, 0})
                    .Color(p::Lighten(p::kBlue, 0.35f));
            }
            // A bath duck in three shapes: body, head, and a beak whose cone is turned to point
            // forward.
            left.Ellipsoid({0.07f, 0.055f, 0.08f}, 8).At(hand + Vec3{0.03f, 0.0f, -0.05f}).Color(p::kYellow);
            left.Ball(0.045f, 8).At(hand + Vec3{0.03f, 0.07f, -0.09f}).Color(p::kYellow);
            left.Cone(0.02f, 0.04f, 6).At(hand + Vec3{0.03f, 0.07f, -0.14f}).Turn({-90, 0, 0}).Color(p::kOrange);
            break;
        }
        case Trade::Shopper: {
            for (float side : {-1.f, 1.f}) {
                head.Ellipsoid({0.075f, 0.055f, 0.02f}, 10).At({side * 0.09f, 0.8f, -0.245f}).Color(p::kInk);
            }
            // The bridge joins the two dark lenses and sits slightly in front of them.
            head.Box({0.06f, 0.02f, 0.02f}, 0).At({0, 0.81f, -0.25f}).Color(p::kPink);
            left.Box({0.18f, 0.2f, 0.07f}, 0.02f).At(hand + Vec3{0.05f, -0.16f, 0}).Color(p::kPink);
            left.Torus(0.05f, 0.012f, 10, 5).At(hand + Vec3{0.05f, -0.03f, 0}).Color(p::kPurple);
            right.Box({0.16f, 0.18f, 0.07f}, 0.02f).At(grip + Vec3{-0.05f, -0.16f, 0}).Color(p::kTeal);
            break;
        }
        case Trade::Magician: {
            Brim(head, kCrown - 0.04f, 0.32f, p::kPurple);
            // The hat widens from 0.19 to 0.2 over its height. The ring of 0.195 added next is
            // half sunk in its side and reads as a band.
            const Vec2 tall[] = {{0, 0}, {0.19f, 0}, {0.2f, 0.32f}, {0, 0.32f}};
            head.Lathe(tall, 14).At({0, kCrown - 0.03f, 0.02f}).Color(p::kPurple);
            head.Torus(0.195f, 0.02f, 14, 5).At({0, kCrown + 0.03f, 0.02f}).Color(p::kYellow);
            for (float side : {-1.f, 1.f}) {
                // Five-sided cones turned to point forward, so that from the front they show as
                // small pointed badges.
                head.Cone(0.035f, 0.08f, 5)
                    .At({side * 0.1f, kCrown + 0.2f, -0.18f})
                    .Turn({-90, 0, 0})
                    .Color(p::kYellow);
            }
            Present(left, hand + Vec3{0.06f, -0.08f, -0.04f}, 0.16f, p::kTeal, p::kPink);
            break;
        }
        case Trade::Granny: {
            for (float side : {-1.f, 1.f}) {
                head.Torus(0.06f, 0.012f, 12, 5).At({side * 0.085f, 0.79f, -0.24f}).Turn({90, 0, 0}).Color(p::kYellow);
            }
            body.Box({0.36f * look.belly, 0.2f, 0.3f * look.belly}, 0.08f).At({0, 0.43f, 0}).Color(p::kPurple);
            // The stick runs from the hand at height 0.28 down by 0.27, ending at 0.01, just at
            // the ground. A change to the hand's height needs a new length here.
            const Vec3 stick[] = {hand + Vec3{0.02f, 0.04f, -0.04f}, hand + Vec3{0.04f, -0.27f, -0.06f}};
            left.Tube(stick, 0.02f, 0.02f, 6).Color(p::kBark);
            left.Torus(0.04f, 0.018f, 10, 5).At(hand + Vec3{0.0f, 0.07f, -0.04f}).Turn({0, 90, 0}).Color(p::kBark);
            break;
        }
    }
}

// The tool in the right hand that a trade shows.
const char* TradeTool(Trade trade) {
    // Null means an empty hand. A name must match a child of HandR exactly: AddInhabitant looks it
    // up by name and shows nothing when it is not found.
    switch (trade) {
        case Trade::Captain: return "FishingRod";
        case Trade::Tennis: return "Racket";
        case Trade::Gardener: return "Net";
        default: return nullptr;
    }
}

// One look goes to both steps, which keeps the trade's shapes fitted to the body's belly.
kit::Model InhabitantModel(const Inhabitant& inhabitant) {
    kit::Model m = CharacterModel(inhabitant.look);
    AddTrade(m, inhabitant.look, inhabitant.trade);
    return m;
}

}  // namespace

// Each entry holds the id that code looks up, the name to show, the look and the trade. Ids must
// be unique, since searches stop at the first match, and they need not resemble the trade:
// "Fisherman" is a Captain and "Mechanic" a Racer. Looks with Hair::None belong to trades that
// cover the head, so no hair pokes through; their hair colour still counts where the trade adds a
// moustache or a beard. Fields left out keep the defaults of CharacterLook.
const std::vector<Inhabitant>& Inhabitants() {
    static const std::vector<Inhabitant> all = {
        {"Mayor",
         "Mayor Bloom",
         {.name = "Mayor",
          .skin = p::kSkinLight,
          .hair_color = p::kHairBrown,
          .shirt = p::kPurple,
          .trousers = p::kInk,
          .shoes = p::kInk,
          .hair = Hair::None,
          .belly = 1.35f},
         Trade::Mayor},
        {"Woodcutter",
         "Bram",
         {.name = "Woodcutter",
          .skin = p::kSkinMedium,
          .hair_color = p::kOrange,
          .shirt = p::kRed,
          .trousers = p::kBlue,
          .shoes = p::kBark,
          .hair = Hair::None,
          .belly = 1.2f},
         Trade::Woodcutter},
        {"Gardener",
         "Pip",
         {.name = "Gardener",
          .skin = p::kSkinMedium,
          .hair_color = p::kHairBrown,
          .shirt = p::kOrange,
          .trousers = p::kBlue,
          .shoes = p::kRed,
          .hair = Hair::Pigtails},
         Trade::Gardener},
        {"Neighbour",
         "Rosie",
         {.name = "Neighbour",
          .skin = p::kSkinLight,
          .hair_color = p::kCream,
          .shirt = p::kPink,
          .trousers = p::kPurple,
          .shoes = p::kYellow,
          .hair = Hair::Bob,
          .ears = Ears::Long,
          .belly = 1.2f},
         Trade::None},
        {"Kitty",
         "Milo",
         {.name = "Kitty",
          .skin = p::kCream,
          .hair_color = p::kOrange,
          .shirt = p::kTeal,
          .trousers = p::kBlue,
          .shoes = p::kRed,
          .hair = Hair::Spiky,
          .ears = Ears::Cat,
          .tail = Tail::Cat},
         Trade::None},
        {"Granny",
         "Nana Plum",
         {.name = "Granny",
          .skin = p::kSkinDark,
          .hair_color = p::Lighten(p::kStone, 0.4f),
          .shirt = p::kPink,
          .trousers = p::kPurple,
          .shoes = p::kBark,
          .hair = Hair::Bun,
          .belly = 1.15f},
         Trade::Granny},
        {"Fisherman",
         "Captain Gill",
         {.name = "Fisherman",
          .skin = p::kSkinLight,
          .hair_color = p::kCream,
          .shirt = p::kBlue,
          .trousers = p::kInk,
          .shoes = p::kBark,
          .hair = Hair::None,
          .belly = 1.25f},
         Trade::Captain},
        {"Baker",
         "Auntie Bun",
         {.name = "Baker",
          .skin = p::kSkinMedium,
          .hair_color = p::kHairBrown,
          .shirt = p::kPink,
          .trousers = p::kBlue,
          .shoes = p::kRed,
          .hair = Hair::None,
          .belly = 1.35f},
         Trade::Baker},
        {"Mechanic",
         "Zoom",
         {.name = "Mechanic",
          .skin = p::kSkinDark,
          .hair_color = p::kInk,
          .shirt = p::kBlue,
          .trousers = p::kBlue,
          .shoes = p::kRed,
          .hair = Hair::None},
         Trade::Racer},
        {"Refueller",
         "Flo",
         {.name = "Refueller",
          .skin = p::kSkinLight,
          .hair_color = p::kRed,
          .shirt = p::kOrange,
          .trousers = p::kTeal,
          .shoes = p::kInk,
          .hat_color = p::kTeal,
          .hair = Hair::Ponytail,
          .hat = Hat::Cap},
         Trade::Fueller},
        {"Waterkeeper",
         "Marina",
         {.name = "Waterkeeper",
          .skin = p::kSkinMedium,
          .hair_color = p::kHairBlond,
          .shirt = p::kRed,
          .trousers = p::kYellow,
          .shoes = p::kYellow,
          .hair = Hair::Bob},
         Trade::Lifeguard},
        {"Sportsman",
         "Ace",
         {.name = "Sportsman",
          .skin = p::kSkinDark,
          .hair_color = p::kInk,
          .shirt = kWhite,
          .trousers = p::kBlue,
          .shoes = p::kRed,
          .hair = Hair::Curly},
         Trade::Tennis},
        {"Bathman",
         "Mr Bubbles",
         {.name = "Bathman",
          .skin = p::kSkinLight,
          .hair_color = p::kHairBrown,
          .shirt = p::Lighten(p::kTeal, 0.3f),
          .trousers = p::kBlue,
          .shoes = p::kPink,
          .hair = Hair::None,
          .belly = 1.3f},
         Trade::Bather},
        {"MallGirl",
         "Tilly",
         {.name = "MallGirl",
          .skin = p::kSkinLight,
          .hair_color = p::kPurple,
          .shirt = p::kPink,
          .trousers = p::kPurple,
          .shoes = p::kPink,
          .hair = Hair::Ponytail},
         Trade::Shopper},
        {"HideNSeeker",
         "Peek",
         {.name = "HideNSeeker",
          .skin = p::kSkinMedium,
          .hair_color = p::kHairBlond,
          .shirt = p::kPurple,
          .trousers = p::kInk,
          .shoes = p::kYellow,
          .hair = Hair::None},
         Trade::Magician},
    };
    return all;
}

// The id must match exactly, capitals included. The reference stays good for the rest of the run,
// as the list is built once and never changed.
const Inhabitant& FindInhabitant(std::string_view id) {
    for (const Inhabitant& inhabitant : Inhabitants()) {
        if (inhabitant.id == id) return inhabitant;
    }
    // An unknown id is a mistake in the caller, so it throws rather than return a stand-by figure.
    throw std::out_of_range("no inhabitant " + std::string(id));
}

namespace {

// Meshed once for the process.
const kit::Model& ModelOf(const Inhabitant& inhabitant) {
    // One slot for each entry, in list order and empty until first asked for. The models sit
    // behind pointers and the vector never grows, so references handed out stay valid.
    static std::vector<std::unique_ptr<kit::Model>> models(Inhabitants().size());
    // Found by id and not by address, so a copy of an entry works too. The look of the first one
    // asked for fixes the model kept under that id.
    std::size_t index = 0;
    while (index < Inhabitants().size() && Inhabitants()[index].id != inhabitant.id) ++index;
    if (index == Inhabitants().size()) throw std::out_of_range("not a town inhabitant");
    if (!models[index]) models[index] = std::make_unique<kit::Model>(InhabitantModel(inhabitant));
    return *models[index];
}

}  // namespace

// Covers the body models and also the wardrobe, whose items are fitted to a belly: each inhabitant
// asks for 5 times kItemsPerCategory items at its own size.
void BuildInhabitantsAhead() {
    for (const Inhabitant& inhabitant : Inhabitants()) {
        ModelOf(inhabitant).BuildAhead();
        for (int category = 0; category < 5; ++category) {
            for (int index = 0; index < kItemsPerCategory; ++index)
                WardrobeItem(category, index, inhabitant.look.belly).BuildAhead();
        }
    }
}

// Makes root itself the inhabitant and returns it for chaining. Throws when the inhabitant's id is
// not in the list.
Object& AddInhabitant(Object& root, const Inhabitant& inhabitant) {
    // Must come first: the hand searched below and the Animator fetched after it, which is used
    // without a test, are expected to exist by then.
    AddCharacter(root, ModelOf(inhabitant), inhabitant.look, PlayerGraphRef());
    if (const char* tool = TradeTool(inhabitant.trade)) {
        // AddTools leaves the tools inactive, so only the trade's own one is switched on here.
        if (const Ref<Object> held = root.Find(std::string("Body/ArmR/HandR/") + tool)) held->SetActive(true);
    }
    // Only the drawing reads an inhabitant's limbs, so they need not move out of every view.
    root.Get<Animator>()->posed_while_seen = kInhabitantReach;
    return root;
}

namespace {

// Rows of eight, centred on x = 0: the columns run from -3.15 to 3.15 in steps of 0.9. Entry 10,
// for example, falls in row 1, column 2, and stands at x = -1.35, z = 1.1.
void BuildLineUp(Object& root) {
    const auto& all = Inhabitants();
    const int count = static_cast<int>(all.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / 8;
        const int column = i % 8;
        Object& one = root.AddChild(std::string(all[i].id),
                                    {(static_cast<float>(column) - 3.5f) * 0.9f, 0, static_cast<float>(row) * 1.1f});
        // Figures look along -z, so half a turn makes them face +z.
        one.SetLocalEuler({0, 180, 0});
        AddInhabitant(one, all[i]);
    }
}

// The single figures are looked up by id only when they are built, so a renamed id compiles and
// then throws from FindInhabitant.
const kit::ShowcaseModel kShowcases[] = {
    {"townsfolk", BuildLineUp},
    {"townsfolk-baker",
     [](Object& root) {
         root.SetLocalEuler({0, 180, 0});
         AddInhabitant(root, FindInhabitant("Baker"));
     }},
    {"townsfolk-fisherman",
     [](Object& root) {
         root.SetLocalEuler({0, 180, 0});
         AddInhabitant(root, FindInhabitant("Fisherman"));
     }},
    {"townsfolk-mayor",
     [](Object& root) {
         root.SetLocalEuler({0, 180, 0});
         AddInhabitant(root, FindInhabitant("Mayor"));
     }},
};

}  // namespace

}  // namespace models
