#pragma once

// The dialog bubble of a game scene's HUD: a speech bubble across the bottom with the speaker's name plate, the typed
// line, a continue arrow, and a yes and a not-now button for choices. Owned by the scene; the rules are
// game::DialogUI on the returned object.

namespace engine {
class Object;
}

namespace content {

engine::Object& BuildDialogBubble();

}  // namespace content
