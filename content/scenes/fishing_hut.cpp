// The fishing hut (scene 11): a fisher's shed with nets on the walls, crates and barrels of the catch, a tackle
// chest, a stove and a stool to rest on.

#include "content/kit/palette/palette.h"
#include "content/models/furniture.h"
#include "content/scenes/rooms/room.h"
#include "engine/core/scenes.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;

void BuildFishingHut() {
    rooms::BuildRoom({.scene = game::SceneList::SCENE_INDEX::FISHING_HUT,
                      .size = {9, 6.5f},
                      .door_x = 2.8f,
                      .look = {.floor_a = p::Shade(p::kWood, 0.2f),
                               .floor_b = p::Shade(p::kWood, 0.1f),
                               .wall = p::kWater,
                               .skirting = p::kBark}});
    rooms::Hang(models::FishingNet(), "Net", {-2.6f, 0.8f, 3.2f});
    rooms::Hang(models::DryingNet(), "Net", {-4.42f, 0, 0.2f}, -90);
    rooms::AddOpenable(p::kTeal, "TackleChest", {{-0.5f, 0, 2.95f}}, "Hooks, floats and a shiny lure!");
    rooms::AddSmoker(models::Stove(), "Stove", {{3.9f, 0, 0.6f}, 90}, {0.8f, 0.8f}, {0, 2.1f, 0.12f});
    // Along the side walls, off the net spread on the floor and clear of the front corner, which the games button
    // and the book take at 4:3.
    rooms::Furnish(models::Crate(p::kBlue), "FishCrate", {{-3.65f, 0, 1.55f}}, {0.7f, 0.5f});
    rooms::Furnish(models::Crate(p::kTeal), "FishCrate", {{3.75f, 0, -1.15f}, -75}, {0.7f, 0.5f});
    rooms::Furnish(models::Barrel(), "Barrel", {{-3.7f, 0, 2.4f}}, {0.7f, 0.7f});
    rooms::Furnish(models::Barrel(), "Barrel", {{3.7f, 0, -2.3f}}, {0.7f, 0.7f});
    rooms::AddSeat(models::Stool(p::kBlue), "Stool", {{1.2f, 0, -0.9f}}, {0.5f, 0.5f}, 0.5f);
    rooms::Furnish(models::Table(p::kWood), "Table", {{0, 0, -1.2f}}, {1, 1});
    rooms::AddWindow(1.0f, 3.25f);
}

const SceneRegistration kFishingHut{{.index = 11, .name = "FishingHut", .build = BuildFishingHut}};

}  // namespace

}  // namespace content
