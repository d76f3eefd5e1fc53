// The town's working nature: the woods in the west with a row of young trees along the square's south edge, the
// quarry in the south east, gift boxes on the beach and round the town, fourteen butterflies over the meadows and a
// few crates that race cars knock over.

#include <cmath>

#include "content/scenes/town/town.h"
#include "content/templates/nature/world_objects.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "game/core/grid/world_generator.h"

namespace content::town {

namespace {

using engine::Object;
using engine::Vec3;

// Ids by area, far apart so that areas can grow.
constexpr int kWoodsIds = 1000;
constexpr int kYoungTreeIds = 1100;
constexpr int kQuarryIds = 2000;
constexpr int kBeachRockIds = 2100;
constexpr int kSquareRockIds = 2200;
constexpr int kQuarryEdgeIds = 2300;

void BuildWoods(engine::RandomStream& random) {
    int id = kWoodsIds;
    // A jittered grid, thinner towards the square, so that paths wind between the trees.
    for (float z = -34; z <= 16; z += 3.6f) {
        for (float x = -37; x <= -21; x += 3.4f) {
            if (random.Value() < 0.22f) continue;
            const Vec3 at{std::round(x + random.Float(-0.9f, 0.9f)), 0, std::round(z + random.Float(-0.9f, 0.9f))};
            Object& tree = PlaceTree(at, id++, random.Value() < 0.25f, random.Float(0, 360));
            tree.name = "WoodsTree";
        }
    }
    // The first trees a new player is sent to chop.
    const float young_x[] = {-17, -14.5f, -12, -9.5f};
    for (int i = 0; i < 4; ++i) PlaceTree({young_x[i], 0, -6}, kYoungTreeIds + i, true, random.Float(0, 360));
}

// Two rocks by the square for the first digging.
void BuildSquareRocks() {
    PlaceRock({-13, 0, -10.5f}, kSquareRockIds);
    PlaceRock({-16.5f, 0, -10}, kSquareRockIds + 1);
}

void BuildQuarry(engine::RandomStream& random) {
    int id = kQuarryIds;
    for (float z = -34; z <= -23; z += 3) {
        for (float x = 11; x <= 35; x += 3.5f) {
            if (random.Value() < 0.3f) continue;
            PlaceRock({std::round(x + random.Float(-0.8f, 0.8f)), 0, std::round(z + random.Float(-0.8f, 0.8f))}, id++);
        }
    }
    // Along the quarry's north edge: with them the quarry holds the stone of a second round of the missions, as the
    // rocks of the first never come back.
    const Vec3 edge[] = {{14, 0, -22}, {22, 0, -22}, {30, 0, -22}};
    for (int i = 0; i < 3; ++i) PlaceRock(edge[i], kQuarryEdgeIds + i);
    // A few on the beach, in reach of the square.
    const Vec3 beach[] = {{-20, 0, 22}, {-8, 0, 27}, {20, 0, 22}};
    for (int i = 0; i < 3; ++i) PlaceRock(beach[i], kBeachRockIds + i);
}

void BuildGiftBoxes() {
    PlaceGiftBox({-14, 0, 24}, "GiftBoxBeachWest", 10);
    PlaceGiftBox({6, 0, 25}, "GiftBoxBeachEast", -15);
    PlaceGiftBox({-18, 0, 13}, "GiftBoxWoodsEdge", 20);
}

void BuildButterflies() {
    const Vec3 meadows[kButterflyKinds] = {
        {-7, 0, -8},  {-12, 0, -10}, {-2, 0, 8},    {-17, 0, -14}, {-6, 0, 16},  {-24, 0, 20}, {-30, 0, 22},
        {-3, 0, -12}, {-10, 0, 18},  {-19, 0, -24}, {-8, 0, -20},  {-15, 0, 20}, {-26, 0, -6}, {-4, 0, 23},
    };
    for (int kind = 0; kind < kButterflyKinds; ++kind) PlaceButterfly(meadows[kind], kind);
}

void BuildCrates() {
    const Vec3 crates[] = {{-6, 0, 21}, {-5, 0, 21.6f}, {9, 0, 21}, {-17, 0, 2}};
    for (const Vec3& at : crates) PlaceCrate(at, at.x * 13);
}

}  // namespace

void BuildNature() {
    engine::RandomStream random(29);
    BuildWoods(random);
    BuildSquareRocks();
    BuildQuarry(random);
    BuildGiftBoxes();
    BuildButterflies();
    BuildCrates();
    // Finds the nearest tree or rock for the arrow while a mission asks for wood or stones.
    engine::NewObject("WorldGenerator").Add<game::WorldGenerator>();
}

}  // namespace content::town
