// A new player walks to the pet shop's door, chooses a dog, and finds it in the town, or goes back out without
// choosing; a second present opened in the gift picker comes to the map as a friend by a building, but never the
// character that plays, and a tap on the friend starts a talk as with any townsperson, the player still the player.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/manager/game_manager.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/core/player/player_controller.h"
#include "game/world/characters/character.h"
#include "game/world/characters/npc_mini_interaction.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/mission_play.h"
#include "tests/support/face_direction.h"

namespace tests {
namespace {

using Kestrune::SavedData;
using Pet = game::PetManager::PET_TYPE;
constexpr Vec3 kPetShopDoor{-9, 0, -14};

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

class PetAndFriendsJourney : public MissionJourney {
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
    // A player with a guest house and a garage built opens a second present on the way back to the town.
    void OpenASecondPresentWithTwoBuildingsUp() {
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
        ASSERT_TRUE(
            WaitUntil([] { return ActiveScene() == kCharacterSelection && Scenes::FindByName("Gift_BOY"); }, 10));
        Wait(1);
        for (int tap = 0; tap < 4; ++tap) TapPresent("BOY", tap == 3 ? 1.5 : 0.1);
        ASSERT_EQ(SavedData::GetInt("BOY_char_unlocked", 0), 2) << "the second present did not open";
        TapPresent("DARK", 0.1);  // the same character plays on
        ASSERT_TRUE(WaitUntil([] { return ActiveScene() == kMainMap && Scenes::FindByName("Player"); }, 10));
        Wait(1);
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
    ASSERT_NO_FATAL_FAILURE(OpenASecondPresentWithTwoBuildingsUp());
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

// The friend is a townsperson like any other: a tap on it walks the player over, the camera frames the two, both
// turn to each other and the bubble carries its words; after the talk the finger walks the player, not the friend,
// and the camera follows the player.
TEST_F(PetAndFriendsJourney, ATappedFriendTalksAndThePlayerStaysThePlayer) {
    if (std::getenv("JOURNEY_PICTURES")) DrawFrames();
    ASSERT_NO_FATAL_FAILURE(OpenASecondPresentWithTwoBuildingsUp());
    const std::vector<Ref<Object>> friends = Friends();
    ASSERT_EQ(friends.size(), 1u);
    const Ref<Object> buddy = friends.front();
    const Ref<Object> player = Player();
    ASSERT_TRUE(player);
    ASSERT_EQ(Scenes::FindAll<game::PlayerController>().size(), 1u) << "the friend came with a player's controller";

    ASSERT_TRUE(Approach(buddy, 0.5f)) << "the friend never came into reach";
    TapWorld(*buddy, 0.5f);
    ASSERT_TRUE(WaitUntil([] { return Talking(); }, 20)) << "a tap on the friend started no talk";
    const Ref<game::NPCMiniInteraction> request = buddy->Get<game::NPCMiniInteraction>();
    ASSERT_TRUE(request) << "the friend never asks for anything";
    EXPECT_EQ(game::DialogUI::itself->m_characterNameText->GetText(), "A Friend");
    const std::string line = Line();
    if (request->ReturnIfInteractionIsActive()) {
        EXPECT_TRUE(line.starts_with("I was wondering... Could you bring me a ")) << line;
    } else {
        constexpr std::array<std::string_view, 4> kGreetings = {"Hey!", "How's it going?", "What's up?",
                                                                "How's your day?"};
        EXPECT_NE(std::ranges::find(kGreetings, line), kGreetings.end()) << "no greeting but \"" << line << "\"";
    }
    EXPECT_EQ(game::PlayerCameraController::itself->cameraState, game::PlayerCameraController::CAMERA_STATE::CINEMATIC)
        << "the camera does not frame the talk";
    Wait(1);  // both turn to each other
    // As far towards the player as its face stays turned to the camera, as a townsperson does.
    const auto heading = [](Vec3 v) { return std::atan2(v.x, v.z) * engine::kRadToDeg; };
    const float to_camera = heading(Camera::Main()->object().Position() - buddy->Position());
    const float to_player = heading(player->Position() - buddy->Position());
    const float turned = to_camera + std::clamp(engine::DeltaAngle(to_camera, to_player), -55.f, 55.f);
    EXPECT_LT(std::abs(engine::DeltaAngle(heading(FaceDirection(*buddy)), turned)), 12)
        << "the friend does not turn to the player";
    EXPECT_GT(FacingTowards(*player, buddy->Position()), 0.9f) << "the player does not turn to the friend";
    const Ref<game::Character> character = buddy->Get<game::Character>();
    EXPECT_TRUE(character->m_animator->GetBool("Talking")) << "the friend talks without moving";
    SavePicture("friend-talking");
    TalkToTheEnd();
    ASSERT_TRUE(WaitUntil(
        [] {
            return game::PlayerCameraController::itself->cameraState ==
                   game::PlayerCameraController::CAMERA_STATE::IDLE;
        },
        5))
        << "the camera stays on the talk";
    EXPECT_FALSE(character->m_animator->GetBool("Talking")) << "the friend talks on after the bubble closed";

    // The player is still the one the game knows, who walks where the finger taps, and whom the camera follows.
    ASSERT_TRUE(buddy && player);
    EXPECT_EQ(Player(), player) << "another player";
    EXPECT_EQ(&game::GameManager::ReturnPlayerRefrence()->object(), player.get()) << "the game took another player";
    ASSERT_EQ(Scenes::FindAll<game::PlayerController>().size(), 1u);
    const Vec3 from = player->Position();
    // Across the screen from the friend, clear of the HUD's corners.
    const Vec3 right = Camera::Main()->object().Right();
    const Vec3 side = Vec3(right.x, 0, right.z) * (ScreenOf(buddy->Position()).x < ScreenCenter().x ? 2.5f : -2.5f);
    const Vec3 away = from + side;
    ASSERT_FALSE(engine::UiEvents::HitTest(ScreenOf(away))) << "the HUD covers the spot";
    const Vec2 middle_before = ScreenOf(player->Position());
    TapAt(ScreenOf(away));
    WaitOutTheStep();
    Wait(1);
    EXPECT_LT(GroundDistance(player->Position(), away), 0.8f) << "the tap did not walk the player";
    EXPECT_GT(GroundDistance(buddy->Position(), away), 1.2f) << "the friend walked where the finger tapped";
    EXPECT_LT(Distance(ScreenOf(player->Position()), middle_before), 80) << "the camera did not follow the player";
}

}  // namespace
}  // namespace tests
