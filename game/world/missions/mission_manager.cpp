/*
 * Keeps the record of how far the chain has come and ties it to a live mission. Init loads the
 * record and SetMissionByIndex hands its objective index to the mission and starts it;
 * SaveProgress writes it back at checkpoints and steps to the next mission. OnStep turns the
 * current objective's completion event into a target for the quest arrow.
 * AffectObjectInProgression compares its own indices with the record, so scene objects can catch
 * up with progress made before they started.
 */
#include "game/world/missions/mission_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/platform/json_record.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/grid/world_generator.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_tool_manager.h"
#include "game/world/objects/pickable_item.h"
#include "game/world/quest_arrow/quest_arrow.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using Kind = EventTracker::EVENT_TYPE;
using Scene = SceneList::SCENE_INDEX;

const engine::StaticReset kResetAffected(AffectObjectInProgression::m_AffectedObjects);

void Store(const MissionManager::CurrentMission& record) {
    Kestrune::SavedData::SetJSON(MissionManager::SAVE_KEY, engine::ToJsonText(record));
}

// Reads itself without a test, so it may run only while a manager is set.
bool CurrentIsCollect() {
    Mission* mission = MissionManager::itself->m_currentMission.m_mission;
    const Objective* objective = mission ? mission->ReturnCurrentObjective() : nullptr;
    return objective && objective->m_objectiveCompletionEvent.eventType == Kind::COLLECT;
}

}  // namespace

// The index and the pointer are set before the mission starts, because StartMission stops early
// when the mission is not the bound one.
void MissionManager::CurrentMission::SetMissionByIndex(Mission& mission, bool start) {
    mission.currentObjective = currentObjective;
    m_mission = &mission;
    MissionManager& manager = *itself;
    const Scene scene = GameManager::itself ? GameManager::itself->scene_type : Scene::START_SCREEN;
    // In a scene that is neither the main map, the tutorial nor the mission's own location, the
    // mission stays bound but its UI and arrow are off.
    if (scene != Scene::MAIN_MAP && scene != Scene::TUTORIAL && scene != mission.ReturnMissionLocation()) {
        manager.missionsState = MISSIONS_STATE::DISABLED;
        manager.SetMissionUIActive(false);
        if (QuestArrow::itself) QuestArrow::itself->SetQuestArrowEnabled(false);
        return;
    }
    if (start) {
        mission.StartMission();
        // Starting can complete the mission and bind the next one. That nested call has already
        // set the arrow and icons, which the lines below would overwrite with those of the old
        // mission.
        if (manager.m_currentMission.m_mission != &mission) return;
        if (QuestArrow::itself && mission.ReturnCurrentObjective())
            QuestArrow::itself->RefreshTarget(mission.ReturnCurrentObjective()->m_objectiveCompletionEvent.eventObject);
    }
    if (manager.m_currentMission.m_mission != &mission) return;
    // For COLLECT the icon set by RefreshRequirement stays; for other kinds it is hidden and the
    // giver's icon shown.
    if (!CurrentIsCollect()) {
        manager.SetIcon(false, {});
        manager.SetMissionGiverIcon(mission.m_missionGiverImage);
    }
}

void MissionManager::Init() {
    itself = engine::Scenes::Find<MissionManager>(engine::Search::IncludeInactive);
    if (!itself) return;
    MissionManager& manager = *itself;
    // Kinds whose event object is itself the arrow's target. Pickups, resources and houses are
    // left out because SetArrowTarget finds their targets in cases of its own.
    manager.eventsWithArrow = {
        Kind::INTERACT,      Kind::SPEAK,      Kind::START_FISHING, Kind::ACCEPT_ACTIVITY, Kind::FINISH_TENNIS_ACITVITY,
        Kind::ENTER_DRESSUP, Kind::GO_OUTSIDE, Kind::EAT,           Kind::CATCH_BUTTERFLY};
    // Reset first, so a missing or unreadable record leaves the defaults in place.
    manager.m_currentMission = {};
    if (auto stored = Kestrune::SavedData::FindJSON(SAVE_KEY)) {
        if (auto record = engine::FromJsonText<CurrentMission>(*stored)) manager.m_currentMission = *record;
    }
    const int index = manager.m_currentMission.currentMissionIndex;
    if (index >= 0 && index < static_cast<int>(manager.m_missions.size())) {
        manager.m_currentMission.SetMissionByIndex(manager.m_missions[index], true);
    } else {
        manager.missionsState = MISSIONS_STATE::DISABLED;
        manager.SetMissionUIActive(false);
    }
}

