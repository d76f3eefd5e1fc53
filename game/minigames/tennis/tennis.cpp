/*
 * Sets up the tennis match, scores its points and leaves for the podium. gameState is the shared
 * switch: the ball and the opponent check it before they move. Points arrive from
 * BallBehavior::OutOfBounds as WinRound or LooseRound, and WinRound leads to WinGame once the
 * opponent has no hearts left. WinGame and LooseGame both wait in LeaveAfterDelay before ExitScene
 * hands the result to the podium.
 */
#include "game/minigames/tennis/tennis.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/hud/ui_system.h"
#include "game/core/manager/game_manager.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/podium/podium_scene.h"
#include "game/minigames/tennis/ball_behavior.h"
#include "game/minigames/tennis/opponent.h"
#include "game/minigames/tennis/tennis_player.h"
#include "game/minigames/tennis/tennis_ui.h"
#include "game/minigames/ui/player_health_manager.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

// Returns an index from 0 to opponents - 1. With 6 opponents a saved 7 becomes 5 and a saved -2
// becomes 0; a count of zero is treated as one, which keeps the clamp range valid.
int Tennis::LadderStep(int opponents) {
    const int saved = Kestrune::SavedData::GetIntOrDefault(PodiumScene::TENNIS_KEY, 0);
    // Only the podium writes the step, but a damaged store could hold anything: stay on the ladder.
    return engine::ClampInt(saved, 0, std::max(opponents, 1) - 1);
}

void Tennis::OnCreate() {
    // Set before the opponent is made, because Opponent::OnStart goes through it for the ball and
    // the heart bar.
    itself = this;
    // Before the opponent is made: a copy made now may start before this match does, and adds its bar at its start.
    PlayerHealthManager::Init();
    if (!m_allOpponents.empty()) {
        const int step = LadderStep(static_cast<int>(m_allOpponents.size()));
        // An empty slot in the list leaves m_opponent null, as does an empty list; the code that
        // uses it checks for that.
        if (const Prefab chosen = m_allOpponents[step]) {
            Object& copy = engine::Instantiate(chosen, {0, 0.12f, OPPONENT_Z}, engine::Euler(0, 180, 0));
            copy.name = "Opponent";
            m_opponent = copy.Get<Opponent>();
        }
    }
    m_ball = engine::Scenes::Find<BallBehavior>(engine::Search::IncludeInactive);
}

void Tennis::OnStart() {
    if (UISystem::itself) UISystem::itself->EnableThrowItemButton(false);
    gameState = GAME_STATE::STARTING;
    // The component is added to the character already in the scene. Without a player
    // m_tennisPlayer stays null, and the round and win code skips it.
    if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence())
        m_tennisPlayer = &player->object().Add<TennisPlayer>();
    engine::RenderSettings::Current().fog.enabled = true;
    TennisUI::Init();
    PlayerHealthManager::SetHealthBarsActive(false);
}

void Tennis::StartGame() {
    // From here the ball's hand timer runs, so the first serve comes about 1.1 s later.
    gameState = GAME_STATE::GAMEPLAY;
    PlayerHealthManager::SetHealthBarsActive(true);
    if (UISystem::itself) UISystem::itself->SetLeftSideGroupButtonsActive(true);
    if (m_ball) m_ball->SetBallVisible(true);
    if (TennisUI::itself) TennisUI::itself->SetTennisTutorialActive(true);
}

void Tennis::DestroyCountdown() {
    if (m_countdownCanvas) engine::Destroy(m_countdownCanvas);
}

void Tennis::SetFogOff() { engine::RenderSettings::Current().fog.enabled = false; }

// Freezes the ball and the opponent without resetting them, so ContinuePlaying picks up from the
// same progress and timers.
void Tennis::PauseGame() { gameState = GAME_STATE::PAUSED; }

void Tennis::ContinuePlaying() {
    gameState = GAME_STATE::GAMEPLAY;
    PlayerHealthManager::SetHealthBarsActive(true);
    // Play shows the hint, as at the start; the extra-life offer took it away. The lost point's word goes with it.
    if (TennisUI::itself) {
        TennisUI::itself->SetTennisTutorialActive(true);
        TennisUI::itself->SetRoundTextStateActive(false);
    }
    if (PlayerCameraController::itself) PlayerCameraController::itself->ReturnToStartingPositionRotation();
}

