// What an opened gift box serves: a burger, a hot dog, a slice of pizza and a bag of chips, each a carryable item
// under "MapObjects/PickableObjects/" that can be thrown or eaten.

#include <array>
#include <vector>

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "engine/core/layers.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/objects/pickable_item.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;
using Item = game::PickableItem::ITEM_TYPE;

// Food is drawn a little larger than life, so that it reads in the hand at play zoom.
const kit::Model& Burger() {
    // The lambda runs once, on the first call; after that the same model is handed out by
    // reference. The other three foods here follow the same pattern.
    static const kit::Model model = [] {
        kit::Model m("Burger", 61);
        kit::PartBuilder& part = m.Part("");
        const Color bun = p::Shade(p::kHairBlond, -0.05f);
        // The layers are stacked from the ground up: lower bun at 0.05, patty at 0.1, cheese at
        // 0.135, lettuce ring at 0.15, upper bun at 0.17. Their thickness makes them overlap, so
        // moving one alone can open a gap or bury it.
        part.Ellipsoid({0.17f, 0.05f, 0.17f}, 14).At({0, 0.05f, 0}).Color(p::Shade(bun, 0.1f));
        part.Ellipsoid({0.18f, 0.035f, 0.18f}, 14).At({0, 0.1f, 0}).Color(p::Shade(p::kBark, 0.1f));
        // A cheese slice with its corners hanging over the patty.
        part.Box({0.3f, 0.015f, 0.3f}, 0.01f).At({0, 0.135f, 0}).Turn({0, 45, 0}).Color(p::kYellow);
        part.Torus(0.15f, 0.025f, 14, 6).At({0, 0.15f, 0}).Color(p::kLeafGreen).Crooked(0.01f);
        part.Ellipsoid({0.17f, 0.09f, 0.17f}, 14).At({0, 0.17f, 0}).Color(bun);
        for (int seed = 0; seed < 7; ++seed) {
            // seed % 3 puts the seeds on three circles, 0.05, 0.062 and 0.074 from the middle:
            // seed 4 is on the second one, 3.6 radians round.
            const float a = seed * 0.9f, r = 0.05f + 0.012f * (seed % 3);
            part.Ellipsoid({0.014f, 0.008f, 0.022f}, 5)
                .At({r * std::cos(a), 0.245f, r * std::sin(a)})
                .Turn({0, a * 57.3f, 0})
                .Color(p::kCream);
        }
        return m;
    }();
    return model;
}

const kit::Model& Hotdog() {
    static const kit::Model model = [] {
        kit::Model m("Hotdog", 62);
        kit::PartBuilder& part = m.Part("");
        // The quarter turn about z lays the capsules along x. The two halves of the bun sit 0.05
        // either side of the middle, which leaves the sausage resting between and above them.
        for (const float side : {-1.f, 1.f}) {
            part.Capsule(0.06f, 0.36f, 8).At({0, 0.06f, side * 0.05f}).Turn({0, 0, 90}).Color(p::kHairBlond);
        }
        part.Capsule(0.045f, 0.44f, 8).At({0, 0.11f, 0}).Turn({0, 0, 90}).Color(p::Shade(p::kRed, 0.15f));
        // The line zigzags in both height and z. Its lowest points, at 0.16, are just over the
        // sausage's top at 0.155, so the mustard lies on it instead of vanishing inside.
        part.Tube(std::vector<Vec3>{{-0.15f, 0.16f, 0},
                                    {-0.09f, 0.17f, 0.015f},
                                    {-0.03f, 0.16f, -0.015f},
                                    {0.03f, 0.17f, 0.015f},
                                    {0.09f, 0.16f, -0.015f},
                                    {0.15f, 0.17f, 0}},
                  0.014f, 0.014f, 5)
            .Color(p::kYellow);
        return m;
    }();
    return model;
}

// A wedge of pizza lying flat, its crust towards the viewer.
const kit::Model& Pizza() {
    static const kit::Model model = [] {
        kit::Model m("Pizza", 63);
        kit::PartBuilder& part = m.Part("");
        const std::array<Vec2, 3> wedge{Vec2{0, 0.2f}, Vec2{-0.16f, -0.14f}, Vec2{0.16f, -0.14f}};
        part.Extrude(wedge, 0.04f, 0.012f).Turn({90, 0, 0}).At({0, 0.03f, 0}).Color(p::kHairBlond);
        // A smaller wedge than the dough and 0.022 higher, so that a border of dough stays
        // visible.
        const std::array<Vec2, 3> topping{Vec2{0, 0.16f}, Vec2{-0.125f, -0.11f}, Vec2{0.125f, -0.11f}};
        part.Extrude(topping, 0.012f, 0.004f).Turn({90, 0, 0}).At({0, 0.052f, 0}).Color(p::kOrange);
        part.Capsule(0.035f, 0.3f, 8).At({0, 0.045f, 0.14f}).Turn({0, 0, 90}).Color(p::Shade(p::kHairBlond, 0.15f));
        for (const Vec2& at : {Vec2{0, 0.06f}, Vec2{-0.05f, -0.06f}, Vec2{0.06f, -0.04f}}) {
            part.Ellipsoid({0.028f, 0.01f, 0.028f}, 8).At({at.x, 0.062f, -at.y}).Color(p::kRed);
        }
        part.Ellipsoid({0.018f, 0.008f, 0.012f}, 6).At({-0.02f, 0.062f, 0.0f}).Color(p::kLeafGreen);
        return m;
    }();
    return model;
}

