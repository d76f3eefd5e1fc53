#pragma once

// The runner's boss: chases the runner, marks a lane and sweeps it with a laser, and is beaten by missiles from
// rocket pickups. One per runner scene, reached through BossRunner::instance.

#include "game/core/engine_names.h"

namespace game {

class BossHealthUI;
class RunnerPlayerController;

class BossRunner : public Component {
public:
    enum class BOSS_STATE { NOT_ACTIVE = 0, ACTIVE = 1, ATTACKING = 2, IS_HIT = 3, DEAD = 4, IDLE = 5 };
    BOOST_DESCRIBE_NESTED_ENUM(BOSS_STATE, NOT_ACTIVE, ACTIVE, ATTACKING, IS_HIT, DEAD, IDLE)

    static constexpr float BOSS_SPAWN_Z = -60.0f;
    static constexpr float BOSS_CHASE_Z = -5.5f;
    static constexpr float BOSS_Y_POS = 0.25f;
    static constexpr float ROCKET_SPAWN_FREQUENCY = 4.0f;  // seconds
    static constexpr float ATTACK_COOLDOWN_TIMER = 4.0f;   // seconds
    static constexpr float ATTACK_DURATION = 4.0f;         // seconds
    static constexpr float LASER_Z_START = -3.0f;
    static constexpr float LASER_Z_FINISH = 9.0f;

    static inline Ref<BossRunner> instance;

    BOSS_STATE state = BOSS_STATE::NOT_ACTIVE;
    // Base hearts, raised by the runner's level.
    int MAX_HEALTH = 2;
    Ref<engine::LineRenderer> m_laserLine;
    Ref<engine::ParticleSystem> m_laserPointerParticle;
    Ref<Object> m_explosionsParticleCont;
    Ref<Object> m_rocketPoolCont;
    Ref<Object> m_hitCont;
    // Triggers "PopIn" and "PopOff".
    std::vector<Ref<engine::Animator>> m_dangerLines;
    Ref<BossHealthUI> m_healthUI;

    static Ref<BossRunner> Init();
    // Starts the fight of the boss segment.
    static void SpawnBoss();
    // One missile hit.
    static void GetDamage();
    static void SetIdleState();
    static Ref<Object> ReturnHitTransform();
    static void AddRocketToPool(Ref<Object> rocket);
};

// The boss's heart bar.
class BossHealthUI : public Component {
public:
    Ref<Object> m_healthIconsCont;
    SpriteRef m_healthEmpty;
    Prefab m_heartLooseFX;

    void SetupHealthBar(int maximum);
    void RefreshHealth(int current);
};

}  // namespace game
