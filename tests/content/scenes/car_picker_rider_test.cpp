// In the car picker, whose camera looks in from low down, a pet rides with its legs down in the car rather than
// standing up on the seat.

#include <fmt/format.h>

#include "engine/core/scenes.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/minigames/cars/car_model.h"
#include "sdk/core/saved_data/saved_data.h"
#include "tests/journeys/support/journey.h"
#include "tests/journeys/support/scene_indices.h"

namespace tests {
namespace {

using CarPickerRiderTest = Journey;
using Kestrune::SavedData;
using Pet = game::PetManager::PET_TYPE;

TEST_F(CarPickerRiderTest, APetRidesWithItsLegsDownInTheCarInsteadOfStandingOnTheSeat) {
    Launch({}, kCarSelection);
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kCarSelection; }, 30));
    // Short legs, long legs and feet.
    for (const Pet pet : {Pet::DOGGO_GINGER, Pet::CATTO_WHITE, Pet::POMBLE_PINK}) {
        SCOPED_TRACE(engine::EnumName(pet));
        SavedData::SetJSON(game::PetManager::SAVE_KEY,
                           fmt::format(R"({{"currentPetTypeSelected":{},"petsUnlocked":[0,{}]}})",
                                       static_cast<int>(pet), static_cast<int>(pet)));
        Quit();
        Launch({}, kCarSelection);
        ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kCarSelection; }, 30));
        Wait(3);  // the car's hop on being shown is over
        const Ref<game::PlayerPet> rider = game::PetManager::m_currentPetSelected;
        ASSERT_TRUE(rider && rider->object().Parent());
        ASSERT_EQ(rider->petType, pet);
        const Object& seat = *rider->object().Parent();
        const Ref<game::CarModel> car = seat.Parent()->Parent()->Get<game::CarModel>();
        ASSERT_TRUE(car);
        const float seat_height = seat.ToWorld(game::CarModel::SeatOffset(car->car_model)).y;
        // The hips at the seat, the legs below it in the car.
        const Ref<Object> hips = rider->object().FindDescendant("LegFL");
        ASSERT_TRUE(hips);
        EXPECT_NEAR(hips->Position().y, seat_height, 0.01f);
    }
}

}  // namespace
}  // namespace tests
