#pragma once

// The path tiles that join buildings, on a 40 × 40 grid of two-unit cells. One per world scene.

#include "game/core/engine_names.h"

namespace game {

class PathTileManager : public Component {
public:
    static constexpr int CELL_SIZE = 2;        // units a side
    static constexpr int PATH_GRID_SIZE = 40;  // cells a side

    static inline Ref<PathTileManager> itself;

    Prefab m_pathNode;
    SharedMaterial m_matPathTSection, m_matPathX, m_matPathCorner, m_matPathStraight, m_matPathEnd;
    std::vector<Ref<Object>> m_bridges;

    static void Init();
    // When a scene starts and when a construction starts.
    static void RefreshPath();
    static void SaveProgress();
    static void DrawPathBetweenPoints(Vec2Int currentNode, Vec2Int pointNode);
    static Vec2Int ConvertPositionToGrid(Vec3 position);
    void CreatePathAtPosition(Vec2Int cell, Vec3 worldPosition);
    static void RefreshPathMaterial();
    static void CheckNeighborAndSetMaterial(Vec2Int cell);
    static float CalculateNodeAngle(int xVal, int yVal);

    // The tile in a cell, or none.
    Ref<engine::MeshRenderer> ReturnTile(Vec2Int cell) const;

private:
    // Element x index * PATH_GRID_SIZE + y index; empty until Init.
    std::vector<Ref<engine::MeshRenderer>> m_pathGrid;
};

}  // namespace game
