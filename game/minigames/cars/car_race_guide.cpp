#include "game/minigames/cars/car_race_guide.h"

#include "engine/paths/bezier_path.h"
#include "engine/physics/rigidbody.h"

namespace game {

namespace {

float HorizontalDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

void CarRaceGuide::OnStart() {
    SetGuidePos();
    lap_number = 0;
    laps_backed = 0;
}

void CarRaceGuide::OnStep() { SetGuidePos(); }

void CarRaceGuide::SetGuidePos() {
    if (!path_creator || !car_rigid_body || !guide_transform) return;
    const Vec3 car = car_rigid_body->Position();
    const float before = distance_travelled;
    distance_travelled = path_creator->ClosestDistance(car);
    guide_transform->SetPosition(path_creator->PointAtDistance(distance_travelled, endOfPathInstruction));
    const float length = path_creator->Length();
    // One step from just past the line to just before it is the line crossed backwards, or the closest point jumping
    // back over it: the next forward crossing only makes that up, so going back and forth over the line gains no lap.
    if (before < 0.1f * length && distance_travelled > 0.9f * length) ++laps_backed;
    if (!wait_for_finish_line && distance_travelled > 0.9f * length) wait_for_finish_line = true;
    if (wait_for_finish_line && distance_travelled < 0.1f * length) {
        wait_for_finish_line = false;
        if (laps_backed > 0)
            --laps_backed;
        else
            ++lap_number;
    }
    total_distance_travelled = length * static_cast<float>(lap_number - laps_backed) + distance_travelled;
    guide_transform->SetRotation(path_creator->RotationAtDistance(distance_travelled, endOfPathInstruction));
}

float CarRaceGuide::GetDistanceTravelled() const { return distance_travelled; }

float CarRaceGuide::GetTotalDistanceTravelled() const { return total_distance_travelled; }

int CarRaceGuide::GetLapsCompleted() const { return lap_number == 0 ? 1 : lap_number; }

float CarRaceGuide::GetDeltaPoint() const {
    if (!guide_transform || !car_rigid_body) return 0;
    const Object& guide = *guide_transform;
    const Object& car = car_rigid_body->object();
    const float heading = engine::SignedAngle(car.Forward(), guide.Forward(), engine::kUp);
    if (HorizontalDistance(guide.Position(), car.Position()) <= 6) return 0;
    const float side_angle = engine::SignedAngle(guide.Forward(), car.Position() - guide.Position(), -guide.Right());
    const int side = engine::RoundToInt(engine::Sign(side_angle));
    if (side >= 1 && heading < 0) return -1;
    if (side < 0 && heading > 0) return 1;
    return 0;
}

}  // namespace game
