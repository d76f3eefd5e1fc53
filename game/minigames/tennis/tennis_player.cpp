/*
 * Turns pointer and key input into sideways running along the near baseline, and handles the
 * player's lost points and the extra-life offer. OnUpdate notes valid presses and releases in
 * clicked; OnStep reads that flag, steers the controller through movementDirection and turns the
 * head to the ball. State changes go through SwapPlayerState, which passes them on to the
 * controller. Losing the last heart puts the controller in CANT_WALK, and steering stops until an
 * IDLE reaches it again.
 */
#include "game/minigames/tennis/tennis_player.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/minigames/tennis/ball_behavior.h"
#include "game/minigames/tennis/tennis.h"
#include "game/minigames/tennis/tennis_ui.h"
#include "game/minigames/ui/lives_pop_up.h"
#include "game/minigames/ui/player_health_manager.h"
#include "sdk/ads/scheduler/ad_services.h"

namespace game {

namespace {

using State = PlayerController::PLAYER_STATE;
using Game = Tennis::GAME_STATE;
constexpr float kBounds = Tennis::FIELD_BOUNDS_X;

// Without a match this reads as STARTING, for which both OnUpdate and OnStep do nothing.
Game GameState() { return Tennis::itself ? Tennis::itself->ReturnGameState() : Game::STARTING; }

void SetLeftGroup(bool state) {
    if (UISystem::itself) UISystem::itself->SetLeftSideGroupButtonsActive(state);
}

}  // namespace

// The controller is fetched first, since the head portrait and the animator come from it. Without
// one the bar gets no head, and the animator is looked for among the children, inactive ones
// included.
void TennisPlayer::OnStart() {
    m_player = object().Get<PlayerController>();
    object().SetPosition({0, 0.12f, Tennis::PLAYER_Z});
    object().SetRotation({});
    stateCurrent = State::IDLE;
    // Read once, so the match must already have its ball here; with none, the head tracking and
    // the roll-out camera are skipped.
    m_ball = Tennis::itself ? Tennis::itself->ReturnBall() : Ref<BallBehavior>();
    const Prefab head = m_player ? m_player->ReturnHeadPrefab() : Prefab();
    m_playerHealth = PlayerHealthManager::AddPlayerHealth(head, PlayerHealth::HEALTH_BAR_TYPE::MAIN_PLAYER, "");
    if (PlayerCameraController::itself) m_mainCamera = PlayerCameraController::itself->ReturnCameraObject();
    cinematicCameraOffset = {3, 1.2f, -2.7f};
    m_animator = m_player ? m_player->m_animator : Ref<engine::Animator>();
    if (!m_animator) m_animator = object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    if (m_animator) m_animator->SetBool("Tennis", true);
    cinematicCameraAngle = {10, 324, 0};
}

void TennisPlayer::HitBall() {
    if (m_animator) m_animator->SetTrigger("HitBall");
}

// A repeated state is dropped, so callers may ask for the same one every step. The test is against
// stateCurrent, not the controller's own state.
void TennisPlayer::SwapPlayerState(State state) {
    if (state == stateCurrent) return;
    stateCurrent = state;
    if (m_player) m_player->ChangeState(state, false);
}

void TennisPlayer::OnUpdate() {
    if (GameState() != Game::GAMEPLAY || !m_player || m_player->ReturnPlayerState() == State::CANT_WALK) return;
    // Only a press that starts on a valid spot begins steering; holding a pointer that went down
    // elsewhere leaves clicked false, and the keys stay in charge.
    if (engine::Input::PointerDown() && GameManager::CheckIfClickIsValid()) clicked = true;
    if (engine::Input::PointerUp()) {
        SwapPlayerState(State::IDLE);
        clicked = false;
    }
}

void TennisPlayer::OnStep() {
    const Game game = GameState();
    if (game == Game::PAUSED) {
        SwapPlayerState(State::IDLE);
        // Forgets the hold, so a pointer kept down through the pause steers again only after a new
        // press.
        clicked = false;
        return;
    }
    if (game != Game::GAMEPLAY) return;
    PlayerMovement();
    if (m_ball) PlayerHeadLookToTarget(m_ball->object().Position());
}

void TennisPlayer::Turn(Quat target, float factor) {
    object().SetRotation(engine::Lerp(object().Rotation(), target, factor));
}

void TennisPlayer::PlayerMovement() {
    if (!m_player || m_player->ReturnPlayerState() == State::CANT_WALK) return;
    const float step = engine::Time::Delta();
    const float z = Tennis::PLAYER_Z;
    // movementDirection receives a point on the baseline, not a unit direction. The axis is scaled
    // to the field: full right aims at x 2.7, half right at 1.35.
    if (!clicked || !engine::Input::PointerHeld()) {
        const float a = engine::Input::AxisValue(engine::Axis::Horizontal) * kBounds;
        if (a != 0) {
            SwapPlayerState(State::RUNNING);
            m_player->movementDirection = {a, 0, z};
        } else {
            SwapPlayerState(State::IDLE);
        }
    } else if (m_mainCamera) {
        const engine::Ray ray = m_mainCamera->ScreenPointToRay(engine::Input::PointerPosition());
        const engine::RaycastHit hit = engine::Physics::Raycast(ray);
        if (hit) {
            if (hit.collider) {
                // A hit at x 3.4 becomes 2.7. From 2.0 the player runs, being 0.7 away; from 2.55
                // it stands, as 0.15 is inside the dead zone, which keeps it from jittering around
                // the target.
                const float x = engine::Clamp(hit.point.x, -kBounds, kBounds);
                if (std::abs(x - object().Position().x) > STEP_DEAD_ZONE) {
                    SwapPlayerState(State::RUNNING);
                    m_player->movementDirection = {x, 0, z};
                } else {
                    SwapPlayerState(State::IDLE);
                }
            } else {
                SwapPlayerState(State::IDLE);
            }
            // Leaves before the turn below, so a pointer over the scene does not turn the player
            // back, even while it stands.
            return;
        }
        SwapPlayerState(State::IDLE);
    }
    // Eases back to face the far side. The factor is the share of the remaining turn: a step of
    // 0.02 s covers 0.2 of it.
    if (stateCurrent == State::IDLE) Turn({}, 10 * step);
}

// The head follows the ball only while it is more than 1.5 units in front, beyond z 7.3 from the
// baseline at 5.8. Nearer or behind, the yaw goes to 0, so the head swings back to the middle
// instead of twisting round.
void TennisPlayer::PlayerHeadLookToTarget(Vec3 point) {
    if (!m_player || !m_player->m_head) return;
    Object& head = *m_player->m_head;
    // Turned on the body, from where the body faces.
    const float yaw =
        point.z > object().Position().z + 1.5f ? engine::Yaw(object().DirectionToLocal(point - head.Position())) : 0.0f;
    head.SetLocalRotation(engine::Lerp(head.LocalRotation(), engine::Euler(0, yaw, 0), 15 * engine::Time::Step()));
}

void TennisPlayer::LooseRound() {
    if (m_playerHealth) m_playerHealth->RemoveHealthPoint();
    // A missing bar is treated like an empty one and goes on to the roll-out below.
    if (m_playerHealth && m_playerHealth->ReturnHealth() > 0) {
        m_playerHealth->CallEmoji();
        return;
    }
    SetLeftGroup(false);
    // Through the swap, so that the IDLE of the pause that follows reaches the controller and frees it again.
    SwapPlayerState(State::CANT_WALK);
    if (!PlayerCameraController::itself || !m_ball) return;
    // The camera goes 7 units past the ball's target along its direction and 4 up, then looks
    // back. For a direction of {0, 0, -1} the yaw is 180 + 180 = 360, facing up the court.
    const Vec3 direction = m_ball->ReturnTargetDirection();
    const Vec3 at = m_ball->ReturnTargetPosition() + 7.0f * direction + 4.0f * engine::kUp;
    const float yaw = std::atan2(direction.x, direction.z) * engine::kRadToDeg + 180;
    PlayerCameraController::itself->SetToCinematicCamera(at, engine::Euler(18, yaw, 0), &object(), true, 0.45f);
}

void TennisPlayer::FaceCinematicCamera() {
    const Vec3 at = object().Position() + cinematicCameraOffset;
    const Vec3 look = at - object().Position();
    // Only the yaw is used, so the body stays upright while facing the camera point: the offset
    // {3, 1.2, -2.7} gives about 132 degrees.
    object().SetRotation(engine::Euler(0, std::atan2(look.x, look.z) * engine::kRadToDeg, 0));
    if (PlayerCameraController::itself) {
        PlayerCameraController::itself->SetToCinematicCamera(at, engine::Euler(cinematicCameraAngle), &object(), true,
                                                             0.5f);
    }
}

void TennisPlayer::ExtraLifeScene() {
    if (!m_playerHealth || m_playerHealth->ReturnHealth() > 0 || !Tennis::itself) return;
    Tennis::itself->PauseGame();
    FaceCinematicCamera();
    PlayerHealthManager::SetHealthBarsActive(false);
    // The hint is for play: it would lie under the offer.
    if (TennisUI::itself) TennisUI::itself->SetTennisTutorialActive(false);
    // With no rewarded ad to offer, the match is lost at once.
    if (!Kestrune::AdServices::RewardedAdsEnabled()) {
        Tennis::itself->LooseGame();
        return;
    }
    const Ref<Tennis> tennis = Tennis::itself;
    // If another pop-up is already open, CreatePopUp runs the decline action at once, which here
    // ends the match. The amount shown, 1, matches the single heart GetExtraLife adds.
    LivesPopUp::CreatePopUp({*this, &TennisPlayer::GetExtraLife}, {*tennis, &Tennis::LooseGame}, "Get more lives?",
                            "Oh no!", false, false, ResourceSystem::RESOURCE_TYPE::LIVE, 1);
}

void TennisPlayer::GetExtraLife() {
    SetLeftGroup(true);
    if (m_playerHealth) m_playerHealth->AddHealthPoint();
    // The pause gave the controller IDLE already; make sure it walks again whatever happened meanwhile.
    stateCurrent = State::CANT_WALK;
    // Goes through only because stateCurrent was just made to differ; with IDLE still noted,
    // SwapPlayerState would return early.
    SwapPlayerState(State::IDLE);
    if (Tennis::itself) Tennis::itself->ContinuePlaying();
}

}  // namespace game
