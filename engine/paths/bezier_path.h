#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/paths/bezier_spline.h"
#include "engine/paths/vertex_path.h"

namespace engine {

// A curved path placed on its object: control points in the object's local space, queries in the world. The runner's
// lanes, race tracks and the hose use it. The sampled path is rebuilt on the first query after a point changes.
//
// Distances along the path are in the object's local units (the same as the world's when it is not scaled). Points,
// directions and rotations come back in the world; see VertexPath for the rotation convention, which holds with the
// object's up in place of y.
class BezierPath : public Component {
public:
    float spacing = 0.1f;  // local units between samples

    void SetSpline(BezierSpline spline);
    void SetPoints(std::vector<Vec3> points, bool closed);           // laid out as in BezierSpline
    void SetAnchors(const std::vector<Vec3>& anchors, bool closed);  // smooth handles placed for you
    void SetPoint(int index, Vec3 local_position);
    void SetClosed(bool closed);
    const BezierSpline& Spline() const { return spline_; }

    // The local-space samples.
    const VertexPath& Path() const;
    float Length() const { return Path().Length(); }

    Vec3 PointAtDistance(float distance, PathEnd end = PathEnd::Loop) const;
    Vec3 NormalAtDistance(float distance, PathEnd end = PathEnd::Loop) const;
    Quat RotationAtDistance(float distance, PathEnd end = PathEnd::Loop) const;
    Vec3 PointAtFraction(float fraction, PathEnd end = PathEnd::Loop) const;

    Vec3 ClosestPoint(Vec3 world_point) const;
    float ClosestDistance(Vec3 world_point) const;

private:
    BezierSpline spline_;
    mutable VertexPath path_;
    mutable float built_spacing_ = 0;
    mutable bool dirty_ = true;
};

}  // namespace engine
