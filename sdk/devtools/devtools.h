#pragma once

// How the start-up list builds the developer tools in: the hooks before the first scene (log capture and the SDK
// core's debugging slots), and the console object that lives across all scenes.

#include "engine/core/object.h"

namespace Kestrune::Utils::Debug {

// Before the first scene: captures the engine log and fills the SDK core's debugging slots.
void InstallDevTools();

// The console under the SDK's entry object, which also hosts the error overlay; without an entry object, under a root
// of its own kept across scene loads.
engine::Object& BuildDevToolsObject();

}  // namespace Kestrune::Utils::Debug
