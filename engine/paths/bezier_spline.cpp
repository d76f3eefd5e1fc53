/*
 * Stores a chain of cubic Bezier segments as one flat list: an anchor, two handles, the next
 * anchor and so on. A closed path holds three points per segment and ends at point 0 again, while
 * an open one has one more anchor at its end. The constructor, SetClosed and the counts all keep
 * to this layout.
 */
#include "engine/paths/bezier_spline.h"

namespace engine {

BezierSpline::BezierSpline(std::vector<Vec3> points, bool closed) : points_(std::move(points)), closed_(closed) {
    const std::size_t count = points_.size();
    if (count == 0) return;
    // Points that do not complete a segment are cut off: 8 points leave 7 when open and 6 when
    // closed, two segments either way. A closed path of fewer than 3 points ends up empty.
    points_.resize(closed ? count / 3 * 3 : (count - 1) / 3 * 3 + 1);
}

BezierSpline BezierSpline::ThroughAnchors(const std::vector<Vec3>& anchors, bool closed) {
    const int count = static_cast<int>(anchors.size());
    if (count == 0) return {};
    const auto anchor = [&](int i) {
        if (closed) return anchors[(i % count + count) % count];
        // Past an open end the neighbour is mirrored: anchors at 0 and 3 put the one before the
        // first at -3.
        if (i < 0) return 2.f * anchors[0] - anchors[std::min(1, count - 1)];
        if (i >= count) return 2.f * anchors[count - 1] - anchors[std::max(count - 2, 0)];
        return anchors[i];
    };
    std::vector<Vec3> points;
    const int segments = closed ? count : count - 1;
    for (int i = 0; i < segments; ++i) {
        points.push_back(anchors[i]);
        // A repeated anchor gets a segment of no length, rather than one that doubles back.
        const bool empty = anchor(i) == anchor(i + 1);
        // Handles lie a sixth of the span between the neighbouring anchors away, as in a
        // Catmull-Rom curve. For anchors at 0, 3, 6 and 9, the segment from 3 to 6 gets handles at
        // 4 and 5.
        points.push_back(empty ? anchor(i) : anchor(i) + (anchor(i + 1) - anchor(i - 1)) / 6.f);
        points.push_back(empty ? anchor(i) : anchor(i + 1) - (anchor(i + 2) - anchor(i)) / 6.f);
    }
    if (!closed) points.push_back(anchors.back());
    return BezierSpline(std::move(points), closed);
}

Vec3 BezierSpline::Point(int index) const {
    if (points_.empty()) return {};
    const int count = PointCount();
    // Wraps negative indices too: with 6 points, -1 gives (-1 + 6) % 6 = 5.
    return points_[(index % count + count) % count];
}

void BezierSpline::SetPoint(int index, Vec3 position) {
    if (points_.empty()) return;
    const int count = PointCount();
    points_[(index % count + count) % count] = position;
}

int BezierSpline::AnchorCount() const {
    if (points_.empty()) return 0;
    return closed_ ? PointCount() / 3 : (PointCount() - 1) / 3 + 1;
}

int BezierSpline::SegmentCount() const {
    if (points_.empty()) return 0;
    return closed_ ? AnchorCount() : AnchorCount() - 1;
}

void BezierSpline::SetClosed(bool closed) {
    if (closed == closed_ || points_.empty()) return;
    closed_ = closed;
    if (!closed) {
        // Drops the two handles of the closing segment; the anchors all stay.
        points_.resize(points_.size() - 2);
        return;
    }
    const Vec3 last = points_.back();
    const Vec3 first = points_.front();
    // Handles at a third and two thirds of the way make the closing segment a straight line.
    points_.push_back(last + (first - last) / 3.f);
    points_.push_back(first + (last - first) / 3.f);
}

Vec3 BezierSpline::PointOnSegment(int segment, float t) const {
    const Vec3 p0 = Point(3 * segment), p1 = Point(3 * segment + 1), p2 = Point(3 * segment + 2);
    // On a closed path's last segment this index equals the point count and wraps to point 0.
    const Vec3 p3 = Point(3 * segment + 3);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

}  // namespace engine
