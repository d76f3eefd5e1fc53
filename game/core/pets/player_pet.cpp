/*
 * Holds the pet's pose and jump state and passes them to its animator and rigidbody. OnStart finds
 * both parts and leaves the body kinematic and without gravity; the other methods check for a
 * missing part, so a pet lacking one still changes state.
 */
#include "game/core/pets/player_pet.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"

namespace game {

void PlayerPet::OnStart() {
    m_playerController = GameManager::ReturnPlayerRefrence();
    if (!m_animator) m_animator = object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    if (!m_rigidbody) m_rigidbody = object().Get<engine::Rigidbody>();
    MakeKinematic(true);
    if (m_rigidbody) m_rigidbody->use_gravity = false;
}

void PlayerPet::MakeKinematic(bool on) {
    if (m_rigidbody) m_rigidbody->is_kinematic = on;
}

void PlayerPet::OnStep() {
    if (jumpState != JUMP_STATE::IN_AIR) return;
    // Progress grows by 1.5 a second: with steps of 0.02 s that is 0.03 each, so the 34th step
    // lands the pet and Jump works again.
    jumpDeltaTime = std::clamp(jumpDeltaTime + engine::Time::Step() * 1.5f, 0.f, 1.f);
    if (jumpDeltaTime >= 1) jumpState = JUMP_STATE::ON_GROUND;
}

void PlayerPet::Jump() {
    if (jumpState == JUMP_STATE::IN_AIR) return;
    jumpDeltaTime = 0;
    if (m_animator) m_animator->SetTrigger("Jump");
    jumpState = JUMP_STATE::IN_AIR;
}

void PlayerPet::JumpInCar(Ref<Object> _cont) {
    petState = PET_STATE::JUMPING_IN_CAR;
    sittingStartRot = object().Rotation();
    sittingStartPos = object().Position();
    m_seatCont = _cont;
    MakeKinematic(true);
    sittingDeltaTime = 0;
    if (m_animator) {
        m_animator->SetFloat("Speed", 0);
        // Set directly rather than through Jump, so a jump still in progress does not swallow it.
        m_animator->SetTrigger("Jump");
    }
}

void PlayerPet::JumpOffTheCar() {
    petState = PET_STATE::IDLE;
    MakeKinematic(false);
    if (m_animator) m_animator->SetTrigger("Jump");
}

void PlayerPet::SetRunningInPlace() {
    petState = PET_STATE::RUNNING_IN_PLACE;
    // Looked up here too, so that the pet runs even when this is called before OnStart.
    if (!m_animator) m_animator = object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    if (m_animator) m_animator->SetFloat("Speed", 1);
}

void PlayerPet::StopWalking() {
    if (m_animator) m_animator->SetFloat("Speed", 0);
}

void PlayerPet::SetShadow(Ref<engine::SpriteRenderer> _petShadow) { m_petShadow = _petShadow; }

}  // namespace game
