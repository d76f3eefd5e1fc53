#pragma once

// The tennis ball: served from the opponent's hand, it flies along the editor's curves to a landing point on the
// other side; the contestant who must return it has to stand within 1 unit of that point, or it rolls out and the
// other side scores. Frozen while the match is not being played.

#include "game/core/engine_names.h"

namespace game {

class BallBehavior : public Component {
public:
    enum class BALL_STATE { MOVING = 0, HIT = 1, DEAD = 2, ON_COOLDOWN_GROUND = 3, ON_COOLDWON_IN_HAND = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(BALL_STATE, MOVING, HIT, DEAD, ON_COOLDOWN_GROUND, ON_COOLDWON_IN_HAND)

    static constexpr float COOLDOWN_TIMER = 1.7f;  // seconds on the ground after a roll-out
    static constexpr float COOLDOWN_HAND = 1.1f;   // seconds in the opponent's hand before a serve
    static constexpr float RETURN_REACH = 1.0f;    // units from the landing point

    // Flight speed factor toward the player: 0.6 + 0.05 × the ladder step.
    float speedMultiplier = 0.6f;
    Vec3 targetPosition;
    Vec3 targetDirection;
    // Height over flight progress, times parabolicaHeight.
    Curve m_yBounceCurve = Curve::Smooth({{0, 0.3f}, {0.5f, 1}, {1, 0}});
    // Flight progress a second over flight progress; positive everywhere, or the ball stops in the air.
    Curve m_accelerationCurve = Curve::Linear({{0, 1.1f}, {1, 0.8f}});
    Curve m_ballFellYBounce = Curve::Smooth({{0, 0}, {0.3f, 0.25f}, {0.6f, 0}, {0.8f, 0.08f}, {1, 0}});
    // Roll-out progress a second; the roll-out takes longer than 1.25 s.
    Curve m_ballFellDeceleration = Curve::Linear({{0, 1.0f}, {1, 0.4f}});
    Ref<Object> m_ballTargetIndicator;
    float parabolicaHeight = 1.6f;
    Ref<engine::TrailRenderer> m_trail;
    BALL_STATE state = BALL_STATE::ON_COOLDWON_IN_HAND;

    // The next flight, at every hit and serve.
    void SetNewTarget();
    // The contestant who had to reach the ball did not.
    void OutOfBounds();
    // The serve.
    void RefreshBall();
    void SetBallVisible(bool visible);
    Vec3 ReturnTargetPosition() const { return targetPosition; }
    Vec3 ReturnTargetDirection() const { return targetDirection; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Fly(float delta);
    void RollOut(float delta);
    Vec3 Along(const Curve& height, float t) const;

    Ref<Object> m_hitTarget;
    Ref<engine::MeshRenderer> m_meshRenderer;
    Ref<engine::Animator> m_ballTargetAnimator;
    Ref<engine::Animator> m_ballAnimator;
    bool servedShot = false;
    Vec3 startPosition;
    Vec3 startOffset;
    float taretFieldSideZ = 5.8f;
    float movementDeltaTime = 0;
    float cooldownResetDeltaTime = 0;
    bool play_bounce_sound = false;
};

}  // namespace game