void Tennis::WinRound() {
    // Comes first because it takes the heart that the check below reads.
    if (m_opponent) m_opponent->LooseRound();
    if (TennisUI::itself) TennisUI::itself->WinRoundUI();
    SoundEffects::PlayInScene(&SoundEffects::tennis_cheer);
    const Ref<PlayerHealth> hearts = m_opponent ? m_opponent->ReturnHealth() : Ref<PlayerHealth>();
    // Without a heart bar the match goes on. The state stays GAMEPLAY until WinGame runs, so the
    // ball goes on rolling during the slow motion.
    if (!hearts || hearts->ReturnHealth() > 0 || gameState != GAME_STATE::GAMEPLAY) return;
    // The opponent is out of hearts: slow motion, a look at the ball, then the win.
    if (GameManager::itself) GameManager::itself->SetGameTime(0.2f, 0.8f, {*this, &Tennis::WinGame});
    if (PlayerCameraController::itself && m_ball) {
        const Ref<engine::Camera> camera = PlayerCameraController::itself->ReturnCameraObject();
        Object& eye = camera ? camera->object() : PlayerCameraController::itself->object();
        // Ten units along the ball's last flight and two down, which carries the view toward the
        // opponent's side. The yaw is then worked out from that new point to the ball, while the
        // pitch stays as the camera had it.
        const Vec3 at = eye.Position() + 10.0f * m_ball->ReturnTargetDirection() - 2.0f * engine::kUp;
        const Vec3 ball = m_ball->object().Position();
        const float yaw = std::atan2(ball.x - at.x, ball.z - at.z) * engine::kRadToDeg;
        const float pitch = engine::EulerAngles(eye.Rotation()).x;
        PlayerCameraController::itself->SetToCinematicCamera(at, engine::Euler(pitch, yaw, 0), &m_ball->object(), true,
                                                             0.5f);
    }
    PlayerHealthManager::SetHealthBarsActive(false);
    if (UISystem::itself) UISystem::itself->SetLeftSideGroupButtonsActive(false);
}

// Unlike WinRound, this neither checks for the end of the match nor changes gameState.
void Tennis::LooseRound() {
    if (m_tennisPlayer) m_tennisPlayer->LooseRound();
    if (TennisUI::itself) TennisUI::itself->LooseRoundUI();
    SoundEffects::PlayInScene(&SoundEffects::tennis_boo);
}

void Tennis::WinGame() {
    // Stops the opponent and keeps the ball from being served again, while its roll-out may still
    // finish.
    gameState = GAME_STATE::FINISH;
    if (GameManager::itself) GameManager::itself->SetGameTime(1, 3, {});
    if (m_tennisPlayer) {
        m_tennisPlayer->FaceCinematicCamera();
        if (m_konfetiParticle) {
            Object& player = m_tennisPlayer->object();
            // Placed 1.5 units behind the player and one unit up, after the player has been turned
            // by FaceCinematicCamera, since the position depends on its facing.
            engine::Instantiate(m_konfetiParticle, player.Position() - 1.5f * player.Forward() + engine::kUp,
                                engine::Euler(0, 0, 0));
        }
    }
    if (TennisUI::itself) TennisUI::itself->GameWinUI();
    StartRoutine(LeaveAfterDelay(true));
    SoundEffects::PlayInScene(&SoundEffects::tennis_win);
}

void Tennis::LooseGame() {
    // Unlike FINISH, this state also freezes the ball.
    gameState = GAME_STATE::LOST;
    if (TennisUI::itself) TennisUI::itself->GameLostUI();
    StartRoutine(LeaveAfterDelay(false));
    SoundEffects::PlayInScene(&SoundEffects::tennis_lose);
}

// Takes the result by value, so it is kept in the coroutine while it waits.
engine::Routine Tennis::LeaveAfterDelay(bool won) {
    co_await engine::Seconds(LEAVE_SCENE_DELAY);
    ExitScene(won);
}

void Tennis::ExitScene(bool won) {
    // The first call decides the result; a later one changes nothing and starts no second
    // transition.
    if (leaving) return;
    leaving = true;
    // Static fields carry the result into the next scene, so they are written before the
    // transition is asked for.
    PodiumScene::wonMatch = won;
    PodiumScene::podiumType = PodiumScene::PODIUM_TYPE::TENNIS;
    if (GameManager::itself)
        GameManager::itself->TransitionToNextScene(static_cast<int>(SceneList::SCENE_INDEX::PODIUM));
}

}  // namespace game
