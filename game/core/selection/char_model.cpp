/*
 * Takes over the pet type from a PlayerPet on the same object.
 */
#include "game/core/selection/char_model.h"

#include "game/core/pets/player_pet.h"

namespace game {

void CharModel::OnCreate() {
    if (const Ref<PlayerPet> pet = object().Get<PlayerPet>()) type = pet->petType;
}

}  // namespace game
