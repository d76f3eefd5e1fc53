/*
 * Follows one car round a loop of checkpoints. SetTrackCont loads them and resets the progress;
 * each update then moves on to the next checkpoint once the car has passed the current one, and
 * reads a lap from the index falling back to the start. The race ranks cars by these counts, and
 * GetSteerAngle steers by the aim point.
 */
#include "game/minigames/checkpoint_race/track_checkpoints.h"

#include "engine/physics/rigidbody.h"
#include "game/minigames/cars/car_controller.h"

namespace game {

void TrackCheckpoints::OnStart() {
    if (!initted) Init();
}

void TrackCheckpoints::Init() {
    rigid_body = object().Get<engine::Rigidbody>();
    car_controller = object().Get<CarController>();
    initted = true;
}

void TrackCheckpoints::SetTrackCont(Ref<Object> container) {
    track_cont = container;
    GetCheckpoints();
    next_point_index = 0;
    prev_player_checkpoint = 0;
    // A checkpoint at x 10 and a car at x 7 give 3. Only x is compared, so the start has to run
    // along z.
    if (!checkpoints.empty() && checkpoints[0]) start_offset = checkpoints[0]->Position().x - object().Position().x;
    current_lap = 1;
}

void TrackCheckpoints::GetCheckpoints() {
    checkpoints.clear();
    if (!track_cont) return;
    for (int i = 0; i < track_cont->ChildCount(); ++i) checkpoints.push_back(&track_cont->Child(i));
}

void TrackCheckpoints::OnUpdate() {
    // With 30 checkpoints the wrap from 29 to 0 is a drop of 29, so a lap. It is seen one update
    // after the wrap.
    if (prev_player_checkpoint - next_point_index > LAP_INDEX_DROP) ++current_lap;
    prev_player_checkpoint = next_point_index;
    UpdateTrackCheckpoints(rigid_body);
}

void TrackCheckpoints::UpdateTrackCheckpoints(Ref<engine::Rigidbody> body) {
    const int count = static_cast<int>(checkpoints.size());
    if (count == 0 || !body || next_point_index < 0 || next_point_index >= count) return;
    const Ref<Object>& next = checkpoints[next_point_index];
    const Ref<Object>& after = checkpoints[(next_point_index + 1) % count];
    if (!next || !after) return;
    const Vec3 c = next->Position();
    const Vec3 n = after->Position();
    direction_to_go = engine::Normalized(n - c);
    const Vec3 d = direction_to_go;
    // Driving along +z the side vector is (-1, 0, 0), so an offset of 3 moves the aim from x 10 to
    // 7, the car's own lane.
    checkpoint_position = c + start_offset * Vec3(-d.z, d.y, d.x);
    if (PassTheCheckpoint(d, body->Position() - c)) {
        ++total_checkpoints_completed;
        next_point_index = (next_point_index + 1) % count;
    }
}

float TrackCheckpoints::GetSteerAngle(Ref<engine::Rigidbody> body) const {
    if (!body) return 0;
    return SteerBearing(body->object().Position(), body->object().Forward(), checkpoint_position);
}

float TrackCheckpoints::GetCurrentChekpointDistance() const {
    if (!rigid_body || next_point_index < 0 || next_point_index >= static_cast<int>(checkpoints.size()) ||
        !checkpoints[next_point_index])
        return 0;
    return engine::Distance(rigid_body->Position(), checkpoints[next_point_index]->Position());
}

int TrackCheckpoints::GetCurrentChekpointIndex() const { return next_point_index; }

int TrackCheckpoints::GetTotalTrackPoint() const { return total_checkpoints_completed; }

int TrackCheckpoints::GetCurrentLap() const { return current_lap; }

// Driving along +z, an offset of (3, 0, 1) passes, (3, 0, -1) is still before the gate and (13, 0,
// 1) is out of reach.
bool TrackCheckpoints::PassTheCheckpoint(Vec3 direction, Vec3 offset) {
    return engine::Dot(direction, offset) >= 0 && engine::SquaredLength(offset) <= GATE_REACH * GATE_REACH;
}

}  // namespace game
