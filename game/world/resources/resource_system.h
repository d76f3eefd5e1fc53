#pragma once

// The HUD's wood, stone and coin counters and the loot that flies to them. Every resource change goes through
// RefreshLoot. One per HUD, reached through ResourceSystem::itself.

#include "game/core/engine_names.h"

namespace game {

class LootableObject;

class ResourceSystem : public Component {
public:
    // LIVE has an icon in pop-ups but no counter or loot.
    enum class RESOURCE_TYPE { WOOD = 0, STONE = 1, COIN = 2, LIVE = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(RESOURCE_TYPE, WOOD, STONE, COIN, LIVE)

    // One flight of a piece to its counter, or of a payment away from it.
    struct ResourceTransitionAnimation {
        RESOURCE_TYPE type = RESOURCE_TYPE::WOOD;
        Ref<Object> m_resourceUIObject;
        Ref<engine::Animator> m_uiObjectAnimator;
        // Read every frame.
        Ref<Object> animationTarget;
        Vec3 animationStartPosition;
        // The curve's control point.
        Vec3 playerPosition;
        float currentDeltaTime = 0;
        float currentDeltaAcceleration = 0;
        // Booked on arrival.
        int countToChange = 0;
    };

    static constexpr float RESOURCE_TRANSITION_ANIMATION_SPEED = 4;

    static inline Ref<ResourceSystem> itself;

    Ref<Object> woodPlaceholderUI, stonePlaceholderUI, coinPlaceholderUI;
    SpriteRef woodSprite, coinSprite, stoneSprite;

    // Scene set-up: counters, flights and loot templates.
    void Init();
    // The templates under "LootableItems/".
    void LoadResourceObjects();
    // The first loot template of the type, or none.
    Ref<LootableObject> ReturnLootObject(RESOURCE_TYPE type) const;
    // None for LIVE.
    SpriteRef ReturnSpriteByResourceType(RESOURCE_TYPE type) const;
    void RefreshResourcesCount();
    void SetResourceUIActive(bool state);
    // Books count (above 0 adds, else removes) into the saved inventory, with the counter's burst.
    void RefreshLoot(RESOURCE_TYPE type, int count);
    void AddResourceToUI(Ref<Object> flyingObject, Ref<engine::Animator> animator, RESOURCE_TYPE type, int count);
    void RemoveResourceFromUI(RESOURCE_TYPE type, int count, Ref<Object> target);
    // Scale of the HUD canvas, which the camera reads.
    float canvasScale() const;

private:
    void OnUpdate() override;
    void Book(ResourceTransitionAnimation flight);
    // The type's HUD counter; none for LIVE.
    Ref<Object> ReturnCounter(RESOURCE_TYPE type) const;

    float canvasScale_ = 1;
    Ref<engine::Text> logCountText, stoneCountText, coinCountText;
    Ref<engine::ParticleSystem> coinPlaceholderParticle, logPlaceholderParticle, stonePlaceholderParticle;
    std::vector<ResourceTransitionAnimation> m_resourcesAnimations;
    std::vector<Ref<LootableObject>> resourceObjects;
};

}  // namespace game
