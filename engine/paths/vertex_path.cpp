#include "engine/paths/vertex_path.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Points closer than this count as one, so that no step divides by a zero length.
constexpr float kSame = 1e-6f;
// Each sample step is walked in this many finer pieces, so that arc length is measured well.
constexpr int kRefine = 10;
constexpr int kMaxPiecesPerSegment = 100000;
// Edges in one box of the closest-point search.
constexpr int kRunEdges = 32;
// A box is passed over only when it lies this much farther than the nearest point met, so that rounding in the
// edge-by-edge sums can never make a passed edge the answer.
constexpr double kPassFactor = 0.999;

float LargestMagnitude(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

// The squared distance from a point to a box, less `slack` on each axis; 0 inside, and for a point that is not finite.
double SquaredDistanceToBox(Vec3 point, Vec3 low, Vec3 high, float slack) {
    double sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const double below = static_cast<double>(low[axis]) - point[axis] - slack;
        const double above = static_cast<double>(point[axis]) - high[axis] - slack;
        const double gap = below > 0 ? below : above > 0 ? above : 0;
        sum += gap * gap;
    }
    return sum;
}

Vec3 NormalOf(Vec3 direction) { return Normalized(Cross(kUp, direction)); }

Vec3 Nlerp(Vec3 a, Vec3 b, float t) { return Normalized(a + (b - a) * t); }

}  // namespace

VertexPath::VertexPath(const BezierSpline& spline, float spacing) : closed_(spline.IsClosed()) {
    spacing = std::max(spacing, 0.001f);
    if (spline.PointCount() == 0) return;
    points_.push_back(spline.Point(0));
    float since = 0;  // along the curve from the last point kept
    for (int segment = 0; segment < spline.SegmentCount(); ++segment) {
        float net = 0;
        for (int i = 0; i < 3; ++i) net += Distance(spline.Point(3 * segment + i), spline.Point(3 * segment + i + 1));
        const int pieces = std::clamp(static_cast<int>(std::ceil(net / spacing * kRefine)), 1, kMaxPiecesPerSegment);
        Vec3 previous = spline.PointOnSegment(segment, 0);
        for (int i = 1; i <= pieces; ++i) {
            const Vec3 point = spline.PointOnSegment(segment, static_cast<float>(i) / pieces);
            float step = Distance(previous, point);
            while (since + step >= spacing) {
                previous = Lerp(previous, point, (spacing - since) / step);
                points_.push_back(previous);
                step = Distance(previous, point);
                since = 0;
            }
            since += step;
            previous = point;
        }
    }
    // The end: an open path ends exactly on its last anchor; a closed one's last step leads back to the first point.
    const Vec3 end = spline.Point(closed_ ? 0 : spline.PointCount() - 1);
    if (!closed_) {
        if (Distance(points_.back(), end) < kSame) {
            points_.back() = end;
        } else {
            points_.push_back(end);
        }
    } else {
        while (points_.size() > 1 && Distance(points_.back(), end) < kSame) points_.pop_back();
    }

    const int count = VertexCount();
    distances_.push_back(0);
    for (int i = 1; i < count; ++i) distances_.push_back(distances_.back() + Distance(points_[i - 1], points_[i]));
    if (closed_ && count > 1) distances_.push_back(distances_.back() + Distance(points_.back(), points_.front()));

    const auto at = [&](int i) { return points_[closed_ ? (i % count + count) % count : std::clamp(i, 0, count - 1)]; };
    for (int i = 0; i < count; ++i) {
        const Vec3 direction = Normalized(at(i + 1) - at(i - 1));
        directions_.push_back(direction == kZero ? kForward : direction);
        normals_.push_back(NormalOf(directions_.back()));
    }
    // Where the path runs straight up or down there is no right: carry the neighbour's.
    const auto first_usable = std::find_if(normals_.begin(), normals_.end(), [](Vec3 n) { return n != kZero; });
    Vec3 carried = first_usable == normals_.end() ? kRight : *first_usable;
    for (Vec3& normal : normals_) {
        if (normal == kZero) normal = carried;
        carried = normal;
    }

    const int edges = static_cast<int>(distances_.size()) - 1;
    for (int first = 0; first < edges; first += kRunEdges) {
        Run run{points_[first], points_[first]};
        for (int i = first; i < std::min(first + kRunEdges, edges); ++i) {
            run.low = glm::min(run.low, points_[(i + 1) % count]);
            run.high = glm::max(run.high, points_[(i + 1) % count]);
        }
        const float slack = 1e-4f * (1 + std::max(LargestMagnitude(run.low), LargestMagnitude(run.high)));
        runs_.push_back({run.low - Vec3{slack}, run.high + Vec3{slack}});
    }
}

