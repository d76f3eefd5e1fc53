// A new player walks to the pet shop's door, chooses a dog, and finds it in the town, or goes back out without
// choosing; a second present opened in the gift picker comes to the map as a friend by a building, but never the
// character that plays.

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/world/characters/character.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/town_start.h"

namespace tests {
namespace {

using Kestrune::SavedData;
using Pet = game::PetManager::PET_TYPE;
constexpr Vec3 kPetShopDoor{-9, 0, -14};

class PetAndFriendsJourney : public TownJourney {
protected:
    static std::vector<Ref<game::PlayerPet>> PetsInTown() { return Scenes::FindAll<game::PlayerPet>(); }
    static std::vector<Ref<Object>> Friends() {
        std::vector<Ref<Object>> friends;
        for (const Ref<game::Character>& character : Scenes::FindAll<game::Character>()) {
            if (character->characterName == "A Friend") friends.push_back(&character->object());
        }
        return friends;
    }
    void TapPresent(std::string_view character, double then) {
        const Ref<Object> present = Scenes::FindByName("Gift_" + std::string(character));
        ASSERT_TRUE(present) << character;
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(present->Position() + Vec3{0, 0.6f, 0});
        TapAt({pixel.x, pixel.y});
        Wait(then);
    }
};

TEST_F(PetAndFriendsJourney, ADogChosenAtThePetShopIsInTheTown) {
    FreshInstallToTown();
    // The car picker gave the new player the first pet, as the car needs one.
    ASSERT_EQ(PetsInTown().size(), 1u);
    EXPECT_EQ(PetsInTown().front()->petType, Pet::POMBLE_PINK);

    // Down the lane by the river, past the big tree and the garden hut, then across to the door.
    ASSERT_TRUE(WalkTowards({-2.5f, 0, -3}, 1));
    ASSERT_TRUE(WalkTowards({-2.5f, 0, -12}, 1));
    WalkTowards(kPetShopDoor, 1);
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kPetSelection; }, 10)) << "the door did not lead in";
    Wait(1);
    // With no pet yet, the first free one is chosen as the picker opens.
    EXPECT_EQ(SavedData::GetJSON("PetData").find(R"("currentPetTypeSelected":1)") != std::string::npos, true)
        << SavedData::GetJSON("PetData");

    ASSERT_TRUE(Tap("Cell_DOGGO_TAVRO"));
    Wait(0.5);
    EXPECT_TRUE(IsOnScreen("DOGGO_TAVRO"));
    // Only the turntable's own pets are on the stage: no town figure of the chosen pet stands inside them.
    const Ref<Object> turntable = Scenes::FindByName("PetModels");
    ASSERT_TRUE(turntable);
    for (const Ref<game::PlayerPet>& pet : PetsInTown())
        EXPECT_TRUE(pet->object().IsWithin(*turntable)) << pet->object().Path() << " stands on the stage as well";
    ASSERT_TRUE(Tap("PlayButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kCarSelection; }, 8)) << "play did not go on to the cars";
    Wait(1);
    ASSERT_TRUE(Tap("BackButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Scenes::FindByName("Player"); }, 10));
    Wait(1);

    const std::vector<Ref<game::PlayerPet>> pets = PetsInTown();
    ASSERT_EQ(pets.size(), 1u) << "the chosen pet is not in town, or more than one is";
    EXPECT_EQ(pets.front()->petType, Pet::DOGGO_TAVRO);
    EXPECT_NE(SavedData::GetJSON("PetData").find(R"("petsUnlocked":[0,1,4])"), std::string::npos)
        << SavedData::GetJSON("PetData");

    RelaunchToTown();
    ASSERT_EQ(PetsInTown().size(), 1u);
    EXPECT_EQ(PetsInTown().front()->petType, Pet::DOGGO_TAVRO) << "the dog was not kept";
}

TEST_F(PetAndFriendsJourney, BackLeadsOutOfThePetShopToItsDoorAndStaysThere) {
    FreshInstallToTown();
    ASSERT_TRUE(WalkTowards({-2.5f, 0, -3}, 1));
    ASSERT_TRUE(WalkTowards({-2.5f, 0, -12}, 1));
    WalkTowards(kPetShopDoor, 1);
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kPetSelection; }, 10)) << "the door did not lead in";
    Wait(1);
    ASSERT_TRUE(Tap("BackButton")) << "no way back out of the pet shop";
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Scenes::FindByName("Player"); }, 10))
        << "back did not lead to the town";
    // Out by the door, which does not take the player straight back in.
    Wait(3);
    EXPECT_EQ(ActiveScene(), kMainMap);
    EXPECT_LT(Length(Scenes::FindByName("Player")->Position() - kPetShopDoor), 4);
    ASSERT_EQ(PetsInTown().size(), 1u);
    EXPECT_EQ(PetsInTown().front()->petType, Pet::POMBLE_PINK) << "leaving changed the pet";
}

TEST_F(PetAndFriendsJourney, AnOpenedPresentStandsAsAFriendByABuilding) {
    // A player with a guest house and a garage built opens a second present on the way back to the town.
    FreshInstallToTown();
    EXPECT_TRUE(Friends().empty()) << "a friend came before any other present was opened";
    Quit();
    Launch();
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kStartScreen; }, 30));
    SavedData::SetJSON("Buildings", R"({"m_allBuildings":[)"
                                    R"({"sceneIndex":13,"nodesOccupied":[],"buildingPrefabName":"GuestHouse",)"
                                    R"("buildingPosition":{"x":12,"y":0,"z":-8},"buildingId":1,"timeLeft":0},)"
                                    R"({"sceneIndex":13,"nodesOccupied":[],"buildingPrefabName":"Garage",)"
                                    R"("buildingPosition":{"x":22,"y":0,"z":-8},"buildingId":2,"timeLeft":0}],)"
                                    R"("unlockedBuildings":[]})");
    WaitFrames(5);
    ASSERT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kCharacterSelection && Scenes::FindByName("Gift_BOY"); }, 10));
    Wait(1);
    for (int tap = 0; tap < 4; ++tap) TapPresent("BOY", tap == 3 ? 1.5 : 0.1);
    ASSERT_EQ(SavedData::GetInt("BOY_char_unlocked", 0), 2) << "the second present did not open";
    TapPresent("DARK", 0.1);  // the same character plays on
    ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Scenes::FindByName("Player"); }, 10));
    Wait(1);

    const std::vector<Ref<Object>> friends = Friends();
    ASSERT_EQ(friends.size(), 1u) << "one friend was to come: the character that plays is no friend";
    const Vec3 at = friends.front()->Position();
    // By the guest house, south-west of its door.
    EXPECT_LT(Length(Vec2(at.x - 12, at.z + 8)), 5)
        << "the friend does not stand by a building: " << at.x << ", " << at.z;
    // A town character: it strolls off on its own errands. Each errand goes to a building drawn at random, which
    // may be the one it stands by, so it gets a few draws.
    const Ref<Object> buddy = friends.front();
    EXPECT_TRUE(WaitUntil(
        [&] { return !buddy || Length(Vec2(buddy->Position().x - at.x, buddy->Position().z - at.z)) > 1; }, 30))
        << "the friend stands stock still";
    ASSERT_TRUE(buddy) << "the friend is gone";
}

}  // namespace
}  // namespace tests
