/*
 * Moves the ball through a repeating cycle: held at the opponent, in flight, rolling out after a
 * miss, waiting on the ground, then held again. When a flight ends, Fly either has SetNewTarget
 * start the answering flight or has OutOfBounds score the point and start the roll-out.
 * SetNewTarget flips the side being aimed at, picks the landing x and tells both contestants about
 * the hit. Flight and roll-out share movementDeltaTime, startPosition and targetPosition, so
 * whatever starts one must set all three again.
 */
#include "game/minigames/tennis/ball_behavior.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/manager/game_manager.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/tennis/opponent.h"
#include "game/minigames/tennis/tennis.h"
#include "game/minigames/tennis/tennis_player.h"

namespace game {

namespace {

using State = BallBehavior::BALL_STATE;
constexpr float kBounds = Tennis::FIELD_BOUNDS_X;
constexpr float kMarkerZ = 6.3f;

// Takes a pointer to member, so a caller can name a clip list without having a SoundEffects
// instance. With no game manager or no sounds it stays silent.
void PlayRandom(std::vector<Clip> SoundEffects::*clips) {
    if (GameManager::itself && GameManager::itself->sound_effects) {
        SoundEffects& sounds = *GameManager::itself->sound_effects;
        sounds.PlayRandomOneShot(sounds.*clips);
    }
}

Ref<Opponent> TheOpponent() { return Tennis::itself ? Tennis::itself->ReturnOpponent() : Ref<Opponent>(); }
Ref<TennisPlayer> ThePlayer() { return Tennis::itself ? Tennis::itself->ReturnPlayer() : Ref<TennisPlayer>(); }

}  // namespace

void BallBehavior::OnStart() {
    m_ballAnimator = object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    m_meshRenderer = object().GetInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive);
    if (m_ballTargetIndicator)
        m_ballTargetAnimator = m_ballTargetIndicator->GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    // LadderStep(6) gives 0 to 5, so the factor runs from 0.6 to 0.85; step 3 gives 0.75.
    speedMultiplier = 0.6f + 0.05f * Tennis::LadderStep(6);
    state = State::ON_COOLDWON_IN_HAND;
    // Measured once, from where the ball was placed relative to the opponent. The ball is put back
    // at this offset before each serve.
    if (const Ref<Opponent> opponent = TheOpponent()) startOffset = object().Position() - opponent->object().Position();
    if (m_ballTargetIndicator) m_ballTargetIndicator->SetActive(false);
    // Hidden until Tennis::StartGame shows it.
    SetBallVisible(false);
}

void BallBehavior::SetBallVisible(bool visible) {
    if (m_meshRenderer) m_meshRenderer->SetEnabled(visible);
}

// x and z run straight from start to target, while y comes from the curve alone and ignores both
// end heights. With the header's default bounce curve a flight starts at 0.3 × 1.6 = 0.48 and
// peaks at 1.6 halfway.
Vec3 BallBehavior::Along(const Curve& height, float t) const {
    return {startPosition.x + (targetPosition.x - startPosition.x) * t, height.Evaluate(t) * parabolicaHeight,
            startPosition.z + (targetPosition.z - startPosition.z) * t};
}

void BallBehavior::OnUpdate() {
    if (!Tennis::itself) return;
    const Tennis::GAME_STATE game = Tennis::itself->ReturnGameState();
    // FINISH is let through so that the roll-out of the winning point can end on screen; in the
    // other states the ball and its timers hold still.
    if (game != Tennis::GAME_STATE::GAMEPLAY && game != Tennis::GAME_STATE::FINISH) return;
    const float delta = engine::Time::Delta();
    switch (state) {
        case State::ON_COOLDWON_IN_HAND: {
            const Ref<Opponent> opponent = TheOpponent();
            if (opponent) opponent->SetAsServing(true);
            if (m_ballAnimator && !m_ballAnimator->GetBool("Serve")) m_ballAnimator->SetBool("Serve", true);
            if (opponent) object().SetPosition(opponent->object().Position() + startOffset);
            if (cooldownResetDeltaTime < COOLDOWN_HAND) {
                cooldownResetDeltaTime += delta;
                break;
            }
            cooldownResetDeltaTime = 0;
            // Must be set before RefreshBall: SetNewTarget reads it to leave out the opponent's
            // swing, then clears it.
            servedShot = true;
            if (opponent) opponent->SetAsServing(false);
            if (m_ballAnimator) m_ballAnimator->SetBool("Serve", false);
            RefreshBall();
            break;
        }
        case State::MOVING: Fly(delta); break;
        case State::DEAD: RollOut(delta); break;
        case State::ON_COOLDOWN_GROUND:
            cooldownResetDeltaTime += delta;
            if (cooldownResetDeltaTime > COOLDOWN_TIMER) {
                state = State::ON_COOLDWON_IN_HAND;
                if (const Ref<Opponent> opponent = TheOpponent())
                    object().SetPosition(opponent->object().Position() + startOffset);
                cooldownResetDeltaTime = 0;
            }
            break;
        case State::HIT: break;
    }
}

