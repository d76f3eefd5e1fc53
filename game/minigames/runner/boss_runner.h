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
    int health = 0;
    float bossCurrentZ = BOSS_SPAWN_Z;
    float deltaTimeRun = 0;
    Vec3 targetPosition;
    float shakeCameraDeltaTime = 0;
    float attackDeltaTime = 0;
    float rocketSpawnDeltaTime = 0;
    bool laserStart = false;
    float laserLineDeltaTime = 0;
    // The marked danger line, -1 for none.
    int currentLane = -1;
    Ref<RunnerPlayerController> player;
    // Float "WalkSpeed"; triggers "GetDamage", "Die".
    Ref<engine::Animator> m_animator;
    Ref<engine::LineRenderer> m_laserLine;
    Ref<engine::ParticleSystem> m_laserPointerParticle;
    Ref<Object> m_explosionsParticleCont;
    Ref<Object> m_rocketPoolCont;
    Ref<Object> m_hitCont;
    // One per attackable lane; triggers "PopIn" and "PopOff".
    std::vector<Ref<engine::Animator>> m_dangerLines;
    Ref<BossHealthUI> m_healthUI;
    std::vector<Ref<Object>> m_rocketPool, m_activeRockets;

    static Ref<BossRunner> Init();
    // Starts the fight of the boss segment.
    static void SpawnBoss();
    // One missile hit.
    static void GetDamage();
    static void SetIdleState();
    // After a continue from a laser death: the fight goes on from a fresh approach.
    static void ResumeFight();
    static Ref<Object> ReturnHitTransform();
    static void AddRocketToPool(Ref<Object> rocket);

private:
    void OnUpdate() override;
    void SetCurrentLaneActive();
    void RunActive(float delta);
    void RunHit(float delta);
    void RunAttack(float delta);
    void RunDead(float delta);
    void CancelAttack();
    void SpawnRocket();
    void MoveRockets(float delta);
    Vec3 DangerLinePosition() const;
};

// The boss's heart bar: icons that empty from the left.
class BossHealthUI : public Component {
public:
    Ref<Object> m_healthIconsCont;
    SpriteRef m_healthEmpty;
    Prefab m_heartLooseFX;
    std::vector<Ref<engine::Image>> m_healthIcons;

    void SetupHealthBar(int maximum);
    void RefreshHealth(int current);
};

}  // namespace game
