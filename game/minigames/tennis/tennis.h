#pragma once

// The tennis match: the world's player on the near baseline against the opponent of the tennis ladder step on the
// far one, in automatic rallies; a contestant returns the ball by standing within 1 unit of where it comes down.
// One per tennis scene, reached through Tennis::itself; the match ends on the podium.

#include "engine/core/routine.h"
#include "game/core/engine_names.h"

namespace game {

class BallBehavior;
class Opponent;
class TennisPlayer;

class Tennis : public Component {
public:
    enum class GAME_STATE { STARTING = 0, GAMEPLAY = 1, FINISH = 2, PAUSED = 3, LOST = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(GAME_STATE, STARTING, GAMEPLAY, FINISH, PAUSED, LOST)

    using OnSceneLeave = Callback<>;

    static constexpr float LEAVE_SCENE_DELAY = 2.5f;  // seconds of game time
    static constexpr float FIELD_BOUNDS_X = 2.7f;
    static constexpr float PLAYER_Z = 5.8f;
    static constexpr float OPPONENT_Z = 14.6f;

    static inline Ref<Tennis> itself;

    // One per ladder step 0..5.
    std::vector<Prefab> m_allOpponents;
    Prefab m_konfetiParticle;
    Ref<Object> m_countdownCanvas;

    GAME_STATE gameState = GAME_STATE::STARTING;

    // Wired to the end of the countdown.
    void StartGame();
    void DestroyCountdown();
    void SetFogOff();
    void PauseGame();
    void ContinuePlaying();
    // The player scored.
    void WinRound();
    // The opponent scored.
    void LooseRound();
    void WinGame();
    void LooseGame();
    void ExitScene(bool won);
    GAME_STATE ReturnGameState() const { return gameState; }
    Ref<Opponent> ReturnOpponent() const { return m_opponent; }
    Ref<TennisPlayer> ReturnPlayer() const { return m_tennisPlayer; }
    Ref<BallBehavior> ReturnBall() const { return m_ball; }
    // The saved ladder step, within the opponents there are.
    static int LadderStep(int opponents);

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine LeaveAfterDelay(bool won);

    Ref<TennisPlayer> m_tennisPlayer;
    Ref<Opponent> m_opponent;
    Ref<BallBehavior> m_ball;
    bool leaving = false;
};

}  // namespace game
