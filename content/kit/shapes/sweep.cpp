/*
 * Builds the mesh in two passes: vertices ring by ring, then triangles between neighbouring rings.
 * `first` links the two, as it tells the second pass where a ring's vertices begin. Normals and
 * bounds come last, once the triangles are in.
 */
#include "content/kit/shapes/sweep.h"

#include <cmath>

namespace kit::detail {

using namespace engine;

Mesh Sweep(const std::vector<Ring>& rings, int sides, bool closed) {
    Mesh mesh;
    std::vector<std::uint32_t> indices;
    constexpr float kPoint = 1e-5f;
    // First vertex of each ring; a point ring has one vertex that every side shares.
    std::vector<std::uint32_t> first(rings.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const Ring& ring = rings[i];
        first[i] = static_cast<std::uint32_t>(mesh.positions.size());
        if (ring.radius < kPoint) {
            mesh.positions.push_back(ring.center);
            continue;
        }
        for (int j = 0; j < sides; ++j) {
            const float angle = 2 * kPi * static_cast<float>(j) / static_cast<float>(sides);
            mesh.positions.push_back(ring.center +
                                     ring.radius * (std::cos(angle) * ring.normal + std::sin(angle) * ring.binormal));
        }
    }
    // The modulo brings side `sides` back to vertex 0, so the seam is welded and shades smoothly.
    auto vertex = [&](std::size_t ring, int side) {
        return rings[ring].radius < kPoint ? first[ring] : first[ring] + static_cast<std::uint32_t>(side % sides);
    };
    const std::size_t bands = closed ? rings.size() : rings.size() - 1;
    for (std::size_t i = 0; i < bands; ++i) {
        const std::size_t next = (i + 1) % rings.size();
        // Without a band the two rings share no triangle, so their normals stay apart. In a closed
        // sweep, ring 0's flag decides whether the last band is made.
        if (!rings[next].joined) continue;
        const bool low_point = rings[i].radius < kPoint, high_point = rings[next].radius < kPoint;
        if (low_point && high_point) continue;
        for (int j = 0; j < sides; ++j) {
            const std::uint32_t low = vertex(i, j), low_next = vertex(i, j + 1);
            const std::uint32_t high = vertex(next, j), high_next = vertex(next, j + 1);
            // At a point two corners of the quad are one vertex, so the triangle using both is
            // left out: 7 sides give 14 triangles between full rings, 7 at a point.
            if (!high_point) indices.insert(indices.end(), {low_next, high, high_next});
            if (!low_point) indices.insert(indices.end(), {low, high, low_next});
        }
    }
    mesh.AddSubMesh(std::move(indices));
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace kit::detail
