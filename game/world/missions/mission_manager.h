#pragma once

// The mission chain of a scene: binds the saved mission, advances it on game events, shows the mission bubble and
// steers the quest arrow. One per scene, reached through MissionManager::itself; set up last at scene set-up.

#include <boost/describe.hpp>

#include "game/core/engine_names.h"
#include "game/world/missions/mission.h"

namespace game {

class InteractableObject;

class MissionManager : public Component {
public:
    enum class MISSIONS_STATE { ENABLED = 0, DISABLED = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(MISSIONS_STATE, ENABLED, DISABLED)

    // The saved progress, under "CurrentMission"; the objective index counts the added "Speak with" objectives.
    struct CurrentMission {
        int currentMissionIndex = 0;
        int currentObjective = 0;
        // Bound at set-up; not saved.
        Mission* m_mission = nullptr;

        // Copies the record's objective index into the mission and binds it; starts it when asked and the scene
        // plays it.
        void SetMissionByIndex(Mission& mission, bool start);
    };

    static constexpr const char* SAVE_KEY = "CurrentMission";

    static inline Ref<MissionManager> itself;

    // While disabled, objectives do not advance and the bubble stays hidden.
    MISSIONS_STATE missionsState = MISSIONS_STATE::ENABLED;
    Ref<engine::Text> m_missionHeadline, m_missionObjective;
    Ref<engine::Image> m_missionCollectionIcon;
    Ref<engine::Animator> m_missionHeadlineBubble;
    std::vector<Mission> m_missions;
    Ref<engine::Image> m_missionGiverIcon;
    // The quest arrow's chosen target; cleared whenever the objective text changes.
    Ref<Object> m_arrowTarget;
    CurrentMission m_currentMission;
    Ref<Object> m_HouseEntranceTarget;
    std::vector<EventTracker::EVENT_TYPE> eventsWithArrow;
    Ref<Object> m_objectCreationPos;

    static void Init();
    void SaveProgress(bool missionCompleted);
    void UpdateObjective(std::string text, bool animate);
    void SetMissionUIActive(bool state);
    void SetMissionBubbleActive(std::string name, std::string objective);
    void SetMissionGiverIcon(SpriteRef sprite);
    void SetIcon(bool state, SpriteRef sprite);
    CurrentMission& ReturnCurrentMission();
    void SetArrowTarget(const EventTracker::GameEvent& requirement);

    // Handlers for authored action lists.
    void AddTool(int tool);
    void SetObjectActive(Ref<Object> object);
    void SetObjectInActive(Ref<Object> object);
    void DestroyObject(Ref<Object> object);
    void SetQuestArrowActive(bool state);
    void SetCreatingObjectPosition(Ref<Object> position);
    void CreateObject(Prefab prefab);
    // Only without a progress record: binds the mission at objective 0 and starts it.
    void SetCurrentMission(Mission* mission);

private:
    // Steers the quest arrow.
    void OnStep() override;
};
BOOST_DESCRIBE_STRUCT(MissionManager::CurrentMission, (), (currentMissionIndex, currentObjective))

// The items that town characters draw their random requests from.
class MissionRandomizer : public Component {
public:
    static inline Ref<MissionRandomizer> itself;

    std::vector<Ref<InteractableObject>> m_objectsToFind;

    const std::vector<Ref<InteractableObject>>& ReturnObjectsToFind() const { return m_objectsToFind; }

private:
    void OnCreate() override { itself = this; }
};

// Runs its handlers once the chain has reached a given objective.
class AffectObjectInProgression : public Component {
public:
    static inline std::vector<Ref<AffectObjectInProgression>> m_AffectedObjects;

    int missionIndex = 0;
    int missionObjectiveIndex = 0;
    EventList<> m_affectAction;
    bool isAlreadyAffected = false;

    static void UpdateAffectedObjects();

private:
    void OnStart() override;
    void Affect();
};

// Raises ENTER_DRESSUP when the scene starts right after the pet or character selection.
class TrackDressupEvent : public Component {
public:
    Ref<Object> m_dressupRadiusCont;

private:
    void OnStart() override;
};

}  // namespace game
