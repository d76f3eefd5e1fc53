/*
 * Keeps the one saved pet record and the single pet figure in the scene in step with each other.
 * Init reads the record at scene set-up and hands over to LoadPet, which replaces the figure.
 * UnlockAndSelectNewPet changes the record, goes through the same LoadPet and then saves. LoadPet
 * and SaveData read the record without a check, so itself must be set before either runs.
 */
#include "game/core/pets/pet_manager.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/static_reset.h"
#include "engine/core/templates.h"
#include "engine/platform/json_record.h"
#include "game/core/manager/game_manager.h"
#include "game/core/pets/player_pet.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

constexpr const char* kPetsFolder = "Pets/";

const engine::StaticReset kReset([] {
    PetManager::itself.reset();
    PetManager::m_currentPetSelected = {};
});

void LoadPet() {
    // The old figure goes before the early returns below, so choosing NONE or standing in the pet
    // shop leaves none behind.
    if (PetManager::m_currentPetSelected) engine::Destroy(&PetManager::m_currentPetSelected->object());
    PetManager::m_currentPetSelected = {};
    if (PetManager::itself->currentPetTypeSelected == PetManager::PET_TYPE::NONE) return;
    // The pet shop shows every pet on its own turntable: the chosen one's figure would stand inside them there.
    if (GameManager::itself && GameManager::itself->scene_type == SceneList::SCENE_INDEX::PET_SELECTION) return;
    // Only the chosen pet's template is built.
    const PetManager::PET_TYPE type = PetManager::itself->currentPetTypeSelected;
    const Prefab pet = engine::Templates::Load(kPetsFolder + engine::EnumName(type));
    const Ref<PlayerPet> candidate = pet ? pet->Get<PlayerPet>() : Ref<PlayerPet>{};
    // A template with no PlayerPet, or one whose petType is not the chosen type, spawns nothing
    // and the selection stays empty.
    if (candidate && candidate->petType == type)
        PetManager::m_currentPetSelected = engine::Instantiate(pet).Get<PlayerPet>();
}

void SaveData() {
    Kestrune::SavedData::SetJSON(PetManager::SAVE_KEY, engine::ToJsonText(*PetManager::itself));
    Kestrune::SavedData::Save();
}

}  // namespace

void PetManager::Init() {
    if (GameManager::itself && GameManager::itself->scene_type == SceneList::SCENE_INDEX::TENNIS_MINIGAME) return;
    bool is_new = true;
    itself = std::make_unique<PetManager>();
    if (auto record = engine::FromJsonText<PetManager>(Kestrune::SavedData::GetJSON(SAVE_KEY))) {
        *itself = std::move(*record);
        is_new = false;
    }
    // The old scene's figure went with its scene.
    m_currentPetSelected = {};
    LoadPet();
    // Only a record made just now is written; one that loaded is left as it was saved.
    if (is_new) SaveData();
}

void PetManager::UnlockAndSelectNewPet(PET_TYPE _petToUnlock) {
    if (!itself) return;
    const int number = static_cast<int>(_petToUnlock);
    // A pet unlocked before is not listed twice, but it is still selected below.
    if (std::ranges::find(itself->petsUnlocked, number) == itself->petsUnlocked.end())
        itself->petsUnlocked.push_back(number);
    itself->currentPetTypeSelected = _petToUnlock;
    LoadPet();
    SaveData();
}

bool PetManager::CheckIfPetIsUnlocked(PET_TYPE _type) {
    return itself && std::ranges::find(itself->petsUnlocked, static_cast<int>(_type)) != itself->petsUnlocked.end();
}

}  // namespace game
