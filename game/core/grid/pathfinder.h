#pragma once

// A* over the world grid. One per scene in Pathfinder::itself, made by WorldGrid::Init; plain, and not thread-safe:
// a search writes its scratch into the grid's nodes.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/grid/world_grid.h"

namespace game {

class Pathfinder {
public:
    static inline std::unique_ptr<Pathfinder> itself;

    // Cells a search may not step into besides those that cannot be walked, by index (x index * GRID_SIZE_Z + z
    // index); non-zero for kept clear.
    using KeptClear = std::vector<std::uint8_t>;

    explicit Pathfinder(Ref<WorldGrid> grid) : m_worldGrid(grid) {}

    // Waypoints (x, 0, z) from the cell after the start to the goal, or to the first straight neighbour of the goal
    // reached. Empty when they are that close already or a node is missing; none when the goal cannot be reached.
    std::optional<std::vector<Vec3>> CalculatePath(Ref<WorldGrid::Node> nodeStart, Ref<WorldGrid::Node> nodeEnd,
                                                   bool diagonal, const KeptClear* keptClear = nullptr) const;
    // The waypoints of the route found, start excluded.
    std::vector<Vec3> Retrace(const WorldGrid::Node& start, const WorldGrid::Node& reached) const;

    Ref<WorldGrid> m_worldGrid;

private:
    // Whether a search from `start` can end beside `end` at all: a goal out of reach would otherwise cost a search of
    // every cell the start reaches, which NPCs with nowhere to go ask for again and again.
    bool CanReach(const WorldGrid::Node& start, const WorldGrid::Node& end, bool diagonal) const;

    // Each cell by index with the number of the region it walks within, with and without diagonal steps (-1 for
    // one not walkable; empty until worked out); worked out again when a cell's walkability changed.
    mutable std::vector<int> m_regions[2];
    mutable std::uint64_t m_walkabilitySeen = 0;
};

}  // namespace game
