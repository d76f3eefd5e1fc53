#pragma once

// The furniture of the rooms, one file per group below (furniture_decor, _rooms, _trade, _outside). Each returns one
// shared Model, built on first use; sizes are in metres, the front faces -z. Parts that move are named so that clips
// can reach them.

#include "content/kit/models/model.h"

namespace models {

inline constexpr int kDecorStyles = 4;  // pieces in each decoration category

// The home's five decoration categories, `style` 0 to 3.
const kit::Model& Sofa(int style);
const kit::Model& Bed(int style);
const kit::Model& Rug(int style);
const kit::Model& Lamp(int style);
const kit::Model& HousePlant(int style);

// Pieces that do things. "Lid" of the laptop and the toilet, "DoorL"/"DoorR" of cupboards and the cubicle, "Pages"
// of nothing: every moving part turns about its hinge.
const kit::Model& Laptop();
const kit::Model& Desk();
const kit::Model& Cupboard(engine::Color body);
const kit::Model& Bathtub();
const kit::Model& ShowerTap();
// Its rose's middle at the origin, raining down; its arm reaches kShowerArm back (+z) to the wall.
inline constexpr float kShowerArm = 0.9f;
const kit::Model& ShowerHead();
const kit::Model& Soap();
const kit::Model& ToiletBowl();
const kit::Model& Cubicle();
const kit::Model& Stool(engine::Color seat);
const kit::Model& Armchair(engine::Color cloth);
const kit::Model& Fireplace();
const kit::Model& Stove();  // round, with a pipe up; stands on its own

// Trade dressing.
const kit::Model& Counter(engine::Color front);
const kit::Model& Shelf(engine::Color goods_a, engine::Color goods_b);
const kit::Model& Table(engine::Color top);
const kit::Model& Barrel();
const kit::Model& Crate(engine::Color fruit);
const kit::Model& ClothesRack(engine::Color a, engine::Color b);
const kit::Model& Mannequin(engine::Color outfit);
const kit::Model& FishingNet();
const kit::Model& DryingNet();
const kit::Model& Towels();
const kit::Model& FuelPump();
const kit::Model& BreadBasket();
const kit::Model& Picture(engine::Color sky);

// Outside: the hose's tap and nozzle, and the beach speakers ("Cone" pulses).
const kit::Model& HoseTap();
const kit::Model& HoseNozzle();
const kit::Model& Speaker();
// The player's home: a blue-roofed cottage with a heart over the door, a mailbox and a little garden.
const kit::Model& Home();

}  // namespace models
