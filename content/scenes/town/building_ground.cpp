// The building ground east of the river: empty lawn where the player's buildings go, the path tiles between them,
// the building mode under the HUD and the resource counters before the camera.

#include "content/scenes/town/town.h"
#include "content/screens/building_screen.h"
#include "content/templates/buildings/building_templates.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "game/world/path_tiles/path_tile_manager.h"

namespace content::town {

void BuildBuildingGround(engine::Object& hud) {
    using models::PathShape;
    auto& paths = engine::NewObject("PathTiles").Add<game::PathTileManager>();
    paths.m_pathNode = engine::Templates::Load("BuildingParts/PathTile");
    paths.m_matPathEnd = PathMaterial(PathShape::End);
    paths.m_matPathStraight = PathMaterial(PathShape::Straight);
    paths.m_matPathCorner = PathMaterial(PathShape::Corner);
    paths.m_matPathTSection = PathMaterial(PathShape::TSection);
    paths.m_matPathX = PathMaterial(PathShape::Cross);
    for (const engine::Ref<engine::Object>& root : engine::Scenes::Roots()) {
        if (root && root->name == "Bridge") paths.m_bridges.push_back(root);
    }
    if (const engine::Ref<engine::Object> camera = engine::Scenes::FindByName("WorldCamera")) {
        BuildResourceCounters(*camera);
    }
    BuildBuildingUi(hud);
}

}  // namespace content::town
