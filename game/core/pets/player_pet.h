#pragma once

// The pet that follows the player, rides in cars and on mounts, and stands on the podium. On every pet template.

#include "game/core/engine_names.h"
#include "game/core/pets/pet_manager.h"

namespace game {

class PlayerController;

class PlayerPet : public Component {
public:
    enum class PET_STATE {
        IDLE = 0,
        FOLLOWING = 1,
        INTERACTING = 2,
        JUMPING_IN_CAR = 3,
        SITTING = 4,
        RUNNING_IN_PLACE = 5
    };
    BOOST_DESCRIBE_NESTED_ENUM(PET_STATE, IDLE, FOLLOWING, INTERACTING, JUMPING_IN_CAR, SITTING, RUNNING_IN_PLACE)
    enum class JUMP_STATE { ON_GROUND = 0, IN_AIR = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(JUMP_STATE, ON_GROUND, IN_AIR)

    PetManager::PET_TYPE petType = PetManager::PET_TYPE::NONE;
    Ref<PlayerController> m_playerController;
    // Float "Speed", trigger "Jump".
    Ref<engine::Animator> m_animator;
    PET_STATE petState = PET_STATE::IDLE;
    Ref<engine::SpriteRenderer> m_petShadow;
    Ref<engine::Rigidbody> m_rigidbody;
    // The car or mount seat it jumped into.
    Ref<Object> m_seatCont;
    JUMP_STATE jumpState = JUMP_STATE::ON_GROUND;

    // Trigger "Jump" unless already jumping.
    void Jump();
    // Takes the seat, turns kinematic and jumps in.
    void JumpInCar(Ref<Object> _cont);
    // Idle and dynamic again, with a jump.
    void JumpOffTheCar();
    // Runs on the spot ("Speed" 1).
    void SetRunningInPlace();
    // "Speed" 0.
    void StopWalking();
    void SetShadow(Ref<engine::SpriteRenderer> _petShadow);

private:
    void OnStart() override;
    void OnStep() override;
    void MakeKinematic(bool on);

    float sittingDeltaTime = 0;
    Vec3 sittingStartPos;
    Quat sittingStartRot;
    // Jump progress 0..1; a jump lasts 2/3 s.
    float jumpDeltaTime = 0;
};

}  // namespace game
