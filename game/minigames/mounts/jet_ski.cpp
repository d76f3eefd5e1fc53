/*
 * Seats the rider and the selected pet on the jet ski's first child, then steers that child
 * sideways. OnUpdate turns presses and releases into the flag clicked; OnStep turns the flag and
 * the pointer's place into a target offset and slides the body there. The root object is not moved
 * here, and the camera follows the root.
 */
#include "game/minigames/mounts/jet_ski.h"

#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/manager/game_manager.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/core/player/player_controller.h"

namespace game {

void JetSki::OnStart() {
    if (object().ChildCount() > 0) m_jetskiMesh = &object().Child(0);
    m_player = GameManager::ReturnPlayerRefrence();
    if (m_player && m_jetskiMesh) {
        Object& rider = m_player->object();
        rider.SetParent(m_jetskiMesh);
        rider.SetLocalPosition({0, 0.5f, -0.175f});
        rider.SetLocalRotation({});
        // Gravity would otherwise pull the rider's body off the seat it is parented to.
        if (m_player->m_rigidbody) m_player->m_rigidbody->use_gravity = false;
        if (m_player->m_animator) m_player->m_animator->SetTrigger("SitOnBike");
    }
    // The pet rides behind the rider, rather than being left afloat where the ride starts.
    if (const Ref<PlayerPet> pet = PetManager::m_currentPetSelected; pet && m_jetskiMesh) {
        pet->JumpInCar(m_jetskiMesh);
        Object& passenger = pet->object();
        passenger.SetParent(m_jetskiMesh);
        passenger.SetLocalPosition(PET_SEAT);
        passenger.SetLocalRotation({});
    }
    if (PlayerCameraController::itself) PlayerCameraController::itself->SetCameraOffset({0, 0.5f, -25});
}

bool JetSki::RiderCantWalk() const {
    return m_player && m_player->playerState == PlayerController::PLAYER_STATE::CANT_WALK;
}

void JetSki::OnUpdate() {
    if (RiderCantWalk()) return;
    if (ShipMinigame::itself && ShipMinigame::itself->ReturnGameState() != ShipMinigame::GAME_STATE::GAMEPLAY) return;
    // The click is checked only as the press starts, so a press that fails never steers, however
    // long it is held.
    if (engine::Input::PointerDown() && GameManager::CheckIfClickIsValid()) clicked = true;
    if (engine::Input::PointerUp()) clicked = false;
}

void JetSki::OnStep() {
    if (RiderCantWalk() || !m_jetskiMesh) return;
    const Vec3 local = m_jetskiMesh->LocalPosition();
    if (clicked) {
        // A pointer three quarters across gives 0.75 * 2 - 1 = 0.5, a target of 11.5 units.
        xPos = engine::Input::PointerPosition().x / static_cast<float>(engine::Screen::Width()) * 2 - 1;
    } else {
        // Without a hold the target is the present offset, so the body stops where it is.
        xPos = local.x / X_MAX_OFFSET;
    }
    if (PlayerCameraController::itself) PlayerCameraController::itself->Follow(object().Position());
    const float step = engine::Time::Delta();
    m_jetskiMesh->SetLocalPosition(
        engine::MoveTowards(local, Vec3{X_MAX_OFFSET * xPos, 0, 0}, X_MOVEMENT_SPEED * step));
}

}  // namespace game
