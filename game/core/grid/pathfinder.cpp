#include "game/core/grid/pathfinder.h"

#include <algorithm>
#include <unordered_set>

namespace game {
namespace {

// The search stops beside the goal: on it, or on one of its four straight neighbours.
constexpr int kReachedDistance = 14;

}  // namespace

std::optional<std::vector<Vec3>> Pathfinder::CalculatePath(Ref<WorldGrid::Node> nodeStart, Ref<WorldGrid::Node> nodeEnd,
                                                           bool diagonal) const {
    if (!nodeStart || !nodeEnd || !m_worldGrid) return std::vector<Vec3>{};
    const WorldGrid& grid = *m_worldGrid;
    WorldGrid::Node* end = nodeEnd.get();

    // Plain list, scanned in order, so that ties go to the node appended first.
    std::vector<WorldGrid::Node*> open{nodeStart.get()};
    std::unordered_set<const WorldGrid::Node*> closed;
    while (!open.empty()) {
        auto best = open.begin();
        for (auto it = std::next(open.begin()); it != open.end(); ++it) {
            const int f = (*it)->fCost();
            if (f < (*best)->fCost() || (f == (*best)->fCost() && (*it)->hCost < (*best)->hCost)) best = it;
        }
        WorldGrid::Node* current = *best;
        open.erase(best);
        closed.insert(current);

        if (current == end || grid.ReturnNodeDistance(current, end, diagonal) <= kReachedDistance) {
            return Retrace(*nodeStart, *current);
        }
        for (const Ref<WorldGrid::Node>& neighbourRef : grid.SelectNeighbors(*current, diagonal)) {
            WorldGrid::Node* neighbour = neighbourRef.get();
            if (!neighbour->isWalkable || closed.contains(neighbour)) continue;
            const int cost = current->gCost + grid.ReturnNodeDistance(current, neighbour, diagonal);
            const bool inOpen = std::find(open.begin(), open.end(), neighbour) != open.end();
            if (cost < neighbour->gCost || !inOpen) {
                neighbour->gCost = cost;
                neighbour->hCost = grid.ReturnNodeDistance(neighbour, end, diagonal);
                neighbour->m_parentNode = current;
                if (!inOpen) open.push_back(neighbour);
            }
        }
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
