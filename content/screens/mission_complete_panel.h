#pragma once

// The mission-complete panel of a game scene's HUD: a big "Well done!" card with the mission's name, its reward in a
// frame and a continue button, over a full-screen catcher that keeps taps from the world while it shows. Owned by
// the scene; the rules are game::MissionCompleteUI on the returned object.

namespace engine {
class Object;
}

namespace content {

engine::Object& BuildMissionCompletePanel();

}  // namespace content
