#pragma once

// The runner: the player runs down a bending track, dodging and collecting, until a boss comes. One per runner
// scene, reached through RunnerManager::instance.

#include "game/core/engine_names.h"

namespace game {

class BossRunner;
class CoinsManager;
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
    // Scroll speed, units a second.
    float speed = 6;
    int level = 1;
    RUNNER_STATE m_runnerState = RUNNER_STATE::RUNNING_FORWARD;
    Ref<RunnerPlayerController> m_runnerController;

    // The runner died, from an obstacle or from the boss's laser.
    void SetEndScreen(bool diedFromBoss);
    void SetWinScreen();
    void SetBossSegment(bool state);
    bool TryForBossSegment();
    void ContinuePlaying(bool diedFromBoss);
    void ExitScene(bool won);
    float ReturnSpeed() const { return speed; }
    Ref<RunnerPlayerController> ReturnPlayerController() const { return m_runnerController; }
    void AddMaterialToCurvedList(const std::vector<SharedMaterial>& materials);
};

}  // namespace game
