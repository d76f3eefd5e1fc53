#include "game/core/grid/pathfinder.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <tuple>
#include <unordered_map>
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

    // The open node with the least f, then h, then the one opened first; a node keeps its place when its cost drops,
    // and the entry its old cost left is passed over.
    struct Entry {
        int f, h, opened;
        WorldGrid::Node* node;
        bool operator>(const Entry& other) const {
            return std::tie(f, h, opened) > std::tie(other.f, other.h, other.opened);
        }
    };
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::unordered_map<const WorldGrid::Node*, int> opened;  // every node ever opened, with its place
    std::unordered_set<const WorldGrid::Node*> closed;
    const auto push = [&](WorldGrid::Node* node, int place) { open.push({node->fCost(), node->hCost, place, node}); };
    opened.emplace(nodeStart.get(), 0);
    push(nodeStart.get(), 0);
    while (!open.empty()) {
        const Entry top = open.top();
        open.pop();
        WorldGrid::Node* current = top.node;
        if (closed.contains(current) || top.f != current->fCost() || top.h != current->hCost) continue;
        closed.insert(current);

        if (current == end || grid.ReturnNodeDistance(current, end, diagonal) <= kReachedDistance) {
            return Retrace(*nodeStart, *current);
        }
        for (const Ref<WorldGrid::Node>& neighbourRef : grid.SelectNeighbors(*current, diagonal)) {
            WorldGrid::Node* neighbour = neighbourRef.get();
            if (!neighbour->isWalkable || closed.contains(neighbour)) continue;
            const int cost = current->gCost + grid.ReturnNodeDistance(current, neighbour, diagonal);
            const auto place = opened.find(neighbour);
            const bool inOpen = place != opened.end();
            if (cost < neighbour->gCost || !inOpen) {
                neighbour->gCost = cost;
                neighbour->hCost = grid.ReturnNodeDistance(neighbour, end, diagonal);
                neighbour->m_parentNode = current;
                const int at = inOpen ? place->second : static_cast<int>(opened.size());
                if (!inOpen) opened.emplace(neighbour, at);
                push(neighbour, at);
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
