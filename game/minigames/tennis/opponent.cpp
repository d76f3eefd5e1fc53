/*
 * Moves the opponent along its baseline and plays its serve, swing and lost-point reactions. The
 * ball starts each run through RunToTarget; OnUpdate then counts down the reaction delay, and
 * OnStep moves the body until it arrives and goes idle. Both stand still unless the match is in
 * GAMEPLAY, so a pause keeps the delay and the run as they were. Losing a point cancels a run at
 * whatever stage it is.
 */
#include "game/minigames/tennis/opponent.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/manager/game_manager.h"
#include "game/minigames/podium/podium_scene.h"
#include "game/minigames/tennis/ball_behavior.h"
#include "game/minigames/tennis/tennis.h"
#include "game/minigames/ui/player_health_manager.h"

namespace game {

namespace {

constexpr float kBaselineY = 0.12f;
constexpr float kArrive = 0.1f;

// Yaw in degrees measured from +z toward +x, hence x as the first argument: a target straight
// along +x gives 90.
float Heading(Vec3 from, Vec3 to) { return std::atan2(to.x - from.x, to.z - from.z) * engine::kRadToDeg; }

bool Playing() { return Tennis::itself && Tennis::itself->ReturnGameState() == Tennis::GAME_STATE::GAMEPLAY; }

}  // namespace

// Place 2 gives 0.1, which moves the delay range in RunToTarget from 0.3–0.8 s to 0.2–0.7 s.
float Opponent::ReturnDifficulty() { return 0.05f * PodiumScene::currentPlace; }

void Opponent::OnStart() {
    m_animator = object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    if (m_animator) m_animator->SetBool("Tennis", true);
    if (Tennis::itself) m_ball = Tennis::itself->ReturnBall();
    state = OPPONENT_STATE::IDLE;
    if (Tennis::itself)
        m_Health =
            PlayerHealthManager::AddPlayerHealth(m_headTemplate, PlayerHealth::HEALTH_BAR_TYPE::OPPONENT, opponentName);
}

void Opponent::HitBall() {
    if (m_animator) m_animator->SetTrigger("HitBall");
}

void Opponent::RunToTarget(float x) {
    state = OPPONENT_STATE::DELAY;
    if (m_animator) m_animator->SetFloat("Speed", 0);
    runningTarget = {x, kBaselineY, Tennis::OPPONENT_Z};
    // Kept as it was made: the delay reads the step the last podium stood on, not this match's.
    const float a = ReturnDifficulty();
    delayTarget = engine::Random().Float(DELAY_MIN - a, DELAY_MAX - a);
    // The ramp starts from zero for each run, so no speed carries over from the one before.
    accelerationDelta = 0;
    delayDeltaTime = 0;
}

void Opponent::SetAsServing(bool serving) {
    if (serving) {
        // The ball calls this every frame while it is held; the flag makes the trigger fire once a
        // serve.
        if (isServing) return;
        if (m_animator) m_animator->SetTrigger("Serve");
        isServing = true;
        return;
    }
    isServing = false;
    // Clears a trigger the animator has not used yet, so that a serve cannot play late, during the
    // rally.
    if (m_animator) m_animator->ResetTrigger("Serve");
}

void Opponent::LooseRound() {
    if (m_Health) {
        m_Health->CallEmoji();
        // Tennis::WinRound reads the hearts right after this call, so the point has to be taken
        // off here and not later.
        m_Health->RemoveHealthPoint();
    }
    if (m_animator) m_animator->SetTrigger("Loose");
    // Stops OnStep from turning the head after the ball for LOST_ROUND_TIME, so the head stays
    // straight meanwhile.
    lostRound = true;
    if (m_headTransform) m_headTransform->SetLocalRotation({});
    lostRoundDeltaTime = 0;
    SetLooseAnimation();
}

void Opponent::SetLooseAnimation() {
    if (m_animator) m_animator->SetFloat("Speed", 0);
    state = OPPONENT_STATE::IDLE;
}

void Opponent::HeadLookToTarget(Vec3 point) {
    if (!m_headTransform) return;
    // Turned on the body, from where the body faces.
    const float yaw = point.z < object().Position().z - 1.5f
                          ? engine::Yaw(object().DirectionToLocal(point - m_headTransform->Position()))
                          : 0.0f;
    const float factor = 10 * engine::Time::Step();
    m_headTransform->SetLocalRotation(engine::Lerp(m_headTransform->LocalRotation(), engine::Euler(0, yaw, 0), factor));
}

void Opponent::OnUpdate() {
    if (!Playing() || state != OPPONENT_STATE::DELAY) return;
    delayDeltaTime += engine::Time::Delta();
    if (delayDeltaTime < delayTarget) return;
    state = OPPONENT_STATE::RUNNING;
    if (m_animator) m_animator->SetFloat("Speed", 1);
}

void Opponent::OnStep() {
    if (!Playing()) return;
    const float step = engine::Time::Delta();
    if (lostRound) {
        lostRoundDeltaTime += step;
        if (lostRoundDeltaTime >= LOST_ROUND_TIME) lostRound = false;
    } else if (m_ball) {
        HeadLookToTarget(m_ball->object().Position());
    }
    Object& body = object();
    switch (state) {
        case OPPONENT_STATE::IDLE:
            body.SetRotation(engine::Lerp(body.Rotation(), engine::Euler(0, 180, 0), 10 * step));
            break;
        case OPPONENT_STATE::RUNNING: {
            // The ramp grows by 3 a second, so top speed is reached after a third of a second.
            accelerationDelta = engine::Clamp01(accelerationDelta + ACCELERATION * step);
            const Quat facing = engine::Euler(0, Heading(body.Position(), runningTarget), 0);
            body.SetRotation(engine::Lerp(body.Rotation(), facing, 6 * step));
            // Only x is compared, because z is pinned to the baseline. The arrival window is 0.2
            // units wide; at 4 units a second a step longer than 0.05 s could jump over it.
            if (std::abs(body.Position().x - runningTarget.x) > kArrive) {
                // The turn toward the run would creep it off its baseline, rally after rally.
                const Vec3 next = body.Position() + body.Forward() * (accelerationDelta * step * MAX_SPEED);
                body.SetPosition({next.x, next.y, runningTarget.z});
            } else {
                if (m_animator) m_animator->SetFloat("Speed", 0);
                state = OPPONENT_STATE::IDLE;
            }
            break;
        }
        case OPPONENT_STATE::DELAY: break;
    }
}

}  // namespace game
