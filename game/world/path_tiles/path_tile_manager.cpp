/*
 * Lays path tiles between buildings on a grid whose cells are two world units wide, and gives each
 * tile the shape its neighbours call for. Init must run first, since it finds the manager and
 * sizes the grid; until then no tile is created. RefreshPath chooses which buildings to join,
 * DrawPathBetweenPoints walks the route, and CreatePathAtPosition clears the ground and puts the
 * tile down. After each route the materials and angles of the whole grid are worked out again.
 * SaveProgress is separate and copies the remaining build times into the saved building records.
 */
#include "game/world/path_tiles/path_tile_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/scenes.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/grid/world_grid.h"
#include "game/world/building/building.h"
#include "game/world/building/building_data.h"
#include "game/world/objects/interactable_object.h"

namespace game {

namespace {

using Node = WorldGrid::Node;
using State = Building::BUILDING_STATE;

constexpr float kTileHeight = 0.005f;  // just over the ground, under everything else
constexpr float kFarthestBridge = 100;

int Sign(int value) { return (value > 0) - (value < 0); }

int ClampCell(int index) { return std::clamp(index, 0, PathTileManager::PATH_GRID_SIZE - 1); }

void PlaceTile(int x, int z) {
    const Vec3 at{float(x), kTileHeight, float(z)};
    const Vec2Int cell = PathTileManager::ConvertPositionToGrid(at);
    // A cell that already has a tile is left alone, so routes may cross or overlap without
    // stacking tiles.
    if (PathTileManager::itself && !PathTileManager::itself->ReturnTile(cell)) {
        PathTileManager::itself->CreatePathAtPosition(cell, at);
    }
}

Vec2Int NodePosition(const Ref<Node>& node) { return node ? node->nodePosition : Vec2Int(); }

}  // namespace

void PathTileManager::Init() {
    itself = engine::Scenes::Find<PathTileManager>(engine::Search::IncludeInactive);
    // One flat array holds the square grid, and cell (x, y) sits at x * PATH_GRID_SIZE + y.
    // Assigning empties each cell, so tiles of an earlier run are forgotten.
    if (itself) itself->m_pathGrid.assign(PATH_GRID_SIZE * PATH_GRID_SIZE, {});
}

Ref<engine::MeshRenderer> PathTileManager::ReturnTile(Vec2Int cell) const {
    // Cells outside the grid, and any cell before Init, read as having no tile, so callers need no
    // range check of their own.
    if (m_pathGrid.empty() || cell.x < 0 || cell.y < 0 || cell.x >= PATH_GRID_SIZE || cell.y >= PATH_GRID_SIZE) {
        return {};
    }
    return m_pathGrid[cell.x * PATH_GRID_SIZE + cell.y];
}

// Joins each building to the one before it in the search result, forming a chain. Buildings still
// in planning or already connected are skipped, so repeated calls draw only what is new.
void PathTileManager::RefreshPath() {
    if (!itself) return;
    const std::vector<Ref<Building>> buildings = engine::Scenes::FindAll<Building>();
    if (buildings.size() < 2) return;
    for (std::size_t i = 1; i < buildings.size(); ++i) {
        const Ref<Building>& building = buildings[i];
        const Ref<Building>& previous = buildings[i - 1];
        if (!building || !previous || building->m_connectedWith || building->buildingState() == State::PLANNING) {
            continue;
        }
        const float px = previous->object().Position().x, bx = building->object().Position().x;
        const Vec2Int from = NodePosition(previous->ReturnPathStartNode());
        const Vec2Int to = NodePosition(building->ReturnPathStartNode());
        // The line x = 0 divides the map, and buildings on opposite sides are joined over a
        // bridge. Positions -12 and 9 need one; -12 and -3 do not, and a building at exactly 0
        // counts as being on neither side.
        if ((px < 0 && 0 < bx) || (px > 0 && 0 > bx)) {
            Ref<Object> nearest;
            float best = kFarthestBridge;
            for (const Ref<Object>& bridge : itself->m_bridges) {
                if (!bridge) continue;
                const Vec3 d = bridge->Position() - previous->object().Position();
                // Measured on the ground plane, so differences in height don't affect the choice.
                const float distance = engine::Length(Vec2(d.x, d.z));
                if (distance < best) {
                    best = distance;
                    nearest = bridge;
                }
            }
            // With no bridge nearer than kFarthestBridge, the first in the list serves.
            if (!nearest && !itself->m_bridges.empty()) nearest = itself->m_bridges.front();
            if (nearest) {
                const Vec2Int crossing{engine::FloorToInt(nearest->Position().x),
                                       engine::FloorToInt(nearest->Position().z)};
                // Two routes meet at the bridge, each starting from its own building.
                DrawPathBetweenPoints(from, crossing);
                DrawPathBetweenPoints(to, crossing);
            }
        } else {
            DrawPathBetweenPoints(from, to);
        }
        // Marks the building as joined, which makes later refreshes pass over it.
        building->m_connectedWith = previous;
    }
}

// Goes along z first, then along x, with a tile every two units. From (0, 0) to (6, 5), ny is 2
// and nx is 3: tiles at z 0, 2 and 4, then at x 0, 2, 4 and 6 on z = 4. An odd difference is
// rounded down, so the route stops one unit short on that axis. The corner comes up in both loops,
// and PlaceTile skips it the second time if its tile is there.
void PathTileManager::DrawPathBetweenPoints(Vec2Int a, Vec2Int b) {
    const int ny = std::abs(b.y - a.y) / 2, nx = std::abs(b.x - a.x) / 2;
    int z_end = a.y;
    for (int i = 0; i <= ny; ++i) {
        z_end = b.y < a.y ? a.y - 2 * i : a.y + 2 * i;
        PlaceTile(a.x, z_end);
    }
    for (int j = 0; j <= nx; ++j) PlaceTile(b.x < a.x ? a.x - 2 * j : a.x + 2 * j, z_end);
    RefreshPathMaterial();
}

// Halves the position and moves the origin to the middle of the grid: x = 6 gives index 3 +
// PATH_GRID_SIZE / 2. Positions beyond the grid are clamped to its edge cells.
Vec2Int PathTileManager::ConvertPositionToGrid(Vec3 position) {
    return {ClampCell(engine::RoundToInt(position.x * 0.5f + PATH_GRID_SIZE / 2)),
            ClampCell(engine::RoundToInt(position.z * 0.5f + PATH_GRID_SIZE / 2))};
}

void PathTileManager::CreatePathAtPosition(Vec2Int cell, Vec3 worldPosition) {
    if (m_pathGrid.empty()) return;
    bool allowed = true;
    const int fx = engine::FloorToInt(worldPosition.x), fz = engine::FloorToInt(worldPosition.z);
    const Ref<WorldGrid> grid = WorldGrid::itself;
    // A tile covers two by two nodes of the world grid. At position (4, 6) these are x 3 to 4 and
    // z 5 to 6.
    for (int x = fx - 1; x <= fx; ++x) {
        for (int z = fz - 1; z <= fz; ++z) {
            const Ref<Node> node = grid ? grid->ReturnAtPosition({x, z}) : Ref<Node>();
            if (!node) continue;
            // One node that forbids paths is enough to leave the cell empty; positions without a
            // node have no say.
            allowed = allowed && node->canBuildPath;
            const Ref<Object> bound = node->ReturnBindedObject();
            // Only interactable objects, such as trees and rocks, make way for a path; anything
            // else bound to the node stays.
            if (node->IsOccupied() && bound && bound->Get<InteractableObject>()) {
                engine::Destroy(bound);
                node->SetOccupied({}, false, true, true);
            }
        }
    }
    if (!allowed || !m_pathNode) return;
    Object& tile = engine::Instantiate(m_pathNode);
    tile.SetPosition(worldPosition);
    m_pathGrid[cell.x * PATH_GRID_SIZE + cell.y] = tile.GetInChildren<engine::MeshRenderer>();
}

// Goes over the whole grid because a new tile also changes the shape its neighbours need.
void PathTileManager::RefreshPathMaterial() {
    if (!itself) return;
    for (int x = 0; x < PATH_GRID_SIZE; ++x) {
        for (int y = 0; y < PATH_GRID_SIZE; ++y) {
            if (itself->ReturnTile({x, y})) CheckNeighborAndSetMaterial({x, y});
        }
    }
}

void PathTileManager::CheckNeighborAndSetMaterial(Vec2Int cell) {
    if (!itself) return;
    const Ref<engine::MeshRenderer> tile = itself->ReturnTile(cell);
    if (!tile) return;
    // n counts the neighbours, sx and sy add up their directions, and cx and cy count them per
    // axis. Opposite neighbours cancel in the sums, so a T section is left with the direction of
    // its unpaired arm: right, left and up give (0, 1).
    int n = 0, sx = 0, sy = 0, cx = 0, cy = 0;
    for (const Vec2Int& offset : {Vec2Int(1, 0), Vec2Int(-1, 0), Vec2Int(0, 1), Vec2Int(0, -1)}) {
        // Indices are clamped, so a tile on the edge counts itself as its outside neighbour.
        if (!itself->ReturnTile({ClampCell(cell.x + offset.x), ClampCell(cell.y + offset.y)})) continue;
        ++n;
        sx += Sign(offset.x);
        sy += Sign(offset.y);
        cx += offset.x != 0;
        cy += offset.y != 0;
    }
    SharedMaterial material;
    float angle = 0;
    switch (n) {
        case 1:
            material = itself->m_matPathEnd;
            angle = CalculateNodeAngle(sx, sy);
            break;
        case 2:
            // One neighbour on each axis makes a corner; two on the same axis make a straight
            // piece.
            if (cx == cy) {
                material = itself->m_matPathCorner;
                angle = CalculateNodeAngle(sx, sy);
            } else {
                material = itself->m_matPathStraight;
                // The straight material is unturned for a run along the grid's y and turned by -90
                // degrees for one along x.
                angle = cy == 2 ? 0 : -90;
            }
            break;
        case 3:
            material = itself->m_matPathTSection;
            angle = CalculateNodeAngle(sx, sy);
            break;
        case 4: material = itself->m_matPathX; break;
        default: break;
    }
    // A tile with no neighbours gets no new material and keeps the one it has.
    if (material) tile->materials = {material};
    tile->object().SetLocalEuler({90, 0, angle});
}

// Turns the direction sum of an end, corner or T section into an angle. An end with its neighbour
// at (1, 0) gets 90 degrees, a corner at (-1, 1) gets 180, and (0, -1) falls through to 0.
float PathTileManager::CalculateNodeAngle(int xVal, int yVal) {
    if (xVal == 1 && (yVal == 0 || yVal == 1)) return 90;
    if (xVal == 1 && yVal == -1) return 0;
    if ((xVal == 0 || xVal == -1) && yVal == 1) return 180;
    if (xVal == -1 && (yVal == 0 || yVal == -1)) return -90;
    return 0;
}

void PathTileManager::SaveProgress() {
    if (!BuildingData::itself) return;
    const std::vector<Ref<Building>> buildings = engine::Scenes::FindAll<Building>();
    for (BuildingData::SingleBuilding& record : BuildingData::itself->m_allBuildings) {
        for (const Ref<Building>& building : buildings) {
            // Records are matched to buildings by id. A negative time left is not copied, so such
            // a record keeps its earlier value, as does one whose building is not in the scene.
            if (building && building->buildingId() == record.buildingId && building->buildTimeLeft() >= 0) {
                record.timeLeft = building->buildTimeLeft();
            }
        }
    }
    BuildingData::SaveBuildingData();
}

}  // namespace game