// A puffed-up bag, open at the top, with chips peeking out.
const kit::Model& Chips() {
    static const kit::Model model = [] {
        kit::Model m("Chips", 64);
        kit::PartBuilder& part = m.Part("");
        part.Box({0.24f, 0.3f, 0.1f}, 0.045f).At({0, 0.15f, 0}).Color(p::kBlue);
        part.Box({0.25f, 0.05f, 0.105f}, 0.02f).At({0, 0.02f, 0}).Color(p::Shade(p::kBlue, 0.2f));
        part.Ellipsoid({0.085f, 0.085f, 0.02f}, 10).At({0, 0.16f, -0.052f}).Color(p::kYellow);
        part.Ellipsoid({0.05f, 0.035f, 0.012f}, 8).At({0, 0.165f, -0.066f}).Color(p::kRed);
        // Odd chips stand 0.01 higher and lean 20 degrees one way, even ones lean 15 the other, so
        // the row looks loosely filled.
        for (int chip = 0; chip < 4; ++chip) {
            part.Ellipsoid({0.045f, 0.008f, 0.035f}, 7)
                .At({-0.07f + chip * 0.047f, 0.31f + 0.01f * (chip % 2), 0})
                .Turn({70, chip * 25.f, chip % 2 ? 20.f : -15.f})
                .Color(p::Shade(p::kYellow, 0.1f));
        }
        return m;
    }();
    return model;
}

// The model is given as a function, so that filling the table builds no geometry; that happens the
// first time the function is called.
struct GiftFood {
    const char* name;
    Item type;
    const kit::Model& (*model)();
};

const GiftFood kGiftFoods[] = {
    {"Burger", Item::BURGER, Burger},
    {"Hotdog", Item::HOTDOG, Hotdog},
    {"Pizza", Item::PIZZA, Pizza},
    {"Chips", Item::CHIPS, Chips},
};

// Everything goes on root itself, the model included, at its own size. The item needs the body and
// the interactable, so they are made before it; Action then leads back to the item's PickItem.
void BuildGiftFood(Object& root, const GiftFood& food) {
    root.layer = Layer("Interactable");
    kit::AddModel(root, food.model());
    auto& shape = root.Add<SphereCollider>();
    // With its centre at 0.15 the ball spans heights -0.02 to 0.32, one shape for all four foods
    // whatever their outline.
    shape.radius = 0.17f;
    shape.center = {0, 0.15f, 0};
    auto& body = root.Add<Rigidbody>();
    body.mass = 1;
    auto& interactable = root.Add<game::InteractableObject>();
    interactable.interactionRadius = 1.2f;
    interactable.m_prefabInstance = root.Prototype();
    auto& item = root.Add<game::PickableItem>();
    item.itemType = food.type;
    item.actionType = game::PickableItem::ACTION_TYPE::THROWABLE_EATABLE;
    item.m_rigidbody = &body;
    item.m_interactable = &interactable;
    interactable.Action.Bind(item, &game::PickableItem::PickItem);
}

struct GiftFoodTemplates {
    std::vector<Template> templates;
    GiftFoodTemplates() {
        // The lambda below holds a reference to the row, not a copy; kGiftFoods is a static array,
        // so the row stays in place for the whole run. The Hotdog row becomes
        // MapObjects/PickableObjects/Hotdog.
        for (const GiftFood& food : kGiftFoods) {
            templates.emplace_back(std::string("MapObjects/PickableObjects/") + food.name,
                                   [&food](Object& root) { BuildGiftFood(root, food); });
        }
    }
};
// Exists for its constructor, which makes the four templates as the program starts, and holds them
// for the rest of the run.
const GiftFoodTemplates kGiftFoodTemplates;

const kit::ShowcaseModel kGiftFoodShowcase{"gift_food", [](Object& root) {
                                               // The four stand in a row at x = -0.8, -0.25, 0.3
                                               // and 0.85.
                                               float x = -0.8f;
                                               for (const GiftFood& food : kGiftFoods) {
                                                   kit::AddModel(root.AddChild(food.name, {x, 0, 0}), food.model());
                                                   x += 0.55f;
                                               }
                                           }};

}  // namespace

}  // namespace content
