#pragma once

// The building mode's screen under the HUD: the hammer toggle, the build table with one card per building, its own
// counters, and the confirm and decline buttons of a placement. And the HUD's resource counters, which stand in the
// world in front of the camera so that loot can fly to them.

namespace engine {
class Object;
}

namespace content {

engine::Object& BuildBuildingUi(engine::Object& hud);
engine::Object& BuildResourceCounters(engine::Object& world_camera, bool coins_only = false);
// Whether the map's counters run in a row along the bottom at the screen's shape, rather than down the left edge.
bool CountersInRow();

}  // namespace content
