#include "game/core/grid/ocuppied_zone.h"

#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "game/core/grid/world_grid.h"

namespace game {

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
            // A box that ends exactly on a whole unit leaves that cell free.
            for (int x = engine::CeilToInt(bounds.min.x); x < engine::CeilToInt(bounds.max.x); ++x) {
                for (int z = engine::CeilToInt(bounds.min.z); z < engine::CeilToInt(bounds.max.z); ++z) {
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
