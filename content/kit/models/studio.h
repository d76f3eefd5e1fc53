#pragma once

// The set that model pictures are taken on: a warm floor under the origin that fades into the sky, and the lighting
// for it.

#include "engine/core/object.h"

namespace kit {

// Makes the floor in the current scene and sets RenderSettings::Current() for it, with a fog that hides the floor's
// rim from a camera about `view_distance` world units from the origin. Returns the floor.
engine::Object& BuildStudio(float view_distance);

}  // namespace kit
