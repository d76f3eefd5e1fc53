// Stand-ins for what the buildings call of features that are still being built: inhabitants, mounts and photo
// mode, and the garage's car list. Each is weak, so the feature's own definition replaces it as soon as it is linked
// in.

#include "game/world/characters/character.h"

namespace game {

[[gnu::weak]] Ref<Object> Character::AssignCharacterToHouse(NPC_TYPE /*type*/) { return {}; }
[[gnu::weak]] bool Character::characterHasHouse() const { return characterHasHouse_; }

}  // namespace game
