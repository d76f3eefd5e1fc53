#pragma once

// The tutorial spotlight of a game scene's HUD: the screen darkens but for a round hole over the HUD element to tap,
// with a golden ring round it and a pointing hand under it. Taps inside the hole reach the element; the rest of the
// screen is held back while it shows. Owned by the scene; the rules are game::TutorialUI on the returned object.

namespace engine {
class Object;
}

namespace content {

engine::Object& BuildTutorialSpotlight();

}  // namespace content
