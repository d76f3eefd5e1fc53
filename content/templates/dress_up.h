#pragma once

// The wardrobe on a character built on the shared rig: its five containers handed to a PlayerDressUp, and each item
// given its picture for the wardrobe's buttons.

namespace engine {
class Object;
}

namespace content {

void AddDressUp(engine::Object& character);

}  // namespace content
