#pragma once

// A race car's guide point sliding along the track path, which measures its progress and laps. The guide faces along
// the path with its up axis to the right of travel, so its up axis is the track's sideways direction.

#include "engine/paths/vertex_path.h"
#include "game/core/engine_names.h"

namespace engine {
class BezierPath;
}

namespace game {

class CarRaceGuide : public Component {
public:
    Ref<engine::Rigidbody> car_rigid_body;
    Ref<Object> guide_transform;
    Ref<engine::BezierPath> path_creator;
    // How the path reads past its end.
    engine::PathEnd endOfPathInstruction = engine::PathEnd::Loop;
    bool wait_for_finish_line = false;
    int lap_number = 0;

    void SetGuidePos();
    float GetDistanceTravelled() const;
    // Path length × laps driven (less any backed over the line) + distance.
    float GetTotalDistanceTravelled() const;
    // The lap number, or 1 while it is 0.
    int GetLapsCompleted() const;
    // Which way to push the car back to the track along the guide's up axis: -1, 0 or 1; 0 within 6 units of the
    // guide, or while the car heads back anyway.
    float GetDeltaPoint() const;

private:
    void OnStart() override;
    void OnStep() override;

    float distance_travelled = 0;
    float total_distance_travelled = 0;
    // Backward crossings of the line not yet driven forward again.
    int laps_backed = 0;
};

}  // namespace game
