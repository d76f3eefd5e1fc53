/*
 * Carries a mission from its start through its objectives to completion. NextObjective runs the
 * finished objective's handlers, advances the index, then runs the new objective's trigger and
 * tutorial and saves through MissionManager; past the last objective it hands over to
 * CompleteMission. Handlers run synchronously and may bind another mission or move this one's
 * index, so IsBound is tested again after them and the objective is fetched anew. Counted COLLECT
 * objectives advance through RefreshRequirement, which compares the inventory with the list.
 */
#include "game/world/missions/mission.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "game/core/collection_book/mission_complete_ui.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/dialog/tutorial_ui.h"
#include "game/core/manager/game_manager.h"
#include "game/core/manager/transition_radius.h"
#include "game/core/player/player_controller.h"
#include "game/core/sound/analytics_wrapper.h"
#include "game/world/building/building.h"
#include "game/world/characters/character.h"
#include "game/world/characters/npc_mini_interaction.h"
#include "game/world/collection/butterfly.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/pickable_item.h"
#include "game/world/quest_arrow/quest_arrow.h"
#include "game/world/resources/inventory.h"

namespace game {

namespace {

using Kind = EventTracker::EVENT_TYPE;
using Scene = SceneList::SCENE_INDEX;

bool PlayerExists() { return static_cast<bool>(GameManager::ReturnPlayerRefrence()); }

bool MissionsEnabled() {
    return MissionManager::itself && MissionManager::itself->missionsState == MissionManager::MISSIONS_STATE::ENABLED;
}

bool InScene(Scene scene) { return GameManager::itself && GameManager::itself->scene_type == scene; }

int Owned(ResourceSystem::RESOURCE_TYPE type) {
    if (!Inventory::itself) return 0;
    const Resource* entry = Inventory::itself->ReturnResourceFromInventoryByType(type);
    return entry ? entry->resourceCount : 0;
}

// Points the arrow again for the objective that has just become current, at the height its kind wants.
void ShowArrowFor(const Objective& objective) {
    if (!QuestArrow::itself) return;
    QuestArrow::itself->SetQuestArrowVisible(true);
    QuestArrow::itself->SetQuestArrowYOffset(objective.m_objectiveCompletionEvent);
}

// A count of 0 is treated like no resource at all; such an objective is left to events, as in the
// event tracker's Completes.
bool NeedsCount(const Objective& objective) {
    const auto& wanted = objective.m_objectiveCompletionEvent.needsToCollect;
    return wanted && wanted->resourceCount != 0;
}

}  // namespace

void Objective::CallTriggerAction() { m_ObjectiveTriggerAction.Invoke(); }

void Objective::CallCompleteAction() { m_ObjectiveCompletionAction.Invoke(); }

// Creates the tutorial UI on first use; the second test covers an Init that leaves itself unset.
void Objective::CallTutorial() {
    if (!TutorialUI::itself) TutorialUI::Init();
    if (TutorialUI::itself && !m_tutorialTargets.empty())
        TutorialUI::itself->SetTutorialFillActive(m_tutorialTargets, true);
}

// Stricter than completion: a pickup objective that names no object accepts any item there, but
// matches no dropped item here.
bool Objective::CheckIfItemDroppedIsObjective(const PickableItem& item) const {
    const EventTracker::GameEvent& wanted = m_objectiveCompletionEvent;
    if (wanted.eventType != Kind::PICK_UP_ITEM || !wanted.eventObject) return false;
    Ref<PickableItem> target = wanted.eventObject->Get<PickableItem>();
    return target && target->ReturnItemType() == item.ReturnItemType();
}

Ref<Object> Mission::m_houseEntrance() const { return m_houseEntrance_; }

// Compares addresses, so a mission must stay at its place in memory while it is bound.
bool Mission::IsBound() const {
    return MissionManager::itself && MissionManager::itself->ReturnCurrentMission().m_mission == this;
}

// The empty list is handled first because std::clamp needs an upper bound no lower than 0. With 3
// objectives, index 3 (finished) still yields objective 2.
Objective* Mission::ReturnCurrentObjective() {
    if (m_objectives.empty()) return nullptr;
    return &m_objectives[std::clamp(currentObjective, 0, ReturnObjectiveCount() - 1)];
}

// Unlike ReturnCurrentObjective this does not clamp: index 3 of 3 gives null, which is how
// SetObjectiveIndex and RefreshRequirement recognise a finished mission.
Objective* Mission::ReturnObjectiveByIndex(int index) {
    if (index < 0 || index >= ReturnObjectiveCount()) return nullptr;
    return &m_objectives[index];
}

int Mission::ReturnObjectiveCount() const { return static_cast<int>(m_objectives.size()); }

int Mission::ReturnCurrentObjectiveIndex() const { return currentObjective; }

Objective Mission::CreateSpeakWithObjective(std::vector<std::string> lines, bool choice) const {
    Objective objective({Kind::SPEAK, m_missionGiver ? Ref<Object>(m_missionGiver->object()) : Ref<Object>()});
    objective.objectiveName = "Speak with " + (m_missionGiver ? m_missionGiver->object().name : std::string());
    objective.objectiveDialogs = std::move(lines);
    objective.choiceDialog = choice;
    objective.canSaveObjective = true;
    if (const Ref<Character> giver = m_missionGiver) {
        // Takes effect as soon as the objective is built, not when it becomes current.
        if (const Ref<NPCMiniInteraction> request = giver->ReturnMiniInteraction()) request->DisableNPCInteraction();
        // The handler holds its own copy of the reference because it runs long after this call has
        // returned.
        objective.m_ObjectiveTriggerAction.Add(*giver, [giver] { giver->Wave(true); });
    }
    return objective;
}

void Mission::AssignDialogs() {
    if (!m_missionGiver || dialogsAssigned_) return;
    dialogsAssigned_ = true;
    // Shifts the authored objectives up by one, so the first of them sits at index 1. Saved
    // objective indices count in this extended list.
    if (!startDialog.empty())
        m_objectives.insert(m_objectives.begin(), CreateSpeakWithObjective(startDialog, startDialogChoice));
    if (!finishDialog.empty()) m_objectives.push_back(CreateSpeakWithObjective(finishDialog, finishDialogChoice));
}

void Mission::StartMission() {
    // Has to precede the range check below. With 2 authored objectives and a start dialog, a saved
    // index of 2 is the last objective; checked before the insertion it would be reset to 0.
    AssignDialogs();
    MissionManager& manager = *MissionManager::itself;
    manager.SetMissionGiverIcon(m_missionGiverImage);
    if (currentObjective >= ReturnObjectiveCount()) currentObjective = 0;
    if (!InScene(missionLocation) && !InScene(Scene::MAIN_MAP) && !InScene(Scene::TUTORIAL)) {
        missionStarted = false;
        manager.missionsState = MissionManager::MISSIONS_STATE::DISABLED;
        manager.SetMissionUIActive(false);
        return;
    }
    manager.missionsState = MissionManager::MISSIONS_STATE::ENABLED;
    missionStarted = true;
    const Objective* objective = ReturnCurrentObjective();
    manager.SetMissionBubbleActive(missionName, objective ? objective->objectiveName : std::string());
    AnalyticsWrapper::TrackMissionProgress(missionName, "Mission Started");
    // From here on each call may run handlers or complete objectives, so the binding is tested
    // after each one before the mission is touched again.
    m_missionTriggerEvent.Invoke();
    if (!IsBound()) return;
    // If the inventory already covers a COLLECT objective, this moves the mission on, possibly to
    // its end.
    RefreshRequirement();
    if (!IsBound() || !ReturnCurrentObjective()) return;
    ReturnCurrentObjective()->CallTriggerAction();
    if (!IsBound() || !ReturnCurrentObjective()) return;
    ReturnCurrentObjective()->CallTutorial();
    if (!IsBound() || !ReturnCurrentObjective()) return;
    const EventTracker::GameEvent& wanted = ReturnCurrentObjective()->m_objectiveCompletionEvent;
    if (wanted.eventType == Kind::GO_INSIDE_HOUSE) FindRightBuildingTransitionInScene(wanted.eventObject);
}

void Mission::NextObjective() {
    if (!PlayerExists() || !MissionsEnabled()) return;
    Objective* completed = ReturnCurrentObjective();
    if (!completed) return;
    if (TutorialUI::itself) TutorialUI::itself->SetTutorialFillActive({}, false);
    engine::Log::Info("Objective completed: {}", completed->objectiveName);
    completed->CallCompleteAction();
    // The completion handlers may have moved the chain on or added objectives: read everything afresh.
    if (!IsBound()) return;
    // The objective count itself is the finished value: with 3 objectives the index goes from 2 to
    // 3 and the mission completes. The cap keeps it from growing further.
    currentObjective = std::min(currentObjective + 1, ReturnObjectiveCount());
    if (currentObjective >= ReturnObjectiveCount()) {
        CompleteMission();
        return;
    }
    AnalyticsWrapper::TrackMissionProgress(missionName, ReturnCurrentObjective()->objectiveName);
    ReturnCurrentObjective()->CallTriggerAction();
    if (!IsBound()) return;
    ReturnCurrentObjective()->CallTutorial();
    if (!IsBound()) return;
    // A catch that moved the chain on ends at once, its line with it.
    if (const Ref<Butterfly> caught = Butterfly::m_catchedButterfly) {
        caught->EndInteraction();
        if (DialogUI::itself && DialogUI::itself->state == DialogUI::DIALOG_STATE::ACTIVE)
            DialogUI::itself->SetDialogUIActive(false, nullptr, {}, {}, {}, true);
        if (!IsBound()) return;
    }
    // Runs after the index has advanced, so objects waiting for exactly this objective react now.
    AffectObjectInProgression::UpdateAffectedObjects();
    if (!IsBound()) return;
    const Objective& current = *ReturnCurrentObjective();
    MissionManager::itself->UpdateObjective(current.objectiveName, true);
    const Kind kind = current.m_objectiveCompletionEvent.eventType;
    if (kind == Kind::BUILD || kind == Kind::CONSTRUCT) {
        if (QuestArrow::itself) QuestArrow::itself->SetQuestArrowVisible(false);
    } else {
        // The doorway is looked up here because MissionManager::SetArrowTarget merely reads the
        // stored one.
        if (kind == Kind::GO_INSIDE_HOUSE)
            FindRightBuildingTransitionInScene(current.m_objectiveCompletionEvent.eventObject);
        ShowArrowFor(current);
    }
    // May call NextObjective again when the goods are already owned, so `current` must not be used
    // after this, and the binding is tested once more before saving.
    if (NeedsCount(current)) RefreshRequirement();
    if (IsBound()) MissionManager::itself->SaveProgress(false);
}

// Jumps to an objective without running the completion handlers of the one it leaves. A finished
// mission or an index outside the list is refused.
void Mission::SetObjectiveIndex(int index) {
    if (!PlayerExists() || !ReturnObjectiveByIndex(currentObjective) || !ReturnObjectiveByIndex(index)) return;
    currentObjective = index;
    ReturnCurrentObjective()->CallTriggerAction();
    if (!IsBound()) return;
    ReturnCurrentObjective()->CallTutorial();
    if (!IsBound()) return;
    const Objective& current = *ReturnCurrentObjective();
    MissionManager::itself->UpdateObjective(current.objectiveName, true);
    if (NeedsCount(current)) RefreshRequirement();
    if (IsBound()) MissionManager::itself->SaveProgress(false);
}

void Mission::RefreshRequirement() {
    if (!MissionsEnabled() || !ReturnObjectiveByIndex(currentObjective)) return;
    ShowArrowFor(*ReturnCurrentObjective());
    // The arrow is refreshed for objectives of every kind; the counting below is for COLLECT
    // alone.
    if (ReturnCurrentObjective()->m_objectiveCompletionEvent.eventType != Kind::COLLECT) return;
    // Scans the whole list, so goods spent later bring an earlier objective back. If objective 1
    // wants 5 and 4 are left while objective 2 is current, 1 is missing and the mission returns to
    // objective 1.
    for (int i = 0; i < ReturnObjectiveCount(); ++i) {
        if (!NeedsCount(m_objectives[i])) continue;
        // Copied, because the handlers run by SetObjectiveIndex may change the list while the
        // resource type is still needed for the icon.
        const Resource wanted = *m_objectives[i].m_objectiveCompletionEvent.needsToCollect;
        // With 5 wanted and 3 owned the headline shows the name followed by 2; owning 7 gives -2,
        // which counts as met.
        const int missing = wanted.resourceCount - Owned(wanted.resourceType);
        if (missing <= 0) continue;
        if (i != currentObjective) {
            // Sets off triggers and can enter this method again, so the text is written only if
            // the mission still stands at this objective.
            SetObjectiveIndex(i);
            if (!IsBound() || currentObjective != i) return;
        }
        MissionManager& manager = *MissionManager::itself;
        manager.UpdateObjective(m_objectives[i].objectiveName + " " + std::to_string(missing), false);
        manager.SetIcon(true, ResourceSystem::itself
                                  ? ResourceSystem::itself->ReturnSpriteByResourceType(wanted.resourceType)
                                  : SpriteRef());
        return;
    }
    // Nothing counted is missing any more, so the current objective is complete.
    NextObjective();
}

void Mission::CompleteMission() {
    if (DialogUI::itself) DialogUI::itself->SetDialogUIActive(false, nullptr, {}, {}, {}, true);
    if (QuestArrow::itself) QuestArrow::itself->SetQuestArrowVisible(false);
    // With the panel, the panel saves once it has granted the reward.
    if (showCompletionAnimation && MissionCompleteUI::itself) {
        MissionCompleteUI::itself->SetMissionCompletionUIActive(this);
        return;
    }
    // Moves the chain on to the next mission, which is why NextObjective returns straight after
    // completing.
    MissionManager::itself->SaveProgress(true);
}

// The target is a prefab: placed buildings match through their prototype. The first match with a
// doorway wins, a match without one is passed over, and with no match the stored entrance stays as
// it was.
void Mission::FindRightBuildingTransitionInScene(Ref<Object> target) {
    if (!target || !target->Get<Building>()) return;
    for (const Ref<Building>& building : engine::Scenes::FindAll<Building>()) {
        if (building->object().Prototype() != target) continue;
        if (Ref<TransitionRadius> doorway = building->object().GetInChildren<TransitionRadius>()) {
            m_houseEntrance_ = &doorway->object();
            return;
        }
    }
}

void Mission::DestroyObject(Ref<Object> object) { engine::Destroy(object); }

}  // namespace game
