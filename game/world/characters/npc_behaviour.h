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

    static constexpr float STUCK_TIME = 1;          // seconds without progress before giving up the walk
    static constexpr float STUCK_DISTANCE = 0.01f;  // units in three steps that count as no progress

    NPC_STATE state = NPC_STATE::IDLE;
    Ref<Character> character;
    Ref<engine::Rigidbody> main_character_rigidbody;
    Ref<Character> last_char_interacted;
    float wave_refresh_timer = 0;
    // The idle wait before a walk; also the wave's length.
    float walk_refresh_timer = 0;
    std::vector<Vec3> walk_path;
    int path_index = 0;
    float stuck_timer = 0;
    Ref<Object> look_transform;
    Ref<Object> this_transform;
    bool is_waving_to_player = false;
    float moving_speed = 1.8f;  // units a second
    float rotate_speed = 300;   // degrees a second
    float ray_distance = 0.5f;  // obstacle probe, units
    float path_offset = 1;      // sidestep, units

    void ChangeState(NPC_STATE state);
    // Stops and turns to the target to talk.
    void StartTalkTo(Ref<Object> target);
    void SearchForClosestCharacter();
    Vec3 GetDestinationPoint();
    void LookToObject(Ref<Object> target);
    bool CheckForObstacles(Vec3 direction);
    void ChangePathPoint(Vec3 direction);
    void UpdateLastPosition();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnStep() override;
    void PlanWalk();
    void Walk(float step);
    void TurnTowardsYaw(float yaw, float step);
    void SetSpeed(float speed);
    Vec3 BodyPosition() const;

    Ref<engine::Animator> animator;
    Ref<engine::Rigidbody> rigidbody;
    engine::LayerMask raycast_layers;
    engine::LayerMask water_raycast_layers;
    int refresh_obstacle_frame_counter = 0;
    float last_position_offset = 1;
    Vec3 last_position;
    int last_position_refresh_timer = 0;
};

}  // namespace game
