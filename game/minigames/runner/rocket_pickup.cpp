/*
 * Turns the runner's touch on a rocket into a hit on the boss. The pickup reacts only to the
 * Player layer: it spawns a missile at its own place and goes back to BossRunner's pool. The
 * missile reads the boss's aim point once at its start, then flies straight ahead until it is near
 * enough to report damage and destroy itself.
 */
#include "game/minigames/runner/rocket_pickup.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/runner/boss_runner.h"

namespace game {

namespace {

constexpr float kMissileSpeed = 6;          // units a second per unit of step plus acceleration
constexpr float kAccelerationRate = 0.25f;  // added each second
constexpr float kFacingEpsilon = 0.00001f;

}  // namespace

void RocketPickup::OnStart() {
    if (!m_animator) m_animator = object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    if (m_animator) m_animator->SetTrigger("Appear");
}

void RocketPickup::OnEnable() {
    if (m_animator) m_animator->SetTrigger("Appear");
}

void RocketPickup::OnTriggerEnter(engine::Collider& other) {
    // An inactive pickup ignores contacts, so one that has been switched off launches nothing.
    if (other.object().layer != engine::Layer("Player") || !object().IsActive()) return;
    if (m_animator) m_animator->SetTrigger("Disappear");
    if (m_missile) engine::Instantiate(m_missile, object().Position(), {});
    SoundEffects::PlayInScene(&SoundEffects::boost_rocket);
    BossRunner::AddRocketToPool(&object());
}

void RunnerMissile::OnStart() {
    if (!m_rigidbody) m_rigidbody = object().Get<engine::Rigidbody>();
    if (const Ref<Object> aim = BossRunner::ReturnHitTransform()) targetPos = aim->Position();
    const Vec3 to = targetPos - object().Position();
    // Set once, since OnStep only follows this direction. A missile starting on the aim point has
    // no direction to face and keeps its own.
    if (engine::Length(to) > kFacingEpsilon) object().SetForward(to);
}

void RunnerMissile::OnStep() {
    const float step = engine::Time::Delta();
    acceleration += step * kAccelerationRate;
    // Acceleration is added to the step itself, so the stride grows quickly. With steps of 0.02
    // the first covers (0.02 + 0.005) * 6 = 0.15 units, and the one a second in about 1.6.
    const Vec3 next = object().Position() + object().Forward() * ((step + acceleration) * kMissileSpeed);
    if (m_rigidbody) {
        m_rigidbody->MovePosition(next);
    } else {
        object().SetPosition(next);
    }
    if (engine::Distance(next, targetPos) >= HIT_DISTANCE) return;
    if (m_explosion) engine::Instantiate(m_explosion, next, {});
    BossRunner::GetDamage();
    engine::Destroy(Ref<Object>(&object()));
}

}  // namespace game