VertexPath::Place VertexPath::Locate(float distance, PathEnd end) const {
    const float length = Length();
    if (length <= 0 || !std::isfinite(distance)) return {0, 0};
    switch (end) {
        case PathEnd::Loop:
            // Whole lengths past the start of an open path land on its end, so that fraction 1 is the end.
            distance = distance > 0 && Repeat(distance, length) == 0 ? length : Repeat(distance, length);
            break;
        case PathEnd::Clamp: distance = Clamp(distance, 0, length); break;
        case PathEnd::PingPong: distance = PingPong(distance, length); break;
    }
    distance = Clamp(distance, 0, length);
    const int edges = static_cast<int>(distances_.size()) - 1;
    const auto after = std::upper_bound(distances_.begin(), distances_.end(), distance);
    const int index = std::clamp(static_cast<int>(after - distances_.begin()) - 1, 0, edges - 1);
    const float span = distances_[index + 1] - distances_[index];
    return {index, span > 0 ? Clamp01((distance - distances_[index]) / span) : 0.f};
}

Vec3 VertexPath::PointAt(float distance, PathEnd end) const {
    if (points_.empty()) return {};
    const Place place = Locate(distance, end);
    if (VertexCount() == 1) return points_[0];
    return Lerp(points_[place.index], points_[(place.index + 1) % VertexCount()], place.blend);
}

Vec3 VertexPath::DirectionAt(float distance, PathEnd end) const {
    if (points_.empty()) return kForward;
    const Place place = Locate(distance, end);
    if (VertexCount() == 1) return directions_[0];
    const Vec3 direction = Nlerp(directions_[place.index], directions_[(place.index + 1) % VertexCount()], place.blend);
    return direction == kZero ? directions_[place.index] : direction;
}

Vec3 VertexPath::NormalAt(float distance, PathEnd end) const {
    if (points_.empty()) return kRight;
    const Vec3 exact = NormalOf(DirectionAt(distance, end));
    if (exact != kZero) return exact;
    const Place place = Locate(distance, end);
    return normals_[place.blend < 0.5f ? place.index : (place.index + 1) % VertexCount()];
}

Quat VertexPath::RotationAt(float distance, PathEnd end) const {
    return LookRotation(DirectionAt(distance, end), NormalAt(distance, end));
}

Vec3 VertexPath::PointAtFraction(float fraction, PathEnd end) const { return PointAt(fraction * Length(), end); }

void VertexPath::NearestOnEdges(int first, int last, Vec3 point, Nearest& nearest) const {
    for (int i = first; i < last; ++i) {
        const Vec3 a = points_[i];
        const Vec3 edge = points_[(i + 1) % VertexCount()] - a;
        const float span = distances_[i + 1] - distances_[i];
        const float squared = SquaredLength(edge);
        const float t = squared > 0 ? Clamp01(Dot(point - a, edge) / squared) : 0.f;
        const Vec3 candidate = a + edge * t;
        const float away = SquaredLength(point - candidate);
        if (away < nearest.squared) nearest = {away, candidate, distances_[i] + span * t};
    }
}

// The first edge, in order, that comes nearest; the first point when none comes nearer than it. Boxes that lie
// farther than some point already met are passed over, which leaves that answer as it is.
float VertexPath::ClosestDistanceAndPoint(Vec3 point, Vec3& closest) const {
    if (points_.empty()) {
        closest = {};
        return 0;
    }
    const int edges = static_cast<int>(distances_.size()) - 1;
    const float slack = 1e-4f * (1 + LargestMagnitude(point));
    const auto run_edges = [&](int run) { return std::pair{run * kRunEdges, std::min((run + 1) * kRunEdges, edges)}; };
    Nearest nearest{SquaredLength(point - points_[0]), points_[0], 0};

    // A bound from the run whose box is nearest.
    int nearest_run = -1;
    double nearest_box = 0;
    for (int run = 0; run < static_cast<int>(runs_.size()); ++run) {
        const double box = SquaredDistanceToBox(point, runs_[run].low, runs_[run].high, slack);
        if (nearest_run < 0 || box < nearest_box) {
            nearest_run = run;
            nearest_box = box;
        }
    }
    Nearest bound = nearest;
    if (nearest_run >= 0) {
        const auto [first, last] = run_edges(nearest_run);
        NearestOnEdges(first, last, point, bound);
    }

    for (int run = 0; run < static_cast<int>(runs_.size()); ++run) {
        const double box = SquaredDistanceToBox(point, runs_[run].low, runs_[run].high, slack);
        if (box * kPassFactor > bound.squared) continue;
        const auto [first, last] = run_edges(run);
        NearestOnEdges(first, last, point, nearest);
    }
    closest = nearest.point;
    return nearest.distance;
}

Vec3 VertexPath::ClosestPoint(Vec3 point) const {
    Vec3 closest;
    ClosestDistanceAndPoint(point, closest);
    return closest;
}

float VertexPath::ClosestDistance(Vec3 point) const {
    Vec3 closest;
    return ClosestDistanceAndPoint(point, closest);
}

}  // namespace engine
