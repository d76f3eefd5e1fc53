#pragma once

// The set that model pictures are taken on: a soft warm floor disc under the origin and the lighting for it.

#include "engine/core/object.h"

namespace kit {

// Makes the floor in the current scene and sets RenderSettings::Current() for it. Returns the floor.
engine::Object& BuildStudio();

}  // namespace kit
