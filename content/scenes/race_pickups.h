#pragma once

// The path race's pickups: where boxes, rockets and speed pads stand on each track, the pickup button on the race
// screen, and the speed lines over the chase camera.

#include "content/kit/widgets/screen.h"
#include "engine/core/object.h"

namespace engine {
class BezierPath;
}

namespace game {
class NewRaceManager;
}

namespace content::race {

// Rows of boxes right across the road, and rockets and speed pads on the centre line, clear of the start grid.
void PlacePickups(engine::Object& track, const engine::BezierPath& path);

// The pickup button at the bottom middle, where a finger does not steer, and the speed lines under `camera`.
void BuildPickupControls(game::NewRaceManager& manager, kit::Screen& screen, engine::Object& camera);

}  // namespace content::race
