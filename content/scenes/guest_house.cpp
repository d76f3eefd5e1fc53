// The guest house (scene 10): a bedroom for visitors with two beds, a crackling fireplace, an armchair, a wardrobe,
// a rug, a lamp and a plant.

#include "content/kit/palette/palette.h"
#include "content/models/furniture.h"
#include "content/scenes/rooms/room.h"
#include "engine/core/scenes.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;

void BuildGuestHouse() {
    rooms::BuildRoom({.scene = game::SceneList::SCENE_INDEX::GUEST_HOUSE,
                      .size = {10, 7},
                      .door_x = 0,
                      .look = {.floor_a = p::kBark,
                               .floor_b = p::Lighten(p::kBark, 0.15f),
                               .wall = p::Lighten(engine::Lerp(p::kPurple, p::kPink, 0.4f), 0.45f),
                               .skirting = p::kWood}});
    rooms::Furnish(models::Bed(1), "GuestBedA", {{-3.4f, 0, 2.3f}}, {1.2f, 2});
    rooms::Furnish(models::Bed(2), "GuestBedB", {{-1.6f, 0, 2.3f}}, {1.2f, 2});
    rooms::AddSmoker(models::Fireplace(), "Fireplace", {{3.0f, 0, 3.15f}}, {1.4f, 0.6f}, {0, 0.6f, -0.2f});
    // Facing the room, so that a child who sits in it is seen from the front.
    rooms::AddSeat(models::Armchair(p::kTeal), "Armchair", {{2.6f, 0, 0.9f}, 20}, {0.9f, 0.8f}, 0.35f);
    rooms::AddOpenable(p::kWood, "Wardrobe", {{4.55f, 0, -1.2f}, 90}, "Fluffy towels and spare pillows.");
    rooms::Furnish(models::Rug(3), "Rug", {{0.2f, 0, -0.8f}}, {0, 0});
    rooms::Furnish(models::Lamp(1), "Lamp", {{-4.5f, 0, 0.6f}}, {0.5f, 0.5f});
    rooms::Furnish(models::HousePlant(0), "Plant", {{-4.4f, 0, -0.7f}}, {0.6f, 0.6f});
    rooms::Hang(models::Picture(p::kPink), "Picture", {-2.5f, 1.9f, 3.45f});
}

const SceneRegistration kGuestHouse{{.index = 10, .name = "GuestHouse", .build = BuildGuestHouse}};

}  // namespace

}  // namespace content
