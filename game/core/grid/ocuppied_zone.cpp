#include "game/core/grid/ocuppied_zone.h"

#include <utility>

#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "game/core/grid/world_grid.h"

namespace game {
namespace {

// The cells [first, end) along one axis that a box from `min` to `max` marks.
std::pair<int, int> Cells(float min, float max, bool touched) {
    // Those whose centres it holds: a box that ends exactly on a whole unit leaves that cell free.
    if (!touched) return {engine::CeilToInt(min), engine::CeilToInt(max)};
    // Those it overlaps; one whose edge it only reaches stays free.
    return {engine::FloorToInt(min - 0.5f) + 1, engine::CeilToInt(max + 0.5f)};
}

}  // namespace

void OcuppiedZone::SetOccupiedZones() {
    for (const Ref<OcuppiedZone>& zone : engine::Scenes::FindAll<OcuppiedZone>()) {
        if (zone && zone->object().IsActive()) zone->SetNodesOccupied();
    }
}

void OcuppiedZone::OnStart() { SetNodesOccupied(); }

void OcuppiedZone::SetNodesOccupied() {
    if (WorldGrid::itself) {
        const WorldGrid& grid = *WorldGrid::itself;
        for (const Ref<engine::BoxCollider>& box : m_occupiedZone) {
            if (!box) continue;
            const engine::Bounds bounds = box->WorldBounds();
            const auto [x_first, x_end] = Cells(bounds.min.x, bounds.max.x, marksTouchedCells);
            const auto [z_first, z_end] = Cells(bounds.min.z, bounds.max.z, marksTouchedCells);
            for (int x = x_first; x < x_end; ++x) {
                for (int z = z_first; z < z_end; ++z) {
                    if (Ref<WorldGrid::Node> node = grid.ReturnAtPosition({x, z})) {
                        node->SetOccupied({}, true, canBuildPath, isWalkable);
                    }
                }
            }
        }
    }
    engine::Destroy(Ref<Component>(this));
}

}  // namespace game
