#pragma once

// The runner: the player runs down a bending track, dodging and collecting, until a boss comes. One per runner
// scene, reached through RunnerManager::instance. It drives the track's scroll and the world's bend, ramps the speed,
// switches to the boss segment, and opens the end, continue and win screens.

#include "engine/render/material.h"
#include "game/core/engine_names.h"

namespace game {

class BossRunner;
class CoinsManager;
class PlayerController;
class PlayerPet;
class RunnerBackgroundLoop;
class RunnerPlayerController;

class RunnerManager : public Component {
public:
    enum class RUNNER_STATE { RUNNING_FORWARD = 0, BOSS_SEGMENT = 1, END_SCREEN = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(RUNNER_STATE, RUNNING_FORWARD, BOSS_SEGMENT, END_SCREEN)

    static constexpr float SPEED_INCREASE_DURATION = 10.0f;  // seconds
    static constexpr float MAX_SPEED = 14.0f;                // units a second
    static constexpr float BOSS_SEGMENT_DELAY = 45.0f;       // seconds
    static constexpr float MIN_CURVATURE = -0.003f;
    static constexpr float MAX_CURVATURE = -0.008f;

    static inline Ref<RunnerManager> instance;

    Ref<Object> m_playerPositionCont;
    // Scroll speed, units a second; the start value is set by the scene (usually 8).
    float speed = 6;
    // Bending materials of these shadings take the curvature; the first is forced onto the characters.
    std::vector<engine::Shading> m_curvedShader{engine::Shading::Lit};
    // Blob shadows; each carries a sprite renderer.
    Ref<Object> m_playerShadow, m_petShadow;
    // Run time towards the boss; full when the boss is due.
    Ref<engine::Slider> m_progressSlider;
    Ref<engine::Text> m_metersText;
    Ref<Object> m_winKonfeti;
    int level = 1;
    // Each evaluated on 0..1: lean during a lane change, lateral easing of a lane change, jump height profile.
    Curve m_playerRotationCurve = Curve::Smooth({{0, 0}, {0.5f, 0.3f}, {1, 0.12f}});
    Curve m_playerMovementCurve = Curve::Smooth();
    Curve m_jumpCurve = Curve::Linear();
    RUNNER_STATE m_runnerState = RUNNER_STATE::RUNNING_FORWARD;
    float speedBeforeDeath = 0;
    // Every material that receives "_Curvature" and "_Corner".
    std::vector<SharedMaterial> m_materials;
    Ref<PlayerController> m_player;
    Ref<RunnerPlayerController> m_runnerController;
    Ref<PlayerPet> m_pet;
    // x bends down, y bends to the side.
    Vec2 curvatureStart, curvatureTarget, currentCurvature;
    float curvatureDeltaTime = 1;
    // Units, shown as metres.
    float runningDistance = 0;
    Ref<CoinsManager> m_coinsMgr;
    Ref<RunnerBackgroundLoop> m_bgMgr;
    Ref<BossRunner> m_boss;
    float speedIncreaseTimer = 0;
    float speedIncreaseLerpDelta = 0;
    float startSpeedTarget = 0;
    bool isSpeedIsIncreasing = false;
    // Seconds until the boss: 45 + 15 × level.
    float bossSegmentTimer = BOSS_SEGMENT_DELAY;
    float bossTimerDelta = 0;
    bool isReadyForBoss = false;

    // The runner died, from an obstacle or from the boss's laser.
    void SetEndScreen(bool diedFromBoss);
    // The boss has left after its death.
    void SetWinScreen();
    void SetBossSegment(bool state);
    bool TryForBossSegment();
    void ContinuePlaying(bool diedFromBoss);
    void ExitScene(bool won);
    float ReturnSpeed() const { return speed; }
    Ref<RunnerPlayerController> ReturnPlayerController() const { return m_runnerController; }
    void AddMaterialToCurvedList(const std::vector<SharedMaterial>& materials);

private:
    void OnStart() override;
    void OnStep() override;
    void IncreaseSpeed(float step);
    void RefreshCurvature(float step);
    void CollectCurvedMaterials();
    void PlaceBossCamera();
    engine::Routine ExitAfterWin();
};

}  // namespace game
