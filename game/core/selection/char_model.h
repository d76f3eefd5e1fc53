#pragma once

// One entry of a selection screen: a character, a car, a pet or a furniture piece. What kind follows from the
// components beside it (Skin, CarModel or PlayerPet).

#include "game/core/engine_names.h"
#include "game/core/pets/pet_manager.h"

namespace game {

class CharModel : public Component {
public:
    SpriteRef char_icon;
    bool locked_with_ad = false;
    // Cars only: not yet won in a race.
    bool locked_with_level = false;
    // House decoration: the piece is shown.
    bool isSelected = false;
    // Inside a car model: where the pet sits.
    Ref<Object> target_transform;
    // Copied from a PlayerPet beside it when created.
    PetManager::PET_TYPE type = PetManager::PET_TYPE::NONE;

private:
    void OnCreate() override;
};

}  // namespace game
