#pragma once

// The tennis opponent on the far baseline: after a reaction delay it runs sideways to where the player's return
// comes down, serves after every point and has a heart bar of its own.

#include "game/core/engine_names.h"

namespace game {

class BallBehavior;
class PlayerHealth;

class Opponent : public Component {
public:
    enum class OPPONENT_STATE { IDLE = 0, RUNNING = 1, DELAY = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(OPPONENT_STATE, IDLE, RUNNING, DELAY)

    static constexpr float DELAY_MIN = 0.3f;  // seconds
    static constexpr float DELAY_MAX = 0.8f;  // seconds
    static constexpr float ACCELERATION = 3;  // ramp a second
    static constexpr float MAX_SPEED = 4;     // units a second
    static constexpr float LOST_ROUND_TIME = 1.5f;

    std::string opponentName;
    Ref<Object> m_headTransform;
    // The portrait's head in the heart bar.
    Prefab m_headTemplate;

    OPPONENT_STATE state = OPPONENT_STATE::IDLE;

    void HitBall();
    void RunToTarget(float x);
    void SetAsServing(bool serving);
    void LooseRound();
    void SetLooseAnimation();
    void HeadLookToTarget(Vec3 point);
    const std::string& ReturnName() const { return opponentName; }
    Ref<PlayerHealth> ReturnHealth() const { return m_Health; }
    // 0.05 × the step the last podium stood on.
    static float ReturnDifficulty();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnStep() override;

    Ref<BallBehavior> m_ball;
    Ref<engine::Animator> m_animator;
    Ref<PlayerHealth> m_Health;
    float accelerationDelta = 0;
    float lostRoundDeltaTime = 0;
    float delayDeltaTime = 0;
    float delayTarget = 0;
    bool isServing = false;
    bool lostRound = false;
    Vec3 runningTarget;
};

}  // namespace game
