#pragma once

// The 80 × 80 grid of one-unit cells over the world, for walking, building and placement. One per world scene,
// reached through WorldGrid::itself; it owns its nodes, and Init at the next scene's set-up replaces it.

#include <cstdint>
#include <memory>

#include "game/core/engine_names.h"

namespace game {

class Building;

class WorldGrid : public Component {
public:
    static constexpr int NODE_SIZE = 1;
    static constexpr int GRID_SIZE_X = 80;
    static constexpr int GRID_SIZE_Z = 80;
    // Grid positions run from -OFFSET to OFFSET - 1 on both axes; an index is a position plus OFFSET.
    static constexpr int OFFSET = 40;

    // One cell: the one at position (x, z) is centred on world (x, 0, z). Owned by the grid; hold it by Ref.
    class Node : public engine::Tracked {
    public:
        explicit Node(Vec2Int position) : nodePosition(position) {}

        Vec2Int nodePosition;
        bool isOccupied = false;
        // A path tile may be laid here.
        bool canBuildPath = true;
        Ref<Object> m_objectBinded;
        Ref<Building> m_buildingBinded;
        // Search scratch, overwritten by each search that reaches the node.
        Ref<Node> m_parentNode;
        int gCost = 0;
        int hCost = 0;

        int fCost() const { return gCost + hCost; }

        void SetOccupied(Ref<Object> bindObject, bool occupied, bool pathBuildable, bool walkable) {
            m_objectBinded = bindObject;
            isOccupied = occupied;
            canBuildPath = pathBuildable;
            if (walkable != walkable_) ++walkabilityChanges;
            walkable_ = walkable;
        }
        void SetBuildingBinded(Ref<Building> building) { m_buildingBinded = building; }
        Vec2Int ReturnNodePosition() const { return nodePosition; }
        Vec2Int ReturnNodeIndex() const { return nodePosition + Vec2Int(OFFSET, OFFSET); }
        Ref<Building> ReturnBuilding() const { return m_buildingBinded; }
        Ref<Object> ReturnBindedObject() const { return m_objectBinded; }
        bool IsOccupied() const { return isOccupied; }
        // Set only with the rest, so that every change is counted.
        bool IsWalkable() const { return walkable_; }

    private:
        bool walkable_ = true;
    };

    // Counts the changes of any node's walkability, for those who keep what they worked out from it.
    static inline std::uint64_t walkabilityChanges = 0;

    static inline Ref<WorldGrid> itself;

    // Builds the scene's grid, when the scene has one, and always a new path finder on it.
    static void Init();

    // The node under a world point: x and z rounded to whole units, halves to even; none outside the grid.
    Ref<Node> ReturnNodeAtWorldPosition(Vec3 position) const;
    // By grid position, -40..39 on both axes.
    Ref<Node> ReturnAtPosition(Vec2Int position) const;
    // By grid index, 0..79 on both axes.
    Ref<Node> ReturnNodeByIndex(Vec2Int index) const;
    // The search's cost: 10 a straight step; with diagonals a diagonal step costs 20. 0 when a node is missing.
    int ReturnNodeDistance(const Node* a, const Node* b, bool diagonal) const;
    // Neighbours inside the grid, x offset outer and z offset inner, each -1..1.
    std::vector<Ref<Node>> SelectNeighbors(const Node& node, bool diagonal) const;
    // The same, one at a time as `visit(Node&)`, for searches that would not gather them.
    template <class F>
    void ForEachNeighbor(const Node& node, bool diagonal, F visit) const {
        const Vec2Int index = node.ReturnNodeIndex();
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                if ((dx == 0 && dz == 0) || (!diagonal && dx != 0 && dz != 0)) continue;
                const Vec2Int at = index + Vec2Int(dx, dz);
                if (at.x < 0 || at.x >= GRID_SIZE_X || at.y < 0 || at.y >= GRID_SIZE_Z || m_grid.empty()) continue;
                visit(*m_grid[at.x * GRID_SIZE_Z + at.y]);
            }
        }
    }

    // Every node, in index order, as `visit(Node&)`; none before the grid is built.
    template <class F>
    void ForEachNode(F visit) const {
        for (const std::unique_ptr<Node>& node : m_grid) visit(*node);
    }

private:
    void Build();

    // Element x index * GRID_SIZE_Z + z index.
    std::vector<std::unique_ptr<Node>> m_grid;
};

}  // namespace game
