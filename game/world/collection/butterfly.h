#pragma once

// A butterfly that flutters between points and is caught with the net into the collection. Its parent holds the
// whole set-up and is destroyed at the end of a catch.

#include "game/core/engine_names.h"
#include "game/world/collection/collection_manager.h"

namespace engine {
class Mesh;
}

namespace game {

class InteractableObject;
class PlayerController;

class Butterfly : public Component {
public:
    enum class BUTTERFLY_STATE { FLYING = 0, CATCHED_IN_NET = 1, IN_HAND = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(BUTTERFLY_STATE, FLYING, CATCHED_IN_NET, IN_HAND)

    // The butterfly caught last, while it exists.
    static inline Ref<Butterfly> m_catchedButterfly;

    std::vector<Ref<Object>> m_targets;
    Ref<Object> m_shadow;
    // One by entry index.
    std::vector<SharedMaterial> m_materials;
    std::vector<CollectionManager::CollectionObject> m_collectionObject;
    // Drawn from the catch on.
    std::shared_ptr<engine::Mesh> m_highQualityMesh;
    BUTTERFLY_STATE state = BUTTERFLY_STATE::FLYING;

    static constexpr float TURN_RATE = 8;   // turns a leg's heading this many times faster than it flies
    static constexpr float BRAKE_RATE = 7;  // the pause ramp, a second
    static constexpr float ARRIVED_SQUARED = 0.1f;
    static constexpr const char* CATCH_LINE = "Nice!";

    const CollectionManager::CollectionObject& m_collectiveObject() const;
    // Bound to its interactable's Action.
    void SetAsCatched();
    // Ends a catch.
    void EndInteraction();
    void SetNewTarget();
    void UpdateAngle();
    void ChangeToStatic();
    void SetInHand();
    void ShowDialog();

private:
    void OnStart() override;
    void OnUpdate() override;
    void Fly(float dt);
    void FollowNet(float dt);
    void FollowHand(float dt);
    void StartPause(float seconds);

    CollectionManager::CollectionObject m_entry;
    float speedRandomizer = 1;
    float deltaSpeedTimer = 0;
    float movementDeltaSpeed = 0;
    float normalSpeed = 1;
    float waitDelta = 0;
    float waitTime = 0;
    bool inPlace = false;
    bool unlocked = false;
    Quat startAngle{1, 0, 0, 0}, targetAngle{1, 0, 0, 0};
    Vec3 targetPosition, startPosition;
    Vec3 startDeltaPos;
    float moveToHandDeltaTime = 0;
    Ref<engine::MeshRenderer> m_renderer;
    Ref<InteractableObject> m_interactable;
    Ref<PlayerController> m_player;
    Ref<Object> targetDelta;
    bool isStaticMaterial = false;
    Ref<Object> m_parent;
};

}  // namespace game
