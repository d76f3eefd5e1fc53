#pragma once

// The open world's working objects, as the town places them: trees, rocks, gift boxes, butterflies and breakable
// props, and the loot templates under "LootableItems/".

#include <string>

#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace content {

// Persistent ids keep what the player felled or mined gone across visits and runs.
engine::Object& PlaceTree(engine::Vec3 at, int id, bool young, float yaw = 0);
engine::Object& PlaceRock(engine::Vec3 at, int id, int loot_count = 0);
engine::Object& PlaceGiftBox(engine::Vec3 at, const std::string& gift_name, float yaw = 0);
// One kind of the fourteen (0..13), fluttering round `at`.
engine::Object& PlaceButterfly(engine::Vec3 at, int kind);
engine::Object& PlaceCrate(engine::Vec3 at, float yaw = 0);

constexpr int kButterflyKinds = 14;

}  // namespace content
