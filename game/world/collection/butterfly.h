#pragma once

// A butterfly that flutters between points and is caught with the net into the collection. Its parent holds the
// whole set-up and is destroyed at the end of a catch.

#include "game/core/engine_names.h"
#include "game/world/collection/collection_manager.h"

namespace game {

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
    BUTTERFLY_STATE state = BUTTERFLY_STATE::FLYING;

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
};

}  // namespace game
