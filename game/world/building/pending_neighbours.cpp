// Stand-ins for what the buildings call of features that are still being built: inhabitants, mounts and photo
// mode, and the garage's car list. Each is weak, so the feature's own definition replaces it as soon as it is linked
// in.

#include "game/minigames/cars/car_templates_list.h"
#include "game/minigames/mounts/mount.h"
#include "game/world/characters/character.h"
#include "game/world/photo/photo_mode.h"

namespace game {

[[gnu::weak]] Ref<Object> Character::AssignCharacterToHouse(NPC_TYPE /*type*/) { return {}; }
[[gnu::weak]] bool Character::characterHasHouse() const { return characterHasHouse_; }
[[gnu::weak]] void Mount::RefreshAllMountsPosition() {}

}  // namespace game
