// The pet shop on the town square's south side: a little shop with a paw on its sign, a cat in one window and a fish
// bowl in the other, a striped awning over its door and a paw-print mat, and the doorway into the pet picker
// (scene 18). It has no solid and no tap zone: the shop stands within the doorway's reach, which walks to elsewhere
// keep clear of, so a tap on the shop or its mat leads in, and nobody walks through its walls.

#include <cmath>

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/shapes/shapes.h"
#include "content/kit/showcase.h"
#include "content/scenes/town/town.h"
#include "game/core/manager/transition_radius.h"

namespace content::town {

namespace {

namespace p = kit::palette;
using namespace engine;

constexpr Vec3 kWalls{2.7f, 1.75f, 0.95f};  // the front wall stands on the doorway's line
constexpr float kBack = 1.0f;
constexpr float kRoofPitch = 30;  // degrees

void AddShopWindow(kit::PartBuilder& trim, float x) {
    trim.Box({0.74f, 0.74f, 0.1f}, 0.04f).At({x, 1.05f, -0.02f}).Color(p::kCream);
    trim.Box({0.58f, 0.58f, 0.06f}, 0).At({x, 1.05f, -0.05f}).Color(p::kWindow);
    trim.Box({0.8f, 0.08f, 0.2f}, 0.03f).At({x, 0.68f, -0.1f}).Color(p::kWood);  // the sill
}

void AddPaw(kit::PartBuilder& part, Vec3 at, float size, Color color) {
    part.Ellipsoid({0.16f * size, 0.13f * size, 0.04f}, 10).At(at + Vec3{0, -0.05f * size, 0}).Color(color);
    for (int toe = 0; toe < 4; ++toe) {
        const float angle = (-45.f + 30.f * static_cast<float>(toe)) * kDegToRad;
        part.Ellipsoid({0.055f * size, 0.065f * size, 0.04f}, 8)
            .At(at + Vec3{std::sin(angle) * 0.19f * size, 0.12f * size + std::cos(angle) * 0.06f * size, 0})
            .Color(color);
    }
}

kit::Model MakePetShop() {
    kit::Model m("PetShopDoor", 91);
    m.ground_fade = 0.4f;
    kit::PartBuilder& shop = m.Part("Door");
    const float middle = kBack - kWalls.z / 2;
    shop.Box({kWalls.x + 0.16f, 0.22f, kWalls.z + 0.16f}, 0.06f).At({0, 0.11f, middle}).Color(p::kStone);
    shop.Box(kWalls, 0.06f).At({0, kWalls.y / 2 + 0.1f, middle}).Color(p::kFoam);
    // A band of teal along the foot of the walls, as a shop front has.
    shop.Box({kWalls.x + 0.04f, 0.4f, kWalls.z + 0.04f}, 0.04f).At({0, 0.4f, middle}).Color(p::kTeal);
    const float rise = kWalls.z / 2 * std::tan(kRoofPitch * kDegToRad);
    const Vec2 gable[] = {{-kWalls.z / 2, 0}, {kWalls.z / 2, 0}, {0, rise}};
    shop.Extrude(gable, kWalls.x - 0.04f, 0).At({0, kWalls.y + 0.08f, middle}).Turn({0, 90, 0}).Color(p::kWallPink);
    const float pitch = kRoofPitch * kDegToRad;
    const float overhang = 0.28f;
    const float slab = (kWalls.z / 2 + overhang) / std::cos(pitch) + 0.08f;
    const float ridge = kWalls.y + 0.18f + rise;
    for (const float side : {-1.f, 1.f}) {
        const Vec3 down_slope{0, -std::sin(pitch), side * std::cos(pitch)};
        shop.Box({kWalls.x + 2 * overhang, 0.14f, slab}, 0.05f)
            .At(Vec3{0, ridge, middle} + down_slope * (slab / 2))
            .Turn({side * kRoofPitch, 0, 0})
            .Color(side < 0 ? p::kRoofBlue : p::Shade(p::kRoofBlue, 0.15f));
    }
    shop.Box({kWalls.x + 2 * overhang + 0.05f, 0.14f, 0.18f}, 0)
        .At({0, ridge + 0.03f, middle})
        .Color(p::Shade(p::kRoofBlue, 0.3f));
    shop.Box({0.3f, 0.6f, 0.3f}, 0.04f).At({-0.85f, ridge + 0.05f, middle + 0.15f}).Color(p::kWallPink);
    shop.Box({0.4f, 0.1f, 0.4f}, 0).At({-0.85f, ridge + 0.38f, middle + 0.15f}).Color(p::kStoneDark);

    // The door, framed, with a round window, under a striped awning.
    kit::PartBuilder& trim = m.Part("Trim").NoShadows();
    trim.Box({0.96f, 1.5f, 0.1f}, 0.04f).At({0, 0.85f, -0.02f}).Color(p::kCream);
    trim.Box({0.78f, 1.36f, 0.08f}, 0.04f).At({0, 0.8f, -0.06f}).Color(p::kBark);
    trim.Ball(0.17f, 12).At({0, 1.15f, -0.1f}).Scale({1, 1, 0.3f}).Color(p::kWindow);
    trim.Ball(0.05f, 6).At({0.27f, 0.75f, -0.12f}).Color(p::kYellow);
    for (int i = 0; i < 4; ++i) {
        shop.Box({0.32f, 0.08f, 0.6f}, 0.04f)
            .At({-0.48f + static_cast<float>(i) * 0.32f, 1.72f, -0.24f})
            .Turn({-22, 0, 0})
            .Color(i % 2 ? p::kCream : p::kPink);
    }
    AddShopWindow(trim, -0.9f);
    AddShopWindow(trim, 0.9f);

    // In the left window a bowl with a fish, in the right one a cat sitting on the sill.
    shop.Ball(0.2f, 12).At({-0.9f, 0.92f, -0.16f}).Scale({1, 0.9f, 0.7f}).Color(p::Lighten(p::kWater, 0.35f));
    shop.Ellipsoid({0.1f, 0.065f, 0.04f}, 8).At({-0.93f, 0.92f, -0.3f}).Color(p::kOrange);
    shop.Cone(0.06f, 0.09f, 6).At({-0.8f, 0.92f, -0.3f}).Turn({0, 0, 90}).Color(p::kOrange);
    shop.Ellipsoid({0.15f, 0.17f, 0.12f}, 10).At({0.9f, 0.88f, -0.15f}).Color(p::kOrange);
    shop.Ball(0.14f, 10).At({0.9f, 1.13f, -0.18f}).Color(p::kOrange);
    for (const float side : {-1.f, 1.f}) {
        shop.Cone(0.06f, 0.12f, 6).At({0.9f + side * 0.08f, 1.24f, -0.18f}).Turn({0, 0, -side * 15}).Color(p::kOrange);
        shop.Ball(0.025f, 6).At({0.9f + side * 0.05f, 1.15f, -0.31f}).Color(p::kInk);
    }
    shop.Tube(std::vector<Vec3>{{1.03f, 0.74f, -0.17f}, {1.12f, 0.86f, -0.2f}, {1.1f, 1.0f, -0.22f}}, 0.03f, 0.02f)
        .Color(p::kOrange);

    // The trade on the front of the roof, where it shows from afar: a paw on a round board.
    const Vec3 board{0, ridge + 0.12f, -0.08f};
    shop.Extrude(kit::CircleOutline(0.36f, 18), 0.08f, 0.03f).At(board).Turn({-10, 0, 0}).Color(p::kYellow);
    AddPaw(trim, board + Vec3{0, 0, -0.07f}, 1.3f, p::kBark);

    // The paw-print mat, and a bowl with a bone by the right window.
    shop.Box({1.6f, 0.04f, 1.0f}, 0.02f).At({0, 0.02f, -0.6f}).Color(p::kTeal);
    for (const float x : {-0.35f, 0.35f})
        shop.Ball(0.12f, 8).At({x, 0.05f, -0.6f}).Scale({1, 0.2f, 1}).Color(p::kCream);
    const Vec2 bowl[] = {{0, 0}, {0.17f, 0}, {0.2f, 0.1f}, {0.15f, 0.11f}, {0, 0.08f}};
    shop.Lathe(bowl, 12).At({1.05f, 0, -0.5f}).Color(p::kRed);
    shop.Capsule(0.03f, 0.22f, 6).At({1.05f, 0.14f, -0.5f}).Turn({0, 30, 90}).Color(p::kCream);
    return m;
}

const kit::Model& PetShop() {
    static const kit::Model model = MakePetShop();
    return model;
}

void BuildPetShopModel(Object& root) { kit::AddModel(root, PetShop()); }
const kit::ShowcaseModel kShowcase{"pet-shop", BuildPetShopModel};

}  // namespace

void BuildPetShop() {
    Object& shop = Place(PetShop(), "PetShopDoor", {{-9, 0, -14}});
    auto& doorway = shop.Add<game::TransitionRadius>();
    doorway.to_scene = game::SceneList::SCENE_INDEX::PET_SELECTION;
}

}  // namespace content::town
