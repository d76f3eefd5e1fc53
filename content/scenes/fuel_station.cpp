// The fuel station's shop (scene 9): a bright shop with a pay counter, shelves of snacks and oil cans, the cold
// drinks fridge, a pump on show, barrels, and a stool by the window.

#include "content/kit/palette/palette.h"
#include "content/models/furniture.h"
#include "content/scenes/rooms/room.h"
#include "engine/core/scenes.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;

void BuildFuelStation() {
    rooms::BuildRoom({.scene = game::SceneList::SCENE_INDEX::FUEL_STATION,
                      .size = {10, 7},
                      .door_x = -3.4f,
                      .look = {.floor_a = p::Lighten(p::kRed, 0.5f),
                               .floor_b = p::kCream,
                               .wall = p::Lighten(p::kYellow, 0.35f),
                               .skirting = p::kRed,
                               .tiles = true}});
    rooms::Furnish(models::Counter(p::kRed), "PayCounter", {{1.8f, 0, 1.0f}}, {2.4f, 0.7f});
    rooms::Furnish(models::Shelf(p::kBlue, p::kRed), "SnackShelf", {{-1.0f, 0, 3.25f}}, {1.6f, 0.4f});
    rooms::Furnish(models::Shelf(p::kYellow, p::kTeal), "OilShelf", {{1.4f, 0, 3.25f}}, {1.6f, 0.4f});
    rooms::AddOpenable(p::kSky, "DrinksFridge", {{4.55f, 0, 2.2f}, 90}, "Cold drinks for the road!");
    rooms::Furnish(models::FuelPump(), "ShowPump", {{-3.6f, 0, -0.4f}}, {0.7f, 0.5f});
    for (int i = 0; i < 3; ++i)
        rooms::Furnish(models::Barrel(), "OilBarrel", {{3.2f + 0.75f * (i % 2), 0, -2.2f + 0.7f * i}}, {0.7f, 0.7f});
    rooms::AddSeat(models::Stool(p::kRed), "WindowStool", {{-0.8f, 0, -1.2f}}, {0.5f, 0.5f}, 0.5f);
    rooms::Furnish(models::Table(p::kCream), "SnackTable", {{0.4f, 0, -1.5f}}, {1, 1});
    rooms::AddWindow(3.4f, 3.5f);
    rooms::Furnish(models::Crate(p::kOrange), "OrangeCrate", {{-4.3f, 0, 1.0f}}, {0.7f, 0.5f});
}

const SceneRegistration kFuelStation{{.index = 9, .name = "FuelStation", .build = BuildFuelStation}};

}  // namespace

}  // namespace content
