#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"
#include "engine/paths/bezier_spline.h"

namespace engine {

// What a distance past either end of a path gives.
enum class PathEnd : std::uint8_t {
    Loop,      // wraps around to the start; a whole number of lengths gives the end
    Clamp,     // stays at the end
    PingPong,  // comes back the other way
};

// A spline sampled into points about `spacing` apart along its length, for fast queries by distance. All in the
// spline's own space; distances are in its units.
//
// Rotation convention: RotationAt gives LookRotation(direction, normal). Its forward (z) is the direction of travel
// and its up (y) is the path's normal: the horizontal direction to the right of travel, Cross(up, direction)
// normalised, with y up. So on a flat path its right (x) points straight down. Where the path runs straight up or
// down the normal of the point before it is kept (the first such points take the next usable one, and a path with
// none takes +x).
class VertexPath {
public:
    VertexPath() = default;
    // Spacing in units, usually 0.05..0.5; kept above 0.001.
    explicit VertexPath(const BezierSpline& spline, float spacing = 0.1f);

    bool IsClosed() const { return closed_; }
    int VertexCount() const { return static_cast<int>(points_.size()); }
    Vec3 Vertex(int index) const { return points_[index]; }
    float Length() const { return distances_.empty() ? 0 : distances_.back(); }

    Vec3 PointAt(float distance, PathEnd end = PathEnd::Loop) const;
    Vec3 DirectionAt(float distance, PathEnd end = PathEnd::Loop) const;  // unit length
    Vec3 NormalAt(float distance, PathEnd end = PathEnd::Loop) const;     // unit length
    Quat RotationAt(float distance, PathEnd end = PathEnd::Loop) const;
    // The same at a fraction 0..1 of the length.
    Vec3 PointAtFraction(float fraction, PathEnd end = PathEnd::Loop) const;

    Vec3 ClosestPoint(Vec3 point) const;
    float ClosestDistance(Vec3 point) const;  // along the path, 0..Length()

private:
    struct Place {
        int index;    // vertex before
        float blend;  // towards the next, 0..1
    };
    // A box round a run of edges, a little larger than they are, so that a closest-point search can pass over the
    // runs that lie farther than a point it has already met.
    struct Run {
        Vec3 low, high;
    };
    struct Nearest {
        float squared;
        Vec3 point;
        float distance;
    };
    Place Locate(float distance, PathEnd end) const;
    float ClosestDistanceAndPoint(Vec3 point, Vec3& closest) const;
    void NearestOnEdges(int first, int last, Vec3 point, Nearest& nearest) const;

    std::vector<Vec3> points_;
    std::vector<Vec3> directions_;
    std::vector<Vec3> normals_;
    std::vector<float> distances_;  // from the start; for a closed path one more, back to the first
    std::vector<Run> runs_;         // of a few dozen edges each, in order
    bool closed_ = false;
};

}  // namespace engine
