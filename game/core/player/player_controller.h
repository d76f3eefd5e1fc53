#pragma once

// The player's character: runs where the input points or along grid paths, picks up, throws and eats items, works
// with its tools and changes state on behalf of every gameplay component. One per world scene, found by
// GameManager::ReturnPlayerRefrence, which runs Init once.

#include "game/core/engine_names.h"

namespace game {

class AnimatorMethodCaller;
class InteractableObject;
class PickableItem;
class PlayerCameraController;

class PlayerController : public Component {
public:
    enum class PLAYER_STATE {
        RUNNING = 0,
        RUNNING_TO_TARGET = 1,
        CUTTING_TREE = 2,
        MINING = 3,
        IDLE = 4,
        CANT_WALK = 5,
        THROWING = 6,
        DRIVING = 7,
        FISHING = 8,
        RUNNING_IN_PLACE = 9,
    };
    BOOST_DESCRIBE_NESTED_ENUM(PLAYER_STATE, RUNNING, RUNNING_TO_TARGET, CUTTING_TREE, MINING, IDLE, CANT_WALK,
                               THROWING, DRIVING, FISHING, RUNNING_IN_PLACE)

    static constexpr float MAX_RUNNING_SPEED = 4.0f;  // units a second
    static constexpr float ROTATION_SPEED = 16.0f;
    static constexpr float MAP_SIZE = 40.0f;  // units from the origin

    // Change of currentDeltaMovement a second: 2.5, or 24 in tennis.
    float ACCELERATION = 2.5f;
    Ref<InteractableObject> m_currentInteractableObject;
    Ref<engine::Rigidbody> m_rigidbody;
    std::vector<Vec3> runningTarget;
    Ref<engine::Animator> m_animator;
    Ref<AnimatorMethodCaller> m_AnimatorCaller;
    // The hand point where held and eaten items sit.
    Ref<Object> m_pickupPlaceholder;
    Ref<Object> m_head;
    // A doorway back to the map leaves the player where it is.
    bool isCustomPositionSet = false;
    bool isMounted = false;
    // World x and z, each physics step.
    Vec2 playerPosition;
    // The head-up marker that mini-games' health bars place over the player.
    Prefab m_headUIPrefab;
    Ref<engine::ParticleSystem> m_eatParticle;
    Ref<PlayerCameraController> m_cameraController;
    SharedMaterial m_outlineMaterial;
    // The aim marker shown while throwing.
    Ref<Object> m_shootingTarget;
    // Layers that block running forward.
    engine::LayerMask walkingLayerMask;
    PLAYER_STATE playerState = PLAYER_STATE::IDLE;
    // In RUNNING: the point set by the input.
    Vec3 movementDirection;
    Ref<PickableItem> m_item;

    // Per-scene set-up.
    void Init();
    // The one entry for state changes; interruptable fires "Interrupt" when movement stops.
    void ChangeState(PLAYER_STATE state, bool interruptable);
    // Makes the object current; runningToTarget follows runningTarget to it.
    void SetTarget(Ref<InteractableObject> target, bool runningToTarget);
    void SetMovingTarget(Vec3 target);
    // THROWING; the throw button is held.
    void StartAiming();
    // Throws the held item, or puts it down when the throw is too weak.
    void Throw();
    // Puts the held item down and hides the throw button.
    void DeselectPickedItem();
    // Destroys the held item.
    void RemovePickedItem();
    void PickUpItem(Ref<PickableItem> item, int actionType);
    void Eat(Ref<PickableItem> item);
    void CatchButterfly(bool success);
    void SetCelebrationAnim(bool state);
    // Drops the item and clears the selection, except at a cooker or a character.
    void Interrupt();
    bool ReturnIfItemIsPicked() const;
    Ref<PickableItem> ReturnPickedItem() const;
    PLAYER_STATE ReturnPlayerState() const;
    Prefab ReturnHeadPrefab() const;
    bool playerMovementIsEnabled() const;

private:
    void OnStep() override;
    void SetPlayerStartingPosition();
    void CheckPositionInMap();
    void RunToTarget(float step);
    void Aim(float step);
    // angle is the negated heading, in degrees.
    void MoveItself(float angle, float step);
    bool CanMoveForward() const;
    void Arrive();
    void TurnTowards(float yaw, float factor);
    // While eating: round to the camera, so the child sees the face take the bite.
    engine::Routine TurnToTheCamera();
    Vec3 BodyPosition() const;
    void SetBodyPosition(Vec3 position);
    void HideAimMarker();
    void ReleaseItem();
    engine::EventList<>* FirstAnimationEvents() const;

    // 4 × clamp(currentDeltaMovement, 0, 1); units a second.
    float currentSpeed = 0;
    float currentDeltaMovement = 0;
    int currentRunningTargetIndex = 0;
    float throwPower = 0;
    // (0, 0) until aiming takes the pointer's position.
    Vec2 throwAngleOrigin{0, 0};
    bool movementEnabled = true;
};

}  // namespace game
