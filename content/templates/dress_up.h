#pragma once

// The wardrobe on a character built on the shared rig: its five containers handed to a PlayerDressUp, and, for a
// character the wardrobe's buttons show, each item given its picture.

namespace engine {
class Object;
}

namespace content {

// Only the wardrobe's cards show the pictures, each drawn on the frame after it is asked for: a character in play
// wants none.
enum class OutfitPictures { Wanted, None };
void AddDressUp(engine::Object& character, OutfitPictures pictures);

}  // namespace content
