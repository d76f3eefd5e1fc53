#pragma once

// A car's progress through the checkpoints of a track: the next checkpoint, laps and the aim point in its lane.

#include "game/core/engine_names.h"

namespace game {

class CarController;

class TrackCheckpoints : public Component {
public:
    // Index falls of more than this count a lap, so a track needs more checkpoints than this for laps to count.
    static constexpr int LAP_INDEX_DROP = 20;
    // A checkpoint counts only for a car past its gate and within this of it, the race roads' width; anywhere past
    // the gate's line would count a car across the loop, and one that backs half a lap would gain one.
    static constexpr float GATE_REACH = 12;

    // The checkpoint container in use; its children in order are the checkpoints.
    Ref<Object> track_cont;
    std::vector<Ref<Object>> checkpoints;
    int next_point_index = 0;
    Vec3 direction_to_go;
    // The car's sideways lane at the start: x of checkpoint 0 minus x of the car.
    float start_offset = 0;
    // The aim point: the next checkpoint shifted into the car's lane.
    Vec3 checkpoint_position;
    int prev_player_checkpoint = 0;
    int current_lap = 1;
    int total_checkpoints_completed = 0;

    void Init();
    void SetTrackCont(Ref<Object> container);
    void GetCheckpoints();
    void UpdateTrackCheckpoints(Ref<engine::Rigidbody> body);
    // For the bot driver.
    float GetSteerAngle(Ref<engine::Rigidbody> body) const;
    // From the car's body to its next checkpoint; 0 without either.
    float GetCurrentChekpointDistance() const;
    int GetCurrentChekpointIndex() const;
    // Checkpoints passed.
    int GetTotalTrackPoint() const;
    int GetCurrentLap() const;
    // Whether a car `offset` from a checkpoint has passed it, driving `direction` towards the next.
    static bool PassTheCheckpoint(Vec3 direction, Vec3 offset);
    Ref<engine::Rigidbody> ReturnRigidbody() const { return rigid_body; }

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<engine::Rigidbody> rigid_body;
    Ref<CarController> car_controller;
    bool initted = false;
};

}  // namespace game
