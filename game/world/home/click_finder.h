#pragma once

// Taps and drags in a room, for the things that the tap input does not walk to: a tap calls the ClickableObject it
// lands on, a drag keeps the hit under the finger (the bath scrubs with it) and calls draggable ones. A drag never
// ends in a tap.

#include "engine/core/layers.h"
#include "engine/physics/physics.h"
#include "game/core/engine_names.h"

namespace game {

class ClickFinder : public Component {
public:
    enum class CLICK_STATE { IDLE = 0, CLICK = 1, DRAG = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(CLICK_STATE, IDLE, CLICK, DRAG)

    static constexpr float DRAG_PIXELS = 10;  // a press that moves this far is a drag

    int interactableMask = 0;
    int interactableNonColidableMask = 0;
    int walkableMask = 0;
    engine::LayerMask interactableTopLayerMask;
    CLICK_STATE clickState = CLICK_STATE::IDLE;
    Vec2 clickMousePos;
    engine::RaycastHit currentHit;
    bool isClickOverUI = false;
    float magnitude = 0;
    Ref<engine::Collider> this_collider;  // not read

    // Runs the ClickableObject of the hit object, if it has one.
    void CheckForInteraction(const engine::RaycastHit& hit);
    engine::RaycastHit GetCurrentHit() const { return currentHit; }

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
