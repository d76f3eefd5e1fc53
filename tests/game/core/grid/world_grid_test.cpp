/*
 * Checks the world grid and what is built on it: the path search, the zones that mark cells as
 * taken, and the lookup of the nearest tree or rock. The base fixture creates one grid, and the
 * derived fixtures add blocked cells, zone boxes or a generator with a player. Cells are named by
 * position, from -40 to 39 on each axis, and Vec2Int's y stands for world z. The route tests
 * compare whole paths, so the order in which neighbours are listed and ties are broken is part of
 * what they pin down.
 */
#include "game/core/grid/world_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/core/grid/ocuppied_zone.h"
#include "game/core/grid/pathfinder.h"
#include "game/core/grid/world_generator.h"
#include "game/core/player/player_controller.h"
#include "game/world/nature/rock.h"
#include "game/world/nature/tree.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::Pathfinder;
using game::Vec2Int;
using game::WorldGrid;
using Resource = game::ResourceSystem::RESOURCE_TYPE;

class WorldGridTest : public GameTest {
protected:
    // Init comes after the component is added, since it has to find a grid in the scene to set
    // WorldGrid::itself. Without one, itself stays empty and Grid() must not be called.
    WorldGridTest() {
        NewObject("World").Add<WorldGrid>();
        WorldGrid::Init();
    }

    static WorldGrid& Grid() { return *WorldGrid::itself; }
};

TEST_F(WorldGridTest, InitBuildsEveryCellFreeAndAPathFinderOnIt) {
    ASSERT_TRUE(WorldGrid::itself);
    ASSERT_TRUE(Pathfinder::itself);
    EXPECT_EQ(Pathfinder::itself->m_worldGrid, WorldGrid::itself);
    for (int i = 0; i < WorldGrid::GRID_SIZE_X; ++i) {
        for (int j = 0; j < WorldGrid::GRID_SIZE_Z; ++j) {
            const Ref<WorldGrid::Node> node = Grid().ReturnNodeByIndex({i, j});
            ASSERT_TRUE(node);
            // Position is index minus 40, so index 0 is cell -40 and index 79 is cell 39. Index 80
            // and position 40 are the first ones past the edge, and they give an empty reference.
            ASSERT_EQ(node->ReturnNodePosition(), Vec2Int(i - 40, j - 40));
            ASSERT_EQ(node->ReturnNodeIndex(), Vec2Int(i, j));
            ASSERT_TRUE(node->IsWalkable() && node->canBuildPath && !node->IsOccupied());
            ASSERT_FALSE(node->ReturnBindedObject() || node->ReturnBuilding());
        }
    }
    EXPECT_FALSE(Grid().ReturnNodeByIndex({80, 0}));
    EXPECT_FALSE(Grid().ReturnNodeByIndex({0, -1}));
    EXPECT_FALSE(Grid().ReturnAtPosition({40, 0}));
    EXPECT_EQ(Grid().ReturnAtPosition({-40, 39}), Grid().ReturnNodeByIndex({0, 79}));
}

TEST_F(WorldGridTest, ASceneWithoutAGridStillGetsAPathFinderThatFindsNothing) {
    // Drops the grid that the fixture built, so the Init below runs in a scene without one.
    RelaunchGame();
    WorldGrid::Init();
    EXPECT_FALSE(WorldGrid::itself);
    ASSERT_TRUE(Pathfinder::itself);
    const auto path = Pathfinder::itself->CalculatePath({}, {}, true);
    // An engaged but empty path means there is nothing to walk, while nullopt means that a search
    // ran and found no way. Missing end nodes count as the first.
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->empty());
}

