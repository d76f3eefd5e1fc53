// The wardrobe: four items in each of its five categories, written on the rig's rest pose so that one set fits
// every character. Tops and pants follow the build; legwear has "L" and "R" parts at the hips that the clips swing.

#include <array>
#include <map>
#include <string>
#include <utility>

#include "content/kit/showcase.h"
#include "content/models/character_rig.h"
#include "content/models/characters.h"
#include "engine/core/object.h"

namespace models {

using namespace engine;
namespace p = kit::palette;

namespace {

// Rows follow the category numbers used throughout: hats, glasses, tops, pants, shoes. A name's
// place in its row is the index the builders switch on, and the same text names the model, the
// child object in AddWardrobe and the path in LegWearNames. Reordering a row without its switch
// would put the wrong name on an item.
constexpr std::array<std::array<const char*, kItemsPerCategory>, 5> kNames = {{
    {"Crown", "PartyHat", "Beanie", "SunHat"},
    {"RoundGlasses", "StarShades", "HeartShades", "Goggles"},
    {"StarTee", "Stripes", "Cape", "Scarf"},
    {"Shorts", "Tutu", "Cords", "Dungarees"},
    {"Sneakers", "Wellies", "Flippers", "BunnySlippers"},
}};

constexpr float kCrown = 1.0f;  // the top of the head, where hats sit

// The point a leg swings from, used by pants and shoes alike so that both turn about the same
// place. A side of 1 is the "L" part; a belly of 1.25 moves the hip out from 0.075 to about 0.094.
Vec3 Hip(float side, float belly) { return {side * 0.075f * belly, 0.24f, 0}; }

// Heights are given from kCrown, for a head without hair. What the hair or a cap adds is not part
// of the model but is put on the item by AddWardrobe. An index outside 0 to 3 adds nothing.
void Hat(kit::PartBuilder& hat, int index) {
    switch (index) {
        case 0: {
            hat.Lathe(std::array<Vec2, 4>{{{0.15f, 0}, {0.16f, 0.05f}, {0.16f, 0.05f}, {0.15f, 0.11f}}}, 10)
                .At({0, kCrown - 0.07f, 0})
                .Color(p::kYellow);
            // Five points, 72 degrees apart, make a full circle. Each cone starts at 1.03, just
            // under the band's upper edge at 1.04, and with its height of 0.09 ends at 1.12, where
            // its ball sits.
            for (int i = 0; i < 5; ++i) {
                const float a = glm::radians(72.f * static_cast<float>(i));
                hat.Cone(0.045f, 0.09f, 5)
                    .At({0.15f * std::sin(a), kCrown + 0.03f, 0.15f * std::cos(a)})
                    .Color(p::kYellow);
                hat.Ball(0.022f, 5)
                    .At({0.15f * std::sin(a), kCrown + 0.12f, 0.15f * std::cos(a)})
                    .Color(i % 2 ? p::kPink : p::kTeal);
            }
            break;
        }
        case 1:
            hat.Cone(0.13f, 0.36f, 10).At({0, kCrown - 0.06f, 0}).Turn({-8, 0, 6}).Color(p::kPurple);
            // The band needs the same turn as the cone, or it would cut through it at a slant.
            hat.Torus(0.1f, 0.02f, 10, 4).At({0, kCrown + 0.04f, 0.01f}).Turn({-8, 0, 6}).Color(p::kYellow);
            hat.Ball(0.05f, 8).At({0.04f, kCrown + 0.31f, -0.04f}).Color(p::kPink);
            break;
        case 2:
            // Wide and deep enough to hold the hair and its fringe inside.
            hat.Ellipsoid({0.3f, 0.19f, 0.3f}, 10).At({0, kCrown - 0.08f, 0.01f}).Color(p::kRed);
            // At this height the cap is about 0.285 wide. The roll spans 0.23 to 0.3 and so hides
            // the line where the cap would otherwise just stop.
            hat.Torus(0.265f, 0.035f, 10, 4).At({0, kCrown - 0.14f, 0.01f}).Color(p::kCream);
            hat.Blob({0.08f, 0.08f, 0.08f}, 0.25f, 6).At({0, kCrown + 0.1f, 0.02f}).Color(p::kCream);
            break;
        case 3:
            // Its crown as wide as the hair, which would show through a narrower one.
            hat.Cone(0.42f, 0.07f, 10).At({0, kCrown - 0.12f, 0.02f}).Turn({-6, 0, 0}).Color(p::kSand);
            hat.Ellipsoid({0.275f, 0.15f, 0.275f}, 10).At({0, kCrown - 0.03f, 0.03f}).Color(p::kSand);
            hat.Torus(0.27f, 0.025f, 10, 3).At({0, kCrown - 0.07f, 0.03f}).Color(p::kPink);
            for (int i = 0; i < 2; ++i) {
                hat.Ball(0.045f, 5)
                    .At({0.17f + 0.06f * i, kCrown - 0.05f + 0.03f * i, -0.2f + 0.04f * i})
                    .Color(i ? p::kYellow : p::kRed);
            }
            break;
    }
}

void Glasses(kit::PartBuilder& glasses, int index) {
    constexpr float y = 0.79f, z = -0.26f;
    const Color colors[] = {p::kRed, p::kInk, p::kPink, p::kTeal};
    // The bridge runs from x 0.03 to -0.03, which is where the round frames end: 0.088 from the
    // middle less a radius of 0.058. The other three styles share it.
    glasses.Capsule(0.011f, 0.06f, 5).At({0.03f, y + 0.01f, z}).Turn({0, 0, 90}).Color(colors[index]);
    for (float side : {-1.f, 1.f}) {
        const Vec3 at{side * 0.088f, y, z};
        switch (index) {
            // A torus lies flat, as the hat bands do, so it is turned upright to face forwards.
            // The star and the heart are outlines that stand upright already.
            case 0: glasses.Torus(0.058f, 0.011f, 8, 3).At(at).Turn({90, 0, 0}).Color(colors[index]); break;
            case 1: glasses.Extrude(kit::StarOutline(5, 0.08f, 0.04f), 0.02f, 0).At(at).Color(colors[index]); break;
            case 2:
                glasses.Extrude(kit::HeartOutline(0.13f, 10), 0.02f, 0)
                    .At(at + Vec3{0, -0.05f, 0})
                    .Color(colors[index]);
                break;
            case 3: glasses.Ellipsoid({0.07f, 0.055f, 0.03f}, 7).At(at).Color(p::Lighten(p::kWater, 0.3f)); break;
        }
        // Arms back to the ears; goggles have a strap instead.
        if (index != 3)
            glasses.Capsule(0.009f, 0.2f, 4)
                .At({side * 0.2f, y + 0.01f, z + 0.02f})
                .Turn({90, 0, 0})
                .Color(colors[index]);
    }
    // Stands outside the loop over the sides because one ring goes round the whole head. Stretched
    // to 1.05 in z it reaches 0.2625, just past the lenses at 0.26.
    if (index == 3) glasses.Torus(0.25f, 0.018f, 10, 3).At({0, y, 0}).Scale({1, 1, 1.05f}).Color(colors[index]);
}

void Top(kit::PartBuilder& top, int index, float belly) {
    const Vec3 chest{0, 0.41f, 0};
    // The build widens a top in x and z but leaves its height alone: a belly of 1.25 gives 0.2225
    // by 0.172 by 0.1975.
    const Vec3 size{0.178f * belly, 0.172f, 0.158f * belly};
    switch (index) {
        case 0:
            top.Ellipsoid(size, 10).At(chest).Color(p::kYellow);
            top.Extrude(kit::StarOutline(5, 0.065f, 0.03f), 0.02f, 0.006f)
                .At({0, 0.42f, -0.145f * belly})
                .Color(p::kRed);
            break;
        case 1:
            top.Ellipsoid(size, 10).At(chest).Color(p::kCream);
            for (int i = 0; i < 2; ++i) {
                // The shirt is about 0.17 wide at both heights, so each ring is half buried and
                // shows as a raised stripe. The squeeze to 0.9 in z follows the shirt, whose depth
                // is 0.89 of its width.
                top.Torus(0.17f * belly, 0.024f, 10, 3)
                    .At({0, 0.36f + 0.09f * i, 0})
                    .Scale({1, 1, 0.9f})
                    .Color(p::kBlue);
            }
            break;
        case 2:
            // A cape from the shoulders that flares behind.
            top.Torus(0.11f * belly, 0.025f, 10, 4).At({0, 0.52f, 0}).Color(p::kRed);
            // A full cone, flattened in z and set back by 0.05. At the hem of a normal build it
            // reaches about 0.177 behind the middle but just 0.077 in front, so it hangs mainly at
            // the back.
            top.Lathe(std::array<Vec2, 3>{{{0.23f, 0}, {0.16f, 0.26f}, {0.1f, 0.3f}}}, 10)
                .At({0, 0.2f, 0.05f})
                .Scale({belly, 1, 0.55f * belly})
                .Color(p::kRed);
            top.Ball(0.03f, 6).At({0.05f, 0.52f, -0.1f}).Color(p::kYellow);
            break;
        case 3:
            top.Torus(0.12f * belly, 0.045f, 10, 4).At({0, 0.53f, 0}).Color(p::kTeal);
            // The hanging end starts at 0.33 and is 0.2 long, so it reaches up into the ring round
            // the neck at 0.53.
            top.Capsule(0.04f, 0.2f, 6).At({-0.08f, 0.33f, -0.14f * belly}).Turn({-10, 0, 8}).Color(p::kTeal);
            for (int i = 0; i < 2; ++i)
                top.Torus(0.05f, 0.012f, 6, 3).At({-0.075f, 0.42f - 0.07f * i, -0.15f * belly}).Color(p::kYellow);
            break;
    }
}

// Legwear: a piece on the hips ("") and one on each leg, in the leg's own swing.
void Pants(kit::Model& m, int index, float belly) {
    // The hips get a part that stays still while the legs swing, so the seat has to overlap the
    // tops of the leg pieces to hide the joint.
    kit::PartBuilder& hips = m.Part("");
    const Vec3 seat{0, 0.27f, 0};
    const Color colors[] = {p::kOrange, p::kPink, p::kPurple, p::kRed};
    switch (index) {
        case 0: hips.Ellipsoid({0.158f * belly, 0.105f, 0.138f * belly}, 8).At(seat).Color(colors[0]); break;
        case 1:
            hips.Lathe(std::array<Vec2, 4>{{{0.14f * belly, 0.11f},
                                            {0.27f * belly, 0.02f},
                                            {0.22f * belly, -0.01f},
                                            {0.13f * belly, 0.03f}}},
                       12)
                .At({0, 0.24f, 0})
                .Color(colors[1]);
            hips.Blob({0.24f * belly, 0.04f, 0.22f * belly}, 0.3f, 10)
                .At({0, 0.25f, 0})
                .Color(p::Lighten(colors[1], 0.4f));
            break;
        case 2: hips.Ellipsoid({0.158f * belly, 0.105f, 0.138f * belly}, 8).At(seat).Color(colors[2]); break;
        case 3:
            hips.Ellipsoid({0.16f * belly, 0.11f, 0.14f * belly}, 7).At(seat).Color(colors[3]);
            hips.Extrude(kit::RoundedRectOutline({0.16f * belly, 0.14f}, 0.03f, 1), 0.03f, 0)
                .At({0, 0.4f, -0.14f * belly})
                .Color(colors[3]);
            for (float side : {-1.f, 1.f}) {
                hips.Capsule(0.017f, 0.2f, 4)
                    .At({side * 0.07f, 0.4f, -0.15f * belly})
                    .Turn({-30, 0, 0})
                    .Color(colors[3]);
            }
            break;
    }
    for (float side : {1.f, -1.f}) {
        const Vec3 hip = Hip(side, belly);
        // Both leg parts are made for every index, with the pivot on the hip, before the style
        // decides whether they get a shape.
        kit::PartBuilder& leg = m.Part(side > 0 ? "L" : "R").Pivot(hip);
        switch (index) {
            // The offset marks the lower end of the leg piece: shorts start at y 0.17 and cords at
            // 0.07, and both run up to 0.27, inside the seat.
            case 0: leg.Capsule(0.07f, 0.1f, 6).At(hip + Vec3{0, -0.07f, 0}).Color(colors[0]); break;
            // The tutu leaves the legs bare; its "L" and "R" parts exist but stay empty.
            case 1: break;
            case 2: leg.Capsule(0.066f, 0.2f, 6).At(hip + Vec3{0, -0.17f, 0}).Color(colors[2]); break;
            case 3: leg.Capsule(0.067f, 0.19f, 5).At(hip + Vec3{0, -0.15f, 0}).Color(colors[3]); break;
        }
    }
}

void Shoes(kit::Model& m, int index, float belly) {
    // An empty hip part gives shoes the same three parts as pants.
    m.Part("");
    for (float side : {1.f, -1.f}) {
        const Vec3 hip = Hip(side, belly);
        // Ankle height, y 0.05, and a little forward, as the toes point towards negative z. The
        // shoe is placed from here but still swings about the hip.
        const Vec3 foot = hip + Vec3{0, -0.19f, -0.03f};
        kit::PartBuilder& shoe = m.Part(side > 0 ? "L" : "R").Pivot(hip);
        switch (index) {
            case 0:
                shoe.Ellipsoid({0.075f, 0.055f, 0.105f}, 8).At(foot).Color(p::kTeal);
                // The sole is 0.003 wider than the shoe, so its edge shows, and its underside
                // comes down to y 0.
                shoe.Ellipsoid({0.078f, 0.02f, 0.108f}, 6).At(foot + Vec3{0, -0.03f, 0}).Color(p::kCream);
                shoe.Ball(0.02f, 5).At(foot + Vec3{0, 0.04f, -0.06f}).Color(p::kYellow);
                break;
            case 1:
                shoe.Capsule(0.072f, 0.16f, 5).At(foot + Vec3{0, -0.04f, 0.02f}).Color(p::kYellow);
                shoe.Ellipsoid({0.076f, 0.05f, 0.105f}, 6).At(foot).Color(p::kYellow);
                shoe.Torus(0.07f, 0.014f, 6, 3).At(foot + Vec3{0, 0.1f, 0.02f}).Color(p::kOrange);
                break;
            case 2:
                // The fin is set forward by 0.08, so it runs from 0.28 in front of the hip to 0.06
                // behind it.
                shoe.Ellipsoid({0.09f, 0.03f, 0.17f}, 8).At(foot + Vec3{0, -0.02f, -0.08f}).Color(p::kOrange);
                shoe.Ellipsoid({0.07f, 0.045f, 0.08f}, 8).At(foot).Color(p::kOrange);
                break;
            case 3:
                shoe.Ellipsoid({0.085f, 0.065f, 0.11f}, 7).At(foot).Color(p::kPink);
                for (float ear : {-1.f, 1.f}) {
                    shoe.Capsule(0.022f, 0.1f, 4)
                        .At(foot + Vec3{ear * 0.03f, 0.03f, -0.07f})
                        .Turn({20, 0, ear * 15})
                        .Color(p::kPink);
                }
                shoe.Ball(0.018f, 4).At(foot + Vec3{0, 0.02f, -0.11f}).Color(p::kInk);
                break;
        }
    }
}

// Expects a category from 0 to 4 and an index from 0 to 3, as the name table is read without a
// check. The switch passes the build on to the categories that follow it; hats and glasses are the
// same for all.
kit::Model MakeItem(int category, int index, float belly) {
    // Eight numbers are set aside for each category, so no two items share one: category 3, index
    // 2 gives 66.
    kit::Model m(kNames[static_cast<std::size_t>(category)][static_cast<std::size_t>(index)],
                 static_cast<std::uint32_t>(40 + category * 8 + index));
    m.crook = 0.002f;
    m.tilt = 0.5f;
    m.ground_fade = 0.12f;
    m.flatness = 0.05f;  // shaded as softly as the character who wears it
    switch (category) {
        // What is worn on the head throws no shadow, as the hair: a brim low over the face would blotch it.
        case 0: Hat(m.Part("").NoShadows(), index); break;
        case 1: Glasses(m.Part("").NoShadows(), index); break;
        case 2: Top(m.Part(""), index, belly); break;
        case 3: Pants(m, index, belly); break;
        case 4: Shoes(m, index, belly); break;
    }
    return m;
}

// How high a hat rides, for hair that rises above the crown, or for a cap of the character's own: the beanie goes
// over it, the others sit on its dome as they would on a head.
float HatLift(const CharacterLook& look, int index) {
    // The checks go from strongest to weakest: a robot's head settles the matter, then a cap,
    // which covers the hair, and then the hair itself.
    if (look.robot) return 0.03f;
    if (look.hat == Hat::Cap) return index == 2 ? 0.02f : 0.11f;
    switch (look.hair) {
        case Hair::Spiky: return 0.07f;
        case Hair::Curly: return 0.05f;
        case Hair::Bun: return 0.04f;
        case Hair::Tuft: return 0.03f;
        // Cat ears and the horn count just for hair without a lift of its own. The other styles
        // raise the hat by 0.03 or more already, so nothing is lost by not adding the two.
        default: return look.ears == Ears::Cat || look.hat == Hat::Horn ? 0.03f : 0;
    }
}

}  // namespace

// Builds an item the first time it is asked for and returns the same model from then on, so
// characters of one build share their clothes.
const kit::Model& WardrobeItem(int category, int index, float belly) {
    // Tops and legwear follow the build; the others are one model for all.
    if (category < 2) belly = 1;
    // A std::map keeps its entries in place when others are added. The references returned here
    // depend on that; a container that moves its elements would leave them dangling.
    static std::map<std::tuple<int, int, int>, kit::Model> made;
    // The build is rounded to hundredths, so 1.25 becomes 125 and tiny float differences do not
    // make new models. Builds that round alike share the model of whichever came first.
    const auto key = std::make_tuple(category, index, static_cast<int>(belly * 100 + 0.5f));
    auto found = made.find(key);
    if (found == made.end()) found = made.emplace(key, MakeItem(category, index, belly)).first;
    return found->second;
}

// Lists eight paths, pants before shoes, such as "Pants/Shorts" and "Shoes/Flippers".
const std::vector<std::string>& LegWearNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int category : {3, 4}) {
            // Written out here, while AddWardrobe finds its containers through rig::kWardrobe. The
            // two have to agree for the paths to lead to the items.
            const std::string container = category == 3 ? "Pants/" : "Shoes/";
            for (const char* name : kNames[static_cast<std::size_t>(category)]) all.push_back(container + name);
        }
        return all;
    }();
    return names;
}

