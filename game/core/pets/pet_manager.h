#pragma once

// The saved pet choice, and the pet figure spawned for it. A plain record with static services: one loaded record
// in PetManager::itself, persisted under "PetData".

#include <boost/describe.hpp>

#include "game/core/engine_names.h"

namespace game {

class PlayerPet;

class PetManager {
public:
    enum class PET_TYPE {
        NONE = 0,
        POMBLE_PINK = 1,
        POMBLE_PURPLE = 2,
        POMBLE_BLUE = 3,
        DOGGO_TAVRO = 4,
        DOGGO_DALMATIAN = 5,
        DOGGO_GINGER = 6,
        DOGGO_RETRIVER = 7,
        CATTTO_PURPLE = 8,
        CATTO_WHITE = 9,
        CATTO_CALICIO = 10,
        ROBOT = 11,
    };
    BOOST_DESCRIBE_NESTED_ENUM(PET_TYPE, NONE, POMBLE_PINK, POMBLE_PURPLE, POMBLE_BLUE, DOGGO_TAVRO, DOGGO_DALMATIAN,
                               DOGGO_GINGER, DOGGO_RETRIVER, CATTTO_PURPLE, CATTO_WHITE, CATTO_CALICIO, ROBOT)

    static constexpr const char* SAVE_KEY = "PetData";

    static inline std::unique_ptr<PetManager> itself;
    // The figure spawned for the selected pet; none when no pet is chosen.
    static inline Ref<PlayerPet> m_currentPetSelected;

    PET_TYPE currentPetTypeSelected = PET_TYPE::NONE;
    // PET_TYPE numbers; a new record holds one entry, 0.
    std::vector<int> petsUnlocked{0};

    // Loads the record and spawns the selected pet beside the player (scene set-up).
    static void Init();
    static void UnlockAndSelectNewPet(PET_TYPE _petToUnlock);
    static bool CheckIfPetIsUnlocked(PET_TYPE _type);
};
BOOST_DESCRIBE_STRUCT(PetManager, (), (currentPetTypeSelected, petsUnlocked))

}  // namespace game
