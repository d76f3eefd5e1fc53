#pragma once

// Photo mode on a game scene's HUD: the camera button, the viewfinder with its shutter, zoom slider, turn and leave
// buttons, the flash, and the album of nine photos with its enlarged view and album-full prompt. The rules are
// game::PhotoMode and game::Album on the returned object.

namespace engine {
class Object;
}

namespace content {

// The camera button goes on `hud`, second in its button group when it has one.
engine::Object& BuildPhotoMode(engine::Object& hud);

}  // namespace content