TEST_F(WorldGridTest, WorldPointsRoundToTheirCellHalvesToEven) {
    struct Case {
        Vec3 point;
        std::optional<Vec2Int> cell;
    };
    const float nan = std::nanf("");
    // Height is ignored. A half goes to the even neighbour: 2.5 to 2, 1.5 to 2, -3.5 to -4, and
    // -40.5 to -40, which is still on the grid, while 39.6 becomes 40 and falls off. NaN and 3e9
    // do not fit an int, so they have to be rejected before the conversion, which C++ leaves
    // undefined for such values.
    const Case cases[] = {
        {{2.5f, 7, -3.5f}, Vec2Int(2, -4)}, {{1.5f, 0, -1.5f}, Vec2Int(2, -2)},
        {{0.49f, 0, 0.51f}, Vec2Int(0, 1)}, {{39.4f, 0, -40.5f}, Vec2Int(39, -40)},
        {{39.6f, 0, 0}, std::nullopt},      {{0, 0, -40.6f}, std::nullopt},
        {{nan, 0, 0}, std::nullopt},        {{0, 0, 3e9f}, std::nullopt},
    };
    for (const Case& c : cases) {
        const Ref<WorldGrid::Node> node = Grid().ReturnNodeAtWorldPosition(c.point);
        if (!c.cell) {
            EXPECT_FALSE(node) << c.point.x << ", " << c.point.z;
        } else {
            ASSERT_TRUE(node) << c.point.x << ", " << c.point.z;
            EXPECT_EQ(node->ReturnNodePosition(), *c.cell) << c.point.x << ", " << c.point.z;
        }
    }
}

