#pragma once

// Something the player can tap and act on: a rock, a tree, an item, a character, a gift box. What acting does is
// the Action list that content binds; the tap input and the player run it. One per interactable object.

#include "engine/physics/contacts.h"
#include "game/core/engine_names.h"

namespace game {

class ObjectMapData;
class PickableItem;

class InteractableObject : public Component, public engine::ContactReceiver {
public:
    enum class INTERACTION_POPUP_VISIBILITY { VISIBLE = 0, HIDDEN = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(INTERACTION_POPUP_VISIBILITY, VISIBLE, HIDDEN)

    // A tap runs Action at once: no tool check, no walking, no INTERACT event.
    bool interact_on_click = false;
    // Within it a tap acts at once, and a walk to the object ends at it. Units.
    float interactionRadius = 1;
    EventList<> Action;
    // Run when the player's interaction with this is cut off.
    EventList<> InterruptAction;
    // The template this was made from; its name goes into the world-change log.
    Prefab m_prefabInstance;
    // Where the selection ring is drawn; without one the object is never ringed.
    Ref<Object> m_objectToHighlight;
    bool interactByTriggerEnter = false;
    Ref<ObjectMapData> m_objectData;
    Ref<PickableItem> m_pickableItem;
    bool isInInteraction = false;

    // Every interactable of the scene, as the last refresh found them.
    static inline std::vector<Ref<InteractableObject>> allInteractables;
    static inline Ref<InteractableObject> m_selectedObject;

    // Rescans the whole scene, inactive objects included.
    static void RefreshInteractableObjects();
    static const std::vector<Ref<InteractableObject>>& ReturnAllInteractables();
    static void ResetSelectedObject();
    // Shows or hides the selection ring.
    void HighlightObject(bool state);
    Ref<PickableItem> ReturnPickableItem();
    // Makes sure the object carries its map data with a persistent id.
    void SetMapObjectDataReference();
    // Default layer, and the component enabled by state.
    void SetNonInteractable(bool state);
    // Has no effect.
    static void SetInteractionButtonVisible(INTERACTION_POPUP_VISIBILITY visibility);

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
