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
    // Marks every cell a box overlaps, not only those whose centres it holds: for solids smaller than a cell, such as a
    // lamp post, which would otherwise mark none and stand in the way of walks through their cell.
    bool marksTouchedCells = false;

    // Applies every zone whose object is active in the scene.
    static void SetOccupiedZones();
    // Marks the cells whose centres lie in [ceil(min), ceil(max)) of each box, or that it overlaps, then removes this
    // component.
    void SetNodesOccupied();

private:
    void OnStart() override;
};

}  // namespace game
