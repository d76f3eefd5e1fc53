#include "game/world/objects/interactable_object.h"

#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "game/world/objects/object_map_data.h"

namespace game {

namespace {
const engine::StaticReset kResetAll(InteractableObject::allInteractables);
}  // namespace

void InteractableObject::RefreshInteractableObjects() {
    allInteractables = engine::Scenes::FindAll<InteractableObject>(engine::Search::IncludeInactive);
}

const std::vector<Ref<InteractableObject>>& InteractableObject::ReturnAllInteractables() { return allInteractables; }

void InteractableObject::SetMapObjectDataReference() {
    if (!m_objectData) m_objectData = object().Get<ObjectMapData>();
    if (!m_objectData) m_objectData = &object().Add<ObjectMapData>();
    m_objectData->SetPersistentID();
}

}  // namespace game
