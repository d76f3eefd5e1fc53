#pragma once

// The bath and toilet clips, on a child of the sound player's object.

namespace engine {
class Object;
}
namespace game {
class BathSounds;
}

namespace content::sounds {

game::BathSounds& AddBathSounds(engine::Object& soundtrack);

}  // namespace content::sounds
