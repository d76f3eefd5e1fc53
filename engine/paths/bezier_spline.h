#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace engine {

// Cubic Bézier segments joined at anchors, as control points in one list: anchor, handle, handle, anchor, handle,
// handle, anchor, ... An open spline of n anchors has 3(n - 1) + 1 points; a closed one has 3n, the last two being
// the handles of the segment from the last anchor back to the first.
class BezierSpline {
public:
    BezierSpline() = default;
    // `points` laid out as above; a list that fits neither layout is cut to the last whole segment.
    BezierSpline(std::vector<Vec3> points, bool closed);
    // Through the anchors with smooth handles: each lies along the line from the anchor's previous neighbour to its
    // next, a sixth of that distance away. An open end takes the mirror of its one neighbour.
    static BezierSpline ThroughAnchors(const std::vector<Vec3>& anchors, bool closed);

    int PointCount() const { return static_cast<int>(points_.size()); }
    Vec3 Point(int index) const;  // wraps around
    void SetPoint(int index, Vec3 position);
    int AnchorCount() const;
    int SegmentCount() const;

    bool IsClosed() const { return closed_; }
    // Closing adds the two handles of the closing segment, a third of the way along it; opening drops them.
    void SetClosed(bool closed);

    // t in 0..1 along one segment.
    Vec3 PointOnSegment(int segment, float t) const;

    const std::vector<Vec3>& points() const { return points_; }

private:
    std::vector<Vec3> points_;
    bool closed_ = false;
};

}  // namespace engine
