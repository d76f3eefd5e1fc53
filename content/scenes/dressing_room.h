#pragma once

// The wardrobe's dressing room, behind the character being dressed: a corner of the clothes shop with striped
// wallpaper, a tall mirror, a rack of shirts, a shelf of hats, a curtain and bunting. The character stands on the
// round rug at the origin; the camera frames it left of the middle, clear of the wardrobe's pages on the right.

#include "engine/core/object.h"

namespace content {

void BuildDressingRoom();
engine::Object& BuildDressingRoomCamera();

}  // namespace content
