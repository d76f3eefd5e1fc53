#pragma once

// The models of the things the player works on in the open: a young tree and the stump a felled one leaves, a rock in
// three stages from whole to rubble, the gift box and its lid, a butterfly and the loot they drop.

#include "content/kit/models/model.h"

namespace models {

const kit::Model& YoungTree();
const kit::Model& Stump();               // what a felled tree leaves
const kit::Model& RockStage(int stage);  // 0 whole, 1 cracked, 2 rubble
const kit::Model& GiftBox();             // the box; its lid is GiftLid, which sits on it at y 0.62
const kit::Model& GiftLid();
const kit::Model& ButterflyBody();
// Both wings in one mesh, pale, for a material to tint; one of five patterns.
const kit::Model& ButterflyWings(int pattern);
const kit::Model& LogLoot();
const kit::Model& StoneLoot();
const kit::Model& CoinLoot();
const kit::Model& Crate();  // a small wooden crate that a car knocks over

}  // namespace models
