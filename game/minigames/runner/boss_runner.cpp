/*
 * Runs the boss fight as a state machine stepped from OnUpdate. Init has to come first, since the
 * other static calls have no effect until it has found the boss; SpawnBoss then starts the
 * approach. In ACTIVE the boss closes in, releases rockets and waits out its cooldown, in
 * ATTACKING it sweeps one lane, and GetDamage sends it to IS_HIT or DEAD, where it falls back at
 * running speed. SetIdleState halts the fight until ResumeFight.
 */
#include "game/minigames/runner/boss_runner.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/hud/ui_system.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/runner/runner_manager.h"
#include "game/minigames/runner/runner_player_controller.h"

namespace game {

namespace {

using BOSS_STATE = BossRunner::BOSS_STATE;

constexpr float kApproachSeconds = 3;
constexpr float kHitRetreatZ = -12;
constexpr float kDeadRetreatZ = -40;
constexpr float kShakeEvery = 0.2f;  // seconds
constexpr float kRocketLaneWidth = 1.4f;
constexpr Vec3 kRocketSpawn{0, 0.95f, 20};
constexpr float kRocketReturnZ = -25;
constexpr float kLaserReach = 0.5f;
constexpr float kSweepSeconds = 1;
constexpr float kHeartWidth = 70;
constexpr float kBarPadding = 60;

float RunnerSpeed() { return RunnerManager::instance ? RunnerManager::instance->speed : 0; }

bool RunnerEnded() {
    return RunnerManager::instance && RunnerManager::instance->m_runnerState == RunnerManager::RUNNER_STATE::END_SCREEN;
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Returns an empty reference when the scene has no boss. The health bar comes last because it is
// sized from the health worked out here.
Ref<BossRunner> BossRunner::Init() {
    instance = engine::Scenes::Find<BossRunner>();
    if (!instance) return {};
    BossRunner& boss = *instance;
    boss.object().SetActive(false);
    boss.state = BOSS_STATE::NOT_ACTIVE;
    if (!boss.m_animator)
        boss.m_animator = boss.object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    boss.m_rocketPool.clear();
    boss.m_activeRockets.clear();
    if (boss.m_rocketPoolCont) {
        for (const Ref<Object>& rocket : boss.m_rocketPoolCont->Children()) {
            rocket->SetActive(false);
            boss.m_rocketPool.push_back(rocket);
        }
    }
    boss.bossCurrentZ = BOSS_SPAWN_Z;
    boss.currentLane = -1;
    boss.SetCurrentLaneActive();
    const int level = RunnerManager::instance ? RunnerManager::instance->level : 0;
    // The level adds to the base hearts, held between 1 and 9: a base of 2 gives 5 at level 3 and
    // 9 at level 10.
    boss.MAX_HEALTH = std::clamp(boss.MAX_HEALTH + level, 1, 9);
    boss.health = boss.MAX_HEALTH;
    if (boss.m_laserLine) boss.m_laserLine->object().SetActive(false);
    boss.player = RunnerManager::instance ? RunnerManager::instance->m_runnerController : nullptr;
    if (boss.m_healthUI) boss.m_healthUI->SetupHealthBar(boss.health);
    return instance;
}

void BossRunner::SetCurrentLaneActive() {
    for (int i = 0; i < static_cast<int>(m_dangerLines.size()); ++i) {
        const Ref<engine::Animator>& line = m_dangerLines[i];
        if (!line) continue;
        line->object().SetActive(i == currentLane);
        if (i == currentLane) line->SetTrigger("PopIn");
    }
}

void BossRunner::SpawnBoss() {
    if (!instance) return;
    BossRunner& boss = *instance;
    SetShown(boss.m_explosionsParticleCont, false);
    boss.object().SetActive(true);
    boss.object().SetPosition({0, BOSS_Y_POS, BOSS_SPAWN_Z});
    boss.state = BOSS_STATE::ACTIVE;
    boss.shakeCameraDeltaTime = 0;
    if (boss.m_healthUI) boss.m_healthUI->object().SetActive(true);
}

void BossRunner::OnUpdate() {
    const float delta = engine::Time::Delta();
    // The order of these checks matters: an attack begun in RunActive gets its first step in the
    // same frame, while a return to ACTIVE waits for the next one.
    if (state == BOSS_STATE::ACTIVE) RunActive(delta);
    if (state == BOSS_STATE::IS_HIT) RunHit(delta);
    if (state == BOSS_STATE::ATTACKING) RunAttack(delta);
    if (state == BOSS_STATE::DEAD) {
        RunDead(delta);
    } else if (!RunnerEnded()) {
        // The steady shaking goes on outside DEAD too, while the boss is hit or idle, and stops
        // once the runner shows its end screen.
        shakeCameraDeltaTime += delta;
        if (shakeCameraDeltaTime >= kShakeEvery) {
            if (PlayerCameraController::itself) PlayerCameraController::itself->ShakeCamera();
            shakeCameraDeltaTime = 0;
        }
    }
    MoveRockets(delta);
}

void BossRunner::RunActive(float delta) {
    attackDeltaTime += delta;
    rocketSpawnDeltaTime += delta;
    if (attackDeltaTime >= ATTACK_COOLDOWN_TIMER) {
        state = BOSS_STATE::ATTACKING;
        attackDeltaTime = 0;
        currentLane = engine::Random().Int(0, 2);
        SetCurrentLaneActive();
    }
    // Clamp01 ends on exactly 1, so this comparison does turn false. The approach takes 3 seconds,
    // and halfway from -60 the boss stands at -32.75. An attack pauses it, as only this method
    // advances it.
    if (deltaTimeRun != 1) {
        if (m_animator) m_animator->SetFloat("WalkSpeed", 1.8f - deltaTimeRun);
        if (PlayerCameraController::itself) PlayerCameraController::itself->SetShakingStrength(deltaTimeRun);
        deltaTimeRun = engine::Clamp01(deltaTimeRun + delta / kApproachSeconds);
        targetPosition = {0, BOSS_Y_POS, engine::Lerp(bossCurrentZ, BOSS_CHASE_Z, deltaTimeRun)};
        object().SetPosition(targetPosition);
    }
    // The timer restarts even when the pool was empty, so the next try comes 4 seconds later.
    if (rocketSpawnDeltaTime >= ROCKET_SPAWN_FREQUENCY) {
        SpawnRocket();
        rocketSpawnDeltaTime = 0;
    }
}

// Takes the rocket that has waited longest, as returned ones go to the back. An empty entry is
// dropped from the pool for good.
void BossRunner::SpawnRocket() {
    if (m_rocketPool.empty()) return;
    const Ref<Object> rocket = m_rocketPool.front();
    m_rocketPool.erase(m_rocketPool.begin());
    if (!rocket) return;
    const float lane = static_cast<float>(engine::Random().Int(-1, 2));
    rocket->SetPosition({kRocketLaneWidth * lane, kRocketSpawn.y, kRocketSpawn.z});
    rocket->SetActive(true);
    m_activeRockets.push_back(rocket);
}

// Falls back from the chase depth of -5.5 to -12, then approaches again from there, with the
// progress GetDamage set to 0. A boss hit while still farther back than -12 leaves this state
// after one step.
void BossRunner::RunHit(float delta) {
    object().Move({0, 0, -RunnerSpeed() * delta});
    if (object().Position().z <= kHitRetreatZ) {
        bossCurrentZ = object().Position().z;
        state = BOSS_STATE::ACTIVE;
    }
}

Vec3 BossRunner::DangerLinePosition() const {
    if (currentLane < 0 || currentLane >= static_cast<int>(m_dangerLines.size()) || !m_dangerLines[currentLane])
        return {};
    return m_dangerLines[currentLane]->object().Position();
}

// The lane is marked for the first 1.33 seconds, then the laser sweeps it for 1 second and rests
// at the far end until 2.67 seconds have passed.
void BossRunner::RunAttack(float delta) {
    attackDeltaTime += delta;
    if (attackDeltaTime < ATTACK_DURATION / 3) return;
    const float x = DangerLinePosition().x;
    if (m_laserLine) {
        m_laserLine->points.resize(2);
        m_laserLine->points[0] = m_laserLine->object().Position();
    }
    // The first frame of the sweep only shows the beam at its start and plays the effects;
    // movement and the hit test begin with the next.
    if (!laserStart) {
        laserStart = true;
        laserLineDeltaTime = 0;
        if (m_laserLine) {
            m_laserLine->points[1] = {x, 0, LASER_Z_START};
            m_laserLine->object().SetActive(true);
        }
        if (m_laserPointerParticle) {
            m_laserPointerParticle->object().SetPosition({x, 0.1f, LASER_Z_START});
            m_laserPointerParticle->Play();
        }
        if (currentLane >= 0 && currentLane < static_cast<int>(m_dangerLines.size()) && m_dangerLines[currentLane])
            m_dangerLines[currentLane]->SetTrigger("PopOff");
        SoundEffects::PlayInScene(&SoundEffects::boost_speed);
        return;
    }
    // At 0.25 the point is at -3 + 12 * 0.25 = 0. At 1 it is exactly 9, which the end test below
    // relies on.
    laserLineDeltaTime = engine::Clamp01(laserLineDeltaTime + delta / kSweepSeconds);
    const float depth = LASER_Z_START + (LASER_Z_FINISH - LASER_Z_START) * laserLineDeltaTime;
    const Vec3 sweep{x, 0, depth};
    // Only the moving end point hurts, not the beam behind it. It lies at height 0, so the
    // player's height counts in the distance too.
    if (player && engine::Distance(player->object().Position(), sweep) < kLaserReach && RunnerManager::instance) {
        RunnerManager::instance->SetEndScreen(true);
        if (m_animator) m_animator->SetFloat("WalkSpeed", 0);
    }
    if (m_laserPointerParticle) m_laserPointerParticle->object().SetPosition({x, 0.1f, depth});
    if (m_laserLine) m_laserLine->points[1] = sweep;
    // The state is tested again because SetEndScreen may have led to another one, which must not
    // be overwritten with ACTIVE.
    if (state == BOSS_STATE::ATTACKING && depth >= LASER_Z_FINISH && attackDeltaTime >= ATTACK_DURATION * 2 / 3) {
        CancelAttack();
        state = BOSS_STATE::ACTIVE;
    }
}

// Clears what an attack leaves behind but not the state, which the callers set themselves. The
// zeroed timer gives a full cooldown of 4 seconds before the next attack.
void BossRunner::CancelAttack() {
    laserStart = false;
    laserLineDeltaTime = 0;
    attackDeltaTime = 0;
    if (m_laserLine) m_laserLine->object().SetActive(false);
    currentLane = -1;
    SetCurrentLaneActive();
    if (m_laserPointerParticle) m_laserPointerParticle->Stop();
}

// The win screen waits until the boss has dropped back to -40. Leaving DEAD first keeps this
// ending from running twice.
void BossRunner::RunDead(float delta) {
    object().Move({0, 0, -RunnerSpeed() * delta});
    if (object().Position().z > kDeadRetreatZ) return;
    bossCurrentZ = object().Position().z;
    state = BOSS_STATE::NOT_ACTIVE;
    if (RunnerManager::instance) RunnerManager::instance->SetWinScreen();
    object().SetActive(false);
    if (m_healthUI) m_healthUI->object().SetActive(false);
}

void BossRunner::MoveRockets(float delta) {
    // Over a copy: a rocket that leaves the list must not make the next one miss its move.
    const std::vector<Ref<Object>> rockets = m_activeRockets;
    for (const Ref<Object>& rocket : rockets) {
        if (!rocket) continue;
        // A third of the running speed: at speed 9 a rocket needs 15 seconds for the 45 units from
        // 20 to -25.
        rocket->Move({0, 0, -RunnerSpeed() * delta / 3});
        if (rocket->Position().z < kRocketReturnZ) AddRocketToPool(rocket);
    }
}

void BossRunner::GetDamage() {
    if (!instance) return;
    BossRunner& boss = *instance;
    if (boss.m_animator) boss.m_animator->SetFloat("WalkSpeed", 0);
    boss.deltaTimeRun = 0;
    // A hit in mid-sweep ends the sweep; a half-done one would otherwise be picked up again by the next attack.
    if (boss.state == BOSS_STATE::ATTACKING) boss.CancelAttack();
    boss.health = std::clamp(boss.health - 1, 0, boss.MAX_HEALTH);
    if (boss.m_healthUI) boss.m_healthUI->RefreshHealth(boss.health);
    SoundEffects::PlayInScene(&SoundEffects::boost_rocket_explotion);
    if (boss.health == 0) {
        if (boss.m_animator) boss.m_animator->SetTrigger("Die");
        SetShown(boss.m_explosionsParticleCont, true);
        boss.state = BOSS_STATE::DEAD;
        return;
    }
    if (boss.m_animator) boss.m_animator->SetTrigger("GetDamage");
    boss.state = BOSS_STATE::IS_HIT;
}

// Leaves the marked lane and the attack timers as they are; ResumeFight clears them through
// CancelAttack.
void BossRunner::SetIdleState() {
    if (!instance) return;
    BossRunner& boss = *instance;
    if (boss.m_laserPointerParticle) boss.m_laserPointerParticle->Stop();
    if (boss.m_laserLine) boss.m_laserLine->object().SetActive(false);
    boss.state = BOSS_STATE::IDLE;
}

void BossRunner::ResumeFight() {
    if (!instance) return;
    BossRunner& boss = *instance;
    if (boss.state != BOSS_STATE::IDLE) return;
    boss.CancelAttack();
    // The new approach starts where the boss stands now, so it does not jump to an older start
    // depth.
    boss.bossCurrentZ = boss.object().Position().z;
    boss.deltaTimeRun = 0;
    boss.state = BOSS_STATE::ACTIVE;
}

Ref<Object> BossRunner::ReturnHitTransform() { return instance ? instance->m_hitCont : nullptr; }

// Returning the same rocket again changes nothing: the search keeps it from being listed, and
// later handed out, twice.
void BossRunner::AddRocketToPool(Ref<Object> rocket) {
    if (!instance || !rocket) return;
    BossRunner& boss = *instance;
    std::erase(boss.m_activeRockets, rocket);
    rocket->SetActive(false);
    if (std::find(boss.m_rocketPool.begin(), boss.m_rocketPool.end(), rocket) == boss.m_rocketPool.end())
        boss.m_rocketPool.push_back(rocket);
}

// ---- BossHealthUI

void BossHealthUI::SetupHealthBar(int maximum) {
    m_healthIcons.clear();
    if (!m_healthIconsCont) return;
    const std::vector<Ref<Object>> icons = m_healthIconsCont->Children();
    for (int i = maximum; i < static_cast<int>(icons.size()); ++i) engine::DestroyNow(icons[i]);
    // For 5 hearts the width becomes 70 * 5 + 60 = 410; the height stays.
    if (const Ref<engine::RectTransform> rect = object().Get<engine::RectTransform>()) {
        rect->SetSizeDelta({kHeartWidth * static_cast<float>(maximum) + kBarPadding, rect->SizeDelta().y});
    }
    for (int i = 0; i < maximum && i < static_cast<int>(icons.size()); ++i) {
        m_healthIcons.push_back(icons[i]->Get<engine::Image>());
    }
}

// With 5 icons and 3 health left, lost is 1: icons 0 and 1 turn empty and the effect appears on
// icon 1. At full health lost is -1 and nothing changes.
void BossHealthUI::RefreshHealth(int current) {
    const int count = static_cast<int>(m_healthIcons.size());
    const int lost = count - current - 1;
    for (int i = 0; i <= lost && i < count; ++i) {
        if (m_healthIcons[i] && m_healthEmpty) m_healthIcons[i]->SetSprite(*m_healthEmpty);
    }
    if (lost < 0 || lost >= count || !m_healthIcons[lost] || !m_heartLooseFX) return;
    Ref<Object> hud = UISystem::itself ? Ref<Object>(&UISystem::itself->object()) : Ref<Object>(&object());
    Object& effect = engine::Instantiate(m_heartLooseFX, hud);
    effect.SetPosition(m_healthIcons[lost]->object().Position());
}

}  // namespace game
