/*
 * Tumbles a dropped piece to a scattered landing spot, then passes it to the resource UI once the
 * player is close. DropLoot picks the random values and resets both timers, and OnStep plays the
 * movement, a short wait and the landing sound. OnUpdate checks the distance separately and ends
 * the piece's part by disabling the component.
 */
#include "game/world/resources/lootable_object.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/render/trail_renderer.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/sound/sound_effects.h"

namespace game {

void LootableObject::OnCreate() {
    m_animator = object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
}

void LootableObject::DropLoot(Vec3 target, bool /*withOutline*/) {
    lootDropAnimation = true;
    isDropAnimationInit = true;
    if (m_trailRenderer) m_trailRenderer->emitting = false;
    engine::RandomStream& random = engine::Random();
    const auto spin = [&random] { return static_cast<float>(random.Int(-720, 720)); };
    object().SetRotation(engine::Euler(spin(), spin(), spin()));
    lootAnimationRotation = object().Rotation();
    // With only w and y set, the piece ends upright and merely turned about the vertical: y 0
    // gives no turn, y 1 would give 90 degrees. Normalizing makes it a valid rotation.
    lootAnimationRotationTarget = glm::normalize(Quat(1, 0, random.Value(), 0));
    lootDropTarget = target + Vec3(random.Float(-LOOT_DROP_SCATTER, LOOT_DROP_SCATTER), 0,
                                   random.Float(-LOOT_DROP_SCATTER, LOOT_DROP_SCATTER));
    // Progress a second, so the tumble takes between a half and a quarter of a second.
    lootAnimationRandomizer = random.Float(2, 4);
    lootDropAnimationDeltaTime = 0;
    lootDropAnimationTransitionTime = 0;
    play_sound = false;
}

void LootableObject::PlayLandingSound() const {
    if (!GameManager::itself || !GameManager::itself->sound_effects) return;
    SoundEffects& sounds = *GameManager::itself->sound_effects;
    switch (resourceType) {
        case ResourceSystem::RESOURCE_TYPE::WOOD: sounds.PlayOneShot(sounds.wood_collect); break;
        case ResourceSystem::RESOURCE_TYPE::STONE: sounds.PlayOneShot(sounds.stone_collect); break;
        default: sounds.PlayOneShot(sounds.ui_collect); break;
    }
}

void LootableObject::OnStep() {
    if (!isDropAnimationInit || !lootDropAnimation) return;
    const float step = engine::Time::Delta();
    lootDropAnimationDeltaTime = std::min(lootDropAnimationDeltaTime + step * lootAnimationRandomizer, 1.f);
    const float progress = lootDropAnimationDeltaTime;
    object().SetRotation(engine::Slerp(lootAnimationRotation, lootAnimationRotationTarget, progress));
    const Vec3 from = object().Position();
    // The sine lifts the aim to make an arc: 0.84 units above the target at progress 0, a peak of
    // 1 near 0.29, and 0.14 at the end, where the piece comes to rest.
    const Vec3 aim{lootDropTarget.x, lootDropTarget.y + std::sin(2 * progress + 1), lootDropTarget.z};
    // Starts from the current position, not the drop point, so the steps compound and the piece
    // closes in faster than progress alone suggests. At progress 1 it lands exactly on the aim.
    object().SetPosition(from + (aim - from) * progress);
    if (progress < 1) return;
    // Counts only once the tumble is complete. The cap of 1 means LOOT_DROP_ANIMATION_DELAY must
    // not exceed 1, or the landing would never come.
    lootDropAnimationTransitionTime = std::min(lootDropAnimationTransitionTime + step, 1.f);
    if (lootDropAnimationTransitionTime < LOOT_DROP_ANIMATION_DELAY) return;
    play_sound = true;
    PlayLandingSound();
    // Makes the check at the top return from now on, so the landing sound plays once a drop.
    lootDropAnimation = false;
    if (m_trailRenderer) m_trailRenderer->emitting = true;
}

void LootableObject::OnUpdate() {
    if (!IsCollectable() || !ResourceSystem::itself) return;
    Ref<PlayerController> player = GameManager::ReturnPlayerRefrence();
    if (!player) return;
    distanceBetweenPlayer = engine::Distance(player->object().Position(), object().Position());
    if (distanceBetweenPlayer >= LOOT_DISTANCE) return;
    // A piece in flight is no longer loot; the flight destroys it on arrival.
    isDropAnimationInit = false;
    ResourceSystem::itself->AddResourceToUI(object(), m_animator, resourceType, 1);
    // Keeps later frames from adding the same piece again.
    SetEnabled(false);
}

}  // namespace game
