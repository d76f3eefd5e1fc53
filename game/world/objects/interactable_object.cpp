/*
 * Keeps the scene's list of interactables and passes a touch on to the bound Action. The list is
 * rebuilt lazily: each start only marks it stale, and the next call of ReturnAllInteractables
 * searches the scene. Selection is one static reference shared by all instances, set when an
 * object is highlighted and cleared by ResetSelectedObject.
 */
#include "game/world/objects/interactable_object.h"

#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/world/characters/npc_behaviour.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/objects/object_map_data.h"
#include "game/world/objects/pickable_item.h"

namespace game {

namespace {
const engine::StaticReset kResetAll(InteractableObject::allInteractables);
// A scene starts hundreds of these in one frame; one search when the list is next read does for them all.
bool stale = false;
const engine::StaticReset kResetStale(stale);
}  // namespace

void InteractableObject::RefreshInteractableObjects() {
    allInteractables = engine::Scenes::FindAll<InteractableObject>(engine::Search::IncludeInactive);
    stale = false;
}

const std::vector<Ref<InteractableObject>>& InteractableObject::ReturnAllInteractables() {
    // Reading allInteractables directly skips this check and can miss objects started since the
    // last search.
    if (stale) RefreshInteractableObjects();
    return allInteractables;
}

void InteractableObject::OnStart() {
    m_pickableItem = object().Get<PickableItem>();
    if (!m_objectData) m_objectData = object().Get<ObjectMapData>();
    // Content may leave the map data out; an empty one is added then, and its id is taken only
    // when SetPersistentID is called.
    if (!m_objectData) m_objectData = &object().Add<ObjectMapData>();
    stale = true;
}

void InteractableObject::ResetSelectedObject() { m_selectedObject = nullptr; }

// The object becomes the selected one whatever the state. Only highlighting an object that has a
// ring target goes on to make a character, found on it or its parents, start talking to the
// player.
void InteractableObject::HighlightObject(bool state) {
    m_selectedObject = this;
    if (!m_objectToHighlight || !state) return;
    if (const Ref<NPCBehaviour> walker = object().GetInParents<NPCBehaviour>()) {
        if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence())
            walker->StartTalkTo(&player->object());
    }
}

Ref<PickableItem> InteractableObject::ReturnPickableItem() {
    if (!m_pickableItem) m_pickableItem = object().Get<PickableItem>();
    return m_pickableItem;
}

void InteractableObject::SetNonInteractable(bool state) {
    object().layer = engine::Layer();
    SetEnabled(state);
}

void InteractableObject::SetInteractionButtonVisible(INTERACTION_POPUP_VISIBILITY /*visibility*/) {}

void InteractableObject::OnTriggerEnter(engine::Collider& /*other*/) {
    if (!interactByTriggerEnter || isInInteraction) return;
    // Set before the event and Action run, so further trigger entries are ignored until an exit
    // clears it.
    isInInteraction = true;
    EventTracker::CallEvent({EventTracker::EVENT_TYPE::INTERACT, object()});
    Action.Invoke();
}

void InteractableObject::OnTriggerExit(engine::Collider& /*other*/) { isInInteraction = false; }

void InteractableObject::SetMapObjectDataReference() {
    if (!m_objectData) m_objectData = object().Get<ObjectMapData>();
    if (!m_objectData) m_objectData = &object().Add<ObjectMapData>();
    m_objectData->SetPersistentID();
}

}  // namespace game
