// The foods that inhabitants ask for, as carryable items in "MapObjects/PickableObjects/": each a little model with a
// body, a collider and an interactable that picks it up. They are also the rewards an inhabitant hands out.

#include "content/templates/food_items.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/objects/pickable_item.h"

namespace content {

namespace {

using namespace engine;
using Item = game::PickableItem::ITEM_TYPE;
using Action = game::PickableItem::ACTION_TYPE;
namespace p = kit::palette;

kit::Model Carrot() {
    kit::Model m("Carrot", 41);
    kit::PartBuilder& part = m.Part("");
    part.Cone(0.08f, 0.32f, 10).At({0, 0.08f, 0}).Turn({0, 0, 90}).Color(p::kOrange);
    for (int i = 0; i < 3; ++i) {
        part.Ellipsoid({0.02f, 0.09f, 0.03f}, 6)
            .At({-0.02f, 0.1f + 0.01f * static_cast<float>(i), -0.03f + 0.03f * static_cast<float>(i)})
            .Turn({-20.f + 20.f * static_cast<float>(i), 0, 60})
            .Color(p::kLeafGreen);
    }
    return m;
}

kit::Model Pinecone() {
    kit::Model m("Pinecone", 42);
    kit::PartBuilder& part = m.Part("");
    // Going up, the radii run 0.1, 0.082, 0.064, 0.046 at heights 0.05, 0.11, 0.17, 0.23. A cone
    // is 0.09 tall but the step is only 0.06, so neighbours overlap and no gap shows between the
    // scales.
    for (int i = 0; i < 4; ++i) {
        const float y = 0.05f + 0.06f * static_cast<float>(i);
        part.Cone(0.1f - 0.018f * static_cast<float>(i), 0.09f, 8)
            .At({0, y, 0})
            .Color(i % 2 ? p::kBark : p::Shade(p::kWood, 0.25f));
    }
    part.Ball(0.03f, 6).At({0, 0.3f, 0}).Color(p::kBark);
    return m;
}

// A picked daisy lying on its side: a stem, two leaves and a ring of petals round a yellow middle.
kit::Model Flower() {
    kit::Model m("Flower", 52);
    kit::PartBuilder& part = m.Part("");
    part.Box({0.03f, 0.03f, 0.3f}, 0.01f).At({0, 0.03f, -0.05f}).Color(p::kLeafGreen);
    for (const float side : {-1.f, 1.f})
        part.Ellipsoid({0.05f, 0.015f, 0.025f}, 6).At({side * 0.05f, 0.03f, -0.08f}).Color(p::kLeafLight);
    for (int i = 0; i < 6; ++i) {
        // The petals stand on a circle of radius 0.06 round the middle at z = 0.12; i = 1 lands at
        // x = 0.03, z = 0.172. The turn below steps by the same 60 degrees, so both must change if
        // the number of petals does.
        const float a = glm::radians(60.f * static_cast<float>(i));
        part.Ellipsoid({0.055f, 0.02f, 0.03f}, 6)
            .At({0.06f * std::cos(a), 0.05f, 0.12f + 0.06f * std::sin(a)})
            .Turn({0, -60.f * static_cast<float>(i), 0})
            .Color(p::kPink);
    }
    part.Ball(0.04f, 6).At({0, 0.06f, 0.12f}).Color(p::kYellow);
    return m;
}

kit::Model Apple() {
    kit::Model m("Apple", 43);
    kit::PartBuilder& part = m.Part("");
    part.Ellipsoid({0.12f, 0.11f, 0.12f}, 12).At({0, 0.11f, 0}).Color(p::kRed);
    part.Capsule(0.012f, 0.06f, 5).At({0, 0.22f, 0}).Color(p::kBark);
    part.Ellipsoid({0.05f, 0.012f, 0.025f}, 6).At({0.04f, 0.24f, 0}).Turn({0, 0, 20}).Color(p::kLeafGreen);
    return m;
}

kit::Model Pie() {
    kit::Model m("Pie", 44);
    kit::PartBuilder& part = m.Part("");
    // The points are pairs of radius and height, swept round the y axis. The outline begins and
    // ends at radius 0, which closes the dish below and above; the crust then covers the flat top.
    const Vec2 dish[] = {{0, 0}, {0.15f, 0}, {0.19f, 0.07f}, {0, 0.07f}};
    part.Lathe(dish, 14).Color(p::kWood);
    part.Ellipsoid({0.18f, 0.04f, 0.18f}, 12).At({0, 0.08f, 0}).Color(p::kHairBlond);
    for (int i = 0; i < 3; ++i) {
        part.Ball(0.03f, 6)
            .At({0.08f * std::cos(2.1f * static_cast<float>(i)), 0.11f, 0.08f * std::sin(2.1f * static_cast<float>(i))})
            .Color(p::kPink);
    }
    return m;
}

kit::Model Banana() {
    kit::Model m("Banana", 45);
    kit::PartBuilder& part = m.Part("");
    part.Bent(0.32f, 70, 0.045f, 0.03f, 8).At({-0.1f, 0.05f, 0}).Turn({0, 0, -60}).Color(p::kYellow);
    part.Ball(0.02f, 5).At({-0.11f, 0.05f, 0}).Color(p::kBark);
    return m;
}

kit::Model HotDog() {
    kit::Model m("HotDog", 46);
    kit::PartBuilder& part = m.Part("");
    for (float side : {-1.f, 1.f}) {
        part.Capsule(0.05f, 0.3f, 8).At({0.15f, 0.06f, side * 0.04f}).Turn({0, 0, 90}).Color(p::kHairBlond);
    }
    part.Capsule(0.04f, 0.36f, 8).At({0.18f, 0.1f, 0}).Turn({0, 0, 90}).Color(p::kRed);
    part.Tube(std::vector<Vec3>{{-0.12f, 0.14f, 0}, {-0.04f, 0.15f, 0}, {0.04f, 0.14f, 0}, {0.12f, 0.15f, 0}}, 0.012f,
              0.012f, 5)
        .Color(p::kYellow);
    return m;
}

kit::Model Milk() {
    kit::Model m("Milk", 47);
    kit::PartBuilder& part = m.Part("");
    const Vec2 bottle[] = {{0, 0}, {0.08f, 0}, {0.09f, 0.18f}, {0.05f, 0.26f}, {0.04f, 0.3f}, {0, 0.3f}};
    part.Lathe(bottle, 12).Color(p::Lighten(p::kCream, 0.5f));
    part.Ball(0.045f, 8).At({0, 0.31f, 0}).Color(p::kBlue);
    part.Box({0.1f, 0.06f, 0.02f}, 0.01f).At({0, 0.12f, -0.085f}).Color(p::kBlue);
    return m;
}

kit::Model Soup() {
    kit::Model m("Soup", 48);
    kit::PartBuilder& part = m.Part("");
    const Vec2 bowl[] = {{0, 0}, {0.08f, 0}, {0.16f, 0.06f}, {0.17f, 0.12f}, {0, 0.12f}};
    part.Lathe(bowl, 14).Color(p::kTeal);
    part.Ellipsoid({0.14f, 0.015f, 0.14f}, 12).At({0, 0.115f, 0}).Color(p::kOrange);
    part.Ball(0.025f, 6).At({0.04f, 0.13f, 0.02f}).Color(p::kLeafGreen);
    return m;
}

kit::Model BananaBread() {
    kit::Model m("BananaBread", 49);
    kit::PartBuilder& part = m.Part("");
    part.Box({0.3f, 0.13f, 0.15f}, 0.05f).At({0, 0.07f, 0}).Color(p::kWood);
    part.Ellipsoid({0.15f, 0.05f, 0.07f}, 10).At({0, 0.14f, 0}).Color(p::Shade(p::kWood, 0.2f));
    part.Ellipsoid({0.06f, 0.015f, 0.02f}, 6).At({0, 0.19f, 0}).Color(p::kYellow);
    return m;
}

// What an opened gift box serves; modelled a little larger than life already.
const kit::Model& Burger() {
    // Built by the lambda on the first call and kept for the rest of the run, so later calls build
    // nothing and the returned reference stays valid.
    static const kit::Model model = [] {
        kit::Model m("Burger", 61);
        kit::PartBuilder& part = m.Part("");
        const Color bun = p::Shade(p::kHairBlond, -0.05f);
        part.Ellipsoid({0.17f, 0.05f, 0.17f}, 14).At({0, 0.05f, 0}).Color(p::Shade(bun, 0.1f));
        part.Ellipsoid({0.18f, 0.035f, 0.18f}, 14).At({0, 0.1f, 0}).Color(p::Shade(p::kBark, 0.1f));
        // A cheese slice with its corners hanging over the patty.
        part.Box({0.3f, 0.015f, 0.3f}, 0.01f).At({0, 0.135f, 0}).Turn({0, 45, 0}).Color(p::kYellow);
        part.Torus(0.15f, 0.025f, 14, 6).At({0, 0.15f, 0}).Color(p::kLeafGreen).Crooked(0.01f);
        part.Ellipsoid({0.17f, 0.09f, 0.17f}, 14).At({0, 0.17f, 0}).Color(bun);
        for (int seed = 0; seed < 7; ++seed) {
            // Seven steps of 0.9 radians come to 6.3, almost exactly one full turn, so the seeds
            // go once round the bun. The radius cycles through 0.05, 0.062 and 0.074 to break up
            // the ring; 57.3 below turns radians into degrees.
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

const kit::Model& Pizza() {
    static const kit::Model model = [] {
        kit::Model m("Pizza", 63);
        kit::PartBuilder& part = m.Part("");
        const std::array<Vec2, 3> wedge{Vec2{0, 0.2f}, Vec2{-0.16f, -0.14f}, Vec2{0.16f, -0.14f}};
        part.Extrude(wedge, 0.04f, 0.012f).Turn({90, 0, 0}).At({0, 0.03f, 0}).Color(p::kHairBlond);
        const std::array<Vec2, 3> topping{Vec2{0, 0.16f}, Vec2{-0.125f, -0.11f}, Vec2{0.125f, -0.11f}};
        part.Extrude(topping, 0.012f, 0.004f).Turn({90, 0, 0}).At({0, 0.052f, 0}).Color(p::kOrange);
        part.Capsule(0.035f, 0.3f, 8).At({0.15f, 0.045f, 0.14f}).Turn({0, 0, 90}).Color(p::Shade(p::kHairBlond, 0.15f));
        // These spots are given in the wedge's own x and y. The outline has been laid flat, so y
        // becomes -z here: {-0.05, -0.06} ends up at x = -0.05, z = 0.06.
        for (const Vec2& at : {Vec2{0, 0.06f}, Vec2{-0.05f, -0.06f}, Vec2{0.06f, -0.04f}}) {
            part.Ellipsoid({0.028f, 0.01f, 0.028f}, 8).At({at.x, 0.062f, -at.y}).Color(p::kRed);
        }
        part.Ellipsoid({0.018f, 0.008f, 0.012f}, 6).At({-0.02f, 0.062f, 0.0f}).Color(p::kLeafGreen);
        return m;
    }();
    return model;
}

const kit::Model& Chips() {
    static const kit::Model model = [] {
        kit::Model m("Chips", 64);
        kit::PartBuilder& part = m.Part("");
        part.Box({0.24f, 0.3f, 0.1f}, 0.045f).At({0, 0.15f, 0}).Color(p::kBlue);
        part.Box({0.25f, 0.05f, 0.105f}, 0.02f).At({0, 0.02f, 0}).Color(p::Shade(p::kBlue, 0.2f));
        part.Ellipsoid({0.085f, 0.085f, 0.02f}, 10).At({0, 0.16f, -0.052f}).Color(p::kYellow);
        part.Ellipsoid({0.05f, 0.035f, 0.012f}, 8).At({0, 0.165f, -0.066f}).Color(p::kRed);
        // The bag's top is at 0.3, so chips centred at 0.31 and 0.32 in turn are partly hidden in
        // it. Their x runs -0.07, -0.023, 0.024, 0.071, within the bag's half width of 0.12.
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

// The one list behind the lookup, the templates and the showcase. It is a local static filled on
// the first call, so it is ready even for code that asks while the program's globals are still
// being constructed.
const std::vector<FoodItem>& Foods() {
    static const std::vector<FoodItem> foods = {
        {"Carrot", Item::CARROT, "🥕", Carrot()}, {"Pinecone", Item::PINECONE, "🌰", Pinecone()},
        {"Flower", Item::FLOWER, "🌼", Flower()},    {"Apple", Item::APPLE, "🍎", Apple()},
        {"Pie", Item::PIE, "🥧", Pie()},          {"Banana", Item::BANNANA, "🍌", Banana()},
        {"Hotdog", Item::HOTDOG, "🌭", HotDog()}, {"Milk", Item::MILK, "🥛", Milk()},
        {"Soup", Item::SOUP, "🍲", Soup()},          {"BananaBread", Item::BANNANA_BREAD, "🍞", BananaBread()},
        {"Burger", Item::BURGER, "🍔", Burger(), 1}, {"Pizza", Item::PIZZA, "🍕", Pizza(), 1},
        {"Chips", Item::CHIPS, "🍟", Chips(), 1},
    };
    return foods;
}

// The model goes on a child so that food.scale enlarges only the look: the collider that
// AddPickable puts on the root keeps its radius of 0.18 whether the scale is 1 or 1.4.
void BuildFood(Object& root, const FoodItem& food) {
    root.layer = Layer("Interactable");
    Object& model = root.AddChild("Model");
    model.SetLocalScale(Vec3(food.scale));
    kit::AddModel(model, food.model);
    // Pinecones and flowers are for throwing and giving; the rest is food.
    const bool not_food = food.type == Item::PINECONE || food.type == Item::FLOWER;
    AddPickable(root, food.type, not_food ? Action::THROWABLE : Action::THROWABLE_EATABLE, 0.18f);
}

struct FoodTemplates {
    std::vector<Template> templates;
    FoodTemplates() {
        for (const FoodItem& food : Foods()) {
            // The lambda keeps a reference to the list's entry, which holds because the list is a
            // constant static and never grows or moves its elements.
            templates.emplace_back(FoodTemplatePath(food), [&food](Object& root) { BuildFood(root, food); });
        }
    }
};
// Created for what its constructor does: the templates are made during the program's static
// initialisation, with no call needed. It also owns them, so it has to last as long as they are
// used.
const FoodTemplates kFoodTemplates;

const kit::ShowcaseModel kFoodShowcase{
    "foods", [](Object& root) {
        // Five to a row, 0.45 apart and centred on x = 0: entry 7 is in column 2 of row 1, at x =
        // 0, z = 0.45. The models appear here without food.scale.
        int i = 0;
        for (const FoodItem& food : Foods()) {
            Object& one = root.AddChild(
                std::string(food.id), {(static_cast<float>(i % 5) - 2) * 0.45f, 0, static_cast<float>(i / 5) * 0.45f});
            kit::AddModel(one, food.model);
            ++i;
        }
    }};

}  // namespace

const std::vector<FoodItem>& FoodItems() { return Foods(); }

// Walks the list and returns the first entry of that type, as a reference into the lasting list. A
// type with no entry throws std::out_of_range instead of giving back a default, so ask only for
// kinds that Foods lists.
const FoodItem& FindFood(game::PickableItem::ITEM_TYPE type) {
    for (const FoodItem& food : Foods()) {
        if (food.type == type) return food;
    }
    throw std::out_of_range("no food of that kind");
}

// The templates are registered under this string, so anything that looks one up should build its
// path here too; the id Pie gives MapObjects/PickableObjects/Pie.
std::string FoodTemplatePath(const FoodItem& food) { return "MapObjects/PickableObjects/" + std::string(food.id); }

game::PickableItem& AddPickable(Object& root, Item type, Action action, float radius) {
    auto& sphere = root.Add<SphereCollider>();
    sphere.radius = radius;
    // Raising the centre by the radius puts the ball's lowest point at the root's origin: a radius
    // of 0.18 spans heights 0 to 0.36.
    sphere.center = {0, radius, 0};
    auto& body = root.Add<Rigidbody>();
    body.mass = 1;
    // A round thing shoved by a walk would otherwise keep its spin and roll off across the ground; in the air the
    // throw keeps its whole speed.
    body.angular_drag = 4;
    auto& interactable = root.Add<game::InteractableObject>();
    interactable.interactionRadius = 1.2f;
    interactable.m_prefabInstance = root.Prototype();
    auto& item = root.Add<game::PickableItem>();
    item.itemType = type;
    item.actionType = action;
    // The links run both ways: the item holds the body and the interactable, and the
    // interactable's Action calls the item's PickItem. All of them are components of the same
    // object, which is why they can refer to each other by address.
    item.m_rigidbody = &body;
    item.m_interactable = &interactable;
    interactable.Action.Bind(item, &game::PickableItem::PickItem);
    return item;
}

}  // namespace content
