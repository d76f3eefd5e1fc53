#pragma once

// Boxes that mark the cells they cover as occupied, with the walking and path flags they give. A zone applies
// itself once, when the scene is set up or when it starts, and then removes itself.

#include "game/core/engine_names.h"

namespace game {

class OcuppiedZone : public Component {
public:
    std::vector<Ref<engine::BoxCollider>> m_occupiedZone;
    bool canBuildPath = false;
    bool isWalkable = false;

    // Applies every zone whose object is active in the scene.
    static void SetOccupiedZones();
    // Marks the cells whose centres lie in [ceil(min), ceil(max)) of each box, then removes this component.
    void SetNodesOccupied();

private:
    void OnStart() override;
};

}  // namespace game
