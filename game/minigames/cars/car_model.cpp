#include "game/minigames/cars/car_model.h"

#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"

namespace game {

namespace {

Vec3 SeatOffset(CarModel::CAR_MODEL model) {
    using Model = CarModel::CAR_MODEL;
    switch (model) {
        case Model::TRUCK: return {-0.36f, 0.5f, 0};
        case Model::MONSTER: return {-0.24f, 0.7f, 0};
        case Model::RACE: return {-0.2f, 0.4f, 0};
        case Model::BEETLE: return {-0.2f, 0.4f, 0};
        case Model::SUPER: return {-0.2f, 0.38f, 0};
        case Model::CART: return {-0.05f, 0.2f, 0};
        case Model::BURGER: return {-0.1f, 0.57f, 0};
    }
    return {};
}

}  // namespace

void CarModel::SetPlayerPosInSeat() {
    const Ref<PlayerPet> pet = PetManager::m_currentPetSelected;
    if (!pet || !pet->object().Parent()) return;
    pet->object().SetLocalPosition(SeatOffset(car_model));
}

}  // namespace game
