/*
 * Drives the pet manager through its static calls and checks both sides of its state: the figure
 * in the scene and the JSON record in the saved data. Each case calls Init before it selects or
 * inspects a pet, then reaches the figure through m_currentPetSelected, which tests false while
 * there is none.
 */
#include "game/core/pets/pet_manager.h"

#include "engine/core/templates.h"
#include "game/core/pets/player_pet.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/game/support/game_fixture.h"

namespace tests {
namespace {

using game::PetManager;
using game::PlayerPet;
using Type = PetManager::PET_TYPE;
using Kestrune::SavedData;

class PetManagerTest : public GameTest {};

TEST_F(PetManagerTest, AFirstRunStoresNoPetAndSpawnsNone) {
    PetManager::Init();
    EXPECT_EQ(SavedData::GetJSON(PetManager::SAVE_KEY), R"({"currentPetTypeSelected":0,"petsUnlocked":[0]})");
    EXPECT_FALSE(PetManager::m_currentPetSelected);
    EXPECT_TRUE(PetManager::CheckIfPetIsUnlocked(Type::NONE));
    EXPECT_FALSE(PetManager::CheckIfPetIsUnlocked(Type::CATTO_WHITE));
}

TEST_F(PetManagerTest, ChoosingAPetReplacesTheFigureAndUnlocksItOnce) {
    PetManager::Init();
    PetManager::UnlockAndSelectNewPet(Type::DOGGO_GINGER);
    const Ref<PlayerPet> first = PetManager::m_currentPetSelected;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->petType, Type::DOGGO_GINGER);
    PetManager::UnlockAndSelectNewPet(Type::CATTO_WHITE);
    // The same pet is chosen twice on purpose, to show that a repeat adds nothing to the unlocked
    // list.
    PetManager::UnlockAndSelectNewPet(Type::CATTO_WHITE);
    RunFrames(1);
    EXPECT_FALSE(first) << "the previous pet's figure stays";
    ASSERT_TRUE(PetManager::m_currentPetSelected);
    EXPECT_EQ(PetManager::m_currentPetSelected->petType, Type::CATTO_WHITE);
    // 0 is NONE, 6 DOGGO_GINGER and 9 CATTO_WHITE, in the order they were unlocked; earlier pets
    // stay unlocked when another is selected.
    EXPECT_EQ(SavedData::GetJSON(PetManager::SAVE_KEY), R"({"currentPetTypeSelected":9,"petsUnlocked":[0,6,9]})");
}

TEST_F(PetManagerTest, AnUnreadableRecordStartsOverWithoutAPet) {
    SavedData::SetJSON(PetManager::SAVE_KEY, "not json");
    PetManager::Init();
    EXPECT_EQ(PetManager::itself->currentPetTypeSelected, Type::NONE);
    EXPECT_EQ(SavedData::GetJSON(PetManager::SAVE_KEY), R"({"currentPetTypeSelected":0,"petsUnlocked":[0]})");
}

TEST_F(PetManagerTest, APetJumpsOnceInTwoThirdsOfASecond) {
    PetManager::Init();
    PetManager::UnlockAndSelectNewPet(Type::ROBOT);
    PlayerPet& pet = *PetManager::m_currentPetSelected;
    RunFrames(1);
    pet.Jump();
    EXPECT_EQ(pet.jumpState, PlayerPet::JUMP_STATE::IN_AIR);
    // 0.4 + 0.3 = 0.7 seconds is just past two thirds; had the second call restarted the jump at
    // 0.4, the pet would still be in the air at the last check.
    RunSeconds(0.4);
    pet.Jump();  // still in the air: ignored
    RunSeconds(0.3);
    EXPECT_EQ(pet.jumpState, PlayerPet::JUMP_STATE::ON_GROUND);
}

}  // namespace
}  // namespace tests
