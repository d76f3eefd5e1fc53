#pragma once

// How a casual inhabitant walks the main map, waves and stops to talk. Added by code.

#include "game/core/engine_names.h"

namespace game {

class Character;

class NPCBehaviour : public Component {
public:
    enum class NPC_STATE { IDLE = 0, WALKING = 1, DIALOGUE = 2, MISSION = 3, WAVE = 4, AVOID = 5 };
    BOOST_DESCRIBE_NESTED_ENUM(NPC_STATE, IDLE, WALKING, DIALOGUE, MISSION, WAVE, AVOID)

    static constexpr float WAVE_DISTANCE = 3;       // units
    static constexpr float WAIT_TIME = 2;           // seconds
    static constexpr float WAVE_TIME = 1.5f;        // seconds
    static constexpr float WAVE_COOLDOWN_TIME = 6;  // seconds

    NPC_STATE state = NPC_STATE::IDLE;
    Ref<Character> character;

    void ChangeState(NPC_STATE state);
    // Stops and turns to the target to talk.
    void StartTalkTo(Ref<Object> target);
    void SearchForClosestCharacter();
    Vec3 GetDestinationPoint();
    void LookToObject(Ref<Object> target);
    bool CheckForObstacles(Vec3 direction);
    void ChangePathPoint(Vec3 direction);
    void UpdateLastPosition();
};

}  // namespace game
