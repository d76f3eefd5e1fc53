// The five tools a character holds in "HandR", each its own small model with the grip at its origin and the
// handle up +y, so that the hand turns them with the arm.

#include <vector>

#include "content/kit/showcase.h"
#include "content/models/character_rig.h"

namespace models {

using namespace engine;
namespace p = kit::palette;

namespace {

kit::PartBuilder& Handle(kit::Model& m, float length, Color color = p::kWood) {
    kit::PartBuilder& part = m.Part("");
    part.Capsule(0.022f, length, 6).At({0, -0.06f, 0}).Color(color);
    return part;
}

kit::Model Axe() {
    kit::Model m("Axe", 21);
    kit::PartBuilder& part = Handle(m, 0.42f);
    part.Box({0.05f, 0.1f, 0.16f}, 0.02f).At({0, 0.3f, -0.06f}).Color(p::kStone);
    part.Box({0.056f, 0.1f, 0.03f}, 0.012f).At({0, 0.3f, -0.14f}).Color(p::kHighlight);
    part.Ball(0.03f, 6).At({0, 0.36f, 0}).Color(p::kRed);
    return m;
}

kit::Model Pickaxe() {
    kit::Model m("Pickaxe", 22);
    kit::PartBuilder& part = Handle(m, 0.42f);
    // A curved head, pointed at both ends.
    const Vec3 head[] = {{0, 0.27f, -0.17f}, {0, 0.33f, -0.08f}, {0, 0.35f, 0}, {0, 0.33f, 0.08f}, {0, 0.27f, 0.17f}};
    part.Tube(head, 0.012f, 0.012f, 5).Color(p::kStoneDark);
    part.Ellipsoid({0.035f, 0.04f, 0.05f}, 6).At({0, 0.345f, 0}).Color(p::kRed);
    for (float side : {-1.f, 1.f})
        part.Ellipsoid({0.03f, 0.03f, 0.07f}, 6).At({0, 0.325f, side * 0.07f}).Color(p::kStone);
    return m;
}

kit::Model FishingRod() {
    kit::Model m("FishingRod", 23);
    kit::PartBuilder& part = m.Part("");
    part.Capsule(0.03f, 0.14f, 5).At({0, -0.06f, 0}).Color(p::kRed);
    const Vec3 rod[] = {{0, 0.05f, 0}, {0, 0.35f, -0.02f}, {0, 0.62f, -0.08f}};
    part.Tube(rod, 0.016f, 0.006f, 5).Color(p::kWood);
    part.Torus(0.035f, 0.014f, 7, 4).At({0.03f, 0.04f, 0}).Turn({0, 0, 90}).Color(p::kYellow);
    const Vec3 line[] = {{0, 0.62f, -0.08f}, {0, 0.3f, -0.1f}};
    part.Tube(line, 0.004f, 0.004f, 3).Color(p::kHighlight);
    // The float is the rod's first child: fishing casts it away from the rod and reels it back.
    m.Part("Float").Pivot({0, 0.29f, -0.1f}).Ball(0.03f, 6).At({0, 0.29f, -0.1f}).Color(p::kRed);
    return m;
}

kit::Model Racket() {
    kit::Model m("Racket", 24);
    kit::PartBuilder& part = Handle(m, 0.2f, p::kBlue);
    part.Torus(0.1f, 0.016f, 12, 4).At({0, 0.26f, 0}).Turn({0, 0, 90}).Scale({1, 1.25f, 1}).Color(p::kOrange);
    part.Ellipsoid({0.006f, 0.12f, 0.095f}, 8).At({0, 0.26f, 0}).Color(p::kCream);
    return m;
}

kit::Model Net() {
    kit::Model m("Net", 25);
    kit::PartBuilder& part = Handle(m, 0.4f);
    part.Torus(0.1f, 0.014f, 12, 4).At({0, 0.43f, 0}).Turn({0, 0, 90}).Color(p::kYellow);
    part.Cone(0.095f, 0.16f, 8).At({0.01f, 0.43f, 0}).Turn({0, 0, -90}).Color(p::Lighten(p::kTeal, 0.5f));
    return m;
}

const kit::Model& ToolModel(int index) {
    static const std::vector<kit::Model> tools = {Axe(), Pickaxe(), FishingRod(), Racket(), Net()};
    return tools[static_cast<std::size_t>(index)];
}

// Leaning forward out of the fist, as a tool is carried.
constexpr Vec3 kHeld{-60, 0, 0};

}  // namespace

const kit::Model& Tool(int index) { return ToolModel(index); }

void AddTools(Object& hand) {
    for (int i = 0; i < 5; ++i) {
        Object& tool = hand.AddChild(rig::kTools[i]);
        kit::AddModel(tool, ToolModel(i));
        tool.SetLocalEuler(kHeld);
        tool.SetActive(false);
    }
}

namespace {

void BuildToolRow(Object& root) {
    for (int i = 0; i < 5; ++i) {
        Object& tool = root.AddChild(rig::kTools[i]);
        kit::AddModel(tool, ToolModel(i));
        tool.SetLocalPosition({-0.5f + 0.25f * static_cast<float>(i), 0.1f, 0});
        tool.SetLocalEuler({0, 90, 0});
    }
}

const kit::ShowcaseModel kToolShowcase{"tools", BuildToolRow};

}  // namespace

}  // namespace models
