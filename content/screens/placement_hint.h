#pragma once

// Building mode's hands: one that drags the house along the ground until a child has moved it, and one that then
// points down at the tick. The building UI shows them after a second without a touch.

namespace engine {
class Object;
}
namespace game {
class BuildingUI;
}

namespace content {

void BuildPlacementHint(engine::Object& building_ui, game::BuildingUI& ui);

}  // namespace content