// The order matters beyond this test: among nodes of equal cost the search takes the one opened
// first, so another neighbour order would change the routes it picks.
TEST_F(WorldGridTest, NeighboursComeXOuterZInnerAndStopAtTheEdge) {
    const auto positions = [&](Vec2Int cell, bool diagonal) {
        std::vector<Vec2Int> found;
        for (const auto& node : Grid().SelectNeighbors(*Grid().ReturnAtPosition(cell), diagonal)) {
            found.push_back(node->ReturnNodePosition());
        }
        return found;
    };
    EXPECT_EQ(positions({0, 0}, true),
              (std::vector<Vec2Int>{{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(positions({0, 0}, false), (std::vector<Vec2Int>{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}));
    EXPECT_EQ(positions({-40, 39}, true), (std::vector<Vec2Int>{{-40, 38}, {-39, 38}, {-39, 39}}));
}

TEST_F(WorldGridTest, DiagonalStepsCostTwoStraightOnes) {
    const auto at = [&](int x, int z) { return Grid().ReturnAtPosition({x, z}).get(); };
    EXPECT_EQ(Grid().ReturnNodeDistance(at(0, 0), at(1, 0), true), 10);
    EXPECT_EQ(Grid().ReturnNodeDistance(at(0, 0), at(1, 1), true), 20);
    // The distance is ten times the sum of both offsets: 4 cells in x and 3 in z give 70. A
    // diagonal therefore saves steps but no cost, which makes many routes tie.
    EXPECT_EQ(Grid().ReturnNodeDistance(at(-3, 2), at(1, -1), true), 70);
    EXPECT_EQ(Grid().ReturnNodeDistance(at(0, 0), nullptr, true), 0);
}

class PathfinderTest : public WorldGridTest {
protected:
    // The second argument marks the cell as occupied and the last says whether it can be walked
    // on, so these cells are both taken and impassable. The cells must lie on the grid, because
    // the node is used unchecked.
    void Block(std::initializer_list<Vec2Int> cells) {
        for (Vec2Int cell : cells) Grid().ReturnAtPosition(cell)->SetOccupied({}, true, false, false);
    }
    // Nullopt stands for no route. An empty path also arises when start and goal are the same cell
    // or straight neighbours.
    std::optional<std::vector<Vec3>> Path(Vec2Int from, Vec2Int to) {
        return Pathfinder::itself->CalculatePath(Grid().ReturnAtPosition(from), Grid().ReturnAtPosition(to), true);
    }
    static std::vector<Vec3> Points(std::initializer_list<Vec2Int> cells) {
        std::vector<Vec3> points;
        for (Vec2Int cell : cells) points.emplace_back(cell.x, 0, cell.y);
        return points;
    }
};

TEST_F(PathfinderTest, PathsStartAfterTheStartAndStopBesideTheGoal) {
    struct Case {
        const char* what;
        Vec2Int from, to;
        std::initializer_list<Vec2Int> blocked;
        std::vector<Vec3> path;
    };
    // From 0,0 to 2,1 the cells 1,0 (10 so far, 20 to go) and 1,1 (20 so far, 10 to go) both total
    // 30. The smaller remainder wins, and 1,1 is a straight neighbour of the goal, so the path
    // ends there. With 2,2 blocked, 1,2 and 2,1 tie in everything and 1,2 wins because it was
    // opened first.
    const Case cases[] = {
        {"straight run ends one cell short", {0, 0}, {3, 0}, {}, Points({{1, 0}, {2, 0}})},
        {"a diagonal goal is entered", {0, 0}, {1, 1}, {}, Points({{1, 1}})},
        {"lowest estimate wins a tie of totals", {0, 0}, {2, 1}, {}, Points({{1, 1}})},
        {"a blocked goal is reached from a straight side", {0, 0}, {2, 2}, {{2, 2}}, Points({{1, 1}, {1, 2}})},
        {"a building on the goal", {0, 0}, {3, 0}, {{3, 0}}, Points({{1, 0}, {2, 0}})},
        {"round a wall, and in diagonally",
         {0, 0},
         {4, 0},
         {{2, -1}, {2, 0}, {2, 1}},
         Points({{1, -1}, {2, -2}, {3, -1}, {4, 0}})},
        {"same cell", {5, 5}, {5, 5}, {}, {}},
        {"straight neighbour", {5, 5}, {5, 6}, {}, {}},
        {"in the grid's corner", {-40, -40}, {-37, -40}, {}, Points({{-39, -40}, {-38, -40}})},
    };
    for (const Case& c : cases) {
        // A new grid for each case, so that neither the walls nor the costs of the one before
        // remain.
        RelaunchGame();
        NewObject("World").Add<WorldGrid>();
        WorldGrid::Init();
        Block(c.blocked);
        const auto path = Path(c.from, c.to);
        ASSERT_TRUE(path) << c.what;
        EXPECT_EQ(*path, c.path) << c.what;
    }
}

TEST_F(PathfinderTest, OnlyWalkabilityBlocksAStepNotOccupation) {
    Grid().ReturnAtPosition({1, 0})->SetOccupied({}, true, false, true);  // a flower bed one may cross
    const auto path = Path({0, 0}, {3, 0});
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, Points({{1, 0}, {2, 0}}));
}

TEST_F(PathfinderTest, AWalledInGoalHasNoPath) {
    // The eight cells around 5,5 are blocked, corners included, because a diagonal step could slip
    // through an open corner.
    Block({{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 6}, {6, 4}, {6, 5}, {6, 6}});
    EXPECT_FALSE(Path({0, 0}, {5, 5}));
    EXPECT_FALSE(Path({5, 5}, {0, 0})) << "nor a walled-in start";
    // A gap in the wall opens the way, and closing it shuts it again.
    Grid().ReturnAtPosition({5, 4})->SetOccupied({}, false, true, true);
    const auto through = Path({0, 0}, {5, 5});
    ASSERT_TRUE(through);
    // The path ends in the gap itself, since 5,4 is already a straight neighbour of the goal.
    EXPECT_EQ(through->back(), Vec3(5, 0, 4));
    EXPECT_TRUE(Path({5, 5}, {0, 0})) << "and out of it";
    Block({{5, 4}});
    EXPECT_FALSE(Path({0, 0}, {5, 5}));
    // Across a wall from edge to edge, out of reach even with diagonal steps.
    for (int z = -40; z < 40; ++z) Block({{10, z}});
    EXPECT_FALSE(Path({0, 0}, {20, 0}));
    EXPECT_TRUE(Path({0, 0}, {10, 0})) << "a goal in the wall is reached from beside it";
    // A missing end is no search at all.
    const auto none = Pathfinder::itself->CalculatePath(Grid().ReturnAtPosition({0, 0}), {}, true);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(PathfinderTest, CostsLeftOnTheNodesDoNotChangeTheNextSearch) {
    const auto fresh = Path({-10, -10}, {10, 12});
    // These two searches leave costs and parents on nodes that the repeated search will cross.
    Path({10, 10}, {-10, 10});
    Path({0, 0}, {6, -20});
    const auto again = Path({-10, -10}, {10, 12});
    ASSERT_TRUE(fresh && again);
    EXPECT_EQ(*fresh, *again);
    // Each step goes to a neighbour; the last is a straight neighbour of the goal.
    Vec3 at(-10, 0, -10);
    for (Vec3 step : *again) {
        // At most one cell per axis and step, so straight and diagonal moves both pass.
        EXPECT_LE(std::max(std::abs(step.x - at.x), std::abs(step.z - at.z)), 1);
        at = step;
    }
    EXPECT_EQ(std::abs(at.x - 10) + std::abs(at.z - 12), 1);
}

// The search's open list as a plain list scanned in order: least f, then h, then the node opened first.
std::optional<std::vector<Vec3>> ScannedPath(WorldGrid& grid, WorldGrid::Node* start, WorldGrid::Node* end) {
    // The start keeps whatever gCost an earlier search left on it. That adds the same amount to
    // every cost in this search, so no comparison changes.
    std::vector<WorldGrid::Node*> open{start};
    std::vector<const WorldGrid::Node*> closed;
    const auto is_closed = [&](const WorldGrid::Node* node) {
        return std::find(closed.begin(), closed.end(), node) != closed.end();
    };
    while (!open.empty()) {
        auto best = open.begin();
        for (auto it = std::next(open.begin()); it != open.end(); ++it) {
            const int f = (*it)->fCost();
            // Strict comparisons keep the earlier entry when f and h are both equal, which gives
            // the tie to the node opened first.
            if (f < (*best)->fCost() || (f == (*best)->fCost() && (*it)->hCost < (*best)->hCost)) best = it;
        }
        WorldGrid::Node* current = *best;
        open.erase(best);
        closed.push_back(current);
        // The limit of 14 lies between a straight step, 10, and a diagonal one, 20. The search
        // stops beside the goal when it arrives straight, but has to enter the goal when it comes
        // from a corner. This is also how a blocked goal can be reached.
        if (current == end || grid.ReturnNodeDistance(current, end, true) <= 14) {
            return Pathfinder::itself->Retrace(*start, *current);
        }
        for (const Ref<WorldGrid::Node>& next : grid.SelectNeighbors(*current, true)) {
            WorldGrid::Node* neighbour = next.get();
            if (!neighbour->IsWalkable() || is_closed(neighbour)) continue;
            const int cost = current->gCost + grid.ReturnNodeDistance(current, neighbour, true);
            const bool in_open = std::find(open.begin(), open.end(), neighbour) != open.end();
            // A node that is not open takes the new cost whatever it held before, so leftovers
            // from earlier searches do no harm. A node that is open changes only for a lower cost.
            if (cost < neighbour->gCost || !in_open) {
                neighbour->gCost = cost;
                neighbour->hCost = grid.ReturnNodeDistance(neighbour, end, true);
                neighbour->m_parentNode = current;
                // New nodes go to the end, and a node that gets cheaper keeps its place, so the
                // list stays in the order of first opening.
                if (!in_open) open.push_back(neighbour);
            }
        }
    }
    return std::nullopt;
}

// Among routes of equal cost the search must pick the very one the plain list picks, round scattered walls too.
TEST_F(PathfinderTest, PicksTheRouteThePlainOpenListPicks) {
    // The fixed seed repeats the same walls and routes on each run, so a failure can be
    // reproduced.
    engine::RandomStream random(5);
    for (int i = 0; i < 160; ++i) {
        const Vec2Int wall{random.Int(-20, 20), random.Int(-20, 20)};
        Block({wall});
        // Every fourth wall is three cells long. It reaches x 22 at most, well inside the grid.
        if (i % 4 == 0) Block({{wall.x + 1, wall.y}, {wall.x + 2, wall.y}});
    }
    for (int i = 0; i < 40; ++i) {
        const Vec2Int from{random.Int(-22, 22), random.Int(-22, 22)}, to{random.Int(-22, 22), random.Int(-22, 22)};
        const auto start = Grid().ReturnAtPosition(from), end = Grid().ReturnAtPosition(to);
        // Both searches write their costs to the same nodes, so the real one starts with what the
        // plain one left behind.
        const auto expected = ScannedPath(Grid(), start.get(), end.get());
        const auto found = Path(from, to);
        ASSERT_EQ(found.has_value(), expected.has_value()) << from.x << "," << from.y << " to " << to.x << "," << to.y;
        if (found) {
            EXPECT_EQ(*found, *expected) << from.x << "," << from.y << " to " << to.x << "," << to.y;
        }
    }
}

class OcuppiedZoneTest : public WorldGridTest {
protected:
    // Sets up a zone without applying it. SetOccupiedZones, or the zone's own start, marks the
    // cells, so a test can still change its fields after this returns.
    static game::OcuppiedZone& Zone(Vec3 center, Vec3 size, bool walkable) {
        Object& zone = NewObject("Zone", center);
        auto& box = zone.Add<BoxCollider>();
        box.size = size;
        box.is_trigger = true;
        auto& occupied = zone.Add<game::OcuppiedZone>();
        occupied.m_occupiedZone = {&box};
        occupied.isWalkable = walkable;
        occupied.canBuildPath = false;
        return occupied;
    }
    bool Occupied(int x, int z) { return Grid().ReturnAtPosition({x, z})->IsOccupied(); }
};

TEST_F(OcuppiedZoneTest, ABoxCoversTheCellsFromItsCeilingUpToButNotIncludingItsEnd) {
    Zone({3.65f, 0, 0.5f}, {2.7f, 1, 1}, false);  // x 2.3..5.0, z 0..1
    Zone({3.5f, 0, 10.5f}, {3, 1, 1}, true);      // x 2.0..5.0
    game::OcuppiedZone::SetOccupiedZones();
    // The first box starts at 2.3, which rounds up to 3, and ends at 5.0, which is left out, so it
    // takes 3 and 4. The second starts exactly at 2.0 and takes 2 as well. In z, 0 to 1 gives row
    // 0 alone.
    EXPECT_FALSE(Occupied(2, 0));
    EXPECT_TRUE(Occupied(3, 0) && Occupied(4, 0));
    EXPECT_FALSE(Occupied(5, 0) || Occupied(3, 1) || Occupied(3, -1));
    EXPECT_TRUE(Occupied(2, 10) && Occupied(3, 10) && Occupied(4, 10));
    EXPECT_FALSE(Occupied(5, 10));
    const auto node = Grid().ReturnAtPosition({3, 0});
    EXPECT_FALSE(node->IsWalkable() || node->canBuildPath);
    EXPECT_TRUE(Grid().ReturnAtPosition({3, 10})->IsWalkable());
}

TEST_F(OcuppiedZoneTest, ASmallSolidsZoneMarksEveryCellItOverlapsAndNoneItOnlyReaches) {
    // With marksTouchedCells a cell reaches half a unit to each side of its position. The post
    // spans x -6.9 to -6.6 and lies in cell -7, though rounding both ends up would give it no cell
    // at all. The last box spans 9.5 to 10.5 and only touches cells 9 and 11 at their edges, so
    // they stay free.
    const struct {
        Vec3 center, size;
        std::vector<Vec2Int> cells;
    } cases[] = {
        {{-6.75f, 0, 0.75f}, {0.3f, 2, 0.3f}, {{-7, 1}}},                                // a lamp post inside one cell
        {{-3.2f, 0, -3.4f}, {0.8f, 2, 0.8f}, {{-4, -4}, {-4, -3}, {-3, -4}, {-3, -3}}},  // over four cells' corner
        {{10, 0, 10}, {1, 1, 1}, {{10, 10}}},  // from edge to edge of one cell
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "a box at " << c.center.x << ", " << c.center.z);
        Zone(c.center, c.size, false).marksTouchedCells = true;
        game::OcuppiedZone::SetOccupiedZones();
        const Vec2Int at{engine::RoundToInt(c.center.x), engine::RoundToInt(c.center.z)};
        // Looks two cells out on each side, so marks that spill over are caught as well as missing
        // ones.
        for (int x = at.x - 2; x <= at.x + 2; ++x) {
            for (int z = at.y - 2; z <= at.y + 2; ++z) {
                const bool marked = std::find(c.cells.begin(), c.cells.end(), Vec2Int(x, z)) != c.cells.end();
                EXPECT_EQ(Occupied(x, z), marked) << "cell " << x << ", " << z;
                EXPECT_EQ(Grid().ReturnAtPosition({x, z})->IsWalkable(), !marked) << "cell " << x << ", " << z;
            }
        }
    }
}

TEST_F(OcuppiedZoneTest, AZoneAppliesOnceWhenItStartsAndThenLeaves) {
    game::OcuppiedZone& later = Zone({1.5f, 0, 1.5f}, {1, 1, 1}, false);
    // Taken now because the zone component removes itself once applied, after which later no
    // longer refers to a live object. The holder stays.
    Object& holder = later.object();
    holder.SetActive(false);
    // An inactive zone is passed over here. It marks its cell by itself in the frames after it is
    // switched on.
    game::OcuppiedZone::SetOccupiedZones();
    EXPECT_FALSE(Occupied(1, 1));
    RunFrames(1);
    EXPECT_FALSE(Occupied(1, 1));
    holder.SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(Occupied(1, 1));
    EXPECT_FALSE(holder.Get<game::OcuppiedZone>());
    // Off the grid, or with the grid gone, a zone is harmless.
    Zone({100, 0, 100}, {3, 1, 3}, false);
    RunFrames(2);
}

class WorldGeneratorTest : public WorldGridTest {
protected:
    WorldGeneratorTest() {
        // The player stands at the origin of the ground plane, so the distances below can be read
        // from x and z alone. The height of 5 must not count.
        NewObject("Player", {0, 5, 0}).Add<game::PlayerController>();
        NewObject("Generator").Add<game::WorldGenerator>();
    }
};

TEST_F(WorldGeneratorTest, TheNearestTreeOrRockOnTheGroundPlane) {
    NewObject("Far tree", {0, 0, 9}).Add<game::Tree>();
    NewObject("Tall tree", {3, 90, 3}).Add<game::Tree>();  // height does not count
    NewObject("Rock A", {-5, 0, 0}).Add<game::Rock>();
    Object& rockB = NewObject("Rock B", {3, 0, -3});
    rockB.Add<game::Rock>();
    // Called after the trees and rocks are in place, so that the generator can find them.
    game::WorldGenerator::Init();
    auto& generator = *game::WorldGenerator::itself;
    // On the ground the tall tree is about 4.24 away, the root of 9 + 9, against 9 for the far
    // one. Its height of 90 would make it lose if it counted. Rock B is 4.24 away as well and
    // beats Rock A at 5.
    EXPECT_EQ(generator.FindNearestResourceSource(Resource::WOOD)->name, "Tall tree");
    EXPECT_EQ(generator.FindNearestResourceSource(Resource::STONE)->name, "Rock B");
    EXPECT_FALSE(generator.FindNearestResourceSource(Resource::COIN));
    EXPECT_FALSE(generator.FindNearestResourceSource(Resource::LIVE));
    // Rock B goes after Init, so the search has to pass over a rock that no longer exists and fall
    // back to the next nearest.
    DestroyNow(&rockB);
    EXPECT_EQ(generator.FindNearestResourceSource(Resource::STONE)->name, "Rock A");
    for (const auto& rock : generator.m_rocks) DestroyNow(rock);
    EXPECT_FALSE(generator.FindNearestResourceSource(Resource::STONE));
}

TEST_F(WorldGeneratorTest, NothingBeyondTheSearchBound) {
    // The only tree in the scene, so an empty result means that it was too far away and not that
    // another one was nearer.
    NewObject("Tree", {400, 0, 0}).Add<game::Tree>();
    game::WorldGenerator::Init();
    EXPECT_FALSE(game::WorldGenerator::itself->FindNearestResourceSource(Resource::WOOD));
}

}  // namespace
}  // namespace tests
