#pragma once

// The mission bubble at the top left of the map's HUD: the mission's name, what to do now, the giver's portrait and
// the resource still to gather. It fills in the mission manager's fields and returns the screen's root.

namespace engine {
class Object;
}
namespace game {
class MissionManager;
}

namespace content {

engine::Object& BuildMissionBubble(game::MissionManager& manager);

}  // namespace content
