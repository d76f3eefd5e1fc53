#pragma once

// The runner's own control of the player's character: three lanes, swipes to change lane and jump. Added to the
// character when the runner starts; the character's own controller is disabled meanwhile.

#include "engine/physics/contacts.h"
#include "game/core/engine_names.h"

namespace game {

class PlayerPet;

// Reads horizontal and vertical swipes from the primary pointer.
struct TouchSwipe {
    enum class SWIPE_STATE { IDLE = 0, CLICKED = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(SWIPE_STATE, IDLE, CLICKED)

    float xSwipeOriginPos = 0;
    float ySwipeOriginPos = 0;
    SWIPE_STATE state = SWIPE_STATE::IDLE;

    void UpdateSwipe();
    void BeginSwipe();
    void EndSwipe();
    // The side, -1 or +1, of an accepted swipe. A horizontal swipe keeps the touch; a vertical one ends it.
    bool ReturnIfSwipeX(int& side);
    bool ReturnIfSwipeY(int& side);
};

class RunnerPlayerController : public Component, public engine::ContactReceiver {
public:
    enum class PLAYER_STATE { STRAIGHT = 0, CHANGING_LANE = 1, DEAD = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(PLAYER_STATE, STRAIGHT, CHANGING_LANE, DEAD)
    enum class JUMP_STATE { ON_GROUND = 0, IN_AIR = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(JUMP_STATE, ON_GROUND, IN_AIR)

    static constexpr float LANE_CHANGE_SPEED = 8.0f;
    static constexpr float LANE_WIDTH = 1.25f;
    // Pixels: a tenth of the screen width, set when the runner starts.
    static inline int SWIPE_TRESHOLD = 0;

    // -1, 0 or 1; its x is 1.25 × lane.
    int currentLane = 0;
    int currentDeltaSwipeX = 0;
    int currentDeltaSwipeY = 0;
    TouchSwipe touchSwipe;
    float movementDeltaTime = 0;
    float rotationDeltaTime = 1;
    float jumpDeltaTime = 0;
    float currentRotationY = 0;
    float transitionStartXPos = 0;
    PLAYER_STATE playerState = PLAYER_STATE::STRAIGHT;
    JUMP_STATE jumpState = JUMP_STATE::ON_GROUND;
    Vec3 petPositionOffset;
    Ref<engine::Animator> m_animator;
    Ref<PlayerPet> m_pet;
    Ref<engine::SpriteRenderer> m_playerShadow;
    Ref<engine::Rigidbody> m_rigidbody;
    float positionZ = 0;

    void Jump();
    void Die();
    void Revive();
    void SetWinAnimation();
    void SetPlayerShadow(Ref<Object> shadow);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void CheckLaneChange();
    void MoveBody(Vec3 position);
    void FollowWithPet();
    void PlacePet();
};

}  // namespace game
