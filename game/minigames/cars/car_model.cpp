/*
 * Dresses a car from the saved record when it is created and sits the selected pet in it when it
 * starts. The record's entry goes into car_info, which both the paint and the wheel step read, so
 * both do nothing until it is set. Paint goes into a mesh of the car's own, while wheels swap in a
 * mesh made on demand.
 */
#include "game/minigames/cars/car_model.h"

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/minigames/cars/car_customization.h"

namespace game {

void CarModel::InitParts() {
    car_info = std::make_shared<CarInfo>(CarCustomization::GetCarInfo(car_model));
    SetColor();
    SetWheelMesh();
}

void CarModel::SetColor() {
    if (!car_info || !m_meshCarBody || !m_meshCarBody->mesh) return;
    // The car's own copy: the model's mesh is shared by every car of its kind.
    auto mesh = std::make_shared<engine::Mesh>(*m_meshCarBody->mesh);
    // All vertices get the same coordinate, so the whole body takes one palette colour; counting
    // positions keeps one coordinate for each vertex.
    mesh->uvs.assign(mesh->positions.size(), CarCustomization::ReturnColorXY(car_info->current_color));
    m_meshCarBody->mesh = std::move(mesh);
}

std::shared_ptr<engine::Mesh> CarModel::WheelModel(int index) const {
    // The count is tested first because clamp needs an upper bound of at least 0: with 3 wheels a
    // stored 5 becomes 2, but with none the bound would be -1.
    if (!m_wheelModel || m_wheelCount <= 0) return nullptr;
    // A stored index is trusted by no one: an old or edited save may name a wheel that this car lacks.
    return m_wheelModel(std::clamp(index, 0, m_wheelCount - 1));
}

void CarModel::SetWheelMesh() {
    if (!car_info) return;
    const std::shared_ptr<engine::Mesh> wheel = WheelModel(car_info->current_wheels);
    if (!wheel) return;
    for (const Ref<engine::MeshRenderer>& renderer : m_allWheelMeshFilter) {
        if (renderer) renderer->mesh = wheel;
    }
}

Vec3 CarModel::SeatOffset(CAR_MODEL model) {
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

Quat CarModel::SeatTurn(float steer) { return engine::Euler(0, 180 + steer, 0); }

void CarModel::Seat(Object& pet, CAR_MODEL model) {
    pet.SetLocalPosition(SeatOffset(model));
    pet.SetLocalRotation(SeatTurn());
}

void CarModel::SetPlayerPosInSeat() {
    const Ref<PlayerPet> pet = PetManager::m_currentPetSelected;
    // Without a parent the seat's local offset would act as a world position and move the pet near
    // the origin.
    if (!pet || !pet->object().Parent()) return;
    Seat(pet->object(), car_model);
}

}  // namespace game