// Hangs all twenty items on the character and switches on the worn ones, so a change of clothes
// needs only the active flags. The character must already have its five containers, as the result
// of Find is used straight away.
void AddWardrobe(Object& character, const CharacterLook& look) {
    // In category order, since the loop reads it by category number.
    const int worn[] = {look.outfit.hat, look.outfit.glasses, look.outfit.top, look.outfit.pants, look.outfit.shoes};
    for (int category = 0; category < 5; ++category) {
        Object& container = *character.Find(rig::kWardrobe[category]);
        for (int index = 0; index < kItemsPerCategory; ++index) {
            Object& item =
                container.AddChild(kNames[static_cast<std::size_t>(category)][static_cast<std::size_t>(index)]);
            // The lift belongs to the object and not to the model, because the hat's model is
            // shared by characters with different hair.
            if (category == 0) item.SetLocalPosition({0, HatLift(look, index), 0});
            kit::AddModel(item, WardrobeItem(category, index, look.belly));
            // A worn number that matches no index, such as -1, leaves the whole category switched
            // off.
            item.SetActive(worn[category] == index);
        }
    }
}

namespace {

// Every item of a category side by side on a plain figure, to see that they fit.
void BuildCategory(Object& root, int category, const CharacterLook& wearer = Pip()) {
    // Four figures, 0.7 apart, from -1.05 to 1.05, so the row is centred on the root.
    for (int index = 0; index < kItemsPerCategory; ++index) {
        Object& figure = root.AddChild("Figure", {-1.05f + 0.7f * static_cast<float>(index), 0, 0});
        CharacterLook look = wearer;
        // The last figure gets a wide build, so each category is also seen on a belly of 1.25.
        look.belly = index == 3 ? 1.25f : 1;
        // The pointers lead into the local copy, in category order, so a single assignment can
        // dress any slot and the wearer passed in stays as it was.
        int* slots[] = {&look.outfit.hat, &look.outfit.glasses, &look.outfit.top, &look.outfit.pants,
                        &look.outfit.shoes};
        *slots[category] = index;
        figure.SetLocalEuler({0, 180, 0});
        AddCharacter(figure, look);
    }
}

const kit::ShowcaseModel kOutfitShowcases[] = {
    {"outfit-hats", [](Object& root) { BuildCategory(root, 0); }},
    // On a cap of the character's own.
    {"outfit-hats-on-a-cap", [](Object& root) { BuildCategory(root, 0, SkinLook(2)); }},
    {"outfit-glasses", [](Object& root) { BuildCategory(root, 1); }},
    {"outfit-tops", [](Object& root) { BuildCategory(root, 2); }},
    {"outfit-pants", [](Object& root) { BuildCategory(root, 3); }},
    {"outfit-shoes", [](Object& root) { BuildCategory(root, 4); }},
};

}  // namespace

}  // namespace models
