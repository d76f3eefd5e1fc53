#pragma once

// The HUD's buttons for what the hand holds: the fishing button, held to pull the line in and hidden until a float
// lands; the throw button, held to aim and let go to throw; the eat button beside it for food.

namespace engine {
class Object;
}

namespace content {

engine::Object& BuildFishingButton(engine::Object& hud);
void BuildItemButtons(engine::Object& hud);
// Where the held item's buttons stand up from, in canvas units: above the map's counters where they run along the
// bottom.
float HandButtonsBottom();

}  // namespace content