void MissionManager::SaveProgress(bool missionCompleted) {
    if (missionCompleted && m_currentMission.m_mission) {
        const Mission& finished = *m_currentMission.m_mission;
        // When the mission ended by entering a house, its successor is bound below but not
        // started.
        const bool endsAtDoorway =
            finished.ReturnObjectiveCount() > 0 &&
            finished.m_objectives.back().m_objectiveCompletionEvent.eventType == Kind::GO_INSIDE_HOUSE;
        const int next = m_currentMission.currentMissionIndex + 1;
        const bool wraps = next >= static_cast<int>(m_missions.size());
        // With 4 missions, finishing index 2 leads to 3, and finishing 3 wraps to 1, so mission 0
        // is not repeated. The new record also drops the old mission pointer.
        m_currentMission = {.currentMissionIndex = wraps ? 1 : next, .currentObjective = 0};
        // Stored at once, since the save at the end depends on the new objective being a
        // checkpoint.
        if (wraps) Store(m_currentMission);
        // With a single mission the wrapped index 1 lies outside the list, and nothing is bound.
        if (m_currentMission.currentMissionIndex < static_cast<int>(m_missions.size())) {
            m_currentMission.SetMissionByIndex(m_missions[m_currentMission.currentMissionIndex], !endsAtDoorway);
        }
    }
    // Read afresh, because the step above may have bound another mission.
    Mission* mission = m_currentMission.m_mission;
    const Objective* objective = mission ? mission->ReturnCurrentObjective() : nullptr;
    // Between checkpoints the stored record keeps its older index: if only objective 0 is a
    // checkpoint, leaving at objective 2 resumes at 0.
    if (objective && objective->canSaveObjective) {
        m_currentMission.currentObjective = mission->ReturnCurrentObjectiveIndex();
        Store(m_currentMission);
    }
}

void MissionManager::UpdateObjective(std::string text, bool animate) {
    if (animate && m_missionHeadlineBubble) m_missionHeadlineBubble->SetTrigger("Refresh");
    // Dropping the target makes OnStep choose anew. Otherwise an objective without a target of its
    // own would inherit the previous one's.
    m_arrowTarget = nullptr;
    if (m_missionObjective) m_missionObjective->SetText(std::move(text));
    // Comes before RefreshRequirement sets the resource icon; a COLLECT objective keeps the icon
    // it has until then.
    if (!CurrentIsCollect()) SetIcon(false, {});
}

// Showing works only while missions are enabled, so missionsState has to be set before this call.
void MissionManager::SetMissionUIActive(bool state) {
    if (m_missionHeadlineBubble)
        m_missionHeadlineBubble->object().SetActive(state && missionsState == MISSIONS_STATE::ENABLED);
}

void MissionManager::SetMissionBubbleActive(std::string name, std::string objective) {
    if (m_missionHeadlineBubble) m_missionHeadlineBubble->SetTrigger("Pop");
    if (m_missionHeadline) m_missionHeadline->SetText(std::move(name));
    if (m_missionObjective) m_missionObjective->SetText(std::move(objective));
}

// An empty sprite hides the icon altogether.
void MissionManager::SetMissionGiverIcon(SpriteRef sprite) {
    if (!m_missionGiverIcon) return;
    m_missionGiverIcon->object().SetActive(sprite != nullptr);
    if (sprite) m_missionGiverIcon->SetSprite(*sprite);
}

void MissionManager::SetIcon(bool state, SpriteRef sprite) {
    if (!m_missionCollectionIcon) return;
    if (state && sprite) m_missionCollectionIcon->SetSprite(*sprite);
    m_missionCollectionIcon->SetEnabled(state);
}

MissionManager::CurrentMission& MissionManager::ReturnCurrentMission() { return m_currentMission; }

void MissionManager::SetArrowTarget(const EventTracker::GameEvent& requirement) {
    switch (requirement.eventType) {
        case Kind::PICK_UP_ITEM: {
            const Ref<PickableItem> named =
                requirement.eventObject ? requirement.eventObject->Get<PickableItem>() : nullptr;
            if (!named) return;
            // The named object only supplies the item type; the arrow goes to the nearest item of
            // that type, or nowhere if there is none.
            const Ref<PickableItem> nearest = PickableItem::ReturnNearestPickableItemByType(named->ReturnItemType());
            m_arrowTarget = nearest ? Ref<Object>(&nearest->object()) : nullptr;
            return;
        }
        case Kind::COLLECT: {
            const Ref<Object> candidate =
                requirement.needsToCollect && WorldGenerator::itself
                    ? WorldGenerator::itself->FindNearestResourceSource(requirement.needsToCollect->resourceType)
                    : nullptr;
            if (m_arrowTarget && candidate) {
                // Height is ignored: a gap of (1, 5, 1) measures about 1.4 and keeps the old
                // target, while (3, 0, 0) moves the arrow.
                const Vec3 gap = candidate->Position() - m_arrowTarget->Position();
                // A near neighbour of the tree pointed at is not worth a swing of the arrow.
                if (candidate == m_arrowTarget || engine::Length(Vec2(gap.x, gap.z)) <= 2) return;
            }
            m_arrowTarget = candidate;
            return;
        }
        case Kind::GO_INSIDE_HOUSE:
            if (m_HouseEntranceTarget) return;
            m_arrowTarget = m_currentMission.m_mission ? m_currentMission.m_mission->m_houseEntrance() : nullptr;
            return;
        default:
            // Kinds outside the list leave the target alone, which is empty since the last
            // UpdateObjective, so OnStep hides the arrow.
            if (std::find(eventsWithArrow.begin(), eventsWithArrow.end(), requirement.eventType) !=
                eventsWithArrow.end())
                m_arrowTarget = requirement.eventObject;
            return;
    }
}

