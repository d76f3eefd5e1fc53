#pragma once

// Builds the whole console under an object that survives scene loads: its canvas above the game's, the hidden tap
// area, the container with the tab manager, the command field and the default tab templates.

#include "engine/core/object.h"

namespace Kestrune::Utils::Debug::Console {

inline constexpr int kConsoleSortOrder = 1000;  // above every canvas of the game

void BuildDebugConsole(engine::Object& root);

}  // namespace Kestrune::Utils::Debug::Console
