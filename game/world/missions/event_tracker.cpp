/*
 * Plays the event's sound first, with or without a bound mission, then compares the event with the
 * current objective's completion event. A match goes straight into Mission::NextObjective, so
 * completion and trigger handlers run before CallEvent returns. COLLECT takes another path: it
 * completes nothing by itself but has the mission count the inventory again.
 */
#include "game/world/missions/event_tracker.h"

#include "game/core/manager/game_manager.h"
#include "game/core/sound/sound_effects.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/pickable_item.h"

namespace game {

namespace {

using Kind = EventTracker::EVENT_TYPE;

bool SameItemKind(const Ref<Object>& a, const Ref<Object>& b) {
    if (!a || !b) return false;
    Ref<PickableItem> first = a->Get<PickableItem>();
    Ref<PickableItem> second = b->Get<PickableItem>();
    return first && second && first->ReturnItemType() == second->ReturnItemType();
}

// Whether the event completes the objective waiting for `wanted`.
bool Completes(const EventTracker::GameEvent& event, const EventTracker::GameEvent& wanted, const Mission& mission) {
    // A non-zero count is settled by Mission::RefreshRequirement from the inventory, so no single
    // event may complete such an objective.
    if (wanted.needsToCollect && wanted.needsToCollect->resourceCount != 0) return false;
    if (event.eventType != wanted.eventType) return false;
    // Item types are compared, not instances: any item of the wanted type will do, and with no
    // object named, any pickup.
    if (event.eventType == Kind::PICK_UP_ITEM &&
        (!wanted.eventObject || SameItemKind(event.eventObject, wanted.eventObject)))
        return true;
    if (event.eventObject == wanted.eventObject) return true;
    if (!wanted.eventObject && GameManager::itself &&
        GameManager::itself->scene_type == mission.ReturnMissionLocation())
        return true;
    // These kinds complete on the kind alone, even if the objects differ.
    return event.eventType == Kind::GO_OUTSIDE || event.eventType == Kind::FINISH_TENNIS_ACITVITY ||
           event.eventType == Kind::RACE_FINISHED;
}

void CheckCompletion(const EventTracker::GameEvent& event, Mission& mission) {
    const Objective* objective = mission.ReturnCurrentObjective();
    if (objective && Completes(event, objective->m_objectiveCompletionEvent, mission)) mission.NextObjective();
}

void PlaySoundOf(Kind kind) {
    if (!GameManager::itself || !GameManager::itself->sound_effects) return;
    SoundEffects& sounds = *GameManager::itself->sound_effects;
    switch (kind) {
        case Kind::BUILD: sounds.PlayOneShot(sounds.ui_build); break;
        case Kind::CONSTRUCT: sounds.PlayOneShot(sounds.ui_contruct); break;
        case Kind::PICK_UP_ITEM: sounds.PlayRandomOneShot(sounds.char_pickup); break;
        default: break;
    }
}

}  // namespace

void EventTracker::CallEvent(const GameEvent& event) {
    PlaySoundOf(event.eventType);
    if (!MissionManager::itself) return;
    Mission* mission = MissionManager::itself->ReturnCurrentMission().m_mission;
    if (!mission) return;
    const Objective* objective = mission->ReturnCurrentObjective();
    if (!objective) return;
    switch (event.eventType) {
        // The items are refreshed after the check, when the chain may already stand at its next
        // objective.
        case Kind::EAT:
            CheckCompletion(event, *mission);
            PickableItem::RefreshPickableItems(true);
            break;
        case Kind::COLLECT: {
            const auto& wanted = objective->m_objectiveCompletionEvent.needsToCollect;
            // Only the type has to match. The event's own count is ignored, since
            // RefreshRequirement reads what the inventory holds.
            if (wanted && event.needsToCollect && wanted->resourceType == event.needsToCollect->resourceType)
                mission->RefreshRequirement();
            break;
        }
        default: CheckCompletion(event, *mission);
    }
}

}  // namespace game
