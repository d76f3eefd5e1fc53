#include "game/core/grid/world_grid.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "game/core/grid/pathfinder.h"

namespace game {
namespace {

// The path finder belongs to the scene that made it; a relaunch must not find the last run's.
const engine::StaticReset kResetPathfinder([] { Pathfinder::itself.reset(); });

bool InGrid(Vec2Int index) {
    return index.x >= 0 && index.x < WorldGrid::GRID_SIZE_X && index.y >= 0 && index.y < WorldGrid::GRID_SIZE_Z;
}

}  // namespace

void WorldGrid::Init() {
    itself = engine::Scenes::Find<WorldGrid>();
    if (itself) itself->Build();
    Pathfinder::itself = std::make_unique<Pathfinder>(itself);
}

void WorldGrid::Build() {
    m_grid.clear();
    m_grid.reserve(GRID_SIZE_X * GRID_SIZE_Z);
    for (int x = 0; x < GRID_SIZE_X; ++x) {
        for (int z = 0; z < GRID_SIZE_Z; ++z) m_grid.push_back(std::make_unique<Node>(Vec2Int(x - OFFSET, z - OFFSET)));
    }
}

Ref<WorldGrid::Node> WorldGrid::ReturnNodeAtWorldPosition(Vec3 position) const {
    if (!std::isfinite(position.x) || !std::isfinite(position.z)) return {};
    // Far points would overflow the rounding to int; they are off the grid anyway.
    if (std::abs(position.x) > 1e6f || std::abs(position.z) > 1e6f) return {};
    return ReturnAtPosition({engine::RoundToInt(position.x), engine::RoundToInt(position.z)});
}

Ref<WorldGrid::Node> WorldGrid::ReturnAtPosition(Vec2Int position) const {
    return ReturnNodeByIndex(position + Vec2Int(OFFSET, OFFSET));
}

Ref<WorldGrid::Node> WorldGrid::ReturnNodeByIndex(Vec2Int index) const {
    if (!InGrid(index) || m_grid.empty()) return {};
    return m_grid[index.x * GRID_SIZE_Z + index.y].get();
}

int WorldGrid::ReturnNodeDistance(const Node* a, const Node* b, bool /*diagonal*/) const {
    if (!a || !b) return 0;
    const Vec2Int delta = a->nodePosition - b->nodePosition;
    // With diagonals a diagonal step thus costs 20, two straight steps' worth; paths keep that shape.
    return 10 * (std::abs(delta.x) + std::abs(delta.y));
}

std::vector<Ref<WorldGrid::Node>> WorldGrid::SelectNeighbors(const Node& node, bool diagonal) const {
    std::vector<Ref<Node>> neighbours;
    neighbours.reserve(8);
    ForEachNeighbor(node, diagonal, [&](Node& neighbour) { neighbours.emplace_back(neighbour); });
    return neighbours;
}

}  // namespace game
