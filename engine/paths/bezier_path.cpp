/*
 * Joins an editable local-space spline to a sampled path that is built only when needed. The
 * setters change the spline and mark the samples stale; the queries go through Path(), which
 * rebuilds them first if it must, and convert between the object's space and the world.
 */
#include "engine/paths/bezier_path.h"

#include "engine/core/object.h"

namespace engine {

void BezierPath::SetSpline(BezierSpline spline) {
    spline_ = std::move(spline);
    dirty_ = true;
}

void BezierPath::SetPoints(std::vector<Vec3> points, bool closed) {
    SetSpline(BezierSpline(std::move(points), closed));
}

void BezierPath::SetAnchors(const std::vector<Vec3>& anchors, bool closed) {
    SetSpline(BezierSpline::ThroughAnchors(anchors, closed));
}

void BezierPath::SetPoint(int index, Vec3 local_position) {
    spline_.SetPoint(index, local_position);
    dirty_ = true;
}

void BezierPath::SetClosed(bool closed) {
    spline_.SetClosed(closed);
    dirty_ = true;
}

// Const, yet it may rebuild the mutable members, so queries must not run on two threads at once.
// The returned reference stays valid, but its samples change with a later rebuild.
const VertexPath& BezierPath::Path() const {
    // `spacing` is a public field and no setter marks a change to it, so it is compared with the
    // value last built.
    if (dirty_ || spacing != built_spacing_) {
        path_ = VertexPath(spline_, spacing);
        built_spacing_ = spacing;
        dirty_ = false;
    }
    return path_;
}

Vec3 BezierPath::PointAtDistance(float distance, PathEnd end) const {
    return object().ToWorld(Path().PointAt(distance, end));
}

Vec3 BezierPath::NormalAtDistance(float distance, PathEnd end) const {
    return object().DirectionToWorld(Path().NormalAt(distance, end));
}

Quat BezierPath::RotationAtDistance(float distance, PathEnd end) const {
    return object().Rotation() * Path().RotationAt(distance, end);
}

Vec3 BezierPath::PointAtFraction(float fraction, PathEnd end) const {
    // A quarter of a path 8 units long asks for distance 2. Fractions outside 0..1 are left to
    // `end`.
    return PointAtDistance(fraction * Length(), end);
}

Vec3 BezierPath::ClosestPoint(Vec3 world_point) const {
    return object().ToWorld(Path().ClosestPoint(object().ToLocal(world_point)));
}

float BezierPath::ClosestDistance(Vec3 world_point) const {
    return Path().ClosestDistance(object().ToLocal(world_point));
}

}  // namespace engine
