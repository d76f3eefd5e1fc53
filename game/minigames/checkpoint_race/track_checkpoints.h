#pragma once

// A car's progress through the checkpoints of a track: the next checkpoint, laps and the aim point in its lane.

#include "game/core/engine_names.h"

namespace game {

class CarController;

class TrackCheckpoints : public Component {
public:
    // The checkpoint container in use; its children in order are the checkpoints.
    Ref<Object> track_cont;
    std::vector<Ref<Object>> checkpoints;
    int next_point_index = 0;
    int current_lap = 1;
    int total_checkpoints_completed = 0;

    void Init();
    void SetTrackCont(Ref<Object> container);
    void GetCheckpoints();
    void UpdateTrackCheckpoints(Ref<engine::Rigidbody> body);
    // For the bot driver.
    float GetSteerAngle(Ref<engine::Rigidbody> body) const;
    float GetCurrentChekpointDistance() const;
    int GetCurrentChekpointIndex() const;
    // Checkpoints passed.
    int GetTotalTrackPoint() const;
    int GetCurrentLap() const;
    static bool PassTheCheckpoint(float angle);

private:
    Vec3 direction_to_go;
    float start_offset = 0;
    Vec3 checkpoint_position;
    Ref<engine::Rigidbody> rigid_body;
    Ref<CarController> car_controller;
    int prev_player_checkpoint = 0;
    bool initted = false;
};

}  // namespace game
