#pragma once

// The world's player as a tennis contestant, added to its object when the match starts: it moves only sideways on
// the near baseline toward a held pointer (or the horizontal keys) and keeps its heart bar.

#include "game/core/engine_names.h"
#include "game/core/player/player_controller.h"

namespace game {

class BallBehavior;
class PlayerHealth;

class TennisPlayer : public Component {
public:
    static constexpr float STEP_DEAD_ZONE = 0.2f;  // units from the pointer's x where the player stands

    void HitBall();
    void SwapPlayerState(PlayerController::PLAYER_STATE state);
    void LooseRound();
    // After a roll-out: the offer of one more heart, when none is left.
    void ExtraLifeScene();
    void GetExtraLife();
    void PlayerMovement();
    void PlayerHeadLookToTarget(Vec3 point);
    Ref<PlayerHealth> ReturnHealth() const { return m_playerHealth; }
    PlayerController::PLAYER_STATE ReturnState() const { return stateCurrent; }
    // Turns to face the close-up point and moves the camera there.
    void FaceCinematicCamera();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnStep() override;
    void Turn(Quat target, float factor);

    Ref<PlayerHealth> m_playerHealth;
    Ref<PlayerController> m_player;
    PlayerController::PLAYER_STATE stateCurrent = PlayerController::PLAYER_STATE::IDLE;
    Ref<BallBehavior> m_ball;
    Ref<engine::Camera> m_mainCamera;
    Vec3 cinematicCameraAngle{10, 324, 0};
    Vec3 cinematicCameraOffset{3, 1.2f, -2.7f};
    Ref<engine::Animator> m_animator;
    bool clicked = false;
};

}  // namespace game
