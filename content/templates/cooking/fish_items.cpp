/*
 * Makes the river's fish and four other foods as items to carry, and ties each raw one to what it
 * becomes when cooked. Two tables, FishKinds and kFoods, drive the work: model functions draw an
 * entry raw or cooked, BuildCarryable turns the model into a pickable item, and FoodTemplates
 * makes a template for each path. The builders run later, when an item is made, and only then look
 * up the cooked counterpart. Fish share a single grilled fish, while the other foods each have
 * their own cooked form.
 */
#include "content/templates/cooking/fish_items.h"

#include <cmath>

#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/templates/food_items.h"
#include "engine/core/layers.h"
#include "game/minigames/fishing/fishing_activity.h"
#include "game/world/objects/pickable_item.h"

namespace content {

namespace {

using namespace engine;
using Item = game::PickableItem::ITEM_TYPE;
using Action = game::PickableItem::ACTION_TYPE;
using Kind = game::CollectionManager::COLLECTION_OBJECT_TYPE;
namespace p = kit::palette;

const Color kGrilled = Color::Hex(0xb8733a);
const Color kCharred = Color::Hex(0x5a3424);

// Both the templates and FishItem take their path from here, so the two agree. The name goes in as
// it stands, spaces included: "MapObjects/Fish/Sunny Carp".
std::string FishPath(const FishKind& kind) { return std::string("MapObjects/Fish/") + kind.name; }

// A plump fish along +z: round body, a forked tail, a fin on top, big eyes. Cooked, it is golden with grill lines.
kit::Model MakeFish(const FishKind& kind, bool cooked, int seed) {
    // A cooked fish takes nothing from `kind`: its name and colours are fixed, so one grilled fish
    // can stand for all kinds.
    kit::Model m(cooked ? "GrilledFish" : kind.name, seed);
    const Color body = cooked ? kGrilled : kind.body;
    const Color fin = cooked ? p::Shade(kGrilled, 0.25f) : kind.fin;
    kit::PartBuilder& part = m.Part("");
    // Half as high as its centre is raised (0.1 each), so the belly touches y = 0 and the fish
    // lies on its origin.
    part.Ellipsoid({0.075f, 0.1f, 0.19f}, 12).At({0, 0.1f, 0}).Color(body);
    part.Ellipsoid({0.06f, 0.06f, 0.12f}, 10).At({0, 0.08f, 0.04f}).Color(p::Lighten(body, 0.45f));
    // `side` means lower and upper for the two tail lobes, at y = 0.08 and 0.16, but left and
    // right for the fins and eyes.
    for (const float side : {-1.f, 1.f}) {
        part.Ellipsoid({0.015f, 0.08f, 0.05f}, 6)
            .At({0, 0.12f + side * 0.04f, -0.23f})
            .Turn({side * 35, 0, 0})
            .Color(fin);
        part.Ellipsoid({0.01f, 0.03f, 0.05f}, 6).At({side * 0.07f, 0.07f, 0.03f}).Turn({0, side * 30, 0}).Color(fin);
        if (!cooked) {
            part.Ball(0.026f, 8).At({side * 0.052f, 0.13f, 0.11f}).Color(p::kHighlight);
            // The pupil stands out past the white, 0.07 + 0.014 = 0.084 against 0.078, or it would
            // be hidden inside it.
            part.Ball(0.014f, 6).At({side * 0.07f, 0.13f, 0.12f}).Color(p::kInk);
        }
    }
    part.Ellipsoid({0.012f, 0.05f, 0.09f}, 6).At({0, 0.2f, -0.02f}).Color(fin);
    if (cooked) {
        // Three lines on each flank, at z = -0.08, 0 and 0.08.
        for (int stripe = 0; stripe < 3; ++stripe) {
            for (const float side : {-1.f, 1.f}) {
                part.Box({0.01f, 0.12f, 0.018f}, 0.005f)
                    .At({side * 0.066f, 0.1f, -0.08f + stripe * 0.08f})
                    .Turn({25, 0, 0})
                    .Color(kCharred);
            }
        }
    }
    return m;
}

// The common part of each item here: layer, model and pickable settings. `cooked` is what the item
// becomes on a cooker; left empty, as for food already cooked, the item has no further form.
void BuildCarryable(Object& root, const kit::Model& model, Item type, Action action, float radius,
                    Ref<Object> cooked = {}) {
    root.layer = Layer("Interactable");
    kit::AddModel(root, model);
    AddPickable(root, type, action, radius).after_cook_object = cooked;
}

// Raw foods for the grill and the oven, and what they become.
kit::Model Sausage(bool cooked) {
    // Raw and cooked share the seed and the capsule, so the sausage keeps its shape when one
    // replaces the other; only the name, colour and grill lines differ. The foods below follow the
    // same pattern.
    kit::Model m(cooked ? "GrilledSausage" : "Sausage", 61);
    m.crook = 0.003f;  // the usual centimetre of wobble would lift the grill lines off so thin a sausage
    kit::PartBuilder& part = m.Part("");
    // Laid down, a capsule reaches back (+z) from where it is put: put half its length forward, it lies across the
    // middle.
    part.Capsule(0.045f, 0.26f, 10).At({0, 0.045f, -0.13f}).Turn({90, 0, 0}).Color(cooked ? kGrilled : p::kPink);
    if (cooked) {
        // Short enough to stay on the round top rather than stick out past its sides.
        for (int i = 0; i < 3; ++i)
            part.Box({0.05f, 0.012f, 0.014f}, 0.004f).At({0, 0.086f, -0.06f + i * 0.06f}).Color(kCharred);
    }
    return m;
}

kit::Model Mushroom(bool cooked) {
    kit::Model m(cooked ? "RoastMushrooms" : "Mushrooms", 62);
    kit::PartBuilder& part = m.Part("");
    // The skewer runs along z, and the three mushrooms sit on it at -0.1, 0 and 0.1.
    const Vec3 stick[] = {{0, 0.02f, -0.2f}, {0, 0.02f, 0.2f}};
    part.Tube(stick, 0.01f, 0.008f, 5).Color(p::kWood);
    for (int i = 0; i < 3; ++i) {
        const float z = -0.1f + i * 0.1f;
        part.Capsule(0.02f, 0.04f, 6).At({0, 0.02f, z}).Color(p::kCream);
        part.Ellipsoid({0.055f, 0.035f, 0.055f}, 10).At({0, 0.06f, z}).Color(cooked ? kGrilled : p::kRed);
        if (!cooked) part.Ball(0.01f, 5).At({0.02f, 0.09f, z}).Color(p::kHighlight);
    }
    return m;
}

kit::Model Bread(bool baked) {
    kit::Model m(baked ? "Bread" : "Dough", 63);
    kit::PartBuilder& part = m.Part("");
    part.Blob({0.14f, 0.07f, 0.09f}, baked ? 0.08f : 0.2f, 10).At({0, 0.07f, 0}).Color(baked ? p::kWood : p::kCream);
    if (baked) {
        // The cuts follow the loaf's dome down its sides, tapering into the crust rather than floating over it.
        for (int i = 0; i < 3; ++i) {
            const float x = -0.06f + i * 0.06f;
            // Height of the loaf's surface at x, from the ellipse with the blob's half sizes 0.14
            // and 0.07: 0.14 at the middle cut and about 0.133 at x = 0.06. Change these numbers
            // together with the blob's, and keep x within 0.14 or the root has no real value.
            const float top = 0.07f + 0.07f * std::sqrt(1 - (x / 0.14f) * (x / 0.14f));
            part.Ellipsoid({0.014f, 0.01f, 0.045f}, 8).At({x, top - 0.003f, 0}).Turn({0, 30, 0}).Color(p::kCream);
        }
    }
    return m;
}

kit::Model Pizza(bool baked) {
    kit::Model m(baked ? "Pizza" : "RawPizza", 64);
    kit::PartBuilder& part = m.Part("");
    // The profile pairs radius with height and starts and ends on the axis, which closes the disc.
    // The rim widens from 0.18 at the bottom to 0.2 at the top.
    const Vec2 base[] = {{0, 0}, {0.18f, 0}, {0.2f, 0.03f}, {0, 0.03f}};
    part.Lathe(base, 16).Color(baked ? p::kWood : p::kCream);
    part.Ellipsoid({0.17f, 0.012f, 0.17f}, 14).At({0, 0.03f, 0}).Color(baked ? p::kRed : p::Lighten(p::kRed, 0.3f));
    for (int i = 0; i < 5; ++i) {
        // 1.256 is about a fifth of a full turn in radians, so the five toppings are spread evenly
        // round a ring of radius 0.1.
        const float a = i * 1.256f;
        part.Ball(0.025f, 6).At({0.1f * std::cos(a), 0.045f, 0.1f * std::sin(a)}).Color(baked ? p::kYellow : p::kCream);
    }
    return m;
}

// One raw and cooked pair. `model` draws both, with false for raw and true for cooked, and both
// items carry the same `type`.
struct Food {
    const char* raw;
    const char* cooked;
    kit::Model (*model)(bool);
    Item type;
};
const Food kFoods[] = {
    {"MapObjects/Raw/Sausage", "MapObjects/Cooked/Sausage", Sausage, Item::SAUSAGE},
    {"MapObjects/Raw/Mushrooms", "MapObjects/Cooked/Mushrooms", Mushroom, Item::MUSHROOM},
    {"MapObjects/Raw/Dough", "MapObjects/Cooked/Bread", Bread, Item::BREAD},
    {"MapObjects/Raw/Pizza", "MapObjects/Cooked/Pizza", Pizza, Item::PIZZA},
};

// The first kind only fills the parameter, since a cooked fish ignores it.
const Template kGrilledFish{
    "MapObjects/Cooked/GrilledFish",
    [](Object& root) { BuildCarryable(root, MakeFish(FishKinds()[0], true, 60), Item::FISH, Action::EATABLE, 0.12f); }};

// Fills the list in its constructor, so that the one static object below creates all these
// templates at start-up.
struct FoodTemplates {
    std::vector<Template> all;
    FoodTemplates() {
        // One slot for each fish and two for each food, 12 + 2 * 4 = 20, so the vector does not
        // move its templates while it fills.
        all.reserve(kFishKinds + 2 * std::size(kFoods));
        for (int i = 0; i < kFishKinds; ++i) {
            // Captures the index and looks the kind up again when an item is built. The same index
            // picks the model's seed and goes into the collection entry, so reordering FishKinds
            // changes both.
            all.emplace_back(FishPath(FishKinds()[i]), [i](Object& root) {
                const FishKind& kind = FishKinds()[i];
                BuildCarryable(root, MakeFish(kind, false, 50 + i), Item::FISH, Action::THROWABLE_EATABLE, 0.12f,
                               kGrilledFish.Prototype());
                auto& fish = root.Add<game::FishingObject>();
                fish.dialog_after_catched = kind.lines;
                fish.m_collectionObject = {Kind::Fish, kind.name, i, kind.weight};
            });
        }
        for (const Food& food : kFoods) {
            // Points into the static table, so it is still valid when the builder runs, long after
            // this loop.
            const Food* f = &food;
            all.emplace_back(food.cooked, [f](Object& root) {
                BuildCarryable(root, f->model(true), f->type, Action::EATABLE, 0.1f);
            });
            all.emplace_back(food.raw, [f](Object& root) {
                // Unlike a raw fish, these raw foods are throwable but not eatable. The cooked
                // item is loaded when the raw one is built, so the order in which the two
                // templates are added does not matter.
                BuildCarryable(root, f->model(false), f->type, Action::THROWABLE, 0.1f, Templates::Load(f->cooked));
            });
        }
    }
};
const FoodTemplates kTemplates;

const kit::ShowcaseModel kFishShowcase{
    "fish", [](Object& root) {
        for (int i = 0; i < kFishKinds; ++i) {
            // Rows of four, centred on x. Whole-number division picks the row: fish 5 stands at x
            // = -0.25 in the middle row, z = 0.
            Object& one = root.AddChild(FishKinds()[i].name, {(i % 4 - 1.5f) * 0.5f, 0, (i / 4 - 1) * 0.45f});
            kit::AddModel(one, FishModel(FishKinds()[i]));
        }
    }};
const kit::ShowcaseModel kFoodShowcase{
    "cooked_pairs", [](Object& root) {
        int i = 0;
        for (const Food& food : kFoods) {
            for (const bool cooked : {false, true}) {
                // `i` counts on across the pairs, so a raw food stands next to its cooked form,
                // two pairs to a row; the third pair opens the second row at x = -0.75, z = 0.25.
                Object& one = root.AddChild(food.raw, {(i % 4 - 1.5f) * 0.5f, 0, (i / 4 - 0.5f) * 0.5f});
                kit::AddModel(one, food.model(cooked));
                ++i;
            }
        }
    }};

}  // namespace

// Built on the first call and shared from then on, so references into it stay good. It needs at
// least kFishKinds entries, because the loops above index it up to that count.
const std::vector<FishKind>& FishKinds() {
    static const std::vector<FishKind> kinds = {
        {"Sunny Carp", p::kOrange, p::kCream, {"A sunny carp!", "It shines like the morning sun."}, 900},
        {"Blue Gill", p::kBlue, p::kYellow, {"A blue gill!", "It blows little bubbles."}, 300},
        {"Pink Puff", p::kPink, p::kPurple, {"A pink puff!", "It puffs up when it is happy."}, 200},
        {"Butter Perch", p::kYellow, p::kOrange, {"A butter perch!", "Yellow as a lemon."}, 450},
        {"River Teal", p::kTeal, p::kBlue, {"A river teal!", "It loves cold water."}, 600},
        {"Ruby Trout", p::kRed, p::kCream, {"A ruby trout!", "It jumps over stones."}, 1100},
        {"Plum Minnow", p::kPurple, p::kSky, {"A plum minnow!", "Tiny but very fast."}, 80},
        {"Mossy Pike", p::kGrass, p::kYellow, {"A mossy pike!", "It hides in the weeds."}, 1500},
        {"Sandy Goby", p::kSand, p::kOrange, {"A sandy goby!", "It naps on the sandy bottom."}, 150},
        {"Sky Bream", p::kSky, p::kBlue, {"A sky bream!", "Blue like the sky."}, 700},
        {"Cream Catfish", p::kCream, p::kRed, {"A cream catfish!", "Look at its long whiskers!"}, 2000},
        {"Leaf Loach", p::kLeafLight, p::kTeal, {"A leaf loach!", "It wiggles like a leaf."}, 120},
    };
    return kinds;
}

// Uses one seed for all kinds, whereas the items use 50 plus their index.
kit::Model FishModel(const FishKind& kind, bool cooked) { return MakeFish(kind, cooked, 50); }

// `kind` is an index into FishKinds and must lie from 0 to one less than its size.
Ref<Object> FishItem(int kind) { return Templates::Load(FishPath(FishKinds()[static_cast<std::size_t>(kind)])); }

}  // namespace content
