/*
 * Flattens the meshes under an object into world-space triangles, and from their heights finds how
 * far the shape reaches up from its lowest point without a gap.
 */
#include "tests/support/world_triangles.h"

#include <algorithm>
#include <utility>

#include "engine/render/mesh_renderer.h"

namespace tests {

using namespace engine;

std::vector<std::vector<Vec3>> WorldTriangles(const Object& root) {
    std::vector<std::vector<Vec3>> out;
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        const Mat4& to_world = renderer->object().WorldMatrix();
        const Mesh& mesh = *renderer->mesh;
        for (const auto& indices : mesh.sub_meshes) {
            // Takes whole triples and drops leftovers: 7 indices give two triangles.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                std::vector<Vec3> corners;
                for (std::size_t k = 0; k < 3; ++k)
                    corners.push_back(TransformPoint(to_world, mesh.positions[indices[i + k]]));
                out.push_back(std::move(corners));
            }
        }
    }
    return out;
}

HeightRun RunFromTheBottom(const Object& root) {
    std::vector<std::pair<float, float>> spans;
    for (const auto& corners : WorldTriangles(root)) {
        const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
        spans.emplace_back(low, high);
    }
    if (spans.empty()) return {};
    // Sorted by lower end, so once a span starts above the reach, no later one can fill the gap.
    std::sort(spans.begin(), spans.end());
    HeightRun run{spans.front().first, spans.front().second, spans.front().second};
    bool broken = false;
    for (const auto& [low, high] : spans) {
        // Gaps up to 0.01 are bridged. Spans 0 to 1, 0.5 to 2 and 3 to 4 give a reach of 2 and a
        // top of 4.
        if (low > run.reached + 0.01f) broken = true;
        if (!broken) run.reached = std::max(run.reached, high);
        run.top = std::max(run.top, high);
    }
    return run;
}

}  // namespace tests
