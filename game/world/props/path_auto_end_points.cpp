/*
 * While runInPlayMode is set, moves the curve's first and last points each frame, converting world
 * positions into this object's local space.
 */
#include "game/world/props/path_auto_end_points.h"

#include "engine/paths/bezier_path.h"

namespace game {

void PathAutoEndPoints::OnUpdate() {
    if (!runInPlayMode || !pathCurve) return;
    const int count = pathCurve->Spline().PointCount();
    if (count == 0) return;
    if (origin) pathCurve->SetPoint(0, object().ToLocal(origin->Position()));
    if (target) pathCurve->SetPoint(count - 1, object().ToLocal(target->Position()));
}

}  // namespace game
