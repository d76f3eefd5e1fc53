// The mall's clothes shop (scene 15): racks of shirts, dressed mannequins, a shoe cupboard, the till, and benches to
// sit on while trying things on.

#include "content/kit/palette/palette.h"
#include "content/models/furniture.h"
#include "content/scenes/rooms/room.h"
#include "engine/core/scenes.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;

void BuildMall() {
    rooms::BuildRoom({.scene = game::SceneList::SCENE_INDEX::MALL,
                      .size = {11, 7.5f},
                      .door_x = 0,
                      .look = {.floor_a = p::Lighten(p::kPink, 0.45f),
                               .floor_b = p::kCream,
                               .wall = p::Lighten(p::kTeal, 0.5f),
                               .skirting = p::kPink,
                               .tiles = true}});
    rooms::Furnish(models::ClothesRack(p::kRed, p::kYellow), "Rack", {{-3.4f, 0, 3.0f}}, {1.5f, 0.5f});
    rooms::Furnish(models::ClothesRack(p::kBlue, p::kTeal), "Rack", {{2.8f, 0, 3.0f}}, {1.5f, 0.5f});
    rooms::Furnish(models::ClothesRack(p::kPurple, p::kPink), "Rack", {{-3.6f, 0, 0.2f}, 90}, {0.5f, 1.5f});
    rooms::Furnish(models::Mannequin(p::kPurple), "Mannequin", {{-1.5f, 0, 1.6f}}, {0.5f, 0.5f});
    rooms::Furnish(models::Mannequin(p::kOrange), "Mannequin", {{1.3f, 0, 1.6f}}, {0.5f, 0.5f});
    rooms::AddOpenable(p::kPink, "ShoeCupboard", {{5.05f, 0, 1.0f}, -90}, "Shoes with sparkles! And boots!");
    rooms::Furnish(models::Counter(p::kTeal), "Till", {{3.2f, 0, -2.0f}}, {2.4f, 0.7f});
    rooms::AddSeat(models::Stool(p::kPurple), "Bench", {{-1.0f, 0, -1.8f}}, {0.5f, 0.5f}, 0.5f);
    rooms::AddSeat(models::Stool(p::kYellow), "Bench", {{-2.2f, 0, -1.8f}}, {0.5f, 0.5f}, 0.5f);
    rooms::Furnish(models::Rug(2), "Rug", {{-0.2f, 0, -0.4f}}, {0, 0});
    rooms::Furnish(models::HousePlant(1), "Plant", {{-5, 0, -3}}, {0.6f, 0.6f});
}

const SceneRegistration kMall{{.index = 15, .name = "Mall", .build = BuildMall}};

}  // namespace

}  // namespace content
