// The bakery (scene 6): a warm shop with an oven that bakes what the player brings, a counter of baskets, shelves of
// loaves and cakes, two little tables with stools, and the flour cupboard.

#include "content/kit/palette/palette.h"
#include "content/models/furniture.h"
#include "content/scenes/rooms/room.h"
#include "content/scenes/town/town.h"
#include "content/templates/cooking/cookers.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;

void BuildBakery() {
    rooms::BuildRoom(
        {.scene = game::SceneList::SCENE_INDEX::BAKERY,
         .size = {10, 7},
         .door_x = 3.4f,
         .look = {
             .floor_a = p::Shade(p::kWood, 0.1f), .floor_b = p::kWood, .wall = p::kWall, .skirting = p::kRoofRed}});
    // The baker's oven cooks what the player brings; dough and raw pizza wait on the counter.
    BuildOven(NewObject("OvenCorner", {-3.6f, 0, 2.5f}));
    town::AddBlocker("OvenSolid", town::kBlocking, {-3.6f, 0.6f, 2.75f}, {1.4f, 1.2f, 0.8f});
    rooms::Furnish(models::Counter(p::kRoofRed), "Counter", {{-0.6f, 0, 1.2f}}, {2.4f, 0.7f});
    for (const auto& [food, x] : {std::pair{"MapObjects/Raw/Dough", -3.9f}, std::pair{"MapObjects/Raw/Pizza", -3.2f}}) {
        Instantiate(Templates::Load(food), {x, 0, 1.2f}, Quat(1, 0, 0, 0)).SetActive(true);
    }
    for (int i = 0; i < 3; ++i) {
        Object& basket = NewObject("BreadBasket", {-1.4f + 0.8f * i, 1.0f, 1.2f});
        kit::AddModel(basket, models::BreadBasket());
    }
    rooms::Furnish(models::Shelf(p::kOrange, p::kSand), "BreadShelf", {{0.4f, 0, 3.25f}}, {1.6f, 0.4f});
    rooms::Furnish(models::Shelf(p::kPink, p::kCream), "CakeShelf", {{-1.5f, 0, 3.25f}}, {1.6f, 0.4f});
    rooms::AddOpenable(p::kCream, "FlourCupboard", {{4.55f, 0, 0.2f}, 90}, "Flour, sugar and sprinkles. Yum!");
    // Clear of the corner by the door side, which the games button and the book take at 4:3.
    for (const float x : {-0.8f, 2.2f}) {
        rooms::Furnish(models::Table(p::kPink), "CafeTable", {{x, 0, -1.8f}}, {1, 1});
        rooms::AddSeat(models::Stool(p::kYellow), "CafeStool", {{x - 1, 0, -1.9f}}, {0.5f, 0.5f}, 0.5f);
        rooms::Furnish(models::Stool(p::kTeal), "CafeStool", {{x + 1, 0, -1.7f}}, {0.5f, 0.5f});
    }
    rooms::AddWindow(-0.6f + 3.5f - 5.2f, 3.5f);
    rooms::Furnish(models::Crate(p::kRed), "AppleCrate", {{4.4f, 0, -2.6f}}, {0.7f, 0.5f});
    rooms::Furnish(models::Rug(1), "Mat", {{-0.2f, 0, -1.8f}}, {0, 0});
}

const SceneRegistration kBakery{{.index = 6, .name = "Bakery", .build = BuildBakery}};

}  // namespace

}  // namespace content
