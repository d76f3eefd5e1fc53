#pragma once

// A carryable item: picked up into the hand, thrown, eaten, cooked or carried into the next scene. Beside its
// InteractableObject.

#include <optional>

#include "engine/physics/contacts.h"
#include "game/core/engine_names.h"

namespace game {

class InteractableObject;

class PickableItem : public Component, public engine::ContactReceiver {
public:
    enum class ITEM_TYPE {
        CARROT = 0,
        PINECONE = 1,
        FISH = 2,
        SUSHI = 3,
        APPLE = 4,
        BEACH_BALL = 5,
        MUSHROOM = 6,
        PIE = 7,
        FLOWER = 8,
        HOSE = 9,
        BANNANA = 10,
        BREAD = 11,
        BURGER = 12,
        CANDY = 13,
        CHEESE = 14,
        CHIPS = 15,
        CHOCOLATE = 16,
        CUPCAKE = 17,
        HOTDOG = 18,
        ICE_CREAM_CONE = 19,
        ICE_CREAM_POPSICLE = 20,
        MILK = 21,
        PIZZA = 22,
        PUMPKIN = 23,
        SAUSAGE = 24,
        SMOOTHIE = 25,
        SODA_DRINK = 26,
        SOUP = 27,
        BANNANA_BREAD = 28,
        CAKE = 29,
    };
    BOOST_DESCRIBE_NESTED_ENUM(ITEM_TYPE, CARROT, PINECONE, FISH, SUSHI, APPLE, BEACH_BALL, MUSHROOM, PIE, FLOWER, HOSE,
                               BANNANA, BREAD, BURGER, CANDY, CHEESE, CHIPS, CHOCOLATE, CUPCAKE, HOTDOG, ICE_CREAM_CONE,
                               ICE_CREAM_POPSICLE, MILK, PIZZA, PUMPKIN, SAUSAGE, SMOOTHIE, SODA_DRINK, SOUP,
                               BANNANA_BREAD, CAKE)
    // The HUD offers eating unless THROWABLE.
    enum class ACTION_TYPE { THROWABLE = 0, EATABLE = 1, THROWABLE_EATABLE = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, THROWABLE, EATABLE, THROWABLE_EATABLE)

    // What cooking turns it into; none cannot be cooked.
    Prefab after_cook_object;
    // Turned to the player's heading about the vertical only when picked.
    bool rotate_when_picked = false;
    // Removal and landing go into the world-change log, and it crosses doorways in the hand.
    bool isSaveable = true;
    // None set: all colliders of the item and its children.
    std::vector<Ref<engine::Collider>> m_collider;
    Ref<engine::Rigidbody> m_rigidbody;
    ITEM_TYPE itemType = ITEM_TYPE::CARROT;
    ACTION_TYPE actionType = ACTION_TYPE::THROWABLE;
    Ref<InteractableObject> m_interactable;
    bool thrown = false;
    bool scene_changed = false;

    // Every item of the scene, or none until the next search rebuilds it.
    static inline std::optional<std::vector<Ref<PickableItem>>> m_pickableItems;
    // The item the last nearest-item search found, of whatever kind; never cleared.
    static inline Ref<PickableItem> m_nearestTarget;

    // Into the character's hand: throw button, physics off, then the pick-up event.
    void PickItem();
    // Released from the hand, colliders on, body dynamic.
    void Interrupt();
    void Throw(Vec3 direction, float force);
    // Moved to a free place on the ground, which the world-change log keeps as a throw's landing.
    void SetDown(Vec3 position);
    void Eat();
    void RemoveItem();
    // Colliders on or off; the body kinematic when off.
    void SetPhysicsActive(bool state);
    void CheckMissionRequirement();
    // The mission had the child pick up an item of this kind and still needs it carried on: losing it steps the
    // mission back to that pick-up.
    bool MissionStillNeedsIt() const;
    ACTION_TYPE ReturnActionType() const { return actionType; }
    ITEM_TYPE ReturnItemType() const { return itemType; }
    // Rebuilds the registry of every item when it is empty or forced.
    static void RefreshPickableItems(bool forced);
    // The quest arrow's target for pick-up objectives.
    static Ref<PickableItem> ReturnNearestPickableItemByType(ITEM_TYPE type);
    // The held item survives the coming scene load.
    void KeepItemOnSceneLoad();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnSceneLoaded(int scene);
    // Found at start, or at first need when a mission acts on the item before it started.
    Ref<InteractableObject> Interactable();
    engine::Routine EatAfterDelay();

    engine::ListenerId sceneLoadedListener_ = engine::ListenerId::None;
};

}  // namespace game
