#pragma once

// A mission of the chain, its objectives and its reward, as content authors them in the mission manager's list.

#include <memory>

#include "game/core/engine_names.h"
#include "game/core/manager/scene_list.h"
#include "game/core/player/player_tool_manager.h"
#include "game/world/missions/event_tracker.h"

namespace game {

class Character;
class PickableItem;

class Objective {
public:
    Objective() = default;
    explicit Objective(EventTracker::GameEvent completion) : m_objectiveCompletionEvent(std::move(completion)) {}

    std::string objectiveName;
    // What the target character says about it.
    std::vector<std::string> objectiveDialogs;
    bool choiceDialog = false;
    EventTracker::GameEvent m_objectiveCompletionEvent;
    // HUD elements the spotlight walks through when the objective starts.
    std::vector<Ref<Object>> m_tutorialTargets;
    EventList<> m_ObjectiveTriggerAction;
    EventList<> m_ObjectiveCompletionAction;
    // A save checkpoint.
    bool canSaveObjective = false;

    void CallTriggerAction();
    void CallCompleteAction();
    void CallTutorial();
    // Whether a dropped item is what the objective wants (the step back of carried items).
    bool CheckIfItemDroppedIsObjective(const PickableItem& item) const;
};

// An authored reward: a tool, or else resource loot.
struct MissionReward {
    std::string rewardName;
    PlayerToolManager::PLAYER_TOOLS tool = PlayerToolManager::PLAYER_TOOLS::EMPTY;
    Resource rewardResource;
    SpriteRef m_rewardIcon;

    const std::string& ReturnName() const { return rewardName; }
    const Resource& ReturnResource() const { return rewardResource; }
    SpriteRef ReturnIcon() const { return m_rewardIcon; }
    PlayerToolManager::PLAYER_TOOLS ReturnTool() const { return tool; }
};

class Mission {
public:
    // Overwritten from the saved record when the mission is bound.
    int currentObjective = 0;
    // Not empty: a closing "Speak with" objective is added.
    std::vector<std::string> finishDialog;
    // Not empty: an opening "Speak with" objective is added.
    std::vector<std::string> startDialog;
    EventList<> m_missionTriggerEvent;
    SpriteRef m_missionGiverImage;
    bool missionStarted = false;
    // Completion shows the mission-complete panel, which grants the reward and then saves.
    bool showCompletionAnimation = true;
    Ref<Character> m_missionGiver;
    std::string missionName;
    std::shared_ptr<const MissionReward> m_missionReward;
    std::vector<Objective> m_objectives;
    bool finishDialogChoice = false;
    bool startDialogChoice = false;
    bool transitionToSceneAfterComplete = false;
    SceneList::SCENE_INDEX missionLocation = SceneList::SCENE_INDEX::MAIN_MAP;

    // The doorway the current GO_INSIDE_HOUSE objective leads to.
    Ref<Object> m_houseEntrance() const;

    void StartMission();
    void NextObjective();
    void SetObjectiveIndex(int index);
    void RefreshRequirement();
    void CompleteMission();
    void AssignDialogs();
    // Completes on SPEAK with the giver; a save checkpoint.
    Objective CreateSpeakWithObjective(std::vector<std::string> lines, bool choice) const;
    void FindRightBuildingTransitionInScene(Ref<Object> target);
    // The objective at currentObjective, clamped into the list.
    Objective* ReturnCurrentObjective();
    Objective* ReturnObjectiveByIndex(int index);
    int ReturnObjectiveCount() const;
    int ReturnCurrentObjectiveIndex() const;
    std::shared_ptr<const MissionReward> ReturnReward() const { return m_missionReward; }
    Ref<Character> ReturnMissionGiver() const { return m_missionGiver; }
    const std::string& ReturnMissionName() const { return missionName; }
    SceneList::SCENE_INDEX ReturnMissionLocation() const { return missionLocation; }
    bool IsTransit() const { return transitionToSceneAfterComplete; }
    void SetMissionName(std::string name) { missionName = std::move(name); }
    void SetMissionObjectives(std::vector<Objective> objectives) { m_objectives = std::move(objectives); }
    void SetMissionReward(std::shared_ptr<const MissionReward> reward) { m_missionReward = std::move(reward); }
    void DestroyObject(Ref<Object> object);

private:
    // Whether the mission is the one the scene's chain has bound; a handler may have moved the chain on.
    bool IsBound() const;

    Ref<Object> m_houseEntrance_;
    // The dialog objectives go in once per scene, however often the mission starts in it.
    bool dialogsAssigned_ = false;
};

}  // namespace game
