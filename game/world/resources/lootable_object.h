#pragma once

// A piece of loot: tossed to a point, then collected when the player comes near, when it flies to its HUD counter
// and is booked on arrival. On each loot template and piece.

#include "game/world/resources/resource_system.h"

namespace game {

class LootableObject : public Component {
public:
    static constexpr float LOOT_DISTANCE = 5;                 // units
    static constexpr float LOOT_DROP_ANIMATION_DELAY = 0.2f;  // seconds after landing
    static constexpr float LOOT_DROP_SCATTER = 1;             // units on each ground axis

    ResourceSystem::RESOURCE_TYPE resourceType = ResourceSystem::RESOURCE_TYPE::COIN;
    Ref<engine::TrailRenderer> m_trailRenderer;

    // Tosses the piece from where it stands toward the target, spinning; the flag has no effect.
    void DropLoot(Vec3 target, bool withOutline);
    // Landed, settled and waiting for the player.
    bool IsCollectable() const { return isDropAnimationInit && !lootDropAnimation; }

private:
    void OnCreate() override;
    void OnStep() override;
    void PlayLandingSound() const;
    void OnUpdate() override;

    Ref<engine::Animator> m_animator;
    bool isDropAnimationInit = false;
    // 2 to 4.
    float lootAnimationRandomizer = 2;
    bool lootDropAnimation = false;
    Vec3 lootDropTarget;
    Quat lootAnimationRotation, lootAnimationRotationTarget;
    float lootDropAnimationDeltaTime = 0;
    // Seconds since landing, up to 1.
    float lootDropAnimationTransitionTime = 0;
    float distanceBetweenPlayer = 0;
    bool play_sound = false;
};

}  // namespace game