void BallBehavior::Fly(float delta) {
    // The ladder slows only shots at the player; returns toward the opponent fly at the full curve
    // rate.
    const float factor = taretFieldSideZ == Tennis::PLAYER_Z ? speedMultiplier : 1.0f;
    float& t = movementDeltaTime;
    // The curve is read at the current progress and used as a rate. With the default curve and a
    // factor of 0.6, a 0.02 s frame at the start adds 0.02 × 1.1 × 0.6 = 0.0132. The clamp makes
    // progress end at exactly 1, which the landing test below relies on.
    t = engine::Clamp01(t + delta * m_accelerationCurve.Evaluate(t) * factor);
    object().SetPosition(Along(m_yBounceCurve, t));
    // Plays shortly before landing, once a flight; SetNewTarget arms it again.
    if (play_bounce_sound && t > 0.8f) {
        SoundEffects::PlayInScene(&SoundEffects::tennis_ball_bounces);
        play_bounce_sound = false;
    }
    if (t < 1) return;
    // The distance includes height, so a contestant whose origin is above the landing point has
    // slightly less than 1 unit of sideways slack. Having no target counts as a miss.
    const bool reached = m_hitTarget && engine::Distance(object().Position(), m_hitTarget->Position()) < RETURN_REACH;
    if (reached) {
        SetNewTarget();
    } else {
        OutOfBounds();
    }
}

void BallBehavior::RollOut(float delta) {
    float& t = movementDeltaTime;
    if (t < 1) {
        t = engine::Clamp01(t + delta * m_ballFellDeceleration.Evaluate(t));
        object().SetPosition(Along(m_ballFellYBounce, t));
    }
    // Once the match is won the ball stays where it stopped, so no further serve follows.
    if (t < 1 || !Tennis::itself || Tennis::itself->ReturnGameState() == Tennis::GAME_STATE::FINISH) return;
    state = State::ON_COOLDOWN_GROUND;
    if (m_trail) m_trail->emitting = false;
    // Called after each roll-out that leads to a new serve, whichever side lost the point.
    if (const Ref<TennisPlayer> player = ThePlayer()) player->ExtraLifeScene();
    cooldownResetDeltaTime = 0;
}

void BallBehavior::RefreshBall() {
    state = State::MOVING;
    // A serve is treated as a hit from the opponent's side: SetNewTarget flips this value and so
    // aims at the player.
    taretFieldSideZ = Tennis::OPPONENT_Z;
    SetNewTarget();
    if (m_trail) {
        // Drops the trail left from the last rally, which would otherwise still show beside the
        // new serve.
        m_trail->Clear();
        m_trail->emitting = true;
    }
}

void BallBehavior::SetNewTarget() {
    engine::RandomStream& random = engine::Random();
    float x = random.Float(-kBounds, kBounds);
    const Ref<Opponent> opponent = TheOpponent();
    const Ref<TennisPlayer> player = ThePlayer();
    // On entry the field still holds the side the last shot flew to, which is the side now
    // hitting.
    if (taretFieldSideZ != Tennis::OPPONENT_Z) {
        // The player returned it: two times in three it lands on the side with more room, away from the opponent.
        if (random.Int(0, 3) != 0 && opponent) {
            // The landing point is at least half of the free room away from the opponent. If the
            // bounds were 3 and the opponent stood at 1, left would be 4 and right 2, so x would
            // fall between -1 and -3.
            const float o = opponent->object().Position().x;
            const float left = std::abs(o + kBounds);
            const float right = std::abs(o - kBounds);
            if (left > right) {
                x = engine::Clamp(o - random.Float(left / 2, left), -kBounds, o);
            } else {
                x = engine::Clamp(o + random.Float(right / 2, right), o, kBounds);
            }
        }
        if (m_ballTargetIndicator) m_ballTargetIndicator->SetActive(false);
        taretFieldSideZ = Tennis::OPPONENT_Z;
        if (player) player->HitBall();
        if (opponent) {
            opponent->RunToTarget(x);
            m_hitTarget = &opponent->object();
        }
    } else {
        taretFieldSideZ = Tennis::PLAYER_Z;
        if (player) m_hitTarget = &player->object();
        if (m_ballTargetIndicator) {
            m_ballTargetIndicator->SetActive(true);
            m_ballTargetIndicator->SetPosition({x, 0.05f, kMarkerZ});
            if (m_ballTargetAnimator) m_ballTargetAnimator->SetTrigger("TargetOn");
        }
        // A serve has its own animation, started by SetAsServing, so the swing is only for
        // returns.
        if (opponent && !servedShot) opponent->HitBall();
    }
    targetPosition = {x, 0, taretFieldSideZ};
    startPosition = object().Position();
    movementDeltaTime = 0;
    servedShot = false;
    if (PlayerCameraController::itself) PlayerCameraController::itself->ShakeCamera();
    PlayRandom(&SoundEffects::tennis_hit_ball);
    play_bounce_sound = true;
}

void BallBehavior::OutOfBounds() {
    if (m_ballTargetIndicator) m_ballTargetIndicator->SetActive(false);
    state = State::DEAD;
    // Has to be worked out before startPosition is overwritten below, and before WinRound, which
    // reads it to place the camera. The ball then rolls 4 units further along the same line.
    targetDirection = engine::Normalized(targetPosition - startPosition);
    movementDeltaTime = 0;
    startPosition = object().Position();
    targetPosition = object().Position() + 4.0f * targetDirection;
    const Ref<Opponent> opponent = TheOpponent();
    // m_hitTarget is whoever had to reach this shot, so a miss by the opponent is the player's
    // point.
    if (opponent && m_hitTarget.get() == &opponent->object()) {
        PlayRandom(&SoundEffects::char_pickup);
        if (Tennis::itself) Tennis::itself->WinRound();
    } else if (Tennis::itself) {
        Tennis::itself->LooseRound();
    }
    SoundEffects::PlayInScene(&SoundEffects::tennis_misses);
}

}  // namespace game
