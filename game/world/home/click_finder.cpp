/*
 * Turns pointer input into clicks and drags on objects in the world. A press starts as CLICK,
 * becomes DRAG once the pointer is far enough from where it went down, and returns to IDLE on
 * release. A click runs the object's callback once, at release; a drag runs it in each frame over
 * a draggable object. clickState and currentHit are also read from outside, by Bath for one.
 */
#include "game/world/home/click_finder.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/core/input/object_selector.h"
#include "game/core/manager/game_manager.h"
#include "game/world/home/clickable_object.h"

namespace game {

void ClickFinder::OnStart() {
    interactableMask = engine::Layer("Interactable").Index();
    interactableNonColidableMask = engine::Layer("InteractableNonColidable").Index();
    walkableMask = engine::Layer("Walkable").Index();
    // Kept as a layer because it is passed to the raycast; the others are indices to compare with
    // a hit object's layer.
    interactableTopLayerMask = engine::Layer("InteractableTopLayer");
    this_collider = object().Get<engine::Collider>();
}

void ClickFinder::CheckForInteraction(const engine::RaycastHit& hit) {
    if (!hit) return;
    if (const Ref<ClickableObject> clickable = hit.collider->object().Get<ClickableObject>()) {
        clickable->callback_event.Invoke();
    }
}

void ClickFinder::OnUpdate() {
    using engine::Input;
    if (Input::PointerDown()) {
        clickState = CLICK_STATE::CLICK;
        clickMousePos = Input::PointerPosition();
        isClickOverUI = !GameManager::CheckIfClickIsValid();
    } else if (Input::PointerUp()) {
        if (isClickOverUI || clickState == CLICK_STATE::DRAG) {
            // A drag, or a press on the HUD, ends in nothing; the finger is up, so nothing is dragged any more.
            clickState = CLICK_STATE::IDLE;
            magnitude = 0;
            return;
        }
        clickState = CLICK_STATE::IDLE;
        // The top layer is tried first and, when hit, ends the click there, even if the object has
        // no callback.
        const engine::RaycastHit top = ObjectSelector::ReturnRaycastInLayer(interactableTopLayerMask);
        if (top) {
            CheckForInteraction(top);
            return;
        }
        currentHit = ObjectSelector::ReturnCurrentRaycast();
        if (!currentHit) return;
        const int layer = currentHit.collider->object().layer.Index();
        if (layer == interactableMask || layer == interactableNonColidableMask) CheckForInteraction(currentHit);
        clickState = CLICK_STATE::IDLE;
        magnitude = 0;
    } else if (clickState == CLICK_STATE::CLICK) {
        // The straight distance from the press, not the path covered. Once DRAG is set, moving
        // back does not undo it.
        magnitude = engine::Length(Input::PointerPosition() - clickMousePos);
        if (magnitude >= DRAG_PIXELS) clickState = CLICK_STATE::DRAG;
    } else if (clickState == CLICK_STATE::DRAG) {
        // Cast anew each frame; off all objects currentHit becomes empty, which Bath takes as
        // having left the foam area.
        currentHit = ObjectSelector::ReturnCurrentRaycast();
        if (!currentHit) return;
        const Ref<ClickableObject> clickable = currentHit.collider->object().Get<ClickableObject>();
        if (clickable && clickable->draggable) clickable->callback_event.Invoke();
    }
}

}  // namespace game
