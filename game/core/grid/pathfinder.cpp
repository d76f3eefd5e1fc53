#include "game/core/grid/pathfinder.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <queue>

namespace game {
namespace {

// The search stops beside the goal: on it, or on one of its four straight neighbours.
constexpr int kReachedDistance = 14;

std::size_t Slot(const WorldGrid::Node& node) {
    const Vec2Int index = node.ReturnNodeIndex();
    return static_cast<std::size_t>(index.x * WorldGrid::GRID_SIZE_Z + index.y);
}

}  // namespace

bool Pathfinder::CanReach(const WorldGrid::Node& start, const WorldGrid::Node& end, bool diagonal) const {
    const WorldGrid& grid = *m_worldGrid;
    if (grid.ReturnNodeDistance(&start, &end, diagonal) <= kReachedDistance) return true;
    if (!grid.ReturnNodeByIndex({0, 0})) return true;  // no grid to know it by; the search finds out
    if (m_walkabilitySeen != WorldGrid::walkabilityChanges) {
        m_walkabilitySeen = WorldGrid::walkabilityChanges;
        m_regions[0].clear();
        m_regions[1].clear();
    }
    std::vector<int>& regions = m_regions[diagonal];
    if (regions.empty()) {
        // Each walkable cell floods its region with the steps the search may take.
        regions.assign(WorldGrid::GRID_SIZE_X * WorldGrid::GRID_SIZE_Z, -1);
        std::vector<const WorldGrid::Node*> flood;
        int count = 0;
        grid.ForEachNode([&](const WorldGrid::Node& seed) {
            if (!seed.IsWalkable() || regions[Slot(seed)] >= 0) return;
            regions[Slot(seed)] = count;
            flood.assign(1, &seed);
            while (!flood.empty()) {
                const WorldGrid::Node& node = *flood.back();
                flood.pop_back();
                grid.ForEachNeighbor(node, diagonal, [&](const WorldGrid::Node& next) {
                    if (!next.IsWalkable() || regions[Slot(next)] >= 0) return;
                    regions[Slot(next)] = count;
                    flood.push_back(&next);
                });
            }
            ++count;
        });
    }
    // The search steps from the start, walkable or not, into its walkable neighbours' regions, and ends on the goal
    // or one of its straight neighbours.
    std::vector<int> from;
    if (start.IsWalkable()) from.push_back(regions[Slot(start)]);
    grid.ForEachNeighbor(start, diagonal, [&](const WorldGrid::Node& next) {
        if (next.IsWalkable()) from.push_back(regions[Slot(next)]);
    });
    const auto reaches = [&](const WorldGrid::Node& goal) {
        return goal.IsWalkable() && std::find(from.begin(), from.end(), regions[Slot(goal)]) != from.end();
    };
    bool found = reaches(end);
    grid.ForEachNeighbor(end, false, [&](const WorldGrid::Node& beside) { found = found || reaches(beside); });
    return found;
}

std::optional<std::vector<Vec3>> Pathfinder::CalculatePath(Ref<WorldGrid::Node> nodeStart, Ref<WorldGrid::Node> nodeEnd,
                                                           bool diagonal, const KeptClear* keptClear) const {
    if (!nodeStart || !nodeEnd || !m_worldGrid) return std::vector<Vec3>{};
    // The regions know nothing of cells kept clear; the search finds out.
    if (!keptClear && !CanReach(*nodeStart, *nodeEnd, diagonal)) return std::nullopt;
    const WorldGrid& grid = *m_worldGrid;
    WorldGrid::Node* end = nodeEnd.get();

    // The open node with the least f, then h, then the one opened first; a node keeps its place when its cost drops,
    // and the entry its old cost left is passed over.
    struct Entry {
        int f, h, opened;
        WorldGrid::Node* node;
        bool operator>(const Entry& other) const {
            if (f != other.f) return f > other.f;
            if (h != other.h) return h > other.h;
            return opened > other.opened;
        }
    };
    std::vector<Entry> heap;
    heap.reserve(256);
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open(std::greater<>(), std::move(heap));
    // By the node's place in the grid: the place it was first opened in (-1 for never), and whether it is closed.
    std::vector<int> opened(WorldGrid::GRID_SIZE_X * WorldGrid::GRID_SIZE_Z, -1);
    std::vector<std::uint8_t> closed(opened.size());
    int opened_count = 0;
    const auto push = [&](WorldGrid::Node* node, int place) { open.push({node->fCost(), node->hCost, place, node}); };
    opened[Slot(*nodeStart)] = opened_count++;
    push(nodeStart.get(), 0);
    while (!open.empty()) {
        const Entry top = open.top();
        open.pop();
        WorldGrid::Node* current = top.node;
        if (closed[Slot(*current)] || top.f != current->fCost() || top.h != current->hCost) continue;
        closed[Slot(*current)] = true;

        if (current == end || grid.ReturnNodeDistance(current, end, diagonal) <= kReachedDistance) {
            return Retrace(*nodeStart, *current);
        }
        grid.ForEachNeighbor(*current, diagonal, [&](WorldGrid::Node& neighbour) {
            const std::size_t at = Slot(neighbour);
            if (!neighbour.IsWalkable() || closed[at] || (keptClear && (*keptClear)[at])) return;
            const int cost = current->gCost + grid.ReturnNodeDistance(current, &neighbour, diagonal);
            const bool inOpen = opened[at] >= 0;
            if (cost < neighbour.gCost || !inOpen) {
                neighbour.gCost = cost;
                neighbour.hCost = grid.ReturnNodeDistance(&neighbour, end, diagonal);
                neighbour.m_parentNode = current;
                if (!inOpen) opened[at] = opened_count++;
                push(&neighbour, opened[at]);
            }
        });
    }
    return std::nullopt;
}

std::vector<Vec3> Pathfinder::Retrace(const WorldGrid::Node& start, const WorldGrid::Node& reached) const {
    std::vector<Vec3> waypoints;
    for (const WorldGrid::Node* node = &reached; node && node != &start; node = node->m_parentNode.get()) {
        waypoints.emplace_back(static_cast<float>(node->nodePosition.x), 0.0f,
                               static_cast<float>(node->nodePosition.y));
    }
    std::reverse(waypoints.begin(), waypoints.end());
    return waypoints;
}

}  // namespace game