void MissionManager::OnStep() {
    if (!QuestArrow::itself) return;
    QuestArrow& arrow = *QuestArrow::itself;
    Mission* mission = m_currentMission.m_mission;
    const Objective* objective = mission ? mission->ReturnCurrentObjective() : nullptr;
    // A spotlit objective shows its button; an arrow as well would hover over whatever the button acts on.
    if (!objective || !objective->m_tutorialTargets.empty()) {
        arrow.SetQuestArrowVisible(false);
        return;
    }
    // Between refreshes only the angle is updated; the search for the nearest item or resource is
    // skipped.
    if (!arrow.CanRefreshTarget()) {
        arrow.RefreshAngle();
        return;
    }
    SetArrowTarget(objective->m_objectiveCompletionEvent);
    if (!m_arrowTarget) {
        arrow.SetQuestArrowVisible(false);
        return;
    }
    arrow.SetQuestArrowVisible(true);
    arrow.RefreshTarget(m_arrowTarget);
    arrow.RefreshAngle();
}

void MissionManager::AddTool(int tool) {
    if (PlayerToolManager::itself)
        PlayerToolManager::itself->AddNewTool(static_cast<PlayerToolManager::PLAYER_TOOLS>(tool), true);
}

void MissionManager::SetObjectActive(Ref<Object> object) {
    if (object) object->SetActive(true);
}

void MissionManager::SetObjectInActive(Ref<Object> object) {
    if (object) object->SetActive(false);
}

void MissionManager::DestroyObject(Ref<Object> object) { engine::Destroy(object); }

void MissionManager::SetQuestArrowActive(bool state) {
    if (QuestArrow::itself) QuestArrow::itself->SetQuestArrowEnabled(state);
}

// Has to be called before CreateObject to affect it, and the position stays in force for later
// creations too.
void MissionManager::SetCreatingObjectPosition(Ref<Object> position) { m_objectCreationPos = position; }

void MissionManager::CreateObject(Prefab prefab) {
    if (!prefab) return;
    Object& created = engine::Instantiate(prefab);
    if (m_objectCreationPos) created.SetPosition(m_objectCreationPos->Position());
}

// Takes effect only while no mission is bound. The pointer is kept, so the mission must outlive
// its binding, and it is set before StartMission, which relies on it.
void MissionManager::SetCurrentMission(Mission* mission) {
    if (!mission || m_currentMission.m_mission) return;
    m_currentMission = {};
    m_currentMission.m_mission = mission;
    mission->currentObjective = 0;
    mission->StartMission();
}

// Registers and then checks at once, so an object that starts after its point was reached still
// acts.
void AffectObjectInProgression::OnStart() {
    m_AffectedObjects.push_back(this);
    Affect();
}

void AffectObjectInProgression::UpdateAffectedObjects() {
    std::erase_if(m_AffectedObjects, [](const Ref<AffectObjectInProgression>& affected) { return !affected; });
    // Iterates over a copy because an action may create objects that add themselves to the list in
    // OnStart. It may also destroy some, hence the second test of each entry.
    for (const Ref<AffectObjectInProgression>& affected : std::vector(m_AffectedObjects)) {
        if (affected) affected->Affect();
    }
}

void AffectObjectInProgression::Affect() {
    if (isAlreadyAffected || !MissionManager::itself || m_affectAction.AuthoredCount() == 0) return;
    const MissionManager::CurrentMission& record = MissionManager::itself->m_currentMission;
    const Mission* mission = record.m_mission;
    if (!mission) return;
    // Missions are compared before objectives. For mission 2, objective 1, the records (2, 1) and
    // (3, 0) count as reached, (2, 0) and (1, 5) do not.
    const bool reached =
        record.currentMissionIndex > missionIndex ||
        (record.currentMissionIndex == missionIndex && mission->ReturnCurrentObjectiveIndex() >= missionObjectiveIndex);
    if (!reached) return;
    // Set before the action runs, so an action that advances the mission and comes back through
    // UpdateAffectedObjects does not run twice.
    isAlreadyAffected = true;
    m_affectAction.Invoke();
}

void TrackDressupEvent::OnStart() {
    // With no scene stored the main map is assumed, so no event is raised.
    const auto last = static_cast<Scene>(
        Kestrune::SavedData::GetIntOrDefault(SceneList::LAST_SCENE_KEY, static_cast<int>(Scene::MAIN_MAP)));
    if (last == Scene::PET_SELECTION || last == Scene::CHARACTER_SELECTION)
        EventTracker::CallEvent({Kind::ENTER_DRESSUP, m_dressupRadiusCont});
}

}  // namespace game
